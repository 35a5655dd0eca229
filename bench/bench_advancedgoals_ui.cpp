// The advanced goals window in the main window over the full-size demo
// data folder:
// - BM_AgsWindowOpen: the toolbar's click to the painted window, its load
//   step (the market catalogue read, the team lists filled) included
//   (target 1 s);
// - BM_AgsCalculateOneLeagueUi: "Calculate" on the English top division
//   over its seasons to the grids bound and painted (target 0.3 s);
// - BM_AgsRuleRecalculation: the games grid's menu, option 15 (exclude
//   the home team) on the same one-league run, from the right-click to the
//   recalculated grids painted (target 0.3 s);
// - BM_AgsConfigurationLoadUi: a saved configuration chosen on the slot
//   spinner and applied to the window's controls, its handlers run (a
//   league source with its team lists, ELO teams, odds filters, two goal
//   pages, two result rows), to the repainted window; the loads alternate
//   between two leagues so each one refills the team lists (target 50 ms);
// - BM_AgsGamesGridSort: a header sort of the games grid over every game
//   of a run of all leagues, seasons 2015 on (some 250,000 games), to the
//   repainted grid (target 300 ms): a stable permutation in memory and a
//   model reset.
// The engine's own figures are in bench_advancedgoals.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTimer>

#include "advancedgoals/configuration.h"
#include "advancedgoals/source.h"
#include "advancedgoals/ui/agswindow.h"
#include "advancedgoals/ui/configurationrow.h"
#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/gamesmenu.h"
#include "app/ui/shownrows.h"
#include "data/settings.h"
#include "support/benchmain.h"
#include "support/demowindow.h"
#include "support/timing.h"

using namespace zelkor;

namespace {

struct World : bench::DemoWindow {
  World() : DemoWindow("advancedgoals-ui-demo") {}

  // A window beside the main one, so the loop can drive it.
  advancedgoals::ui::AgsWindow& ags() {
    if (!win) {
      win = new advancedgoals::ui::AgsWindow(window->context(), app::agsHost(*window), {}, window.get());
      win->setModal(false);
      win->show();
      QApplication::processEvents();
    }
    return *win;
  }
  void release() {
    delete win;
    win = nullptr;
  }
  advancedgoals::ui::AgsWindow* win = nullptr;  // the main window's child
};

World& world() {
  static World w;
  return w;
}

void BM_AgsWindowOpen(benchmark::State& state) {
  World& w = world();
  auto* button = w.window->findChild<QAbstractButton*>("cmdags");
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    double seconds = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* d = w.window->windows().find("frmgoalsadv");
      if (!d || !d->isVisible()) return;
      poll.stop();
      d->repaint();
      seconds = double(t.nsecsElapsed()) / 1e9;
      d->close();
    });
    poll.start(0);
    t.start();
    button->click();
    state.SetIterationTime(seconds);
  }
  bench::meanAgainstTarget(state, 1000);
}

void BM_AgsCalculateOneLeagueUi(benchmark::State& state) {
  advancedgoals::ui::AgsWindow& win = world().ags();
  auto* seasons = win.findChild<QSpinBox*>("spnseason1");
  seasons->setValue(2005);
  int games = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    win.calculate();
    win.repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    games = win.gamesGrid().model()->rowCount();
  }
  state.counters["games"] = games;
  bench::meanAgainstTarget(state, 300);
}

void BM_AgsRuleRecalculation(benchmark::State& state) {
  advancedgoals::ui::AgsWindow& win = world().ags();
  win.gamesMenu().script = [](advancedgoals::ui::GameMenuDialog&) { return 15; };
  int games = 0, before = 0;
  for (auto _ : state) {
    win.calculate();  // the plain run the rule starts from, not timed
    before = win.gamesGrid().model()->rowCount();
    win.gamesGrid().setCurrentRecord(win.gamesGrid().tableModel().recordAt(0));
    QElapsedTimer t;
    t.start();
    win.gamesMenu().rightClick();
    win.repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    games = win.gamesGrid().model()->rowCount();
  }
  win.gamesMenu().script = nullptr;
  state.counters["games_before"] = before;
  state.counters["games"] = games;
  bench::meanAgainstTarget(state, 300);
}

void BM_AgsConfigurationLoadUi(benchmark::State& state) {
  advancedgoals::ui::AgsWindow& win = world().ags();
  namespace cfg = advancedgoals::cfg;
  for (int slot : {2, 3}) {
    advancedgoals::AgsConfiguration c = *advancedgoals::decodeConfiguration(advancedgoals::kAgsDefaultConfiguration);
    auto& v = c.values;
    v[cfg::source] = advancedgoals::kFirstLeaguePosition + slot - 2;
    v[cfg::chkelo] = 3;
    v[cfg::elohometeam] = 3;
    v[cfg::eloawayteam] = 5;
    v[cfg::odds] = 2;
    v[cfg::oddsb] = 5;
    v[cfg::goalPage(1)] = v[cfg::goalPage(2)] = 1;
    v[cfg::resultRow(1)] = v[cfg::resultRow(2)] = 1;
    v[cfg::resultRow(2) + 1] = 20;
    c.name = "Bench " + std::to_string(slot);
    world().window->context().settings().settingswrite(advancedgoals::configurationKey(slot), *advancedgoals::encodeConfiguration(c));
  }
  auto* spinner = win.findChild<QSpinBox*>("spnsave");
  int k = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    spinner->setValue(2 + k++ % 2);  // typed: loaded at once
    win.repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["team_entries"] = win.findChild<QComboBox*>("cmbelohome")->count();
  bench::meanAgainstTarget(state, 50);
}

void BM_AgsGamesGridSort(benchmark::State& state) {
  advancedgoals::ui::AgsWindow& win = world().ags();
  auto* source = win.findChild<QComboBox*>("cmbtara");
  source->setCurrentIndex(0);
  emit source->activated(0);
  win.findChild<QSpinBox*>("spnseason1")->setValue(2015);
  win.calculate();
  advancedgoals::ui::GamesGrid& grid = win.gamesGrid();
  const int columns[] = {7, 5, 3, 19};
  int k = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    grid.sortBy(columns[k++ % 4]);
    grid.viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["games"] = grid.model()->rowCount();
  bench::meanAgainstTarget(state, 300);
}

BENCHMARK(BM_AgsWindowOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AgsCalculateOneLeagueUi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AgsRuleRecalculation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AgsConfigurationLoadUi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AgsGamesGridSort)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
  return zelkor::bench::runInProgramWindow(argc, argv, world);
}
