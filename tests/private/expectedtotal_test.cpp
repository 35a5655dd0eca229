// The expected-total engine on tiny worlds: a hand-computed row under both
// options (two teams with three earlier games each, a league of six), the
// game's own day and result, the venue figures of a team that only played
// away, cup games by league choice, zero histories, the strict thresholds,
// a stop, the flagged rows and the date sort; the index against the
// literal three passes.
#include <gtest/gtest.h>

#include "private/expectedtotal.h"
#include "private/fixture.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

const Date kDay = Date::fromYmd(2024, 3, 1);

// The options start as a one-day list on kDay. A test changes them and calls run() again, with the
// same index and leagueGoals objects.
struct World {
  Fixture fx;
  Table ostrug{"ostrug", ostrugSchema()};
  ExpectedTotalOptions options;
  football::LeagueGoals leagueGoals;
  ExpectedTotalRun last;

  World() {
    fx.league("0101", "England", "Premier League");
    fx.league("9001", "Europe", "Champions League");
    options.from = options.to = kDay;
  }
  // daysBefore is subtracted, so a positive number gives an earlier game. The state stays at
  // GameSpec's default 'J', played.
  int played(const std::string& home, const std::string& away, int h, int a, int daysBefore,
             const std::string& league = "0101", const std::string& season = "23") {
    return fx.game({"past", league, season, kDay.addDays(-daysBefore).toIso(), home, away, h, a});
  }
  // The golden world: H 01001 and A 01002, three earlier games each, all
  // six of the league's season.
  int golden() {
    played("01001", "01003", 2, 1, 30);
    played("01004", "01001", 1, 1, 25);
    played("01001", "01005", 3, 0, 20);
    played("01002", "01006", 0, 2, 30);
    played("01003", "01002", 1, 2, 25);
    played("01005", "01002", 2, 2, 20);
    // Added last, so its record number equals the table's record count, which a later test relies
    // on. State 'S' marks it as not yet played.
    return fx.game({"game", "0101", "23", kDay.toIso(), "01001", "01002", 0, 0, 'S'});
  }
  const Table& run(const RowPoll& poll = {}) {
    CustomerRows rows(ostrug);
    last = expectedTotals(fx.index, leagueGoals, fx.matches(), fx.leagues(), options, rows, poll);
    rows.putInto(ostrug);
    return ostrug;
  }
  double num(const char* field, int r = 1) const { return ostrug.num(ostrug.field(field), r); }
  std::string str(const char* field, int r = 1) const { return ostrug.str(ostrug.field(field), r); }
};

