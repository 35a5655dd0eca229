#pragma once
// The tables of the advanced goals window: the slots it reads and writes,
// the scratch copies of a run and the layouts it declares.
//
// - The base set (`tempags`, slot 98) is held in memory by the engine as
//   record numbers (baseset.h); nothing is opened in slot 98, which the
//   update check and the update's Apply use too.
// - A run over the upcoming or the value-rating list copies the rows the
//   list shows into its scratch table (`meciuriupcomingags`,
//   `meciuriratingvags`, in memory, with the match table's fields), kept
//   until the next such run: the base set's records point into it.
// - Slot 699 is the Quandrel module's, which lies outside the program: it
//   never holds a table here.

#include <string_view>
#include <vector>

#include "data/store.h"
#include "football/exclusionrules.h"

namespace zelkor::advancedgoals {

namespace slot {
inline constexpr int goalspage3 = 94;
inline constexpr int tempags = 98;
inline constexpr int agsexcluded = 694;
inline constexpr int quandrel = 699;
inline constexpr int meciuriupcoming = 37;  // data/upcominglist.h
inline constexpr int ratingv = 302;         // the value-rating list (valuerating/valueratinglist.h)
}  // namespace slot

namespace tbl {
inline constexpr std::string_view agsexcluded = "agsexcluded";
inline constexpr std::string_view meciuriupcomingags = "meciuriupcomingags";
inline constexpr std::string_view meciuriratingvags = "meciuriratingvags";
}  // namespace tbl

// Declares `agsexcluded` (data/shippedtables.h) as a table of the data
// folder, created empty when its file is missing.
void registerAdvancedGoalsLayouts(LayoutRegistry& registry);

// The stored rules of `agsexcluded`, in table order: the table open in its
// slot, or else its file read as it stands; none when there is no file. A
// table that cannot be read, or lacks a field the rules need, is a Failure.
std::vector<football::ExclusionRule> storedRules(TableStore& store);

}  // namespace zelkor::advancedgoals
