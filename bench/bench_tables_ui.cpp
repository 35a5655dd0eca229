// The Tables page in the main window over the full-size demo data folder:
// from a click on a filter button (the half, a minute window, the venue)
// to the repainted window, a team click, and a header sort of the games
// list; a season node of the league tree to the painted page; a tab of the
// statistic or group sub-page to its repainted grids. The target of a
// filter change is 50 ms, of a tree click 25 ms, of a tab switch 30 ms.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/layouts.h"
#include "app/navigation.h"
#include "app/ui/application.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "support/benchmain.h"
#include "support/demofolder.h"
#include "support/demowindow.h"
#include "support/services.h"
#include "support/timing.h"
#include "tables/ui/tablespage.h"
#include "ui/gridview.h"

using namespace zelkor;

namespace {

// The full-size folder with every table the program declares (generated
// once into $ZK_BENCH_DIR and kept while the generator writes the same
// data), and the main window over it at 1366x768.
struct World : bench::DemoWindow {
  World() : DemoWindow("tablesui-demo") {
    window->navigation().navigation().nodeClick("01_1_25");
    QApplication::processEvents();
  }

  tables::ui::TablesPage& page() {
    return *static_cast<tables::ui::TablesPage*>(window->pgfMain()->page(app::PageFrame::Tables));
  }
  QAbstractButton* button(const char* name) { return page().findChild<QAbstractButton*>(name); }
  // Milliseconds from the click to the repainted window: the handler, then
  // the event loop's paint of what it changed.
  double click(QAbstractButton* b) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    b->click();
    QApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
  }
};

World& world() {
  static World w;
  return w;
}

// Two buttons in turn, so every click changes the option.
void toggle(benchmark::State& state, const char* first, const char* second) {
  World& w = world();
  QAbstractButton* a = w.button(first);
  QAbstractButton* b = w.button(second);
  bool flip = false;
  for (auto _ : state) {
    state.SetIterationTime(w.click(flip ? b : a) / 1000.0);
    flip = !flip;
  }
  w.click(w.button("cmdTotal"));
  w.click(w.button("cmdallmin"));
  w.click(w.button("cmdAll"));
}

void BM_HalfChange(benchmark::State& state) { toggle(state, "cmdHalf1", "cmdTotal"); }
void BM_MinuteWindowChange(benchmark::State& state) { toggle(state, "cmdmin0015", "cmdallmin"); }
void BM_VenueChange(benchmark::State& state) { toggle(state, "cmdHome", "cmdAll"); }

void BM_TeamClick(benchmark::State& state) {
  World& w = world();
  ui::GridView* st = w.page().standingsGrid();
  int row = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    w.page().teamClick(row % 20 + 1);
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    ++row;
  }
  benchmark::DoNotOptimize(st);
}

void BM_GamesHeaderSort(benchmark::State& state) {
  World& w = world();
  ui::GridView* games = w.page().gamesGrid();
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    emit games->headerClicked(1);  // "Date"
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
}

// A season node of the league tree to the painted Tables page (target
// 25 ms): two seasons of one league in turn, so every click is a new
// selection; the match index is built by the first click of the session,
// before the timing.
void treeClicks(benchmark::State& state, const char* first, const char* second) {
  World& w = world();
  auto& nav = w.window->navigation().navigation();
  nav.nodeClick(first);
  QApplication::processEvents();
  bool flip = false;
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    nav.nodeClick(flip ? first : second);
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    flip = !flip;
  }
  bench::meanAgainstTarget(state, 25);
  nav.nodeClick("01_1_25");
  QApplication::processEvents();
}
void BM_TreeClickLeagueSeason(benchmark::State& state) { treeClicks(state, "01_1_25", "01_1_24"); }
void BM_TreeClickAllLeagues(benchmark::State& state) { treeClicks(state, "99_1_25", "99_1_24"); }

// The parts of a filter change: the page's refresh (engine and binding)
// without painting, and the window's repaint alone.
void BM_RefreshWithoutPaint(benchmark::State& state) {
  World& w = world();
  auto& half = w.window->context().state().tables.vphalf12;
  for (auto _ : state) {
    half = half == 0 ? 1 : 0;
    QElapsedTimer t;
    t.start();
    w.page().refreshStandings();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  half = 0;
  w.page().refreshStandings();
}

void BM_RepaintOnly(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    w.window->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
}

// A sub-page's tab to its repainted grids (target 30 ms): Normal tables
// and the sub-page in turn, only the sub-page's switch timed.
void tabSwitch(benchmark::State& state, int position) {
  World& w = world();
  auto* tabs = w.page().findChild<QTabWidget*>("pgfView");
  for (auto _ : state) {
    tabs->setCurrentIndex(0);
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    tabs->setCurrentIndex(position - 1);
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  bench::meanAgainstTarget(state, 30);
  tabs->setCurrentIndex(0);
  QApplication::processEvents();
}
void BM_TabSwitchStatisticTables(benchmark::State& state) { tabSwitch(state, 2); }
void BM_TabSwitchGroups(benchmark::State& state) { tabSwitch(state, 4); }

BENCHMARK(BM_TreeClickLeagueSeason)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_TreeClickAllLeagues)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RefreshWithoutPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_RepaintOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_HalfChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_MinuteWindowChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_VenueChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_TeamClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_GamesHeaderSort)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_TabSwitchStatisticTables)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_TabSwitchGroups)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) { return zelkor::bench::runInProgramWindow(argc, argv, world); }
