// The yield table, the form chart's series and the virtual league's play
// over the full-size demo data folder:
// - BM_YieldAllLeagues: every league's teams (about 26,000 games of the
//   current season, 1,600 teams), target 30 ms, beside SQLite's GROUP BY
//   of the same yields from an in-memory copy of the matches indexed on the
//   season; BM_YieldOneLeague, target 2 ms;
// - BM_FormChartAllSeasons: the series of a league's twenty teams over all
//   seasons, target 10 ms;
// - BM_VirtualLeaguePlayAll: the 380 games of the virtual league with final
//   results, the standings refreshed before each round, no repaint, target
//   150 ms.
// The indexes (the league seasons, the teams' games, the similar games)
// are built once and timed apart; the match table is only read from the folder: the play
// writes a copy in memory.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "data/codes.h"
#include "data/context.h"
#include "data/coretables.h"
#include "football/matchstate.h"
#include "football/similar.h"
#include "football/teamgames.h"
#include "support/democontext.h"
#include "support/sqlite.h"
#include "support/timing.h"
#include "tables/formchart.h"
#include "football/matchindex.h"
#include "tables/standings.h"
#include "tables/subpagetables.h"
#include "tables/virtualleague.h"
#include "tables/worktables.h"
#include "tables/yieldtable.h"

using namespace zelkor;
using namespace zelkor::tables;

namespace {

using bench::msSince;

// Everything the benchmarks share: the demo context, the three indexes over its match table and
// the SQLite copy. `ctx` is read out of `demo`, so `demo` has to stay declared before it. The
// virtual league's play changes these matches in memory, and the changes stay for whichever
// benchmark runs next.
struct World {
  bench::DemoContext demo{true};  // the play writes the matches, in memory
  Context* ctx = demo.ctx.get();
  football::TeamIndex teams;
  football::SimilarGames similar;
  football::MatchIndex leagues;
  Release release = Release::of(25, 25, 1);
  double teamIndexMs = 0, similarIndexMs = 0, matchIndexMs = 0;
  sqlite3* db = nullptr;

  // Each index is built from the same match table under its own clock. The SQLite copy comes last,
  // so its cost is in none of the three times.
  World() {
    const Table& m = ctx->tables().at(zelkor::slot::meciuri);
    auto t0 = std::chrono::steady_clock::now();
    teams.sync(m);
    teamIndexMs = msSince(t0);
    t0 = std::chrono::steady_clock::now();
    similar.sync(m);
    similarIndexMs = msSince(t0);
    t0 = std::chrono::steady_clock::now();
    leagues.update(m);
    matchIndexMs = msSince(t0);
    std::printf("index build: the league seasons %.1f ms, the teams' games %.1f ms, the similar games %.1f ms (%d games)\n",
                matchIndexMs, teamIndexMs, similarIndexMs, similar.size());
    sqliteCopy(m);
  }

  void exec(const char* sql) { bench::sqliteExec(db, sql); }

