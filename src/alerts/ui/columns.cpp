/*
 * Builds the column descriptions for alert grids: plain text, prices and condition cells, the
 * latter two starting from the text column.
 */
#include "alerts/ui/columns.h"

#include <string>

#include "alerts/condition.h"

namespace zelkor::alerts::ui {

using zelkor::ui::GridColumn;

// Any value but 1, 2 or 3, zero included, gives white.
QColor resultColour(double v) {
  if (v == 1) return QColor(182, 250, 131);
  if (v == 2) return QColor(250, 130, 130);
  if (v == 3) return QColor(255, 255, 80);
  return QColor(255, 255, 255);
}

GridColumn alertTextColumn(const char* field, const char* caption, int width) {
  GridColumn c;
  c.field = field;
  c.caption = caption;
  c.width = width;
  c.headerToolTip = QString();
  return c;
}

GridColumn alertPriceColumn(const char* field, const char* caption, int width) {
  GridColumn c = alertTextColumn(field, caption, width);
  c.format.decimals = 2;
  // A price of 0 leaves the cell empty, while 1.5 reads 1.50.
  c.format.blankZero = true;
  return c;
}

GridColumn alertConditionColumn(int k, Field result, int width) {
  GridColumn c = alertTextColumn(std::string(resultField(k)).c_str(),
                                 std::string(alertCondition(conditionOfCode(k)).letter).c_str(), width);
  c.text = [](const Table&, int) { return QString(); };
  // The field handle is captured by value, so the cell's colour follows the record's current
  // result at each call.
  c.background = [result](const Table& t, int rec) { return resultColour(t.num(result, rec)); };
  return c;
}

}  // namespace zelkor::alerts::ui
