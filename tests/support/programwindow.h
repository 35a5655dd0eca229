#pragma once
// The program's main window over a fresh copy of the small generated
// folder as the generator ships it (no fixture of ours declaring tables:
// the program's own layout registration is all there is), for the widget
// tests of any page: a prompter that records and answers Yes, a clock on
// the folder's day (1 March 2025), the window loaded, initialised, sized
// and shown. Header only: the test programs
// that use it link the main window, the support library does not.

#include <QApplication>
#include <QElapsedTimer>
#include <QSize>
#include <QThread>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/ui/mainwindow.h"
#include "support/demotemplate.h"
#include "support/fakes.h"

namespace zelkor::testing {

inline const Path& smallProgramFolder() {
  demodata::Options o;
  o.today = Date::fromYmd(2025, 3, 1);
  return smallDemoTemplate(o);
}

class ProgramWindow {
 public:
  ProgramWindow(const std::string& tag, QSize size)
      : folder(smallProgramFolder(), tag), clock(Date::fromYmd(2025, 3, 1)), size_(size) {
    prompter.answer = true;
    clock.tick = 1;
    restart();
  }
  ~ProgramWindow() {
    if (window) window->unload();
  }

  // A start of the program over the folder, as the user starts it again:
  // the window before it, if any, ends first.
  void restart() {
    if (window) window->unload();
    window.reset();
    app::MainWindowOptions o;
    o.work = folder.work();
    o.prompter = &prompter;
    o.clock = &clock;
    o.files = files;
    o.quit = [](int) {};
    window = std::make_unique<app::MainWindow>(o);
    if (!window->load()) throw std::runtime_error("the demo folder did not load");
    window->init();
    window->resize(size_);
    window->show();
    QApplication::processEvents();
  }

  FolderCopy folder;
  ScriptedPrompter prompter;
  FixedClock clock;
  // The file system of the next restart(); null: the real one.
  Files* files = nullptr;
  std::unique_ptr<app::MainWindow> window;

 private:
  QSize size_;
};

// Runs the event loop until `done` holds; false when `ms` milliseconds
// pass first.
inline bool waitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

}  // namespace zelkor::testing
