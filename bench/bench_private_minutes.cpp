// The minute-window share and first-goal window filters over the full-size
// demo folder "private-demo" (about 800,000 games), opened read-only:
// - BM_MinuteShare/0 (`frmjuvet`: season "23", "22" for the calendar-year
//   countries, minutes 1-80) and /1 (`frmexample04`: the current-season
//   copy before each game's day, minutes 1-90): "Next 7 days" of every
//   league, both sides ticked, "Keep only" clear (every row kept with its
//   shares), `juvet` refilled in memory; target 100 ms each;
// - BM_FirstGoalWindow/<score>/<ranks>: every league, minutes 1-15,
//   "H or  A", with and without "Then score is" (1-0 at minute 45), the
//   rank windows off and on (home 1-6, away 1-24); target 500 ms;
// - beside each, `literal_ms` the Parts' literal passes (the share: one
//   pass over the history table per side of each of the first 100 rows;
//   the first goal: one pass over `meciuri`, the copy's windows, thinning
//   and loop) and `same` = 1 when they agree with the engine (the shares
//   of those rows; the kept games and every label's count), else 0.
// The match index is built once, as the screens keep it for the session.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "data/coretables.h"
#include "demodata/demodata.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "football/teamgames.h"
#include "platform/text.h"
#include "private/firstgoal.h"
#include "private/minuteshare.h"
#include "private/screentables.h"
#include "support/privatedemo.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::privatescreens;

namespace {

using bench::msSince;

// Times two filters over one shared set of tables and checks each against a slow row-by-row
// reference. The world opens the demo folder and brings the match index up to date before either
// filter reads it. The engine runs inside the timed loop; the reference then runs on the same
// options and is compared with the last iteration's result, so its cost shows only in
// `literal_ms`. Both references read the tables directly and never touch the index, which makes
// the agreement meaningful.
const Date kToday = Date::fromYmd(2025, 3, 1);

struct World {
  // Declared before the context that is opened with it, so it is destroyed after the context.
  bench::BenchServices services{{kToday, 12 * 3600000}};
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;

