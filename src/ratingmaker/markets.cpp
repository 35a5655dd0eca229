/*
 * Computes the probability and fair price of each market from two goal distributions, and puts the
 * bookmaker's prices in the same order beside them. priceMarkets builds one score grid, works on
 * it in whole millionths and goes over to doubles only when a figure is stored. handicapPairs
 * links each pair of handicap rows to a line of the poisson module and to a key of the offered
 * spreads, and serves both calculations. The arrays are indexed by market number, so the names,
 * the enum and kPairLines must keep one order.
 */
#include "ratingmaker/markets.h"

#include <cmath>
#include <unordered_map>

#include "football/goalgrid.h"
#include "football/poisson.h"

namespace zelkor::ratingmaker {

namespace {

// A name's place is its market number: "Over 2.5" stands at 10, which is kOver05 + 2, and "2-1" at
// 62, which is kScores + 5 * 2 + 1. A name moved or inserted here would shift the figures of those
// after it.
constexpr std::array<std::string_view, kMarkets> kNames = {
    "Home team to win", "Draw", "Away team to win",
    "Under 0.5", "Under 1.5", "Under 2.5", "Under 3.5", "Under 4.5",
    "Over 0.5", "Over 1.5", "Over 2.5", "Over 3.5", "Over 4.5",
    "GG", "NG", "Odd", "Even",
    "Home team to win AH(0)", "Away team to win AH(0)",
    "Home team to win AH(-0.25)", "Away team to win AH(+0.25)",
    "Home team to win AH(+0.25)", "Away team to win AH(-0.25)",
    "Home team to win AH(-0.5)", "Away team to win AH(+0.5)",
    "Home team to win AH(+0.5)", "Away team to win AH(-0.5)",
    "Home team to win AH(-0.75)", "Away team to win AH(+0.75)",
    "Home team to win AH(+0.75)", "Away team to win AH(-0.75)",
    "Home team to win AH(-1.0)", "Away team to win AH(+1.0)",
    "Home team to win AH(+1.0)", "Away team to win AH(-1.0)",
    "Home team to win AH(-1.25)", "Away team to win AH(+1.25)",
    "Home team to win AH(+1.25)", "Away team to win AH(-1.25)",
    "Home team to win AH(-1.5)", "Away team to win AH(+1.5)",
    "Home team to win AH(+1.5)", "Away team to win AH(-1.5)",
    "Home team to win AH(-1.75)", "Away team to win AH(+1.75)",
    "Home team to win AH(+1.75)", "Away team to win AH(-1.75)",
    "Home team to win AH(-2.0)", "Away team to win AH(+2.0)",
    "Home team to win AH(+2.0)", "Away team to win AH(-2.0)",
    "0-0", "0-1", "0-2", "0-3", "0-4",
    "1-0", "1-1", "1-2", "1-3", "1-4",
    "2-0", "2-1", "2-2", "2-3", "2-4",
    "3-0", "3-1", "3-2", "3-3", "3-4",
    "4-0", "4-1", "4-2", "4-3", "4-4",
    "x-x",
};

// The home handicaps of the pairs, in the rows' order.
constexpr std::array<int, kHandicapRows / 2> kPairLines = {0,     -250, 250,   -500, 500,   -750,
                                                          750,   -1000, 1000, -1250, 1250, -1500,
                                                          1500,  -1750, 1750, -2000, 2000};

using Grid = football::GoalGrid<long long>;
// Each distribution totals 1000 tenths of a percent, and 1000 * 1000 gives this whole.
constexpr long long kOne = 1'000'000;  // certainty, in millionths

// `prob` of a chance in millionths, and its fair price above 1 %.
void store(MarketFigures& out, int market, long long m) {
  out.prob[size_t(market)] = double(m) / 10000;
  // The threshold is strict: at exactly 10,000 millionths (1 %) there is no price, while 10,001
  // gives about 99.99. The probability is stored either way.
  out.fair[size_t(market)] = 100 * m > kOne ? double(kOne) / double(m) : 0;
}

}  // namespace

const std::array<std::string_view, kMarkets>& marketNames() { return kNames; }

int marketOf(std::string_view name) {
  // Built on the first call and kept. The keys are views of the literals in kNames, which live as
  // long as the program.
  static const std::unordered_map<std::string_view, int> byName = [] {
    std::unordered_map<std::string_view, int> m;
    for (size_t i = 0; i < kNames.size(); ++i) m.emplace(kNames[i], int(i));
    return m;
  }();
  auto it = byName.find(name);
  return it == byName.end() ? -1 : it->second;
}

const std::array<HandicapPair, kHandicapRows / 2>& handicapPairs() {
  static const std::array<HandicapPair, kHandicapRows / 2> pairs = [] {
    std::array<HandicapPair, kHandicapRows / 2> p{};
    const auto& lines = football::poisson::handicapLines();
    for (size_t i = 0; i < p.size(); ++i) {
      // Pair 1 holds -250, the home side's handicap in rows 19 and 20, and is matched to the line
      // whose homeGives is 0.25. The search makes the pairs independent of the order in which the
      // poisson module lists its lines.
      p[i].thousandths = kPairLines[i];
      // Home handicap L is the line on which the home side gives -L.
      for (size_t l = 0; l < lines.size(); ++l)
        if (std::llround(lines[l].homeGives * 1000) == -kPairLines[i]) p[i].line = int(l);
    }
    return p;
  }();
  return pairs;
}

MarketFigures priceMarkets(const std::array<int, 10>& home, const std::array<int, 10>& away) {
  Grid::Column h{}, a{};
  for (size_t k = 0; k < 10; ++k) h[k] = home[k], a[k] = away[k];
  // A cell is the product of two shares: 300 tenths for the home goals and 250 for the away goals
  // give 75,000 millionths, or 7.5 %. Both inputs must total 1000, because several figures below
  // are taken as the remainder from kOne.
  const Grid g(h, a, kOne);
  const football::GridMarkets<long long>& m = g.sums();
  MarketFigures out;
  store(out, kHomeWin, m.home);
  store(out, kDraw, m.draw);
  store(out, kAwayWin, m.away);
  for (int n = 0; n < 5; ++n) {
    store(out, kUnder05 + n, g.under(n));
    store(out, kOver05 + n, g.over(n));
  }
  store(out, kGG, g.bothScore());
  store(out, kNG, g.notBothScore());
  long long even = 0;
  for (int x = 0; x < football::kGridGoals; ++x)
    for (int y = 0; y < football::kGridGoals; ++y)
      if ((x + y) % 2 == 0) even += g.cell(x, y);
  store(out, kEven, even);
  // Odd is what even leaves, so the two always add up to exactly kOne.
  store(out, kOdd, kOne - even);

  long long scores = 0;
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) {
      store(out, kScores + 5 * x + y, g.cell(x, y));
      scores += g.cell(x, y);
    }
  // The rest has no 1 % threshold: any rest above 0 is priced.
  const long long rest = kOne - scores;
  out.prob[kOtherScores] = double(rest) / 10000;
  out.fair[kOtherScores] = rest > 0 ? double(kOne) / double(rest) : 0;

