/*
 * Carries out a finished ChartPlan on a chart widget. The goal-minute chart sets its two drawing
 * switches first and then goes through the same drawPlan as any other plan.
 */
#include "tables/ui/chartdrawing.h"

#include "tables/goalchart.h"
#include "ui/tablechart.h"

namespace zelkor::tables::ui {

void drawPlan(zelkor::ui::TableChart& chart, const Table& table, const ChartPlan& plan) {
  // The chart keeps its earlier table and settings.
  if (plan.noData) return;
  chart.bind(&table);
  chart.setDataColumns(plan.columns);
  chart.setColours(plan.colours);
  chart.setLabelColumn(plan.labelColumn);
  chart.setScale(plan.minimum, plan.maximum);
  chart.draw();
}

void drawGoalMinuteChart(zelkor::ui::TableChart& chart, const Table& graficgoals, int venueItem, bool firstGoal) {
  chart.setZerosDrawn(false);
  chart.setSymbols(false);
  drawPlan(chart, graficgoals, goalMinuteChartPlan(graficgoals, venueItem, firstGoal));
}

}  // namespace zelkor::tables::ui
