// The live statistics engine over the full-size demo data folder (1 March
// 2025), each figure beside its target:
//
//   work                                                          target
//   BM_LiveTodayAllLeagues: the list of "All leagues" on the
//     busiest coming day, team forms applied                      20 ms
//   BM_LiveTodayMyGames: "My games" with 300 labelled games       20 ms
//   BM_LiveStatistics300: 300 games' figures at the defaults
//     (band 75, every market, the likeliest final scores)         100 ms
//   BM_LiveStatistics300WholeLeague: the same from every game of
//     each league                                                 400 ms
//   BM_LiveHistoryBuild: the similar-games pool over every season
//     and the goal record of every match, built anew              (printed)
//   BM_LiveRefresh300: one refresh of a later date at minute 60
//     and 1-0, the defaults, 300 games with figures, value flags,
//     sort and quick filter (no download)                         100 ms
//   BM_LiveRefresh300CorrectScores: the same with the likeliest
//     final scores                                                200 ms
//   BM_LiveQuickFilter: the quick filter over 400 rows            1 ms
//   BM_LiveOddsCsv: a live odds file of 10,000 lines read         20 ms
//   BM_LiveCollect: the auto-save collection of 400 rows          2 ms
//
// Counters: ours_ms and target_ms, ours_over_target below 1 meets the
// target. Beside the figures, literal_ms_20 times the literal procedures
// of the oracle test (support/livereference.h: the history table copied
// and thinned, the match table scanned for every game, a pass over the
// league's rows per market and per final score) on 20 games, and
// reference_equal is 1 when every figure of the 300 games is theirs (run
// once over all 300, outside the timed loop).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>

#include "data/context.h"
#include "data/coretables.h"
#include "demodata/demodata.h"
#include "live/live.h"
#include "live/quickfilter.h"
#include "live/refresh.h"
#include "support/democontext.h"
#include "support/livereference.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::live;

namespace {

struct World {
  bench::DemoContext demo;  // the shared full-size folder, read only
  Context* ctx = demo.ctx.get();
  LiveEngine engine;
  Date day;  // the busiest coming day of the covered leagues

