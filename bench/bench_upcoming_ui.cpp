// The Upcoming page in the main window over the full-size demo data folder
// on a mid-season day:
// - BM_UpcomingFirstVisit: the Upcoming button to the painted grid with a
//   seven-day run (target 100 ms), from the Home page each time;
// - BM_UpcomingGridRepaint: one full repaint of the grid at 1920x1080 with
//   its colour rules, over the seven-day list and over the season list
//   (about 26,000 rows; target 10 ms);
// - BM_UpcomingColumnOrder: the standard column order put back and painted
//   (5 ms); order_ms is the part before the paint;
// - BM_HighlightTickRepaint: a highlight switch ticked on the season list,
//   to the repainted grid (30 ms).
// - BM_ChosenMatchClick: a grid click on another row to the repainted
//   Statistics labels (16 ms);
// - BM_ChartPaint: the odds chart (Arg 0) and the trend chart (Arg 1) of
//   a listed match drawn and painted (20 ms);
// - BM_BuilderOptionClick: an option click in manual mode over the season
//   list, up to the repainted grid (column zeroed, header; one frame at
//   60 Hz, 16 ms);
// - BM_BuilderSlotRestore: the slot spinner onto a stored column (5 ms);
// - BM_BuilderAutoRefresh: an option click in automatic mode over the
//   seven-day list, one engine run and the repaint (16 ms), with the runs
//   counted per click; the three print their mean click (ours_ms) beside
//   the target and their ratio (ours_over_target, below 1 meets it);
// - BM_ViewChange: "Stats" and "N" in turn on the season list, to the
//   repainted grid (20 ms);
// - BM_StreakView: "+ S" and "- S" in turn on the season list, the counts
//   of every row written and the grid repainted (20 ms);
// - BM_RefreshAllColumns: REFRESH! with "Calculate all columns" and five
//   value columns on each side over the seven-day list: five runs to the
//   painted grid (target 150 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <utility>

#include "app/ui/application.h"
#include "support/benchmain.h"
#include "support/timing.h"
#include "support/upcomingwindow.h"
#include "ui/spinbox.h"
#include "upcoming/ui/builders/builderpanel.h"
#include "upcoming/ui/builders/valuebuilders.h"
#include "upcoming/ui/highlight/highlightframe.h"
#include "upcoming/ui/panels/chartpanels.h"
#include "upcoming/ui/panels/selectedpanel.h"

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
  bench::meanAgainstTarget(state, 100);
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
  bench::meanAgainstTarget(state, 10);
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
  bench::meanAgainstTarget(state, 5);
}

void BM_HighlightTickRepaint(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const int rows = w.runList(true);
  auto& side = w.page().highlightFrame()->side(true, 1);
  side.chk->setEnabled(true);
  side.cmbvalue->setCurrentIndex(9);
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    side.chk->click();
    w.grid().viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["rows"] = rows;
  bench::meanAgainstTarget(state, 30);
  if (side.chk->isChecked()) side.chk->click();
  w.runList(false);
}

void BM_ChosenMatchClick(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  w.runList(false);
  const std::vector<int> rows = w.page().filter().view().rows;
  if (rows.size() < 2) return state.SkipWithError("too few rows");
  size_t k = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    const int rec = rows[k++ % rows.size()];
    QElapsedTimer t;
    t.start();
    w.grid().setCurrentRecord(rec);
    w.page().selectedPanel()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  bench::meanAgainstTarget(state, 16);
}

void BM_ChartPaint(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  w.runList(false);
  const bool trend = state.range(0) == 1;
  // The listed row with the most price records, so the odds chart has a line.
  const std::vector<int> rows = w.page().filter().view().rows;
  w.grid().setCurrentRecord(rows.front());
  for (int rec : rows) {
    w.grid().setCurrentRecord(rec);
    if (trend) break;
    w.page().openOddsPanel();
    if (!w.page().oddsPanel()->isHidden()) break;
  }
  QApplication::processEvents();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    if (trend) {
      w.page().openTrendPanel();
      w.page().trendPanel()->chart()->repaint();
    } else {
      w.page().oddsPanel()->draw();
      w.page().oddsPanel()->chart()->repaint();
    }
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  const auto* chart = trend ? w.page().trendPanel()->chart() : w.page().oddsPanel()->chart();
  state.counters["lines"] = double(chart->lines().size());
  w.page().oddsPanel()->close();
  w.page().trendPanel()->close();
  bench::meanAgainstTarget(state, 20);
}

upcoming::ui::BuilderPanel& homePanel() { return *world().page().builders()->panel(true); }

