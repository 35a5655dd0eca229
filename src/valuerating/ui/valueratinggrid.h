#pragma once
// The value grid `grdmeciuriupcoming` of the value rating page: its 86
// columns as data, in the list's field order, with their display order,
// column groups, colour rules and header sorts.

#include <memory>
#include <string>
#include <vector>

#include "ui/tablemodel.h"

namespace zelkor::valuerating::ui {

// The group of a column (1-based, the field's place among the first 86).
enum class ValueColumnGroup { All, OverUnder, OneXTwo, GoalGoal, CorrectScore };
ValueColumnGroup valueColumnGroup(int column);

// The 86 columns, column k showing field k of `ratingv`.
std::vector<zelkor::ui::GridColumn> valueGridColumns(std::shared_ptr<const zelkor::ui::FlagPictures> flags);
// Logical columns (0-based) by display position.
std::vector<int> valueGridDisplayOrder();
// The sort key of a column's header (1-based); "" for a header that does
// not sort.
std::string valueSortKey(int column);

}  // namespace zelkor::valuerating::ui
