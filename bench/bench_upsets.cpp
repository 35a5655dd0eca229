// The upsets calculation and the pattern filters over the full-size demo
// data folder:
// - BM_UpsetsLeagueAllSeasons: the league with the most matches over all
//   fifteen season entries with every window switched on, target 5 ms;
// - BM_FilterAllLeaguesAllSeasons: filter 1 (the largest list), the game
//   list filled, target 300 ms;
// - BM_Filter8AllLeaguesAllSeasons: target 1 s, with the plain square loop
//   over one league season printed beside it;
// - BM_Filter11CurrentSeason: all leagues, minute 60, share 80, target
//   50 ms, with the plain table scan per row printed beside it.
// The league-season index and the teams' games are built once and timed
// apart; the match table is only read.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "data/coretables.h"
#include "data/gamelists.h"
#include "data/programstate.h"
#include "data/release.h"
#include "football/matchindex.h"
#include "football/teamgames.h"
#include "platform/text.h"
#include "support/democontext.h"
#include "support/timing.h"
#include "upsets/patternfilters.h"
#include "upsets/upsets.h"

using namespace zelkor;
using namespace zelkor::upsets;

namespace {

using bench::msSince;

class QuietView : public FilterView {
 public:
  void openWait() override {}
  void closeWait() override {}
  void detachGrid() override {}
  void attachGrid() override {}
  void setLists(const FilterLists&) override {}
  void setCount(const std::string&) override {}
};

struct World {
  bench::DemoContext demo;
  Context* ctx = demo.ctx.get();
  football::MatchIndex index;
  football::TeamIndex teams;
  int largestLeague = 1;  // its list position (= record)
  std::string largestCode;

  World() {
    registerGameListLayouts(ctx->layouts());
    ctx->tables().put(zelkor::slot::upsetsgrid, Table("upsetsgrid", gameListSchema()));
    ctx->tables().put(zelkor::slot::filtersgrid, Table("filtersgrid", gameListSchema()));
    ctx->state().begin(demo.clock.today(), Release::of(25, 25, 1));
    const Table& m = ctx->tables().at(zelkor::slot::meciuri);
    auto t0 = std::chrono::steady_clock::now();
    index.update(m);
    const double indexMs = msSince(t0);
    t0 = std::chrono::steady_clock::now();
    teams.sync(m);
    std::printf("index build: the league seasons %.1f ms, the teams' games %.1f ms\n", indexMs, msSince(t0));
    std::map<std::string, int> perLeague;
    const Field cod = m.field("codmeci");
    m.forEach([&](int r) { ++perLeague[std::string(m.raw(cod, r).substr(0, 4))]; });
    const Table& l = ctx->tables().at(zelkor::slot::campionate);
    const Field lc = l.field("cod");
    int best = -1, position = 0;
    for (int r : l.rows()) {
      ++position;
      const std::string c(text::trim(l.str(lc, r)));
      if (perLeague[c] > best) best = perLeague[c], largestLeague = position, largestCode = c;
    }
    std::printf("largest league %s: %d matches\n", largestCode.c_str(), best);
  }

