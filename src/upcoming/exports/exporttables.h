#pragma once
// The work tables of the upcoming page's exports and what the three
// exports share: `poisson` (slot 601, opened with the shared tables),
// `kuvret` and `imbrekexport` (opened by their export alone, for its run),
// all kept in the data folder from one export to the next and created
// empty from their layouts (data/shippedtables) when the folder has none.
// An export builds its rows in memory and puts them into its table in one
// rewrite: a failure leaves the table's last content whole.

#include <string>
#include <string_view>

#include "data/store.h"
#include "data/table.h"

namespace zelkor::upcoming {

namespace slot {
inline constexpr int poisson = 601;
}  // namespace slot

// Declares the three tables as tables of the data folder.
void registerExportTableLayouts(LayoutRegistry& registry);

// An Excel 5 sheet holds a header row and this many games.
inline constexpr int kSheetGames = 16383;
// The refusal of a longer list, before anything is computed or written.
std::string tooManyGamesMessage(int games);

// `name`'s table of the data folder, opened privately (no slot); created
// from its layout when the file is missing.
Table openExportTable(TableStore& store, std::string_view name);

}  // namespace zelkor::upcoming
