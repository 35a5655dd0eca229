#pragma once
// The breakdowns of the last run's kept games by league, team or season
// (`cmdleagues`, `cmdteams`, `cmdseasons`) into `goalsleaguepage3` (slot
// 83, memory): one row per league, team or season with a kept game, its
// kept games against its games in the base set, and the full-time and
// half-time markets as percentages, fair odds or flat-stake yields.
//
// - The base set: the run's `tempags` (baseset.h) with every removal flag
//   cleared, less the games whose goal strings disagree with their score
//   and, under goal page 1's "Fav" or "Udog", the games without all three
//   1X2 prices (above 1). It holds the source's games only (the run keeps
//   no others), so a row's share is taken among them.
// - The kept games: every visible row of `goalspage3`, whatever market
//   filter the games grid shows.
// - One grouping pass over each set counts every league, season and team
//   (at the venue of `cmbteams`) at once; the rows are then emitted in
//   their order: leagues in `campionate` order; teams country by country,
//   under the first league of a country that has kept games, each team of
//   `echipe` once, in that table's order, from any league; seasons "05" to
//   "30", named "2004/2005" to "2029/2030".
// - Values: Percent 100 x outcome / games; Odds 100 / percent (100 for 0);
//   Yield 100 x (R - S) / S over the prices above 1 (S the priced games, R
//   the prices of those won), 0 without a price; in Yield the HT fields
//   and team rows' `btts` are 0. Team rows are read from the team's side
//   (Won and Lost, its own and its opponent's win price).
// - Every row carries `games0`, its games in the base set (league and
//   season rows too), so the "Games:" bounds treat every kind alike.
// - Esc between items (a league, a season; a league of the team
//   breakdown), through the context's Progress: a stop keeps the rows
//   written. `rowWritten` is told of every row as it is appended.

#include <functional>
#include <string>

#include "advancedgoals/baseset.h"
#include "advancedgoals/source.h"
#include "data/context.h"
#include "football/counting.h"

namespace zelkor::advancedgoals {

enum class BreakdownKind { Leagues, Teams, Seasons };
enum class BreakdownType { Percent = 1, Odds = 2, Yield = 3 };  // `cmbtiptabel`, `vpagstiplabel`

// goalsleaguepage3: games kept games, the FT market values home_ft..btts, percent share, games0 base games,
// codsteag flag, league row name, lineselect tick (the grid's 20 first), then the HT values, codechipa a team
// row's team, codleague a league row's league code.
Schema goalsleaguepage3Schema();

struct BreakdownOptions {
  BreakdownKind kind = BreakdownKind::Leagues;
  BreakdownType type = BreakdownType::Percent;
  football::Venue venue = football::Venue::All;           // `cmbteams`
  FavouriteChoice favourite = FavouriteChoice::Either;     // goal page 1's `optfav`
};

struct BreakdownRun {
  int rows = 0;
  bool stopped = false;  // Esc: the rows written stay
};

// zz.. cmdleagues/cmdteams/cmdseasons.Click: empties `out` and fills it.
// `games` is `goalspage3`, `base` the run's base set over `baseTable`.
BreakdownRun breakdown(Context& ctx, const BreakdownOptions& options, const Table& games, const BaseSet& base,
                       const Table& baseTable, Table& out, const std::function<void(int rec)>& rowWritten = {});

// "2004/2005" for season 5.
std::string seasonName(int season);

}  // namespace zelkor::advancedgoals
