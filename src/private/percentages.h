#pragma once
// The percentages filter (`frmkemro`, and `frmexample06` for every user;
// zzcalculatekemro): for every game of a period in a league scope, each
// side's share of its games of one season of the same league with 0-0 at
// half and full time, over 1.5, 2.5 and 3.5 goals, scoring, conceding,
// both scoring, and more than one and two goals in each half; one row of
// `kemro` per game:
//
//   PercentagesOptions o;
//   o.from = today; o.to = today.addDays(3);
//   o.scope = LeagueScope::of(code, state);
//   o.seasons = ScreenSeasons::fixed("23", "22");  // frmkemro; the example: ScreenSeasons::globals(state)
//   o.filter = HalfGoalFilter::FirstHalf;
//   PercentagesRun run = percentages(index, meciuri, campionate, o, *kemro, poll);
//
// - the list: the period's games of any state in the scope, countries
//   "90" and "95" out, in match-table order; with `allCurrentSeason` the
//   scope's games of the history season of their country instead, whatever
//   their date (the screens left that item listing nothing);
// - a side's history: the team's played games of the listed game's league
//   and history season (a season code above 17; the seasons of the
//   CalendarYearLeagues from `seasons.calendarYear`) at either venue, all
//   of them, whatever their date: the game itself and later games count;
// - each figure 100 x count / games, 0 for a side without games; the
//   second half's goals are full time less half time;
// - the filters: a row goes when the two sides' shares of games with a
//   goal in the first (second) half sum to less than 180; exactly 180
//   stays, so a side without games always goes;
// - a stop leaves the rows not reached with zeros; under a filter they go
//   (the filter keeps only rows that passed it).
// Each (league, team) history is counted once per run.

#include <string_view>

#include "data/table.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "private/customertable.h"
#include "private/leaguescope.h"
#include "private/oddsaverage.h"
#include "private/screencommon.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view kemro = "kemro";
}  // namespace tbl

Schema kemroSchema();

// "No filter", "1st half over 0.5 H+A >180", "2nd half over 0.5 H+A >180".
enum class HalfGoalFilter { None, FirstHalf, SecondHalf };

struct PercentagesOptions {
  Date from, to;  // the period, both days included
  bool allCurrentSeason = false;  // "All current season": no dates
  LeagueScope scope = LeagueScope::allLeagues();
  ScreenSeasons seasons = ScreenSeasons::fixed("23", "22");  // the history season by country
  HalfGoalFilter filter = HalfGoalFilter::None;
};

struct PercentagesRun {
  int listed = 0;  // games of the period before the loop
  int rated = 0;   // rows the loop reached
  bool stopped = false;
};

// Fills `rows` (an empty memory table of `kemro`'s layout, CustomerRows), or
// rewrites `kemro` itself in one go.
PercentagesRun percentages(football::MatchIndex& index, const Table& matches, const Table& leagues,
                           const PercentagesOptions& options, CustomerRows& rows, const RowPoll& poll = {});
PercentagesRun percentages(football::MatchIndex& index, const Table& matches, const Table& leagues,
                           const PercentagesOptions& options, Table& kemro, const RowPoll& poll = {});

}  // namespace zelkor::privatescreens
