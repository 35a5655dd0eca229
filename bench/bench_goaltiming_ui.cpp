// The goal-timing window in the main window over the full-size demo data
// folder:
// - BM_GoalTimingWindowOpen: the toolbar's click to the painted window
//   with its opening result (the first goals of the English top division),
//   the window's own engine and indexes built on the way (target 300 ms);
// - BM_GoalTimingRegroup: an interval change on an All-leagues result of
//   three rows a team, to the repainted grid (target 30 ms): the table is
//   regrouped in place, the grid neither copied nor bound again;
// - BM_GoalTimingPress: a press on a band cell of that result to the
//   repainted next-goals grid, the drill-down over every selected game
//   included (target 20 ms).
// The engine's own figures are in bench_goaltiming.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include <memory>

#include "goaltiming/ui/bandgrids.h"
#include "goaltiming/ui/goaltimingwindow.h"
#include "support/benchmain.h"
#include "support/demowindow.h"
#include "support/timing.h"
#include "ui/gridview.h"

using namespace zelkor;

namespace {

struct World : bench::DemoWindow {
  World() : DemoWindow("goaltiming-ui-demo") {}

  // A window beside the main one (modeless, so the loop can drive it) on
  // an All-leagues result of three rows a team.
  goaltiming::ui::GoalTimingWindow& allLeagues() {
    if (!all) {
      all = new goaltiming::ui::GoalTimingWindow(window->context(), window.get());
      all->show();
      auto* leagues = all->findChild<QComboBox*>("cmbtara");
      leagues->setCurrentIndex(0);
      emit leagues->activated(0);
      auto* rows = all->findChild<QComboBox*>("cmbrows");
      rows->setCurrentIndex(3);
      emit rows->activated(3);
      all->refresh();  // the prompter answers Yes to the question
      QApplication::processEvents();
    }
    return *all;
  }

  // Let go before the main window: its destructor closes slots of the
  // main window's tables.
  void release() {
    delete all;
    all = nullptr;
  }

  goaltiming::ui::GoalTimingWindow* all = nullptr;  // the main window's child
};

World& world() {
  static World w;
  return w;
}

void BM_GoalTimingWindowOpen(benchmark::State& state) {
  World& w = world();
  auto* button = w.window->findChild<QAbstractButton*>("cmdagoals");
  int shown = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    double seconds = 0;
    // Runs in the dialog's own loop, once it stands: painted, timed, closed.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* d = w.window->windows().find("frmgoals");
      if (!d || !d->isVisible()) return;
      poll.stop();
      d->repaint();
      seconds = double(t.nsecsElapsed()) / 1e9;
      shown = static_cast<goaltiming::ui::GoalTimingWindow*>(d)->bandGrid()->model()->rowCount();
      d->close();
    });
    poll.start(0);
    t.start();
    button->click();
    state.SetIterationTime(seconds);
  }
  state.counters["shown_rows"] = shown;
  bench::meanAgainstTarget(state, 300);
}

void BM_GoalTimingRegroup(benchmark::State& state) {
  World& w = world();
  goaltiming::ui::GoalTimingWindow& win = w.allLeagues();
  zelkor::ui::GridView* grid = win.bandGrid();
  const char* intervals[] = {"optinterval_2", "optinterval_1"};
  int k = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    auto* option = win.findChild<QRadioButton*>(intervals[k++ % 2]);
    QElapsedTimer t;
    t.start();
    option->click();
    grid->viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["shown_rows"] = grid->model()->rowCount();
  bench::meanAgainstTarget(state, 30);
}

void BM_GoalTimingPress(benchmark::State& state) {
  World& w = world();
  goaltiming::ui::GoalTimingWindow& win = w.allLeagues();
  zelkor::ui::GridView* grid = win.bandGrid();
  // Back to five-minute counts: the press of the band 6-10 on the first
  // team's "Sc" row.
  win.findChild<QRadioButton*>("optinterval_1")->click();
  const QPoint at = grid->visualRect(grid->model()->index(1, goaltiming::ui::FirstBandColumn + 1)).center();
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    win.nextGrid()->viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
  }
  state.counters["next_rows"] = win.nextGrid()->model()->rowCount();
  bench::meanAgainstTarget(state, 20);
}

BENCHMARK(BM_GoalTimingWindowOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GoalTimingRegroup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_GoalTimingPress)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  return zelkor::bench::runInProgramWindow(argc, argv, world);
}
