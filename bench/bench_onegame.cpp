// The one-game screen `frmdrevan2` over the full-size demo folder (about
// 800,000 games), opened read-only as "private-demo", the folder of every
// customer screen's benchmark:
// - BM_ExpectedGoalsRange: "My Poisson" on "All seasons" for the league
//   with the most games: its played games from the league-season groups
//   and every figure; target 10 ms;
// - BM_MyFiltersYear: "My filters" over all leagues, the 365 days ending on
//   the folder's last played day: the dated games and the eight
//   conditions of each through the team games' binary search; target
//   300 ms. Beside it, the literal form (each condition a scan of the
//   whole match table, sorted, cut) over one week, with the engine on the
//   same week: `literal_ratio`.
// The match index is built once, as the screens keep it for the session;
// its build (groups, dated lists, team games) is printed apart.
// `--benchmark_list_tests` reads no data.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "data/coretables.h"
#include "football/expectedgoals.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "private/datedgames.h"
#include "private/leaguescope.h"
#include "private/ratingyieldpoisson.h"
#include "private/screentables.h"
#include "private/streakfilter.h"
#include "support/privatedemo.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::privatescreens;

namespace {

using bench::msSince;

class NoProgress : public Progress {
 public:
  void begin(int) override {}
  void step(int) override {}
  void status(std::string_view, bool) override {}
  std::string statusText() const override { return {}; }
  bool keepGoing() override { return true; }
  void end() override {}
};

struct World {
  bench::BenchServices services{{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;
  std::string league;  // the league with the most games
  std::string home, away;
  Date lastPlayed;

  World() {
    ctx = bench::openPrivateDemo(services);
    const Table& t = m();
    const MatchFields f(t);
    const auto t0 = std::chrono::steady_clock::now();
    index.update(t);
    index.updateDated(t);
    index.teams().sync(t);
    std::printf("match index (groups, dated lists, team games): %.1f ms over %d games\n", msSince(t0), t.count());
    size_t most = 0;
    for (int key : index.games().leagues()) {
      const size_t n = index.games().leagueRecords(key).size();
      if (n > most) {
        most = n;
        char code[8];
        std::snprintf(code, sizeof code, "%04d", key);
        league = code;
      }
    }
    const std::span<const int> games = index.games().leagueRecords(football::leagueKey(league));
    home = std::string(text::trim(t.raw(f.codechipa1, games.back())));
    away = std::string(text::trim(t.raw(f.codechipa2, games.back())));
    t.forEach([&](int r) {
      if (football::isPlayed(t.raw(f.stare, r))) lastPlayed = std::max(lastPlayed, t.date(f.datameci, r));
    });
    std::printf("league %s (%zu games), last played day %s\n", league.c_str(), most, lastPlayed.toIso().c_str());
  }
  const Table& m() { return ctx->tables().at(zelkor::slot::meciuri); }
};

World& world() {
  static World w;
  return w;
}

void BM_ExpectedGoalsRange(benchmark::State& state) {
  World& w = world();
  size_t games = 0;
  for (auto _ : state) {
    const std::vector<int> rows = rangeGames(w.index, w.m(), drevan2RangePlan(), PoissonRange::AllSeasons, w.league);
    const football::ExpectedGoals x = football::expectedGoals(w.m(), rows, w.home, w.away);
    benchmark::DoNotOptimize(x);
    games = rows.size();
  }
  state.counters["games"] = double(games);
  bench::meanAgainstTarget(state, 10);
}
BENCHMARK(BM_ExpectedGoalsRange)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The literal form: for each condition a pass over the whole table for
// the team's played games at the venue dated before the day, sorted newest
// first (of one day the later record first), cut to N.
std::vector<int> literalKept(const Table& t, const std::vector<int>& games, const std::vector<StreakCondition>& cs) {
  const MatchFields f(t);
  std::vector<int> kept;
  for (int g : games) {
    const Date day = t.date(f.datameci, g);
    bool ok = true;
    for (const StreakCondition& c : cs) {
      const std::string team(text::trim(t.raw(c.side == StreakSide::Home ? f.codechipa1 : f.codechipa2, g)));
      std::vector<int> h;
      for (int r = 1; r <= t.recordCount(); ++r) {
        if (t.isDeleted(r) || !football::isPlayed(t.raw(f.stare, r)) || !(t.date(f.datameci, r) < day)) continue;
        const bool atHome = text::trim(t.raw(f.codechipa1, r)) == team;
        const bool atAway = !atHome && text::trim(t.raw(f.codechipa2, r)) == team;
        if ((atHome && c.venue != football::Venue::Away) || (atAway && c.venue != football::Venue::Home)) h.push_back(r);
      }
      std::sort(h.begin(), h.end(), [&](int a, int b) {
        const Date da = t.date(f.datameci, a), db = t.date(f.datameci, b);
        return da != db ? da > db : a > b;
      });
      if (c.games <= 0) h.clear();
      if (h.size() > size_t(std::max(c.games, 0))) h.resize(size_t(c.games));
      if (h.empty()) {
        ok = false;
        break;
      }
      double sum = 0;
      for (int r : h) {
        const double s1 = t.num(f.scor1, r), s2 = t.num(f.scor2, r);
        const double own = text::trim(t.raw(f.codechipa1, r)) == team ? s1 : s2;
        switch (c.measure) {
          case StreakMeasure::TeamGoals: sum += own; break;
          case StreakMeasure::TotalGoals: sum += s1 + s2; break;
          case StreakMeasure::Over25: sum += s1 + s2 > 2; break;
          case StreakMeasure::TeamScored: sum += own > 0; break;
          case StreakMeasure::NilNil: sum += s1 + s2 == 0; break;
        }
      }
      if (c.test == StreakTest::AtLeast ? sum < c.bound : sum != 0) {
        ok = false;
        break;
      }
    }
    if (ok) kept.push_back(g);
  }
  return kept;
}

void BM_MyFiltersYear(benchmark::State& state) {
  World& w = world();
  NoProgress progress;
  const std::vector<StreakCondition> cs = myFiltersConditions({});
  const Date last = w.lastPlayed, first = last.addDays(-364);
  size_t games = 0, kept = 0;
  for (auto _ : state) {
    const std::vector<int> dated = datedGames(w.index, w.m(), first, last, LeagueScope::allLeagues());
    const std::vector<int> k = filterGames(w.index, w.m(), dated, cs, progress);
    games = dated.size();
    kept = k.size();
  }
  state.counters["games"] = double(games);
  state.counters["kept"] = double(kept);
  // One week, the engine and the literal form.
  const std::vector<int> week = datedGames(w.index, w.m(), last.addDays(-6), last, LeagueScope::allLeagues());
  const auto t0 = std::chrono::steady_clock::now();
  const std::vector<int> engine = filterGames(w.index, w.m(), week, cs, progress);
  const double engineMs = msSince(t0);
  const auto t1 = std::chrono::steady_clock::now();
  const std::vector<int> literal = literalKept(w.m(), week, cs);
  const double literalMs = msSince(t1);
  state.counters["week_games"] = double(week.size());
  state.counters["week_engine_ms"] = engineMs;
  state.counters["week_literal_ms"] = literalMs;
  state.counters["literal_ratio"] = literalMs / std::max(engineMs, 1e-6);
  state.counters["week_same"] = engine == literal ? 1 : 0;
  bench::meanAgainstTarget(state, 300);
}
BENCHMARK(BM_MyFiltersYear)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
