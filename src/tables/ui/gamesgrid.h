#pragma once
// The columns of the games grid `grdmeciurimain` over `meciurigridtables`:
// the chosen club's results or market outcomes on the first five columns,
// which prices won, its large ELO swings, postponed games and the summary
// rows; values that do not exist (scores of unplayed games, missing
// prices and statistics) are not shown.

#include <QColor>

#include <memory>
#include <vector>

#include "data/programstate.h"
#include "platform/date.h"
#include "tables/ui/standingsgrid.h"
#include "ui/tablemodel.h"

namespace zelkor::tables::ui {

// Captions of the four score columns: the words Final and Half over goals,
// or "Re" "al" over the real goals when the standings count a statistic.
enum class ScoreHeaders { FinalHalf, Real };

// What the rules read besides the row, taken from the program state once
// per refresh rather than per cell: the page updates it whenever it binds
// the list, and a virtual round's play whenever `vpplaynow` changes.
struct GamesGridState {
  bool virtualLeague = false;  // `vptara` is the virtual league
  bool playing = false;        // `vpplaynow` 1: a virtual round is being played
  Date today;                  // games from today on show no result yet

  void update(const ProgramState& state, Date day);
};

// The 26 columns (tables::GamesColumn order) and their rules, reading
// `state` as it stands at paint time.
std::vector<zelkor::ui::GridColumn> gamesColumns(std::shared_ptr<const GamesGridState> state,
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