// The home side on with columns 1 and 2, in the mode asked.
void builderSetUp(bool automatic) {
  bench::UpcomingWindow& w = world();
  ProgramState& s = w.window->context().state();
  s.upcoming.vpupcomingrefresh = 2;
  auto& panel = homePanel();
  if (!panel.valueSwitch->isChecked()) {
    panel.valueSwitch->click();
    panel.slot->setValue(2);
    panel.plusMinus->click();
  }
  s.upcoming.vpupcomingrefresh = automatic ? 1 : 2;
  w.page().builders()->sync();
}

// Times `click` up to the repainted grid, over the season list or the
// seven-day list, in manual or automatic mode.
void timeClicks(benchmark::State& state, bool season, bool automatic, const std::function<void(int)>& click,
                double targetMs) {
  bench::UpcomingWindow& w = world();
  w.visit();
  w.window->context().state().upcoming.vpdatechanged = 1;  // the list built again for its period
  const int rows = w.runList(season);
  builderSetUp(automatic);
  int n = 0;
  double totalMs = 0;
  const int runsBefore = w.page().startRuns();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    click(n++);
    w.grid().viewport()->repaint();
    const double ns = double(t.nsecsElapsed());
    totalMs += ns / 1e6;
    state.SetIterationTime(ns / 1e9);
  }
  state.counters["rows"] = rows;
  state.counters["runs_per_click"] = double(w.page().startRuns() - runsBefore) / std::max(1, n);
  state.counters["target_ms"] = targetMs;
  state.counters["ours_ms"] = totalMs / std::max(1, n);
  state.counters["ours_over_target"] = totalMs / std::max(1, n) / targetMs;
  w.window->context().state().upcoming.vpupcomingrefresh = 2;
}

void BM_BuilderOptionClick(benchmark::State& state) {
  timeClicks(state, true, false, [](int n) { homePanel().options[size_t(n % 2 == 0 ? 1 : 3)]->click(); }, 16);
}

void BM_BuilderSlotRestore(benchmark::State& state) {
  timeClicks(state, true, false, [](int n) { homePanel().slot->setValue(n % 2 + 1); }, 5);
}

void BM_BuilderAutoRefresh(benchmark::State& state) {
  timeClicks(state, false, true, [](int n) { homePanel().options[size_t(n % 2 == 0 ? 0 : 2)]->click(); }, 16);
}

void BM_RefreshAllColumns(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  w.runList(false);
  upcoming::ui::ValueBuilders& b = *w.page().builders();
  upcoming::Builder& model = b.model();
  for (bool home : {true, false}) {
    model.switchChanged(home, true);
    for (int k = 2; k <= 5; ++k) {
      model.slotChanged(home, k);
      model.plusMinusClicked(home);
    }
  }
  model.dropRun();
  b.sync();
  b.calculateAll = true;
  // The silent prompter would take REFRESH!'s private-export offer: eight
  // runs of another kind. With confirmations off it is not made.
  int& confirm = w.window->context().state().options.vphelpconfirm;
  const int confirmWas = std::exchange(confirm, 1);
  int runs = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    const int before = w.page().startRuns();
    QElapsedTimer t;
    t.start();
    w.page().refreshButton()->click();
    w.grid().viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    runs = w.page().startRuns() - before;
  }
  confirm = confirmWas;
  b.calculateAll = false;
  for (bool home : {true, false}) model.switchChanged(home, false);
  model.dropRun();
  b.sync();
  state.counters["runs"] = runs;
  state.counters["rows"] = double(w.page().filter().view().rows.size());
  bench::meanAgainstTarget(state, 150);
}

BENCHMARK(BM_RefreshAllColumns)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
// Clicks of two view buttons in turn on the season list, each to the
// repainted grid.
void timeViews(benchmark::State& state, upcoming::UpcomingView a, upcoming::UpcomingView b) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const int rows = w.runList(true);
  int n = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    w.page().showView(n++ % 2 == 0 ? a : b);
    w.grid().viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  w.page().showView(upcoming::UpcomingView::Normal);
  state.counters["rows"] = rows;
  bench::meanAgainstTarget(state, 20);
}

void BM_ViewChange(benchmark::State& state) {
  timeViews(state, upcoming::UpcomingView::Statistics, upcoming::UpcomingView::Normal);
}

void BM_StreakView(benchmark::State& state) {
  timeViews(state, upcoming::UpcomingView::PositiveStreaks, upcoming::UpcomingView::NegativeStreaks);
}

BENCHMARK(BM_UpcomingFirstVisit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_UpcomingGridRepaint)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_UpcomingColumnOrder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_HighlightTickRepaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ChosenMatchClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ChartPaint)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BuilderOptionClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_BuilderSlotRestore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_BuilderAutoRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ViewChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_StreakView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) { return zelkor::bench::runInProgramWindow(argc, argv, world); }
