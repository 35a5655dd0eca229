#pragma once
// `relvat`: the export table of the date-range streak exports (page 5
// "My filters" of `frmdrevan2`, and the screens `frmrelvat` and its
// filter-screen kin that reuse it): a table of match records with the
// layout of `meciuri`, shipped empty in the data folder. An export fills
// it with the games that passed, every field taken from the game's record
// by name, and writes it whole; it holds them until the next export.
//
// During an export it stands in a slot of its own of the customer
// screens' range (screentables.h), never in a rating table's.

#include <string_view>
#include <vector>

#include "data/store.h"
#include "data/table.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view relvat = "relvat";
}  // namespace tbl

Schema relvatSchema();
void registerRelvatLayout(LayoutRegistry& registry);

// Replaces the records of `relvat` by the records `games` of `matches`, in
// that order, in one rewrite (CustomerRows): a failed write keeps the last
// run's games.
void fillRelvat(Table& relvat, const Table& matches, const std::vector<int>& games);

}  // namespace zelkor::privatescreens
