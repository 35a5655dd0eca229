// The Upcoming page in the main window over the full-size demo data folder
// on a mid-season day:
// - BM_UpcomingFirstVisit: the Upcoming button to the painted grid with a
//   seven-day run (target 100 ms), from the Home page each time;
// - BM_UpcomingGridRepaint: one full repaint of the grid at 1920x1080 with
//   its colour rules, over the seven-day list and over the season list
//   (about 26,000 rows; target 10 ms);
// - BM_UpcomingColumnOrder: the standard column order put back and painted
//   (5 ms); order_ms is the part before the paint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "app/ui/application.h"
#include "support/upcomingwindow.h"

using namespace zelkor;

namespace {

bench::UpcomingWindow& world() {
  static bench::UpcomingWindow w(1920, 1080);
  return w;
}

void BM_UpcomingFirstVisit(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();  // the match index, built once per session
  for (auto _ : state) {
    w.leave();
    const int runs = w.page().startRuns();
    QElapsedTimer t;
    t.start();
    w.visit();
    if (w.page().startRuns() == runs) w.page().run(0);  // the button runs the list at the first visit only
    w.grid().viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["rows"] = double(w.page().filter().view().rows.size());
  state.counters["target_ms"] = 100;
}

void BM_UpcomingGridRepaint(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const int rows = w.runList(state.range(0) == 1);
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    w.grid().viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["rows"] = rows;
  state.counters["target_ms"] = 10;
  w.runList(false);
}

void BM_UpcomingColumnOrder(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  qint64 orderNs = 0;  // the order set, before the paint
  for (auto _ : state) {
    w.grid().moveColumn(4, 20);  // something to put back
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    w.page().standardColumnOrder();
    orderNs += t.nsecsElapsed();
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["order_ms"] = double(orderNs) / 1e6 / double(state.iterations());
  state.counters["target_ms"] = 5;
}

BENCHMARK(BM_UpcomingFirstVisit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_UpcomingGridRepaint)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_UpcomingColumnOrder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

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
