// "Y%": flat stakes on the team's outcome at the prices of its past games,
// by the venue it had in each, settled on the full-time score.

#include <gtest/gtest.h>

#include <vector>

#include "upcoming/values.h"

namespace zelkor::upcoming {
namespace {

using football::Side;

// A past game from the team's side: where it played, the full-time score
// (home, away) and the prices home win, draw, away win, over, under.
SampleRow past(Side team, double home, double away, std::array<double, 5> prices, double halfHome = 0,
               double halfAway = 0) {
  SampleRow r;
  r.team = team;
  r.fullTime = {home, away};
  r.half = r.period = {halfHome, halfAway};
  r.prices = prices;
  return r;
}

double yield(int type, const std::vector<SampleRow>& rows, int halfMode = 3) {
  SideSettings side;
  side.yieldType = type;
  side.halfMode = halfMode;
  return sideValue(22, rows, side).value;
}

TEST(UpcomingYield, FlatStakesByTypeAndVenue) {
  const Side H = Side::Home, A = Side::Away;
  struct Case {
    const char* what;
    int type;
    std::vector<SampleRow> rows;
    double yield;
  };
  const std::vector<Case> cases = {
      {"the worked example: 1.50 won, 2.00 lost, no price, 3.00 won",
       1,
       {past(H, 2, 0, {1.5, 0, 0, 0, 0}), past(H, 0, 1, {2, 0, 0, 0, 0}), past(H, 1, 0, {0, 0, 0, 0, 0}),
        past(H, 3, 1, {3, 0, 0, 0, 0})},
       50},
      {"a price of 1 is no bet, 1.01 is", 1, {past(H, 1, 0, {1, 0, 0, 0, 0}), past(H, 0, 1, {1.01, 0, 0, 0, 0})},
       -100},
      {"no price at all", 1, {past(H, 1, 0, {0, 0, 0, 0, 0})}, 0},
      {"every bet won at one price", 1, {past(A, 0, 1, {0, 0, 2.5, 0, 0}), past(A, 1, 2, {0, 0, 2.5, 0, 0})}, 150},
      {"lost at home backs cotad only", 3, {past(H, 0, 1, {1.8, 0, 0, 0, 0}), past(H, 0, 2, {0, 0, 4, 0, 0})}, 300},
      {"lost away backs cotaa", 3, {past(A, 2, 0, {2, 0, 9, 0, 0})}, 100},
      {"draw at home and away", 2, {past(H, 1, 1, {0, 3, 0, 0, 0}), past(A, 0, 1, {0, 3, 0, 0, 0})}, 50},
      {"over wins on 3, loses on 2", 4, {past(H, 2, 1, {0, 0, 0, 2, 0}), past(A, 1, 1, {0, 0, 0, 2, 0})}, 0},
      {"under wins on 2", 5, {past(H, 2, 0, {0, 0, 0, 0, 1.5}), past(H, 0, 0, {0, 0, 0, 0, 1.5})}, 50},
      {"a type outside 1-5", 6, {past(H, 2, 0, {1.5, 0, 0, 0, 0})}, 0},
      {"type 0", 0, {past(H, 2, 0, {1.5, 0, 0, 0, 0})}, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(yield(c.type, c.rows), c.yield) << c.what;
}

// The prices are full-time prices, so the bets settle on the full-time
// score whatever period the half mode looks at: a 2-0 win that was 0-0 at
// half time is still a won bet in the first-half mode.
TEST(UpcomingYield, SettlesOnTheFullTimeScoreInEveryHalfMode) {
  const std::vector<SampleRow> rows = {past(Side::Home, 2, 0, {2, 0, 0, 0, 0}, 0, 0)};
  for (int mode : {1, 2, 3, 4}) EXPECT_DOUBLE_EQ(yield(1, rows, mode), 100) << mode;

  // No baseline and no deviation beside a yield.
  SideSettings side;
  side.option = 22;
  const SideFigures f = sideFigures(rows, rows, side, true, 1);
  EXPECT_DOUBLE_EQ(f.value, 100);
  EXPECT_EQ(f.baseline, 0);
  EXPECT_EQ(f.deviation, 0);
  EXPECT_EQ(f.games, 1);
}

}  // namespace
}  // namespace zelkor::upcoming
