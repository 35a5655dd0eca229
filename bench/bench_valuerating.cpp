// The value rating page's engine over the full generated folder,
// mid-season: the 7-day list with the built-in defaults (warm; the cold
// first refresh printed beside it, and `reference_ms`, the literal
// reference's time for the same list, scaled from a spread sample of its
// games since each is a few full scans of the match table), a complete
// season of every league, the full look-back from 2005, and over that long
// list the highlight, the view filter and a header sort.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "data/release.h"
#include "support/democontext.h"
#include "support/valueratingreference.h"
#include "support/timing.h"
#include "valuerating/valuerating.h"
#include "valuerating/valueratingdefaults.h"
#include "valuerating/valueratinglist.h"

using namespace zelkor;
using namespace zelkor::valuerating;

namespace {

using bench::msSince;

struct World {
  bench::BenchServices services{{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  std::unique_ptr<Context> owned = bench::openDemoContext(
      services, "standings-demo", {{zelkor::slot::meciuri, "meciuri"}, {zelkor::slot::campionate, "campionate"}});
  Context* ctx = owned.get();
  ValueRatingEngine engine{*ctx};
  int current = 25;
  bool longList = false;

  World() {
    ctx->tables().put(valuerating::slot::ratingv, Table("ratingv", valueRatingSchema()));
    current = readRelease(ctx->files(), ctx->folders().baze).vpsezoncurentnr;
    ctx->state().begin(services.clock.today(), Release::of(current, current, 1));
    int bytes = 0;
    for (const FieldDef& d : valueRatingSchema()) bytes += d.width;
    const auto t0 = std::chrono::steady_clock::now();
    const RatingvOutcome o = engine.refresh(week());
    std::printf("cold 7-day refresh (complete games, index, list): %.1f ms, %d rows; a row holds %d bytes\n",
                msSince(t0), o.kept, bytes);
  }
  RatingvOptions week() const {
    RatingvOptions o = builtInRatingvOptions(101);
    o.optzile = 1;
    return o;
  }
  RatingvOptions lookBack() const {
    RatingvOptions o = builtInRatingvOptions(101);
    o.optzile = 5;
    o.spnseason1 = 2005;
    o.spnseason2 = 2000 + current;
    o.cmbseason = 2;
    o.spndifferenceelo = 50;
    o.opthomeelo = o.optawayelo = true;
    return o;
  }
  Table& list() { return ctx->tables().at(valuerating::slot::ratingv); }
  // The literal reference over the 7-day list: its choice of games whole,
  // the figures of a spread sample of them scaled to all (once).
  double referenceMs = -1;
  double reference() {
    if (referenceMs >= 0) return referenceMs;
    const RatingvOptions o = week();
    const Table& meciuri = ctx->tables().at(zelkor::slot::meciuri);
    const ValueRatingReference ref{meciuri, o};
    auto t0 = std::chrono::steady_clock::now();
    const std::vector<int> games = ref.games(services.clock.today(), "", "");
    const double choice = msSince(t0);
    constexpr size_t kSample = 12;
    const size_t step = std::max<size_t>(1, games.size() / kSample);
    size_t taken = 0;
    double sink = 0;
    t0 = std::chrono::steady_clock::now();
    for (size_t i = 0; i < games.size(); i += step, ++taken) {
      const ValueRatingReference::Figures x = ref.figures(games[i]);
      sink += priceSample(x.similar).prob[0] + x.totalh;
    }
    benchmark::DoNotOptimize(sink);
    referenceMs = choice + (taken ? msSince(t0) / double(taken) * double(games.size()) : 0);
    return referenceMs;
  }
  void ensureLongList() {
    if (longList) return;
    const auto t0 = std::chrono::steady_clock::now();
    const RatingvOutcome o = engine.refresh(lookBack());
    std::printf("full look-back list: %d rows in %.0f ms\n", o.kept, msSince(t0));
    longList = true;
  }
};

World& world() {
  static World w;
  return w;
}

void BM_RatingvRefresh7d(benchmark::State& state) {
  World& w = world();
  RatingvOutcome o;
  for (auto _ : state) o = w.engine.refresh(w.week());
  w.longList = false;
  state.counters["rows"] = o.kept;
  state.counters["reference_ms"] = w.reference();
}
BENCHMARK(BM_RatingvRefresh7d)->Unit(benchmark::kMillisecond);

void BM_RatingvSeasonList(benchmark::State& state) {
  World& w = world();
  RatingvOptions opt = w.lookBack();
  opt.spnseason1 = opt.spnseason2 = 2000 + w.current - 1;
  // The first one also orders each league's games by rating, kept while
  // the match table stands.
  static const double first = [&] {
    const auto t0 = std::chrono::steady_clock::now();
    w.engine.refresh(opt);
    return msSince(t0);
  }();
  RatingvOutcome o;
  for (auto _ : state) o = w.engine.refresh(opt);
  state.counters["first_ms"] = first;
  w.longList = false;
  state.counters["rows"] = o.kept;
}
BENCHMARK(BM_RatingvSeasonList)->Unit(benchmark::kMillisecond);

void BM_RatingvFullLookback(benchmark::State& state) {
  World& w = world();
  RatingvOutcome o;
  double best = 1e18;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    o = w.engine.refresh(w.lookBack());
    best = std::min(best, msSince(t0));
  }
  w.longList = true;
  state.counters["rows"] = o.kept;
  state.counters["ours_ms"] = best;
  state.counters["target_ms"] = 1000;
  state.counters["ours_over_target"] = best / 1000;
}
BENCHMARK(BM_RatingvFullLookback)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RatingvHighlight(benchmark::State& state) {
  World& w = world();
  w.ensureLongList();
  // As the user edits the panel: the Over band's low bound moves between
  // two values, so each pass rewrites the five Over flag columns.
  const HighlightSettings s = w.lookBack().highlightSettings();
  HighlightSettings edited = s;
  edited.groups[size_t(ValueGroup::Over)].low += 5;
  bool flip = false;
  for (auto _ : state) {
    highlightList(w.list(), flip ? edited : s);
    flip = !flip;
  }
  highlightList(w.list(), s);
  state.counters["rows"] = w.list().count();
}
BENCHMARK(BM_RatingvHighlight)->Unit(benchmark::kMillisecond);

void BM_RatingvFilter(benchmark::State& state) {
  World& w = world();
  w.ensureLongList();
  RatingvOptions o = w.lookBack();
  o.chkshowonlyvalue = true;
  o.cmbmarket = 1;
  o.chkelodiff = true;
  o.valueItems = {6, 19};
  size_t shown = 0;
  for (auto _ : state) shown = viewRows(w.list(), o, "").size();
  state.counters["shown"] = double(shown);
}
BENCHMARK(BM_RatingvFilter)->Unit(benchmark::kMillisecond);

void BM_RatingvSort(benchmark::State& state) {
  World& w = world();
  w.ensureLongList();
  bool descending = false;
  for (auto _ : state) {
    sortValueList(w.list(), "elohomeo", descending);
    descending = !descending;
  }
}
BENCHMARK(BM_RatingvSort)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