TEST(ExpectedTotal, GoldenRowUnderBothOptions) {
  struct Case {
    const char* name;
    ComparisonFigures figures;
    double scoredh, receivedh, averageh, averagea, scoreda, receiveda;
  };
  // Team 01001 scored 2, 1 and 3 and let in 1, 1 and 0: 6/3 = 2 and 2/3 = 0.6667 over all games,
  // 5/2 = 2.5 and 1/2 = 0.5 at home. Team 01002 has 4/3 and 5/3 over all, 4/2 = 2 and 3/2 = 1.5
  // away. The league's six games hold 9 home and 8 away goals: 17/12 = 1.4167 for both averages,
  // or 9/6 = 1.5 and 8/6 = 1.3333 by side.
  const Case cases[] = {
      {"all games", ComparisonFigures::AllGames, 2, 0.6667, 1.4167, 1.4167, 1.3333, 1.6667},
      {"home vs away", ComparisonFigures::HomeAway, 2.5, 0.5, 1.5, 1.3333, 2, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.golden();
    w.options.figures = c.figures;
    w.run();
    ASSERT_EQ(w.ostrug.count(), 1);
    // goals (2.9 + 3.35) / 2 = 3.125, over 2/3, under 1/3: 3.125 x 4/3.
    EXPECT_DOUBLE_EQ(w.num("total"), 4.1667);
    // 2.5 x 1.5 / 1.5 + 2 x 0.5 / (8/6).
    EXPECT_DOUBLE_EQ(w.num("spph_sppa"), 3.25);
    EXPECT_DOUBLE_EQ(w.num("scoredh"), c.scoredh);
    EXPECT_DOUBLE_EQ(w.num("receivedh"), c.receivedh);
    EXPECT_DOUBLE_EQ(w.num("averageh"), c.averageh);
    EXPECT_DOUBLE_EQ(w.num("averagea"), c.averagea);
    EXPECT_DOUBLE_EQ(w.num("scoreda"), c.scoreda);
    EXPECT_DOUBLE_EQ(w.num("receiveda"), c.receiveda);
    // The default thresholds decide these: 4.1667 passes the one for the total, 3.25 does not pass
    // the one for power, and c needs both.
    EXPECT_EQ(w.num("c1"), 1);
    EXPECT_EQ(w.num("c2"), 0);
    EXPECT_EQ(w.num("c"), 0);
    EXPECT_EQ(w.str("country"), "England");
    EXPECT_EQ(w.str("league"), "Premier League");
    EXPECT_EQ(w.str("codsteag"), "01");
    EXPECT_EQ(w.str("result"), "");
    EXPECT_EQ(w.str("datetimec").substr(0, 10), "01/03/2024");
    EXPECT_EQ(w.num("oddshome"), 2);
  }
}

TEST(ExpectedTotal, TheIndexEqualsTheThreePassesAndTheFormulas) {
  World w;
  const int game = w.golden();
  w.played("01001", "01002", 4, 4, 3, "9001");  // a cup game: counts under all leagues
  w.fx.game({"same day", "0101", "23", kDay.toIso(), "01003", "01004", 1, 0});
  // The cup game is the home team's fourth under all leagues and drops out under one league.
  for (const LeagueScope& scope : {LeagueScope::allLeagues(), LeagueScope::oneLeague("0101")}) {
    w.options.scope = scope;
    w.run();
    const RowInputs in = rowInputsByScan(w.fx.matches(), scope, game);
    const ExpectedFigures f = expectedFigures(in.home, in.away, in.league, w.options.figures);
    // Stored values have four decimals, so they may differ from the formula by half of the last
    // one, 0.00005.
    EXPECT_NEAR(w.num("total"), f.total, 5e-5);
    EXPECT_NEAR(w.num("spph_sppa"), f.power, 5e-5);
    EXPECT_EQ(in.home.games, scope.kind() == LeagueScope::Kind::AllLeagues ? 4 : 3);
    EXPECT_EQ(in.league.games, 6);  // the cup game is another league's, the same day's none
  }
}

TEST(ExpectedTotal, ThePlayedGameOfTheListIsNotInItsOwnTeamsGames) {
  World w;
  w.golden();
  // The list's game itself played 5-5: no figure moves.
  const int g = w.fx.matches().recordCount();
  // If the game counted for its own teams, a 5-5 would raise their goals. Unchanged figures show
  // that it is left out.
  w.fx.matches().setStr(w.fx.matches().field("stare"), g, "J");
  w.fx.matches().setNum(w.fx.matches().field("scor1"), g, 5);
  w.fx.matches().setNum(w.fx.matches().field("scor2"), g, 5);
  w.run();
  EXPECT_DOUBLE_EQ(w.num("total"), 4.1667);
  EXPECT_DOUBLE_EQ(w.num("spph_sppa"), 3.25);
  EXPECT_EQ(w.str("result"), "5-5 (0-0)");
}

TEST(ExpectedTotal, AHomeTeamWithOnlyAwayGamesScoresNothingAtHome) {
  World w;
  // Team 01001's one earlier game is a 3-1 win away. Having no home games gives 0 under HomeAway,
  // not a division by zero, while AllGames gives 3 scored and 1 received.
  w.played("01003", "01001", 1, 3, 10);
  w.played("01002", "01004", 2, 0, 10);
  w.fx.game({"game", "0101", "23", kDay.toIso(), "01001", "01002", 0, 0, 'S'});
  w.options.figures = ComparisonFigures::HomeAway;
  w.run();
  EXPECT_EQ(w.num("scoredh"), 0);
  EXPECT_EQ(w.num("receivedh"), 0);
  w.options.figures = ComparisonFigures::AllGames;
  w.run();
  EXPECT_EQ(w.num("scoredh"), 3);
  EXPECT_EQ(w.num("receivedh"), 1);
}

TEST(ExpectedTotal, CupGamesCountUnderAllLeaguesOnlyAndNeverList) {
  World w;
  w.golden();
  w.played("01001", "01006", 6, 0, 5, "9001");
  w.fx.game({"cup today", "9001", "23", kDay.toIso(), "01003", "01004", 0, 0, 'S'});
  w.run();
  ASSERT_EQ(w.ostrug.count(), 1);  // the cup game of the day never lists
  const double all = w.num("total");
  w.options.scope = LeagueScope::oneLeague("0101");
  w.run();
  EXPECT_DOUBLE_EQ(w.num("total"), 4.1667);
  EXPECT_GT(all, 4.1667);
}

TEST(ExpectedTotal, NoEarlierGamesGiveZeroAndZeroIsNeverFlagged) {
  World w;
  w.fx.game({"game", "0101", "23", kDay.toIso(), "01001", "01002", 0, 0, 'S'});
  // Zero figures miss even a threshold of 0, since a value must be greater than its threshold.
  w.options.totalThreshold = w.options.powerThreshold = 0;
  w.run();
  for (const char* f : {"total", "spph_sppa", "scoredh", "averageh", "c1", "c2", "c"}) EXPECT_EQ(w.num(f), 0) << f;
}

TEST(ExpectedTotal, ThresholdsAreStrictOnTheStoredValues) {
  // Each threshold is tried at the stored value, under it and over it. c is 1 only when both c1
  // and c2 are.
  struct Case {
    double total, power;
    int c1, c2, c;
  };
  // The golden row stores 4.1667 and 3.25.
  const Case cases[] = {{4.1667, 3.25, 0, 0, 0}, {4.1, 3.2, 1, 1, 1}, {4.2, 3.2, 0, 1, 0}, {3.5, 3.3, 1, 0, 0}};
  World w;
  w.golden();
  w.run();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " " + std::to_string(c.power));
    // Flagging works on the stored rows, so it can be repeated with new thresholds without another
    // run. Each call replaces the flags of the one before.
    flagExpectedTotals(w.ostrug, c.total, c.power);
    EXPECT_EQ(w.num("c1"), c.c1);
    EXPECT_EQ(w.num("c2"), c.c2);
    EXPECT_EQ(w.num("c"), c.c);
  }
  // The last case left c1 at 1 but c at 0, and the row is not returned: flaggedRows goes by c.
  EXPECT_EQ(flaggedRows(w.ostrug), std::vector<int>{});
  flagExpectedTotals(w.ostrug, 4.1, 3.2);
  EXPECT_EQ(flaggedRows(w.ostrug), std::vector<int>{1});
}

