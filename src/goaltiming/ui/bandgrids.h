#pragma once
// The two grids of the goal-timing window, as column data over the one
// layout of `goalspage1g` and `goalsnextpage1` (goaltiming/bandtable.h).
//
// The goal band grid `grdgoalspage1`: the flag, "Team", the row kind,
// "Games", "Goals" and the eighteen display fields `m0005` .. `m8690`,
// whose captions follow the interval. The shading goes by the record
// number (odd RGB(245,245,245), even white), not by the screen row; a band
// cell at or over the row's `valhigh` is light yellow; a band value of 0
// is written in the shading colour, so it does not show unless the cell
// is highlighted. The next-goals grid `grdgoalsnextpage1`: the same
// without "Games", always in five-minute captions, with the zero rule of
// the text alone and no backgrounds.
//
// Both are read-only and select nothing: no current row, no tooltips, no
// sorting, fixed widths and row heights, both scroll bars.

#include <QColor>

#include <memory>
#include <vector>

#include "ui/flagpictures.h"
#include "ui/gridview.h"

namespace zelkor::goaltiming::ui {

inline const QColor kOddShade(245, 245, 245);
inline const QColor kEvenShade(255, 255, 255);
inline const QColor kHighlight(255, 255, 128);

// The display columns of the goal band grid.
enum BandColumn { FlagColumn, TeamColumn, KindColumn, GamesColumn, GoalsColumn, FirstBandColumn };
inline constexpr int kBandGridColumns = FirstBandColumn + 18;
// The next-goals grid has no "Games".
inline constexpr int kNextFirstBandColumn = 4;
inline constexpr int kNextGridColumns = kNextFirstBandColumn + 18;

// The shading of a record: odd records grey, even white.
inline QColor shadeOf(int rec) { return rec % 2 == 1 ? kOddShade : kEvenShade; }

std::vector<zelkor::ui::GridColumn> bandGridColumns(std::shared_ptr<const zelkor::ui::FlagPictures> flags);
std::vector<zelkor::ui::GridColumn> nextGridColumns(std::shared_ptr<const zelkor::ui::FlagPictures> flags);

// The look both grids share: read-only, no selection, fixed sizes, no
// header that sorts or tells anything, both scroll bars.
void setReadOnlyLook(zelkor::ui::GridView& grid);

}  // namespace zelkor::goaltiming::ui
