// The upcoming engine over the full-size demo data folder, on a mid-season
// day (1 March 2025, as the standings benchmark picks it), with the
// per-game stages empty:
// - BM_UpcomingList7d: a run over the seven-day list (about 700 games;
//   target 10 ms), and beside it the same list copied by a literal scan of
//   the match table;
// - BM_UpcomingListSeason: a run over the last complete season's played
//   games (range 5, about 26,000 games; target 150 ms), and its literal
//   scan;
// - BM_HighlightExpression: the highlight condition over that season list
//   (target 2 ms);
// - BM_MatchIndexBuild: the engine's match index built from nothing (the
//   records in date order and the team games; target 150 ms), and
//   BM_MatchIndexUnchanged: its check of an unchanged table (under 1 µs);
// - BM_UpcomingValues7d / BM_UpcomingValuesSeason: whole runs with both
//   sides' default columns computed (targets 20 ms and 400 ms);
//   BM_UpcomingAllColumns7d: five columns per side (W, Scored goals,
//   Shots, HT/FT, Custom Won/Lost) as "Calculate all columns" (80 ms);
//   BM_UpcomingWorst7d / BM_UpcomingWorstSeason: every season, "Similar"
//   at d = 75, own settings, 1X2 and O/U "Current" windows, the minute
//   mode on the home side (the away side's own settings take it only
//   with the current season) and "Avg" (150 ms and 500 ms);
// - the value runs report the season tables' peak size (cache_peak_MB, at
//   most 200 MB) and the team tables' (team_tables_peak_MB), and the *LiteralReference benchmarks time the oracle
//   test's literal reference over the same seven-day list and settings,
//   with an engine run's time beside it and their ratio;
// - BM_UpcomingHeadToHead7d / BM_UpcomingHeadToHeadSeason: each
//   "Advanced stats" step (argument 2-6) over the list a run left
//   (targets 10 ms and 1 s; 250 ms for the direct meetings, 5 and 6, of
//   the season list), and BM_UpcomingHeadToHead7dLiteralScan the
//   literal step 2: a scan of the whole match table per listed game;
//   BM_UpcomingSimilarPoolBuild: the "FT CS" step's similar-games pool
//   built from nothing (part of the whole-season run's first step);
// - BM_UpcomingPpgOppSeason: PpgOpp on both sides over every season on
//   the season list (500 ms), beside it (argument 6) the same run on "Ppg",
//   whose samples are the same; BM_UpcomingStreaksAlertsSeason: both streak
//   filters and ten alerts on the season list, no values (200 ms);
// - BM_UpcomingWhole7d / BM_UpcomingWholeSeason: the worst settings with
//   PpgOpp on the away side, both streak filters, ten alerts and "FT CS"
//   (200 ms and 500 ms);
// - the timed runs print the fastest iteration (ours_ms) beside its
//   target (target_ms) and their ratio (ours_over_target, below 1 meets
//   it);
// - BM_UpcomingExportRuns: the export's eight runs on the three-day list
//   (400 ms together).

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <memory>
#include <random>

#include "data/context.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/release.h"
#include "data/upcominglist.h"
#include "football/alerts.h"
#include "football/expression.h"
#include "football/matchindex.h"
#include "football/matchstate.h"
#include "football/similar.h"
#include "support/demofolder.h"
#include "support/services.h"
#include "support/upcomingreference.h"
#include "upcoming/engine.h"
#include "upcoming/headtohead.h"
#include "upcoming/tables/layouts.h"

using namespace zelkor;
using namespace zelkor::upcoming;

namespace {

struct World {
  std::unique_ptr<Files> files = makeRealFiles();
  bench::StillClock clock{{Date::fromYmd(2025, 3, 1), 15 * 3600000}};
  bench::SilentPrompter prompter{true};
  QuietProgress progress;
  std::unique_ptr<Context> ctx;
  std::unique_ptr<Engine> engine;
  NoView view;
  int lastSeason = 24;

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
    registerUpcomingLayouts(ctx->layouts());
    TableStore& store = ctx->tables();
    OpenOptions readOnly;
    readOnly.readOnly = true;
    store.open(zelkor::slot::meciuri, "meciuri", false, readOnly);
    store.open(zelkor::slot::campionate, "campionate", false, readOnly);
    openUpcomingList(store);
    const Release release = readRelease(*files, ctx->folders().baze);
    ctx->state().begin(clock.today(), release);
    lastSeason = release.vpsezoncurentnr - 1;
    engine = std::make_unique<Engine>(*ctx);
  }

