// The Statistics page's computation over the full-size demo data folder,
// beside the figures it is held to:
//
//   work                                                      target
//   two leagues, current season, league level, 1-90           2 ms
//   every league, the last 25 seasons, 46-90, "0-0", outcome 2  150 ms
//   every current-season team, "Percent", next games          60 ms
//   the same, longest positive streaks                        60 ms
//   the teams list of every league, last 30 days              20 ms
//
// The all-leagues run is also timed as a literal sequential scan (every
// record read and tested in turn, as the page's rules read) and as an
// in-memory SQLite GROUP BY of the same rates over a copy holding each
// game's half-time and second-half goals. Counters: ours_over_target below
// 1 meets the target; literal_over_ours and sqlite_over_ours above 1 mean
// ours is the faster.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "data/context.h"
#include "data/coretables.h"
#include "demodata/demodata.h"
#include "football/goalminutes.h"
#include "statistics/statistics.h"
#include "support/democontext.h"

using namespace zelkor;
using namespace zelkor::statistics;

namespace {

// Holds what the benchmarks share: the open demo folder, the statistics index that
// computeStatistics and teamsList take, and an in-memory SQLite copy of the games. A benchmark
// gets it from world(), sets up its controls, makes one untimed call so that the index exists,
// runs its timed loop, and then has target() measure the same call for the counters. Members
// initialise in declaration order, so demo must stay above ctx, which is taken from it.
struct World {
  bench::DemoContext demo;  // the shared full-size folder, read only
  Context* ctx = demo.ctx.get();
  StatisticsIndexes ix;
  sqlite3* db = nullptr;

  World() {
    registerStatisticsLayouts(ctx->layouts());
    ctx->tables().open(statistics::slot::tablestatistics, statistics::tbl::tablestatistics, true);
    ctx->state().begin(demo.clock.today(), demodata::releaseFor(demo.clock.today()));
    sqliteCopy();
  }

  StatisticsControls controls(StatLevel level, bool allLeagues) {
    StatisticsControls c;
    c.level = level;
    c.leagues = leaguesList(*ctx);
    // Without allLeagues the first two entries are selected, so the two-league figure depends on
    // the order of leaguesList.
    for (size_t i = 0; i < c.leagues.size(); ++i) c.leagues[i].selected = allLeagues || i < 2;
    return c;
  }
  StatisticsControls allSeasons() {
    StatisticsControls c = controls(StatLevel::Leagues, true);
    c.range = StatRange::LastSeasons;
    // Counts the seasons before the current one: with season 25 current, 25 - 24 = 1, so seasons 1
    // to 25 are read, 25 in all.
    c.lastSeasons = 24;
    // literalAllSeasons and kSqliteAllSeasons spell out this selection by hand: no goal in minutes
    // 1 to 45, goals counted from 46 to 90. A change to these controls has to be repeated in both,
    // or the ratios compare different work.
    c.minuteFrom = 46;
    c.state = 14;
    c.outcome = 2;
    return c;
  }

