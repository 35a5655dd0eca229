// One standings refresh (filter, calculation, games list, summary rows)
// over the full-size demo data folder: a league season (target
// 5 ms), a league over all seasons (50 ms) and a minute-window league
// season (20 ms). Beside each, the time SQLite takes for the same total
// table from an in-memory copy of the matches indexed on the league code,
// and the ratio of the two.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "data/context.h"
#include "data/coretables.h"
#include "support/demofolder.h"
#include "support/services.h"
#include "football/matchindex.h"
#include "tables/standings.h"
#include "tables/worktables.h"

using namespace zelkor;
using namespace zelkor::tables;

namespace {

// The full-size demo data folder (generated once into $ZK_BENCH_DIR, or a
// temporary folder, and kept while the generator writes the same data),
// its match, team, goal-event and league tables opened read-only, and an
// in-memory SQLite copy of the matches and goal events.
struct World {
  std::unique_ptr<Files> files = makeRealFiles();
  bench::StillClock clock{{Date::fromYmd(2025, 3, 1), 0}};
  bench::SilentPrompter prompter{true};
  QuietProgress progress;
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;
  sqlite3* db = nullptr;
  int matchCount = 0, eventCount = 0;

  World() {
    demodata::Options d;
    d.today = clock.today();
    d.pictures = false;
    const Path folder = bench::fullDemoFolder("standings-demo", d);
    Services s;
    s.files = files.get();
    s.clock = &clock;
    s.prompter = &prompter;
    s.progress = &progress;
    ctx = std::make_unique<Context>(Folders::under(folder), s);
    registerCoreLayouts(ctx->layouts());
    registerTablesLayouts(ctx->layouts());
    TableStore& store = ctx->tables();
    OpenOptions readOnly;
    readOnly.readOnly = true;
    const Table& m = store.open(zelkor::slot::meciuri, "meciuri", false, readOnly);
    store.open(zelkor::slot::echipe, "echipe", false, readOnly);
    const Table& e = store.open(zelkor::slot::evenimente, "evenimente", false, readOnly);
    store.open(zelkor::slot::campionate, "campionate", false, readOnly);
    openTablesWorkTables(store);
    matchCount = m.count();
    eventCount = e.count();
    sqliteCopy(m, e);
    index.update(m);
    index.updateEvents(e);
  }

  void exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      std::fprintf(stderr, "sqlite: %s\n", err);
      sqlite3_free(err);
    }
  }

  void sqliteCopy(const Table& m, const Table& e) {
    sqlite3_open(":memory:", &db);
    exec("CREATE TABLE meciuri(liga TEXT, codmeci TEXT, sezonul TEXT, stare TEXT, codechipa1 TEXT,"
         " codechipa2 TEXT, scor1 INTEGER, scor2 INTEGER, place1a INTEGER, place2d INTEGER)");
    exec("CREATE TABLE evenimente(liga TEXT, codmeci TEXT, sezonul TEXT, codevent TEXT, minut INTEGER)");
    exec("BEGIN");
    const MatchFields f(m);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO meciuri VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &ins, nullptr);
    m.forEach([&](int r) {
      const std::string code = m.str(f.codmeci, r);
      const std::string texts[] = {code.substr(0, 4), code, m.str(f.sezonul, r), m.str(f.stare, r),
                                   m.str(f.codechipa1, r), m.str(f.codechipa2, r)};
      for (int i = 0; i < 6; ++i) sqlite3_bind_text(ins, i + 1, texts[i].c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(ins, 7, int(m.num(f.scor1, r)));
      sqlite3_bind_int(ins, 8, int(m.num(f.scor2, r)));
      sqlite3_bind_int(ins, 9, std::atoi(m.str(f.place1a, r).c_str()));
      sqlite3_bind_int(ins, 10, std::atoi(m.str(f.place2d, r).c_str()));
      sqlite3_step(ins);
      sqlite3_reset(ins);
    });
    sqlite3_finalize(ins);
    const EventFields ef(e);
    sqlite3_prepare_v2(db, "INSERT INTO evenimente VALUES(?,?,?,?,?)", -1, &ins, nullptr);
    e.forEach([&](int r) {
      const std::string code = e.str(ef.codmeci, r);
      const std::string texts[] = {code.substr(0, 4), code, e.str(ef.sezonul, r), e.str(ef.codevent, r)};
      for (int i = 0; i < 4; ++i) sqlite3_bind_text(ins, i + 1, texts[i].c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(ins, 5, int(e.num(ef.minut, r)));
      sqlite3_step(ins);
      sqlite3_reset(ins);
    });
    sqlite3_finalize(ins);
    exec("COMMIT");
    exec("CREATE INDEX meciuri_liga ON meciuri(liga)");
    exec("CREATE INDEX evenimente_liga ON evenimente(liga)");
  }
};

