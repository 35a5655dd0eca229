// The Team rating page's engine over the full generated folder, mid-season:
// the list refill and the rating of its rows for one league's season, the
// current season of every league, a past season, the next seven days with
// form marks, and the highlight with the settlement.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "data/codes.h"
#include "data/context.h"
#include "data/coretables.h"
#include "data/release.h"
#include "football/matchindex.h"
#include "pages/ratingcalc.h"
#include "pages/ratinghighlight.h"
#include "pages/ratingload.h"
#include "pages/ratinglist.h"
#include "platform/text.h"
#include "support/demofolder.h"

using namespace zelkor;
using namespace zelkor::pages;

namespace {

Path demoFolder(Date today) {
  demodata::Options d;
  d.today = today;
  d.pictures = false;
  return bench::fullDemoFolder("standings-demo", d);
}

struct World {
  std::unique_ptr<Files> files = makeRealFiles();
  Date today = Date::fromYmd(2025, 3, 1);
  Path folder = demoFolder(today);
  Table meciuri = openMatches();
  Table archive{"ratingarchive", ratingArchiveSchema()};
  Table list{"meciurirating", ratingListSchema()};
  std::unique_ptr<RatingCalculator> calc;
  football::MatchIndex index;
  int season = 0;
  std::string biggest;

  Table openMatches() const {
    OpenOptions readOnly;
    readOnly.readOnly = true;
    return Table::open(*files, Folders::under(folder).baze / "meciuri.dbf", readOnly).clone("meciuri");
  }

  World() {
    season = readRelease(*files, Folders::under(folder).baze).vpsezoncurentnr;
    const MatchFields f(meciuri);
    std::map<std::string, int> games;
    const std::string code = codes::twoDigits(season);
    meciuri.forEach([&](int r) {
      if (text::trim(meciuri.raw(f.sezonul, r)) == code) ++games[std::string(meciuri.raw(f.codmeci, r).substr(0, 4))];
    });
    int most = 0;
    for (const auto& [l, n] : games)
      if (n > most) most = n, biggest = l;
    calc = std::make_unique<RatingCalculator>(meciuri);
    // The indexes are built once; the figures time the refill and the rating.
    calc->rate({biggest + "000000", season, today, "00000", "00000", 1500, 1500}, {}, true);
    index.updateDated(meciuri);
  }
  RatingChoice choice(int period, std::string league = "") const {
    RatingChoice c;
    c.period = period;
    c.league = std::move(league);
    c.today = today;
    c.currentSeason = season;
    c.factorySettings = false;
    return c;
  }
  void refresh(benchmark::State& state, const RatingChoice& c) {
    RatingSettings changed;
    changed.band = 60;
    int rows = 0;
    for (auto _ : state) {
      const RatingLoad load = loadRatingList(list, meciuri, archive, c, &index.dated());
      rows = list.count();
      benchmark::DoNotOptimize(rateRows(list, *calc, changed, load.formMarks));
    }
    state.counters["rows"] = rows;
  }
};

World& world() {
  static World w;
  return w;
}

void BM_RatingLeagueSeasonChanged(benchmark::State& state) {
  World& w = world();
  w.refresh(state, w.choice(kSeasonNow, w.biggest));
}
BENCHMARK(BM_RatingLeagueSeasonChanged)->Unit(benchmark::kMillisecond);

void BM_RatingPeriod8AllChanged(benchmark::State& state) {
  World& w = world();
  w.refresh(state, w.choice(kSeasonNow));
}
BENCHMARK(BM_RatingPeriod8AllChanged)->Unit(benchmark::kMillisecond);

void BM_RatingSeasonAllLeaguesChanged(benchmark::State& state) {
  World& w = world();
  w.refresh(state, w.choice(kSeasonBack1));
}
BENCHMARK(BM_RatingSeasonAllLeaguesChanged)->Unit(benchmark::kMillisecond);

void BM_RatingNext7Days(benchmark::State& state) {
  World& w = world();
  w.refresh(state, w.choice(kNext7Days));
}
BENCHMARK(BM_RatingNext7Days)->Unit(benchmark::kMillisecond);

void BM_RatingHighlightResult(benchmark::State& state) {
  World& w = world();
  const RatingLoad load = loadRatingList(w.list, w.meciuri, w.archive, w.choice(kSeasonBack1));
  rateRows(w.list, *w.calc, {}, load.formMarks);
  RatingControls c;
  c.period = kSeasonBack1;
  c.probabilities = true;
  c.probabilityLow = 50;
  c.value = true;
  c.valueLow = 5;
  c.valueHigh = 50;
  c.betType = 2;
  for (auto _ : state) {
    highlightRatings(w.list, c);
    benchmark::DoNotOptimize(settleRatings(w.list, c));
  }
  state.counters["rows"] = w.list.count();
}
BENCHMARK(BM_RatingHighlightResult)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