TEST(ExpectedTotal, AStopLeavesTheRowsNotReachedEmptyAndUnflagged) {
  World w;
  w.golden();
  w.fx.game({"second", "0101", "23", kDay.toIso(), "01001", "01002", 0, 0, 'S'});
  w.options.totalThreshold = w.options.powerThreshold = 1;
  // The poll returns false at row 2, so only row 1 gets its figures. With both thresholds at 1
  // that row is flagged, while row 2 is listed with zero figures and no flag.
  w.run([](int row, int) { return row < 2; });
  EXPECT_TRUE(w.last.stopped);
  EXPECT_EQ(w.last.reached, 1);
  ASSERT_EQ(w.ostrug.count(), 2);
  EXPECT_EQ(w.num("c", 1), 1);
  EXPECT_EQ(w.str("league", 2), "");
  EXPECT_EQ(w.str("country", 2), "");
  EXPECT_EQ(w.num("total", 2), 0);
  EXPECT_EQ(w.num("c", 2), 0);
  EXPECT_EQ(w.str("codsteag", 2), "01");  // filled before the loop
}

TEST(ExpectedTotal, ListInMatchTableOrderAndTheDateSortBothWays) {
  World w;
  const Date d2 = kDay.addDays(1);
  w.options.to = d2;
  auto at = [&](const Date& d, const char* time) {
    const int r = w.fx.game({"g", "0101", "23", d.toIso(), "01001", "01002", 0, 0, 'S'});
    w.fx.matches().setStr(w.fx.matches().field("orameci"), r, time);
    return r;
  };
  at(d2, "1200");
  at(kDay, "1800");
  at(kDay, "1500");
  at(d2, "0900");
  w.run();
  EXPECT_EQ(testing::lines(w.ostrug, {"date", "orameci"}),
            (std::vector<std::string>{"02/03/2024 1200", "01/03/2024 1800", "01/03/2024 1500", "02/03/2024 0900"}));
  // The time orders games within a day, and the descending sort reverses it too: 1500 before 1800
  // one way, 1800 before 1500 the other.
  sortOstrugByDate(w.ostrug, true);
  EXPECT_EQ(testing::lines(w.ostrug, {"orameci"}), (std::vector<std::string>{"1500", "1800", "0900", "1200"}));
  sortOstrugByDate(w.ostrug, false);
  EXPECT_EQ(testing::lines(w.ostrug, {"orameci"}), (std::vector<std::string>{"1200", "0900", "1800", "1500"}));
}

TEST(ExpectedTotal, AReversedRangeListsNothing) {
  World w;
  w.golden();
  // The range now starts on 2 March and still ends on 1 March, so even the game on kDay is outside
  // it.
  w.options.from = kDay.addDays(1);
  w.run();
  EXPECT_EQ(w.ostrug.count(), 0);
  EXPECT_EQ(w.last.listed, 0);
}

}  // namespace
}  // namespace zelkor::privatescreens
