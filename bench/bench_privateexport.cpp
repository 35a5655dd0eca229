// The export skeleton and the four pages of `frmbrask` over the full-size
// demo folder (about 800,000 games), opened read-only as "private-demo",
// the folder of every customer screen's benchmark:
// - BM_BraskFhgAllSeasons: "FHG" over all leagues and "All seasons": the
//   history from the season groups as row ids, one grouping pass by team,
//   every team of the team-list season; target 400 ms;
// - BM_BraskFhgCurrent: the same under "Current season" with the last-10
//   cut; target 50 ms;
// - BM_Morvane1Week: "Morvane 1" over all leagues, today and the next 7
//   days; target 50 ms;
// - BM_CustomerTableRewrite: 2,000 rows of 31 fields built in memory and
//   put into a file-backed customer table in one rewrite; target 100 ms;
// - BM_BraskFhgLiteralLeague: the literal per-team pass over one league
//   ("All seasons": the history by a scan of the match table, then each
//   team's games copied out of it by a scan of the history), beside the
//   engine's run on the same league: `literal_ratio`.
// - BM_PirolWeek, BM_DwintWeek, BM_FarnelWeek, BM_HadrixWeek and
//   BM_GossupWeek: the one-page exports of the coming games over all
//   leagues, today and the next 7 days ("All seasons" where there is a
//   choice); target 300 ms each; beside each, the literal per-game scan
//   over the busiest league (the history by a scan of the match table,
//   then each coming game's teams' games by a scan of the history):
//   `literal_ms` and the engine's own run on that league, `league_ms`.
// The match index and the game-code index are built once, as the screens
// keep them for the session; their build is printed apart.
// `--benchmark_list_tests` reads no data.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "data/coretables.h"
#include "platform/text.h"
#include "football/matchstate.h"
#include "private/brask.h"
#include "private/comingexports.h"
#include "private/screentables.h"
#include "support/privatedemo.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::privatescreens;

