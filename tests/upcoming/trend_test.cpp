// The two teams' trend: each team's played games of the season in date
// order, both series ending on the last row, and the value axis.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "upcoming/panels/trend.h"

namespace zelkor::upcoming {
namespace {

class TeamTrendChart : public ::testing::Test {
 protected:
  // A played game of season "25" on day `day` of February.
  void game(const char* home, const char* away, int day, double hv, double av, const char* country = "01",
            const char* season = "25", const char* stare = "J") {
    matches_.appendFilled([&](Table& t, int r) {
      t.setStr(t.field("codmeci"), r, std::string(country) + "01" + std::to_string(100000 + r));
      t.setStr(t.field("codechipa1"), r, home);
      t.setStr(t.field("codechipa2"), r, away);
      t.setStr(t.field("stare"), r, stare);
      t.setStr(t.field("sezonul"), r, season);
      t.setDate(t.field("datameci"), r, Date::fromYmd(2025, 2, day));
      // ELO values go to the rating fields, small ones to the corners as well.
      t.setNum(t.field("elohomen"), r, hv);
      t.setNum(t.field("eloawayn"), r, av);
      if (hv < 100 && av < 100) {
        t.setNum(t.field("corh"), r, hv);
        t.setNum(t.field("cora"), r, av);
      }
    });
  }
  Trend trend(char measure, bool both = true) {
    return teamTrend(matches_, teams_, {"11111", "22222", "25", measure, both});
  }
  Table matches_{"meciuri", meciuriSchema()};
  football::TeamIndex teams_;
};

TEST_F(TeamTrendChart, HomeVersusAwayAlignsTheShorterSeriesOnTheLastRow) {
  for (int i = 1; i <= 9; ++i) game("11111", "90009", i, 1500 + i, 1400);  // home team at home
  game("90008", "11111", 10, 1600, 1450);                                 // home team away
  for (int i = 1; i <= 11; ++i) game("90007", "22222", 11 + i, 1400, 1700 + i);
  const Trend t = trend('E', false);
  ASSERT_EQ(t.rows.size(), 11u);
  EXPECT_EQ(t.rows[1][0], 0);
  EXPECT_EQ(t.rows[2][0], 1501);
  EXPECT_EQ(t.rows[10][0], 1509);
  EXPECT_EQ(t.rows[0][1], 1701);
  EXPECT_EQ(t.rows[10][1], 1711);
  const Trend all = trend('E');
  ASSERT_EQ(all.rows.size(), 11u);
  EXPECT_EQ(all.rows[0][0], 0);
  EXPECT_EQ(all.rows[10][0], 1450);  // its away game, the latest
}

TEST_F(TeamTrendChart, ZerosKeepTheirRowsAndCupsOtherSeasonsAndUnplayedGamesStayOut) {
  game("11111", "90009", 1, 5, 4);
  game("11111", "90009", 2, 0, 4);
  game("11111", "90009", 3, 7, 4);
  game("11111", "22222", 4, 9, 9, "90");        // a cup game
  game("11111", "90009", 5, 8, 4, "01", "24");  // another season
  game("11111", "90009", 6, 8, 4, "01", "25", "S");
  const Trend t = trend('C');
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[1][0], 0);
  EXPECT_EQ(t.rows[2][0], 7);
  for (const auto& r : t.rows) EXPECT_EQ(r[1], 0);  // one team only
}

TEST_F(TeamTrendChart, AxisRoundsDownToHundredsAndAddsTheMeasuresStep) {
  game("11111", "22222", 1, 1420, 1873);
  game("11111", "22222", 2, 1500, 1600);
  Trend t = trend('E');
  EXPECT_EQ(t.axisMinimum, 1400);
  EXPECT_EQ(t.axisMaximum, 1900);
  matches_.zap();
  game("11111", "22222", 1, 17, 3);
  t = trend('C');
  EXPECT_EQ(t.axisMinimum, 0);
  EXPECT_EQ(t.axisMaximum, 30);  // 17 corners lie inside, one step up from 15
  matches_.zap();
  game("11111", "22222", 1, 9, 3);
  EXPECT_EQ(trend('C').axisMaximum, 15);
}

TEST_F(TeamTrendChart, NoGameOfTheSeasonIsEmpty) {
  game("11111", "22222", 1, 1500, 1500, "01", "24");
  EXPECT_TRUE(trend('E').empty());
}

TEST(TrendLeagues, StatisticsLeaguesAndTheCalendarYearSeason) {
  EXPECT_TRUE(hasMatchStatistics("0101"));
  EXPECT_TRUE(hasMatchStatistics("3801"));
  EXPECT_FALSE(hasMatchStatistics("0402"));
  EXPECT_FALSE(hasMatchStatistics("0101 "));
  Release r;
  r.vpsezoncurent = "25";
  r.vpsezoncurentv = "26";
  EXPECT_EQ(trendSeason(r, "30"), "26");
  EXPECT_EQ(trendSeason(r, "01"), "25");
}

}  // namespace
}  // namespace zelkor::upcoming