  // Loads the matches and teams through one prepared INSERT each, inside a single transaction, and
  // creates the indexes only after the rows are in, so that no insert has to maintain them.
  void sqliteCopy(const Table& m) {
    sqlite3_open(":memory:", &db);
    exec("CREATE TABLE meciuri(country TEXT, liga TEXT, sezonul TEXT, stare TEXT, home TEXT, away TEXT,"
         " scor1 INTEGER, scor2 INTEGER, cotaa REAL, cotae REAL, cotad REAL, cotao REAL, cotau REAL, gg REAL, ng REAL)");
    exec("CREATE TABLE echipe(codechipa TEXT, nume TEXT, sezoane TEXT)");
    exec("BEGIN");
    const MatchFields f(m);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO meciuri VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &ins, nullptr);
    // The order must follow the last seven columns of the meciuri table, since the values are
    // bound by position alone.
    const Field prices[] = {f.cotaa, f.cotae, f.cotad, f.cotao, f.cotau, f.gg, f.ng};
    m.forEach([&](int r) {
      const std::string code = m.str(f.codmeci, r);
      // The match code carries its country and league as prefixes: a code starting "0101" gives
      // country "01" and liga "0101".
      const std::string texts[] = {code.substr(0, 2), code.substr(0, 4), m.str(f.sezonul, r), m.str(f.stare, r),
                                   m.str(f.codechipa1, r), m.str(f.codechipa2, r)};
      // SQLITE_TRANSIENT makes SQLite take its own copy of each text; `texts` is gone when the
      // lambda returns.
      for (int i = 0; i < 6; ++i) sqlite3_bind_text(ins, i + 1, texts[i].c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(ins, 7, int(m.num(f.scor1, r)));
      sqlite3_bind_int(ins, 8, int(m.num(f.scor2, r)));
      // Parameters count from 1: six texts and two scores fill 1 to 8, so the seven prices take 9
      // to 15.
      for (int i = 0; i < 7; ++i) sqlite3_bind_double(ins, 9 + i, m.num(prices[i], r));
      sqlite3_step(ins);
      sqlite3_reset(ins);
    });
    sqlite3_finalize(ins);
    const Table& e = ctx->tables().at(zelkor::slot::echipe);
    const TeamFields tf(e);
    sqlite3_prepare_v2(db, "INSERT INTO echipe VALUES(?,?,?)", -1, &ins, nullptr);
    e.forEach([&](int r) {
      const std::string texts[] = {e.str(tf.codechipa, r), e.str(tf.nume, r), e.str(tf.sezoane, r)};
      for (int i = 0; i < 3; ++i) sqlite3_bind_text(ins, i + 1, texts[i].c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    });
    sqlite3_finalize(ins);
    exec("COMMIT");
    exec("CREATE INDEX meciuri_sezonul ON meciuri(sezonul)");
    exec("CREATE INDEX echipe_codechipa ON echipe(codechipa)");
  }
};

// Built on the first call and kept to the end of the program. That call comes at the top of a
// benchmark function, before its loop, so the build is not in the timing.
World& world() {
  static World w;
  return w;
}

// The yields per team of the current season (and the paired season of the
// calendar-year countries), every league but the cups, the teams of each
// league's division that season: what computeYields counts with its
// default settings.
constexpr const char* kYieldSql =
    "WITH g AS ("
    "  SELECT home AS team, scor1 AS f, scor2 AS a, cotaa AS p1, cotae AS px, cotad AS p2, cotao AS po, cotau AS pu,"
    "   gg AS pgg, ng AS png, liga FROM meciuri WHERE %s"
    "  UNION ALL"
    "  SELECT away, scor2, scor1, cotad, cotae, cotaa, cotao, cotau, gg, ng, liga FROM meciuri WHERE %s)"
    " SELECT team, COUNT(*),"
    "  100.0 * (SUM(CASE WHEN p1 > 1 AND f > a THEN p1 ELSE 0 END) - SUM(p1 > 1)) / MAX(SUM(p1 > 1), 1),"
    "  100.0 * (SUM(CASE WHEN px > 1 AND f = a THEN px ELSE 0 END) - SUM(px > 1)) / MAX(SUM(px > 1), 1),"
    "  100.0 * (SUM(CASE WHEN p2 > 1 AND f < a THEN p2 ELSE 0 END) - SUM(p2 > 1)) / MAX(SUM(p2 > 1), 1),"
    "  100.0 * (SUM(CASE WHEN po > 1 AND f + a > 2 THEN po ELSE 0 END) - SUM(po > 1)) / MAX(SUM(po > 1), 1),"
    "  100.0 * (SUM(CASE WHEN pu > 1 AND f + a < 3 THEN pu ELSE 0 END) - SUM(pu > 1)) / MAX(SUM(pu > 1), 1),"
    "  100.0 * (SUM(CASE WHEN pgg > 1 AND f > 0 AND a > 0 THEN pgg ELSE 0 END) - SUM(pgg > 1)) / MAX(SUM(pgg > 1), 1),"
    "  100.0 * (SUM(CASE WHEN png > 1 AND (f = 0 OR a = 0) THEN png ELSE 0 END) - SUM(png > 1)) / MAX(SUM(png > 1), 1)"
    " FROM g JOIN echipe ON echipe.codechipa = g.team"
    " WHERE p1 BETWEEN 1.0 AND 25.0 %s"
    " GROUP BY team ORDER BY 3 DESC";

// Fills in the yield query. A yield is the profit per hundred staked, one unit on each game priced
// above 1: two home-side prices of 2.5 and 1.8 with only the first won give 100 * (2.5 - 2) / 2 =
// 25. With no priced game the divisor is held at 1 and the yield is 0.
std::string yieldSql(bool oneLeague) {
  const char* season =
      "stare = 'J' AND country NOT IN ('90', '95') AND (sezonul = '25' OR (sezonul = '24' AND country IN"
      " ('14','16','25','30','31','32','33','34','35','36','38','39','42')))";
  const std::string where = oneLeague ? std::string(season) + " AND liga = '0101'" : season;
  // SQLite's substr counts from 1, so this keeps teams whose `sezoane` has '1' as its 25th
  // character and whose code starts with "01".
  const char* member = oneLeague ? "AND substr(echipe.sezoane, 25, 1) = '1' AND substr(echipe.codechipa, 1, 2) = '01'" : "";
  char buf[4096];
  // The game filter goes in twice, once for the home half of the UNION and once for the away half;
  // the team filter takes the third place.
  std::snprintf(buf, sizeof buf, kYieldSql, where.c_str(), where.c_str(), member);
  return buf;
}

// Mean milliseconds of one full run of the query over ten runs, with the prepare left out. If the
// prepare fails, the message goes to stderr, the result is 0 and `*rows` is left untouched.
double sqliteMs(const std::string& sql, int* rows = nullptr) {
  World& w = world();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(w.db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(w.db));
    return 0;
  }
  const int runs = 10;
  int n = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) {
    // Counted afresh in each run, so `rows` gets the size of one result and not of ten.
    n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) ++n;
    // Rewinds the statement so that the next run can step it again without a new prepare.
    sqlite3_reset(st);
  }
  const double ms = msSince(t0) / runs;
  sqlite3_finalize(st);
  if (rows) *rows = n;
  return ms;
}

