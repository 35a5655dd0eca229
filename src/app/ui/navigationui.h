#pragma once
// The navigation in the main window: the toolbar's buttons, the league tree
// and its selector, the home page, the frame controls and the More popup,
// wired to the navigation's handlers. It is the Frame of the navigation:
// pages come to the front of `pgfMain`, the caption and the flag go to the
// selection header, windows open through the window registry.
//
// Pages of other subsystems compute through `hooks()`. By default a page's
// loader step runs the page frame's loader of that page, or, where none is
// set, the installed page's computation; a subsystem sets the hooks of the
// finer steps (`zzrefreshbutoane`, `goalsOdds`, ...) itself.
//
//   w.navigation().hooks().zzrefreshbutoane = [&] { tablesPage->refreshButtons(); };
//   w.navigation().controls()->upcoming.grid = [&](bool big, bool wide) { ... };

#include <QObject>

#include <memory>

#include "app/frame.h"

namespace zelkor::app {

class FrameControls;
class HomePage;
class Launcher;
class LeagueSelector;
class LeagueTreeView;
class MainWindow;
class MoreButtons;
class MorePopup;
class Navigation;
class ToolbarButtons;

class NavigationUi : public QObject, public Frame {
  Q_OBJECT

 public:
  explicit NavigationUi(MainWindow& window);
  ~NavigationUi() override;

  Navigation& navigation() { return *nav_; }
  Launcher& launcher() { return *launcher_; }
  MoreButtons& more() { return *more_; }
  PageHooks& hooks() { return hooks_; }

  LeagueTreeView* tree() const { return tree_; }
  LeagueSelector* selector() const { return selector_; }
  HomePage* home() const { return home_; }
  FrameControls* controls() const { return controls_; }
  MorePopup* popup() const { return popup_; }
  ToolbarButtons* buttons() const { return buttons_; }

  // After the settings are read: the translated captions, the selector's
  // lists, the pictures of the menu style, the home page's panel hidden.
  void start();
  // `cmbleague.Init`: the selector's league list from `campionate` and My
  // leagues list 9, the selector shown or hidden with it.
  void refreshSelector();
  // `cnttoolbar.Init` and `cntmorebuttons.Init` for `vptipmeniu`.
  void applyMenuStyle();

  // ---- Frame ----
  void showPage(int page) override;
  void setCaption(std::string_view text) override;
  void showArrow() override;
  void showFlag(std::string_view countryCode) override;
  void setTutorialLink(const std::optional<std::string>& url) override;
  void collapseTree() override;
  void collapseUpcomingGrid() override;
  WindowAnswer openWindow(std::string_view name, const WindowArgs& args = {},
                          std::function<void()> onClosed = {}) override;
  bool isWindowOpen(std::string_view name) const override;
  // A window no subsystem registered is made known as outside the program
  // (windownames.h): opening it says so.
  void announceWindow(std::string_view name);
  bool raiseWindow(std::string_view name) override;

 private:
  void buildWidgets();
  void wire();
  void defaultHooks();
  void toolbarClicked(const QString& name);
  void homeClicked(const QString& name);
  void popupClicked(const QString& name);
  void showTree(bool shown);

  MainWindow& w_;
  PageHooks hooks_;
  std::unique_ptr<Navigation> nav_;
  std::unique_ptr<Launcher> launcher_;
  std::unique_ptr<MoreButtons> more_;

  // Owned by the window's widgets, which outlive this object.
  LeagueTreeView* tree_ = nullptr;
  LeagueSelector* selector_ = nullptr;
  HomePage* home_ = nullptr;
  FrameControls* controls_ = nullptr;
  MorePopup* popup_ = nullptr;
  ToolbarButtons* buttons_ = nullptr;
};

}  // namespace zelkor::app
