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
//   with the current season) and "Avg" (150 ms and 3 s).

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "data/context.h"
#include "data/coretables.h"
#include "data/release.h"
#include "football/expression.h"
#include "football/matchindex.h"
#include "football/matchstate.h"
#include "support/demofolder.h"
#include "support/services.h"
#include "upcoming/engine.h"
#include "upcoming/upcominglist.h"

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

  RunOutcome run(Range range, bool values = false, bool worst = false) {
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
    const RunOutcome out = engine->run(0, pc, view);
    if (worst)
      for (auto* columns : {&ctx->state().upcomingColumns.vpvaluesh, &ctx->state().upcomingColumns.vpvaluesa})
        (*columns)[0] = ProgramState::UpcomingColumns::kValueColumnStart;
    return out;
  }

  // "Calculate all columns": one run per column, each side's column k on
  // the k-th option.
  int allColumns() {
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
      rows = engine->run(0, pc, view).rows;
    }
    return rows;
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

void valuesRun(benchmark::State& state, Range range, bool worst) {
  World& w = world();
  int rows = 0;
  for (auto _ : state) rows = w.run(range, true, worst).rows;
  state.counters["games"] = rows;
}

void BM_UpcomingValues7d(benchmark::State& state) { valuesRun(state, Range::SevenDays, false); }
void BM_UpcomingValuesSeason(benchmark::State& state) { valuesRun(state, Range::Seasons, false); }
void BM_UpcomingWorst7d(benchmark::State& state) { valuesRun(state, Range::SevenDays, true); }
void BM_UpcomingWorstSeason(benchmark::State& state) { valuesRun(state, Range::Seasons, true); }
void BM_UpcomingAllColumns7d(benchmark::State& state) {
  World& w = world();
  int rows = 0;
  for (auto _ : state) rows = w.allColumns();
  state.counters["games"] = rows;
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
BENCHMARK(BM_UpcomingValuesSeason)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpcomingWorst7d)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingWorstSeason)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpcomingList7d)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingList7dLiteralScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingListSeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpcomingListSeasonLiteralScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighlightExpression)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
