#pragma once
// The columns of the statistic and group sub-pages' grids: the statistic
// table `grdTableStatistic` over `clsgridtables2` (its average row grey),
// the group table `GrdTableGroups` over `clsgridtables3` (the clicked row
// highlighted, H and A in the clicked club's result colours), and their
// games lists `grdMeciuriStatistic` and `grdmeciurigroups` (each row in
// the clicked club's result colour).

#include <array>
#include <string>
#include <vector>

#include "tables/ui/standingsgrid.h"
#include "ui/tablemodel.h"

namespace zelkor::tables::ui {

// Six columns: "Pl.", "Team" and the four captions the calculation set.
std::vector<zelkor::ui::GridColumn> statisticTableColumns(const std::array<std::string, 4>& captions);
// Eleven columns: "Pl." ... "P", then "H" and "A" (their colour is the code).
std::vector<zelkor::ui::GridColumn> groupTableColumns(const ResultColours& colours);
// Nine columns: season, date, round, the two clubs, "Fi" "nal" and "Ha" "lf".
std::vector<zelkor::ui::GridColumn> subGamesColumns(const ResultColours& colours);

// The colours the rules use besides the user's.
namespace subgridcolour {
inline const QColor averageRow(230, 230, 230);
inline const QColor clickedRow(165, 165, 210);
}  // namespace subgridcolour

}  // namespace zelkor::tables::ui
