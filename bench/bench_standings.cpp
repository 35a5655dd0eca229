// One standings refresh (filter, calculation, games list, summary rows)
// over a full-size match table held in memory: a league season (target
// 5 ms), a league over all seasons (50 ms) and a minute-window league
// season (20 ms). Beside each, the time SQLite takes for the same total
// table from an in-memory copy of the matches indexed on the league code,
// and the ratio of the two.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "data/catalogue.h"
#include "data/context.h"
#include "data/coretables.h"
#include "tables/leagueindex.h"
#include "tables/standings.h"
#include "tables/worktables.h"

using namespace zelkor;
using namespace zelkor::tables;

namespace {

class Today : public Clock {
 public:
  DateTime now() override { return {Date::fromYmd(2025, 3, 1), 0}; }
  int64_t milliseconds() override { return 0; }
};

class Silent : public Prompter {
 public:
  void tell(Icon, std::string_view, std::string_view) override {}
  bool ask(std::string_view, std::string_view, Icon) override { return true; }
  std::optional<std::string> input(std::string_view, std::string_view, std::string_view) override { return {}; }
};

// Every league of the catalogue with two clubs more than it has, in 25
// seasons of double round robins: about 800,000 matches, 2,200,000 goal
// events. The fields a refresh reads are filled; the others stay blank,
// which costs a copy what a filled field costs.
struct World {
  std::unique_ptr<Files> files = makeRealFiles();
  Today clock;
  Silent prompter;
  QuietProgress progress;
  std::unique_ptr<Context> ctx;
  LeagueIndex index;
  sqlite3* db = nullptr;
  int matchCount = 0, eventCount = 0;

  World() {
    Services s;
    s.files = files.get();
    s.clock = &clock;
    s.prompter = &prompter;
    s.progress = &progress;
    ctx = std::make_unique<Context>(Folders::under("/tmp/zk-bench-standings"), s);
    registerCoreLayouts(ctx->layouts());
    registerTablesLayouts(ctx->layouts());
    TableStore& store = ctx->tables();
    Table& m = store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
    Table& t = store.put(zelkor::slot::echipe, Table("echipe", echipeSchema()));
    Table& e = store.put(zelkor::slot::evenimente, Table("evenimente", evenimenteSchema()));
    Table& l = store.put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
    openTablesWorkTables(store);
    fill(m, t, e, l);
    sqliteCopy(m, e);
    index.rows(m, m.field("codmeci"), "0101");
    index.rows(e, e.field("codmeci"), "0101");
  }

  void fill(Table& m, Table& t, Table& e, Table& l) {
    const MatchFields f(m);
    const TeamFields tf(t);
    const EventFields ef(e);
    const LeagueFields lf(l);
    std::mt19937 rng(2025);
    std::poisson_distribution<int> goals(1.35);
    std::uniform_int_distribution<int> minute(1, 90), shots(3, 20), elo(1300, 1900);
    std::uniform_real_distribution<double> price(1.2, 6.0);
    char buf[32];
    int teamNo[100] = {};
    for (const League& lg : leagues()) {
      const int lr = l.append();
      l.setStr(lf.cod, lr, std::string(lg.cod));
      l.setStr(lf.zones[0], lr, "01-04");
      const std::string country(lg.cod.substr(0, 2));
      const int n = lg.teams + 2;
      std::vector<std::string> codes, names;
      for (int i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%s%03d", country.c_str(), ++teamNo[std::stoi(country)]);
        codes.push_back(buf);
        names.push_back(std::string("Club ").append(buf));
        const int r = t.append();
        t.setStr(tf.codechipa, r, buf);
        t.setStr(tf.nume, r, names.back());
        t.setStr(tf.sezoane, r, std::string(25, lg.cod[3]));
      }
      for (int season = 1; season <= 25; ++season) {
        char sezBuf[8];
        std::snprintf(sezBuf, sizeof sezBuf, "%02d", season);
        const std::string sez = sezBuf;
        Date day = Date::fromYmd(1999 + season, 8, 1);
        int round = 0;
        for (int a = 0; a < n; ++a)
          for (int b = 0; b < n; ++b) {
            if (a == b) continue;
            if (++round % (n / 2) == 0) day = day.addDays(7);
            const int r = m.append();
            std::snprintf(buf, sizeof buf, "%s%06d", std::string(lg.cod).c_str(), ++matchCount);
            const std::string code = buf;
            m.setStr(f.codmeci, r, code);
            m.setStr(f.sezonul, r, sez);
            m.setStr(f.etapa, r, std::to_string(1 + round / (n / 2) % 40));
            m.setDate(f.datameci, r, day);
            const bool played = day < clock.today();
            m.setStr(f.stare, r, played ? "J" : "S");
            m.setStr(f.codechipa1, r, codes[size_t(a)]);
            m.setStr(f.codechipa2, r, codes[size_t(b)]);
            m.setStr(f.txtechipa1, r, names[size_t(a)]);
            m.setStr(f.txtechipa2, r, names[size_t(b)]);
            m.setStr(f.place1a, r, std::to_string(1 + int(rng() % unsigned(n))));
            m.setStr(f.place2d, r, std::to_string(1 + int(rng() % unsigned(n))));
            m.setNum(f.elohomeo, r, elo(rng));
            m.setNum(f.eloawayo, r, elo(rng));
            m.setNum(f.cotaa, r, price(rng));
            m.setNum(f.cotae, r, price(rng));
            m.setNum(f.cotad, r, price(rng));
            if (!played) continue;
            m.setNum(f.elohomen, r, m.num(f.elohomeo, r) + 10);
            m.setNum(f.eloawayn, r, m.num(f.eloawayo, r) - 10);
            m.setNum(f.suth, r, shots(rng));
            m.setNum(f.suta, r, shots(rng));
            m.setNum(f.ballph, r, 50);
            m.setNum(f.ballpa, r, 50);
            int score[2] = {goals(rng), goals(rng)}, half[2] = {0, 0};
            for (int side = 0; side < 2; ++side)
              for (int g = 0; g < score[side]; ++g) {
                const int min = minute(rng);
                half[side] += min <= 45;
                const int er = e.append();
                ++eventCount;
                e.setStr(ef.codmeci, er, code);
                e.setStr(ef.sezonul, er, sez);
                e.setStr(ef.codevent, er, side == 0 ? "101" : "201");
                e.setNum(ef.minut, er, min);
              }
            m.setNum(f.scor1, r, score[0]);
            m.setNum(f.scor2, r, score[1]);
            m.setNum(f.scorp1, r, half[0]);
            m.setNum(f.scorp2, r, half[1]);
          }
      }
    }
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
  o.vpintervalmin = window;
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
    const RefreshResult r = zzafiseazatables(*w.ctx, o, &w.index);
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
  o.vphomeaway = 1;
  refresh(state, o, sqliteMs(totalSql("sezonul = '25'")));
}
BENCHMARK(BM_RefreshOptionChange)->Unit(benchmark::kMillisecond);

// The first refresh of a session builds the league index.
void BM_LeagueIndexBuild(benchmark::State& state) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const Table& e = w.ctx->tables().at(zelkor::slot::evenimente);
  for (auto _ : state) {
    LeagueIndex index;
    benchmark::DoNotOptimize(index.rows(m, m.field("codmeci"), "0101").size());
    benchmark::DoNotOptimize(index.rows(e, e.field("codmeci"), "0101").size());
  }
}
BENCHMARK(BM_LeagueIndexBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
