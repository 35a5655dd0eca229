// The rating-and-yield screen's calculations over the full-size demo folder
// (about 800,000 games, 26,700 a season, 1,521 teams), opened read-only as
// "private-demo", the folder of every customer screen's benchmark:
// - BM_MarvokYield: "My yield", every league, season entry 1, "Won": the
//   match set, the team walk, the yields and `marvok` refilled; target
//   100 ms;
// - BM_MarvokRating: "My rating system", every league, entry 2: the ratings,
//   `marvok0` refilled and the ranges applied; target 100 ms;
// - BM_MarvokRangeFilter: one range step over the whole rated list, the
//   filter alone (target 1 ms), with `marvok1` rewritten as its file in a
//   scratch folder (target 15 ms), and a step that leaves the list as it
//   is (nothing written);
// - BM_TessinYieldLast5: `frmtessin`'s seven yields, every league, "Last 5
//   seasons" (five seasons' games, 1,521 teams), `tessin` refilled; target
//   250 ms;
// - BM_TessinHeaderSort: a header click over the rows BM_TessinYieldLast5
//   wrote, `tessin` rewritten as its file in a scratch folder; target
//   15 ms;
// - BM_H2HRating: one Calculate of the H2H page for the league with the
//   most games and its first two listed teams, `marvok2` written as its
//   file; target 20 ms;
// - BM_SappolYield: `frmsappol`'s "My yield", every league, "Season
//   2021/2022", "Over 2.5", `marvok` refilled; target 100 ms;
// - BM_SappolRatings: its "My rating system", every league, K = 1 at the
//   release's S, "Won" through the market filter, `marvok0` refilled and
//   the ranges applied; target 100 ms;
// - BM_SappolH2H: its H2H page on BM_H2HRating's league and pair at the
//   release's S with the calendar-year shift, `marvok2` written as its
//   file; target 20 ms;
// - each reports the rows it wrote as the counter `rows`;
// - beside the computations, the tests' literal reference on one league
//   (England's first; for the H2H rows the same pair), with the engine on
//   the same league: `literal_ratio` is how many times longer the literal
//   steps take.
// The match index is built once, as the screen keeps it for the session;
// its build is printed apart. `--benchmark_list_tests` reads no data.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <unistd.h>

#include "data/coretables.h"
#include "private/h2hrating.h"
#include "private/ratingyieldparams.h"
#include "private/ratingyieldratings.h"
#include "private/ratingyieldtables.h"
#include "private/ratingyieldyields.h"
#include "private/screentables.h"
#include "private/tessinyields.h"
#include "support/privatedemo.h"
#include "support/ratingyieldreference.h"
#include "support/sappolreference.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::privatescreens;
namespace ref = zelkor::testing::ratingyield;

