/*
 * Rates a season's played games again, fills a table with them and turns that table into betting
 * figures and display text. runBackTest collects records of the match table, rates both sides into
 * arrays that share one index per game, and only then writes, so the same index links a game to
 * its ratings and its new list record. backTestFigures reads nothing from the run itself, only the
 * records left visible in the list, so it has to come after it. The text functions format those
 * figures.
 */
#include "ratingmaker/backtest.h"

#include <algorithm>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/slots.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "ratingmaker/nextgames.h"
#include "ratingmaker/siderating.h"

namespace zelkor::ratingmaker {

namespace {

// A number in its places; one that needs more room is written in full.
std::string fitted(double v, int width, int decimals) {
  // Stars mean the width was too small; the second try drops the decimals, so 12345 in four places
  // comes out as "12345".
  std::string s = numfmt::str(v, width, decimals);
  if (s.find('*') == std::string::npos) return s;
  return std::string(text::trim(numfmt::str(v, 20, 0)));
}

// Both sides are scaled by ten to stay in whole numbers, and both ends count. With target 70 and
// margin 15 the band is 685 to 715, so 71 passes and 72 does not.
bool within(int rating, int target, int marginTenths) {
  const int r = rating * 10, t = target * 10;
  return r >= t - marginTenths && r <= t + marginTenths;
}

}  // namespace

std::string backTestSeason(const RatingMakerState& state, std::string_view picked) {
  return codes::isCalendarYearLeague(picked) ? state.vpsezonulv : state.vpsezonul;
}

BackTestRun runBackTest(Context& ctx, RatingMakerCache& cache, const RatingMakerState& state,
                        const BackTestOptions& o, Progress& progress) {
  Table& list = ctx.tables().at(slot::meciurigridrs22);
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  // Emptied before the league is looked at, so a run that finds no games leaves no earlier result
  // behind.
  list.zap();
  BackTestRun run;
  // The league's played games whose season's value is the window's, in
  // table order.
  const int season = football::seasonNumber(backTestSeason(state, o.picked));
  const std::string league = o.picked.substr(0, std::min<size_t>(4, o.picked.size()));
  std::vector<int> games;
  // A code shorter than four characters gets -1, which skips the collection below and ends in a
  // run of 0 games.
  const int key = league.size() == 4 ? football::leagueKey(league) : -1;
  if (season >= 0 && key >= 0) {
    cache.matches.update(m);
    for (int r : cache.matches.games().leagueRecords(key))
      if (football::isPlayed(m.raw(f.stare, r)) && football::seasonNumber(m.raw(f.sezonul, r)) == season)
        games.push_back(r);
  }
  const int n = int(games.size());
  run.tested = n;
  std::vector<double> home(static_cast<size_t>(n), 0), away(static_cast<size_t>(n), 0);
  std::vector<bool> awayRated(static_cast<size_t>(n), false), failed(static_cast<size_t>(n), false);
  {
    // The block ends the progress run before the table is written; its range is at least 1 even
    // with no games.
    ProgressRun bar(progress, std::max(1, n));
    bar->step(0);
    bar->status("");
    for (int i = 0; i < n; ++i) {
      const int r = games[size_t(i)];
      SideRequest q;
      q.league = std::string(m.raw(f.codmeci, r).substr(0, 4));
      q.date = m.date(f.datameci, r);
      q.team = std::string(text::trim(m.raw(f.codechipa1, r)));
      q.opponent = std::string(text::trim(m.raw(f.codechipa2, r)));
      try {
        home[size_t(i)] = rateSide(cache.teams, m, q, o.rows.home, state.vpsezonul).rating;
      } catch (const Failure&) {
        run.readFailed = true;
      }
      // The cast cuts the fraction off before the test, so 71.9 is judged as 71. After a failed
      // read the rating is still 0 and is tested as such.
      if (!within(int(home[size_t(i)]), o.home, o.homeMargin)) {
        failed[size_t(i)] = true;
        bar->status(processingText(i + 1, n));
        continue;
      }
      std::swap(q.team, q.opponent);
      q.side = 2;
      try {
        away[size_t(i)] = rateSide(cache.teams, m, q, o.rows.away, state.vpsezonul).rating;
      } catch (const Failure&) {
        run.readFailed = true;
      }
      awayRated[size_t(i)] = true;
      if (!within(int(away[size_t(i)]), o.away, o.awayMargin)) failed[size_t(i)] = true;
      bar->status(processingText(i + 1, n));
      bar->step(i + 1);
    }
    bar->status("");
    bar->step(0);
  }
  if (n == 0) return run;
  try {
    // Game i becomes record first + i. Flagging records deleted does not renumber them, so this
    // holds for all the writes below.
    const int first = list.recordCount() + 1;
    list.appendRecords(m, games, {list.field("elohomedif"), list.field("eloawaydif"), list.field("home"), list.field("away")});
    std::vector<int> recs, awayRecs;
    std::vector<double> awayValues;
    for (int i = 0; i < n; ++i) {
      recs.push_back(first + i);
      if (awayRated[size_t(i)]) {
        awayRecs.push_back(first + i);
        awayValues.push_back(away[size_t(i)]);
      }
    }
    list.setNums(list.field("home"), recs, home);
    list.setNums(list.field("away"), awayRecs, awayValues);
    for (int i = 0; i < n; ++i)
      if (failed[size_t(i)]) list.remove(first + i);
      else ++run.passed;
  } catch (const Failure&) {
    // A second failure while emptying is swallowed, so that the rethrow passes on the first one.
    try {
      list.zap();
    } catch (const Failure&) {
    }
    throw;
  }
  return run;
}

BackTestFigures backTestFigures(const Table& list) {
  BackTestFigures out;
  const Field s1 = list.field("scor1"), s2 = list.field("scor2");
  const std::array<Field, 5> price{list.field("cotaa"), list.field("cotae"), list.field("cotad"),
                                   list.field("cotao"), list.field("cotau")};
  std::array<double, 5> returns{};
  list.forEach([&](int r) {
    ++out.games;
    const double a = list.num(s1, r), b = list.num(s2, r);
    // Same order as Outcome, and the prices follow it for the first five. A 2-1 game meets
    // HomeWin, Over and BothScore.
    const std::array<bool, kOutcomes> met{a > b, a == b, a < b, a + b > 2, a + b < 3, football::bothScored(a, b),
                                          !football::bothScored(a, b)};
    for (int k = 0; k < kOutcomes; ++k) {
      if (!met[size_t(k)]) continue;
      ++out.outcomes[size_t(k)].count;
      if (k < 5) returns[size_t(k)] += list.num(price[size_t(k)], r);
    }
  });
  const int n = out.games;
  for (int k = 0; k < kOutcomes; ++k) {
    OutcomeFigure& o = out.outcomes[size_t(k)];
    if (!n) continue;
    o.share = 100.0 * o.count / n;
    // One unit is staked on every game for each outcome: 12 games whose 5 home wins have prices
    // adding up to 13.5 yield 100 * (13.5 - 12) / 12 = 12.5. An outcome that never came in yields
    // -100.
    if (k < 5) o.yield = 100.0 * (returns[size_t(k)] - n) / n;
  }
  return out;
}

std::string totalGamesText(int n) { return "Total no. games: " + fitted(n, 4, 0); }

std::string outcomeText(Outcome o, const OutcomeFigure& f) {
  std::string s = fitted(f.count, 3, 0) + " (" + fitted(f.share, 5, 2) + "%)/ ";
  if (o == BothScore || o == NotBoth) return s + "NA";
  return s + fitted(f.yield, 5, 2) + "%";
}

}  // namespace zelkor::ratingmaker
