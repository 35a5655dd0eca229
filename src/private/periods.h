#pragma once
// The period list `cmbperiod` of the match-filter screens and the games of
// a period:
//
//   const PeriodWindow w = PeriodWindow::of(Period::Next3Days, ctx.clock().today());
//   std::vector<int> rows = periodGames(index, meciuri, w, LeagueScope::of(code, state),
//                                       {.recordOrder = true});
//
// - D is today's date from the context's Clock; both ends of a window are
//   included: "Today" D, "Tomorrow" D+1, "Next 3 days" D..D+3, "Next 7
//   days" D..D+7, "Yesterday" D-1, "Last 7 days" D-7..D-1 (today out),
//   "Last 30/60/90 days" D-n..D-1, "Next 10 days" D..D+10, "Select" the
//   pickers' `date1`..`date2` (D and D+3 at opening): equal dates one day,
//   a first date after the second none.
// - "All current season" has no date rule of its own: its screen
//   (`frmkemro`) chooses its games itself; its window is none here.
// - The games: every state (played, coming, postponed), through
//   datedGames (datedgames.h) over the match index's dated lists, in the
//   league scope (every My-leagues entry read), the cups and tournaments
//   ("90", "95") out unless `keepCups` (`frmjuvet`, `frmexample04`);
//   oldest first, one day in record order, or all in record order
//   (`recordOrder`) where the screen lists in match-table order.
// Each screen's items and initial item are data below.

#include <span>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "private/leaguescope.h"

namespace zelkor::privatescreens {

enum class Period {
  Today,
  Tomorrow,
  Next3Days,
  Next7Days,
  Yesterday,
  Last7Days,
  Last30Days,
  Last60Days,
  Last90Days,
  Next10Days,
  Select,
  AllCurrentSeason,
};

// The item's text in `cmbperiod` ("Next 3 days").
std::string_view periodText(Period p);

// A screen's period list: its items in list order and the one chosen at
// opening.
struct PeriodList {
  std::span<const Period> items;
  Period initial = Period::Next3Days;
};

inline constexpr Period kVinsalPeriodItems[] = {Period::Today,     Period::Tomorrow,   Period::Next3Days,
                                                Period::Next7Days, Period::Yesterday,  Period::Last7Days,
                                                Period::Last30Days, Period::Last60Days, Period::Last90Days};
inline constexpr Period kJuvetPeriodItems[] = {Period::Today,     Period::Tomorrow,  Period::Next3Days,
                                               Period::Next7Days, Period::Yesterday, Period::Last7Days};
inline constexpr Period kKemroPeriodItems[] = {Period::Today,     Period::Tomorrow,  Period::Next3Days,
                                               Period::Next7Days, Period::Yesterday, Period::Last7Days,
                                               Period::AllCurrentSeason};
inline constexpr Period kPelmarPeriodItems[] = {Period::Today,     Period::Tomorrow,   Period::Next3Days,
                                                Period::Next7Days, Period::Next10Days, Period::Select};
// `frmvinsal`, `frmjuvet`, `frmkemro`, `frmpelmar` (and their examples).
inline constexpr PeriodList kVinsalPeriods{kVinsalPeriodItems, Period::Next3Days};
inline constexpr PeriodList kJuvetPeriods{kJuvetPeriodItems, Period::Next3Days};
inline constexpr PeriodList kKemroPeriods{kKemroPeriodItems, Period::Next3Days};
inline constexpr PeriodList kPelmarPeriods{kPelmarPeriodItems, Period::Select};

// The pickers' dates at opening: D and D+3.
inline Date selectFirstAtOpening(Date today) { return today; }
inline Date selectLastAtOpening(Date today) { return today.addDays(3); }

// The days of a period, both ends included; none (empty) for "All current
// season" and for a reversed "Select".
struct PeriodWindow {
  Date first, last;

  static PeriodWindow of(Period p, Date today, Date date1 = {}, Date date2 = {});
  bool empty() const { return first.empty() || last.empty() || last < first; }
  friend bool operator==(const PeriodWindow&, const PeriodWindow&) = default;
};

struct PeriodGamesOptions {
  bool keepCups = false;     // "90" and "95" stay (`frmjuvet`, `frmexample04`)
  bool recordOrder = false;  // match-table order instead of by date
};

// The games of the window in the scope; none for an empty window.
std::vector<int> periodGames(football::MatchIndex& index, const Table& matches, const PeriodWindow& window,
                             const LeagueScope& scope, const PeriodGamesOptions& options = {});

}  // namespace zelkor::privatescreens