namespace {

using bench::msSince;

struct World {
  bench::BenchServices services{{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;
  ScreenParams params = marvokParams();
  Table marvok{"marvok", yieldTableSchema()};
  Table marvok0{"marvok0", ratingTableSchema()};
  Table marvok1{"marvok1", ratingTableSchema()};
  Path scratch;
  std::unique_ptr<Table> marvok1File, tessinFile, marvok2File;

  World() {
    ctx = bench::openPrivateDemo(services);
    const auto t0 = std::chrono::steady_clock::now();
    index.update(ctx->tables().at(zelkor::slot::meciuri));
    std::printf("match index: %.1f ms over %d games\n", msSince(t0), ctx->tables().at(zelkor::slot::meciuri).count());
    scratch = std::filesystem::temp_directory_path() / ("zk-bench-ratingyield-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    marvok1File = std::make_unique<Table>(Table::create(ctx->files(), scratch / "marvok1.dbf", ratingTableSchema()));
    tessinFile = std::make_unique<Table>(Table::create(ctx->files(), scratch / "tessin.dbf", sevenYieldSchema()));
    marvok2File = std::make_unique<Table>(Table::create(ctx->files(), scratch / "marvok2.dbf", headToHeadSchema()));
    resetHeadToHead(*marvok2File, params.h2hSeason);
  }
  ~World() { std::filesystem::remove_all(scratch); }

  SelectionChoice choice(Roster roster, int entry, const std::string& league) const {
    SelectionChoice c = choiceOf(params, seasonPlan(params, 23, roster), entry);
    c.leagueCode = league;
    return c;
  }
  const Table& m() { return ctx->tables().at(zelkor::slot::meciuri); }
  const Table& e() { return ctx->tables().at(zelkor::slot::echipe); }
  const Table& l() { return ctx->tables().at(zelkor::slot::campionate); }
};

World& world() {
  static World w;
  return w;
}

MyYieldOptions yieldOptions(World& w, const std::string& league) {
  MyYieldOptions o;
  o.selection = w.choice(Roster::CurrentSeason, 1, league);
  return o;
}

// The engine against the literal steps on one league, as a ratio.
template <class Engine, class Literal>
void literalRatio(benchmark::State& state, Engine engine, Literal literal) {
  const auto t0 = std::chrono::steady_clock::now();
  const int n = 5;
  for (int i = 0; i < n; ++i) engine();
  const double engineMs = msSince(t0) / n;
  const auto t1 = std::chrono::steady_clock::now();
  literal();
  const double literalMs = msSince(t1);
  state.counters["league_engine_ms"] = engineMs;
  state.counters["league_literal_ms"] = literalMs;
  state.counters["literal_ratio"] = literalMs / engineMs;
}

void BM_MarvokYield(benchmark::State& state) {
  World& w = world();
  const MyYieldOptions o = yieldOptions(w, "9999");
  size_t rows = 0;
  for (auto _ : state) {
    const std::vector<YieldRow> r = computeMyYield(*w.ctx, o, w.index);
    writeYieldTable(w.marvok, r);
    rows = r.size();
  }
  state.counters["rows"] = double(rows);
  const MyYieldOptions one = yieldOptions(w, "0101");
  ref::LiteralChoice c;
  c.leagueCode = "0101";
  literalRatio(
      state, [&] { benchmark::DoNotOptimize(computeMyYield(*w.ctx, one, w.index)); },
      [&] { benchmark::DoNotOptimize(ref::literalMyYield(w.m(), w.e(), w.l(), w.ctx->state(), c, 1, 1, 25, -100, 1)); });
  bench::meanAgainstTarget(state, 100);
}
BENCHMARK(BM_MarvokYield)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MarvokRating(benchmark::State& state) {
  World& w = world();
  const SelectionChoice c = w.choice(Roster::EntrySeason, 2, "9999");
  size_t rows = 0;
  for (auto _ : state) {
    const std::vector<RatingRow> r = computeMyRatings(*w.ctx, c, w.index);
    writeRatingTable(w.marvok0, r);
    filterRatings(w.marvok0, w.marvok1, {});
    rows = r.size();
  }
  state.counters["rows"] = double(rows);
  const SelectionChoice one = w.choice(Roster::EntrySeason, 2, "0101");
  ref::LiteralChoice lc;
  lc.entry = 2;
  lc.rosterOfEntry = true;
  lc.leagueCode = "0101";
  literalRatio(
      state, [&] { benchmark::DoNotOptimize(computeMyRatings(*w.ctx, one, w.index)); },
      [&] { benchmark::DoNotOptimize(ref::literalMyRatings(w.m(), w.e(), w.l(), w.ctx->state(), lc)); });
  bench::meanAgainstTarget(state, 100);
}
BENCHMARK(BM_MarvokRating)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One step of a range spinner over every rated team: the filter alone
// (TSR from 49 to 50, which drops some teams); with `marvok1` rewritten,
// each step changing the list (TSR 49, then 50, and back); and a step that
// leaves the list as it is (TSR 0 to 1), which writes nothing.
void BM_MarvokRangeFilter(benchmark::State& state) {
  World& w = world();
  if (w.marvok0.empty())
    writeRatingTable(w.marvok0, computeMyRatings(*w.ctx, w.choice(Roster::EntrySeason, 2, "9999"), w.index));
  RatingRanges a, b;
  a.tsr.low = 49;
  b.tsr.low = 50;
  if (state.range(0) == 2) a.tsr.low = 0, b.tsr.low = 1;
  size_t kept = 0, step = 0;
  for (auto _ : state) {
    const RatingRanges& r = step++ % 2 ? a : b;
    if (state.range(0) == 0) kept = ratingsInRanges(w.marvok0, r).size();
    else filterRatings(w.marvok0, *w.marvok1File, r);
  }
  state.counters["rated"] = double(w.marvok0.count());
  if (state.range(0) == 0) state.counters["kept"] = double(kept);
  state.SetLabel(state.range(0) == 0   ? "the filter"
                 : state.range(0) == 1 ? "with marvok1 rewritten"
                                       : "a step that changes nothing");
  if (state.range(0) < 2) bench::meanAgainstTarget(state, state.range(0) == 0 ? 1 : 15);
}
BENCHMARK(BM_MarvokRangeFilter)->UseRealTime()->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

TessinYieldOptions tessinOptions(const std::string& league) {
  TessinYieldOptions o;
  o.selection = choiceOf(tessinParams(), sevenYieldPlan(25, 25), 11);  // "Last 5 seasons"
  o.selection.excludedCountries.push_back("66");
  o.selection.leagueCode = league;
  return o;
}

void BM_TessinYieldLast5(benchmark::State& state) {
  World& w = world();
  const TessinYieldOptions o = tessinOptions("9999");
  size_t rows = 0, games = 0;
  Table tessin("tessin", sevenYieldSchema());
  for (auto _ : state) {
    const std::vector<TessinYieldRow> r = computeTessinYields(*w.ctx, o, w.index);
    writeTessinYields(tessin, r);
    rows = r.size();
    games = 0;
    for (const TessinYieldRow& row : r) games += size_t(row.games);
  }
  state.counters["rows"] = double(rows);
  state.counters["team_games"] = double(games);
  const TessinYieldOptions one = tessinOptions("0101");
  ref::LiteralChoice c;
  c.currentSeason = c.currentSeasonCalendar = 25;
  c.entry = 11;
  c.sevenYields = true;
  c.leagueCode = "0101";
  literalRatio(
      state, [&] { benchmark::DoNotOptimize(computeTessinYields(*w.ctx, one, w.index)); },
      [&] {
        benchmark::DoNotOptimize(ref::literalTessinYields(w.m(), w.e(), w.l(), w.ctx->state(), c, 1, 1, 25, -100, 0, 100));
      });
  bench::meanAgainstTarget(state, 250);
}
BENCHMARK(BM_TessinYieldLast5)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A click on "Team", then on "Yield (%) team", and so on: each click
// changes the order, so each rewrites the file.
void BM_TessinHeaderSort(benchmark::State& state) {
  World& w = world();
  if (w.tessinFile->empty()) writeTessinYields(*w.tessinFile, computeTessinYields(*w.ctx, tessinOptions("9999"), w.index));
  const TessinSort byTeam = *tessinSortOfColumn(1), byYield = *tessinSortOfColumn(4);
  size_t step = 0;
  for (auto _ : state) sortTessinYields(*w.tessinFile, step++ % 2 ? byYield : byTeam);
  state.counters["rows"] = double(w.tessinFile->count());
  bench::meanAgainstTarget(state, 15);
}
BENCHMARK(BM_TessinHeaderSort)->UseRealTime()->Unit(benchmark::kMillisecond);

// The league of the most games, and its first two teams of the page's list.
H2HChoice busiestPair(World& w) {
  const football::LeagueSeasonGroups& g = w.index.games();
  int best = -1;
  size_t most = 0;
  for (int league : g.leagues())
    if (g.leagueRecords(league).size() > most) most = g.leagueRecords(league).size(), best = league;
  char code[8];
  std::snprintf(code, sizeof code, "%04d", best);
  const std::vector<H2HTeam> teams = h2hTeamList(w.e(), code, h2hTeamListSeason(w.params, code, w.ctx->state()));
  H2HChoice c;
  c.leagueCode = code;
  if (teams.size() >= 2) c.homeTeam = teams[0].code, c.awayTeam = teams[1].code;
  return c;
}

void BM_H2HRating(benchmark::State& state) {
  World& w = world();
  const H2HChoice c = busiestPair(w);
  if (!c.complete()) {
    state.SkipWithError("no league with two listed teams");
    return;
  }
  // The first Calculate of a session builds the date lists and the team
  // games; printed apart.
  static bool first = true;
  if (std::exchange(first, false)) {
    const auto t0 = std::chrono::steady_clock::now();
    computeH2HRating(*w.ctx, w.params.h2hSeason, c, w.index);
    std::printf("first H2H Calculate of the session: %.1f ms\n", msSince(t0));
  }
  for (auto _ : state) calculateH2HRating(*w.ctx, w.params.h2hSeason, c, w.index, *w.marvok2File);
  state.SetLabel(c.leagueCode + " " + c.homeTeam + " v " + c.awayTeam);
  state.counters["h2h_games"] = w.marvok2File->num(w.marvok2File->field("gamesh"), 5);
  literalRatio(
      state, [&] { benchmark::DoNotOptimize(computeH2HRating(*w.ctx, w.params.h2hSeason, c, w.index)); },
      [&] { benchmark::DoNotOptimize(ref::literalH2H(w.m(), w.e(), w.params.h2hSeason, c)); });
  bench::meanAgainstTarget(state, 20);
}
BENCHMARK(BM_H2HRating)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- frmsappol ----

// The release's S, as page 2 and page 3 read it.
int releaseSeason(World& w) {
  const int s = w.ctx->state().selection.vpsezoncurentnr;
  return s > 0 ? s : 25;
}

MyYieldOptions sappolYieldOptions(const std::string& league) {
  const ScreenParams p = sappolParams();
  MyYieldOptions o;
  o.selection = choiceOf(p, yieldSeasonPlan(p, 25), 1);  // "Season 2021/2022"
  o.selection.leagueCode = league;
  o.market = football::SideMarket::Over25;
  return o;
}

void BM_SappolYield(benchmark::State& state) {
  World& w = world();
  const MyYieldOptions o = sappolYieldOptions("9999");
  size_t rows = 0;
  for (auto _ : state) {
    const std::vector<YieldRow> r = computeMyYield(*w.ctx, o, w.index);
    writeYieldTable(w.marvok, r);
    rows = r.size();
  }
  state.counters["rows"] = double(rows);
  const MyYieldOptions one = sappolYieldOptions("0101");
  ref::LiteralChoice c;
  c.fixedRoster = 21;
  c.leagueCode = "0101";
  literalRatio(
      state, [&] { benchmark::DoNotOptimize(computeMyYield(*w.ctx, one, w.index)); },
      [&] {
        benchmark::DoNotOptimize(ref::literalSappolYield(w.m(), w.e(), w.l(), w.ctx->state(), c, ref::LiteralMarket{8}));
      });
  bench::meanAgainstTarget(state, 100);
}
BENCHMARK(BM_SappolYield)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SappolRatings(benchmark::State& state) {
  World& w = world();
  const ScreenParams p = sappolParams();
  const int S = releaseSeason(w);
  auto choice = [&](const std::string& league) {
    SelectionChoice c = choiceOf(p, ratingSeasonPlan(p, S), 1);
    c.leagueCode = league;
    return c;
  };
  const RatingMarketFilter won;
  const SelectionChoice all = choice("9999");
  size_t rows = 0;
  for (auto _ : state) {
    const std::vector<RatingRow> r = computeMyRatings(*w.ctx, all, w.index, won);
    writeRatingTable(w.marvok0, r);
    filterRatings(w.marvok0, w.marvok1, {});
    rows = r.size();
  }
  state.counters["rows"] = double(rows);
  const SelectionChoice one = choice("0101");
  ref::LiteralChoice lc;
  lc.currentSeason = S;
  lc.rosterOfEntry = true;
  lc.leagueCode = "0101";
  literalRatio(
      state, [&] { benchmark::DoNotOptimize(computeMyRatings(*w.ctx, one, w.index, won)); },
      [&] {
        benchmark::DoNotOptimize(ref::literalSappolRatings(w.m(), w.e(), w.l(), w.ctx->state(), lc, ref::LiteralMarket{}));
      });
  // Rated by BM_MarvokRangeFilter's rule again afterwards.
  w.marvok0.zap();
  bench::meanAgainstTarget(state, 100);
}
BENCHMARK(BM_SappolRatings)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SappolH2H(benchmark::State& state) {
  World& w = world();
  H2HChoice c = busiestPair(w);
  if (!c.complete()) {
    state.SkipWithError("no league with two listed teams");
    return;
  }
  c.calendarShift = true;
  const int S = releaseSeason(w);
  computeH2HRating(*w.ctx, S, c, w.index);  // the session's first Calculate builds the date lists
  for (auto _ : state) calculateH2HRating(*w.ctx, S, c, w.index, *w.marvok2File);
  state.SetLabel(c.leagueCode + " " + c.homeTeam + " v " + c.awayTeam + " at S " + std::to_string(S));
  state.counters["rows"] = double(w.marvok2File->count());
  state.counters["h2h_games"] = w.marvok2File->num(w.marvok2File->field("gamesh"), 5);
  literalRatio(
      state, [&] { benchmark::DoNotOptimize(computeH2HRating(*w.ctx, S, c, w.index)); },
      [&] { benchmark::DoNotOptimize(ref::literalSappolH2H(w.m(), w.e(), S, c)); });
  bench::meanAgainstTarget(state, 20);
}
BENCHMARK(BM_SappolH2H)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
