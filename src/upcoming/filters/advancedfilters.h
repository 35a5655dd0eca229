#pragma once
// The last-N-games team filters of `cntadvanced` without widgets: each
// side's Apply/Remove state (elements 26 and 27 of `vpfiltruupcoming`,
// `vpupcomingfilterhome` / `vpupcomingfilteraway`), what a change of a
// side's settings does (its element stored, its selection flags cleared
// on every row, the side turned off, no run), the show list's filters
// over `jucatori1` / `jucatori2` and the two minute spinners that push
// each other. The evaluation itself is the engine's (streakfilter).

#include <array>
#include <string_view>
#include <utility>

#include "data/programstate.h"
#include "data/table.h"
#include "upcoming/listfilter.h"

namespace zelkor::upcoming {

inline constexpr int kSelectedFlag = 4;

// The side's applied state.
bool lastNApplied(const ProgramState::Upcoming& u, bool home);

// `cmdapplyhome` / `cmdapplyaway`: off to applied, or applied to off (its
// flags cleared on every row of `list`, which may be null). The new state.
bool toggleLastN(ProgramState::Upcoming& u, Table* list, bool home);

// A change of one of a side's settings: `element` (16-23, 0 for a control
// without one) takes `value`, the side's flags go on every row, and the
// side is off.
void lastNSettingChanged(ProgramState::Upcoming& u, Table* list, bool home, int element, int value);

// `jucatori1` (home) or `jucatori2` (away) set to 0 on every row, hidden
// ones too.
void clearSelectionFlags(Table& list, bool home);

// The show list `cmbadvanced`: 1 "All games" (no filter), 2 both sides
// selected, 3 the home side, 4 the away side, 5 either.
inline constexpr std::array<std::string_view, 5> kShowListItems = {
    "All games", "Both teams selected", "Home teams selected", "Away teams selected", "At least one team selected"};
// Installs the item's filter in place of the list's (clears it for 1).
void installShowList(ListFilter& filter, const Table& list, int item);

// The minute window: raising the first above the last moves the last to
// it, lowering the last below the first moves the first; both in 1-90.
std::pair<int, int> pushMinutes(int first, int last, bool firstMoved);

}  // namespace zelkor::upcoming
