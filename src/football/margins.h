#pragma once
// A bookmaker's margin taken out of a group of prices in equal shares.
//
// The prices o1 … on of the n outcomes of one market carry the margin
// m = Σ 1/oi − 1 (0.05 is a 5 % overround; negative when the inverse prices
// sum below 1). The payout is 100 / (1 + m) percent. Each outcome keeps its
// implied probability 1/oi less an equal share m/n of the margin, so the
// true probabilities of the group sum to 1; as a price that is
// n·oi / (n − m·oi), or 0 where that denominator is not above 0 (the share
// would leave the outcome nothing).
//
// A price of 0 or 1 (anything up to 1) is no price: a group holding one
// has no margin, since its inverse prices say nothing of the market.

#include <optional>
#include <span>
#include <vector>

#include "football/stakes.h"

namespace zelkor::football {

struct MarginFree {
  double margin = 0;          // m, a fraction
  double payout = 0;          // percent
  std::vector<double> odds;   // true odds, one per price, 0 where none
};

// The true odd of price `o` in a group of `n` outcomes with margin `m`.
inline double trueOdd(int n, double o, double m) {
  const double den = n - m * o;
  return den > 0 ? n * o / den : 0;
}

// The margin-free group, or nothing when a price is missing or the group
// is empty.
inline std::optional<MarginFree> removeMargin(std::span<const double> prices) {
  if (prices.empty()) return std::nullopt;
  double inverse = 0;
  for (double o : prices) {
    if (!hasPrice(o)) return std::nullopt;
    inverse += 1 / o;
  }
  MarginFree r;
  r.margin = inverse - 1;
  r.payout = 100 / inverse;
  const int n = static_cast<int>(prices.size());
  r.odds.reserve(prices.size());
  for (double o : prices) r.odds.push_back(trueOdd(n, o, r.margin));
  return r;
}

}  // namespace zelkor::football
