/*
 * Turns two expected-goal figures into chances of each goal count, and turns chances into outcomes
 * and Asian handicap prices. goalChances builds one side's column; gameGrid makes two such columns
 * into a grid, while outcomes reads any two columns directly. handicapPrices takes markets already
 * drawn from a grid and runs the constant line table over them. Nothing here keeps changing state,
 * so calls need no set order beyond having the markets before the prices.
 */
#include "football/poisson.h"

#include <cmath>

namespace zelkor::football::poisson {

std::vector<double> goalChances(double lambda, int maxGoals, std::span<const int> tailGoals) {
  // A negative maxGoals gives an empty column, which has to return before p[0] is written below.
  std::vector<double> p(size_t(maxGoals < 0 ? 0 : maxGoals + 1), 0.0);
  if (p.empty()) return p;
  // Written as a negated test so that NaN, which fails every comparison, also ends here with all
  // the chance on 0 goals.
  if (!(lambda > 0)) {
    p[0] = 1;
    return p;
  }
  // Term by term, λ^g / g! grown from the last one, so no factorial overflows.
  double term = std::exp(-lambda), sum = 0;
  // With λ = 2 the terms run 0.1353, 0.2707, 0.2707, 0.1804: each is the one before times 2 / g.
  for (size_t g = 0; g < p.size(); ++g) {
    if (g > 0) term *= lambda / double(g);
    p[g] = term;
    sum += term;
  }
  // For λ = 2 and goals 0 to 5 the sum is 0.9834, so three tail goals gain about 0.0055 each. A
  // sum rounded to 1 or more adds nothing, which keeps the share from going negative. The divisor
  // is the full list length: a tail goal outside the column is skipped and its share is not passed
  // to the others.
  if (sum < 1 && !tailGoals.empty()) {
    const double share = (1 - sum) / double(tailGoals.size());
    for (int g : tailGoals)
      if (g >= 0 && size_t(g) < p.size()) p[size_t(g)] += share;
  }
  return p;
}

Outcomes outcomes(std::span<const double> home, std::span<const double> away, double line) {
  Outcomes o;
  double exact = 0;
  for (size_t h = 0; h < home.size(); ++h)
    for (size_t a = 0; a < away.size(); ++a) {
      const double cell = home[h] * away[a];
      if (h > a) o.home += cell;
      else if (h < a) o.away += cell;
      else o.draw += cell;
      // On a line of 3, a total of 3 counts as neither under nor over; on 2.5 no whole total can
      // equal the line, so exact stays 0.
      const double total = double(h + a);
      if (total < line) o.under += cell;
      else if (total == line) exact += cell;
    }
  // Taken as the remainder, so any chance the two columns leave out lands in over, while home,
  // draw and away sum only to what the grid holds.
  o.over = 1 - o.under - exact;
  return o;
}

GoalGrid<double> gameGrid(double lambdaHome, double lambdaAway) {
  auto column = [](double lambda) {
    if (!(lambda > 0)) lambda = 0;  // also NaN
    // Without the cap an infinite λ would multiply a zero first term by infinity and fill the
    // column with NaN. At 50 almost nothing falls on 0 to 9 goals, so 0, 1 and 2 get about a third
    // each.
    if (lambda > kLambdaCap) lambda = kLambdaCap;
    const std::vector<double> p = goalChances(lambda, kGridGoals - 1, kExportTail);
    GoalGrid<double>::Column c{};
    // p has kGridGoals entries, so the grid's column must not be longer than that.
    for (size_t g = 0; g < c.size(); ++g) c[g] = p[g];
    return c;
  };
  return GoalGrid<double>(column(lambdaHome), column(lambdaAway), 1.0);
}

namespace {

// Coefficients in half units over one, H, X, A, H1, H2, A1, A2.
constexpr HalfForm form(int one, int h, int x, int a, int h1 = 0, int h2 = 0, int a1 = 0, int a2 = 0) {
  return HalfForm{{one, h, x, a, h1, h2, a1, a2}};
}

// Numerator 1 - R (what does not come back as a refund), denominator W
// (the chance of being paid the price): the fair price (1 - R) / W.
const std::array<HandicapLine, kHandicapLines> kLines = {{
    {"ah00h", "ah00a", "0:0", 0,  //
     {form(2, 0, -2, 0), form(0, 2, 0, 0)},
     {form(2, 0, -2, 0), form(0, 0, 0, 2)}},
    {"ah014h", "ah014a", "0,+0.25", 0.25,  //
     {form(2, 0, -1, 0), form(0, 2, 0, 0)},
     {form(2, 0, -1, 0), form(0, 0, 1, 2)}},
    {"ah012h", "ah012a", "0, +0.5", 0.5,  //
     {form(2, 0, 0, 0), form(0, 2, 0, 0)},
     {form(2, 0, 0, 0), form(2, -2, 0, 0)}},
    {"ah034h", "ah034a", "0, +0.75", 0.75,  //
     {form(2, 0, 0, 0, -1), form(0, 2, 0, 0, -1)},
     {form(2, 0, 0, 0, -1), form(2, -2, 0, 0)}},
    {"ah01h", "ah01a", "0, +1", 1,  //
     {form(2, 0, 0, 0, -2), form(0, 2, 0, 0, -2)},
     {form(2, 0, 0, 0, -2), form(2, -2, 0, 0)}},
    {"ah0114h", "ah0114a", "0, +1.25", 1.25,  //
     {form(2, 0, 0, 0, -1), form(0, 2, 0, 0, -2)},
     {form(2, 0, 0, 0, -1), form(2, -2, 0, 0, 1)}},
    {"ah0112h", "ah0112a", "0, +1.5", 1.5,  //
     {form(2, 0, 0, 0), form(0, 2, 0, 0, -2)},
     {form(2, 0, 0, 0), form(2, -2, 0, 0, 2)}},
    {"ah0134h", "ah0134a", "0, +1.75", 1.75,  //
     {form(2, 0, 0, 0, 0, -1), form(0, 2, 0, 0, -2, -1)},
     {form(2, 0, 0, 0, 0, -1), form(2, -2, 0, 0, 2)}},
    {"ah02h", "ah02a", "0, +2", 2,  //
     {form(2, 0, 0, 0, 0, -2), form(0, 2, 0, 0, -2, -2)},
     {form(2, 0, 0, 0, 0, -2), form(2, -2, 0, 0, 2)}},
    {"ah140h", "ah140a", "+0.25, 0", -0.25,  //
     {form(2, 0, -1, 0), form(0, 2, 1, 0)},
     {form(2, 0, -1, 0), form(0, 0, 0, 2)}},
    {"ah120h", "ah120a", "+0.5, 0", -0.5,  //
     {form(2, 0, 0, 0), form(2, 0, 0, -2)},
     {form(2, 0, 0, 0), form(0, 0, 0, 2)}},
    {"ah340h", "ah340a", "+0.75, 0", -0.75,  //
     {form(2, 0, 0, 0, 0, 0, -1), form(2, 0, 0, -2)},
     {form(2, 0, 0, 0, 0, 0, -1), form(0, 0, 0, 2, 0, 0, -1)}},
    {"ah10h", "ah10a", "+1, 0", -1,  //
     {form(2, 0, 0, 0, 0, 0, -2), form(2, 0, 0, -2)},
     {form(2, 0, 0, 0, 0, 0, -2), form(0, 0, 0, 2, 0, 0, -2)}},
    {"ah1140h", "ah1140a", "+1.25, 0", -1.25,  //
     {form(2, 0, 0, 0, 0, 0, -1), form(2, 0, 0, -2, 0, 0, 1)},
     {form(2, 0, 0, 0, 0, 0, -1), form(0, 0, 0, 2, 0, 0, -2)}},
    {"ah1120h", "ah1120a", "+1.5, 0", -1.5,  //
     {form(2, 0, 0, 0), form(2, 0, 0, -2, 0, 0, 2)},
     {form(2, 0, 0, 0), form(0, 0, 0, 2, 0, 0, -2)}},
    {"ah1340h", "ah1340a", "+1.75, 0", -1.75,  //
     {form(2, 0, 0, 0, 0, 0, 0, -1), form(2, 0, 0, -2, 0, 0, 2)},
     {form(2, 0, 0, 0, 0, 0, 0, -1), form(0, 0, 0, 2, 0, 0, -2, -1)}},
    {"ah20h", "ah20a", "+2, 0", -2,  //
     {form(2, 0, 0, 0, 0, 0, 0, -2), form(2, 0, 0, -2, 0, 0, 2)},
     {form(2, 0, 0, 0, 0, 0, 0, -2), form(0, 0, 0, 2, 0, 0, -2, -2)}},
}};

}  // namespace

const std::array<HandicapLine, kHandicapLines>& handicapLines() { return kLines; }

// Entry i of the result belongs to entry i of handicapLines(). With H = 0.5, X = 0.25, A = 0.25,
// the line "0,+0.25" gives home (1 - 0.125) / 0.5 = 1.75 and away (1 - 0.125) / (0.125 + 0.25) =
// 2.33.
std::array<HandicapPrices, kHandicapLines> handicapPrices(const GridMarkets<double>& markets) {
  std::array<HandicapPrices, kHandicapLines> out{};
  for (size_t i = 0; i < kLines.size(); ++i) {
    const HandicapFraction<double> h = handicapFraction(kLines[i].home, markets, 1.0);
    const HandicapFraction<double> a = handicapFraction(kLines[i].away, markets, 1.0);
    out[i] = {Fraction{h.numerator, h.denominator}.value(), Fraction{a.numerator, a.denominator}.value()};
  }
  return out;
}

}  // namespace zelkor::football::poisson
