// The head-to-head engine over the full-size demo data folder, on 1 March
// 2025:
// - BM_SideLoadAllSeasons: one side's list for the team with the most
//   games (about 1,200), all seasons, the Total view (target 1 ms), and
//   beside it BM_SideLoadFullScan, the same rows found by a scan of the
//   whole match table;
// - BM_HeadToHeadRefresh: both sides' lists, strips and summaries, the
//   current season (target 3 ms);
// - BM_ResetAllCountries: the teams offered for "99", sorted by name, and
//   the two shown teams looked up by code (target 50 ms);
// - BM_SynchronisedPanelChange: a home range change copied to the away
//   panel, both sides rebuilt (target 5 ms);
// - BM_ScoredFirstRun: one scored-first item over the busiest team's list
//   of all seasons (target 0.2 ms);
// - BM_ScenarioRefresh: the four scenario counts of the busiest team's
//   season over its games (target 0.5 ms), and beside it
//   BM_ScenarioFullPass, the same over every record of the match table;
// - BM_LoadDefault: a panel's eight saved defaults read and checked
//   (target 10 ms, with the side's rebuild).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

#include "data/context.h"
#include "data/coretables.h"
#include "data/release.h"
#include "headtohead/firstgoal.h"
#include "headtohead/gamelist.h"
#include "headtohead/panel.h"
#include "headtohead/scenarios.h"
#include "headtohead/sideload.h"
#include "headtohead/teams.h"
#include "platform/text.h"
#include "support/democontext.h"
#include "support/services.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::headtohead;

namespace {

struct World : bench::BenchServices {
  std::unique_ptr<Context> ctx;
  football::TeamIndex games;
  LoadInput in;
  std::string busiest, second;

