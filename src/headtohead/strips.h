#pragma once
// The goal strips of a side's list (`zz_h2hgoalsinterval`): for every row
// the markers `g01` to `g90` over cells of 1, 5, 10, 15, 30 or 45 minutes,
// seen from the side's team (0 nobody scored in the cell, 1 the team, 2
// the opponent, 3 both; in one-minute cells the team's own goal wins when
// both scored in that minute), and for cells of 15 minutes or more the
// share of the goals that fell in each cell, the caption of `lblgoals`.
//
// A minute holds a goal when its character is "1" or "D" (two goals); any
// other character is none, in the strip as in the shares.

#include <string>
#include <string_view>

#include "data/table.h"
#include "headtohead/options.h"

namespace zelkor::headtohead {

// Writes the markers of every row of `list` and returns the caption: empty
// for cells under 15 minutes, else " 40.0% | 60.0% |" (one share per
// cell, each in four characters with one decimal; all 0.0 without goals).
std::string drawGoalStrips(Table& list, std::string_view teamCode, StripCells cells, StripGoals goals);

}  // namespace zelkor::headtohead
