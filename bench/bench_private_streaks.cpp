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
// Beside each, the literal steps they replace, with `same` = 1 when both
// give the same result:
// - BM_StreakExportLiteralReference: the first 200 candidates of the same
//   90 days, each condition a pass over the whole match table (the team's
//   played games at the venue before the day, sorted newest first, of one
//   day the later record first), both sets, against the engine's filter.
// - BM_RoundByRoundLiteralReference: one league ("0101"), the copy of the
//   working set, then per round and team the round date by a search, the
//   copy of the team's games into a history, the sort and the ten counts
//   (with the round-date mend), against the engine's rows; `engine_ms` the
//   engine's run on that league.
// The match index is built once, as the screens keep it for the session.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <memory>
#include <string>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/numfmt.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "private/datedgames.h"
#include "private/leaguechoice.h"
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
  bench::meanAgainstTarget(state, 300);
}
BENCHMARK(BM_StreakExport)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
  bench::meanAgainstTarget(state, 500);
}
BENCHMARK(BM_RoundByRound)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A match record's fields as the literal steps read them, once.
struct Games {
  std::vector<std::string> code, home, away;
  std::vector<Date> day;
  std::vector<int> h, a, season, round;
  std::vector<bool> played;
  // Every record (position = record - 1), or only those of a league
  // (`prefix`), in record order.
  explicit Games(const Table& m, std::string_view prefix = {}) {
    const Field cod = m.field("codmeci"), c1 = m.field("codechipa1"), c2 = m.field("codechipa2"),
                dm = m.field("datameci"), st = m.field("stare"), sz = m.field("sezonul"), et = m.field("etapa");
    const NumberColumn s1 = m.numberColumn(m.field("scor1")), s2 = m.numberColumn(m.field("scor2"));
    for (int r = 1; r <= m.recordCount(); ++r) {
      const bool live = !m.isDeleted(r);
      if (!prefix.empty() && (!live || !text::trim(m.raw(cod, r)).starts_with(prefix))) continue;
      code.emplace_back(live ? text::trim(m.raw(cod, r)) : "");
      home.emplace_back(live ? text::trim(m.raw(c1, r)) : "");
      away.emplace_back(live ? text::trim(m.raw(c2, r)) : "");
      day.push_back(m.date(dm, r));
      h.push_back(int(s1[r - 1]));
      a.push_back(int(s2[r - 1]));
      season.push_back(matches::numericValue(m.raw(sz, r)));
      round.push_back(matches::numericValue(m.raw(et, r)));
      played.push_back(live && football::isPlayed(m.raw(st, r)));
    }
  }
  size_t size() const { return code.size(); }
};

// One condition for game `g` (0-based) by a pass over every game.
bool literalMeets(const Games& x, size_t g, const StreakCondition& c) {
  const std::string& team = c.side == StreakSide::Home ? x.home[g] : x.away[g];
  std::vector<size_t> window;
  for (size_t i = 0; i < x.size(); ++i) {
    if (!x.played[i] || !(x.day[i] < x.day[g])) continue;
    const bool atHome = x.home[i] == team, atAway = x.away[i] == team;
    if ((c.venue == football::Venue::Home && atHome) || (c.venue == football::Venue::Away && atAway) ||
        (c.venue == football::Venue::All && (atHome || atAway)))
      window.push_back(i);
  }
  std::ranges::sort(window, [&](size_t p, size_t q) { return x.day[q] < x.day[p] || (x.day[p] == x.day[q] && p > q); });
  if (window.size() > size_t(std::max(0, c.games))) window.resize(size_t(std::max(0, c.games)));
  if (window.empty()) return false;
  int sum = 0;
  for (size_t i : window) {
    const bool ownHome = x.home[i] == team;
    const int own = ownHome ? x.h[i] : x.a[i], total = x.h[i] + x.a[i];
    switch (c.measure) {
      case StreakMeasure::TeamGoals: sum += own; break;
      case StreakMeasure::TotalGoals: sum += total; break;
      case StreakMeasure::Over25: sum += total > 2; break;
      case StreakMeasure::TeamScored: sum += own > 0; break;
      case StreakMeasure::NilNil: sum += total == 0; break;
    }
  }
  return c.test == StreakTest::AtLeast ? sum >= c.bound : sum == 0;
}

void BM_StreakExportLiteralReference(benchmark::State& state) {
  World& w = world();
  QuietProgress progress;
  const Date today = w.services.clock.now().date;
  std::vector<int> first = datedGames(w.index, w.m(), today.addDays(-90), today.addDays(-1), LeagueScope::allLeagues());
  if (first.size() > 200) first.resize(200);
  const Games games(w.m());
  bool same = true;
  size_t kept = 0;
  for (auto _ : state) {
    same = true;
    kept = 0;
    for (const std::vector<StreakCondition>& set : {myFiltersConditions({}), exampleStreakConditions({})}) {
      std::vector<int> literal;
      for (int rec : first) {
        bool ok = true;
        for (const StreakCondition& c : set)
          if (!(ok = literalMeets(games, size_t(rec - 1), c))) break;
        if (ok) literal.push_back(rec);
      }
      kept += literal.size();
      same = same && literal == filterGames(w.index, w.m(), first, set, progress);
    }
  }
  state.counters["candidates"] = double(first.size());
  state.counters["kept_both"] = double(kept);
  state.counters["same"] = same ? 1 : 0;
}
BENCHMARK(BM_StreakExportLiteralReference)->Unit(benchmark::kMillisecond)->Iterations(1);

