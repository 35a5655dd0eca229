#pragma once
// The exclusion and keep rules of a run, on its base set (baseset.h), and
// the goal order of a game. Each procedure only sets removal flags: a game
// removed before it (by a test, the data checks or an earlier rule) is
// never brought back.
//
// The rule modes (`vpcalculatetype`, state.h):
//   1 applyCurrentRule   the current rule of the games grid's menu
//   2 applyStoredRules   the marked rows of `agsexcluded`, in table order
//   6 keepOnlyOutcome    only the games of the current outcome
//   3, 4 applyBreakdownLists  the breakdown's Remove and Keep lists

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "advancedgoals/baseset.h"
#include "football/exclusionrules.h"

namespace zelkor::advancedgoals {

// The current rule as stored rules, in the order it applies (steps 1 to 8
// of `zz_exclude_0`): the dropped game, league, home and away team, the
// only game, league, team or teams (both set: the games of either team),
// and the outcome within `vpagsmin1`..`vpagsmin2`. Codes at "x" give none.
std::vector<football::ExclusionRule> currentRules(const AgsState& state, bool withOutcome = true);

// `zz_exclude_0`.
void applyCurrentRule(BaseSet& set, const Table& t, const AgsState& state);
// `zz_exclude_1`: the rules whose `marked` is set, in order; the current
// rule plays no part.
void applyStoredRules(BaseSet& set, const Table& t, std::span<const football::ExclusionRule> rules);
// `zz_keep_0`: the current rule's steps 1 to 7, then of the games left only
// those in which the current outcome happened (all of them for "x").
void keepOnlyOutcome(BaseSet& set, const Table& t, const AgsState& state);
// Modes 3 and 4: the removed leagues, the removed teams at `venue`, then
// only the kept leagues and only the games with a kept team at `venue`
// (each kept list only when it is not empty).
void applyBreakdownLists(BaseSet& set, const Table& t, const AgsState& state, football::Venue venue);

// `zz_goalssequence`: the order of a game's goals in its strings as they
// stand, "1" for a home goal and "2" for an away goal, minute by minute,
// home goals first within a minute, a "D" two goals. Empty without goals.
std::string goalSequence(std::string_view mgolh, std::string_view mgola);

}  // namespace zelkor::advancedgoals
