#pragma once
// What the Settings page's widget tests share: the program's Application,
// the real main window over a fresh copy of a small generated folder (a
// prompter that records and answers Yes, a clock on the folder's day), a
// new start of the program over the same folder, and a few ways to reach
// the page's controls and read the grids.

#include <gtest/gtest.h>

#include <QSize>
#include <QString>

#include <memory>

#include "data/context.h"
#include "support/programwindow.h"

class QWidget;

namespace zelkor::settings::ui {
class SettingsPage;
}

namespace zelkor::settings::uitest {

class InWindow : public zelkor::testing::ProgramWindow {
 public:
  explicit InWindow(QSize size = {1366, 768}) : ProgramWindow("zk-settingsui", size) {}
  app::MainWindow& window() { return *ProgramWindow::window; }
  Context& ctx() { return window().context(); }
  ProgramState& state() { return ctx().state(); }
  settings::ui::SettingsPage& page();
  // A toolbar button clicked as the user clicks it.
  void clickToolbar(const char* name);
  // The Settings page in front on tab `position`.
  void openTab(int position);
  // restart(): the program ended (without its backup) and started again
  // over the same folder.
};

// A button (by object name, under `root`) clicked with the mouse.
void clickButton(QWidget* root, const char* name);

}  // namespace zelkor::settings::uitest