  // A run's page controls; `worst` also sets its columns, which
  // restoreColumns() puts back.
  PageControls controls(Range range, bool values, bool worst) {
    ctx->state().upcoming.vpfiltruupcoming[0] = int(range);
    PageControls pc = startValues(ctx->state(), clock.today());
    pc.season1 = pc.season2 = lastSeason;
    pc.home.value = pc.away.value = values;
    if (worst) {
      pc.settingsChoice = 2;
      for (PanelControls* p : {&pc.home, &pc.away}) {
        p->similar = 2;
        p->eloWindow = 75;
        p->odds1x2 = 2;
        p->oddsOu = 2;
        p->avg = 1;
      }
      // Every season on both sides; the minute mode (1-45) on the home
      // side, since the away side's own settings take it only with the
      // current season.
      for (auto* columns : {&ctx->state().upcomingColumns.vpvaluesh, &ctx->state().upcomingColumns.vpvaluesa})
        (*columns)[0][10] = 3;
      auto& home = ctx->state().upcomingColumns.vpvaluesh[0];
      home[15] = 4;
      home[16] = 1;
      home[17] = 45;
    }
    return pc;
  }
  void restoreColumns() {
    for (auto* columns : {&ctx->state().upcomingColumns.vpvaluesh, &ctx->state().upcomingColumns.vpvaluesa})
      (*columns)[0] = ProgramState::UpcomingColumns::kValueColumnStart;
  }

  // Ten active alerts: runs of 1 to 10 games of a won or unbeaten home
  // side, and price bounds on every market.
  void tenAlerts() {
    Table alerts("alerts", football::alertsSchema()), prices("alerts1", football::alertPricesSchema());
    for (int k = 1; k <= football::kAlertSlots; ++k) {
      const int a = alerts.append(), p = prices.append();
      alerts.setFlag(alerts.field("activ"), a, true);
      alerts.setFlag(alerts.field("home_activ"), a, k % 3 != 0);
      alerts.setNum(alerts.field("h_yesnot"), a, k % 2 ? 11 : 21);
      alerts.setNum(alerts.field("h_won"), a, 1 + k % 7);
      alerts.setNum(alerts.field("h_venue"), a, 1 + k % 3);
      alerts.setNum(alerts.field("h_value"), a, 100 * (k % 4) + 10);
      alerts.setFlag(alerts.field("away_activ"), a, k % 2 == 0);
      alerts.setNum(alerts.field("a_yesnot"), a, 12);
      alerts.setNum(alerts.field("a_won"), a, 1 + (k + 3) % 7);
      alerts.setNum(alerts.field("a_venue"), a, 3);
      alerts.setNum(alerts.field("a_value"), a, 2);
      for (const char* m : {"home", "draw", "away", "over", "under"}) {
        const std::string f = m;
        prices.setNum(prices.field(f + "_acti"), p, k % 2);
        prices.setNum(prices.field(f + "_cond"), p, 1 + k % 3);
        prices.setNum(prices.field(f + "_val1"), p, 1.5);
        prices.setNum(prices.field(f + "_val2"), p, 3.5);
      }
    }
    ctx->tables().put(123, std::move(alerts));
    ctx->tables().put(131, std::move(prices));
  }
  void noAlerts() {
    ctx->tables().close(123);
    ctx->tables().close(131);
  }
  void streakFilters(bool on) {
    ctx->state().upcoming.vpfiltruupcoming[25] = ctx->state().upcoming.vpfiltruupcoming[26] = on ? 2 : 1;
  }

  RunOutcome run(Range range, bool values = false, bool worst = false) {
    const RunOutcome out = engine->run(0, controls(range, values, worst), view);
    if (worst) restoreColumns();
    return out;
  }

