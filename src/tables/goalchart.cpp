/*
 * Chooses the drawn columns with their colours in the same order, then scales the value axis by
 * one pass over `league`, whichever lines are drawn.
 */
#include "tables/goalchart.h"

#include <algorithm>
#include <cmath>

namespace zelkor::tables {

ChartPlan goalMinuteChartPlan(const Table& graficgoals, int venueItem, bool firstGoal) {
  ChartPlan plan;
  if (venueItem != 2) {
    plan.columns = "league";
    plan.colours = "DarkGreen";
  } else if (!firstGoal) {
    plan.columns = "home,away";
    plan.colours = "Red,Blue";
  } else {
    plan.columns = "league,home,away";
    plan.colours = "DarkGreen,Red,Blue";
  }
  plan.labelColumn = "minut";
  const Field league = graficgoals.field("league");
  double highest = 0;
  graficgoals.forEach([&](int r) { highest = std::max(highest, graficgoals.num(league, r)); });
  plan.minimum = 0;
  // A highest count of 7 gives 12; an empty table gives 5.
  plan.maximum = std::trunc(highest) + 5;
  return plan;
}

}  // namespace zelkor::tables
