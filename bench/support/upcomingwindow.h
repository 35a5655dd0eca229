#pragma once
// The Upcoming page in the main window over the full-size demo folder, for
// the page's two benchmarks: the page reached by its button, and runs of
// the seven-day list or of the last complete season's games (about 26,000).

#include <QApplication>

#include "app/navigation.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "support/demowindow.h"
#include "ui/gridview.h"
#include "upcoming/controls.h"
#include "upcoming/settings.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::bench {

struct UpcomingWindow {
  DemoWindow demo;
  std::unique_ptr<app::MainWindow>& window = demo.window;

  // `folder` names a demo folder of its own for a benchmark that writes to
  // it or runs beside the page's other benchmarks (the folder is locked
  // while a window has it open).
  explicit UpcomingWindow(int width = 1366, int height = 768, const std::string& folder = "upcomingui-demo")
      : demo(folder, true, width, height) {
    auto& s = window->context().state().upcoming;
    s.vpfiltruupcoming[0] = int(upcoming::Range::SevenDays);
    s.vpupcomingstart = 1;
  }

  upcoming::ui::UpcomingPage& page() {
    return *static_cast<upcoming::ui::UpcomingPage*>(window->pgfMain()->page(app::PageFrame::Upcoming));
  }
  ui::GridView& grid() { return *page().grid(); }
  void visit() {
    window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
  }
  void leave() {
    window->navigation().navigation().cmdHome();
    QApplication::processEvents();
  }
  // A run over the seven-day list, or over the last complete season.
  int runList(bool season) {
    ProgramState& state = window->context().state();
    state.upcoming.vpfiltruupcoming[0] = int(season ? upcoming::Range::Seasons : upcoming::Range::SevenDays);
    upcoming::PageControls& pc = page().controls();
    pc = upcoming::startValues(state, demo.clock.today());
    if (season) pc.season1 = pc.season2 = state.release().vpsezoncurentnr - 1;
    page().run(0);
    QApplication::processEvents();
    return int(page().filter().view().rows.size());
  }
};

}  // namespace zelkor::bench
