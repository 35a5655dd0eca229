#pragma once
// The Goals page's goal-minute chart (`zzgraficgoalscreate`): which lines
// it draws from its table `graficgoals` (one row per minute: `minut`,
// `league` the goals of both sides, `home`, `away`), in which colours, with
// the minutes as labels and the value axis from 0 to five above the
// highest count of both sides.

#include "data/table.h"
#include "tables/chartplan.h"

namespace zelkor::tables {

// `venueItem`: the venue list of the Goals page, 1 "Total goals", 2
// "Home/Away"; `firstGoal`: "Show only the first goal minute." ticked.
ChartPlan goalMinuteChartPlan(const Table& graficgoals, int venueItem, bool firstGoal);

}  // namespace zelkor::tables