World& world() {
  static World w;
  return w;
}

TablesOptions options(const char* season, int window = 0) {
  TablesOptions o;
  o.vptara = "01";
  o.vpcampionat = "01";
  o.vpsezon = season;
  o.release = Release::of(25, 25, 1);
  o.minuteWindow = window;
  return o;
}

// The total table of league 0101: played, won, drawn, lost, scored,
// conceded and points per club under the place window, ranked.
constexpr const char* kTotalSql =
    "SELECT team, COUNT(*), SUM(gf > ga), SUM(gf = ga), SUM(gf < ga), SUM(gf), SUM(ga),"
    " SUM(3 * (gf > ga) + (gf = ga)) AS pts FROM ("
    "  SELECT codechipa1 AS team, scor1 AS gf, scor2 AS ga FROM meciuri"
    "   WHERE liga = '0101' AND %s AND stare = 'J' AND place2d BETWEEN 1 AND 30"
    "  UNION ALL"
    "  SELECT codechipa2, scor2, scor1 FROM meciuri"
    "   WHERE liga = '0101' AND %s AND stare = 'J' AND place1a BETWEEN 1 AND 30)"
    " GROUP BY team ORDER BY pts DESC, SUM(gf) - SUM(ga) DESC, SUM(gf) DESC";

// The same over the goals of minutes 0-15, counted from the goal events.
constexpr const char* kWindowSql =
    "WITH g AS (SELECT codmeci, SUM(codevent < '200') AS h, SUM(codevent > '200') AS a FROM evenimente"
    "  WHERE liga = '0101' AND sezonul = '25' AND minut BETWEEN 0 AND 15 GROUP BY codmeci),"
    " s AS (SELECT m.codechipa1 AS home, m.codechipa2 AS away, m.place1a, m.place2d,"
    "  COALESCE(g.h, 0) AS s1, COALESCE(g.a, 0) AS s2 FROM meciuri m LEFT JOIN g ON g.codmeci = m.codmeci"
    "  WHERE m.liga = '0101' AND m.sezonul = '25' AND m.stare = 'J')"
    " SELECT team, COUNT(*), SUM(gf > ga), SUM(gf = ga), SUM(gf < ga), SUM(gf), SUM(ga),"
    " SUM(3 * (gf > ga) + (gf = ga)) AS pts FROM ("
    "  SELECT home AS team, s1 AS gf, s2 AS ga FROM s WHERE place2d BETWEEN 1 AND 30"
    "  UNION ALL SELECT away, s2, s1 FROM s WHERE place1a BETWEEN 1 AND 30)"
    " GROUP BY team ORDER BY pts DESC, SUM(gf) - SUM(ga) DESC, SUM(gf) DESC";

