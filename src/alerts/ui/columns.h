#pragma once
// The grid columns the alert windows share: the check window and the alert
// window's test page show one row per game with its prices and one coloured
// cell per condition, at their own widths.

#include <QColor>

#include "data/table.h"
#include "ui/gridview.h"

namespace zelkor::alerts::ui {

// The colour of a condition's result: 1 met (green), 2 failed (red),
// 3 undecided (yellow), anything else white.
QColor resultColour(double v);

// A column of `field` under `caption`, without a header tooltip (each
// window's own label explains its columns).
zelkor::ui::GridColumn alertTextColumn(const char* field, const char* caption, int width);

// A price: two decimals, a zero left blank.
zelkor::ui::GridColumn alertPriceColumn(const char* field, const char* caption, int width);

// Condition `k`'s cell (field `resultField(k)` of the table, handle
// `result`): no text, the colour of its result, its letter as the caption.
zelkor::ui::GridColumn alertConditionColumn(int k, Field result, int width);

}  // namespace zelkor::alerts::ui
