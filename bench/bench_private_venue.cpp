// The venue-record filter, its similar-match statistics and the
// parameter-set export over the full-size demo folder "private-demo",
// opened read-only:
// - BM_VenueRecords: `frmpelmar`, "Next 10 days" of every league, N 10,
//   D 75, option 1 with X 5, both statistics (the grid's repaints aside);
//   target 300 ms;
// - BM_SimilarStats: the similar sample and its figures alone for 2,000
//   rows at D = 75, option 1; target 150 ms;
// - BM_ParameterSet: `frmfalzo`, a month of every league, L 50, D 15;
//   target 1 s a set.
// Beside each, the literal passes of the steps on 50 rows (each history
// or sample a selection over the whole match table, sorted by date where
// the steps sort), `literal_ms` their time and `same` = 1 when every field
// they give agrees with the engine's. The match index and the similar
// pool are built once, as the screens keep them for the session.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "data/codes.h"
#include "data/coretables.h"
#include "demodata/demodata.h"
#include "football/matchstate.h"
#include "football/teamgames.h"
#include "platform/text.h"
#include "private/parametersets.h"
#include "private/periods.h"
#include "private/similarstats.h"
#include "private/venuerecords.h"
#include "support/privatedemo.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::privatescreens;

namespace {

using bench::msSince;

// Three benchmarks time the engine on one shared World, then recompute the first rows with plain
// scans of the match table and compare them field by field. world() builds the indexes, pool and
// columns before a timed loop starts, so their cost stays out of the iterations. The literal
// helpers take the table, a record number and the options, but none of the indexes, which keeps
// the comparison independent of what it checks. The comparison runs after the loop, on the rows
// the last iteration left.
const Date kToday = Date::fromYmd(2025, 3, 1);
constexpr int kLiteralRows = 50;

// Member order matters: services is declared before ctx, so it exists when the constructor body
// opens the context with it, and it is destroyed after it.
struct World {
  bench::BenchServices services{{kToday, 12 * 3600000}};
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;
  SimilarPool pool;
  Release release = demodata::releaseFor(kToday);

