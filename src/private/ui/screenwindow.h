#pragma once
// The window of a customer screen: a dialog that takes its look from
// ScreenWindowOptions (caption, maximised or centred on the main window,
// on top or not, a minimise and a maximise button or none, the program's
// icon from `imagini`) and holds the page frame `pgf` with the screen's
// tabs, the pages named "Page1", "Page2", ... in order.
//
// A screen whose load fails (a table that does not open) tells the user
// and calls refuseToOpen(): the window then never shows, whether the
// registry runs it modal or shows it modeless.
//
// Esc never closes a screen: its buttons, the close box and what the
// screen hands back do, and a dialog's Esc would throw away what the
// screen shows. During a run Esc is the run's (WaitLabels: a question
// where the screen stops, nothing elsewhere).

#include <QDialog>

#include "data/context.h"
#include "private/windowoptions.h"

class QTabWidget;

namespace zelkor::privatescreens::ui {

class PrivateScreenWindow : public QDialog {
  Q_OBJECT

 public:
  PrivateScreenWindow(Context& ctx, ScreenWindowOptions options, QWidget* parent);

  Context& context() const { return ctx_; }
  const ScreenWindowOptions& options() const { return options_; }
  QTabWidget* pgf() const { return pgf_; }
  // The page of tab `index` (0-based): an empty page named "Page<index+1>"
  // for the screen to fill.
  QWidget* page(int index) const;

  bool ready() const { return ready_; }

  int exec() override;
  void setVisible(bool visible) override;

 protected:
  void refuseToOpen() { ready_ = false; }
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Context& ctx_;
  ScreenWindowOptions options_;
  QTabWidget* pgf_;
  bool ready_ = true;
  bool placed_ = false;
};

}  // namespace zelkor::privatescreens::ui
