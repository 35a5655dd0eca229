#pragma once
// What the main window's widget tests share: the program's own Application
// (so errors of event handlers reach notify()), a small generated program
// folder copied fresh for each test, a prompter that answers from a
// script, and a main window over such a folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/mainwindow.h"

class QAbstractButton;
#include "support/fakes.h"
#include "support/demotemplate.h"
#include "support/programwindow.h"

namespace zelkor::app::uitest {

// A copy of a small generated folder (generated once per test program).
class DemoFolder : public zelkor::testing::FolderCopy {
 public:
  DemoFolder();
  Folders folders() const { return Folders::under(work()); }
};

// A main window over a fresh demo folder, loaded and initialised; quit()
// is recorded instead of ending the test program.
class LoadedWindow {
 public:
  LoadedWindow();
  ~LoadedWindow();
  MainWindow& window() { return *window_; }
  Context& ctx() { return window_->context(); }
  const Path& work() const { return folder.work(); }

  DemoFolder folder;
  zelkor::testing::ScriptedPrompter prompter;
  std::vector<int> quits;

 private:
  std::unique_ptr<MainWindow> window_;
};

// Openers of a window as the user opens it, for the drive tests: a button
// of the home page, a button of the toolbar, and the row `name` of the
// chooser behind the home page's custom-export button (with Yes to its
// question). Each returns when the click does: a modal window has run.
std::function<void()> fromHome(MainWindow& w, const char* control);
std::function<void()> fromToolbar(MainWindow& w, const char* control);
std::function<void()> fromScreenChooser(MainWindow& w, const char* name);

// A window of that name standing: one the registry opened, or a dialog a
// window runs of its own; none when it is not shown.
QWidget* shownWindow(MainWindow& w, const char* name);
// The child button `name` of `window` that shows (a window may hold one
// of that name on each of its pages).
QAbstractButton* shownButton(QWidget& window, const char* name);
// Opens `name` through `opener`, runs `script` on it once it stands (from
// inside a modal window's loop too) and closes it; the test fails when it
// does not open or does not close.
void driveWindow(MainWindow& w, const char* name, const std::function<void()>& opener,
                 const std::function<void(QWidget&)>& script);

// Keeps a picture of `w` as name.png under $ZK_SHOT_DIR when that is set.
void keepShot(QWidget& w, const std::string& name);

using zelkor::testing::waitFor;

// Runs the real program in `work` with its quit-when-ready option; its
// output and exit status. Skips when the program was not built.
struct ProgramRun {
  int status = -1;
  std::string output;
};
ProgramRun runProgram(const Path& work);
Path programPath();

}  // namespace zelkor::app::uitest
