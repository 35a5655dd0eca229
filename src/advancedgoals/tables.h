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

#include <span>
#include <string_view>
#include <vector>

#include "data/store.h"
#include "data/upcominglist.h"
#include "football/exclusionrules.h"

namespace zelkor::advancedgoals {

namespace slot {
inline constexpr int goalspage3 = 94;
inline constexpr int goalsintervalpage3 = 87;
inline constexpr int goalspage7 = 82;   // the window's market table
inline constexpr int goalspage72 = 78;  // its second copy
inline constexpr int tempags = 98;
inline constexpr int goalspage2 = 97;
inline constexpr int liveadv2 = 77;
inline constexpr int goalsintervalpage2 = 88;
inline constexpr int nappel = 86;            // the goal-sequence table (goalsequence.h)
inline constexpr int goalsleaguepage3 = 83;  // the breakdown table (breakdowns.h)
inline constexpr int goalsleaguepage2 = 80;  // its copy, opened and emptied only
inline constexpr int agsexcluded = 694;
inline constexpr int quandrel = 699;
inline constexpr int meciuriupcoming = zelkor::upcoming::slot::meciuriupcoming;
inline constexpr int ratingv = 302;         // the value-rating list (valuerating/valueratinglist.h)
}  // namespace slot

namespace tbl {
inline constexpr std::string_view agsexcluded = "agsexcluded";
inline constexpr std::string_view meciuriupcomingags = "meciuriupcomingags";
inline constexpr std::string_view meciuriratingvags = "meciuriratingvags";
inline constexpr std::string_view goalspage3 = "goalspage3";
inline constexpr std::string_view goalsintervalpage3 = "goalsintervalpage3";
inline constexpr std::string_view goalspage7 = "goalspage7";
inline constexpr std::string_view goalspage72 = "goalspage72";
inline constexpr std::string_view goalspage2 = "goalspage2";
inline constexpr std::string_view goalsintervalpage2 = "goalsintervalpage2";
inline constexpr std::string_view liveadv2 = "liveadv2";
inline constexpr std::string_view nappel = "nappel";
inline constexpr std::string_view goalsleaguepage3 = "goalsleaguepage3";
inline constexpr std::string_view goalsleaguepage2 = "goalsleaguepage2";
}  // namespace tbl

// Declares `agsexcluded` (data/shippedtables.h) as a table of the data
// folder, created empty when its file is missing; the two market tables
// (created from the catalogue, marketcatalogue.h); and the memory work
// tables `goalspage3`, `goalsintervalpage3`, `nappel`, `goalsleaguepage3`
// and their copies.
void registerAdvancedGoalsLayouts(LayoutRegistry& registry);

// `goalspage3` (slot 94), the games of a run, one row per kept game:
// goalspage3 games: the match fields a run reads (place1/place2 widened for "12 (3)"), then codsteag country,
// datamecic dd/mm/yy, elodiff/formadif home minus away, result "2-1 (1-0)", league caption, stats1-3 the
// statistics filters' values, cs0/cg1-5/cc1-6/co1-3/cs1-3 the condition flags, goalsh/goalsa/goalsha the goal
// minute lists (cut to their widths, goallists.h), gh1-5/ga1-5/gt1-5 the first five goal minutes, scormin* the stored scores, scor*f the goals
// before the window, sequence the goal order, minevent..resultse the event window, rowhigh the grid's mark,
// recsource the game's record in the base set's table.
Schema goalspage3Schema();
// The format of `goalspage3` and its copy `goalspage2`: memory tables whose
// texts are compact (a match field refers to the base set's table, a
// working text is kept once per distinct text), or fixed width.
TableFormat gamesFormat(TextStorage texts = TextStorage::Compact);
// The match fields `goalspage3` carries, in its order.
std::span<const std::string_view> goalspage3MatchFields();
// `goalsintervalpage3` (slot 87), one row per tallied minute:
// goalsintervalpage3: minute, minute0 always 1, sample n, then the percentages or fair odds of the FT and 1ST
// results, FT over/under 0.5-4.5, 1ST over/under 0.5-2.5, FT correct scores cs00..cs33, btts.
Schema goalsintervalpage3Schema();

// The stored rules of `agsexcluded`, in table order: the table open in its
// slot, or else its file read as it stands; none when there is no file. A
// table that cannot be read, or lacks a field the rules need, is a Failure.
std::vector<football::ExclusionRule> storedRules(TableStore& store);

}  // namespace zelkor::advancedgoals