// Milliseconds per run of a query, with its result rows read.
double sqliteMs(const std::string& sql) {
  World& w = world();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(w.db, sql.c_str(), -1, &st, nullptr);
  const int runs = 50;
  const auto t0 = std::chrono::steady_clock::now();
  long sink = 0;
  for (int i = 0; i < runs; ++i) {
    while (sqlite3_step(st) == SQLITE_ROW) sink += sqlite3_column_int(st, 1);
    sqlite3_reset(st);
  }
  const auto t1 = std::chrono::steady_clock::now();
  sqlite3_finalize(st);
  benchmark::DoNotOptimize(sink);
  return std::chrono::duration<double, std::milli>(t1 - t0).count() / runs;
}

std::string totalSql(const char* seasonCondition) {
  char buf[2048];
  std::snprintf(buf, sizeof buf, kTotalSql, seasonCondition, seasonCondition);
  return buf;
}

void refresh(benchmark::State& state, const TablesOptions& o, double sqlite) {
  World& w = world();
  int teams = 0, games = 0;
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const RefreshResult r = refreshStandings(*w.ctx, o, &w.index);
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    teams = r.calculation.teams;
    games = r.filter.games;
  }
  const double ours = total / double(state.iterations());
  state.counters["teams"] = teams;
  state.counters["games"] = games;
  state.counters["matches"] = w.matchCount;
  state.counters["events"] = w.eventCount;
  state.counters["sqlite_ms"] = sqlite;
  // How many times faster than SQLite: above 1 when ours is the faster.
  state.counters["sqlite_over_ours"] = sqlite / ours;
}

void BM_RefreshLeagueSeason(benchmark::State& state) {
  refresh(state, options("25"), sqliteMs(totalSql("sezonul = '25'")));
}
BENCHMARK(BM_RefreshLeagueSeason)->Unit(benchmark::kMillisecond);

void BM_RefreshLeagueAllSeasons(benchmark::State& state) {
  refresh(state, options("99"), sqliteMs(totalSql("1 = 1")));
}
BENCHMARK(BM_RefreshLeagueAllSeasons)->Unit(benchmark::kMillisecond);

void BM_RefreshMinuteWindow(benchmark::State& state) {
  refresh(state, options("25", 11), sqliteMs(kWindowSql));
}
BENCHMARK(BM_RefreshMinuteWindow)->Unit(benchmark::kMillisecond);

// An option change: the set of teams built for the selection is kept.
void BM_RefreshOptionChange(benchmark::State& state) {
  TablesOptions o = options("25");
  o.rebuildTeams = false;
  o.venue = football::Venue::Home;
  refresh(state, o, sqliteMs(totalSql("sezonul = '25'")));
}
BENCHMARK(BM_RefreshOptionChange)->Unit(benchmark::kMillisecond);

// What the copy of the selected games costs in the table engine: the
// 9,500 games of league 0101 over all seasons, every field, copied record
// by record into the work table's layout (what the refresh does) and
// column by column into the match layout (what a column-wise append
// could do).
void BM_CopyLeagueGames(benchmark::State& state) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const std::span<const int> leagueRows = w.index.games().leagueRecords(101);
  const std::vector<int> rows(leagueRows.begin(), leagueRows.end());
  Table work("lmeciuri", lmeciuriSchema());
  for (auto _ : state) {
    if (state.range(0) == 0) {
      work.zap();
      work.appendFrom(m.copyRows("x", rows));
    } else {
      Table copy = m.copyRows("x", rows);
      benchmark::DoNotOptimize(copy.count());
    }
  }
  state.SetLabel(state.range(0) == 0 ? "appendFrom, by record" : "copyRows, by column");
  state.counters["games"] = double(rows.size());
}
BENCHMARK(BM_CopyLeagueGames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first refresh of a session builds the league index.
void BM_LeagueIndexBuild(benchmark::State& state) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const Table& e = w.ctx->tables().at(zelkor::slot::evenimente);
  for (auto _ : state) {
    football::MatchIndex index;
    index.update(m);
    index.updateEvents(e);
    benchmark::DoNotOptimize(index.games().leagueRecords(101).size());
  }
}
BENCHMARK(BM_LeagueIndexBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
