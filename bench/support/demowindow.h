#pragma once
// The program's main window over a full-size demo folder of its own name
// (generated once, see demofolder.h), for the benchmarks of a page in the
// window: a prompter that shows nothing, a clock standing on the folder's
// day, the window loaded, initialised, sized and shown. Header only: the
// `_ui` benchmarks link the main window, the support library does not.

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/ui/mainwindow.h"
#include "support/demofolder.h"
#include "support/services.h"

namespace zelkor::bench {

struct DemoWindow {
  StillClock clock{{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  SilentPrompter prompter{true};
  SilentSound sound;
  std::unique_ptr<app::MainWindow> window;

  // `pictures` false leaves the flag pictures out of the folder (a page
  // that shows none is measured without generating them).
  explicit DemoWindow(const std::string& folderName, bool pictures = true, int width = 1366, int height = 768) {
    demodata::Options d;
    d.today = clock.today();
    d.pictures = pictures;
    const Path folder = fullDemoFolder(folderName, d);
    app::MainWindowOptions o;
    o.work = folder;
    o.clock = &clock;
    o.prompter = &prompter;
    o.sound = &sound;
    o.quit = [](int) {};
    window = std::make_unique<app::MainWindow>(o);
    if (!window->load()) {
      std::fprintf(stderr, "the folder did not load\n");
      std::exit(1);
    }
    window->init();
    window->resize(width, height);
    window->show();
    QApplication::processEvents();
  }
};

}  // namespace zelkor::bench
