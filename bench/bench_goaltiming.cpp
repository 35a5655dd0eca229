// The goal-timing engine over the full-size demo data folder (1 March
// 2025), each figure beside its target:
//
//   work                                                          target
//   BM_GoalSummaryBuild: the compact goal record of every match   400 ms
//   BM_GoalTimingFirstRun: the window's opening result with a
//     fresh engine (its indexes built first)                      (none)
//   BM_GoalTimingSelectAll: all leagues, six seasons              30 ms
//   BM_GoalTimingTeamsAllLeagues: first goals per team, all
//     leagues, Home+Away, teams by their code                     100 ms
//   BM_GoalTimingTeamsSimilarElo: the same with similar ELO       100 ms
//   BM_GoalTimingOneLeague: the opening result (0101)             5 ms
//   BM_GoalTimingLeagues: both league forms, all leagues          30 ms
//   BM_GoalTimingDrillDown: one press on the all-leagues result   5 ms
//
// Counters: ours_ms and target_ms, ours_over_target below 1 meets the
// target. Beside the one-league run, literal_ms times the oracle test's
// literal loops (a copy with deleted records, team by team over every
// remaining game) on the same options, and reference_equal is 1 when its
// rows are the engine's, row by row (over all leagues the literal loops
// take minutes, as the window's question warns, and are not timed).

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "data/context.h"
#include "data/coretables.h"
#include "demodata/demodata.h"
#include "goaltiming/engine.h"
#include "support/democontext.h"
#include "support/timing.h"
#include "support/goaltimingreference.h"

using namespace zelkor;
using namespace zelkor::goaltiming;

namespace {

struct World {
  bench::DemoContext demo;  // the shared full-size folder, read only
  Context* ctx = demo.ctx.get();
  GoalTimingEngine engine;

  World() {
    registerGoalTimingLayouts(ctx->layouts());
    openGoalTimingTables(ctx->tables());
    ctx->state().begin(demo.clock.today(), demodata::releaseFor(demo.clock.today()));
    engine.data().update(ctx->tables().at(zelkor::slot::meciuri));  // built once per session
  }
  const Table& matches() { return ctx->tables().at(zelkor::slot::meciuri); }
};

World& world() {
  static World w;
  return w;
}


GoalTimingOptions allLeagues() {
  GoalTimingOptions o;
  o.leagueEntry = kAllLeaguesEntry;
  o.venue = Venue::HomeAndAway;
  return o;
}

std::vector<testing::ReferenceRow> ourRows(Context& ctx) {
  const Table& t = bandTable(ctx);
  const BandFields f(t);
  std::vector<testing::ReferenceRow> out;
  for (int r : t.rows()) {
    testing::ReferenceRow row{t.str(f.codsteag, r), t.str(f.league, r), t.str(f.codechipa, r), t.str(f.codleague, r),
                              t.str(f.tip, r), int(t.num(f.totalgames, r)), int(t.num(f.totalgoals, r)), {}};
    for (size_t b = 0; b < 18; ++b) row.bands[b] = int(t.num(f.raw[b], r));
    out.push_back(row);
  }
  return out;
}

// The literal loops on `o`: their time, and whether their rows are ours.
void literal(benchmark::State& state, World& w, const GoalTimingOptions& o, double ours) {
  w.engine.refresh(*w.ctx, o);
  const std::vector<testing::ReferenceRow> mine = ourRows(*w.ctx);
  std::vector<testing::ReferenceRow> theirs;
  state.counters["literal_ms"] = bench::bestMs(
      [&] {
        const Table copy = testing::referenceSelection(*w.ctx, o, w.demo.clock.today());
        theirs = testing::referenceRows(*w.ctx, o, copy);
      },
      1);
  state.counters["literal_over_ours"] = state.counters["literal_ms"] / ours;
  state.counters["reference_equal"] = mine == theirs ? 1 : 0;
}

void BM_GoalSummaryBuild(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    football::GoalSummary s;
    s.update(w.matches());
    benchmark::DoNotOptimize(s.records());
  }
  bench::timeAgainstTarget(state, 400, [&] {
    football::GoalSummary s;
    s.update(w.matches());
  });
  state.counters["matches"] = w.matches().recordCount();
  football::GoalSummary s;
  s.update(w.matches());
  state.counters["summary_MB"] = double(s.bytes()) / (1 << 20);
}
BENCHMARK(BM_GoalSummaryBuild)->Unit(benchmark::kMillisecond);

