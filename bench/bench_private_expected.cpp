// The expected-total screen, its streak page and the date-range statistics
// export over the full-size demo folder "private-demo" (about 800,000
// games), opened read-only:
// - BM_ExpectedTotal/0 and /1: 30 days of every league (`frmostrug`'s
//   Calculate, both options), `ostrug` filled in memory; target 100 ms;
//   beside it the literal three passes of the history set per row on the
//   first 100 rows (`literal_ms`), `same` = 1 when every stored figure
//   agrees (to its four decimals);
// - BM_StreakPage: page 2's run over the same 30 days at the start
//   values, `relvat` filled in memory; target 150 ms;
// - BM_SeasonExport: a month of every league (`frmkuvret`), `kuvret1`
//   filled in memory; target 300 ms; beside it the literal season
//   gathering on the first 100 games, and `same`.
// The match index and the league goals are built once, as the screens
// keep them for the session.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "data/coretables.h"
#include "demodata/demodata.h"
#include "platform/text.h"
#include "private/expectedtotal.h"
#include "private/relvat.h"
#include "private/seasonexport.h"
#include "private/streakfilter.h"
#include "support/privatedemo.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::privatescreens;

namespace {

using bench::msSince;

const Date kToday = Date::fromYmd(2025, 3, 1);
const Date kFrom = kToday.addDays(-15), kTo = kToday.addDays(14);

struct World {
  bench::BenchServices services{{kToday, 12 * 3600000}};
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;
  football::LeagueGoals leagueGoals;

  World() {
    ctx = bench::openPrivateDemo(services);
    const auto t0 = std::chrono::steady_clock::now();
    index.updateDated(m());
    index.update(m());
    index.teams().sync(m());
    leagueGoals.sync(m());
    std::printf("dated games, groups, team index and league goals: %.1f ms over %d games\n", msSince(t0),
                m().count());
  }
  const Table& m() { return ctx->tables().at(zelkor::slot::meciuri); }
  const Table& e() { return ctx->tables().at(zelkor::slot::echipe); }
  const Table& l() { return ctx->tables().at(zelkor::slot::campionate); }
};

World& world() {
  static World w;
  return w;
}

void BM_ExpectedTotal(benchmark::State& state) {
  World& w = world();
  ExpectedTotalOptions o;
  o.from = kFrom;
  o.to = kTo;
  o.figures = state.range(0) == 1 ? ComparisonFigures::HomeAway : ComparisonFigures::AllGames;
  Table ostrug("ostrug", ostrugSchema());
  for (auto _ : state) {
    CustomerRows rows(ostrug);
    expectedTotals(w.index, w.leagueGoals, w.m(), w.l(), o, rows);
    rows.putInto(ostrug);
  }
  state.counters["rows"] = ostrug.count();
  bench::meanAgainstTarget(state, 100);
  // The literal passes on the first 100 rows, each row's game found by its code.
  const auto t0 = std::chrono::steady_clock::now();
  bool same = ostrug.count() > 0;
  const Field code = w.m().field("codmeci");
  const char* six[6] = {"scoredh", "receivedh", "averageh", "scoreda", "receiveda", "averagea"};
  for (int r = 1; r <= std::min(100, ostrug.count()); ++r) {
    const std::string c = ostrug.str(ostrug.field("codmeci"), r);
    const int rec = w.m().locate([&](int x) { return text::trim(w.m().raw(code, x)) == c; }, 1);
    const RowInputs in = rowInputsByScan(w.m(), o.scope, rec);
    const ExpectedFigures f = expectedFigures(in.home, in.away, in.league, o.figures);
    const double want[8] = {f.total, f.power, f.scoredh, f.receivedh, f.averageh, f.scoreda, f.receiveda, f.averagea};
    const char* names[8] = {"total", "spph_sppa", six[0], six[1], six[2], six[3], six[4], six[5]};
    for (int k = 0; k < 8; ++k) same = same && std::abs(ostrug.num(ostrug.field(names[k]), r) - want[k]) < 5.1e-5;
  }
  state.counters["literal_ms"] = msSince(t0);
  state.counters["same"] = same ? 1 : 0;
}
BENCHMARK(BM_ExpectedTotal)->UseRealTime()->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StreakPage(benchmark::State& state) {
  World& w = world();
  const std::vector<StreakCondition> conditions = myFiltersConditions(MyFiltersSettings{});
  Table relvat("relvat", relvatSchema());
  size_t kept = 0;
  for (auto _ : state) {
    const std::vector<int> games =
        streakExportGames(w.index, w.m(), kFrom, kTo, LeagueScope::allLeagues(), conditions, w.ctx->progress());
    fillRelvat(relvat, w.m(), games);
    kept = games.size();
  }
  state.counters["kept"] = double(kept);
  bench::meanAgainstTarget(state, 150);
}
BENCHMARK(BM_StreakPage)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SeasonExport(benchmark::State& state) {
  World& w = world();
  const SeasonExportOptions o{kToday.addDays(-29), kToday, LeagueScope::allLeagues()};
  Table kuvret1("kuvret1", kuvret1Schema());
  for (auto _ : state) {
    CustomerRows rows(kuvret1);
    seasonExport(w.index, w.m(), w.e(), w.l(), o, rows, w.ctx->progress());
    rows.putInto(kuvret1);
  }
  state.counters["rows"] = kuvret1.count();
  bench::meanAgainstTarget(state, 300);
  const auto t0 = std::chrono::steady_clock::now();
  bool same = kuvret1.count() > 0;
  const Field code = w.m().field("codmeci");
  for (int r = 1; r <= std::min(100, kuvret1.count()); ++r) {
    const std::string c = kuvret1.str(kuvret1.field("codmeci"), r);
    const int rec = w.m().locate([&](int x) { return text::trim(w.m().raw(code, x)) == c; }, 1);
    for (const auto& [field, value] : seasonFiguresByScan(w.m(), rec))
      same = same && std::abs(kuvret1.num(kuvret1.field(field), r) - value) < 5.1e-5;
  }
  state.counters["literal_ms"] = msSince(t0);
  state.counters["same"] = same ? 1 : 0;
}
BENCHMARK(BM_SeasonExport)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
