/*
 * Turns a period choice into two dates, and the dates into row numbers of the match table. The
 * window is plain arithmetic on the day passed in, so no clock is read here. The game list takes
 * that window, leaves the selection to datedGames and adds just the empty-window return and the
 * optional reordering.
 */
#include "private/periods.h"

#include <algorithm>

#include "private/datedgames.h"

namespace zelkor::privatescreens {

std::string_view periodText(Period p) {
  switch (p) {
    case Period::Today: return "Today";
    case Period::Tomorrow: return "Tomorrow";
    case Period::Next3Days: return "Next 3 days";
    case Period::Next7Days: return "Next 7 days";
    case Period::Yesterday: return "Yesterday";
    case Period::Last7Days: return "Last 7 days";
    case Period::Last30Days: return "Last 30 days";
    case Period::Last60Days: return "Last 60 days";
    case Period::Last90Days: return "Last 90 days";
    case Period::Next10Days: return "Next 10 days";
    case Period::Select: return "Select";
    case Period::AllCurrentSeason: return "All current season";
  }
  return {};
}

PeriodWindow PeriodWindow::of(Period p, Date today, Date date1, Date date2) {
  // Offsets count days from `today`: on 10 March, span(-7, -1) runs from 3 to 9 March.
  auto span = [today](int from, int to) { return PeriodWindow{today.addDays(from), today.addDays(to)}; };
  switch (p) {
    case Period::Today: return span(0, 0);
    case Period::Tomorrow: return span(1, 1);
    case Period::Next3Days: return span(0, 3);
    case Period::Next7Days: return span(0, 7);
    case Period::Yesterday: return span(-1, -1);
    case Period::Last7Days: return span(-7, -1);
    case Period::Last30Days: return span(-30, -1);
    case Period::Last60Days: return span(-60, -1);
    case Period::Last90Days: return span(-90, -1);
    case Period::Next10Days: return span(0, 10);
    // The pair is kept as given, even reversed; periodGames turns such a window away through
    // empty().
    case Period::Select: return PeriodWindow{date1, date2};
    case Period::AllCurrentSeason: return {};
  }
  return {};
}

std::vector<int> periodGames(football::MatchIndex& index, const Table& matches, const PeriodWindow& window,
                             const LeagueScope& scope, const PeriodGamesOptions& options) {
  if (window.empty()) return {};
  DatedGamesOptions dated;
  dated.keepCups = options.keepCups;
  std::vector<int> rows = datedGames(index, matches, window.first, window.last, scope, dated);
  // The list holds record numbers, so ascending order is match-table order: {40, 7, 12} becomes
  // {7, 12, 40}.
  if (options.recordOrder) std::ranges::sort(rows);
  return rows;
}

}  // namespace zelkor::privatescreens
