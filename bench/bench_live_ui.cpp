// The live statistics window in the main window over the full-size demo
// data folder, on the busiest coming day of the covered leagues (the
// later-date mode: every game recomputed at the chosen minute):
// - BM_LiveWindowOpen: the click of `cmdlivestats` to the painted window
//   with its first refresh done (target 500 ms); counter `rows`;
// - BM_LiveWindowRefresh: a refresh of the day's games with the grid
//   bound, to the repaint (target 200 ms for 300 games);
// - BM_LiveWindowSort: a header sort to the repaint (target 20 ms);
// - BM_LiveWindowFilter: a quick-filter change to the repaint (10 ms).
// The engine's own figures are in bench_live.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>

#include <map>

#include "app/ui/homepage.h"
#include "app/ui/navigationui.h"
#include "data/coretables.h"
#include "live/leaguechoices.h"
#include "live/ui/livecontrols.h"
#include "live/ui/livegrid.h"
#include "live/ui/livewindow.h"
#include "support/benchmain.h"
#include "support/demowindow.h"
#include "ui/gridview.h"

using namespace zelkor;

namespace {

struct World : bench::DemoWindow {
  World() : DemoWindow("live-ui-demo") {
    const Table& m = window->context().tables().at(zelkor::slot::meciuri);
    const Field date = m.field("datameci"), code = m.field("codmeci");
    std::map<int32_t, int> days;
    const Date today = clock.today();
    m.forEach([&](int r) {
      const Date d = m.date(date, r);
      if (d > today && live::isCoveredLeague(m.raw(code, r).substr(0, 4))) ++days[d.julian()];
    });
    int most = 0;
    for (auto [d, n] : days)
      if (n > most) most = n, day = Date::fromJulian(d);
  }

  live::ui::LiveWindow* live() {
    return qobject_cast<live::ui::LiveWindow*>(window->windows().find("frmlivestats"));
  }
  // Opens the window and moves it to the busiest day; true once done.
  live::ui::LiveWindow* openOnDay() {
    window->navigation().home()->findChild<QAbstractButton*>("cmdlivestats")->click();
    live::ui::LiveWindow* w = live();
    while (w && (w->activations() == 0 || w->busy())) QApplication::processEvents();
    if (w) w->controls()->date0->setDate(QDate(day.year(), day.month(), day.day()));
    while (w && w->busy()) QApplication::processEvents();
    return w;
  }
  void close() {
    if (live::ui::LiveWindow* w = live()) {
      w->close();
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  Date day;
};

World& world() {
  static World w;
  return w;
}

void BM_LiveWindowOpen(benchmark::State& state) {
  World& w = world();
  int rows = 0;
  for (auto _ : state) {
    w.close();
    QElapsedTimer t;
    t.start();
    live::ui::LiveWindow* win = w.openOnDay();
    if (!win) {
      state.SkipWithError("the window did not open");
      return;
    }
    win->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    rows = win->grid()->model()->rowCount();
  }
  state.counters["rows"] = rows;
  state.counters["target_ms"] = 500;
}

void BM_LiveWindowRefresh(benchmark::State& state) {
  World& w = world();
  live::ui::LiveWindow* win = w.live() ? w.live() : w.openOnDay();
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    win->refreshNow();
    while (win->busy()) QApplication::processEvents();
    win->grid()->viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["rows"] = win->runner().lastCounts().rows;
  state.counters["target_ms"] = 200;
}

void BM_LiveWindowSort(benchmark::State& state) {
  World& w = world();
  live::ui::LiveWindow* win = w.live() ? w.live() : w.openOnDay();
  const int headers[] = {live::ui::kHomeColumn, live::ui::kStateColumn, live::ui::kLeagueColumn};
  int k = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    win->headerClicked(headers[k++ % 3]);
    win->grid()->viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["target_ms"] = 20;
}

void BM_LiveWindowFilter(benchmark::State& state) {
  World& w = world();
  live::ui::LiveWindow* win = w.live() ? w.live() : w.openOnDay();
  const int rowsOf[] = {14, 0};  // "No goals scored", "All games"
  int k = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    win->controls()->lstfilter->setCurrentRow(rowsOf[k++ % 2]);
    win->grid()->viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["target_ms"] = 10;
}

BENCHMARK(BM_LiveWindowOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LiveWindowRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LiveWindowSort)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_LiveWindowFilter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
  return zelkor::bench::runInProgramWindow(argc, argv, world);
}
