// The counts switch: the three kinds both ways, the chooser and the
// caption, the flags, hidden rows, and the engine's figures coming back
// exactly.

#include <gtest/gtest.h>

#include "data/upcominglist.h"
#include "upcoming/grid/counts.h"
#include "upcoming/listfilter.h"

namespace zelkor::upcoming {
namespace {

TEST(UpcomingCounts, KindsAndTheirRules) {
  struct Case {
    const char* name;
    int option, scoredMode;
    double v, n, count;
  };
  const std::vector<Case> cases = {
      {"percentage", 1, 1, 60, 10, 6},
      {"percentage rounds half up", 1, 1, 33.333, 3, 1},
      {"average goals", 4, 1, 1.45, 20, 29},
      {"games scored is a percentage", 4, 2, 50, 10, 5},
      {"points", 6, 1, 50, 7, 1.5},
      {"points of opponents", 29, 1, 50, 0, 1.5},
      {"negative truncated toward zero", 14, 1, -0.135, 20, -2},
      {"no games", 21, 1, 1.2, 0, 0},
      {"ball possession is a percentage", 18, 1, 55, 10, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CountKind kind = countKind(c.option, c.scoredMode);
    EXPECT_DOUBLE_EQ(toCount(kind, c.v, c.n), c.count);
  }
  EXPECT_DOUBLE_EQ(fromCount(CountKind::Average, 29, 20), 1.45);
  EXPECT_DOUBLE_EQ(fromCount(CountKind::Points, 1.5, 9), 50);
  EXPECT_DOUBLE_EQ(fromCount(CountKind::Percentage, 6, 0), 0);
}

// Four rows; home column 1 is an average of goals (option 4, goals), away
// column 2 a percentage; the filter hides rows 2 and 4.
class UpcomingCountsList : public ::testing::Test {
 protected:
  void SetUp() override {
    st.upcomingColumns.vpvaluesh[0][0] = 4;
    st.upcomingColumns.vpvaluesh[0][1] = 1;
    st.upcomingColumns.vpvaluesa[1][0] = 1;
    const double home[] = {1.45, -12.5, 2.0, 0.7};
    const double away[] = {60, 33.333, 0, 12.5};
    for (int i = 0; i < 4; ++i) {
      const int rec = list.append();
      list.setNum(f.homeValue[0], rec, home[i]);
      list.setNum(f.homeGames[0], rec, 20);
      list.setNum(f.awayValue[1], rec, away[i]);
      list.setNum(f.awayGames[1], rec, i == 2 ? 0 : 3);
    }
    filter.install([](const Table&, int rec) { return rec % 2 == 1; });
  }
  double home(int rec) const { return list.num(f.homeValue[0], rec); }
  double away(int rec) const { return list.num(f.awayValue[1], rec); }

  ProgramState st;
  Table list{"meciuriupcoming", meciuriupcomingSchema()};
  UpcomingFields f{list};
  ListFilter filter{list};
  CountsSwitch sw;
};

TEST_F(UpcomingCountsList, AllToCountsAndBackExactly) {
  EXPECT_EQ(sw.click("Numbers", 1, list, st), "%");
  EXPECT_DOUBLE_EQ(home(1), 29);
  EXPECT_DOUBLE_EQ(home(2), -249);  // hidden rows too
  EXPECT_DOUBLE_EQ(away(2), 1);
  EXPECT_DOUBLE_EQ(away(3), 0);
  EXPECT_EQ(st.upcoming.vpnumber01h, 1);
  EXPECT_EQ(st.upcoming.vpnumber02a, 1);
  EXPECT_EQ(sw.click("%", 1, list, st), "Numbers");
  EXPECT_DOUBLE_EQ(home(2), -12.5);
  EXPECT_DOUBLE_EQ(away(2), 33.333);
  EXPECT_DOUBLE_EQ(away(4), 12.5);
  EXPECT_EQ(st.upcoming.vpnumber01h, 0);
  EXPECT_EQ(filter.view().size(), 2);
}

TEST_F(UpcomingCountsList, OneColumnAndTheChooserCaption) {
  EXPECT_EQ(sw.click("Numbers", 5, list, st), "%");  // "A2"
  EXPECT_DOUBLE_EQ(home(1), 1.45);
  EXPECT_DOUBLE_EQ(away(1), 2);
  EXPECT_EQ(CountsSwitch::picked(1, "%", st), "%");  // "ALL" keeps the caption
  EXPECT_EQ(CountsSwitch::picked(2, "%", st), "Numbers");
  EXPECT_EQ(CountsSwitch::picked(5, "Numbers", st), "%");
  // Back with "ALL": only away column 2 was in counts.
  EXPECT_EQ(sw.click("%", 1, list, st), "Numbers");
  EXPECT_DOUBLE_EQ(away(1), 60);
  EXPECT_DOUBLE_EQ(home(1), 1.45);
}

TEST_F(UpcomingCountsList, AColumnTheEngineComputedAgain) {
  sw.click("Numbers", 5, list, st);  // away 2 in counts
  // The engine computes home column 1 again and resets the chooser.
  sw.computed(true, 1, st);
  EXPECT_EQ(sw.click("Numbers", 1, list, st), "%");
  EXPECT_DOUBLE_EQ(home(1), 29);
  EXPECT_DOUBLE_EQ(away(1), 2);  // not converted twice
  // A row the engine wrote anew while its column showed counts takes the rule.
  list.setNum(f.awayValue[1], 1, 1);
  sw.click("%", 1, list, st);
  EXPECT_NEAR(away(1), 33.333, 0.001);
  EXPECT_DOUBLE_EQ(away(2), 33.333);
  EXPECT_DOUBLE_EQ(home(2), -12.5);
}

}  // namespace
}  // namespace zelkor::upcoming
