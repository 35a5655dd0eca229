// One row per selected league: rates, goal lines, means, first goals, the
// minimum of games, the stop, and the order of the common end.

#include <gtest/gtest.h>

#include "statisticsfixture.h"
#include "support/fakes.h"

namespace zelkor::statistics::testing {
namespace {

class StatisticsLeagues : public ::testing::Test {
 protected:
  StatisticsLeagues() {
    for (const char* code : {"0101", "0102", "0201", "0202", "0301", "0302"}) fx.league(code, "Land", code);
  }
  StatisticsFixture fx;
};

TEST_F(StatisticsLeagues, FirstGoalMinutes) {
  fx.game({.homeGoals = {10}, .awayGoals = {5}});
  fx.game({.homeGoals = {20, 60}});
  fx.game({.homeGoals = {31}, .awayGoals = {30, 50}});
  StatisticsControls c = fx.controls(StatLevel::Leagues);
  fx.run(c);
  EXPECT_EQ(fx.num("0101", "sco1st"), 20);
  EXPECT_EQ(fx.num("0101", "stdsco"), 9);
  EXPECT_EQ(fx.num("0101", "con1st"), 18);  // 5 and 30
  EXPECT_EQ(fx.num("0101", "game1st"), 18);  // 5, 20, 30: 18.33
  // From minute 46 the search starts there and runs to 90, whatever the
  // window's end: the home goal of minute 31 no longer counts.
  c.minuteFrom = 46, c.minuteTo = 80, c.state = 72;
  fx.run(c);
  EXPECT_EQ(fx.num("0101", "sco1st"), 60);
  EXPECT_EQ(fx.num("0101", "con1st"), 50);
  EXPECT_EQ(fx.num("0101", "game1st"), 55);
}

TEST_F(StatisticsLeagues, RatesLinesAndMeansByWindow) {
  // 2-1, 1-1, 0-3 and 3-0; shots by half.
  const std::map<std::string, double> shots = {{"suth", 10}, {"suth1", 4}, {"suth2", 6}, {"ballpa", 45}};
  fx.game({.homeGoals = {10, 20}, .awayGoals = {30}, .stats = shots});
  fx.game({.homeGoals = {10}, .awayGoals = {80}, .stats = shots});
  fx.game({.awayGoals = {10, 20, 85}, .stats = shots});
  fx.game({.homeGoals = {50, 60, 70}, .stats = {{"suth", 20}, {"suth1", 8}, {"suth2", 12}, {"ballpa", 55}}});
  StatisticsControls c = fx.controls(StatLevel::Leagues);
  fx.run(c);
  EXPECT_EQ(fx.num("0101", "games"), 4);
  EXPECT_EQ(fx.num("0101", "home_val"), 50);
  EXPECT_EQ(fx.num("0101", "draw_val"), 25);
  EXPECT_EQ(fx.num("0101", "away_val"), 25);
  EXPECT_EQ(fx.num("0101", "over_val"), 75);
  EXPECT_EQ(fx.num("0101", "under_val"), 25);
  EXPECT_EQ(fx.num("0101", "gg_val"), 50);
  EXPECT_EQ(fx.num("0101", "ng_val"), 50);
  EXPECT_EQ(fx.num("0101", "gsco_val"), 1.5);  // a mean, not a percentage
  EXPECT_EQ(fx.num("0101", "suth_val"), 12.5);
  EXPECT_EQ(fx.num("0101", "ballpa_val"), 47.5);
  EXPECT_EQ(fx.str("0101", "league"), "0101");
  EXPECT_EQ(fx.str("0101", "codsteag"), "01");
  struct Case {
    const char* name;
    int from, to, scored, conceded;
    double gsco, grec, suth;
  };
  const Case cases[] = {
      {"> 1.5 home goals, = 0 away goals", 1, 90, 4, 15, 50, 25, 12.5},
      {"< 1.5 and = 3", 1, 90, 10, 18, 50, 25, 12.5},
      {"first half", 1, 45, 1, 1, 0.75, 0.75, 5},
      {"second half", 46, 90, 1, 1, 0.75, 0.5, 7.5},
      {"1-80: no statistic means", 1, 80, 1, 1, 1.5, 1.0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    c.minuteFrom = k.from, c.minuteTo = k.to, c.scoredEntry = k.scored, c.concededEntry = k.conceded;
    c.state = 72, c.outcome = 2;
    fx.run(c);
    EXPECT_EQ(fx.num("0101", "gsco_val"), k.gsco);
    EXPECT_EQ(fx.num("0101", "grec_val"), k.grec);
    EXPECT_EQ(fx.num("0101", "suth_val"), k.suth);
  }
}

TEST_F(StatisticsLeagues, AverageOfGoals) {
  // 31 home goals over 20 games: 1.55.
  for (int i = 0; i < 20; ++i) fx.game({.homeGoals = i < 11 ? std::vector<int>{10, 20} : std::vector<int>{10}});
  fx.run(fx.controls(StatLevel::Leagues));
  EXPECT_DOUBLE_EQ(fx.num("0101", "gsco_val"), 1.55);
}

TEST_F(StatisticsLeagues, OrderNumbersAndEmptyLeagues) {
  fx.game({.league = "0201", .home = "02001", .away = "02002"});
  StatisticsControls c = fx.controls(StatLevel::Leagues, {"0201", "0101"});
  std::swap(c.leagues[0], c.leagues[2]);  // the list shows 0201 before 0101
  const StatisticsRun r = fx.run(c);
  EXPECT_EQ(r.rows, 2);
  EXPECT_EQ(fx.codes(), (std::vector<std::string>{"0101", "0201"}));
  EXPECT_EQ(fx.num("0101", "no"), 1);
  EXPECT_EQ(fx.num("0201", "no"), 2);
  // A league without a game in the range gets a row of zeros.
  EXPECT_EQ(fx.num("0101", "games"), 0);
  EXPECT_EQ(fx.num("0101", "home_val"), 0);
  EXPECT_EQ(fx.num("0101", "sco1st"), 0);
}

TEST_F(StatisticsLeagues, MinimumOfGames) {
  for (int i = 0; i < 19; ++i) fx.game({});
  StatisticsControls c = fx.controls(StatLevel::Leagues, {"0101", "0102"});
  c.minimumCount = 20;
  EXPECT_EQ(fx.run(c).rows, 0);
  c.minimumGames = false;
  EXPECT_EQ(fx.run(c).rows, 2);
  c.minimumGames = true, c.minimumCount = 0;
  EXPECT_EQ(fx.run(c).rows, 2);
}

// Esc is looked at before each entry of the list: a stop before the
// fourth keeps three rows, sorted and numbered.
TEST_F(StatisticsLeagues, StopKeepsTheRowsWritten) {
  StatisticsControls c = fx.controls(StatLevel::Leagues, {"0101", "0102", "0201", "0202", "0301", "0302"});
  std::reverse(c.leagues.begin(), c.leagues.end());
  fx.progress.stopAt = 4;
  const StatisticsRun r = fx.run(c);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(fx.codes(), (std::vector<std::string>{"0202", "0301", "0302"}));
  EXPECT_EQ(fx.num("0202", "no"), 1);
  EXPECT_EQ(fx.num("0302", "no"), 3);
}

TEST_F(StatisticsLeagues, StatusTextsAndTheEndSignal) {
  zelkor::testing::RecordingSound sound;
  fx.ctx().services().sound = &sound;
  fx.ctx().state().options.vpbeep = 1;
  fx.run(fx.controls(StatLevel::Leagues));
  EXPECT_EQ(sound.tones.size(), 4u);
}

}  // namespace
}  // namespace zelkor::statistics::testing
