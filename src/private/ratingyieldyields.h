#pragma once
// "My yield", page 1 of the rating-and-yield screens: for every team the
// selection walks, the flat-stake yield of one market over its games whose
// price lies in the odds range, the teams whose yield reaches the
// threshold and whose games exceed the minimum, highest yield first.
//
// The market is one of the fifteen side markets (football/markets.h):
// the screens list five of them, or all fifteen (`frmsappol`).
// Per team (its games already cut to the venue and "Only last"):
// 1. a game stays when its price (the market's field for the side the
//    team played on) lies in [oddsLow, oddsHigh]; a price of 0 lies in no
//    range, 1.00 in the opening one, and a won bet at 1.00 returns only
//    its stake (football::FlatStake::betAt);
// 2. yield = 100 (R - G) / G over the G games left, R the prices of the
//    bets that won; 0 without games;
// 3. listed when yield >= yieldAtLeast and G > gamesAbove.
// The rows of all leagues are sorted together, by the yield as stored
// (two decimals), highest first; teams of equal yields keep the order
// they were walked in.

#include <string>
#include <vector>

#include "data/context.h"
#include "football/markets.h"
#include "football/stakes.h"
#include "private/ratingyieldselection.h"

namespace zelkor::privatescreens {

// A team's games whose price on a market (from the side the team played
// on) lies in [low, high], and the flat stake of that market over them:
// step 1 and 2 above, shared by "My yield" and the market filter of
// `frmsappol`'s ratings.
struct MarketSample {
  std::vector<TeamGame> games;  // in the order they were handed over
  football::FlatStake stake;
};
class MarketPricing {
 public:
  // Columns resolved once over the match table (or a copy of it).
  explicit MarketPricing(const Table& matches);
  MarketSample sample(const std::vector<TeamGame>& games, football::SideMarket market, double low,
                      double high) const;

 private:
  football::SideMarketPrices prices_;
  const double *scor1_, *scor2_;
};

struct MyYieldOptions {
  SelectionChoice selection;
  football::SideMarket market = football::SideMarket::Won;  // `cmbmarket`, by the screen's list
  double oddsLow = 1.00, oddsHigh = 25.00;  // `spnodd1`, `spnodd2`
  double yieldAtLeast = -100;               // `spnyield`
  int gamesAbove = 1;                       // `spngames`
};

struct YieldRow {
  std::string team, league;
  int games = 0;
  double yield = 0;
};

// The list (`cmdCalculate` of page 1) over the context's tables, in its
// final order; the progress of the selection shows on the context's
// Progress.
std::vector<YieldRow> computeMyYield(Context& ctx, const MyYieldOptions& o, football::MatchIndex& index);

// `marvok` refilled with the rows in their order, `pl` from 1: one rewrite.
void writeYieldTable(Table& marvok, const std::vector<YieldRow>& rows);

}  // namespace zelkor::privatescreens