  void exec(const char* sql) {
    char* err = nullptr;
    // A failed statement is reported and the run goes on. SQLite allocates the message, so
    // sqlite3_free releases it.
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      std::fprintf(stderr, "sqlite: %s\n", err);
      sqlite3_free(err);
    }
  }
  // The played games with what the window reads of their minute strings.
  void sqliteCopy() {
    sqlite3_open(":memory:", &db);
    exec("CREATE TABLE meciuri(liga TEXT, sezon INTEGER, stare TEXT, checked INTEGER, h1 INTEGER, a1 INTEGER,"
         " h2 INTEGER, a2 INTEGER)");
    // One transaction around the inserts spares SQLite a commit for each row.
    exec("BEGIN");
    const Table& m = ctx->tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO meciuri VALUES(?,?,?,?,?,?,?,?)", -1, &ins, nullptr);
    // Games are copied whatever their stare or check result. The query filters on both, so that
    // testing falls within SQLite's timed run, as it does in the literal scan.
    m.forEach([&](int r) {
      const std::string code = m.str(f.codmeci, r).substr(0, 4), state = m.str(f.stare, r);
      const std::string_view gh = m.raw(f.mgolh, r), ga = m.raw(f.mgola, r);
      // SQLITE_TRANSIENT makes SQLite take its own copy, because code and state are gone once the
      // lambda returns.
      sqlite3_bind_text(ins, 1, code.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(ins, 2, std::atoi(m.str(f.sezonul, r).c_str()));
      sqlite3_bind_text(ins, 3, state.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(ins, 4, football::goalStringCheck(gh, ga, m.num(f.scor1, r), m.num(f.scor2, r)));
      // The minute strings become four counts here, before any timing: goals in minutes 12 and 60
      // give 1 for the first half and 1 for the second. The query reads these integers, while
      // literalAllSeasons works from the strings.
      sqlite3_bind_int(ins, 5, football::goalsInWindow(gh, 1, 45));
      sqlite3_bind_int(ins, 6, football::goalsInWindow(ga, 1, 45));
      sqlite3_bind_int(ins, 7, football::goalsInWindow(gh, 46, 90));
      sqlite3_bind_int(ins, 8, football::goalsInWindow(ga, 46, 90));
      sqlite3_step(ins);
      // A stepped statement must be reset before it accepts new values; the next record then
      // overwrites all eight.
      sqlite3_reset(ins);
    });
    sqlite3_finalize(ins);
    exec("COMMIT");
  }
};

World& world() {
  // Built on the first call and kept until the program ends. The benchmarks call world() before
  // their loops, so opening the folder and filling SQLite stay out of the times.
  static World w;
  return w;
}

double msOf(const std::function<void()>& f, int runs) {
  // Gives the mean wall time of one run; runs is the divisor and must be at least 1.
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / runs;
}

// The all-leagues figures as a literal scan: every record tested in turn.
void literalAllSeasons(World& w, const StatisticsControls& c) {
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const int current = w.ctx->state().selection.vpsezoncurentnr;
  // One slot for each four-digit league code, so "0101" lands in slot 101 without a lookup. The
  // eight sums start at zero and follow the order of the query's columns after liga; they are not
  // divided into rates.
  std::vector<std::array<double, 8>> sums(10000);
  for (int r = 1; r <= m.recordCount(); ++r) {
    if (m.isDeleted(r) || m.str(f.stare, r) != "J") continue;
    const std::string code = m.str(f.codmeci, r).substr(0, 4);
    if (code == "6601") continue;
    const int season = std::atoi(m.str(f.sezonul, r).c_str());
    // Both ends are included, like BETWEEN in the query.
    if (season < current - c.lastSeasons || season > current) continue;
    const std::string gh = m.str(f.mgolh, r), ga = m.str(f.mgola, r);
    if (!football::goalStringCheck(gh, ga, m.num(f.scor1, r), m.num(f.scor2, r))) continue;
    if (football::goalsInWindow(gh, 1, 45) != 0 || football::goalsInWindow(ga, 1, 45) != 0) continue;
    const int h = football::goalsInWindow(gh, 46, 90), a = football::goalsInWindow(ga, 46, 90);
    auto& s = sums[size_t(std::atoi(code.c_str()))];
    // Each comparison adds 0 or 1. A 2-1 second half adds 1 to the games, the home wins, the over
    // 2.5 (2 + 1 = 3) and the both-scored sums, then 2 and 1 to the goals.
    s[0] += 1, s[1] += h > a, s[2] += h == a, s[3] += h < a, s[4] += h + a > 2.5, s[5] += h > 0 && a > 0;
    s[6] += h, s[7] += a;
  }
  // Nothing else reads the sums, so without this the compiler could drop the work being timed.
  benchmark::DoNotOptimize(sums.data());
}

// A comparison yields 0 or 1 in SQLite, so its AVG is a share: 3 home wins in 4 games give 0.75.
const char* kSqliteAllSeasons =
    "SELECT liga, COUNT(*), AVG(h2 > a2), AVG(h2 = a2), AVG(h2 < a2), AVG(h2 + a2 > 2.5), AVG(h2 > 0 AND a2 > 0),"
    " AVG(h2), AVG(a2) FROM meciuri WHERE stare = 'J' AND checked = 1 AND h1 = 0 AND a1 = 0 AND liga <> '6601'"
    " AND sezon BETWEEN ?1 AND ?2 GROUP BY liga";

double sqliteAllSeasons(World& w, int from, int to, int runs) {
  sqlite3_stmt* st = nullptr;
  // Prepared once, outside msOf, so parsing the SQL is not timed. The table has no index, so each
  // run scans it whole.
  sqlite3_prepare_v2(w.db, kSqliteAllSeasons, -1, &st, nullptr);
  const double ms = msOf(
      [&] {
        sqlite3_bind_int(st, 1, from);
        sqlite3_bind_int(st, 2, to);
        while (sqlite3_step(st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(st, 1));
        // Rewinds the statement; the next run could not bind its seasons otherwise.
        sqlite3_reset(st);
      },
      runs);
  sqlite3_finalize(st);
  return ms;
}

// Times `work` once more apart and sets the target counters.
double target(benchmark::State& state, double targetMs, const std::function<void()>& work) {
  // A mean of three runs, separate from the library's own timing; it is returned so that a caller
  // can set other methods against it.
  const double ms = msOf(work, 3);
  state.counters["ours_ms"] = ms;
  state.counters["target_ms"] = targetMs;
  state.counters["ours_over_target"] = ms / targetMs;
  return ms;
}

void BM_StatisticsTwoLeaguesCurrentSeason(benchmark::State& state) {
  World& w = world();
  const StatisticsControls c = w.controls(StatLevel::Leagues, false);
  computeStatistics(*w.ctx, c, w.ix);  // the index, built once per session
  for (auto _ : state) computeStatistics(*w.ctx, c, w.ix);
  target(state, 2, [&] { computeStatistics(*w.ctx, c, w.ix); });
  // Reads the first record of the result table only, so this is one row's games and not a total.
  state.counters["games"] = w.ctx->tables().at(statistics::slot::tablestatistics).num(
      w.ctx->tables().at(statistics::slot::tablestatistics).field("games"), 1);
}
BENCHMARK(BM_StatisticsTwoLeaguesCurrentSeason)->Unit(benchmark::kMillisecond);

void BM_StatisticsAllLeaguesAllSeasons(benchmark::State& state) {
  World& w = world();
  const StatisticsControls c = w.allSeasons();
  computeStatistics(*w.ctx, c, w.ix);
  for (auto _ : state) computeStatistics(*w.ctx, c, w.ix);
  const double ours = target(state, 150, [&] { computeStatistics(*w.ctx, c, w.ix); });
  const int current = w.ctx->state().selection.vpsezoncurentnr;
  // The literal scan runs once and SQLite three times, so the literal figure is the more exposed
  // to noise.
  state.counters["literal_ms"] = msOf([&] { literalAllSeasons(w, c); }, 1);
  state.counters["sqlite_ms"] = sqliteAllSeasons(w, current - c.lastSeasons, current, 3);
  state.counters["literal_over_ours"] = state.counters["literal_ms"] / ours;
  state.counters["sqlite_over_ours"] = state.counters["sqlite_ms"] / ours;
  state.counters["rows"] = w.ctx->tables().at(statistics::slot::tablestatistics).count();
}
BENCHMARK(BM_StatisticsAllLeaguesAllSeasons)->Unit(benchmark::kMillisecond);

StatisticsControls allTeams(World& w, StatStyle style) {
  StatisticsControls c = w.controls(StatLevel::Teams, true);
  // The list is drawn up from the level and leagues already set in c, so those must come first.
  c.teams = teamsList(*w.ctx, c, w.ix);
  c.style = style;
  c.maxStreaks = style != StatStyle::Percent;
  return c;
}

void BM_StatisticsTeamsAllLeagues(benchmark::State& state) {
  World& w = world();
  const StatisticsControls c = allTeams(w, StatStyle::Percent);
  // Repeated in each benchmark because a filter may run one alone, and its first timed pass would
  // then include building the index.
  computeStatistics(*w.ctx, c, w.ix);
  for (auto _ : state) computeStatistics(*w.ctx, c, w.ix);
  target(state, 60, [&] { computeStatistics(*w.ctx, c, w.ix); });
  state.counters["teams"] = double(c.teams.size());
}
BENCHMARK(BM_StatisticsTeamsAllLeagues)->Unit(benchmark::kMillisecond);

void BM_StatisticsTeamsStreaks(benchmark::State& state) {
  World& w = world();
  const StatisticsControls c = allTeams(w, StatStyle::PositiveStreaks);
  computeStatistics(*w.ctx, c, w.ix);
  for (auto _ : state) computeStatistics(*w.ctx, c, w.ix);
  target(state, 60, [&] { computeStatistics(*w.ctx, c, w.ix); });
  state.counters["teams"] = double(c.teams.size());
}
BENCHMARK(BM_StatisticsTeamsStreaks)->Unit(benchmark::kMillisecond);

void BM_StatisticsTeamsList(benchmark::State& state) {
  World& w = world();
  StatisticsControls c = w.controls(StatLevel::Teams, true);
  c.range = StatRange::Last30Days;
  // Each call stores its size in n, which keeps the result in use and leaves the last count for
  // the counter.
  size_t n = teamsList(*w.ctx, c, w.ix).size();
  for (auto _ : state) n = teamsList(*w.ctx, c, w.ix).size();
  target(state, 20, [&] { n = teamsList(*w.ctx, c, w.ix).size(); });
  state.counters["teams"] = double(n);
}
BENCHMARK(BM_StatisticsTeamsList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
