#pragma once
// The charts of the pages drawn from what the engine decided (a ChartPlan),
// and the Goals page's goal-minute chart `zzgraficgoalscreate`: its lines
// chosen by the Goals page's venue list and first-goal box, the minutes as
// labels, the value axis from 0 to five above the highest count.

#include "data/table.h"
#include "tables/chartplan.h"

namespace zelkor::ui {
class TableChart;
}

namespace zelkor::tables::ui {

// The plan's columns, colours, labels and fixed axis, then the drawing.
// With `plan.noData` nothing is drawn.
void drawPlan(zelkor::ui::TableChart& chart, const Table& table, const ChartPlan& plan);

// `zzgraficgoalscreate`: `grfGoals` over the Goals page's `graficgoals`;
// `venueItem` 1 "Total goals", 2 "Home/Away"; zeros are not drawn and the
// points have no symbols.
void drawGoalMinuteChart(zelkor::ui::TableChart& chart, const Table& graficgoals, int venueItem, bool firstGoal);

}  // namespace zelkor::tables::ui
