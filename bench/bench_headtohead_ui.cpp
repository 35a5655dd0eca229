// The head-to-head page in the main window over the full-size demo data
// folder: Refresh to the repainted page for two teams of a league (target
// 50 ms), the page's reset for all countries ("99", about 3,000 teams
// in both combos; target 50 ms), and a home range change with the
// synchronisation on, both sides rebuilt, to the repainted page (target
// 50 ms). The engine's own figures are in
// bench_headtohead.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/layouts.h"
#include "app/navigation.h"
#include "app/ui/application.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "headtohead/ui/headtoheadpage.h"
#include "headtohead/ui/teamcombo.h"
#include "support/benchmain.h"
#include "support/demofolder.h"
#include "support/demowindow.h"
#include "support/services.h"
#include "support/timing.h"

using namespace zelkor;

namespace {

struct World : bench::DemoWindow {
  World() : DemoWindow("h2hui-demo") {
    window->navigation().navigation().nodeClick("01_1_25");
    window->navigation().navigation().cmdCompare();
    QApplication::processEvents();
  }

  headtohead::ui::HeadToHeadPage& page() {
    return *static_cast<headtohead::ui::HeadToHeadPage*>(window->pgfMain()->page(app::PageFrame::H2h));
  }
};

World& world() {
  static World w;
  return w;
}

void BM_RefreshToRepaintedPage(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    w.page().refreshButton()->click();
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  bench::meanAgainstTarget(state, 50);
}

void BM_ResetAllCountries(benchmark::State& state) {
  World& w = world();
  ProgramState& s = w.window->context().state();
  const std::string tara = s.selection.vptara;
  s.selection.vptara = "99";
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    w.page().reset();
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["teams"] = w.page().combo(football::Side::Home)->count();
  bench::meanAgainstTarget(state, 50);
  s.selection.vptara = tara;
}

void BM_SynchronisedChangeToRepaintedPage(benchmark::State& state) {
  World& w = world();
  QComboBox* range = w.page().panel(football::Side::Home).cmbrange;
  int item = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    item = item == 0 ? 4 : 0;  // "Last 2 seasons" and back
    QElapsedTimer t;
    t.start();
    range->setCurrentIndex(item);
    emit range->activated(item);
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  bench::meanAgainstTarget(state, 50);
}

BENCHMARK(BM_RefreshToRepaintedPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ResetAllCountries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SynchronisedChangeToRepaintedPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) { return zelkor::bench::runInProgramWindow(argc, argv, world); }
