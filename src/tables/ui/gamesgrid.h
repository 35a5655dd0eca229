#pragma once
// The columns of the games grid `grdmeciurimain` over `meciurigridtables`:
// the chosen club's results or market outcomes on the first five columns,
// which prices won, its large ELO swings, postponed games and the summary
// rows; values that do not exist (scores of unplayed games, missing
// prices and statistics) are not shown.

#include <QColor>

#include <vector>

#include "data/programstate.h"
#include "platform/date.h"
#include "tables/ui/standingsgrid.h"
#include "ui/tablemodel.h"

namespace zelkor::tables::ui {

// Captions of the four score columns: the words Final and Half over goals,
// or "Re" "al" over the real goals when the standings count a statistic.
enum class ScoreHeaders { FinalHalf, Real };

// The 26 columns and their rules. `state` (the selection's country and
// `vpplaynow`) and `today` are read at paint time, so both must outlive the
// grid; the page moves `today` on at every refill.
std::vector<zelkor::ui::GridColumn> gamesColumns(const ProgramState& state, const Date& today,
                                                 const ResultColours& colours, ScoreHeaders headers);

// The colours the rules use besides the user's.
namespace gamescolour {
inline const QColor lightGrey(245, 245, 245);
inline const QColor strongGreen(182, 250, 131);
inline const QColor paleGreen(230, 255, 230);
inline const QColor red(250, 167, 131);
inline const QColor brightGreen(0, 255, 0);
inline const QColor tint(230, 250, 250);
}  // namespace gamescolour

}  // namespace zelkor::tables::ui