  // "Calculate all columns": one run per column, each side's column k on
  // the k-th option; `each` is told of every column's controls after its
  // run.
  template <class Each>
  int allColumns(Each each) {
    const int options[5] = {1, 4, 16, 23, 21};
    int rows = 0;
    auto& cols = ctx->state().upcomingColumns;
    for (int k = 1; k <= 5; ++k) {
      cols.vpvaluesh[size_t(k - 1)][0] = cols.vpvaluesa[size_t(k - 1)][0] = options[k - 1];
      ctx->state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
      PageControls pc = startValues(ctx->state(), clock.today());
      pc.home.value = pc.away.value = true;
      pc.home.column = pc.away.column = k;
      pc.home.custom1 = pc.away.custom1 = 1;
      pc.home.custom2 = pc.away.custom2 = k == 5 ? 3 : 1;  // Won / Lost on the custom column
      const EngineSettings settings = EngineSettings::take(ctx->state(), pc);
      rows = engine->run(0, pc, view).rows;
      each(settings);
    }
    return rows;
  }
  int allColumns() {
    return allColumns([](const EngineSettings&) {});
  }

  // The literal reference (the oracle test's) over the games of the list
  // the last run left, visited in the run's order: its seconds.
  double referenceSeconds(const EngineSettings& s) {
    Table& list = ctx->tables().at(upcoming::slot::meciuriupcoming);
    const UpcomingFields f(list);
    std::vector<ListedGame> games;
    for (int r : list.sortedRows({{f.codmeci, false}, {f.sezonul, true}})) {
      const matches::KickOff k = matches::kickOff(list.date(f.datameci, r), list.raw(f.orameci, r), s.timeZone);
      games.push_back(listedGame(list, f, r, k.date));
    }
    upcoming::testing::Reference reference(ctx->tables().at(zelkor::slot::meciuri));
    double sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const ListedGame& g : games) sink += reference.side(s, g, true).value + reference.side(s, g, false).value;
    benchmark::DoNotOptimize(sink);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  // The same rows by a plain loop over the match table, copied into a
  // table of the list's layout.
  int literalScan(Range range, Table& into) {
    const Table& m = ctx->tables().at(zelkor::slot::meciuri);
    const Field day = m.field("datameci"), stare = m.field("stare"), season = m.field("sezonul");
    const Date today = clock.today(), last = today.addDays(7);
    const std::string code = std::to_string(lastSeason);
    std::vector<int> rows;
    m.forEach([&](int r) {
      const bool keep = range == Range::SevenDays
                            ? m.date(day, r) >= today && m.date(day, r) <= last && !football::isPostponed(m.raw(stare, r))
                            : m.raw(season, r) == code && football::isPlayed(m.raw(stare, r));
      if (keep) rows.push_back(r);
    });
    into.zap();
    into.appendRecords(m, rows);
    return into.count();
  }
};

World& world() {
  static World w;
  return w;
}

void listRun(benchmark::State& state, Range range) {
  World& w = world();
  int rows = 0;
  for (auto _ : state) rows = w.run(range).rows;
  state.counters["games"] = rows;
}

void literal(benchmark::State& state, Range range) {
  World& w = world();
  Table into("meciuriupcoming", meciuriupcomingSchema());
  int rows = 0;
  for (auto _ : state) rows = w.literalScan(range, into);
  state.counters["games"] = rows;
}

void BM_UpcomingList7d(benchmark::State& state) { listRun(state, Range::SevenDays); }
void BM_UpcomingList7dLiteralScan(benchmark::State& state) { literal(state, Range::SevenDays); }
void BM_UpcomingListSeason(benchmark::State& state) { listRun(state, Range::Seasons); }
void BM_UpcomingListSeasonLiteralScan(benchmark::State& state) { literal(state, Range::Seasons); }

// The season tables' peak size, in megabytes.
void cachePeak(benchmark::State& state, const World& w) {
  state.counters["cache_peak_MB"] = double(w.engine->scopes().peakBytes()) / 1e6;
  state.counters["team_tables_peak_MB"] = double(w.engine->teams().peakBytes()) / 1e6;
}

