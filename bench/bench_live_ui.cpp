// The live statistics window in the main window over the full-size demo
// data folder, on the busiest coming day of the covered leagues (the
// later-date mode: every game recomputed at the chosen minute):
// - BM_LiveWindowOpen: the click of `cmdlivestats` to the painted window
//   with its first refresh done (target 500 ms); counter `rows`;
// - BM_LiveWindowRefresh: a refresh of the day's games with the grid
//   bound, to the repaint (target 200 ms for 300 games);
// - BM_LiveWindowSort: a header sort to the repaint (target 20 ms);
// - BM_LiveWindowFilter: a quick-filter change to the repaint (10 ms).
// - BM_LiveExportCollectionCsv: an auto-save collection of 100,000 rows
//   written as CSV by the window's export job (target 0.5 s); its last
//   file stays as $ZK_BENCH_DIR/live-export.csv, for a check of its header;
// - BM_LiveSaveExcel: "Save" of 16,383 collected rows, the most a sheet
//   takes beside its header row, as an Excel 5 file in `Export` (1 s).
// The engine's own figures are in bench_live.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QListWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/ui/homepage.h"
#include "app/ui/navigationui.h"
#include "data/coretables.h"
#include "live/leaguechoices.h"
#include "live/ui/livecontrols.h"
#include "live/ui/livegrid.h"
#include "live/ui/livesaving.h"
#include "live/ui/livewindow.h"
#include "live/export.h"
#include "live/livetables.h"
#include "support/benchmain.h"
#include "support/demowindow.h"
#include "support/timing.h"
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
  bench::meanAgainstTarget(state, 500);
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
  bench::meanAgainstTarget(state, 200);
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
  bench::meanAgainstTarget(state, 20);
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
  bench::meanAgainstTarget(state, 10);
}

// The collection of the open window filled to `rows` with the day's games
// over and over, as hours of auto-save collect them.
Table& fillCollection(live::ui::LiveWindow* win, Context& ctx, int rows) {
  if (!win->controls()->chkautosave->isChecked()) win->controls()->chkautosave->click();
  Table& games = live::liveGames(ctx.tables());
  Table& saved = ctx.tables().at(live::slot::meciuriliveexp);
  saved.zap();
  const std::vector<int> day = games.rows();
  std::vector<int> recs;
  recs.reserve(size_t(rows));
  for (int i = 0; i < rows; ++i) recs.push_back(day[size_t(i) % day.size()]);
  saved.appendRecords(games, recs);
  return saved;
}

void BM_LiveExportCollectionCsv(benchmark::State& state) {
  World& w = world();
  live::ui::LiveWindow* win = w.live() ? w.live() : w.openOnDay();
  Context& ctx = w.window->context();
  fillCollection(win, ctx, 100000);
  const char* dir = std::getenv("ZK_BENCH_DIR");
  const Path file = Path(dir && *dir ? dir : "/tmp") / "live-export.csv";
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    const live::LiveExportSource src = live::exportSource(ctx.tables(), true, {});
    exporting::writeJob(ctx.files(), live::ui::liveExportJob(src, false), file);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["rows"] = 100000;
  state.counters["bytes"] = double(std::filesystem::file_size(file));
  bench::meanAgainstTarget(state, 500);
}

void BM_LiveSaveExcel(benchmark::State& state) {
  World& w = world();
  live::ui::LiveWindow* win = w.live() ? w.live() : w.openOnDay();
  Context& ctx = w.window->context();
  fillCollection(win, ctx, XlsWriter::maxRows - 1);
  win->controls()->optexport->button(2)->click();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    const bool saved = win->saving()->save();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    if (!saved) {
      state.SkipWithError("the save failed");
      return;
    }
    std::filesystem::remove(win->saving()->lastSaved());
  }
  state.counters["rows"] = XlsWriter::maxRows - 1;
  bench::meanAgainstTarget(state, 1000);
}

BENCHMARK(BM_LiveWindowOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LiveWindowRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LiveWindowSort)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_LiveWindowFilter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_LiveExportCollectionCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LiveSaveExcel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return zelkor::bench::runInProgramWindow(argc, argv, world);
}
