/*
 * Keeps the three number columns of the market table in step with the goal distributions.
 * recomputeMarkets checks the totals, has the rows written or cleared, and then refills the
 * display table from the result. Both outcomes go through writeRows and so reach the same rows and
 * fields.
 */
#include "ratingmaker/markettable.h"

#include <vector>

#include "data/storednumber.h"
#include "platform/text.h"
#include "ratingmaker/tables.h"

namespace zelkor::ratingmaker {

namespace {

void writeRows(Table& rating, const MarketFigures* figures, const std::array<double, kMarkets>* offered) {
  const RatingFields f(rating);
  const std::vector<int> rows = rating.rows();
  // The zeros are written too: a skipped row loses whatever an earlier run left in it, and
  // clearing is the same path with no figures.
  std::vector<double> prob(rows.size(), 0), fair(rows.size(), 0), odds(rows.size(), 0);
  // offered is read only under this test, so both pointers must be given or both be null.
  if (figures) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const int r = rows[i];
      if (storedInt(rating, f.type, r) != 0) continue;
      const int m = marketOf(text::trim(rating.raw(f.market, r)));
      if (m < 0) continue;
      prob[i] = figures->prob[size_t(m)];
      fair[i] = figures->fair[size_t(m)];
      odds[i] = (*offered)[size_t(m)];
    }
  }
  rating.setNums(f.prob, rows, prob);
  rating.setNums(f.oddscalc, rows, fair);
  rating.setNums(f.odds, rows, odds);
}

}  // namespace

void writeMarketRows(Table& rating, const MarketFigures& figures, const std::array<double, kMarkets>& offered) {
  writeRows(rating, &figures, &offered);
}

void clearMarketRows(Table& rating) { writeRows(rating, nullptr, nullptr); }

std::array<double, kMarkets> offeredFor(Context& ctx, const RatingMakerState& state, OfferedOdds& offers) {
  if (state.goalsType != GoalsType::FullTime) return {};
  const MatchOffers* o = offers.lookup(ctx.files(), ctx.tables().locate("odds"), state.vpcodmeci);
  return o ? offeredPrices(*o) : std::array<double, kMarkets>{};
}

TotalCheck recomputeMarkets(Context& ctx, const RatingMakerState& state, OfferedOdds& offers) {
  const TotalCheck t = checkTotals(state.vpgoals[0], state.vpgoals[1]);
  Table& rating = ctx.tables().at(slot::rating);
  // Pricing needs balanced totals, as priceMarkets takes remainders from certainty.
  if (t.balanced()) writeMarketRows(rating, priceMarkets(state.vpgoals[0], state.vpgoals[1]), offeredFor(ctx, state, offers));
  else clearMarketRows(rating);
  // Comes after either write, so the display never keeps the previous numbers.
  refillDisplay(rating, ctx.tables().at(slot::rating0));
  return t;
}

}  // namespace zelkor::ratingmaker
