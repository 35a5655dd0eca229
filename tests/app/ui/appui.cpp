/*
 * Drives the real main window in the interface tests, on a copy of a small demo folder. A test
 * loads the window, picks an opener that clicks its way to a screen, and hands it with a script to
 * driveWindow. A timer runs the script from the event loop, so it also works while the opener's
 * click is held up by an open dialog. The program can also be run as a process of its own, for its
 * output and exit status.
 */
#include "appui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QThread>
#include <QTimer>

#include <cstdlib>

#include "app/backup.h"
#include "app/navigation.h"
#include "app/ui/homepage.h"
#include "app/ui/navigationui.h"
#include "app/ui/picturebutton.h"
#include "app/ui/screenchooser.h"
#include "app/ui/toolbarbuttons.h"
#include "ui/windowregistry.h"
#include "support/programapplication.h"
#include "demodata/demodata.h"
#include "support/pictures.h"

namespace zelkor::app::uitest {

namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_app_ui", QSize(1366, 768)));

}  // namespace

namespace {
// A fixed day keeps the demo data independent of the date of the test run.
demodata::Options demoOptions() {
  demodata::Options o;
  o.today = Date::fromYmd(2025, 2, 19);
  return o;
}
}  // namespace

DemoFolder::DemoFolder() : FolderCopy(zelkor::testing::smallDemoTemplate(demoOptions()), "zk-appui") {}

// The options hold the addresses of the prompter and of this object, so it must stay in place
// while the window lives. Quit codes are collected instead of ending the test process. A failed
// load throws, as a fatal gtest assertion cannot be used in a constructor.
LoadedWindow::LoadedWindow() {
  MainWindowOptions o;
  o.work = folder.work();
  o.prompter = &prompter;
  o.quit = [this](int code) { quits.push_back(code); };
  window_ = std::make_unique<MainWindow>(o);
  if (!window_->load()) throw std::runtime_error("the demo folder did not load");
  window_->init();
}

LoadedWindow::~LoadedWindow() = default;

// The returned function keeps a reference to the window and the bare name pointer, so both have to
// outlive it. It goes to the home page first, whichever page is showing.
std::function<void()> fromHome(MainWindow& w, const char* control) {
  return [&w, control] {
    w.navigation().navigation().cmdHome();
    auto* b = qobject_cast<QAbstractButton*>(w.navigation().home()->control(control));
    ASSERT_TRUE(b) << control;
    b->click();
  };
}

std::function<void()> fromToolbar(MainWindow& w, const char* control) {
  return [&w, control] {
    QAbstractButton* b = w.navigation().buttons()->button(control);
    ASSERT_TRUE(b) << control;
    b->click();
  };
}

// The timer starts before the click, because the choice is made while that click is still running
// the event loop; once the function returns, the timer is gone.
std::function<void()> fromScreenChooser(MainWindow& w, const char* name) {
  return [&w, name] {
    QTimer pick;
    pick.setInterval(10);
    QObject::connect(&pick, &QTimer::timeout, [&] {
      auto* c = qobject_cast<ScreenChooser*>(w.windows().find("frmscreenchooser"));
      if (!c || !c->isVisible()) return;
      pick.stop();
      // Rows count from 0 but choose takes numbers from 1, so row 0 is chosen as 1. If no row
      // matches, 0 is passed after the failure is recorded, so the chooser still gets an answer.
      for (int i = 0; i < c->list()->count(); ++i)
        if (c->list()->item(i)->text() == name) return c->choose(i + 1);
      ADD_FAILURE() << name << " is not in the chooser";
      c->choose(0);
    });
    pick.start();
    fromHome(w, "cmdexport")();
  };
}

// Asks the window registry first, then looks through the top-level widgets by object name for
// windows it does not hold. A hidden window counts as not shown.
QWidget* shownWindow(MainWindow& w, const char* name) {
  if (QWidget* open = w.windows().find(name); open && open->isVisible()) return open;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == name && top->isVisible()) return top;
  return nullptr;
}

// Several buttons may share a name; the first one not hidden within the window is taken, even if
// the window itself is not on screen.
QAbstractButton* shownButton(QWidget& window, const char* name) {
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>(name))
    if (b->isVisibleTo(&window)) return b;
  return nullptr;
}

void driveWindow(MainWindow& w, const char* name, const std::function<void()>& opener,
                 const std::function<void(QWidget&)>& script) {
  SCOPED_TRACE(name);
  bool ran = false;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* window = shownWindow(w, name);
    if (!window || ran) return;
    // Set before the script runs, because a script that enters the event loop could otherwise be
    // started a second time.
    ran = true;
    timer.stop();
    script(*window);
    window->close();
    QApplication::processEvents();
    // A dialog that is still showing after close is rejected, so that an opener waiting on it can
    // return.
    if (auto* d = qobject_cast<QDialog*>(shownWindow(w, name))) d->reject();
  });
  timer.start();
  opener();
  // An opener that returns at once leaves the window to appear later, so the wait keeps the event
  // loop going for up to 60 seconds.
  EXPECT_TRUE(waitFor([&] { return ran; }, 60000)) << "not opened";
  timer.stop();
  EXPECT_TRUE(waitFor([&] { return !shownWindow(w, name); })) << "not closed";
}

void keepShot(QWidget& w, const std::string& name) {
  zelkor::testing::keepPicture(w.grab(), name + ".png", "ZK_SHOT_DIR");
}

Path programPath() {
  const char* bin = std::getenv("ZK_BIN_DIR");
  return Path(bin ? bin : "bin") / "zelkor";
}

ProgramRun runProgram(const Path& work) {
  ProgramRun run;
  // A sanitizer build of the program reports what the system libraries
  // under Qt keep at exit; the same rules as the test programs' apply.
  const Path rules = work / "lsan.supp";
  makeRealFiles()->writeAll(rules,
                            "leak:libfontconfig\nleak:libdbus-1\nleak:libQt6Core\nleak:libQt6Gui\n"
                            "leak:libQt6Widgets\nleak:libglib-2.0\nleak:libgobject-2.0\nleak:libX11\n"
                            "leak:libxkbcommon\n");
  // The program starts inside the work folder and without a display. Its error stream is
  // discarded, so the output holds only what it prints to standard output.
  const std::string cmd = "cd '" + work.string() + "' && QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions='" +
                          rules.string() + "' '" + programPath().string() + "' --quit-when-ready 2>/dev/null";
  run.output = zelkor::testing::runOutput(cmd, &run.status);
  return run;
}

}  // namespace zelkor::app::uitest
