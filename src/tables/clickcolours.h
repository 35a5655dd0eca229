#pragma once
// The standings coloured after a team click: the chosen club's mark
// against every other club at home and away (its first game with each, in
// date order, among the games the games filter shows), the club itself,
// and, when all games at every venue are counted, its next opponent in
// the home or away table.

#include <string_view>
#include <vector>

#include "data/context.h"
#include "tables/options.h"

namespace zelkor::tables {

// `clickedRecord` is the club's record in `clsgridtables`, `shown` the
// rows of `meciurigridtables` that the games grid shows. Every mark and
// highlight of the standings is cleared first.
void colourStandings(Context& ctx, const TablesOptions& o, std::string_view teamCode, int clickedRecord,
                     const std::vector<int>& shown);

}  // namespace zelkor::tables
