#pragma once
// The columns of the second page's two lists over the layout of
// `meciurigridrs21` and `meciurigridrs22` (tables.h): each grid binds its
// columns to the table's first 22 fields by position and shows them in its
// own places; dates day/month/two-digit year.
//
// - grdmeciurinext: the score, then the two ratings, odds, ELO and form;
//   "S", "R", "DIF_H" and the away ELO change are hidden.
// - grdmeciuripast: the same places, every column shown, the ELO columns
//   under their back-test captions.

#include <vector>

#include "ui/tablemodel.h"

namespace zelkor::ui {
class GridView;
}

namespace zelkor::ratingmaker::ui {

std::vector<zelkor::ui::GridColumn> nextGamesColumns();
// The display places of grdmeciurinext whose columns are hidden.
std::vector<int> nextGamesHidden();
std::vector<zelkor::ui::GridColumn> backTestColumns();
// Either list's grid: read-only, whole rows, one at a time.
void makeListGrid(zelkor::ui::GridView* grid);

}  // namespace zelkor::ratingmaker::ui
