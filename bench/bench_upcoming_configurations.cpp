// The Upcoming page's saved configurations in the main window over the
// full-size demo folder, with a configuration of five value columns on
// each side, highlights and custom columns:
// - BM_ConfigurationSave: "Sv", the page gathered, its nine rows encoded
//   and written in one rewrite of the settings store (target 5 ms);
// - BM_ConfigurationLoad: "Ld" with the season list bound (about 26,000
//   rows): the slot decoded and put on the page, the list's computed state
//   cleared, nothing computed, to the repainted grid (30 ms);
// - BM_LoadAndRun: "L&R" over the seven-day list, the load and five runs,
//   to the repainted grid (150 ms); load_ms is the load alone;
// - BM_ConfigurationCsv: a slot's export to a file and its import into
//   another slot, both checked whole (20 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <string>

#include "support/benchmain.h"
#include "support/timing.h"
#include "support/upcomingwindow.h"
#include "upcoming/configurations/configuration.h"
#include "upcoming/configurations/configurationslots.h"
#include "upcoming/ui/configurationbar.h"

using namespace zelkor;

namespace {

bench::UpcomingWindow& world() {
  static bench::UpcomingWindow w(1920, 1080);
  return w;
}

upcoming::ui::ConfigurationBar& bar() { return *world().page().configurations(); }
SettingsStore& settings() { return world().window->context().settings(); }

// Five columns a side, each with its own statistic; a highlight on the
// first columns; custom columns shown with a definition.
upcoming::PageConfiguration fullConfiguration(upcoming::Range range) {
  upcoming::PageConfiguration c = upcoming::resetConfiguration();
  c.name = "Five a side";
  for (upcoming::SideConfiguration* s : {&c.home, &c.away}) {
    s->dateRange = int(range);
    s->columns = "11111";
    s->sideLink = 2;
    for (int k = 0; k < 5; ++k) s->values[size_t(k)][0] = 1 + 3 * k;
    s->highlight[0] = {1, 1, 20, 1};
    s->highlight[2] = {1, 3, 10, 40};
    s->filterTicks[0] = 1;
  }
  c.home.filterAll = c.away.filterAll = 1;
  c.customShown = 1;
  c.definitions = {"H1 - A1", "A1", "", ""};
  return c;
}

void store(int slot, const upcoming::PageConfiguration& c) {
  upcoming::writeSlot(settings(), slot, upcoming::encodeConfiguration(c).rows);
}
// The folder is shared by the page's benchmarks: its settings keep no slot.
void forget(int slot) { upcoming::replaceSlot(settings(), slot, upcoming::SlotRows{}); }

// The page in manual mode (a load computes nothing), no private export
// offered by REFRESH!, on `slot`.
void prepare(int slot) {
  bench::UpcomingWindow& w = world();
  w.visit();
  ProgramState& state = w.window->context().state();
  state.upcoming.vpupcomingrefresh = 2;
  state.options.vphelpconfirm = 1;
  bar().setSlot(slot);
}

void BM_ConfigurationSave(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  prepare(41);
  w.runList(false);
  store(41, fullConfiguration(upcoming::Range::SevenDays));
  bar().load();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    const bool saved = bar().save();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    if (!saved) return state.SkipWithError("not saved");
  }
  state.counters["settings_rows"] = double(w.window->context().tables().at(slot::settings).count());
  bench::meanAgainstTarget(state, 5);
  forget(41);
}

void BM_ConfigurationLoad(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  prepare(42);
  const int rows = w.runList(true);
  store(42, fullConfiguration(upcoming::Range::Seasons));
  const int runs = w.page().startRuns();
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    const bool loaded = bar().load();
    w.grid().viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    if (!loaded) return state.SkipWithError("not loaded");
  }
  state.counters["rows"] = rows;
  state.counters["runs"] = w.page().startRuns() - runs;  // 0: a load computes nothing
  bench::meanAgainstTarget(state, 30);
  forget(42);
  w.runList(false);
}

void BM_LoadAndRun(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  prepare(43);
  w.runList(false);
  store(43, fullConfiguration(upcoming::Range::SevenDays));
  int runs = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    const int before = w.page().startRuns();
    QElapsedTimer t;
    t.start();
    bar().loadAndRun();
    w.grid().viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    runs = w.page().startRuns() - before;
  }
  // The load's own part, for the split against the five runs.
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < 5; ++i) bar().load();
  state.counters["load_ms"] = double(t.nsecsElapsed()) / 5e6;
  state.counters["runs"] = runs;
  state.counters["rows"] = double(w.page().filter().view().rows.size());
  bench::meanAgainstTarget(state, 150);
  forget(43);
}

void BM_ConfigurationCsv(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  Context& ctx = w.window->context();
  store(44, fullConfiguration(upcoming::Range::SevenDays));
  const Path file = ctx.folders().work / "bench_configuration.csv";
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    upcoming::writeConfigurationCsv(ctx.files(), file, settings(), 44);
    std::string bytes;
    {
      const std::unique_ptr<File> f = ctx.files().open(file, Access::Read);
      bytes.resize(size_t(f->size()));
      f->read(0, bytes.data(), bytes.size());
    }
    const std::string problem = upcoming::importConfigurationCsv(settings(), 45, bytes);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    if (!problem.empty()) return state.SkipWithError(problem.c_str());
  }
  ctx.files().remove(file);
  bench::meanAgainstTarget(state, 20);
  forget(44);
  forget(45);
}

BENCHMARK(BM_ConfigurationSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ConfigurationLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoadAndRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConfigurationCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  // Its name has no "_ui": scripts/bench leaves the platform to it.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return zelkor::bench::runInProgramWindow(argc, argv, world);
}