  World() {
    registerLiveLayouts(ctx->layouts());
    TableStore& store = ctx->tables();
    openLiveTables(store);
    store.put(zelkor::slot::settings, Table("settings", settingsSchema()));
    store.put(kMyGamesSlot, Table("mygames", {C("codmeci", 10), C("verif", 12)}));
    ctx->state().begin(demo.clock.today(), demodata::releaseFor(demo.clock.today()));
    resetLiveVariables(*ctx);
    // Three conditions a side, so that every game's forms are worked out.
    ctx->settings().settingswrite(kLiveFormKey, "1101351302261208231" "1201371303241311151");
    const Table& m = matches();
    const MatchFields f(m);
    std::map<int32_t, int> days;
    m.forEach([&](int r) {
      const Date d = m.date(f.datameci, r);
      if (d >= demo.clock.today() && isCoveredLeague(m.raw(f.codmeci, r).substr(0, 4))) ++days[d.julian()];
    });
    day = Date::fromJulian(
        std::max_element(days.begin(), days.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    engine.buildTodayList(*ctx, list(1));  // the indexes and the pool, built once per session
  }
  const Table& matches() { return ctx->tables().at(zelkor::slot::meciuri); }
  LiveListOptions list(int position) { return LiveListOptions::of(*ctx, position, day); }
  // The first 300 games of the day's "All leagues" list, as the refresh
  // hands them over before kick-off.
  std::vector<LiveGameInput> inputs() {
    engine.buildTodayList(*ctx, list(1));
    Table& games = liveGames(ctx->tables());
    const LiveFields f(games);
    std::vector<LiveGameInput> out;
    for (int r : games.rows()) {
      if (out.size() == 300) break;
      LiveGameInput in;
      in.code = games.raw(f.codmeci, r);
      in.homeElo = games.num(f.elohomeo, r);
      in.awayElo = games.num(f.eloawayo, r);
      in.day = games.date(f.datameci, r);
      out.push_back(in);
    }
    return out;
  }
};

World& world() {
  static World w;
  return w;
}


// The window's defaults with every market and the final scores on.
LiveStatsOptions defaults() {
  LiveStatsOptions o;
  o.band = 75;
  o.correctScores = true;
  return o;
}

std::string describe(const LiveGameFigures& f) {
  std::string s = std::to_string(f.games0) + "/" + std::to_string(f.games1) + "/" + std::to_string(f.atScore) +
                  (f.wholeLeague ? "w" : "") + (f.highlightHome ? "H" : "") + (f.highlightAway ? "A" : "");
  for (const MarketFigure& m : f.markets)
    s += "|" + std::to_string(m.count) + ":" + std::to_string(m.share) + ":" + std::to_string(m.odds) + m.text;
  return s + "|" + f.correctScores;
}

void BM_LiveTodayAllLeagues(benchmark::State& state) {
  World& w = world();
  const LiveListOptions o = w.list(1);
  LiveListResult r;
  for (auto _ : state) r = w.engine.buildTodayList(*w.ctx, o);
  bench::timeAgainstTarget(state, 20, [&] { r = w.engine.buildTodayList(*w.ctx, o); });
  state.counters["games"] = r.games;
  int changed = 0;
  Table& games = liveGames(w.ctx->tables());
  const LiveFields f(games);
  for (int rec : games.rows()) changed += games.num(f.formhomev, rec) != 0 || games.num(f.formawayv, rec) != 0;
  state.counters["forms_changed"] = changed;
}
BENCHMARK(BM_LiveTodayAllLeagues)->Unit(benchmark::kMillisecond);

void BM_LiveTodayMyGames(benchmark::State& state) {
  World& w = world();
  Table& my = w.ctx->tables().at(kMyGamesSlot);
  my.zap();
  const MatchFields f(w.matches());
  for (int r : w.matches().rows()) {
    if (my.count() == 300) break;
    if (w.matches().date(f.datameci, r) != w.day) continue;
    const int m = my.append();
    my.setStr(my.field("codmeci"), m, w.matches().raw(f.codmeci, r));
    my.setStr(my.field("verif"), m, m % 7 ? "H-0.75 O2.50" : "M");
  }
  const LiveListOptions o = w.list(kMyGamesItem);
  LiveListResult r;
  for (auto _ : state) r = w.engine.buildTodayList(*w.ctx, o);
  bench::timeAgainstTarget(state, 20, [&] { r = w.engine.buildTodayList(*w.ctx, o); });
  state.counters["games"] = r.games;
  state.counters["labelled"] = my.count();
}
BENCHMARK(BM_LiveTodayMyGames)->Unit(benchmark::kMillisecond);

void statistics(benchmark::State& state, const LiveStatsOptions& o, double targetMs, bool reference) {
  World& w = world();
  const std::vector<LiveGameInput> inputs = w.inputs();
  std::vector<LiveGameFigures> ours(inputs.size());
  auto all = [&] {
    for (size_t i = 0; i < inputs.size(); ++i) ours[i] = gameFigures(w.engine.history(), inputs[i], o);
  };
  for (auto _ : state) all();
  bench::timeAgainstTarget(state, targetMs, all);
  long sample = 0, similar = 0;
  for (const LiveGameFigures& f : ours) sample += f.games1, similar += f.games0;
  state.counters["games"] = double(inputs.size());
  state.counters["mean_games0"] = double(similar) / double(inputs.size());
  state.counters["mean_games1"] = double(sample) / double(inputs.size());
  if (!reference) return;
  const live::testing::HistoryTable h =
      live::testing::buildHistory(w.matches(), liveGames(w.ctx->tables()), 1, "", "", w.day);
  const Date today = w.demo.clock.today();
  state.counters["literal_ms_20"] = bench::bestMs(
      [&] {
        for (size_t i = 0; i < 20; ++i) live::testing::refreshFigures(w.matches(), h, inputs[i], o, today);
      },
      1);
  state.counters["literal_over_ours_20"] = state.counters["literal_ms_20"] * double(inputs.size()) / 20 /
                                           state.counters["ours_ms"];
  bool equal = true;
  for (size_t i = 0; i < inputs.size(); ++i)
    equal = equal && describe(ours[i]) == describe(live::testing::refreshFigures(w.matches(), h, inputs[i], o, today));
  state.counters["reference_equal"] = equal ? 1 : 0;
}

void BM_LiveStatistics300(benchmark::State& state) { statistics(state, defaults(), 100, true); }
BENCHMARK(BM_LiveStatistics300)->Unit(benchmark::kMillisecond);

void BM_LiveStatistics300WholeLeague(benchmark::State& state) {
  LiveStatsOptions o = defaults();
  o.source = StatsSource::WholeLeague;
  statistics(state, o, 400, false);
}
BENCHMARK(BM_LiveStatistics300WholeLeague)->Unit(benchmark::kMillisecond);

void BM_LiveHistoryBuild(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    LiveHistory h;
    h.update(w.matches());
    benchmark::DoNotOptimize(h.summary().records());
  }
  state.counters["ours_ms"] = bench::bestMs(
      [&] {
        LiveHistory h;
        h.update(w.matches());
      },
      3);
  state.counters["matches"] = w.matches().recordCount();
}
BENCHMARK(BM_LiveHistoryBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// The day's list cut (or filled with copies) to n rows; the list is not
// rebuilt by the refreshes that follow.
Table& listOf(World& w, int n) {
  w.engine.buildTodayList(*w.ctx, w.list(1));
  Table& games = liveGames(w.ctx->tables());
  while (games.count() < n) games.appendRecords(games, {1 + games.count() % std::max(1, games.count())});
  for (int r = games.recordCount(); games.count() > n; --r) games.remove(r);
  games.pack();
  w.ctx->state().live.vpgamestoday = false;
  return games;
}

void refresh300(benchmark::State& state, bool correctScores, double targetMs) {
  World& w = world();
  listOf(w, 300);
  ProgramState::Live& v = w.ctx->state().live;
  v.vpcurrentdate = 1;
  v.vpdate = w.day;
  LivePanel panel;
  panel.spnmindate = 60;
  panel.spnscor1date = 1;
  panel.spnscor2date = 0;
  panel.chkcorrectscore = correctScores ? 1 : 0;
  LiveQuickFilter filter;
  filter.choose(*w.ctx, 3, 1, 0, 91);
  LiveRefreshCounts counts;
  TableView shown;
  auto one = [&] {
    LiveRefresh r(*w.ctx, w.engine, panel, false);
    r.begin();
    counts = r.compute({}, {});
    r.finish();
    shown = filter.view(*w.ctx, liveGames(w.ctx->tables()));
  };
  for (auto _ : state) one();
  bench::timeAgainstTarget(state, targetMs, one);
  state.counters["games"] = counts.rows;
  state.counters["recomputed"] = counts.recomputed;
  state.counters["shown"] = shown.size();
  v.vpcurrentdate = 0;
}

void BM_LiveRefresh300(benchmark::State& state) { refresh300(state, false, 100); }
BENCHMARK(BM_LiveRefresh300)->Unit(benchmark::kMillisecond);

void BM_LiveRefresh300CorrectScores(benchmark::State& state) { refresh300(state, true, 200); }
BENCHMARK(BM_LiveRefresh300CorrectScores)->Unit(benchmark::kMillisecond);

void BM_LiveQuickFilter(benchmark::State& state) {
  World& w = world();
  Table& games = listOf(w, 400);
  const LiveFields f(games);
  for (int r : games.rows()) {
    games.setNum(f.minut, r, r % 92);
    games.setNum(f.scor1, r, r % 3);
    games.setNum(f.scor2, r, r % 2);
  }
  LiveQuickFilter filter;
  filter.choose(*w.ctx, 4, 9, 10, 80);
  TableView shown;
  for (auto _ : state) benchmark::DoNotOptimize(shown = filter.view(*w.ctx, games));
  bench::timeAgainstTarget(state, 1, [&] { shown = filter.view(*w.ctx, games); });
  state.counters["rows"] = games.count();
  state.counters["shown"] = shown.size();
}
BENCHMARK(BM_LiveQuickFilter)->Unit(benchmark::kMillisecond);

void BM_LiveOddsCsv(benchmark::State& state) {
  World& w = world();
  const Path file = std::filesystem::temp_directory_path() / "zk-bench-oddslive.csv";
  {
    std::ofstream out(file);
    out << "codmeci,oddhome,odddraw,oddaway,redhome,redaway\n";
    for (int i = 0; i < 10000; ++i)
      out << "\"01" << std::setw(8) << std::setfill('0') << i << "\"," << 1.5 + i % 50 * 0.1 << ",3.40," << 2.1 + i % 30 * 0.05
          << "," << i % 2 << ",0\n";
  }
  Table& odds = w.ctx->tables().at(live::slot::oddslive);
  int kept = 0;
  for (auto _ : state) kept = loadOddsLive(w.ctx->files(), file, odds);
  bench::timeAgainstTarget(state, 20, [&] { kept = loadOddsLive(w.ctx->files(), file, odds); });
  state.counters["lines"] = kept;
  std::filesystem::remove(file);
}
BENCHMARK(BM_LiveOddsCsv)->Unit(benchmark::kMillisecond);

void BM_LiveCollect(benchmark::State& state) {
  World& w = world();
  Table& games = listOf(w, 400);
  const LiveFields f(games);
  for (int r : games.rows()) games.setFlag(f.selectat1, r, true);
  Table& saved = w.ctx->tables().at(live::slot::meciuriliveexp);
  int rows = 0;
  auto one = [&] {
    saved.zap();
    rows = collectRows(*w.ctx);
  };
  for (auto _ : state) one();
  bench::timeAgainstTarget(state, 2, one);
  state.counters["rows"] = rows;
}
BENCHMARK(BM_LiveCollect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
