// The streak exports and the round-by-round export over the full-size demo
// folder ("private-demo", about 800,000 games, read-only):
// - BM_StreakExport: the 90 days before the folder's day, all leagues, the
//   thirteen spinners at their start values, both condition sets (the
//   standard one and the example's); target 300 ms for the pair. The team
//   games come from the match index's team lists (a window is a binary
//   search on the day and a slice).
// - BM_RoundByRound: all leagues, the example's first entry (the current
//   season), rounds 1-50, "Home & Away", "Only last games" 6; target
//   500 ms. `rows` is the size of the list.
// The match index is built once, as the screens keep it for the session.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "data/coretables.h"
#include "private/customertable.h"
#include "private/leaguescope.h"
#include "private/rounds.h"
#include "private/streakfilter.h"
#include "support/privatedemo.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::privatescreens;

namespace {

struct World {
  bench::BenchServices services{{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;

  World() {
    ctx = bench::openPrivateDemo(services);
    const auto t0 = std::chrono::steady_clock::now();
    index.update(m());
    index.updateDated(m());
    index.teams().sync(m());
    std::printf("match index (groups, dated lists, team games): %.1f ms over %d games\n", bench::msSince(t0),
                m().count());
  }
  const Table& m() { return ctx->tables().at(slot::meciuri); }
  const Table& e() { return ctx->tables().at(slot::echipe); }
  const Table& l() { return ctx->tables().at(slot::campionate); }
};

World& world() {
  static World w;
  return w;
}

void BM_StreakExport(benchmark::State& state) {
  World& w = world();
  QuietProgress progress;
  const Date today = w.services.clock.now().date;
  const std::vector<StreakCondition> standard = myFiltersConditions({}), example = exampleStreakConditions({});
  size_t keptStandard = 0, keptExample = 0;
  for (auto _ : state) {
    keptStandard = streakExportGames(w.index, w.m(), today.addDays(-90), today.addDays(-1), LeagueScope::allLeagues(),
                                     standard, progress)
                       .size();
    keptExample = streakExportGames(w.index, w.m(), today.addDays(-90), today.addDays(-1), LeagueScope::allLeagues(),
                                    example, progress)
                      .size();
  }
  state.counters["kept_standard"] = double(keptStandard);
  state.counters["kept_example"] = double(keptExample);
}
BENCHMARK(BM_StreakExport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RoundByRound(benchmark::State& state) {
  World& w = world();
  QuietProgress progress;
  const auto& sel = w.ctx->state().selection;
  // The release's numbers (25 as shipped) when the context did not set them.
  const int n = sel.vpsezoncurentnr > 0 ? sel.vpsezoncurentnr : 25;
  const int nv = sel.vpsezoncurentnrv > 0 ? sel.vpsezoncurentnrv : n;
  RoundOptions o;
  o.seasons = RoundSeasons::example(1, n, nv);
  o.lastGames = 6;
  const Table layout("sorb", sorbSchema());
  int rows = 0;
  for (auto _ : state) {
    CustomerRows r(layout);
    roundByRound(w.m(), w.e(), w.l(), o, r, progress);
    rows = r.count();
  }
  state.counters["rows"] = double(rows);
}
BENCHMARK(BM_RoundByRound)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