  FilterOutcome filter(const char* name, int league, int season, int minute = 60, int share = 80) {
    FilterOptions o;
    o.filterName = name;
    o.leaguePosition = league;
    o.seasonPosition = season;
    o.minute = minute;
    o.share = share;
    QuietView view;
    return runPatternFilter(*ctx, o, view, teams);
  }
};

World& world() {
  static World w;
  return w;
}

void BM_UpsetsLeagueAllSeasons(benchmark::State& state) {
  World& w = world();
  UpsetsOptions o;
  o.league = w.largestLeague;
  o.seasonFrom = 1;
  o.seasonTo = 15;
  o.odds = {true, 1.00, 30.00};
  o.over = {true, 1.00, 9.00};
  o.under = {true, 1.00, 9.00};
  o.rounds = {true, 1, 48};
  o.homeElo = {true, 500, 3000};
  o.awayElo = {true, 500, 3000};
  UpsetsResult r;
  for (auto _ : state) r = computeUpsets(*w.ctx, o, w.index);
  state.counters["rows"] = r.rows;
  state.counters["possible"] = r.possible;
  bench::meanAgainstTarget(state, 5);
}
BENCHMARK(BM_UpsetsLeagueAllSeasons)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_FilterAllLeaguesAllSeasons(benchmark::State& state) {
  World& w = world();
  FilterOutcome r;
  for (auto _ : state) r = w.filter("001", 1, 1);
  state.counters["rows"] = r.rows;
  // Apart: the rule over the table, and the copy of the rows found.
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  auto t0 = std::chrono::steady_clock::now();
  const std::vector<int> rows = m.select([&](int rec) {
    return scoreRule(1, m.num(f.scorp1, rec), m.num(f.scorp2, rec), m.num(f.scor1, rec), m.num(f.scor2, rec));
  });
  const double ruleMs = msSince(t0);
  Table copy("filtersgrid", gameListSchema());
  t0 = std::chrono::steady_clock::now();
  copy.appendRecords(m, rows);
  std::printf("filter 1: the rule %.1f ms, the copy of its %zu rows into a new table %.1f ms\n", ruleMs, rows.size(), msSince(t0));
  bench::meanAgainstTarget(state, 300);
}
BENCHMARK(BM_FilterAllLeaguesAllSeasons)->UseRealTime()->Unit(benchmark::kMillisecond);

// Filter 8 as the plain loops write it over one league's current season:
// for every row, a count over the whole reference set.
double squareLoopMs(World& w, size_t& kept) {
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const auto t0 = std::chrono::steady_clock::now();
  const int32_t limit = w.demo.clock.today().addDays(30).julian();
  const int32_t* days = m.days(f.datameci);
  std::vector<int> list;
  m.forEach([&](int r) {
    if (days[r - 1] < limit && m.raw(f.codmeci, r).substr(0, 4) == w.largestCode && text::trim(m.raw(f.sezonul, r)) == "25")
      list.push_back(r);
  });
  kept = 0;
  for (int r : list) {
    bool keep = true;
    for (Field side : {f.codechipa1, f.codechipa2}) {
      const std::string_view team = m.raw(side, r);
      int n = 0, g = 0;
      for (int e : list) {
        if ((m.raw(f.codechipa1, e) != team && m.raw(f.codechipa2, e) != team) || days[e - 1] >= days[r - 1]) continue;
        if (m.raw(f.stare, e) == "J") ++n;
        if (m.num(f.scorp1, e) + m.num(f.scorp2, e) >= 2) ++g;
      }
      if ((n == 0 ? 0.0 : double(g) / n) < 0.75) keep = false;
    }
    kept += keep;
  }
  return msSince(t0);
}

void BM_Filter8AllLeaguesAllSeasons(benchmark::State& state) {
  World& w = world();
  FilterOutcome r;
  for (auto _ : state) r = w.filter("008", 1, 1);
  state.counters["rows"] = r.rows;
  size_t kept = 0;
  const double ms = squareLoopMs(w, kept);
  state.counters["squareLoopOneLeagueSeasonMs"] = ms;
  std::printf("filter 8, the square loop over %s season 25: %.1f ms (%zu rows kept)\n", w.largestCode.c_str(), ms, kept);
  bench::meanAgainstTarget(state, 1000);
}
BENCHMARK(BM_Filter8AllLeaguesAllSeasons)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Filter11CurrentSeason(benchmark::State& state) {
  World& w = world();
  FilterOutcome r;
  for (auto _ : state) r = w.filter("011", 1, 2, 60, 80);
  state.counters["rows"] = r.rows;
  // The plain way: a scan of the whole table for each candidate row; timed
  // over the first twenty candidates and carried to all of them.
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const int32_t* days = m.days(f.datameci);
  std::vector<int> candidates;
  m.forEach([&](int r) {
    if (text::trim(m.raw(f.sezonul, r)) == "25" && m.num(f.scor1, r) > m.num(f.scor2, r) &&
        m.raw(f.mgolh, r).substr(0, 60).find_first_not_of('0') == std::string_view::npos &&
        m.raw(f.mgola, r).substr(0, 60).find_first_not_of('0') == std::string_view::npos)
      candidates.push_back(r);
  });
  const size_t sample = std::min<size_t>(20, candidates.size());
  const auto t0 = std::chrono::steady_clock::now();
  int sink = 0;
  for (size_t i = 0; i < sample; ++i) {
    const int r = candidates[i];
    m.forEach([&](int e) {
      if (m.raw(f.stare, e) == "J" && m.raw(f.sezonul, e) == m.raw(f.sezonul, r) && days[e - 1] < days[r - 1] &&
          m.raw(f.codechipa1, e) == m.raw(f.codechipa1, r))
        sink += m.num(f.scor1, e) >= 1;
    });
  }
  const double perRow = sample ? msSince(t0) / double(sample) : 0;
  benchmark::DoNotOptimize(sink);
  state.counters["scanPerRowMs"] = perRow;
  std::printf("filter 11, the table scan per row: %.1f ms a row, about %.0f ms for its %zu candidates\n", perRow,
              perRow * double(candidates.size()), candidates.size());
  bench::meanAgainstTarget(state, 50);
}
BENCHMARK(BM_Filter11CurrentSeason)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