// The fastest iteration's milliseconds beside the target: the machine is
// shared, and the least time is what the work itself costs.
// ours_over_target below 1 meets it.
class Best {
 public:
  template <class Work>
  auto time(Work&& work) {
    const auto t0 = std::chrono::steady_clock::now();
    auto out = work();
    best_ = std::min(best_, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    return out;
  }
  void report(benchmark::State& state, double targetMs) const {
    state.counters["ours_ms"] = best_;
    state.counters["target_ms"] = targetMs;
    state.counters["ours_over_target"] = best_ / targetMs;
  }

 private:
  double best_ = 1e18;
};

void valuesRun(benchmark::State& state, Range range, bool worst, double targetMs) {
  World& w = world();
  int rows = 0;
  Best best;
  for (auto _ : state) rows = best.time([&] { return w.run(range, true, worst).rows; });
  state.counters["games"] = rows;
  cachePeak(state, w);
  best.report(state, targetMs);
}

double secondsOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The literal reference over the same seven-day list and settings, beside
// one more engine run (its tables kept, as the runs above left them).
void referenceRun(benchmark::State& state, bool worst) {
  World& w = world();
  const PageControls pc = w.controls(Range::SevenDays, true, worst);
  const EngineSettings settings = EngineSettings::take(w.ctx->state(), pc);
  const double engine = secondsOf([&] { w.engine->run(0, pc, w.view); });
  double reference = 0;
  for (auto _ : state) reference = w.referenceSeconds(settings);
  if (worst) w.restoreColumns();
  state.counters["engine_ms"] = 1000 * engine;
  state.counters["reference_ms"] = 1000 * reference;
  state.counters["ratio"] = engine > 0 ? reference / engine : 0;
}

void BM_UpcomingValues7d(benchmark::State& state) { valuesRun(state, Range::SevenDays, false, 20); }
void BM_UpcomingValuesSeason(benchmark::State& state) { valuesRun(state, Range::Seasons, false, 400); }
void BM_UpcomingWorst7d(benchmark::State& state) { valuesRun(state, Range::SevenDays, true, 150); }
void BM_UpcomingWorstSeason(benchmark::State& state) { valuesRun(state, Range::Seasons, true, 500); }
void BM_UpcomingAllColumns7d(benchmark::State& state) {
  World& w = world();
  int rows = 0;
  for (auto _ : state) rows = w.allColumns();
  state.counters["games"] = rows;
  cachePeak(state, w);
}
void BM_UpcomingValues7dLiteralReference(benchmark::State& state) { referenceRun(state, false); }
// Not registered by default: the reference takes some ten minutes over
// every season (--benchmark_filter does not reach it either; register it
// to measure).
[[maybe_unused]] void BM_UpcomingWorst7dLiteralReference(benchmark::State& state) { referenceRun(state, true); }
void BM_UpcomingAllColumns7dLiteralReference(benchmark::State& state) {
  World& w = world();
  double reference = 0, engine = 0;
  for (auto _ : state) {
    reference = 0;
    engine = secondsOf([&] { w.allColumns([&](const EngineSettings& s) { reference += w.referenceSeconds(s); }); });
    engine -= reference;
  }
  state.counters["engine_ms"] = 1000 * engine;
  state.counters["reference_ms"] = 1000 * reference;
  state.counters["ratio"] = engine > 0 ? reference / engine : 0;
}


// ---- head-to-head, PpgOpp, streaks and alerts, whole runs, exports ----

// Each step over the list a run left (the run itself untimed).
void headToHead(benchmark::State& state, Range range) {
  World& w = world();
  const int rows = w.run(range).rows;
  Table& list = w.ctx->tables().at(upcoming::slot::meciuriupcoming);
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  football::SimilarGames similar{INT_MIN};
  football::TeamIndex& teams = w.engine->index().teams();
  // The pools and the team index are built once, as a session keeps them.
  writeHeadToHead(list, m, HeadToHead(state.range(0)), 2, similar, teams, [](int) {});
  Best best;
  for (auto _ : state)
    best.time([&] {
      writeHeadToHead(list, m, HeadToHead(state.range(0)), 2, similar, teams, [](int) {});
      return 0;
    });
  state.counters["games"] = rows;
  // The direct meetings (5 and 6) of a season's list: 250 ms.
  const bool meetings = state.range(0) >= int(HeadToHead::DirectResults);
  best.report(state, range == Range::SevenDays ? 10 : meetings ? 250 : 1000);
}
void BM_UpcomingHeadToHead7d(benchmark::State& state) { headToHead(state, Range::SevenDays); }

// The "FT CS" step's similar-games pool built from nothing, as the first
// run of a session builds it: the pool (pool_ms) and then its leagues
// (leagues_ms); no target of its own, it is part of the whole-season run's.
void BM_UpcomingSimilarPoolBuild(benchmark::State& state) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  double pool = 0, leagues = 0;
  for (auto _ : state) {
    football::SimilarGames similar{INT_MIN};
    const auto t0 = std::chrono::steady_clock::now();
    similar.sync(m);
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(similar.count(m, "0100", Date::fromYmd(2025, 1, 1), 1500, 1500, 50));
    const auto t2 = std::chrono::steady_clock::now();
    pool = std::chrono::duration<double, std::milli>(t1 - t0).count();
    leagues = std::chrono::duration<double, std::milli>(t2 - t1).count();
    state.counters["games"] = similar.size();
  }
  state.counters["pool_ms"] = pool;
  state.counters["leagues_ms"] = leagues;
}
void BM_UpcomingHeadToHeadSeason(benchmark::State& state) { headToHead(state, Range::Seasons); }