  // A handicap row: numerator 1 - R and denominator W, both in half units
  // of millionths, so W / (1 - R) and its threshold are exact.
  const auto& lines = football::poisson::handicapLines();
  const auto& pairs = handicapPairs();
  for (size_t i = 0; i < pairs.size(); ++i) {
    const auto& line = lines[size_t(pairs[i].line)];
    const football::poisson::HandicapForm* forms[2] = {&line.home, &line.away};
    for (int side = 0; side < 2; ++side) {
      // With a win chance of 45 % and a refund chance of 10 % on the level line, the numerator is
      // 1,800,000 half units and the denominator 900,000: the probability is 50 and the price 2.
      const auto f = football::poisson::handicapFraction(*forms[side], m, kOne);
      const size_t at = size_t(kHandicap + 2 * int(i) + side);
      // A numerator of 0 means that the stake is certain to come back; both figures are then 0 and
      // the division is avoided.
      const bool formed = f.numerator > 0;
      out.prob[at] = formed ? 100.0 * double(f.denominator) / double(f.numerator) : 0;
      out.fair[at] = formed && 100 * f.denominator > f.numerator ? double(f.numerator) / double(f.denominator) : 0;
    }
  }
  return out;
}

std::array<double, kMarkets> offeredPrices(const MatchOffers& o) {
  // Starts at zeros, so a group or line missing from the offers needs no handling of its own and
  // reads as no price.
  std::array<double, kMarkets> out{};
  if (o.line) {
    out[kHomeWin] = o.line->home;
    out[kDraw] = o.line->draw;
    out[kAwayWin] = o.line->away;
  }
  for (int n = 0; n < 5; ++n) {
    // The keys are goal lines in thousandths: n = 2 looks up 2500. In a totals record home carries
    // the over price and away the under price.
    auto it = o.totals.find(500 + 1000 * n);
    if (it == o.totals.end()) continue;
    out[size_t(kOver05 + n)] = it->second.home;
    out[size_t(kUnder05 + n)] = it->second.away;
  }
  if (o.ggng) {
    out[kGG] = o.ggng->home;
    out[kNG] = o.ggng->away;
  }
  const auto& pairs = handicapPairs();
  for (size_t i = 0; i < pairs.size(); ++i) {
    // One record, found by the home handicap, fills both rows of the pair: key -250 gives the
    // prices of rows 19 and 20.
    auto it = o.spreads.find(pairs[i].thousandths);
    if (it == o.spreads.end()) continue;
    out[size_t(kHandicap + 2 * int(i))] = it->second.home;
    out[size_t(kHandicap + 2 * int(i) + 1)] = it->second.away;
  }
  return out;
}

}  // namespace zelkor::ratingmaker