  World() {
    ctx = bench::openPrivateDemo(services);
    auto t0 = std::chrono::steady_clock::now();
    index.updateDated(m());
    index.teams().sync(m());
    std::printf("dated games and team index: %.1f ms over %d games\n", msSince(t0), m().count());
    t0 = std::chrono::steady_clock::now();
    // The pool is filled and queried once here, so the one-off cost falls in the printed build
    // time instead of the first timed iteration.
    pool.games.sync(m());
    // The league cells are made on the first league query.
    pool.games.forEachLeagueGame(m(), "0101", kToday, 1500, 1, 1500, 1, [](const football::SimilarGames::Game&) {});
    std::printf("similar pool: %.1f ms over %d games\n", msSince(t0), pool.games.size());
    t0 = std::chrono::steady_clock::now();
    pool.columns.sync(m());
    std::printf("sample columns: %.1f ms\n", msSince(t0));
  }
  const Table& m() { return ctx->tables().at(zelkor::slot::meciuri); }
  const Table& l() { return ctx->tables().at(zelkor::slot::campionate); }
  const Table& e() { return ctx->tables().at(zelkor::slot::echipe); }
  // Sets the current season and leaves the other options at their defaults. The engine and
  // literalSample get equal options, so a changed default moves both sides together.
  SimilarOptions similar() const {
    SimilarOptions o;
    o.currentSeason = release.vpsezoncurent;
    return o;
  }
};

// The static is built on the first call, from inside a benchmark body, so listing the benchmarks
// opens no folder.
World& world() {
  static World w;
  return w;
}

// Returns a view, not a copy; the literal passes store the values they keep across a scan in a
// std::string.
std::string_view trimmed(const Table& t, const Field f, int r) { return text::trim(t.raw(f, r)); }

// Newest first, of one day the later record first.
void newestFirst(const Table& m, std::vector<int>& rows) {
  const Field date = m.field("datameci");
  // The record number breaks ties because the sort is not stable and the caller cuts the list
  // afterwards. With records 5 and 9 on one day and a cut at 1, record 9 stays.
  std::ranges::sort(rows, [&](int a, int b) {
    return m.date(date, a) != m.date(date, b) ? m.date(date, b) < m.date(date, a) : a > b;
  });
}

// The literal venue record of one side: a selection over the whole table.
VenueRecord literalVenue(const Table& m, int rec, bool home, int n) {
  const Field code = m.field("codmeci"), side = m.field(home ? "codechipa1" : "codechipa2"),
              state = m.field("stare"), date = m.field("datameci"), s1 = m.field("scor1"), s2 = m.field("scor2"),
              p1 = m.field("scorp1"), p2 = m.field("scorp2");
  const std::string country(trimmed(m, code, rec).substr(0, 2)), team(trimmed(m, side, rec));
  const Date day = m.date(date, rec);
  // The date test is strict, so the game itself and others of its day are left out. The country is
  // the first two characters of the code, so games from the team's other leagues there count too.
  std::vector<int> rows = m.select([&](int x) {
    return trimmed(m, code, x).substr(0, 2) == country && trimmed(m, state, x) == "J" && trimmed(m, side, x) == team &&
           m.date(date, x) < day;
  });
  newestFirst(m, rows);
  // The cut must follow the sort, or it would keep the lowest record numbers instead of the latest
  // games.
  if (int(rows.size()) > n) rows.resize(size_t(n));
  VenueRecord out;
  for (int x : rows) {
    // Goals are seen from the chosen side: for the away team of a 1-2 game, own is 2 and other is
    // 1, a win.
    const int own = int(m.num(home ? s1 : s2, x)), other = int(m.num(home ? s2 : s1, x));
    const int half = int(m.num(p1, x) + m.num(p2, x));
    // The order must match kNames in BM_VenueRecords, as the two are paired by position. A 2-1 win
    // with one first-period goal adds to won, over25, bttsy and over05, but not to over35 (3 > 3)
    // or over15 (1 > 1).
    const bool hits[8] = {own > other,          own < other,            own + other > 2, own + other > 3,
                          own > 0 && other > 0, own == 1 && other == 1, half > 0,        half > 1};
    for (size_t i = 0; i < 8; ++i) out.counts[i] += hits[i];
  }
  return out;
}

// The literal similar sample's size: a selection over the whole table.
int literalSample(const Table& m, int rec, const SimilarOptions& o) {
  const Field code = m.field("codmeci"), state = m.field("stare"), date = m.field("datameci"),
              season = m.field("sezonul"), eh = m.field("elohomeo"), ea = m.field("eloawayo");
  const std::string league(trimmed(m, code, rec).substr(0, 4));
  const Date day = m.date(date, rec);
  const double h = m.num(eh, rec), a = m.num(ea, rec), d = o.eloBand;
  const int s = codes::value(o.currentSeason);
  // Both ratings must lie within the band, ends included: 1500 with a band of 75 accepts 1425 to
  // 1575. The season bound is exclusive: season 25 with 5 last seasons keeps 21 and later. The v
  // >= 0 test still matters when that bound is negative, where a season value of -1 could pass.
  return int(m.select([&](int x) {
               const int v = codes::value(trimmed(m, season, x));
               return v >= 0 && v > s - o.lastSeasons && trimmed(m, state, x) == "J" &&
                      sampleCountry(m.raw(code, x)) && trimmed(m, code, x).substr(0, 4) == league &&
                      m.date(date, x) < day && m.num(eh, x) >= h - d && m.num(eh, x) <= h + d &&
                      m.num(ea, x) >= a - d && m.num(ea, x) <= a + d;
             })
                 .size());
}

void BM_VenueRecords(benchmark::State& state) {
  World& w = world();
  VenueOptions o;
  o.window = PeriodWindow::of(Period::Next10Days, kToday);
  o.similar = w.similar();
  Table pelmar("pelmar", pelmarSchema());
  for (auto _ : state) {
    CustomerRows rows(pelmar);
    venueRecords(w.index, w.pool, w.m(), w.l(), w.e(), o, rows);
    // Writing the rows to the table is part of the timed work.
    rows.putInto(pelmar);
  }
  state.counters["rows"] = pelmar.count();
  const auto t0 = std::chrono::steady_clock::now();
  // Starts false on an empty result, so a run without rows cannot report agreement.
  bool same = pelmar.count() > 0;
  const Field code = w.m().field("codmeci");
  static const char* kNames[] = {"won", "lost", "over25", "over35", "bttsy", "cs11", "over05", "over15"};
  for (int r = 1; r <= std::min(kLiteralRows, pelmar.count()); ++r) {
    const std::string c = pelmar.str(pelmar.field("codmeci"), r);
    // The output row is tied back to its match record through the game code, and this lookup is
    // counted in literal_ms.
    const int rec = w.m().locate([&](int x) { return trimmed(w.m(), code, x) == c; }, 1);
    const VenueRecord h = literalVenue(w.m(), rec, true, o.lastGames), a = literalVenue(w.m(), rec, false, o.lastGames);
    for (size_t i = 0; i < 8; ++i) {
      same = same && int(pelmar.num(pelmar.field(std::string("home") + kNames[i]), r)) == h.counts[i];
      same = same && int(pelmar.num(pelmar.field(std::string("away") + kNames[i]), r)) == a.counts[i];
    }
    // Checks the size of the similar sample, not the figures drawn from it.
    same = same && int(pelmar.num(pelmar.field("validated"), r)) == literalSample(w.m(), rec, o.similar);
  }
  state.counters["literal_ms"] = msSince(t0);
  state.counters["same"] = same ? 1 : 0;
  bench::meanAgainstTarget(state, 300);
}
BENCHMARK(BM_VenueRecords)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SimilarStats(benchmark::State& state) {
  World& w = world();
  std::vector<int> games = periodGames(w.index, w.m(), {kToday.addDays(-60), kToday}, LeagueScope::allLeagues(),
                                       {.recordOrder = true});
  if (games.size() > 2000) games.resize(2000);
  std::vector<SimilarRow> rows;
  // Built outside the timed loop. rows[i] and games[i] describe the same match, which the check
  // below relies on.
  for (int rec : games) rows.push_back(SimilarRow::ofMatch(w.m(), rec));
  long long n = 0;
  for (auto _ : state) {
    // Constructed anew in each iteration, so its set-up is timed as well.
    SimilarStats stats(w.pool, w.index.teams(), w.m(), w.similar());
    // Reset per pass, so sampled_games is the total of one pass and does not grow with the
    // iteration count.
    n = 0;
    for (const SimilarRow& r : rows) n += stats.of(r).validated;
    benchmark::DoNotOptimize(n);
  }
  state.counters["rows"] = double(rows.size());
  state.counters["sampled_games"] = double(n);
  const auto t0 = std::chrono::steady_clock::now();
  bool same = !rows.empty();
  SimilarStats stats(w.pool, w.index.teams(), w.m(), w.similar());
  for (size_t i = 0; i < std::min(rows.size(), size_t(kLiteralRows)); ++i)
    same = same && stats.of(rows[i]).validated == literalSample(w.m(), games[i], w.similar());
  state.counters["literal_ms"] = msSince(t0);
  state.counters["same"] = same ? 1 : 0;
  bench::meanAgainstTarget(state, 150);
}
BENCHMARK(BM_SimilarStats)->UseRealTime()->Unit(benchmark::kMillisecond);

// The literal five histories' sizes of one game: HA, HB, AA, AB, DH.
std::array<int, 5> literalHistories(const Table& m, int rec, const ParameterSet& set) {
  const Field code = m.field("codmeci"), state = m.field("stare"), date = m.field("datameci"),
              season = m.field("sezonul"), home = m.field("codechipa1"), away = m.field("codechipa2");
  const std::string c(trimmed(m, code, rec)), h(trimmed(m, home, rec)), a(trimmed(m, away, rec));
  // The fourth character of the game code; a shorter code gives a blank here and in digitOf, so
  // short codes match one another.
  const char digit = c.size() > 3 ? c[3] : ' ';
  const Date day = m.date(date, rec);
  auto either = [&](int x, const std::string& t) { return trimmed(m, home, x) == t || trimmed(m, away, x) == t; };
  auto digitOf = [&](int x) {
    const std::string_view xc = trimmed(m, code, x);
    return xc.size() > 3 ? xc[3] : ' ';
  };
  // Counts a team's records with this digit whatever their state or date, so unplayed and later
  // games raise the limit below.
  auto records = [&](const std::string& t) {
    return int(m.select([&](int x) { return either(x, t) && digitOf(x) == digit; }).size());
  };
  // One limit serves both teams. With last 50 and 34 and 41 records, k is 34; if 30 and 38 earlier
  // games were played, ha is 30 and aa is 34.
  const int k = std::min({set.last, records(h), records(a)});
  auto earlier = [&](auto&& keep) {
    std::vector<int> rows = m.select([&](int x) {
      const std::string_view xc = trimmed(m, code, x);
      return trimmed(m, state, x) == "J" && m.date(date, x) < day && digitOf(x) == digit &&
             xc.substr(0, 2) != "90" && xc.substr(0, 2) != "95" && keep(x);
    });
    // Callers take just the size of the list, so the sort affects the time and not the result.
    newestFirst(m, rows);
    return rows;
  };
  auto season23 = [&](int x) { return football::seasonNumber(m.raw(season, x)) == 23; };
  const int ha = std::min(k, int(earlier([&](int x) { return either(x, h); }).size()));
  const int aa = std::min(k, int(earlier([&](int x) { return either(x, a); }).size()));
  // The season 23 histories, hb and ab, are not cut by k.
  const int hb = int(earlier([&](int x) { return either(x, h) && season23(x); }).size());
  const int ab = int(earlier([&](int x) { return either(x, a) && season23(x); }).size());
  // Meetings of the two teams at either venue, cut by the set's own direct limit instead of k.
  const int dh = std::min(set.direct, int(earlier([&](int x) { return either(x, h) && either(x, a); }).size()));
  return {ha, hb, aa, ab, dh};
}

void BM_ParameterSet(benchmark::State& state) {
  World& w = world();
  const ParameterSetOptions o{kToday.addDays(-30), kToday, LeagueScope::allLeagues()};
  const ParameterSet set{50, 15};
  Table falzo("falzo", falzoSchema());
  for (auto _ : state) {
    CustomerRows rows(falzo);
    parameterSet(w.index, w.m(), w.l(), o, set, rows);
    rows.putInto(falzo);
  }
  state.counters["rows"] = falzo.count();
  const auto t0 = std::chrono::steady_clock::now();
  bool same = falzo.count() > 0;
  // The same options must be used as in the timed run: output row r is compared with games[r - 1],
  // so both have to list the games in one order.
  const std::vector<int> games = falzoGames(w.index, w.m(), o);
  // In the order literalHistories returns its sizes: ha, hb, aa, ab, dh.
  const char* fields[5] = {"hresp", "hmpt", "aresp", "ampt", "ah2hp"};
  for (int r = 1; r <= std::min(kLiteralRows, falzo.count()); ++r) {
    const std::array<int, 5> lit = literalHistories(w.m(), games[size_t(r - 1)], set);
    for (size_t i = 0; i < 5; ++i) same = same && int(falzo.num(falzo.field(fields[i]), r)) == lit[i];
  }
  state.counters["literal_ms"] = msSince(t0);
  state.counters["same"] = same ? 1 : 0;
  bench::meanAgainstTarget(state, 1000);
}
BENCHMARK(BM_ParameterSet)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
