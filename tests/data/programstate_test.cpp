// Start values of the program-wide state.

#include <gtest/gtest.h>

#include "data/programstate.h"
#include "data/release.h"

using namespace zelkor;

namespace {

// What the start derives from the release and the day; the other start
// values are the members' own initialisers.
TEST(ProgramState, StartTakesTheReleaseAndTheDay) {
  ProgramState s;
  s.tables.vpday11 = Date::fromYmd(2024, 1, 1);
  s.tables.vpday12 = Date::fromYmd(2024, 1, 2);
  const Release release = Release::of(26, 27, 0);
  const Date today = Date::fromYmd(2025, 3, 1);
  s.begin(today, release);
  EXPECT_EQ(s.selection.vpsezoncurent, "26");
  EXPECT_EQ(s.selection.vpsezoncurentnr, 26);
  EXPECT_EQ(s.selection.vpsezoncurentv, "27");
  EXPECT_EQ(s.selection.vpsezoncurentnrv, 27);
  EXPECT_EQ(s.selection.vpsezoanediferite, 0);
  EXPECT_EQ(s.selection.vpupcomingselectseason, "26");  // not empty: h2h has a season
  EXPECT_EQ(s.selection.vpupcomingselectdate, today);
  EXPECT_EQ(s.upcoming.vpupcomingtoday, today);
  EXPECT_TRUE(s.tables.vpday11.empty()) << "no date window at start";
  EXPECT_TRUE(s.tables.vpday12.empty());
  EXPECT_EQ(s.upcomingColumns.vpsezoanetxt, upcomingSeasonsText(release));
}

TEST(ProgramState, EloChartColoursRepeatEveryTen) {
  ProgramState s;
  EXPECT_EQ(s.tables.vpcolorelo[0].name, "Red");
  EXPECT_EQ(s.tables.vpcolorelo[9].rgb, "RGB(0,0,128)");   // row 10: Darkblue
  EXPECT_EQ(s.tables.vpcolorelo[98].name, "Darkgreen");    // row 99
  EXPECT_EQ(s.tables.vpcolorelo[10].rgb, "RGB(255,0,0)");  // row 11
}

TEST(ProgramState, ValueColumnFlags) {
  ProgramState s;
  s.upcoming.vpnumber(3, false) = 1;
  EXPECT_EQ(s.upcoming.vpnumber03a, 1);
  EXPECT_EQ(s.upcoming.vpnumber03h, 0);
  EXPECT_THROW(s.upcoming.vpnumber(6, true), Failure);
}

}  // namespace
