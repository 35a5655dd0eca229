#pragma once
// The columns of the two head-to-head games grids (`grdh2hhome` over slot
// 41, `grdh2haway` over slot 42), the same grid twice: the season to the
// half-time goals coloured by the row's mark, the fifteen prices marked
// where their market came in at a price, and the goal strip as 90 minute
// cells a few pixels wide whose colour is their marker.

#include <QColor>

#include <vector>

#include "ui/resultcolours.h"
#include "ui/tablemodel.h"

namespace zelkor::headtohead::ui {

inline constexpr int kFrozenColumns = 9;  // season to half-time goals
inline constexpr int kMinuteWidth = 4;

// The 114 columns with the user's result colours as they stand now.
std::vector<zelkor::ui::GridColumn> headToHeadColumns(const zelkor::ui::ResultColours& colours);

// The fixed colours of the market and minute rules.
namespace h2hcolour {
inline const QColor strongGreen(182, 250, 131);
inline const QColor paleGreen(230, 255, 230);
inline const QColor white(255, 255, 255);
inline const QColor black(0, 0, 0);
inline const QColor red(250, 167, 131);
inline const QColor yellow(243, 250, 131);
inline const QColor darkHeader(149, 139, 119);
inline const QColor lightHeader(212, 208, 200);
}  // namespace h2hcolour

}  // namespace zelkor::headtohead::ui
