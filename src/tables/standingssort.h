#pragma once
// Header sorts of the standings (columns 1 to 9 of the total block): the
// rows reordered by the column's key, the places renumbered in the new
// order. Whole rows move, so the home and away blocks travel with the
// total block and a zone colour stays with its club.

#include "data/context.h"

namespace zelkor::tables {

enum class StandingsSort { Place = 1, Team, Played, Won, Drawn, Lost, Scored, Conceded, Points };
void sortStandings(Context& ctx, StandingsSort column);

}  // namespace zelkor::tables
