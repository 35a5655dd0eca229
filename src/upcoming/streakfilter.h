#pragma once
// The advanced streak filter of one side of a listed game: did the team,
// in its newest N games at the chosen venue of its sample, (not) reach
// an outcome (football/markets.h's streak outcomes) for the game, itself
// or its opponent, over full time, a half or a minute window?
// (`zz_upcoming_new_advanced_home`, `zz_upcoming_new_advanced_away`.)
//
// - The venue is the filtered team's own ("Home" on the away row is the
//   away team's home games); rows of other teams never count.
// - The cut takes the newest N rows by date, of one date the later record
//   first; fewer than N rows are all kept, and then the team is never
//   flagged, since the count is compared with N.
// - The period starts from the game's stored scores, whatever half mode
//   the side's value column counts: "1stH" the half-time score, "2ndH"
//   full time less half time, "Min" the goals of the window on the goal
//   strings (a "D" two goals), no row dropped.
// - "not" counts the rows the outcome leaves out.
// - A setting outside its list counts nothing and never flags.

#include <optional>
#include <span>
#include <string_view>

#include "upcoming/settings.h"
#include "upcoming/values.h"

namespace zelkor::upcoming {

// The rows of the cut meeting the side's condition; nullopt when a
// setting lies outside its list.
std::optional<int> streakCount(std::span<const SampleRow> rows, std::string_view team, const SideSettings& side);

// The side's flag: 4 when the count equals N, 0 otherwise.
int streakFlag(std::span<const SampleRow> rows, std::string_view team, const SideSettings& side);

}  // namespace zelkor::upcoming