// Times computeYields for one league code, "9901" standing for all leagues, then runs the SQLite
// query once the loop is over. The library may call this several times while it settles on an
// iteration count, and the query runs again each time.
void yields(benchmark::State& state, const char* league) {
  World& w = world();
  YieldOptions o;
  o.league = league;
  o.release = w.release;
  YieldResult r;
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    r = computeYields(*w.ctx, o, w.leagues);
    total += msSince(t0);
  }
  int sqlRows = 0;
  // The one-league query is fixed to '0101', so that is what any code other than "9901" is set
  // against.
  const double sqlite = sqliteMs(yieldSql(std::string(league) != "9901"), &sqlRows);
  const double ours = total / double(state.iterations());
  state.counters["leagues"] = r.leagues;
  state.counters["teams"] = r.teams;
  state.counters["rows"] = r.rows;
  state.counters["sqlite_rows"] = sqlRows;
  state.counters["sqlite_ms"] = sqlite;
  // Above 1 means computeYields is the faster: 60 ms against 20 ms gives 3.
  state.counters["sqlite_over_ours"] = sqlite / ours;
  state.counters["match_index_ms"] = w.matchIndexMs;
  // The games the season holds for the counted teams.
  int games = 0;
  const Table& y = w.ctx->tables().at(tables::slot::yield);
  const YieldFields f(y);
  y.forEach([&](int rec) { games += int(y.num(f.games, rec)); });
  state.counters["team_games"] = games;
}

