// The goal-minute chart's lines, colours and value axis from the Goals
// page's two controls and its table.

#include <gtest/gtest.h>

#include <cmath>

#include "tables/goalchart.h"

namespace zelkor::tables {
namespace {

Table minutes(std::vector<double> league) {
  Table t("graficgoals", {N("minut", 3), N("league", 7), N("home", 7), N("away", 7)});
  for (size_t i = 0; i < league.size(); ++i) {
    const int r = t.append();
    t.setNum(t.field("minut"), r, double(i + 1));
    t.setNum(t.field("league"), r, league[i]);
    t.setNum(t.field("home"), r, std::floor(league[i] / 2));
  }
  return t;
}

TEST(GoalMinuteChart, LinesColoursAndAxis) {
  const Table t = minutes({3, 37, 12, 0});
  struct Case {
    const char* name;
    int venue;
    bool firstGoal;
    const char* columns;
    const char* colours;
  } cases[] = {
      {"total goals", 1, false, "league", "DarkGreen"},
      {"total goals, first goal", 1, true, "league", "DarkGreen"},
      {"home and away", 2, false, "home,away", "Red,Blue"},
      {"home and away, first goal", 2, true, "league,home,away", "DarkGreen,Red,Blue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartPlan p = goalMinuteChartPlan(t, c.venue, c.firstGoal);
    EXPECT_EQ(p.columns, c.columns);
    EXPECT_EQ(p.colours, c.colours);
    EXPECT_EQ(p.labelColumn, "minut");
    // Whichever lines are shown, the axis follows both sides' goals.
    EXPECT_EQ(p.minimum, 0);
    EXPECT_EQ(p.maximum, 42);
  }
  EXPECT_EQ(goalMinuteChartPlan(minutes({0, 0, 0}), 2, false).maximum, 5);
  EXPECT_EQ(goalMinuteChartPlan(minutes({}), 1, false).maximum, 5);
}

}  // namespace
}  // namespace zelkor::tables
