// The odds-average and percentages filters over the full-size demo folder
// "private-demo" (about 800,000 games), opened read-only:
// - BM_OddsAverage/0 (`frmvinsal`) and /1 (the example's strict cut):
//   "Last 90 days" of every league, N 25, both boxes off, `vinsal`
//   refilled in memory; target 1 s;
// - BM_Percentages/0: `frmkemro`, "Next 7 days" of every league; target
//   100 ms; /1: the example, "All current season" (the folder's current
//   season); target 500 ms;
// - each reports the rows it wrote as `rows`, and `same` = 1 when the
//   first 100 rows' counts equal the literal steps beside it (for the odds
//   average three selections over the whole table, each sorted by date;
//   for the percentages one pass over the pool of seasons above 17 per
//   side), 0 otherwise; `literal_ms` the literal steps' time on those rows.
// The match index is built once, as the screens keep it for the session.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "data/coretables.h"
#include "demodata/demodata.h"
#include "football/teamgames.h"
#include "platform/text.h"
#include "private/oddsaverage.h"
#include "private/percentages.h"
#include "private/screentables.h"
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
  Release release = demodata::releaseFor(kToday);

  World() {
    ctx = bench::openPrivateDemo(services);
    const auto t0 = std::chrono::steady_clock::now();
    index.updateDated(m());
    index.teams().sync(m());
    std::printf("dated games and team index: %.1f ms over %d games\n", msSince(t0), m().count());
  }
  const Table& m() { return ctx->tables().at(zelkor::slot::meciuri); }
  const Table& l() { return ctx->tables().at(zelkor::slot::campionate); }
};

World& world() {
  static World w;
  return w;
}

std::string_view trimmed(const Table& t, const char* f, int r) { return text::trim(t.raw(t.field(f), r)); }

// The literal steps of one odds-average row: each history a selection over
// the whole table, sorted newest first; its counts as the row stores them.
std::vector<int> literalOddsRow(const Table& m, int rec, int n, bool strict, int s) {
  const std::string league(trimmed(m, "codmeci", rec).substr(0, 4)), home(trimmed(m, "codechipa1", rec)),
      away(trimmed(m, "codechipa2", rec));
  const Field date = m.field("datameci"), s1 = m.field("scor1"), s2 = m.field("scor2"), sez = m.field("sezonul");
  const Date day = m.date(date, rec);
  auto select = [&](auto&& keep) {
    std::vector<int> out = m.select([&](int x) {
      return trimmed(m, "stare", x) == "J" && trimmed(m, "codmeci", x).substr(0, 4) == league &&
             (!strict || m.date(date, x) < day) && keep(x);
    });
    std::ranges::sort(out, [&](int a, int b) {
      return m.date(date, a) != m.date(date, b) ? m.date(date, b) < m.date(date, a) : a > b;
    });
    return out;
  };
  auto counts = [&](std::vector<int> rows, bool cut, bool awaySide) {
    if (cut && int(rows.size()) > n) rows.resize(size_t(n));
    std::vector<int> c(10, 0);
    for (int x : rows) {
      const int h = int(m.num(s1, x)), a = int(m.num(s2, x)), own = awaySide ? a : h, other = awaySide ? h : a;
      const int t = h + a;
      const int v[10] = {1, own > other, own == other, own < other, t > 1, t < 2, t > 2, t < 3, t > 3, t < 4};
      for (size_t i = 0; i < 10; ++i) c[i] += v[i];
    }
    return c;
  };
  std::vector<int> out = counts(select([&](int x) { return trimmed(m, "codechipa1", x) == home; }), true, false);
  const std::vector<int> a = counts(select([&](int x) { return trimmed(m, "codechipa2", x) == away; }), true, true);
  const std::vector<int> h2h = counts(select([&](int x) {
                                        return trimmed(m, "codechipa1", x) == home &&
                                               trimmed(m, "codechipa2", x) == away &&
                                               football::seasonNumber(m.raw(sez, x)) >= s - 9;
                                      }),
                                      false, false);
  out.insert(out.end(), a.begin(), a.end());
  out.insert(out.end(), h2h.begin(), h2h.end());
  return out;
}