namespace {

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

struct World {
  bench::BenchServices services{{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;
  GameCodeIndex codes;
  std::string league;  // the league with the most games

  World() {
    ctx = bench::openPrivateDemo(services);
    const Table& t = m();
    const auto t0 = std::chrono::steady_clock::now();
    index.update(t);
    index.updateDated(t);
    std::printf("match index (groups, dated lists): %.1f ms over %d games\n", msSince(t0), t.count());
    const auto t1 = std::chrono::steady_clock::now();
    codes.sync(t);
    std::printf("game-code index: %.1f ms\n", msSince(t1));
    size_t most = 0;
    for (int key : index.games().leagues()) {
      const size_t n = index.games().leagueRecords(key).size();
      if (key / 100 != 90 && key / 100 != 95 && n > most) {
        most = n;
        char code[8];
        std::snprintf(code, sizeof code, "%04d", key);
        league = code;
      }
    }
    std::printf("league %s (%zu games)\n", league.c_str(), most);
  }
  const Table& m() { return ctx->tables().at(zelkor::slot::meciuri); }
  ExportIndexes ix() { return {index, codes}; }
};

World& world() {
  static World w;
  return w;
}

// Times each pass of the loop; the mean against the target.
template <class F> void timed(benchmark::State& state, double targetMs, F pass) {
  bench::timeIterationsAgainstTarget(state, targetMs, pass);
}

Table halfGoals(World& w, const ExportChoices& c) {
  const Table layout("brask", braskSchema());
  CustomerRows rows(layout);
  braskHalfGoals(*w.ctx, w.ix(), c, football::Half::First, rows);
  return std::move(rows.table());
}

void BM_BraskFhgAllSeasons(benchmark::State& state) {
  World& w = world();
  ExportChoices c;
  c.season = SeasonChoice::All;
  int rows = 0;
  timed(state, 400, [&] { rows = halfGoals(w, c).count(); });
  state.counters["rows"] = rows;
}
BENCHMARK(BM_BraskFhgAllSeasons)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BraskFhgCurrent(benchmark::State& state) {
  World& w = world();
  ExportChoices c;
  c.lastGames = true;
  c.lastCount = 10;
  int rows = 0;
  timed(state, 50, [&] { rows = halfGoals(w, c).count(); });
  state.counters["rows"] = rows;
}
BENCHMARK(BM_BraskFhgCurrent)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_Morvane1Week(benchmark::State& state) {
  World& w = world();
  ExportChoices c;
  c.nextDays = 7;
  int rows = 0;
  timed(state, 50, [&] {
    const Table layout("brask1", brask1Schema());
    CustomerRows out(layout);
    braskComingGames(*w.ctx, w.ix(), c, out);
    rows = out.count();
  });
  state.counters["rows"] = rows;
}
BENCHMARK(BM_Morvane1Week)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_CustomerTableRewrite(benchmark::State& state) {
  World& w = world();
  const Path dir = std::filesystem::temp_directory_path() / "zk-bench-customer";
  std::filesystem::create_directories(dir);
  Table customer = Table::create(*w.services.files, dir / "brask1.dbf", brask1Schema());
  const Schema s = customer.schema();
  timed(state, 100, [&] {
    CustomerRows rows(customer);
    for (int r = 1; r <= 2000; ++r) {
      const int row = rows.add();
      for (int f = 0; f < int(s.size()); ++f) {
        const Field field{f};
        switch (s[size_t(f)].type) {
          case FieldType::Character: rows.setText(field, row, "Team " + std::to_string(r)); break;
          case FieldType::Date: rows.table().setDate(field, row, Date::fromYmd(2025, 3, 1)); break;
          default: rows.setNum(field, row, r % 97 + 0.125); break;
        }
      }
    }
    rows.putInto(customer);
  });
  state.counters["fields"] = double(s.size());
  state.counters["rows"] = customer.count();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CustomerTableRewrite)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The literal steps over one league and every season: the history by a
// scan of the match table, then per team of the league a scan of the
// history for its games and the counts of one half.
int literalLeague(World& w) {
  const Table& t = w.m();
  const MatchFields f(t);
  std::vector<int> history;
  t.forEach([&](int r) {
    if (t.raw(f.codmeci, r).substr(0, 4) == w.league && football::isPlayed(t.raw(f.stare, r))) history.push_back(r);
  });
  const Table& e = w.ctx->tables().at(zelkor::slot::echipe);
  const TeamFields ef(e);
  const TeamListSeason list;
  const size_t at = size_t(list.of(w.league.substr(0, 2)) - 1);
  int sum = 0;
  e.forEach([&](int team) {
    const std::string_view code = e.raw(ef.codechipa, team);
    if (code.substr(0, 2) != w.league.substr(0, 2) || e.raw(ef.sezoane, team)[at] != w.league[3]) return;
    const std::string c(text::trim(code));
    std::vector<int> games;
    for (int r : history)
      if (text::trim(t.raw(f.codechipa1, r)) == c || text::trim(t.raw(f.codechipa2, r)) == c) games.push_back(r);
    for (int r : games) sum += t.num(f.scorp1, r) > 0;
  });
  return sum;
}

void BM_BraskFhgLiteralLeague(benchmark::State& state) {
  World& w = world();
  ExportChoices c;
  c.season = SeasonChoice::All;
  c.leagueCode = w.league;
  double engineMs = 0, literalMs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(halfGoals(w, c).count());
    engineMs = msSince(t0);
    t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(literalLeague(w));
    literalMs = msSince(t0);
  }
  state.counters["engine_ms"] = engineMs;
  state.counters["literal_ms"] = literalMs;
  state.counters["literal_ratio"] = literalMs / std::max(engineMs, 1e-6);
}
BENCHMARK(BM_BraskFhgLiteralLeague)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- the exports of the coming games ----

using ComingRun = void (*)(Context&, ExportIndexes, const ExportChoices&, CustomerRows&);

Table comingRows(World& w, const Schema& schema, ComingRun run, const ExportChoices& c) {
  const Table layout("rows", schema);
  CustomerRows rows(layout);
  run(*w.ctx, w.ix(), c, rows);
  return std::move(rows.table());
}

// The literal steps over one league: the coming games and the history by
// scans of the match table, then per coming game each team's games by a
// scan of the history (the over-2 games counted).
int literalComingLeague(World& w, bool allSeasons) {
  const Table& t = w.m();
  const MatchFields f(t);
  const Date today = w.ctx->clock().today(), last = today.addDays(7);
  std::vector<int> history, coming;
  t.forEach([&](int r) {
    if (t.raw(f.codmeci, r).substr(0, 4) != w.league) return;
    const Date d = t.date(f.datameci, r);
    if (d >= today && d <= last) coming.push_back(r);
    if (football::isPlayed(t.raw(f.stare, r)) && (allSeasons || text::trim(t.raw(f.sezonul, r)) == "23"))
      history.push_back(r);
  });
  int sum = 0;
  for (int g : coming)
    for (Field side : {f.codechipa1, f.codechipa2}) {
      const std::string c(text::trim(t.raw(side, g)));
      for (int r : history)
        if (text::trim(t.raw(f.codechipa1, r)) == c || text::trim(t.raw(f.codechipa2, r)) == c)
          sum += t.num(f.scor1, r) + t.num(f.scor2, r) > 2;
    }
  return sum;
}

void comingWeek(benchmark::State& state, const Schema& schema, ComingRun run, bool allSeasons) {
  World& w = world();
  ExportChoices c;
  c.nextDays = 7;
  if (allSeasons) c.season = SeasonChoice::All;
  int rows = 0;
  timed(state, 300, [&] { rows = comingRows(w, schema, run, c).count(); });
  state.counters["rows"] = rows;
  ExportChoices one = c;
  one.leagueCode = w.league;
  auto t0 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(comingRows(w, schema, run, one).count());
  state.counters["league_ms"] = msSince(t0);
  t0 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(literalComingLeague(w, allSeasons));
  state.counters["literal_ms"] = msSince(t0);
}

void BM_PirolWeek(benchmark::State& state) {
  comingWeek(state, pirolSchema(), [](Context& c, ExportIndexes ix, const ExportChoices& ch, CustomerRows& r) {
    pirolExport(c, ix, ch, r);
  }, false);
}
BENCHMARK(BM_PirolWeek)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_DwintWeek(benchmark::State& state) {
  comingWeek(state, dwintSchema(), [](Context& c, ExportIndexes ix, const ExportChoices& ch, CustomerRows& r) {
    dwintExport(c, ix, ch, r);
  }, false);
}
BENCHMARK(BM_DwintWeek)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_FarnelWeek(benchmark::State& state) {
  world().ctx->state().selection.vpsezoncurentnr = 25;
  comingWeek(state, farnelSchema(), [](Context& c, ExportIndexes ix, const ExportChoices& ch, CustomerRows& r) {
    farnelExport(c, ix, ch, FarnelOptions{5, 1, 0}, r);
  }, false);
}
BENCHMARK(BM_FarnelWeek)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_HadrixWeek(benchmark::State& state) {
  comingWeek(state, hadrixSchema(), [](Context& c, ExportIndexes ix, const ExportChoices& ch, CustomerRows& r) {
    hadrixExport(c, ix, ch, r);
  }, true);
}
BENCHMARK(BM_HadrixWeek)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_GossupWeek(benchmark::State& state) {
  comingWeek(state, gossupSchema(), [](Context& c, ExportIndexes ix, const ExportChoices& ch, CustomerRows& r) {
    gossupExport(c, ix, ch, r);
  }, true);
}
BENCHMARK(BM_GossupWeek)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