  World() : BenchServices({Date::fromYmd(2025, 3, 1), 15 * 3600000}) {
    ctx = bench::openDemoContext(*this, "standings-demo",
                                 {{zelkor::slot::meciuri, "meciuri"}, {zelkor::slot::echipe, "echipe"}},
                                 registerHeadToHeadLayouts);
    TableStore& store = ctx->tables();
    openHeadToHeadWorkTables(store);
    in.vptara = "99";
    in.statisticsDate = clock.today();
    in.release = readRelease(*files, ctx->folders().baze);
    in.statisticsSeason = in.release.vpsezoncurent;
    // The two teams with the most games.
    const Table& m = store.at(zelkor::slot::meciuri);
    const Field h = m.field("codechipa1"), a = m.field("codechipa2");
    std::map<std::string, int> counts;
    m.forEach([&](int r) {
      ++counts[std::string(text::trim(m.raw(h, r)))];
      ++counts[std::string(text::trim(m.raw(a, r)))];
    });
    std::vector<std::pair<int, std::string>> byCount;
    for (auto& [code, n] : counts) byCount.emplace_back(n, code);
    std::sort(byCount.rbegin(), byCount.rend());
    busiest = byCount[0].second;
    second = byCount[1].second;
    in.home = {"", busiest};
    in.away = {"", second};
    games.sync(m);
  }
};

World& world() {
  static World w;
  return w;
}

void BM_SideLoadAllSeasons(benchmark::State& state) {
  World& w = world();
  SideOptions o;
  o.range = Range::AllSeasons;
  int rows = 0;
  for (auto _ : state) rows = loadSide(*w.ctx, w.games, w.in, football::Side::Home, o).rows;
  state.counters["rows"] = rows;
}
BENCHMARK(BM_SideLoadAllSeasons)->Unit(benchmark::kMicrosecond);

// The same team's played games before the date, found by reading every
// record of the match table.
void BM_SideLoadFullScan(benchmark::State& state) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const int32_t before = w.in.statisticsDate.julian();
  int rows = 0;
  for (auto _ : state) {
    std::vector<int> found;
    const int32_t* days = m.days(f.datameci);
    m.forEach([&](int r) {
      if (days[r - 1] >= before || text::trim(m.raw(f.stare, r)) != "J") return;
      if (text::trim(m.raw(f.codechipa1, r)) == w.busiest || text::trim(m.raw(f.codechipa2, r)) == w.busiest)
        found.push_back(r);
    });
    rows = int(found.size());
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_SideLoadFullScan)->Unit(benchmark::kMicrosecond);

void BM_HeadToHeadRefresh(benchmark::State& state) {
  World& w = world();
  const SideOptions o;
  for (auto _ : state) {
    benchmark::DoNotOptimize(runSide(*w.ctx, w.games, w.in, football::Side::Home, o));
    benchmark::DoNotOptimize(runSide(*w.ctx, w.games, w.in, football::Side::Away, o));
  }
}
BENCHMARK(BM_HeadToHeadRefresh)->Unit(benchmark::kMicrosecond);

void BM_ResetAllCountries(benchmark::State& state) {
  World& w = world();
  const Table& echipe = w.ctx->tables().at(zelkor::slot::echipe);
  OfferInput offer;
  offer.vptara = w.in.vptara;  // "99"
  offer.release = w.in.release;
  size_t teams = 0;
  for (auto _ : state) {
    std::vector<TeamItem> items = offeredTeams(echipe, offer);
    std::stable_sort(items.begin(), items.end(), [](const TeamItem& a, const TeamItem& b) { return a.name < b.name; });
    benchmark::DoNotOptimize(teamOfCode(echipe, w.busiest));
    benchmark::DoNotOptimize(teamOfCode(echipe, w.second));
    teams = items.size();
  }
  state.counters["teams"] = double(teams);
}
BENCHMARK(BM_ResetAllCountries)->Unit(benchmark::kMillisecond);

void BM_SynchronisedPanelChange(benchmark::State& state) {
  World& w = world();
  SideOptions o;
  o.range = Range::Last2Seasons;
  for (auto _ : state) {
    benchmark::DoNotOptimize(runSide(*w.ctx, w.games, w.in, football::Side::Home, o));
    benchmark::DoNotOptimize(runSide(*w.ctx, w.games, w.in, football::Side::Away, o));
  }
  bench::meanAgainstTarget(state, 5);
}
BENCHMARK(BM_SynchronisedPanelChange)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_ScoredFirstRun(benchmark::State& state) {
  World& w = world();
  SideOptions o;
  o.range = Range::AllSeasons;
  loadSide(*w.ctx, w.games, w.in, football::Side::Home, o);
  const Table& list = w.ctx->tables().at(listSlot(football::Side::Home));
  const FirstGoalInput in{View::Total, w.busiest, FirstGoal::Scored, 4};
  FirstGoalFigures f;
  for (auto _ : state) {
    f = countFirstGoals(list, football::Side::Home, in);
    benchmark::DoNotOptimize(firstGoalCaptions(f, in.item));
  }
  state.counters["rows"] = f.listed;
  state.counters["first_goal"] = f.firstGoal;
  bench::meanAgainstTarget(state, 0.2);
}
BENCHMARK(BM_ScoredFirstRun)->UseRealTime()->Unit(benchmark::kMicrosecond);

ScenarioOptions someScenario() {
  ScenarioOptions o;
  o[ScenarioOptions::Venue] = 2;
  o[ScenarioOptions::Score1] = 2;
  o[ScenarioOptions::ScoreMinute1] = 30;
  o[ScenarioOptions::ScoredHigh] = 2;
  return o;
}

void BM_ScenarioRefresh(benchmark::State& state) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const ScenarioOptions o = someScenario();
  const std::string season = scenarioSeason("01", w.in.release);
  ScenarioCounts c;
  for (auto _ : state) {
    c = countScenario(m, w.games, football::Side::Home, w.busiest, season, o);
    benchmark::DoNotOptimize(scenarioCaptions(c));
  }
  state.counters["games"] = c.base;
  bench::meanAgainstTarget(state, 0.5);
}
BENCHMARK(BM_ScenarioRefresh)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_ScenarioFullPass(benchmark::State& state) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const ScenarioOptions o = someScenario();
  const std::string season = scenarioSeason("01", w.in.release);
  ScenarioCounts c;
  for (auto _ : state) c = countScenarioByScan(m, football::Side::Home, w.busiest, season, o);
  state.counters["games"] = c.base;
}
BENCHMARK(BM_ScenarioFullPass)->Unit(benchmark::kMillisecond);

void BM_LoadDefault(benchmark::State& state) {
  World& w = world();
  TableStore& store = w.ctx->tables();
  store.put(43, Table("settings", settingsSchema()));
  saveDefaults(w.ctx->settings(), football::Side::Home, PanelDefaults{1.5, 3.0, 8, 7, 4, 3, 2, 4});
  for (auto _ : state) {
    const std::optional<PanelDefaults> d = loadDefaults(w.ctx->settings(), football::Side::Home);
    SideOptions o;
    o.range = rangeAt(d->range);
    o.market = oddsMarketAt(d->market);
    benchmark::DoNotOptimize(runSide(*w.ctx, w.games, w.in, football::Side::Home, o));
  }
  bench::meanAgainstTarget(state, 10);
}
BENCHMARK(BM_LoadDefault)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
