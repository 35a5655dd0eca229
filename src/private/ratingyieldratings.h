#pragma once
// "My rating system", page 2 of the rating-and-yield screens: every team
// the selection walks gets a row of its football::TeamRatioSet over its
// games (also a team without games: its row holds zeros and the curve's
// constants), in `marvok0` by team name; `zz_filter` then lists in
// `marvok1` the rows whose seven measures lie in the page's ranges.
//
// - Only Calculate reads match data: the ranges and the header sorts work
//   on the stored rows, compare the values as stored (four decimals), and
//   never touch `marvok0`, so the next filter lists the teams by name again.
// - Every table is written in one rewrite (Table::replaceContent).

#include <optional>
#include <string>
#include <vector>

#include "data/context.h"
#include "football/teamratios.h"
#include "private/ratingyieldselection.h"

namespace zelkor::privatescreens {

struct RatingRow {
  std::string team, league;
  int games = 0;
  football::TeamRatios ratios;
  double yield = 0;  // the market filter's yield; 0 without one
};

// The market filter of `frmsappol`'s page 2 (`zz_ratings`): per team,
// after the venue and "Only last", only its games priced in [oddsLow,
// oddsHigh] on the market (from its side) enter any figure; the market's
// flat-stake yield over those n games is its `yield`; the team is passed
// over when that yield is below yieldAtLeast, then when n <= gamesAbove.
struct RatingMarketFilter {
  football::SideMarket market = football::SideMarket::Won;  // `cmbmarket`
  double oddsLow = 1.00, oddsHigh = 25.00;                  // `spnodd1`, `spnodd2`
  double yieldAtLeast = -100;                               // `spnyield`
  int gamesAbove = 1;                                       // `spngames`
};

// The rated teams (`cmdCalculate` of page 2), in the order they were
// walked; the xTGR curve is the walked league's. Without a filter every
// walked team gets a row.
std::vector<RatingRow> computeMyRatings(Context& ctx, const SelectionChoice& choice, football::MatchIndex& index,
                                        const std::optional<RatingMarketFilter>& filter = std::nullopt);

// `marvok0` refilled: the rows by `team` ascending as stored (a stable
// sort: namesakes keep their order), `pl` from 1.
void writeRatingTable(Table& marvok0, const std::vector<RatingRow>& rows);

// ---- the ranges (`zz_filter`) ----
struct Range {
  double low = 0, high = 100;
  bool holds(double v) const { return low <= v && v <= high; }  // both ends in
};
struct RatingRanges {
  Range tsr, tsotr, tgr, pdo{0, 2000}, possession, xtgr, lb{-100, 100};
};

// The records of `marvok0`, in its order, whose seven stored measures lie
// in their ranges.
std::vector<int> ratingsInRanges(const Table& marvok0, const RatingRanges& ranges);
// `zz_filter`: `marvok1` rewritten with those rows, `pl` from 1 (not
// written when it holds them already).
void filterRatings(const Table& marvok0, Table& marvok1, const RatingRanges& ranges);

// ---- header sorts of the shown list ----
enum class RatingSort { Team, Tsr, Tsotr, Tgr, Xtgr, Lb, Pdo, Possession };
// The sort of a grid column (0-based: "Pl." 0, "Team" 1, " League" 2,
// "Games" 3, then TSR, TSOTR, TGR, XTGR, LB, PDO, "% Poss"); none for the
// first, third and fourth.
std::optional<RatingSort> ratingSortOfColumn(int column);
// `marvok1` reordered (the team ascending, a measure descending; ties keep
// their order) and numbered from 1.
void sortShownRatings(Table& marvok1, RatingSort sort);

}  // namespace zelkor::privatescreens
