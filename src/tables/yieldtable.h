#pragma once
// The yield table of the "Yield " sub-page: for every team of a league (or
// of every league), the profit of one unit staked on each of its played
// games of the current season, on each of the seven standard markets, in
// percent of the stakes. The rows fill `baze/yield` (subpagetables.h),
// ordered by the team-win yield.
//
//   football::MatchIndex index;             // kept by the page
//   YieldOptions o;  o.league = vpliga;  o.release = ...;  // and the eight settings
//   computeYields(ctx, o, index);
//
// Which games count for a team: those of season S (`vpsezoncurentnr`),
// and of S − 1 for a team of a CalendarYearLeague while the seasons are
// paired (`vpsezoanediferite`); played; of the league (unless all leagues);
// not of the European cups or the World Cup; in the chosen months; at the
// chosen venue; the newest N of them when "Only last" is ticked; then
// those whose price on the chosen market lies within the odds bounds,
// both included. Each market's stake and return count the games that have
// a price on it (football/stakes.h).

#include <optional>
#include <string>

#include "data/context.h"
#include "data/release.h"
#include "football/counting.h"
#include "football/markets.h"
#include "football/matchindex.h"

namespace zelkor::tables {

// The eight settings of the sub-page, by meaning.
struct YieldOptions {
  bool lastOnly = false;  // `chklast`
  int lastN = 10;         // `spnlast`
  football::Venue venue = football::Venue::All;  // `cmbvenue`
  // `cmbperiod` by position (football::inYieldPeriod).
  int period = 1;
  football::StandardMarket market = football::StandardMarket::Won;  // `cmbmarket`
  double oddsLow = 1.00, oddsHigh = 25.00;  // `spnodd1`, `spnodd2`
  int minGames = 0;  // `spngames`

  std::string league;  // `vpliga`; "9901" is every league
  Release release;     // S, SV and the pairing flag
};

struct YieldResult {
  int leagues = 0;  // leagues gone through
  int teams = 0;    // their teams
  int rows = 0;     // teams with at least the minimum of games
};
// The calculation (`Click` of `cmdCalculate`): empties the yield table and
// fills it; `index` (brought up to date here) gives the league seasons'
// games. The status texts go to the context's Progress.
YieldResult computeYields(Context& ctx, const YieldOptions& o, football::MatchIndex& index);

// Discarding the result after a change of a setting: the table emptied.
void clearYields(Context& ctx);

// ---- header sorts ----
enum class YieldSort { Team, League, Yield1, YieldX, Yield2, YieldO, YieldU, YieldGG, YieldNG };
// The sort of the header at display position `column` (1-11); nullopt for
// "Pl." and "Games", which do nothing.
std::optional<YieldSort> yieldSortOf(int column);
// Orders the rows (names ascending, yields highest first; equal values
// keep their order) and numbers the places again from 1.
void sortYields(Context& ctx, YieldSort sort);

// The export (`cmdexport`): the whole table as an Excel 5 workbook. A file
// that cannot be written is a Failure; the table stays as it was.
void exportYields(Context& ctx, const Path& file);

}  // namespace zelkor::tables
