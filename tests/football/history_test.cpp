// The match-history sample: random queries against a literal scan of the
// generated folder's match table, and the cut's and windows' edge cases on
// small tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "data/coretables.h"
#include "football/history.h"
#include "football/matchindex.h"
#include "football/samples.h"
#include "platform/text.h"
#include "support/demotemplate.h"
#include "support/historyqueries.h"

namespace zelkor::football {
namespace {

// The reference: every record tested in record order by the query's
// conditions as written, sorted by date, then cut and held to the prices.
std::vector<int> scanned(const Table& t, const HistoryQuery& q) {
  const MatchFields f(t);
  // Field text may carry trailing blanks, so it is trimmed before it is compared for equality.
  auto trimmed = [&](Field fd, int r) { return std::string(text::trimRight(t.raw(fd, r))); };
  // A cut with a count of 0 changes the meaning of the query: it asks for the games on the given
  // day instead of those before it.
  const bool dayOnly = q.last != LastCut::None && q.lastCount == 0;
  std::vector<int> rows;
  // Record numbers start at 1, and deleted records are still within recordCount, so they have to
  // be skipped one by one.
  for (int r = 1; r <= t.recordCount(); ++r) {
    if (t.isDeleted(r) || trimmed(f.stare, r) != "J") continue;
    const std::string code = trimmed(f.codmeci, r);
    if (q.league >= 0) {
      // Adding 10000 and dropping the first digit pads with zeros to four digits: league 101 gives
      // "10101" and then "0101", the form at the start of a match code.
      const std::string want = std::to_string(10000 + q.league).substr(1);
      if (code.substr(0, 4) != want) continue;
    }
    if (q.seasons && std::ranges::find(*q.seasons, trimmed(f.sezonul, r)) == q.seasons->end()) continue;
    if (q.minuteDataOnly && trimmed(f.mgol, r) == "1") continue;
    const int day = t.date(f.datameci, r).julian();
    // An empty date sets no limit at all. Otherwise the day itself is left out, except for a
    // day-only query, which wants nothing else.
    if (!q.before.empty() && (dayOnly ? day != q.before.julian() : day >= q.before.julian())) continue;
    // Code and season must both match, so a game with the same code in another season stays in.
    if (!q.leaveOutCode.empty() && code == q.leaveOutCode && trimmed(f.sezonul, r) == q.leaveOutSeason) continue;
    if (!q.team.empty()) {
      const std::string home = trimmed(f.codechipa1, r), away = trimmed(f.codechipa2, r);
      bool keep = false;
      const bool homeOk = home == q.team && q.venue != Venue::Away;
      const bool awayOk = away == q.team && q.venue != Venue::Home;
      // On a day-only query the venue still applies, but the opponent choice is ignored.
      if (dayOnly) {
        keep = homeOk || awayOk;
      } else {
        // The rating tested is the opponent's: the away rating when the team plays at home, the
        // home rating when it plays away. Both bounds belong to the window.
        const double lo = q.ratingReference - q.ratingWindow, hi = q.ratingReference + q.ratingWindow;
        if (q.opponents == Opponents::All) keep = homeOk || awayOk;
        if (q.opponents == Opponents::SimilarRating)
          keep = (homeOk && t.num(f.eloawayo, r) >= lo && t.num(f.eloawayo, r) <= hi) ||
                 (awayOk && t.num(f.elohomeo, r) >= lo && t.num(f.elohomeo, r) <= hi);
        if (q.opponents == Opponents::Meetings) keep = (homeOk && away == q.opponent) || (awayOk && home == q.opponent);
      }
      if (!keep) continue;
    }
    rows.push_back(r);
  }
  // The stable sort keeps games of one day in record order. The sample is compared as a whole
  // vector, so this order is part of the expected result.
  std::stable_sort(rows.begin(), rows.end(),
                   [&](int a, int b) { return t.date(f.datameci, a) < t.date(f.datameci, b); });
  if (q.last == LastCut::Games && q.lastCount > 0 && rows.size() > size_t(q.lastCount)) {
    // The date of the n-th game from the end becomes the limit, and only earlier days are erased.
    // Games sharing that date all stay, so the result can be longer than lastCount.
    const int nth = t.date(f.datameci, rows[rows.size() - size_t(q.lastCount)]).julian();
    std::erase_if(rows, [&](int r) { return t.date(f.datameci, r).julian() < nth; });
  }
  if ((q.last == LastCut::Days || q.last == LastCut::Months) && q.lastCount > 0) {
    // A month counts as 30 days, so two months reach back 60 days, and the first day is still
    // included. The query needs a date for this cut.
    const int first = q.before.julian() - (q.last == LastCut::Days ? 1 : 30) * q.lastCount;
    std::erase_if(rows, [&](int r) { return t.date(f.datameci, r).julian() < first; });
  }
  // The order must follow the price kinds, because k picks both the field here and the window in
  // the query.
  const Field prices[] = {f.cotaa, f.cotae, f.cotad, f.cotao, f.cotau};
  for (int k = 0; k < kPriceKinds; ++k) {
    const PriceWindow w = q.prices[size_t(k)];
    // The window 0 to 100 stands for no condition. Without this line it would drop games priced
    // above 100.
    if (w.low == 0 && w.high == 100) continue;
    std::erase_if(rows, [&](int r) { return t.num(prices[k], r) < w.low || t.num(prices[k], r) > w.high; });
  }
  return rows;
}

TEST(HistorySample, RandomQueriesEqualALiteralScan) {
  Table t = zelkor::testing::smallDemoMatches();
  const MatchFields f(t);
  // Removed before the index is first built, so the sampler must leave out a record that was
  // already deleted.
  t.remove(5);
  MatchIndex index;
  HistorySampler sampler(index, t);

  // Queries are drawn around real games: their teams, leagues, seasons,
  // dates and ratings.
  std::vector<int> played;
  t.forEach([&](int r) {
    if (t.raw(f.stare, r).starts_with("J")) played.push_back(r);
  });
  ASSERT_GT(played.size(), 500u);
  // Needed because the seasons are read straight from the index on the next line. The sampler
  // itself needs no such call, as the samples after the removal below show.
  index.updateDated(t);
  const std::vector<std::string> allSeasons = index.dated().seasons();
  std::mt19937 rng(20);
  for (int round = 0; round < 400; ++round) {
    const HistoryQuery q = zelkor::testing::randomHistoryQuery(t, f, played, allSeasons, rng);
    SCOPED_TRACE("round " + std::to_string(round) + " team " + q.team + " league " + std::to_string(q.league));
    ASSERT_EQ(sampler.sample(q), scanned(t, q));
  }
  // A write moves the index on: the sample follows the table.
  HistoryQuery all;
  all.league = leagueKey(t.raw(f.codmeci, played[0]));
  const size_t before = sampler.sample(all).size();
  t.remove(played[0]);
  // The removed game belongs to the league asked for, and the query has no other condition, so
  // exactly one game must go.
  EXPECT_EQ(sampler.sample(all).size(), before - 1);
  EXPECT_EQ(sampler.sample(all), scanned(t, all));
}

// ---- edge cases on a small table ----

struct Fixture {
  // The fields below are initialised from this table, so it has to be declared before them.
  Table t{"meciuri", meciuriSchema()};
  MatchFields f{t};
  MatchIndex index;
  int game(Date day, const char* home, const char* away, const char* season = "25", const char* stare = "J") {
    const int r = t.append();
    // The first four characters put all games in league 101, and the record number gives each its
    // own code.
    t.setStr(f.codmeci, r, "0101" + std::to_string(100000 + r));
    t.setStr(f.sezonul, r, season);
    t.setStr(f.codechipa1, r, home);
    t.setStr(f.codechipa2, r, away);
    t.setStr(f.stare, r, stare);
    t.setDate(f.datameci, r, day);
    return r;
  }
  // A new sampler is made for each call, but the index is shared, so it has to notice writes made
  // to the table between two samples.
  std::vector<int> sample(const HistoryQuery& q) { return HistorySampler(index, t).sample(q); }
};

const Date kSaturday = Date::fromYmd(2025, 3, 1);

TEST(HistorySample, LastGamesKeepTheNthDayWhole) {
  Fixture x;
  const int a = x.game(kSaturday.addDays(-30), "H", "B");
  const int b = x.game(kSaturday.addDays(-20), "H", "C", "24");
  const int c = x.game(kSaturday.addDays(-10), "H", "D");
  const int d = x.game(kSaturday.addDays(-10), "E", "H");
  x.game(kSaturday, "H", "F");                          // the cut-off day itself
  x.game(kSaturday.addDays(-5), "H", "G", "25", "S");   // not played
  HistoryQuery q;
  q.team = "H";
  q.before = kSaturday;
  q.last = LastCut::Games;
  q.lastCount = 5;
  EXPECT_EQ(x.sample(q), (std::vector<int>{a, b, c, d}));  // fewer than five: all of them
  q.seasons = std::vector<std::string>{"25"};
  // Game b is of season 24, so it falls out.
  EXPECT_EQ(x.sample(q), (std::vector<int>{a, c, d}));
  q.seasons.reset();
  q.lastCount = 1;
  // The unplayed game five days before does not count as the last one. The newest played game is
  // d, and its day also brings in c.
  EXPECT_EQ(x.sample(q), (std::vector<int>{c, d}));  // the last day's two games both count
  q.venue = Venue::Home;
  // The venue is applied before the cut: c is the last home game, not what remains of the last
  // game overall.
  EXPECT_EQ(x.sample(q), (std::vector<int>{c}));
}

TEST(HistorySample, DaysAndMonthsEndTheDayBefore) {
  Fixture x;
  const int prevSaturday = x.game(kSaturday.addDays(-7), "H", "B");
  const int eightDays = x.game(kSaturday.addDays(-8), "H", "B");
  const int friday = x.game(kSaturday.addDays(-1), "B", "H");
  x.game(kSaturday, "H", "C");
  const int sixtyDays = x.game(kSaturday.addDays(-60), "H", "D");
  x.game(kSaturday.addDays(-61), "H", "D");
  HistoryQuery q;
  q.team = "H";
  q.before = kSaturday;
  q.last = LastCut::Days;
  q.lastCount = 7;
  // Seven days reach back to the previous Saturday and include it, while the game of eight days
  // before is out. The game on the day itself never counts.
  EXPECT_EQ(x.sample(q), (std::vector<int>{prevSaturday, friday}));
  q.last = LastCut::Months;
  q.lastCount = 2;
  // Day 60 is in and day 61 is out. Results are in date order, so sixtyDays comes first although
  // its record was added later.
  EXPECT_EQ(x.sample(q), (std::vector<int>{sixtyDays, eightDays, prevSaturday, friday}));
}

TEST(HistorySample, NoGamesCutGivesTheTeamsGameOfTheDay) {
  Fixture x;
  x.game(kSaturday.addDays(-3), "H", "B");
  const int today = x.game(kSaturday, "B", "H");
  HistoryQuery q;
  q.team = "H";
  q.venue = Venue::Home;
  q.before = kSaturday;
  q.last = LastCut::Games;
  q.lastCount = 0;
  EXPECT_TRUE(x.sample(q).empty());  // the team's game of the day was away
  q.venue = Venue::All;
  // With the opponent "Z" an ordinary meetings query would find nothing here.
  q.opponents = Opponents::Meetings;  // nor does the opponent choice narrow it
  q.opponent = "Z";
  EXPECT_EQ(x.sample(q), (std::vector<int>{today}));
  x.t.setStr(x.f.stare, today, "S");
  EXPECT_TRUE(x.sample(q).empty());  // not played yet: none
}

TEST(HistorySample, SimilarOpponentsMeetingsAndTheLeftOutGame) {
  Fixture x;
  auto rated = [&](int r, double home, double away) {
    x.t.setNum(x.f.elohomeo, r, home);
    x.t.setNum(x.f.eloawayo, r, away);
    return r;
  };
  const Date d = kSaturday.addDays(-1);
  // The window is 1500 - 75 = 1425 to 1500 + 75 = 1575, both included, so the opponents at 1424
  // and 1576 are the nearest that must fall out.
  const int low = rated(x.game(d, "H", "B"), 1600, 1425);
  rated(x.game(d, "H", "C"), 1600, 1424);
  const int high = rated(x.game(d, "H", "D"), 1600, 1575);
  rated(x.game(d, "H", "E"), 1600, 1576);
  // The team plays away here, so the rating that counts is the home side's.
  const int away = rated(x.game(d, "F", "H"), 1500, 1500);
  HistoryQuery q;
  q.team = "H";
  q.before = kSaturday;
  q.opponents = Opponents::SimilarRating;
  q.ratingReference = 1500;
  q.ratingWindow = 75;
  EXPECT_EQ(x.sample(q), (std::vector<int>{low, high, away}));
  q.venue = Venue::Home;
  EXPECT_EQ(x.sample(q), (std::vector<int>{low, high}));
  q.ratingWindow = 0;
  q.venue = Venue::All;
  EXPECT_EQ(x.sample(q), (std::vector<int>{away}));  // d = 0: the reference exactly

  // Added last but dated earlier, so it must come first in the meetings. It has no ratings set,
  // which does not matter to that choice.
  const int back = x.game(d.addDays(-3), "B", "H");
  q.opponents = Opponents::Meetings;
  q.opponent = "B";
  EXPECT_EQ(x.sample(q), (std::vector<int>{back, low}));
  q.venue = Venue::Away;
  EXPECT_EQ(x.sample(q), (std::vector<int>{back}));
  // The only away meeting is the one left out, so the sample becomes empty.
  q.leaveOutCode = x.t.str(x.f.codmeci, back);
  q.leaveOutSeason = "25";
  EXPECT_TRUE(x.sample(q).empty());
}

TEST(HistorySample, PriceWindowsIncludeTheirBounds) {
  Fixture x;
  const Date d = kSaturday.addDays(-1);
  const int none = x.game(d, "H", "B");  // no price: 0
  const int two = x.game(d, "H", "C");
  x.t.setNum(x.f.cotaa, two, 2.0);
  const int three = x.game(d, "H", "D");
  x.t.setNum(x.f.cotaa, three, 3.0);
  HistoryQuery q;
  q.team = "H";
  // The upper bound equals the price of game three exactly, and the unset price, read as 0, lies
  // below the lower one.
  q.prices[size_t(PriceKind::HomeWin)] = {1.0, 3.0};
  EXPECT_EQ(x.sample(q), (std::vector<int>{two, three}));
  // Around a missing listed price: -m to m keeps the games without one.
  q.prices[size_t(PriceKind::HomeWin)] = {-0.15, 0.15};
  EXPECT_EQ(x.sample(q), (std::vector<int>{none}));
  q.prices[size_t(PriceKind::HomeWin)] = {};
  q.prices[size_t(PriceKind::Draw)] = {1.0, 3.0};  // a draw price nobody has
  EXPECT_TRUE(x.sample(q).empty());
}

TEST(HistorySample, SeasonsBetweenCompareAsNumbers) {
  const std::vector<std::string> seasons = {" 9", "10", "11", "5 ", "XX", "24"};
  // As text, "10" would sort before "5 ". The padded " 9" and "5 " are read as 9 and 5, "XX" is no
  // number and is dropped, and the strings come back unchanged in their given order.
  EXPECT_EQ(seasonsBetween(seasons, 5, 10), (std::vector<std::string>{" 9", "10", "5 "}));
  EXPECT_TRUE(seasonsBetween(seasons, 12, 11).empty());
}

// The last n games before a day by a binary search equal LastGames over
// the games before the day, on the generated folder: every venue, cuts of
// 1 to 15, days on and between game days, unplayed games and a day with
// two games of one team among them.
TEST(HistorySample, LastBeforeEqualsLastGamesOfTheGamesBefore) {
  Table t = zelkor::testing::smallDemoMatches();
  const MatchFields f(t);
  MatchIndex index;
  HistorySampler sampler(index, t);
  const LastGames last(t);
  std::vector<int> all;
  t.forEach([&](int r) { all.push_back(r); });
  std::mt19937 rng(72);
  for (int round = 0; round < 300; ++round) {
    const int g = all[rng() % all.size()];
    const std::string team(text::trim(t.raw(rng() % 2 ? f.codechipa1 : f.codechipa2, g)));
    // Adding 0 to 2 days puts the limit on the drawn game's own day, which leaves that game out,
    // or shortly after it.
    const Date day = t.date(f.datameci, g).addDays(int(rng() % 3));
    // The cast relies on the venue values being 0, 1 and 2.
    const Venue venue = Venue(rng() % 3);
    const size_t n = rng() % 16;
    std::vector<int> before;
    for (int r : all)
      if (t.date(f.datameci, r) < day) before.push_back(r);
    SCOPED_TRACE("round " + std::to_string(round) + " team " + team);
    // A count of 0 is expected to give nothing, and this is stated here instead of being asked of
    // the reference.
    const std::vector<int> expected = n == 0 ? std::vector<int>{} : last.of(team, venue, n, before);
    ASSERT_EQ(sampler.lastBefore(team, venue, day, n), expected);
  }
}

// Of one day the later record first; the day itself and unplayed games
// never count.
TEST(HistorySample, LastBeforeOrderAndWhatItLeavesOut) {
  Fixture x;
  const Date d = kSaturday;
  const int a = x.game(d.addDays(-7), "01001", "01002");
  const int b = x.game(d.addDays(-3), "01003", "01001");
  const int c = x.game(d.addDays(-3), "01001", "01004");
  x.game(d.addDays(-1), "01001", "01005", "25", "P");
  x.game(d, "01001", "01006");
  HistorySampler s(x.index, x.t);
  // The newest game comes first, the reverse of the order in which sample returns its games.
  EXPECT_EQ(s.lastBefore("01001", Venue::All, d, 5), (std::vector<int>{c, b, a}));
  // The count is strict here: of the two games on that day only the later record is returned,
  // whereas the Games cut of sample would keep both.
  EXPECT_EQ(s.lastBefore("01001", Venue::All, d, 1), (std::vector<int>{c}));
  EXPECT_EQ(s.lastBefore("01001", Venue::Away, d, 5), (std::vector<int>{b}));
  // With the limit on the day of b and c, both are left out, so the home game a remains.
  EXPECT_EQ(s.lastBefore("01001", Venue::Home, d.addDays(-3), 5), (std::vector<int>{a}));
  EXPECT_TRUE(s.lastBefore("01001", Venue::All, d, 0).empty());
  EXPECT_TRUE(s.lastBefore("01009", Venue::All, d, 3).empty());
}

}  // namespace
}  // namespace zelkor::football
