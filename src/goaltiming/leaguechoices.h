#pragma once
// The lists of the goal-timing window that come from data: the league
// choice `cmbtara` (a fixed list of 84 entries, not the league table's
// order) and the team choice `cmbteams` of one league.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"

namespace zelkor::goaltiming {

inline constexpr int kLeagueChoices = 84;
// "All leagues", "My leagues 1" to "My leagues 3", then one league per
// entry as "<country>-<name> (<first>-<last year>) : <code>", exactly as
// the list has always shown them (blanks and spellings included).
const std::array<std::string_view, kLeagueChoices>& leagueChoices();

// One entry of the team list: the trimmed name, ", ELO:" and the rating
// right-aligned in four characters ("Arsenal, ELO:1650", "Luton, ELO: 980").
std::string teamChoiceText(std::string_view name, double rating);
// The team list of a league (`leagueCode`, four characters): the teams of
// `echipe` whose code begins with the league's country and whose
// `sezoane` holds the league's division character at the league's
// current season (the calendar-year season for those leagues), sorted
// alphabetically. Empty for a code that is not four characters.
std::vector<std::string> teamChoices(Context& ctx, std::string_view leagueCode);
// The entries of the team lists of every league of the league choice, in
// no useful order: what the team list must be wide enough to show whole,
// whichever league is chosen.
std::vector<std::string> everyTeamChoice(Context& ctx);

}  // namespace zelkor::goaltiming
