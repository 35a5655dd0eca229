// The chart control over a table: the lines of its data columns in their
// colours, zeros left out, symbols, the value axis fixed or automatic,
// the row labels, and the failures for a colour or column it does not
// know.

#include <gtest/gtest.h>

#include <QValueAxis>
#include <tuple>

#include <QChart>
#include <QLegend>
#include <QLineSeries>

#include "platform/failure.h"
#include "ui/tablechart.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

Table chartTable() {
  Table t("graficgoals", {N("minut", 3), N("league", 5), N("home", 5), N("away", 5)});
  const double rows[][4] = {{1, 3, 2, 1}, {2, 0, 0, 0}, {3, 5, 0, 5}, {4, 7, 4, 3}};
  for (const auto& row : rows) {
    const int r = t.append();
    for (int f = 0; f < 4; ++f) t.setNum(Field{f}, r, row[f]);
  }
  return t;
}

TEST(TableChart, LinesOfTheDataColumnsInTheirColours) {
  const Table t = chartTable();
  TableChart chart;
  chart.bind(&t);
  EXPECT_FALSE(chart.chart()->legend()->isVisible());
  chart.setDataColumns("home, away");
  chart.setColours("RED,blue");  // any case
  chart.setZerosDrawn(false);
  chart.setScale(0, 12);
  chart.draw();
  ASSERT_EQ(chart.lines().size(), 2u);
  EXPECT_EQ(chart.lines()[0].column, "home");
  EXPECT_EQ(chart.lines()[0].colour, QColor(255, 0, 0));
  EXPECT_EQ(chart.lines()[1].colour, QColor(0, 0, 255));
  // Zeros left out: the line joins rows 1 and 4.
  EXPECT_EQ(chart.lines()[0].points, (QList<QPointF>{{1, 2}, {4, 4}}));
  EXPECT_EQ(chart.lines()[1].points, (QList<QPointF>{{1, 1}, {3, 5}, {4, 3}}));
  EXPECT_EQ(chart.axisMinimum(), 0);
  EXPECT_EQ(chart.axisMaximum(), 12);
  for (QAbstractSeries* s : chart.chart()->series()) EXPECT_FALSE(static_cast<QLineSeries*>(s)->pointsVisible());

  // Zeros drawn, symbols on, the scale automatic, the minutes as labels.
  chart.setDataColumns("league");
  chart.setColours("DarkGreen");
  chart.setZerosDrawn(true);
  chart.setSymbols(true);
  chart.setAutomaticScale();
  chart.setLabelColumn("minut");
  chart.draw();
  ASSERT_EQ(chart.lines().size(), 1u);
  EXPECT_EQ(chart.lines()[0].colour, QColor(0, 128, 0));
  EXPECT_EQ(chart.lines()[0].points.size(), 4);
  EXPECT_LE(chart.axisMinimum(), 0);
  EXPECT_GE(chart.axisMaximum(), 7);
  EXPECT_EQ(chart.rowLabels(), (QStringList{"1", "2", "3", "4"}));
  EXPECT_TRUE(static_cast<QLineSeries*>(chart.chart()->series().front())->pointsVisible());

  // Each drawing replaces the last one's axes.
  EXPECT_EQ(chart.chart()->axes().size(), 2);
  chart.setScale(0, 9);
  chart.draw();
  EXPECT_EQ(chart.chart()->axes().size(), 2);
  EXPECT_EQ(chart.axisMaximum(), 9);
  // A fixed scale gets round ticks, eight at the most, below 1 as well.
  for (auto [low, high, step] : {std::tuple{1.95, 2.10, 0.02}, {1400.0, 1900.0, 100.0}, {0.0, 15.0, 2.0}}) {
    chart.setScale(low, high);
    chart.draw();
    const auto vertical = chart.chart()->axes(Qt::Vertical);
    ASSERT_EQ(vertical.size(), 1);
    EXPECT_NEAR(static_cast<QValueAxis*>(vertical.front())->tickInterval(), step, 1e-9) << low << "-" << high;
  }

  // No column: no line.
  chart.setDataColumns("");
  chart.draw();
  EXPECT_TRUE(chart.lines().empty());
  for (QAbstractSeries* s : chart.chart()->series()) EXPECT_FALSE(s->isVisible());
}

TEST(TableChart, LightLinesAreOutlinedOnTheWhitePlot) {
  const Table t = chartTable();
  TableChart chart;
  chart.bind(&t);
  chart.setDataColumns("league,home,away,minut");
  chart.setColours("White,Darkblue,Yellow,Gray");
  chart.draw();
  ASSERT_EQ(chart.lines().size(), 4u);
  EXPECT_TRUE(chart.lines()[0].outlined);
  EXPECT_FALSE(chart.lines()[1].outlined);
  EXPECT_TRUE(chart.lines()[2].outlined);
  EXPECT_TRUE(chart.lines()[3].outlined);
  // Each outline is a dark line under the light one.
  EXPECT_EQ(chart.chart()->series().size(), 7);
}

TEST(TableChart, UnknownColoursAndColumnsFail) {
  const Table t = chartTable();
  TableChart chart;
  chart.bind(&t);
  for (const char* name : {"Red", "Green", "Blue", "Yellow", "White", "Magenta", "Cyan", "Gray", "Darkgreen",
                           "Darkblue", "DarkGreen", "darkblue"})
    EXPECT_TRUE(chartColour(name)) << name;
  EXPECT_THROW(chart.setColours("Red,Purple"), Failure);
  EXPECT_FALSE(chartColour("Orange"));
  chart.setDataColumns("home,goals");
  EXPECT_THROW(chart.draw(), Failure);
  chart.setDataColumns("home");
  chart.setLabelColumn("minute");
  EXPECT_THROW(chart.draw(), Failure);
}

}  // namespace
}  // namespace zelkor::ui
