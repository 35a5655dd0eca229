#pragma once
// The Goals page in the program's main window over a fresh copy of the
// small generated folder, with a prompter that answers from a script.

#include <gtest/gtest.h>

#include <QSize>
#include <functional>
#include <memory>

#include "app/ui/mainwindow.h"
#include "goals/ui/goalspage.h"
#include "support/programwindow.h"

namespace zelkor::goals::uitest {

class GoalsWindow : public zelkor::testing::ProgramWindow {
 public:
  explicit GoalsWindow(QSize size = {1366, 768}) : ProgramWindow("zk-goalsui", size) {}
  app::MainWindow& window() { return *ProgramWindow::window; }
  Context& ctx() { return window().context(); }
  ProgramState& state() { return ctx().state(); }
  ui::GoalsPage& page();
  void clickToolbar(const char* name);
  template <class W> W* find(const char* name) { return page().findChild<W*>(name); }
  // The figure of the grid row whose Result reads `result`, column 0-based.
  QString cell(int row, int column);
  int rows();
  int rowOf(const QString& result);
};

using zelkor::testing::waitFor;

}  // namespace zelkor::goals::uitest