// A row of `sorb` as text.
std::string rowText(const Table& t, int rec) {
  std::string s;
  for (const FieldDef& f : t.schema()) {
    const Field h = t.field(f.name);
    s += f.type == FieldType::Character ? std::string(text::trim(t.raw(h, rec)))
         : f.type == FieldType::Date    ? t.date(h, rec).toDmy()
                                        : std::to_string(int(t.num(h, rec)));
    s += '|';
  }
  return s;
}

void BM_RoundByRoundLiteralReference(benchmark::State& state) {
  World& w = world();
  QuietProgress progress;
  const std::string league = "0101";
  const int n = w.ctx->state().selection.vpsezoncurentnr > 0 ? w.ctx->state().selection.vpsezoncurentnr : 25;
  RoundOptions o;
  o.seasons = RoundSeasons::example(1, n, n);
  o.scope = LeagueScope::oneLeague(league);
  o.lastGames = 6;
  const Table& teams = w.e();
  const Table& leagues = w.l();
  const Field codechipa = teams.field("codechipa"), nume = teams.field("nume"), sezoane = teams.field("sezoane");
  const int leagueRec = leagues.locate([&](int r) { return text::trim(leagues.raw(leagues.field("cod"), r)) == league; });
  std::vector<std::string> literal;
  for (auto _ : state) {
    literal.clear();
    // The working copy `temp`: a pass over the match table.
    const Games x(w.m(), league);
    std::vector<size_t> temp;
    for (size_t i = 0; i < x.size(); ++i)
      if (x.played[i] && x.code[i].starts_with(league) && x.round[i] <= o.lastRound &&
          o.seasons.loads(x.code[i], x.season[i]))
        temp.push_back(i);
    const int s = o.seasons.of(league);
    const std::string name = leagueDisplayName(leagues, leagueRec);
    for (int r = o.firstRound; r <= o.lastRound; ++r) {
      Date latest;
      for (size_t i : temp)
        if (x.round[i] == r && (latest.empty() || latest < x.day[i])) latest = x.day[i];
      if (latest.empty()) continue;
      teams.forEach([&](int t) {
        const std::string code(text::trim(teams.raw(codechipa, t)));
        const std::string_view sz = teams.raw(sezoane, t);
        if (!code.starts_with(league.substr(0, 2)) || size_t(s) > sz.size() || sz[size_t(s - 1)] != league.back())
          return;
        Date d = latest;
        for (size_t i : temp)
          if ((x.home[i] == code || x.away[i] == code) && x.season[i] == s && x.round[i] == r) {
            d = x.day[i];
            break;
          }
        std::vector<size_t> temp1;  // the team's history
        for (size_t i : temp)
          if ((x.home[i] == code || x.away[i] == code) && !(d < x.day[i])) temp1.push_back(i);
        std::ranges::sort(temp1, [&](size_t p, size_t q) { return x.day[q] < x.day[p] || (x.day[p] == x.day[q] && p > q); });
        if (temp1.size() > size_t(o.lastGames)) temp1.resize(size_t(o.lastGames));
        int c[10] = {};
        for (size_t i : temp1) {
          const bool home = x.home[i] == code;
          const int own = home ? x.h[i] : x.a[i], other = home ? x.a[i] : x.h[i], total = own + other;
          const int v[10] = {1, own > other, own == other, own < other, total > 2, total < 3, own > 0 && other > 0,
                             own == 0 || other == 0, own > 0, other > 0};
          for (int k = 0; k < 10; ++k) c[k] += v[k];
        }
        std::string row = name + "|" + d.toDmy() + "|" + std::string(text::trim(numfmt::str(s, 2))) + "|" +
                          std::string(text::trim(numfmt::str(r, 2))) + "|" + std::string(text::trim(teams.raw(nume, t))) + "|";
        for (int k : c) row += std::to_string(k) + "|";
        literal.push_back(row);
      });
      for (int e = 0; e < 3; ++e) literal.push_back("|||||0|0|0|0|0|0|0|0|0|0|");
    }
  }
  const Table layout("sorb", sorbSchema());
  CustomerRows rows(layout);
  const auto t0 = std::chrono::steady_clock::now();
  roundByRound(w.m(), w.e(), w.l(), o, rows, progress);
  state.counters["engine_ms"] = bench::msSince(t0);
  std::vector<std::string> engine;
  rows.table().forEach([&](int r) { engine.push_back(rowText(rows.table(), r)); });
  state.counters["rows"] = double(literal.size());
  state.counters["same"] = literal == engine ? 1 : 0;
}
BENCHMARK(BM_RoundByRoundLiteralReference)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
