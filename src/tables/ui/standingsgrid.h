#pragma once
// The columns of the standings grid `grdTableMain`: three blocks of eleven
// (total, home, away) over the first 33 fields of `clsgridtables`, with the
// zone colours of the places, the highlights of the chosen club and its
// next opponent, and the result colours of the chosen club's games.

#include <QColor>

#include <memory>
#include <string>
#include <vector>

#include "data/programstate.h"
#include "football/resultmarks.h"
#include "tables/standingssort.h"
#include "ui/resultcolours.h"
#include "ui/tablemodel.h"

namespace zelkor::tables::ui {

// The columns of one block; the grid is as wide as the blocks it shows,
// each number column as wide as its widest number.
inline constexpr int kStandingsBlockColumns = 11;

// The result colours read when the rules are installed (a colour change
// shows through a new install, TablesPage::resetColours): ui/resultcolours.h.
using zelkor::ui::ResultColours;
using zelkor::ui::resultColour;

// What the rules read besides the row, taken from the program state once
// per refresh: the page updates it whenever it binds the standings.
struct StandingsGridState {
  std::string myVirtualTeam = "xxxxx";  // `vpmyteamv`: its row is bold

  void update(const ProgramState& state);
};

// The 33 columns and their rules, reading `state` as it stands at paint
// time.
std::vector<zelkor::ui::GridColumn> standingsColumns(std::shared_ptr<const StandingsGridState> state,
                                                     const ResultColours& colours);

// The sort of a header click (columns 1 to 9, display positions from 1);
// nullopt for the others.
std::optional<StandingsSort> standingsSortOf(int column);

}  // namespace zelkor::tables::ui
