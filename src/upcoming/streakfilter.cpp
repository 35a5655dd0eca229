/*
 * Walks a team's sample from the newest row back, counts the games that meet the side's condition,
 * and flags the side when the whole cut of N games does.
 */
#include "upcoming/streakfilter.h"

#include "football/goalminutes.h"
#include "football/markets.h"

namespace zelkor::upcoming {

using football::Score;
using football::Side;

// The range tests come first because the later cast and the unchecked dereference of
// streakOutcomeHolds() depend on them.
std::optional<int> streakCount(std::span<const SampleRow> rows, std::string_view team, const SideSettings& side) {
  if (side.yesNo < 1 || side.yesNo > 2 || side.won < 1 || side.won > football::kStreakOutcomes || side.venue < 1 ||
      side.venue > 3 || side.team < 1 || side.team > 3 || side.half < 1 || side.half > 4 || side.games < 1)
    return std::nullopt;
  const auto owner = football::StreakOwner(side.team);
  int kept = 0, count = 0;
  // Newest first: the rows come in (date, record) order.
  for (auto it = rows.rbegin(); it != rows.rend() && kept < side.games; ++it) {
    const SampleRow& r = *it;
    const bool home = r.homeCode == team, away = r.awayCode == team;
    // Skipped before kept grows, so games at another venue do not use up the cut.
    if (!(side.venue == 1 ? home : side.venue == 2 ? away : home || away)) continue;
    ++kept;
    Score s;
    switch (side.half) {
      case 1: s = r.fullTime; break;
      case 2: s = r.halfTime; break;
      case 3: s = football::goalsInPeriod(r.fullTime, r.halfTime, football::Half::Second); break;
      case 4:
        s = {double(football::goalsInWindow(r.mgolh, side.filterMinute1, side.filterMinute2)),
             double(football::goalsInWindow(r.mgola, side.filterMinute1, side.filterMinute2))};
        break;
    }
    const Side own = home ? Side::Home : Side::Away;
    const bool holds = *football::streakOutcomeHolds(side.won, owner, s.of(own), s.against(own));
    if (holds == (side.yesNo == 1)) ++count;
  }
  return count;
}

int streakFlag(std::span<const SampleRow> rows, std::string_view team, const SideSettings& side) {
  const std::optional<int> count = streakCount(rows, team, side);
  // With N at 5 and four rows found, the count reaches 4 at most and the flag stays 0.
  return count && *count == side.games ? 4 : 0;
}

}  // namespace zelkor::upcoming
