// The head-to-head engine over the full-size demo data folder, on 1 March
// 2025:
// - BM_SideLoadAllSeasons: one side's list for the team with the most
//   games (about 1,200), all seasons, the Total view (target 1 ms), and
//   beside it BM_SideLoadFullScan, the same rows found by a scan of the
//   whole match table;
// - BM_HeadToHeadRefresh: both sides' lists, strips and summaries, the
//   current season (target 3 ms);
// - BM_ResetAllCountries: the teams offered for "99", sorted by name, and
//   the two shown teams looked up by code (target 50 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

#include "data/context.h"
#include "data/coretables.h"
#include "data/release.h"
#include "headtohead/gamelist.h"
#include "headtohead/sideload.h"
#include "headtohead/teams.h"
#include "platform/text.h"
#include "support/demofolder.h"
#include "support/services.h"

using namespace zelkor;
using namespace zelkor::headtohead;

namespace {

struct World {
  std::unique_ptr<Files> files = makeRealFiles();
  bench::StillClock clock{{Date::fromYmd(2025, 3, 1), 15 * 3600000}};
  bench::SilentPrompter prompter{true};
  std::unique_ptr<Context> ctx;
  football::TeamIndex games;
  LoadInput in;
  std::string busiest, second;

  World() {
    demodata::Options d;
    d.today = clock.today();
    d.pictures = false;
    const Path folder = bench::fullDemoFolder("standings-demo", d);
    Services s;
    s.files = files.get();
    s.clock = &clock;
    s.prompter = &prompter;
    ctx = std::make_unique<Context>(Folders::under(folder), s);
    registerCoreLayouts(ctx->layouts());
    registerHeadToHeadLayouts(ctx->layouts());
    TableStore& store = ctx->tables();
    OpenOptions readOnly;
    readOnly.readOnly = true;
    store.open(zelkor::slot::meciuri, "meciuri", false, readOnly);
    store.open(zelkor::slot::echipe, "echipe", false, readOnly);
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

}  // namespace

BENCHMARK_MAIN();
