// The percentages filter on tiny worlds: each figure's counting rule, the
// history season per country and per variant, the look-ahead, the two
// half-goal filters at their bar, "All current season", and a stop under
// a filter.
#include <gtest/gtest.h>

#include "private/fixture.h"
#include "private/percentages.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

const Date kToday = Date::fromYmd(2024, 3, 1);

// Only leagues 0101 and 1601 have a record here. The one-day range lists the games of kToday, and
// games of other days serve as history unless allCurrentSeason is set.
struct World {
  Fixture fx;
  Table kemro{"kemro", kemroSchema()};
  PercentagesOptions options;
  PercentagesRun last;

  World() {
    fx.league("0101", "England", "Premier League");
    fx.league("1601", "Sweden", "Allsvenskan");
    options.from = options.to = kToday;
  }
  // A played game with its half-time score, `days` before today.
  int played(const std::string& home, const std::string& away, int h, int a, int hh, int ha, int days = 10,
             const std::string& season = "23", const std::string& league = "0101") {
    const int r = fx.game({"past", league, season, kToday.addDays(-days).toIso(), home, away, h, a});
    fx.matches().setNum(fx.matches().field("scorp1"), r, hh);
    fx.matches().setNum(fx.matches().field("scorp2"), r, ha);
    return r;
  }
  // `count` games of `team` against "01999", `goals` of them with a goal
  // in the first half (1-0 at half time), the rest 0-0 at half time and
  // 0-1 at the end.
  void halves(const std::string& team, int count, int goals, const std::string& league = "0101") {
    // The team is at home in all of these, yet they also count when it is the away side of the
    // listed game.
    for (int i = 0; i < count; ++i)
      if (i < goals) played(team, "01999", 1, 0, 1, 0, 10 + i, "23", league);
      else played(team, "01999", 0, 1, 0, 0, 10 + i, "23", league);
  }
  int coming(const std::string& home = "01001", const std::string& away = "01002", const std::string& league = "0101",
             const std::string& season = "24") {
    return fx.game({"game", league, season, kToday.toIso(), home, away, 0, 0, 'S'});
  }
  // Each run fills kemro anew, so a test may change the options and run again; `last` keeps the
  // report of the latest run.
  const Table& run(const RowPoll& poll = {}) {
    last = percentages(fx.index, fx.matches(), fx.leagues(), options, kemro, poll);
    return kemro;
  }
  double num(const char* field, int r = 1) const { return kemro.num(kemro.field(field), r); }
  std::string str(const char* field, int r = 1) const { return kemro.str(kemro.field(field), r); }
};

TEST(PercentagesFilter, EachFigureCountsItsGames) {
  World w;
  w.played("01001", "01005", 0, 1, 0, 0);  // 0-0 at half time, 0-1: the home side conceded
  w.played("01006", "01001", 2, 2, 1, 2);  // away: 3 first-half goals, 1 in the second
  w.played("01001", "01007", 3, 0, 0, 0);  // 3 second-half goals
  w.played("01001", "01007", 0, 0, 0, 0);
  w.played("01001", "01007", 5, 0, 0, 0, 10, "22");  // another season
  w.played("01001", "01007", 5, 0, 0, 0, 10, "23", "0102");  // another league
  w.fx.game({"coming", "0101", "23", kToday.toIso(), "01001", "01008", 0, 0, 'S'});  // not played
  w.coming();
  w.run();
  // Row 1 is the unplayed season 23 game, which is also dated kToday, so the game under test is
  // row 2.
  ASSERT_EQ(w.kemro.count(), 2);
  EXPECT_EQ(w.num("gamesh", 2), 4);
  EXPECT_EQ(w.num("gamesa", 2), 0);
  // The four counted games have 1, 4, 3 and 0 goals: two above 2.5 give 50, one above 3.5 gives
  // 25. After the break they have 1, 1, 3 and 0, and per1shh is 25 because a single goal in the
  // half is not enough for it.
  const std::pair<const char*, double> expected[] = {
      {"per00hth", 75},  {"per00fth", 25},   {"pero15h", 50}, {"pero25h", 50}, {"pero35h", 25},
      {"perscoredh", 50}, {"perrech", 50},   {"perbttsh", 25}, {"per1fhh", 25}, {"per2fhh", 25},
      {"per1shh", 25},   {"per2shh", 25},
  };
  for (const auto& [field, value] : expected) EXPECT_NEAR(w.num(field, 2), value, 1e-9) << field;
  for (const char* f : {"per00hta", "perscoreda", "per2sha"}) EXPECT_EQ(w.num(f, 2), 0) << f;
}

