// The Goals page in the main window over the full-size demo data folder:
// a computing control change (the panel's Refresh, the first league over
// "Last 5 seasons") to the repainted grid, the writes of the market table
// included (target 30 ms). The engine's own figures are in bench_goals,
// which reads the same folder.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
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
#include "goals/ui/goalspage.h"
#include "support/benchmain.h"
#include "support/demofolder.h"
#include "support/demowindow.h"
#include "support/services.h"
#include "support/timing.h"

using namespace zelkor;

namespace {

struct World : bench::DemoWindow {
  World() : DemoWindow("goals-demo", false) {
    window->navigation().navigation().cmdgoals();
    QApplication::processEvents();
  }

  goals::ui::GoalsPage& page() {
    return *static_cast<goals::ui::GoalsPage*>(window->pgfMain()->page(app::PageFrame::Goals));
  }
};

World& world() {
  static World w;
  return w;
}

void BM_GoalsPageRefresh(benchmark::State& state) {
  World& w = world();
  auto* refresh = w.page().findChild<QAbstractButton*>("cmdrefresh");
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    refresh->click();
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["candidates"] = w.page().lastRun().candidates;
  bench::meanAgainstTarget(state, 30);
}

BENCHMARK(BM_GoalsPageRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) { return zelkor::bench::runInProgramWindow(argc, argv, world); }
