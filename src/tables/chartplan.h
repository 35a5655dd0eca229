#pragma once
// What a chart of the Tables page draws, decided by the engine and handed
// to the chart control (ui/tablechart.h): the data columns of its table,
// their colours, the column that labels the rows and the value axis.

#include <string>

namespace zelkor::tables {

struct ChartPlan {
  std::string columns;      // data columns, joined by ","; empty: no line
  std::string colours;      // their colour names, in the same order
  std::string labelColumn;  // the rows' labels on the horizontal axis; empty: none
  double minimum = 0;       // the value axis, fixed
  double maximum = 0;
  bool noData = false;      // the table has no rows: nothing is drawn
};

}  // namespace zelkor::tables
