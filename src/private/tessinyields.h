#pragma once
// "My yield" of `frmtessin`, page 1: for every team the selection walks,
// the flat-stake yields of the seven standard markets at once (team win,
// draw, opponent win, over 2.5, under 2.5, both score, not both score)
// over its games of a season entry (sevenYieldPlan()), a period of months
// and an odds range of one chosen market, in `tessin`.
//
// One Calculate:
// 1. the match set (selectMatches): the entry's games in record order, of
//    the league scope, played, not of the countries "90", "95" and "66",
//    in the period's months;
// 2. the walk (walkTeams): the leagues of the scope, their teams at
//    roster C (V for a CalendarYearLeagues country) whatever the entry, My
//    teams, the venue, "Only last";
// 3. per team: the games whose price on the chosen market (from the
//    team's side) lies in [oddsLow, oddsHigh] stay; G = their number; the
//    team is listed when gamesFrom <= G <= gamesTo and the chosen market's
//    yield reaches yieldAtLeast;
// 4. the yields, 100 (R - S) / S: the chosen market stakes all G games
//    (its range admitted them, a price of 1.00 too: FlatStake::betAt);
//    each of the six others stakes only those of its G games that have a
//    price on it (FlatStake::bet), so that a missing price is no lost bet;
//    `games` is G;
// 5. `tessin` in one rewrite, by `yield1` as stored descending whatever
//    the market, ties in walk order, `pl` from 1; no row is told ("No
//    games for this filters!", title "Info.", information icon).
// The header sorts reorder `tessin` in memory and write it in one rewrite.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/context.h"
#include "football/markets.h"
#include "private/ratingyieldselection.h"

namespace zelkor::privatescreens {

struct TessinYieldOptions {
  SelectionChoice selection;  // an entry of sevenYieldPlan(), with the period
  football::StandardMarket market = football::StandardMarket::Won;  // `cmbmarket`
  double oddsLow = 1.00, oddsHigh = 25.00;  // `spnodd1`, `spnodd2`
  double yieldAtLeast = -100;               // `spnyield`
  int gamesFrom = 0, gamesTo = 100;         // `spngames`, `spngames1`
};

struct TessinYieldRow {
  std::string team, league;
  int games = 0;
  std::array<double, football::kStandardMarkets> yields{};  // Won first
};

// The rows in the order the walk met them.
std::vector<TessinYieldRow> computeTessinYields(Context& ctx, const TessinYieldOptions& o, football::MatchIndex& index);
// `tessin` refilled: by `yield1` as stored descending, ties in the rows'
// order, `pl` from 1; one rewrite.
void writeTessinYields(Table& tessin, const std::vector<TessinYieldRow>& rows);
// Calculate (`cmdCalculate` of page 1): computed, written, and an empty
// result told. The number of rows.
int calculateTessinYields(Context& ctx, const TessinYieldOptions& o, football::MatchIndex& index, Table& tessin);

// ---- header sorts ----
// The field of a grid column (0-based) whose header sorts: "Team" (1) and
// " League" (2) ascending, "Games" (3) and the yields (4 to 10)
// descending; none for "Pl.".
struct TessinSort {
  std::string field;
  bool descending = false;
};
std::optional<TessinSort> tessinSortOfColumn(int column);
// `tessin` reordered by the sort (stable, values as stored, text by its
// stored bytes), `pl` from 1; one rewrite.
void sortTessinYields(Table& tessin, const TessinSort& sort);

}  // namespace zelkor::privatescreens
