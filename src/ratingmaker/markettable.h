#pragma once
// The market table's writes, the end of every change of a distribution:
// the total check decides (`zzverifica`), then either every row of
// `rating` gets its market's figures and offered price (`zzshowprob`) or
// every number goes to 0 (`zzshowprob0`); in both cases `rating0` is
// refilled with the shown rows. The three number fields are written in
// three bulk writes; nothing else of `rating` is touched.

#include "data/context.h"
#include "ratingmaker/markets.h"
#include "ratingmaker/offeredodds.h"
#include "ratingmaker/sample.h"
#include "ratingmaker/state.h"

namespace zelkor::ratingmaker {

// The figures and prices every row of `rating` takes: its market's, found
// by its trimmed name; header rows and names of no market take 0.
void writeMarketRows(Table& rating, const MarketFigures& figures, const std::array<double, kMarkets>& offered);
void clearMarketRows(Table& rating);

// The offered prices of the state's match: none but beside full-time
// distributions, and none without a readable history.
std::array<double, kMarkets> offeredFor(Context& ctx, const RatingMakerState& state, OfferedOdds& offers);

// The total check and its consequence on slots 202 and 204. The totals.
TotalCheck recomputeMarkets(Context& ctx, const RatingMakerState& state, OfferedOdds& offers);

}  // namespace zelkor::ratingmaker
