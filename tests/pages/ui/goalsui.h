#pragma once
// The Goals page in the program's main window over a fresh copy of the
// small generated folder, with a prompter that answers from a script.

#include <gtest/gtest.h>

#include <QSize>
#include <functional>
#include <memory>

#include "app/ui/mainwindow.h"
#include "pages/ui/goalspage.h"
#include "support/demotemplate.h"
#include "support/fakes.h"

namespace zelkor::pages::uitest {

class GoalsWindow {
 public:
  explicit GoalsWindow(QSize size = {1366, 768});
  ~GoalsWindow();
  app::MainWindow& window() { return *window_; }
  Context& ctx() { return window_->context(); }
  ProgramState& state() { return ctx().state(); }
  ui::GoalsPage& page();
  void clickToolbar(const char* name);
  template <class W> W* find(const char* name) { return page().findChild<W*>(name); }
  // The figure of the grid row whose Result reads `result`, column 0-based.
  QString cell(int row, int column);
  int rows();
  int rowOf(const QString& result);

  zelkor::testing::FolderCopy folder;
  zelkor::testing::ScriptedPrompter prompter;
  zelkor::testing::FixedClock clock;

 private:
  std::unique_ptr<app::MainWindow> window_;
};

bool waitFor(const std::function<bool()>& done, int ms = 5000);

}  // namespace zelkor::pages::uitest
