/*
 * Chooses the season text for a league by whether its code is a calendar-year one, and clears rows
 * that a loop did not get to. The factories differ only in where the two texts come from.
 */
#include "private/screencommon.h"

#include "data/codes.h"

namespace zelkor::privatescreens {

ScreenSeasons ScreenSeasons::globals(const ProgramState& state) {
  return ScreenSeasons(state.selection.vpsezoncurent, state.selection.vpsezoncurentv);
}

ScreenSeasons ScreenSeasons::oneGlobal(const ProgramState& state) {
  return ScreenSeasons(state.selection.vpsezoncurent, state.selection.vpsezoncurent);
}

ScreenSeasons ScreenSeasons::fixed(std::string ordinary, std::string calendarYear) {
  return ScreenSeasons(std::move(ordinary), std::move(calendarYear));
}

const std::string& ScreenSeasons::of(std::string_view code) const {
  return codes::isCalendarYearLeague(code) ? calendarYear_ : ordinary_;
}

// `reached` counts the loop rows already handled: with five rows and 3 reached, the fourth and
// fifth go. Rows deleted earlier are not counted again.
int settleUnreachedRows(Table& table, std::span<const int> loopRows, size_t reached, UnreachedRows rule) {
  if (rule == UnreachedRows::Keep || reached >= loopRows.size()) return 0;
  int dropped = 0;
  for (size_t i = reached; i < loopRows.size(); ++i) {
    if (table.isDeleted(loopRows[i])) continue;
    table.remove(loopRows[i]);
    ++dropped;
  }
  return dropped;
}

}  // namespace zelkor::privatescreens
