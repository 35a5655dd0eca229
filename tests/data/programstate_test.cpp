// Start values of the program-wide state.

#include <gtest/gtest.h>

#include "data/programstate.h"
#include "data/release.h"

using namespace zelkor;

namespace {

TEST(ProgramState, StartValues) {
  ProgramState s;
  s.begin(Date::fromYmd(2025, 3, 1), Release{});
  EXPECT_EQ(s.selection.vptara, "");
  EXPECT_EQ(s.selection.vpcampionat, "");
  EXPECT_FALSE(s.selection.vpalegerecorecta);
  EXPECT_EQ(s.selection.vph2hhometeam, "00000");
  EXPECT_EQ(s.selection.vpupcomingselectseason, "25");  // not empty: h2h has a season
  EXPECT_EQ(s.selection.vpsezoncurentnrv, 25);
  EXPECT_EQ(s.selection.vpsezoanediferite, 1);
  EXPECT_EQ(s.selection.vpupcomingselectdate, Date::fromYmd(2025, 3, 1));
  EXPECT_TRUE(s.tables.vpday11.empty()) << "no date window at start";
  EXPECT_EQ(s.upcoming.vpupcomingtoday, Date::fromYmd(2025, 3, 1));
  EXPECT_EQ(s.upcomingColumns.vpsezoanetxt, "19:21:22:23:25:");
  EXPECT_EQ(s.pages.vpbutonactiv, "Home");
  EXPECT_EQ(s.tables.vplastdays, 5);
  EXPECT_EQ(s.tables.vploc2, 30);
  EXPECT_TRUE(s.tables.vpresetchart);
  EXPECT_EQ(s.upcoming.vpcodmeciupcomingrc, "0000000000");
  EXPECT_EQ(s.upcoming.vpmarkettotals, 11);
  EXPECT_EQ(s.upcoming.vpfiltruupcoming[29], 5);  // element 30
  EXPECT_EQ(s.statistics.vpfiltrustatistica[2], 90);
  EXPECT_EQ(s.upcomingColumns.vpvaluesa[4][17], 90);  // column 5, setting 18
  EXPECT_EQ(s.upcomingColumns.vphighcolc[3].moreLess, 1);
  EXPECT_EQ(s.upcomingFilter.vpawayposition2, 15);
  EXPECT_EQ(s.upcomingFilter.vpfiltru3, ".t.");
  EXPECT_EQ(s.server.vpdestinlivegoals, "baze/liveupdategoals.dbf");
  EXPECT_EQ(s.display.vplastupdate, "unknown");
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
