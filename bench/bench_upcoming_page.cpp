// The Upcoming page's list work in the main window over the full-size demo
// data folder, the grid bound:
// - BM_UpcomingSortSeason: a family header sort (the "1" odds) of the
//   season list (about 26,000 games) with half of it filtered out (target
//   30 ms), and of the seven-day list (2 ms);
// - BM_UpcomingCountsSeason: the counts switch from "ALL" to the counts
//   and back over the season list (10 ms).
// Each is timed to the repainted window; sort_ms and switch_ms are the
// part before the paint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "app/ui/application.h"
#include "support/upcomingwindow.h"

using namespace zelkor;

namespace {

bench::UpcomingWindow& world() {
  static bench::UpcomingWindow w;
  return w;
}

void BM_UpcomingSortSeason(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const bool season = state.range(0) == 1;
  w.runList(season);
  if (season) {
    w.page().filter().install([](const Table&, int rec) { return rec % 2 == 0; }, "half");
    w.page().filter().refresh();
  }
  qint64 sortNs = 0;  // the sort and the binding, before the paint
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    emit w.grid().headerClicked(8);  // "1", a family sort
    sortNs += t.nsecsElapsed();
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["sort_ms"] = double(sortNs) / 1e6 / double(state.iterations());
  state.counters["rows"] = double(w.page().filter().view().rows.size());
  state.counters["target_ms"] = season ? 30 : 2;
  w.page().filter().clear();
  w.runList(false);
}

void BM_UpcomingCountsSeason(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const int rows = w.runList(true);
  w.page().numbersChooser()->setCurrentIndex(0);  // "ALL"
  qint64 switchNs = 0;  // both clicks, before the paint
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    w.page().countsClicked();
    w.page().countsClicked();
    switchNs += t.nsecsElapsed();
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["switch_ms"] = double(switchNs) / 1e6 / double(state.iterations());
  state.counters["rows"] = rows;
  state.counters["target_ms"] = 10;
  w.runList(false);
}

BENCHMARK(BM_UpcomingSortSeason)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UpcomingCountsSeason)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  app::Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  world();
  benchmark::RunSpecifiedBenchmarks();
  world().window.reset();
  benchmark::Shutdown();
  return 0;
}
