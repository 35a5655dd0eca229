#pragma once
// Filling a game list of the result pages (`upsetsgrid`, `filtersgrid`,
// data/gamelists.h) from the match table: the records copied by field
// name, each side's rating change through the game computed beside them,
// as the Tables page's games list has it.

#include <span>
#include <vector>

#include "data/table.h"

namespace zelkor::upsets {

// Appends match records `recs` of `matches`, in that order, with their
// `elohomedif`/`eloawaydif`, and `flags` (when given, one per record) in
// `flag`.
void appendGames(Table& list, const Table& matches, const std::vector<int>& recs,
                 std::span<const double> flags = {});

}  // namespace zelkor::upsets
