#pragma once
// The odds-average filter (`frmvinsal`, and `frmexample01` for every
// user; zzcalculatevinsal): for every game of a period in a league scope,
// the home team's last N home games and the away team's last N away games
// of the same league, and the meetings of the two at the same venues, as
// counts, averages, per cent probabilities, fair prices and "true"
// figures (the mean of the form and meeting probabilities), one row of
// `vinsal` per game:
//
//   OddsAverageOptions o;
//   o.from = today; o.to = today.addDays(3);
//   o.scope = LeagueScope::of(code, state);
//   o.seasons = CurrentSeasons::of(state);
//   OddsAverageRun run = oddsAverage(index, meciuri, campionate, o, *vinsal, poll);
//
// - the list: the period's games of any state in the scope, countries
//   "90" and "95" out, in match-table order;
// - a history is read from the team's games (TeamIndex, newest first; of
//   one day the later record first): played, same league, same venue;
//   with `lastTwoSeasons` seasons below S - 1 go; the first N stay;
// - meetings: the same home team at home against the same away team,
//   seasons from S - 9, never cut to N; a meeting with the venues swapped
//   is none;
// - `strictlyBefore` (the example) keeps only games dated before the
//   game's day; without it (the screen) every played game counts, the
//   game's own result and later games included;
// - a price is 100 / p for p above 1, else 0; a true price 100 / t for t
//   above 0;
// - after the loop, with `atLeast`, the rows with fewer than N home or
//   away games or fewer than 6 meetings go. A stop leaves the rows not
//   reached with zeros (so they go under `atLeast`).
// The table is rewritten in one go (CustomerRows).

#include <functional>
#include <string_view>

#include "data/programstate.h"
#include "data/store.h"
#include "data/table.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "private/leaguescope.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view vinsal = "vinsal";
}  // namespace tbl

Schema vinsalSchema();

// The current season S of a game's country: `calendarYear` for the
// CalendarYearLeagues, `season` otherwise.
struct CurrentSeasons {
  int season = 0;
  int calendarYear = 0;
  // The globals `vpsezoncurent`, `vpsezoncurentv`.
  static CurrentSeasons of(const ProgramState& state);
  int of(std::string_view codmeci) const;
};

// Asked before each row (1-based) of `rows`; false stops the loop (a Yes
// at the Esc question).
using RowPoll = std::function<bool(int row, int rows)>;

struct OddsAverageOptions {
  Date from, to;  // the period, both days included
  LeagueScope scope = LeagueScope::allLeagues();
  CurrentSeasons seasons;
  int lastGames = 25;            // N, 1 to 99
  bool lastTwoSeasons = false;   // "Only last 2 seasons games."
  bool atLeast = true;           // "Show only if the teams have had the numbers of games and at least 6 games h2h"
  bool strictlyBefore = false;   // the example's cut
};

struct OddsAverageRun {
  int listed = 0;  // games of the period before the loop
  int rated = 0;   // rows the loop reached
  bool stopped = false;
};

OddsAverageRun oddsAverage(football::MatchIndex& index, const Table& matches, const Table& leagues,
                           const OddsAverageOptions& options, Table& vinsal, const RowPoll& poll = {});

}  // namespace zelkor::privatescreens