void BM_GoalTimingFirstRun(benchmark::State& state) {
  World& w = world();
  const GoalTimingOptions o;
  for (auto _ : state) {
    GoalTimingEngine fresh;
    fresh.refresh(*w.ctx, o);
  }
}
BENCHMARK(BM_GoalTimingFirstRun)->Unit(benchmark::kMillisecond);

void BM_GoalTimingSelectAll(benchmark::State& state) {
  World& w = world();
  const GoalTimingOptions o = allLeagues();
  size_t n = 0;
  for (auto _ : state) n = w.engine.selectGames(*w.ctx, o, w.demo.clock.today()).records.size();
  bench::timeAgainstTarget(state, 30,
                           [&] { n = w.engine.selectGames(*w.ctx, o, w.demo.clock.today()).records.size(); });
  state.counters["games"] = double(n);
}
BENCHMARK(BM_GoalTimingSelectAll)->Unit(benchmark::kMillisecond);

void teamsAllLeagues(benchmark::State& state, EloMode elo) {
  World& w = world();
  GoalTimingOptions o = allLeagues();
  o.elo = elo;
  for (auto _ : state) w.engine.firstGoalsPerTeam(*w.ctx, o);
  bench::timeAgainstTarget(state, 100, [&] { w.engine.firstGoalsPerTeam(*w.ctx, o); });
  state.counters["teams"] = bandTable(*w.ctx).count() / 3;
}

void BM_GoalTimingTeamsAllLeagues(benchmark::State& state) { teamsAllLeagues(state, EloMode::TeamsOnly); }
BENCHMARK(BM_GoalTimingTeamsAllLeagues)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GoalTimingTeamsSimilarElo(benchmark::State& state) { teamsAllLeagues(state, EloMode::SimilarElo); }
BENCHMARK(BM_GoalTimingTeamsSimilarElo)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GoalTimingOneLeague(benchmark::State& state) {
  World& w = world();
  const GoalTimingOptions o;  // the window's opening: first goals per team of 0101, home games
  for (auto _ : state) w.engine.refresh(*w.ctx, o);
  const double ours = bench::timeAgainstTarget(state, 5, [&] { w.engine.refresh(*w.ctx, o); });
  state.counters["teams"] = bandTable(*w.ctx).count() / 3;
  literal(state, w, o, ours);
}
BENCHMARK(BM_GoalTimingOneLeague)->Unit(benchmark::kMillisecond);

void BM_GoalTimingLeagues(benchmark::State& state) {
  World& w = world();
  const GoalTimingOptions o = allLeagues();
  auto both = [&] {
    w.engine.allGoalsPerLeague(*w.ctx, o);
    w.engine.firstGoalsPerLeague(*w.ctx, o);
  };
  for (auto _ : state) both();
  bench::timeAgainstTarget(state, 30, both);
  state.counters["all_goals_ms"] = bench::bestMs([&] { w.engine.allGoalsPerLeague(*w.ctx, o); }, 3);
  state.counters["first_goals_ms"] = bench::bestMs([&] { w.engine.firstGoalsPerLeague(*w.ctx, o); }, 3);
  state.counters["leagues"] = bandTable(*w.ctx).count() / 3;
}
BENCHMARK(BM_GoalTimingLeagues)->Unit(benchmark::kMillisecond);

void BM_GoalTimingDrillDown(benchmark::State& state) {
  World& w = world();
  GoalTimingOptions o = allLeagues();
  o.display.rows = RowsChoice::AllThree;
  const GoalTimingResult result = w.engine.firstGoalsPerTeam(*w.ctx, o);
  // The press takes the similar-ELO mode, so every home side in the band
  // of the first team's rating is looked at.
  GoalTimingOptions press = o;
  press.venue = Venue::Home;
  press.elo = EloMode::SimilarElo;
  const BandPress cell{1, 1, 15};
  for (auto _ : state) w.engine.nextGoalsAfterFirst(*w.ctx, result, cell, press);
  bench::timeAgainstTarget(state, 5, [&] { w.engine.nextGoalsAfterFirst(*w.ctx, result, cell, press); });
  const Table& next = nextGoalsTable(*w.ctx);
  state.counters["games"] = double(result.selection.records.size());
  state.counters["next_goals"] = next.num(next.field("totalgoals"), 1) + next.num(next.field("totalgoals"), 2);
}
BENCHMARK(BM_GoalTimingDrillDown)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