void BM_OddsAverage(benchmark::State& state) {
  World& w = world();
  const bool strict = state.range(0) == 1;
  OddsAverageOptions o;
  o.from = kToday.addDays(-90);
  o.to = kToday.addDays(-1);
  o.seasons = ScreenSeasons::fixed(w.release.vpsezoncurent, w.release.vpsezoncurentv);
  o.atLeast = false;
  o.strictlyBefore = strict;
  Table vinsal("vinsal", vinsalSchema());
  for (auto _ : state) oddsAverage(w.index, w.m(), w.l(), o, vinsal);
  state.counters["rows"] = vinsal.count();
  const auto t0 = std::chrono::steady_clock::now();
  bool same = vinsal.count() > 0;
  const char* fields[30] = {"gamesh", "winh",  "drawh", "losth", "o15h",     "u15h",   "o25h",   "u25h",
                            "o35h",   "u35h",  "gamesa", "wina", "drawa",    "losta",  "o15a",   "u15a",
                            "o25a",   "u25a",  "o35a",  "u35a",  "gamesh2h", "h2hh",   "h2hd",   "h2ha",
                            "h2ho15", "h2hu15", "h2ho25", "h2hu25", "h2ho35", "h2hu35"};
  const Field code = w.m().field("codmeci");
  int rec = 1;
  for (int r = 1; r <= std::min(100, vinsal.count()); ++r) {
    const std::string c = vinsal.str(vinsal.field("codmeci"), r);
    rec = w.m().locate([&](int x) { return text::trim(w.m().raw(code, x)) == c; }, 1);
    const std::vector<int> lit = literalOddsRow(w.m(), rec, o.lastGames, strict, football::seasonNumber(o.seasons.of(c)));
    for (size_t i = 0; i < 30; ++i) same = same && int(vinsal.num(vinsal.field(fields[i]), r)) == lit[i];
  }
  state.counters["literal_ms"] = msSince(t0);
  state.counters["same"] = same ? 1 : 0;
  bench::meanAgainstTarget(state, 1000);
}
BENCHMARK(BM_OddsAverage)->UseRealTime()->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Percentages(benchmark::State& state) {
  World& w = world();
  const bool season = state.range(0) == 1;
  PercentagesOptions o;
  o.from = kToday;
  o.to = kToday.addDays(7);
  o.allCurrentSeason = season;
  if (season) o.seasons = ScreenSeasons::fixed(w.release.vpsezoncurent, w.release.vpsezoncurentv);
  Table kemro("kemro", kemroSchema());
  for (auto _ : state) percentages(w.index, w.m(), w.l(), o, kemro);
  state.counters["rows"] = kemro.count();
  // The literal per-side passes: every game of the pool, its league,
  // state, season and team tested, counted by games and by both scoring.
  const auto t0 = std::chrono::steady_clock::now();
  const Table& m = w.m();
  const std::vector<int> pool = m.select([&](int x) { return football::seasonNumber(m.raw(m.field("sezonul"), x)) > 17; });
  bool same = kemro.count() > 0;
  for (int r = 1; r <= std::min(100, kemro.count()); ++r) {
    const std::string c = kemro.str(kemro.field("codmeci"), r);
    const int s = football::seasonNumber(o.seasons.of(c));
    for (const char* side : {"codechipa1", "codechipa2"}) {
      const std::string team = kemro.str(kemro.field(side), r);
      int games = 0, btts = 0;
      for (int x : pool)
        if (trimmed(m, "stare", x) == "J" && trimmed(m, "codmeci", x).substr(0, 4) == c.substr(0, 4) &&
            football::seasonNumber(m.raw(m.field("sezonul"), x)) == s &&
            (trimmed(m, "codechipa1", x) == team || trimmed(m, "codechipa2", x) == team)) {
          ++games;
          btts += m.num(m.field("scor1"), x) > 0 && m.num(m.field("scor2"), x) > 0;
        }
      const bool home = side[9] == '1';
      same = same && kemro.num(kemro.field(home ? "gamesh" : "gamesa"), r) == games &&
             std::abs(kemro.num(kemro.field(home ? "perbttsh" : "perbttsa"), r) -
                      (games ? 100.0 * btts / games : 0.0)) < 1e-4;
    }
  }
  state.counters["literal_ms"] = msSince(t0);
  state.counters["same"] = same ? 1 : 0;
  bench::meanAgainstTarget(state, season ? 500 : 100);
}
BENCHMARK(BM_Percentages)->UseRealTime()->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
