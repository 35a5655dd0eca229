// The Goals and Poisson actions' rules: the chosen-game check, the
// notices of the Poisson inputs and option 1's season goal rates.

#include <gtest/gtest.h>

#include "fixture.h"
#include "upcoming/panels/matchactions.h"

namespace zelkor::upcoming {
namespace {

using testing::Fixture;

TEST(MatchActions, GoalsNeedAChosenGame) {
  ProgramState::Goals g;
  EXPECT_FALSE(goalsGameChosen(g));  // nothing selected since the start
  g.vpgoalsliga = "0101";
  EXPECT_FALSE(goalsGameChosen(g));
  g.vpgoalsteam1txt = "Team A";
  EXPECT_FALSE(goalsGameChosen(g));
  g.vpgoalsteam2txt = "Team B";
  EXPECT_TRUE(goalsGameChosen(g));
}

TEST(MatchActions, NoticesOfTheInputs) {
  EXPECT_FALSE(poissonNotice(PoissonInput::SeasonGoals));
  EXPECT_FALSE(poissonNotice(PoissonInput::MatchScreen));
  EXPECT_EQ(*poissonNotice(PoissonInput::CustomColumns),
            "The Poisson calculator will consider the custom columns as entry values!\n\n"
            "If you have not defined them yet, please define them!");
  EXPECT_EQ(*poissonNotice(PoissonInput::ValueColumns),
            "The Poisson calculator will consider the 1st columns as entry values!\n\n"
            "If you have not defined them yet, please define them!");
}

class SeasonRates : public ::testing::Test, public Fixture {
 protected:
  ExpectedGoals rates(char home, char away, Date before) {
    return seasonGoalRates(matches(), teams, team(home), team(away), "25", before);
  }
  football::TeamIndex teams;
};

TEST_F(SeasonRates, HomeAndAwayGamesCountTogether) {
  // A: three home games with 5 goals, two away games with 1 goal.
  game("0101 25 2025-01-04 1500 A-B J 2-0");
  game("0101 25 2025-01-11 1500 A-C J 1-1");
  game("0101 25 2025-01-18 1500 A-D J 2-3");
  game("0101 25 2025-01-25 1500 B-A J 0-1");
  game("0101 25 2025-02-01 1500 C-A J 2-0");
  // Left out: another season, a game not played, a game on the match's day.
  game("0101 24 2024-04-01 1500 A-B J 5-0");
  game("0101 25 2025-02-08 1500 A-E S");
  game("0101 25 2025-02-20 1500 A-B J 4-0");
  // E: one away game with 3 goals.
  game("0101 25 2025-01-04 1500 F-E J 0-3");
  const ExpectedGoals g = rates('A', 'E', Date::fromYmd(2025, 2, 20));
  EXPECT_DOUBLE_EQ(g.home, 1.2);
  EXPECT_DOUBLE_EQ(g.away, 3.0);
  // A match already played: its own result never counts (the later day
  // would add 4 goals in one more game).
  EXPECT_DOUBLE_EQ(rates('A', 'E', Date::fromYmd(2025, 2, 21)).home, 10.0 / 6);
}

TEST_F(SeasonRates, ATeamWithoutGamesGivesZeroForBoth) {
  game("0101 25 2025-01-04 1500 A-B J 2-0");
  EXPECT_EQ(rates('A', 'Z', Date::fromYmd(2025, 2, 20)), (ExpectedGoals{0, 0}));
  EXPECT_EQ(rates('Z', 'A', Date::fromYmd(2025, 2, 20)), (ExpectedGoals{0, 0}));
}

}  // namespace
}  // namespace zelkor::upcoming
