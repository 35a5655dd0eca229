// The Statistics page in the main window over the full-size demo data
// folder: Refresh with two leagues to the repainted grid (target 30 ms),
// and a header sort of every current-season team's row (about 1,800 rows;
// target 15 ms). The engine's own figures are in bench_statistics.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRadioButton>

#include <memory>

#include "app/navigation.h"
#include "app/ui/application.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "statistics/ui/statisticspage.h"
#include "support/benchmain.h"
#include "support/demowindow.h"
#include "support/timing.h"
#include "ui/gridview.h"

using namespace zelkor;

namespace {

struct World {
  bench::DemoWindow demo{"statui-demo"};
  std::unique_ptr<app::MainWindow>& window = demo.window;

  World() {
    window->navigation().navigation().cmdStatistics();
    QApplication::processEvents();
  }

  statistics::ui::StatisticsPage& page() {
    return *static_cast<statistics::ui::StatisticsPage*>(window->pgfMain()->page(app::PageFrame::Stat));
  }
  template <class W> W* find(const char* name) { return page().findChild<W*>(name); }
  void refreshOnce() {
    find<QAbstractButton>("cmdrefresh")->click();
    page().grid()->viewport()->repaint();
  }
};

World& world() {
  static World w;
  return w;
}

void BM_RefreshTwoLeaguesToRepaintedGrid(benchmark::State& state) {
  World& w = world();
  w.find<QRadioButton>("optlevel1")->click();
  auto* leagues = w.find<QListWidget>("lstleagues");
  leagues->item(1)->setSelected(true);
  QApplication::processEvents();
  w.refreshOnce();  // the index, built once per session
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    w.refreshOnce();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["rows"] = w.page().grid()->model()->rowCount();
  bench::meanAgainstTarget(state, 30);
}

void BM_HeaderSortOfEveryTeam(benchmark::State& state) {
  World& w = world();
  w.find<QRadioButton>("optlevel2")->click();
  w.find<QAbstractButton>("cmdselleagues")->click();
  QApplication::processEvents();
  w.refreshOnce();
  int column = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    // "Draw" and "ShotH" in turn: the toggling and the descending sort.
    w.page().headerClicked(++column % 2 ? 6 : 12);
    w.page().grid()->viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["rows"] = w.page().grid()->model()->rowCount();
  bench::meanAgainstTarget(state, 15);
}

BENCHMARK(BM_RefreshTwoLeaguesToRepaintedGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_HeaderSortOfEveryTeam)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) { return zelkor::bench::runInProgramWindow(argc, argv, world); }