TEST(PercentagesFilter, HalfTimeNilNilEndingNilOneCountsForHalfTimeOnly) {
  World w;
  w.played("01001", "01005", 0, 1, 0, 0);
  w.coming();
  w.run();
  EXPECT_EQ(w.num("gamesh"), 1);
  EXPECT_EQ(w.num("per00hth"), 100);
  for (const char* f : {"per00fth", "pero15h", "perscoredh", "perbttsh", "per1fhh", "per1shh"})
    EXPECT_EQ(w.num(f), 0) << f;
  EXPECT_EQ(w.num("perrech"), 100);
}

// The bar is set on the sum of both sides' shares, with 180 itself passing: 5 of 6 is 83.33 and 29
// of 30 is 96.67, so rounding must not push that sum below 180. A side without games fails the
// filter, whatever the other side's share.
TEST(PercentagesFilter, TheFiltersBarAt180) {
  struct Case {
    const char* name;
    int homeGames, homeGoals, awayGames, awayGoals;
    bool stays;
  };
  const Case cases[] = {
      {"90 + 90 stays", 10, 9, 10, 9, true},
      {"83.33 + 96.67 is 180 and stays", 6, 5, 30, 29, true},
      {"90 + 80 goes", 10, 9, 10, 8, false},
      {"100 + 77.78 goes", 3, 3, 9, 7, false},
      {"a side without games goes", 10, 10, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (HalfGoalFilter filter : {HalfGoalFilter::None, HalfGoalFilter::FirstHalf, HalfGoalFilter::SecondHalf}) {
      // A new world for each filter, since a second coming() in the same one would add a second
      // listed row.
      World w;
      // The first-half goals' games have none after the break; the others
      // one: so the second-half share is the first-half one's complement.
      w.halves("01001", c.homeGames, c.homeGoals);
      w.halves("01002", c.awayGames, c.awayGoals);
      w.coming();
      w.options.filter = filter;
      w.run();
      const bool second = filter == HalfGoalFilter::SecondHalf;
      // The complements are summed here, for the first case 10 + 10 = 20. The game counts are
      // tested first, so no share is divided by zero.
      const bool secondStays = c.homeGames && c.awayGames &&
                               100.0 * (c.homeGames - c.homeGoals) / c.homeGames +
                                       100.0 * (c.awayGames - c.awayGoals) / c.awayGames >= 180;
      const bool stays = filter == HalfGoalFilter::None || (second ? secondStays : c.stays);
      EXPECT_EQ(w.kemro.count(), stays ? 1 : 0) << int(filter);
    }
  }
}

TEST(PercentagesFilter, TheHistorySeasonByCountryAndVariant) {
  World w;
  // Season 22 gets one Swedish game and season 23 two, so gamesh alone tells which season was
  // read.
  w.played("16001", "16005", 1, 0, 1, 0, 400, "22", "1601");
  w.played("16001", "16005", 1, 0, 1, 0, 300, "23", "1601");
  w.played("16001", "16005", 1, 0, 1, 0, 200, "23", "1601");
  w.played("01001", "01005", 1, 0, 1, 0, 20, "23");
  w.coming("16001", "16002", "1601");
  w.coming("01001", "01002");
  w.run();  // frmkemro: 23, and 22 for the calendar-year countries
  ASSERT_EQ(w.kemro.count(), 2);
  EXPECT_EQ(w.num("gamesh", 1), 1);
  EXPECT_EQ(w.num("gamesh", 2), 1);
  EXPECT_EQ(w.str("league", 1), "Sweden-Allsvenskan");
  EXPECT_EQ(w.str("datamecic", 1), "01/03/24");
  EXPECT_EQ(w.str("result", 1), "");

  w.options.seasons = ScreenSeasons::fixed("23", "23");  // the example's globals
  w.run();
  EXPECT_EQ(w.num("gamesh", 1), 2);
  w.options.seasons = ScreenSeasons::fixed("17", "17");  // below the pool's seasons
  w.run();
  EXPECT_EQ(w.num("gamesh", 1), 0);
  EXPECT_EQ(w.num("gamesh", 2), 0);
}

TEST(PercentagesFilter, HistoriesLookAheadAndTheListKeepsTheTableOrder) {
  World w;
  // Dated after the listed day but of season 23, so it counts: a history is bounded by its season
  // and not by the day. It gives 01001 a first half with 1 goal beside today's with 2; only the
  // latter counts for per1fhh, hence 50.
  const int later = w.fx.game({"later", "0101", "23", kToday.addDays(5).toIso(), "01003", "01001", 2, 2});
  w.fx.matches().setNum(w.fx.matches().field("scorp1"), later, 1);
  w.played("01001", "01002", 3, 1, 2, 0, 0);  // today, played: in its own histories
  w.coming("02001", "02002", "0201");       // a league without its record
  w.run();
  ASSERT_EQ(w.kemro.count(), 2);
  EXPECT_EQ(w.str("result", 1), "3-1 (2-0)");
  EXPECT_EQ(w.num("gamesh", 1), 2);
  EXPECT_EQ(w.num("gamesa", 1), 1);
  EXPECT_EQ(w.num("perbttsh", 1), 100);
  EXPECT_EQ(w.num("per1fhh", 1), 50);
  EXPECT_EQ(w.str("league", 2), "-");
}

// The dates play no part in this mode. England lists season 23 and Sweden 22, so the rows are the
// English game of 100 days ago, the Swedish one of 500 days ago and the coming one. The game of
// league 9001 is not listed, although it is of season 23.
TEST(PercentagesFilter, AllCurrentSeasonListsTheHistorySeasonOfEachCountry) {
  World w;
  w.played("01001", "01002", 1, 0, 0, 0, 100, "23");
  w.played("01001", "01002", 1, 0, 0, 0, 500, "22");
  w.played("16001", "16002", 1, 0, 0, 0, 500, "22", "1601");
  w.played("16001", "16002", 1, 0, 0, 0, 100, "23", "1601");
  w.played("90001", "90002", 1, 0, 0, 0, 100, "23", "9001");
  w.coming("01001", "01002", "0101", "23");
  w.options.allCurrentSeason = true;
  w.run();
  ASSERT_EQ(w.kemro.count(), 3);
  EXPECT_EQ(w.str("codsteag", 1), "01");
  EXPECT_EQ(w.str("codsteag", 2), "16");
  EXPECT_EQ(w.str("codsteag", 3), "01");
  // The listed game is unplayed and so not part of its own history, which holds the one played
  // game of season 23.
  EXPECT_EQ(w.num("gamesh", 3), 1);
  EXPECT_EQ(w.num("gamesh", 2), 1);  // season 22
  w.options.scope = LeagueScope::oneLeague("1601");
  w.run();
  EXPECT_EQ(w.kemro.count(), 1);
}

TEST(PercentagesFilter, AStopDropsTheUnreachedRowsUnderAFilterAndKeepsThemWithout) {
  for (HalfGoalFilter filter : {HalfGoalFilter::FirstHalf, HalfGoalFilter::None}) {
    SCOPED_TRACE(int(filter));
    World w;
    w.halves("01001", 4, 4);
    w.halves("01002", 4, 4);
    w.coming("01003", "01004");  // no history: goes under the filter
    w.coming("01001", "01002");  // stays
    w.coming("01005", "01006");  // not reached
    w.options.filter = filter;
    // The poll is told the row about to be rated and the number of listed rows. It answers false
    // at row 3, so two rows are rated before the stop.
    w.run([](int row, int rows) {
      EXPECT_EQ(rows, 3);
      return row < 3;
    });
    EXPECT_TRUE(w.last.stopped);
    EXPECT_EQ(w.last.rated, 2);
    const bool filtered = filter != HalfGoalFilter::None;
    ASSERT_EQ(w.kemro.count(), filtered ? 1 : 3);
    // The first row has no history and goes under the filter, which moves the game of 01001 from
    // row 2 to row 1.
    const int kept = filtered ? 1 : 2;
    EXPECT_EQ(w.str("codechipa1", kept), "01001");
    EXPECT_EQ(w.num("per00hth", kept), 0);
    EXPECT_EQ(w.num("gamesh", kept), 4);
    if (!filtered) {
      // A row that was listed but not rated has its team codes already, while its league is blank
      // and its figures are 0.
      EXPECT_EQ(w.str("codechipa1", 3), "01005");
      EXPECT_EQ(w.str("league", 3), "");
      EXPECT_EQ(w.num("gamesh", 3), 0);
    }
  }
}

}  // namespace
}  // namespace zelkor::privatescreens
