#pragma once
// The chart control of the pages: a line chart fed from a table, one line
// per data column, without a legend. Before each drawing the caller sets
// the data columns, optionally the column that labels the rows on the
// horizontal axis, the colours by name, whether zero values are drawn,
// whether points get symbols and the scale of the value axis; draw() then
// reads the bound table's rows.
//
// - Colour names are the eleven of the chart control ("Red", "Green",
//   "Blue", "Yellow", "White", "Magenta", "Cyan", "Gray", "Darkgreen",
//   "Darkblue", "DarkGreen"), whatever their case; any other name is a
//   Failure. A line without a colour of its own is black.
// - A zero left out leaves no gap: the line joins its neighbours.
// - The plot is white; a light line (white, yellow, cyan, green, grey) is
//   drawn over a dark outline so that it shows on it.
// - An empty list of data columns draws no line; a column the table does
//   not have is a Failure naming it.

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace zelkor::ui {

// The colour of a chart colour name; nullopt for a name that is none.
std::optional<QColor> chartColour(std::string_view name);

class TableChart : public QChartView {
  Q_OBJECT

 public:
  explicit TableChart(QWidget* parent = nullptr);
  ~TableChart() override;

  // The table the chart is fed from; its rows are read at each draw().
  void bind(const Table* table) { table_ = table; }
  const Table* table() const { return table_; }

  // ---- before a drawing ----
  void setDataColumns(std::string_view columns);  // joined by ","
  void setLabelColumn(std::string_view column);   // empty: no labels
  void setColours(std::string_view names);        // joined by ","; Failure for an unknown name
  void setZerosDrawn(bool drawn) { zerosDrawn_ = drawn; }
  void setSymbols(bool shown) { symbols_ = shown; }
  void setAutomaticScale() { automatic_ = true; }
  void setScale(double minimum, double maximum);

  // Draws the bound table's rows.
  void draw();

  // ---- what it shows ----
  struct Line {
    QString column;
    QColor colour;
    QList<QPointF> points;  // x: the row number from 1
    bool outlined = false;
  };
  const std::vector<Line>& lines() const { return drawn_; }
  double axisMinimum() const;
  double axisMaximum() const;
  QStringList rowLabels() const;  // the labels shown on the horizontal axis

 private:
  const Table* table_ = nullptr;
  std::vector<std::string> columns_;
  std::string labelColumn_;
  std::vector<QColor> colours_;
  bool zerosDrawn_ = true;
  bool symbols_ = false;
  bool automatic_ = true;
  double minimum_ = 0, maximum_ = 0;
  std::vector<Line> drawn_;
  // Owned by the view; the chart holds those it shows.
  QValueAxis* values_ = nullptr;
  QValueAxis* rowNumbers_ = nullptr;
  QCategoryAxis* labels_ = nullptr;
  std::vector<QLineSeries*> series_;  // the chart's, shown or hidden
};

}  // namespace zelkor::ui
