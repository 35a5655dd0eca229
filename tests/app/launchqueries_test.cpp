/*
 * Checks how the game handed to the rating maker and Poisson windows is picked from the match
 * table, and which season goes with it. Each test adds matches at chosen distances from the
 * fixture's date and compares the code found. The two queries differ in both range and order: one
 * looks a week ahead and takes the earliest date, the other looks at two days and takes the first
 * row.
 */
#include <gtest/gtest.h>

#include "app/launchqueries.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "navfixture.h"

namespace zelkor::app {
namespace {

class LaunchQueries : public ::testing::Test {
 protected:
  navtest::Fixture f;
  // Taken from the fixture, so it must be declared after it.
  Date today = f.today();
};

TEST_F(LaunchQueries, RatingMakerTakesTheEarliestGameOfTheComingWeek) {
  f.match("0101000001", today.addDays(-1));  // yesterday: out
  f.match("0101000002", today.addDays(8));   // a week and a day: out
  f.match("0101000003", today.addDays(7));
  f.match("0101000004", today.addDays(3));
  f.match("0101000005", today.addDays(3));   // same date, later in the table
  f.match("0101000006", today.addDays(5));
  const LaunchGame g = ratingMakerGame(f.matches(), today);
  EXPECT_EQ(g.codmeci, "0101000004");
  EXPECT_EQ(g.txtechipa1, "Home 01001");
  EXPECT_EQ(g.codechipa2, "01002");
  EXPECT_EQ(g.datameci, today.addDays(3));
  // The value belongs to the fourth game added, which proves that the numbers come from the same
  // row as the code.
  EXPECT_DOUBLE_EQ(g.elohomeo, 1504);
  EXPECT_DOUBLE_EQ(g.formaa, 2);
}

TEST_F(LaunchQueries, BothEndsOfTheWeekCount) {
  f.match("0101000001", today.addDays(7));
  EXPECT_EQ(ratingMakerGame(f.matches(), today).codmeci, "0101000001");
  f.match("0101000002", today);  // today, even when already played
  // The new game stands later in the table but has the earlier date, so date comes before table
  // order.
  EXPECT_EQ(ratingMakerGame(f.matches(), today).codmeci, "0101000002");
}

TEST_F(LaunchQueries, DeletedGamesAreInvisible) {
  const int r = f.match("0101000001", today);
  f.match("0101000002", today.addDays(1));
  f.matches().remove(r);
  EXPECT_EQ(ratingMakerGame(f.matches(), today).codmeci, "0101000002");
  EXPECT_EQ(poissonGame(f.matches(), today).codmeci, "0101000002");
}

TEST_F(LaunchQueries, NoGameGivesEmptyValues) {
  f.match("0101000001", today.addDays(9));
  for (const LaunchGame& g : {ratingMakerGame(f.matches(), today), poissonGame(f.matches(), today)}) {
    EXPECT_FALSE(g.found());
    EXPECT_EQ(g.txtechipa1, "");
    EXPECT_EQ(g.codechipa1, "");
    EXPECT_EQ(g.elohomeo, 0);
    EXPECT_EQ(g.formah, 0);
    EXPECT_TRUE(g.datameci.empty());
  }
}

TEST_F(LaunchQueries, PoissonTakesTheFirstGameOfTodayOrTomorrowInTableOrder) {
  f.match("0101000001", today.addDays(2));
  f.match("0101000002", today.addDays(1));
  f.match("0101000003", today);
  // Row 1 is two days ahead and out of range. Row 2, tomorrow, wins over row 3, today, because
  // dates are not compared.
  EXPECT_EQ(poissonGame(f.matches(), today).codmeci, "0101000002");
}

TEST_F(LaunchQueries, SeasonByCalendarYearCountry) {
  ProgramState& s = f.state();
  s.selection.vpsezoncurent = "25";
  s.selection.vpsezoncurentv = "24";
  EXPECT_EQ(ratingMakerSeason(s, "3001000001"), "24");  // Brazil
  EXPECT_EQ(ratingMakerSeason(s, "2501000001"), "24");  // Sweden
  EXPECT_EQ(ratingMakerSeason(s, "0101000001"), "25");
  EXPECT_EQ(ratingMakerSeason(s, "4101000001"), "25");  // Mexico: "41" is no member
  // An empty code, as when no game was found, falls back to the ordinary season.
  EXPECT_EQ(ratingMakerSeason(s, ""), "25");
}

}  // namespace
}  // namespace zelkor::app