// Step 2 as written: the whole match table read for every listed game.
void BM_UpcomingHeadToHead7dLiteralScan(benchmark::State& state) {
  World& w = world();
  const int rows = w.run(Range::SevenDays).rows;
  const Table& list = w.ctx->tables().at(upcoming::slot::meciuriupcoming);
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const UpcomingFields f(list);
  const Field code = m.field("codmeci"), stare = m.field("stare"), day = m.field("datameci"), eh = m.field("elohomeo"),
              ea = m.field("eloawayo"), s1 = m.field("scor1"), s2 = m.field("scor2");
  long long sink = 0;
  for (auto _ : state) {
    list.forEach([&](int r) {
      const std::string_view league = list.raw(f.codmeci, r).substr(0, 4);
      const Date d = list.date(f.datameci, r);
      const double h = list.num(f.elohomeo, r), a = list.num(f.eloawayo, r);
      int cells[5][5] = {};
      for (int k = 1; k <= m.recordCount(); ++k) {
        if (m.raw(code, k).substr(0, 4) != league || !football::isPlayed(m.raw(stare, k)) || !(m.date(day, k) < d)) continue;
        const double x = m.num(eh, k), y = m.num(ea, k);
        if (x < h - 40 || x > h + 40 || y < a - 40 || y > a + 40) continue;
        ++cells[std::min(4, int(m.num(s1, k)))][std::min(4, int(m.num(s2, k)))];
      }
      sink += cells[1][1];
    });
  }
  benchmark::DoNotOptimize(sink);
  state.counters["games"] = rows;
}

// A run with both sides' first column on `option` over every season.
RunOutcome optionRun(World& w, Range range, int option) {
  auto& cols = w.ctx->state().upcomingColumns;
  for (auto* columns : {&cols.vpvaluesh, &cols.vpvaluesa}) {
    (*columns)[0][0] = option;
    (*columns)[0][10] = 3;
  }
  const RunOutcome out = w.run(range, true);
  w.restoreColumns();
  return out;
}

void BM_UpcomingPpgOppSeason(benchmark::State& state) {
  World& w = world();
  int rows = 0;
  Best best;
  for (auto _ : state) rows = best.time([&] { return optionRun(w, Range::Seasons, int(state.range(0))).rows; });
  state.counters["games"] = rows;
  best.report(state, 500);
}

void BM_UpcomingStreaksAlertsSeason(benchmark::State& state) {
  World& w = world();
  w.streakFilters(true);
  w.tenAlerts();
  int rows = 0;
  for (auto _ : state) rows = w.run(Range::Seasons).rows;
  w.streakFilters(false);
  w.noAlerts();
  state.counters["games"] = rows;
}