  World() {
    ctx = bench::openPrivateDemo(services);
    OpenOptions readOnly;
    readOnly.readOnly = true;
    // crt() reads this slot, so it is opened before the count is printed below.
    ctx->tables().open(zelkor::slot::meciuricrt, "meciuricrt", false, readOnly);
    const auto t0 = std::chrono::steady_clock::now();
    index.updateDated(m());
    index.update(m());
    index.teams().sync(m());
    std::printf("dated games, groups and team index: %.1f ms over %d games (%d in the current-season copy)\n",
                msSince(t0), m().count(), crt().count());
  }
  const Table& m() { return ctx->tables().at(zelkor::slot::meciuri); }
  const Table& crt() { return ctx->tables().at(zelkor::slot::meciuricrt); }
  const Table& l() { return ctx->tables().at(zelkor::slot::campionate); }
};

World& world() {
  // Both benchmarks call this ahead of their timed loop, so building the index is not measured.
  static World w;
  return w;
}

// Returns a view into the field, not a copy; literalShare copies the codes it keeps across rows
// into strings.
std::string_view trimmed(const Table& t, Field f, int r) { return text::trim(t.raw(f, r)); }

// The literal side share: one pass over the whole history table.
double literalShare(const Table& h, const Table& m, int rec, bool home, bool example, const SideRule& rule,
                    const ScreenSeasons& seasons) {
  const Field code = h.field("codmeci"), stare = h.field("stare"), sez = h.field("sezonul"), date = h.field("datameci"),
              c1 = h.field("codechipa1"), c2 = h.field("codechipa2"), gh = h.field("mgolh"), ga = h.field("mgola"),
              mgol = h.field("mgol"), s1 = h.field("scor1"), s2 = h.field("scor2");
  // The first four characters of the game code name the league, as in "0101".
  const std::string game(trimmed(m, m.field("codmeci"), rec)), league = game.substr(0, 4);
  const std::string team(trimmed(m, m.field(home ? "codechipa1" : "codechipa2"), rec));
  const Date day = m.date(m.field("datameci"), rec);
  const std::string& season = seasons.of(game);
  int good = 0, games = 0;
  // Outside the example form the window starts at minute 1, whatever the rule's own first minute
  // says.
  const int first = example ? rule.first : 1;
  for (int x = 1; x <= h.recordCount(); ++x) {
    if (h.isDeleted(x) || trimmed(h, stare, x) != "J" || trimmed(h, code, x).substr(0, 4) != league) continue;
    // The example form takes games strictly before the day, so others of the same day are out. The
    // screen form goes by season alone, whatever the date.
    if (example ? !(h.date(date, x) < day) : trimmed(h, sez, x) != season) continue;
    // The team may have played on either side: `home` chose whose share is computed, not the venue
    // of its past games.
    if (trimmed(h, c1, x) != team && trimmed(h, c2, x) != team) continue;
    // Games flagged "1" in `mgol`, or whose goal strings fail the check against the score, leave
    // both the good games and the total.
    if (trimmed(h, mgol, x) == "1" || !football::goalStringCheck(h.raw(gh, x), h.raw(ga, x), h.num(s1, x), h.num(s2, x)))
      continue;
    ++games;
    // A window that ends before it starts yields 0 goals, yet the game still counts and the rule
    // judges that 0. Otherwise the goals of both teams are added.
    const int g = rule.last < first ? 0
                                    : football::goalsInWindow(h.raw(gh, x), first, rule.last) +
                                          football::goalsInWindow(h.raw(ga, x), first, rule.last);
    good += goodGame(g, rule.comparison, rule.line);
  }
  // With no games the share is 0 rather than a division by zero; 3 good games of 4 give 75.
  return games ? 100.0 * good / games : 0.0;
}

void BM_MinuteShare(benchmark::State& state) {
  World& w = world();
  const bool example = state.range(0) == 1;
  MinuteShareOptions o = example ? MinuteShareOptions::example() : MinuteShareOptions::screen();
  o.from = kToday;
  o.to = kToday.addDays(7);
  o.keepOnly = false;
  Table juvet("juvet", juvetSchema());
  for (auto _ : state) minuteShare(w.index, w.m(), w.crt(), w.l(), o, juvet);
  state.counters["rows"] = juvet.count();
  const auto t0 = std::chrono::steady_clock::now();
  // An empty list reports 0 instead of agreeing by default.
  bool same = juvet.count() > 0;
  const Field code = w.m().field("codmeci"), jcode = juvet.field("codmeci");
  const Table& history = example ? w.crt() : w.m();
  int rec = 1;
  for (int r = 1; r <= std::min(100, juvet.count()); ++r) {
    const std::string c = juvet.str(jcode, r);
    // The list row is traced back to its record in `meciuri`, which supplies league, team and day
    // even when the history is the current-season copy.
    rec = w.m().locate([&](int x) { return trimmed(w.m(), code, x) == c; }, 1);
    for (const bool home : {true, false}) {
      // Computed before the comparison, so `literal_ms` covers every row checked even after a
      // mismatch.
      const double lit = literalShare(history, w.m(), rec, home, example, home ? o.home : o.away, o.seasons);
      same = same && std::abs(juvet.num(juvet.field(home ? "percenth" : "percenta"), r) - lit) < 1e-4;
    }
  }
  state.counters["literal_ms"] = msSince(t0);
  state.counters["same"] = same ? 1 : 0;
  bench::meanAgainstTarget(state, 100);
}
BENCHMARK(BM_MinuteShare)->UseRealTime()->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The Part's steps over `meciuri`: the copy, the thinning, the loop.
FirstGoalFigures literalFirstGoal(const Table& m, const FirstGoalOptions& o) {
  const Field code = m.field("codmeci"), sez = m.field("sezonul"), stare = m.field("stare"), p1 = m.field("place1"),
              p2 = m.field("place2"), gh = m.field("mgolh"), ga = m.field("mgola"), s1 = m.field("scor1"),
              s2 = m.field("scor2"), h1 = m.field("scorp1"), h2 = m.field("scorp2");
  // Reads leading digits and stops at the first other character: "12a" gives 12 and a blank gives
  // 0, which falls outside a rank window starting at 1.
  auto val = [](std::string_view s) {
    s = text::trim(s);
    int v = 0;
    for (char c : s) {
      if (c < '0' || c > '9') break;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  // Character k - 1 stands for minute k and '0' means no goal. "00100" gives 3 when searched from
  // 1 and 100, meaning none, when searched from 4.
  auto first = [](std::string_view s, int from) {
    for (int k = from; k <= 90; ++k)
      if (size_t(k) <= s.size() && s[size_t(k - 1)] != '0') return k;
    return 100;
  };
  FirstGoalFigures f;
  for (int x = 1; x <= m.recordCount(); ++x) {
    if (m.isDeleted(x)) continue;
    const std::string_view c = trimmed(m, code, x);
    const int s = val(m.raw(sez, x));
    // League "0101" passes both tests and is accepted from season 5, "0601" fails the first and is
    // accepted from 10; both stop at 19.
    const bool top = val(c.substr(0, 2)) < 6 && val(c.substr(2, 2)) < 3;
    if (s < (top ? 5 : 10) || s > 19) continue;
    if (o.ranks && !(val(m.raw(p1, x)) >= o.homeRankFrom && val(m.raw(p1, x)) <= o.homeRankTo &&
                     val(m.raw(p2, x)) >= o.awayRankFrom && val(m.raw(p2, x)) <= o.awayRankTo))
      continue;
    if (trimmed(m, stare, x) != "J" || c.substr(0, 2) == "90" || c.substr(0, 2) == "95") continue;
    const std::string_view sh = m.raw(gh, x), sa = m.raw(ga, x);
    // The goal minutes must add up to the final score, otherwise the first goal could not be
    // relied on.
    if (football::goalsTotal(sh) != m.num(s1, x) || football::goalsTotal(sa) != m.num(s2, x)) continue;
    const int hm = first(sh, 1), am = first(sa, 1);
    // A goalless game gets 100 here, so a window of 1 to 15 drops it.
    const int fm = std::min(hm, am);
    if (fm < o.first || fm > o.last) continue;
    if (o.scoreAt && (football::goalsInWindow(sh, 1, o.scoreMinute) != o.score1 ||
                      football::goalsInWindow(sa, 1, o.scoreMinute) != o.score2))
      continue;
    // The next goal is looked for after the score minute when one is set, otherwise after the
    // first goal.
    const int ref = o.scoreAt ? o.scoreMinute : fm;
    const int hn = first(sh, ref + 1), an = first(sa, ref + 1);
    // No later goal counts for neither side. If both next goals fall in the same minute, say 60,
    // `an > hn` is false and the game goes to NextAway.
    if (hn != 100 || an != 100) ++f.counts[size_t(hn != 100 && (an == 100 || an > hn) ? FirstGoalFigure::NextHome
                                                                                       : FirstGoalFigure::NextAway)];
    const int h = int(m.num(s1, x)), a = int(m.num(s2, x)), hh = int(m.num(h1, x)), ha = int(m.num(h2, x));
    using F = FirstGoalFigure;
    auto add = [&](F g, bool yes) { f.counts[size_t(g)] += yes; };
    add(F::Home, h > a);
    add(F::Draw, h == a);
    add(F::Away, h < a);
    add(F::HomeHt, hh > ha);
    add(F::DrawHt, hh == ha);
    add(F::AwayHt, hh < ha);
    // Relies on the five Under and the five Over figures being consecutive. For k = 2 a total of 2
    // counts as under and 3 as over.
    for (int k = 0; k < 5; ++k) {
      add(F(int(F::Under05) + k), h + a < k + 1);
      add(F(int(F::Over05) + k), h + a > k);
    }
    add(F::Under15Ht, hh + ha < 2);
    add(F::Under25Ht, hh + ha < 3);
    add(F::Over15Ht, hh + ha > 1);
    add(F::Over25Ht, hh + ha > 2);
    // The order must match the figures from Cs10 on, because the position in this list is added to
    // Cs10.
    constexpr int scores[16][2] = {{1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {3, 2}, {0, 1}, {0, 2},
                                   {1, 2}, {0, 3}, {1, 3}, {2, 3}, {0, 0}, {1, 1}, {2, 2}, {3, 3}};
    bool listed = false;
    for (int k = 0; k < 16; ++k)
      if (h == scores[k][0] && a == scores[k][1]) {
        add(F(int(F::Cs10) + k), true);
        listed = true;
      }
    // Scores outside the list, such as 4-0, land here, so each kept game has exactly one score
    // figure.
    add(F::CsOther, !listed);
    add(F::BothScore, h > 0 && a > 0);
    ++f.total;
  }
  return f;
}

void BM_FirstGoalWindow(benchmark::State& state) {
  World& w = world();
  FirstGoalOptions o;
  o.first = 1;
  o.last = 15;
  o.scoreAt = state.range(0) == 1;
  o.score1 = 1;
  o.score2 = 0;
  o.scoreMinute = 45;
  o.ranks = state.range(1) == 1;
  // The other rank bounds keep the defaults of the options.
  o.homeRankTo = 6;
  Table quilp("quilp", quilpSchema());
  FirstGoalRun run;
  for (auto _ : state) run = firstGoalWindow(w.index, w.m(), w.l(), o, quilp);
  state.counters["rows"] = quilp.count();
  state.counters["candidates"] = run.candidates;
  const auto t0 = std::chrono::steady_clock::now();
  const FirstGoalFigures lit = literalFirstGoal(w.m(), o);
  state.counters["literal_ms"] = msSince(t0);
  // The row count is compared as well, so a list that disagrees with its own figures also reports
  // 0.
  state.counters["same"] = lit.total == run.figures.total && lit.counts == run.figures.counts &&
                                   quilp.count() == run.figures.total
                               ? 1
                               : 0;
  bench::meanAgainstTarget(state, 500);
}
BENCHMARK(BM_FirstGoalWindow)->UseRealTime()->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
