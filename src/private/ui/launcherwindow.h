#pragma once
// `frmsoftondemand`, the examples' launcher: twenty numbered buttons that
// open the example screens and the other exports by name (private/
// examplebuttons.h), the descriptions of several exports and their help
// links. Modeless, on top, centred on the screen, a minimise button and no
// maximise button; the launcher reads nothing back from what it opens,
// except that "h2h" from `frmexample01` runs the host's Compare, as the
// home page's button "1" does.
//
// While it stands it holds `quilp` in that table's slot, emptied when it
// opens (a table that does not open stops the opening, naming it); a
// screen opened meanwhile shares it and never closes it under the
// launcher. Its close, by "Return " or the close box, releases it.
//
// registerLauncherWindows registers it and the advanced database export
// window `frmexportadv` (ui/exportadvwindow.h), which no window opens.

#include <QDialog>
#include <QPushButton>

#include <memory>
#include <optional>

#include "private/screentables.h"
#include "private/ui/privatehost.h"
#include "ui/windowregistry.h"

namespace zelkor::privatescreens::ui {

// A "Video tutorial" link: its background RGB(80,143,130) with white text
// while the pointer is over it, RGB(212,208,200) with black text otherwise.
class TutorialButton : public QPushButton {
  Q_OBJECT

 public:
  TutorialButton(const QIcon& picture, QWidget* parent);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void paintAs(bool over);
};

class LauncherWindow : public QDialog {
  Q_OBJECT

 public:
  LauncherWindow(ScreenServices& services, QWidget* parent);
  ~LauncherWindow() override;

  // The table it holds; null once closed or when it did not open.
  Table* quilp() const { return quilp_ ? &quilp_->get() : nullptr; }
  bool ready() const { return ready_; }

  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void openExport(int number);
  void openLink(int number);

  ScreenServices& services_;
  std::optional<ScreenTable> quilp_;
  bool ready_ = true;
  bool placed_ = false;
};

void registerLauncherWindows(zelkor::ui::WindowRegistry& registry, const std::shared_ptr<ScreenServices>& services);

}  // namespace zelkor::privatescreens::ui