// The worst settings, PpgOpp on the away side's own settings, both streak
// filters, ten alerts and "FT CS".
void whole(benchmark::State& state, Range range) {
  World& w = world();
  w.streakFilters(true);
  w.tenAlerts();
  int rows = 0;
  Best best;
  for (auto _ : state) {
    PageControls pc = w.controls(range, true, true);
    pc.advancedStats = int(HeadToHead::FullTimeScores);
    w.ctx->state().upcomingColumns.vpvaluesa[0][0] = 29;
    rows = best.time([&] { return w.engine->run(0, pc, w.view).rows; });
    w.restoreColumns();
  }
  w.streakFilters(false);
  w.noAlerts();
  state.counters["games"] = rows;
  cachePeak(state, w);
  best.report(state, range == Range::SevenDays ? 200 : 500);
}
void BM_UpcomingWhole7d(benchmark::State& state) { whole(state, Range::SevenDays); }
void BM_UpcomingWholeSeason(benchmark::State& state) { whole(state, Range::Seasons); }

// The export's eight runs, each on the three-day list.
void BM_UpcomingExportRuns(benchmark::State& state) {
  World& w = world();
  int rows = 0;
  for (auto _ : state) {
    for (int mode = 1; mode <= 8; ++mode) {
      w.ctx->state().upcoming.vpexportwessa = mode;
      rows += w.run(Range::ThreeDays, true).rows;
    }
    w.ctx->state().upcoming.vpexportwessa = 0;
  }
  state.counters["games_per_round"] = double(rows) / double(state.iterations());
}

// The conjunction of three highlight flags, a third of the rows flagged
// for each.
void BM_HighlightExpression(benchmark::State& state) {
  World& w = world();
  w.run(Range::Seasons);
  Table& list = w.ctx->tables().at(upcoming::slot::meciuriupcoming);
  const UpcomingFields f(list);
  std::mt19937 rng(7);
  list.forEach([&](int r) {
    for (int k : {0, 2, 5}) list.setFlag(f.selectat[size_t(k)], r, rng() % 3 != 0);
  });
  const expr::Compiled c =
      expr::compile("selectat1 = .t. and selectat3 and selectat6", expr::TableNames(list), expr::Type::Logical);
  if (!c) {
    state.SkipWithError(c.error.text().c_str());
    return;
  }
  const expr::Program& p = *c.program;
  int kept = 0;
  for (auto _ : state) {
    kept = 0;
    list.forEach([&](int r) { kept += p.passes(list, r); });
    benchmark::DoNotOptimize(kept);
  }
  state.counters["games"] = list.count();
  state.counters["kept"] = kept;
}

void BM_MatchIndexBuild(benchmark::State& state) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  for (auto _ : state) {
    football::MatchIndex index;
    index.updateDated(m);
    index.teams().sync(m);
    benchmark::DoNotOptimize(index.dated().all().size());
  }
  state.counters["games"] = m.count();
}

void BM_MatchIndexUnchanged(benchmark::State& state) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  football::MatchIndex& index = w.engine->index();
  index.updateDated(m);
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.updateDated(m));
    benchmark::DoNotOptimize(index.teamGames(m, "01001").size());
  }
}

}  // namespace

BENCHMARK(BM_MatchIndexBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchIndexUnchanged)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_UpcomingValues7d)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingAllColumns7d)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingValues7dLiteralReference)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpcomingAllColumns7dLiteralReference)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpcomingValuesSeason)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpcomingWorst7d)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingWorstSeason)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpcomingList7d)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingList7dLiteralScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingListSeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingListSeasonLiteralScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighlightExpression)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingHeadToHead7d)->DenseRange(2, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingSimilarPoolBuild)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpcomingHeadToHead7dLiteralScan)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpcomingHeadToHeadSeason)->DenseRange(2, 6)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UpcomingPpgOppSeason)->Arg(29)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UpcomingStreaksAlertsSeason)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UpcomingWhole7d)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingWholeSeason)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpcomingExportRuns)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
