#pragma once
// The grid of the result pages' game lists (`upsetsgrid`, `filtersgrid`):
// the twenty leading fields of the list under their short headings ("Fi"
// "nal" over the full-time goals, "Ha" "lf" over the half-time goals),
// read only, without header actions.

#include "ui/gridview.h"

class QComboBox;
#include "ui/tablemodel.h"

namespace zelkor::upsets::ui {

// The columns; `leading` colours the first nine (season to half time).
std::vector<zelkor::ui::GridColumn> gameListColumns(zelkor::ui::CellColour leading = {});

// A read-only grid `grdmeciurimain` with those columns.
zelkor::ui::GridView* gameListGrid(QWidget* parent, zelkor::ui::CellColour leading = {});

// Adds one entry per record of the league table, in record order:
// "England - Premier League".
void addLeagueEntries(QComboBox* list, const Table& campionate);

}  // namespace zelkor::upsets::ui
