#pragma once
// The Settings page `pagSettings` (page 10 of the main window): the note
// above the page frame `pgfsettings` and its nine tabs, in this order:
//
//   1 "My leagues"            pagmyleagues    the lists editor (myleaguestab)
//   2 "Head to head settings" pagh2h          shown disabled
//   3 "Connection settings"   pagconnections  connection type, the account
//   4 "Upcoming alerts"       pagealerts      the alerts editor (setAlertsTab)
//   5 "Backup & Restore "     pagbackup       backup and restore (backuptab)
//   6 "Settings 1"            pagGeneral      (optiontabs)
//   7 "Settings 2"            pagSettings2    (optiontabs)
//   8 "Colours"               pagColours      (colourtabs)
//   9 "Language"              pagLanguage     (colourtabs)
//
// Every control shows its settings row when the page is first shown (the
// settings are read after the pages are built) and writes its row and its
// program-wide variable at each change by the user; a value set by code
// runs no handler. The page reaches the rest of the main window only
// through SettingsPageHost.

#include <QString>

#include <functional>

#include "data/context.h"
#include "platform/hookstates.h"
#include "ui/page.h"

class QCheckBox;
class QTabWidget;
class QVBoxLayout;

namespace zelkor::settings::ui {

class BackupTab;
class ColoursTab;
class LanguageTab;
class MyLeaguesTab;
class OptionTabs;

// The page's callbacks into the frame; an empty one does nothing (its
// page is not built yet).
struct SettingsPageHost {
  std::function<void()> leagueSelector;    // `cmbleague.Init`
  std::function<void()> virtualTeamCombo;  // `cmbmyteamv.Init` of the virtual league page
  std::function<void()> toolbarInit;       // `cnttoolbar.Init`: the pictures of the menu style
  std::function<void()> moreButtonsInit;   // `cntmorebuttons.Init`
  std::function<void()> resetColours;      // `zz_resetcolours`: the grids take the colours again
  std::function<void()> goToRating;        // `cntmorebuttons.cmdRating.Click`
  std::function<void()> goToUpcoming;      // `cnttoolbar.cmdPreview.Click`
  std::function<void()> goToRatingV;       // `cnttoolbar.cmdRatingV.Click`
  // The upcoming page: "REFRESH!" (`cmdrefresh`) enabled or not, and the
  // header of its average columns 49 and 50 ("%avg" or "avg").
  std::function<void(bool)> upcomingRefreshEnabled;
  std::function<void(const QString&)> upcomingAverageCaption;
};

// Every callback the main window fills (platform/hookstates.h).
inline HookStates hookStates(const SettingsPageHost& h) {
  const auto& [leagueSelector, virtualTeamCombo, toolbarInit, moreButtonsInit, resetColours, goToRating, goToUpcoming,
               goToRatingV, upcomingRefreshEnabled, upcomingAverageCaption] = h;
  return {ZK_HOOK(leagueSelector), ZK_HOOK(virtualTeamCombo), ZK_HOOK(toolbarInit), ZK_HOOK(moreButtonsInit),
          ZK_HOOK(resetColours), ZK_HOOK(goToRating), ZK_HOOK(goToUpcoming), ZK_HOOK(goToRatingV),
          ZK_HOOK(upcomingRefreshEnabled), ZK_HOOK(upcomingAverageCaption)};
}

class SettingsPage : public zelkor::ui::Page {
  Q_OBJECT

 public:
  SettingsPage(Context& ctx, SettingsPageHost host, QWidget* parent = nullptr);
  ~SettingsPage() override;
  // What the main window gave the page, for its test.
  const SettingsPageHost& host() const { return host_; }

  // The tab at `position` (1-9) in front, as other pages choose it.
  void setTab(int position);
  int tab() const;  // 1-9
  QTabWidget* pgfsettings() const { return pgf_; }

  // Tab 4 belongs to another part of the program: it replaces its
  // placeholder here (the page takes ownership).
  void setAlertsTab(QWidget* content);
  // `check1` of the head-to-head tab, which the settings reset sets.
  QCheckBox* headToHeadCheck() const { return check1_; }

  MyLeaguesTab* myLeagues() const { return myLeagues_; }
  BackupTab* backupTab() const { return backup_; }

 protected:
  // The first visit: every control set from its row.
  void compute() override;

 private:
  QWidget* headToHeadTab();
  static void replaceContent(QWidget* holder, QWidget* content);

  Context& ctx_;
  SettingsPageHost host_;
  QTabWidget* pgf_ = nullptr;
  QWidget* alerts_ = nullptr;
  BackupTab* backup_ = nullptr;
  QCheckBox* check1_ = nullptr;
  MyLeaguesTab* myLeagues_ = nullptr;
  OptionTabs* options_ = nullptr;
  ColoursTab* colours_ = nullptr;
  LanguageTab* language_ = nullptr;
};

}  // namespace zelkor::settings::ui
