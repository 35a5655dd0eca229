// The shots-on-target value screen (`frmulbrot`) over the full-size demo
// folder "private-demo" (about 800,000 games), opened read-only:
// - BM_SotCalculation/<basis>/<league>: "Next 10 days", four periods, the
//   conversion basis 1 months (12), 2 games (10), 3 the current season;
//   league 0 "All leagues" (target 500 ms), 1 England 1 (target 50 ms),
//   2 "All leagues" over "Select" 15 days back to 10 ahead, for the about
//   3,000 games the target was set for (this folder lists fewer in ten
//   days; target 500 ms);
//   `rows` the games listed; `same` = 1 when the literal passes of every
//   sample over the pool, on the list's first 30 games, store every field
//   as the index does (`literal_ms` their time);
// - BM_SotRemark: the games of 75 days of every league (about 5,000) in
//   `ulbrot` as a file, one step of the home lower bound (10 to 15 and
//   back), markers written only where they change (`changed`); target
//   20 ms.
// The match index is built once, as the screens keep it for the session.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "data/coretables.h"
#include "demodata/demodata.h"
#include "private/sotmarkers.h"
#include "private/sotvalue.h"
#include "support/privatedemo.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::privatescreens;

namespace {

using bench::msSince;

const Date kToday = Date::fromYmd(2025, 3, 1);

struct World {
  bench::BenchServices services{{kToday, 12 * 3600000}};
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;

  World() {
    ctx = bench::openPrivateDemo(services);
    const auto t0 = std::chrono::steady_clock::now();
    index.updateDated(m());
    index.teams().sync(m());
    std::printf("dated games and team index: %.1f ms over %d games\n", msSince(t0), m().count());
  }
  const Table& m() { return ctx->tables().at(zelkor::slot::meciuri); }
};

World& world() {
  static World w;
  return w;
}

Table computed(World& w, const SotOptions& o) {
  Table t("ulbrot", ulbrotSchema());
  CustomerRows rows(t);
  sotValues(w.index, w.m(), o, rows);
  rows.putInto(t);
  return t;
}

void BM_SotCalculation(benchmark::State& state) {
  World& w = world();
  SotOptions o;
  o.window = PeriodWindow::of(Period::Next10Days, kToday);
  o.basis = ConversionBasis(state.range(0));
  if (state.range(1) == 1) o.scope = LeagueScope::oneLeague("0101");
  if (state.range(1) == 2) o.window = {kToday.addDays(-15), kToday.addDays(10)};
  int rows = 0;
  for (auto _ : state) {
    Table t("ulbrot", ulbrotSchema());
    CustomerRows r(t);
    rows = sotValues(w.index, w.m(), o, r).computed;
    benchmark::DoNotOptimize(r.table().count());
  }
  state.counters["rows"] = rows;
  bench::meanAgainstTarget(state, state.range(1) == 1 ? 50 : 500);
  o.firstGames = 30;
  const Table fast = computed(w, o);
  o.literalPasses = true;
  const auto t0 = std::chrono::steady_clock::now();
  const Table literal = computed(w, o);
  state.counters["literal_ms"] = msSince(t0);
  bool same = fast.count() == literal.count() && fast.count() > 0;
  for (int r = 1; same && r <= fast.count(); ++r)
    for (int f = 0; same && f < fast.fieldCount(); ++f) same = fast.text(Field{f}, r) == literal.text(Field{f}, r);
  state.counters["same"] = same ? 1 : 0;
}
BENCHMARK(BM_SotCalculation)->UseRealTime()
    ->ArgsProduct({{1, 2, 3}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

void BM_SotRemark(benchmark::State& state) {
  World& w = world();
  SotOptions o;
  o.window = {kToday.addDays(-68), kToday.addDays(6)};
  Table& ulbrot = w.ctx->tables().open(slotOf("ulbrot"), "ulbrot", true);
  {
    CustomerRows rows(ulbrot);
    sotValues(w.index, w.m(), o, rows);
    rows.putInto(ulbrot);
  }
  SotHighlights h;
  int changed = 0, steps = 0;
  for (auto _ : state) {
    h[0].low = h[0].low == 10 ? 15 : 10;
    changed += remarkGames(ulbrot, h);
    ++steps;
    benchmark::DoNotOptimize(marketYields(ulbrot));
  }
  state.counters["rows"] = ulbrot.count();
  state.counters["changed"] = steps ? double(changed) / steps : 0;
  bench::meanAgainstTarget(state, 20);
  w.ctx->tables().close(slotOf("ulbrot"));
}
BENCHMARK(BM_SotRemark)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
