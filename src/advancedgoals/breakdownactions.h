#pragma once
// What the user does with the rows of a breakdown (`goalsleaguepage3`):
// Remove and Keep (the window's exclusion and keep lists, then a run in
// mode 3 or 4), Add to MyLeagues and Add to MyTeams (the user's lists in
// the settings store and their program-wide copies), the list spinners'
// first free list, and what the Quandrel module is handed.
//
// Every action walks only `shown`, the rows the filter panel lets through,
// in table order; the ticked rows (`lineselect`) are Remove's and Keep's,
// the unticked ones the Add buttons'. Leagues are found by the row's
// `codleague`, never by their display text; season rows name no league,
// and the window offers none of these buttons on them.
//
// - Remove empties both keep lists, Keep both removal lists; each adds the
//   league code (or the team code and ":") of every ticked row shown and
//   deletes the row. The lists only grow until the other action clears
//   them; no count limits them.
// - Add to MyLeagues flags "T" (never clears one) in the entry of every
//   unticked row's league in list n (1-8), stores characters 1-180 and
//   the last 176 as its two rows and the whole list as `vpmyleagues[n-1]`.
//   A row of another length reads as the start repairs it.
// - Add to MyTeams replaces list n by the unticked rows' team codes, in
//   table order: at most 250, at least one, all six rows present (nothing
//   is written otherwise); then `vpmyteams[n-1]`.
// Messages go through the context's prompter.

#include <string>
#include <vector>

#include "advancedgoals/state.h"
#include "data/context.h"

namespace zelkor::advancedgoals {

// cmdremove / cmdkeep: the lists, the rows deleted, the mode of the run to
// start (`vpcalculatetype` 3 or 4). false when the breakdown shown is none
// ("x"): nothing changes and no run starts.
bool removeTickedRows(Table& breakdown, const std::vector<int>& shown, AgsState& state);
bool keepTickedRows(Table& breakdown, const std::vector<int>& shown, AgsState& state);

// cmdmyleagues, cmdmyteams; list number n from 1 to 8. false when nothing
// was written (a message told why).
bool addToMyLeagues(Context& ctx, const Table& breakdown, const std::vector<int>& shown, int n);
bool addToMyTeams(Context& ctx, const Table& breakdown, const std::vector<int>& shown, int n);

// Whether list n (1-8) holds anything: a "T" in a My Leagues list, a first
// row that is not blank in a My Teams list.
bool myLeaguesInUse(Context& ctx, int n);
bool myTeamsInUse(Context& ctx, int n);
// The spinners' value at opening: the first list not in use, or 1 (in use).
int firstFreeMyLeagues(Context& ctx);
int firstFreeMyTeams(Context& ctx);

// The Quandrel module's source text: "AGS" for the My Teams entries
// (positions 11-19) and the three lists of other screens, else the
// entry's text as the source list shows it.
std::string quandrelSourceText(int position, const std::string& entryText);

}  // namespace zelkor::advancedgoals