void BM_YieldAllLeagues(benchmark::State& state) {
  yields(state, "9901");
  bench::meanAgainstTarget(state, 30);
}
// UseRealTime has the library pick the iteration count by wall time instead of the main thread's
// CPU time.
BENCHMARK(BM_YieldAllLeagues)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_YieldOneLeague(benchmark::State& state) {
  yields(state, "0101");
  bench::meanAgainstTarget(state, 2);
}
BENCHMARK(BM_YieldOneLeague)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_FormChartAllSeasons(benchmark::State& state) {
  World& w = world();
  TablesOptions t;
  t.vptara = "01";
  t.vpcampionat = "01";
  t.vpsezon = "25";
  t.release = w.release;
  // Refreshed once ahead of the loop, so the standings' cost stays out of the series' time.
  refreshStandings(*w.ctx, t, &w.leagues);
  FormChartOptions o;
  o.period = 10;  // "All seasons"
  o.vptara = "01";
  o.release = w.release;
  FormSeries s;
  for (auto _ : state) s = computeFormSeries(*w.ctx, o, w.teams);
  state.counters["teams"] = s.teams;
  state.counters["rows"] = s.rows;
  bench::meanAgainstTarget(state, 10);
}
BENCHMARK(BM_FormChartAllSeasons)->UseRealTime()->Unit(benchmark::kMillisecond);

// Every virtual game back to scheduled, as a reset of the league leaves
// them.
void unplayVirtualLeague(Context& ctx) {
  // Writes to the table itself, which is possible because World asked for the matches detached
  // from their file.
  Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  m.forEach([&](int r) {
    if (m.raw(f.codmeci, r).substr(0, 4) != codes::kVirtualLeagueCode) return;
    for (Field s : {f.scor1, f.scor2, f.scorp1, f.scorp2}) m.setNum(s, r, 0);
    m.setStr(f.stare, r, "S");
  });
}

// Each iteration plays the whole league from the same unplayed state. Resetting the games,
// rebuilding the similar games and listing the rows all happen while the timer is paused.
void BM_VirtualLeaguePlayAll(benchmark::State& state) {
  World& w = world();
  TablesOptions t;
  t.vptara = std::string(codes::kVirtualLeague);
  t.vpcampionat = "01";
  t.vpsezon = "25";
  t.release = w.release;
  PlayHooks hooks;
  int refreshes = 0;
  double refreshMs = 0;
  // The hooks hold references to the locals here, so those must outlive the playGames call. The
  // time spent in this one is part of the measured play and is also summed apart.
  hooks.refreshTables = [&] {
    const auto t0 = std::chrono::steady_clock::now();
    refreshStandings(*w.ctx, t, &w.leagues);
    refreshMs += msSince(t0);
    ++refreshes;
  };
  // Tells the league index about each written result, because refreshTables computes the standings
  // through that same index.
  hooks.resultWritten = [&](int rec) { w.leagues.resultChanged(w.ctx->tables().at(zelkor::slot::meciuri), rec); };
  PlayOptions o;
  o.seed = 2025;
  PlayResult r;
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    unplayVirtualLeague(*w.ctx);
    // The reset changed match records under the index, so it is dropped and built again before the
    // next play.
    w.similar.invalidate();
    w.similar.sync(w.ctx->tables().at(zelkor::slot::meciuri));
    listNextRound(*w.ctx, true);
    const std::vector<int> rows = w.ctx->tables().at(tables::slot::meciurigridtables).rows();
    // Cleared per iteration, so the counters report the last play alone and not a sum over all of
    // them.
    refreshes = 0;
    refreshMs = 0;
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    r = playGames(*w.ctx, rows, o, w.similar, hooks);
    total += msSince(t0);
  }
  state.counters["games"] = r.played;
  state.counters["refreshes"] = refreshes;
  state.counters["refresh_ms"] = refreshMs;
  // The first build, timed in World's constructor, not the rebuilds made in the paused part above.
  state.counters["similar_index_ms"] = w.similarIndexMs;
  state.counters["similar_pool"] = w.similar.size();
  (void)total;
  bench::meanAgainstTarget(state, 150);
}
BENCHMARK(BM_VirtualLeaguePlayAll)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
