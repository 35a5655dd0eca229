#include "football/poisson.h"

#include <cmath>

namespace zelkor::football::poisson {

std::vector<double> goalChances(double lambda, int maxGoals, std::span<const int> tailGoals) {
  std::vector<double> p(size_t(maxGoals < 0 ? 0 : maxGoals + 1), 0.0);
  if (p.empty()) return p;
  if (!(lambda > 0)) {
    p[0] = 1;
    return p;
  }
  // Term by term, λ^g / g! grown from the last one, so no factorial overflows.
  double term = std::exp(-lambda), sum = 0;
  for (size_t g = 0; g < p.size(); ++g) {
    if (g > 0) term *= lambda / double(g);
    p[g] = term;
    sum += term;
  }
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
      const double total = double(h + a);
      if (total < line) o.under += cell;
      else if (total == line) exact += cell;
    }
  o.over = 1 - o.under - exact;
  return o;
}

GoalGrid<double> gameGrid(double lambdaHome, double lambdaAway) {
  auto column = [](double lambda) {
    if (!(lambda > 0)) lambda = 0;  // also NaN
    if (lambda > kLambdaCap) lambda = kLambdaCap;
    const std::vector<double> p = goalChances(lambda, kGridGoals - 1, kExportTail);
    GoalGrid<double>::Column c{};
    for (size_t g = 0; g < c.size(); ++g) c[g] = p[g];
    return c;
  };
  return GoalGrid<double>(column(lambdaHome), column(lambdaAway), 1.0);
}

namespace {

using M = GridMarkets<double>;

// p1, p0, p2: home win, draw, away win; h1, h2 and a1, a2: a win of the
// home or away side by exactly one or two goals.
const std::array<HandicapLine, kHandicapLines> kLines = {{
    {"ah00h", "ah00a", "0:0",  //
     [](const M& m) { return Fraction{1 - m.draw, m.home}; },
     [](const M& m) { return Fraction{1 - m.draw, m.away}; }},
    {"ah014h", "ah014a", "0,+0.25",  //
     [](const M& m) { return Fraction{1 - m.draw / 2, m.home}; },
     [](const M& m) { return Fraction{1 - m.draw / 2, m.away + m.draw / 2}; }},
    {"ah012h", "ah012a", "0, +0.5",  //
     [](const M& m) { return Fraction{1, m.home}; },
     [](const M& m) { return Fraction{1, 1 - m.home}; }},
    {"ah034h", "ah034a", "0, +0.75",  //
     [](const M& m) { return Fraction{1 - m.homeByOne / 2, m.home - m.homeByOne / 2}; },
     [](const M& m) { return Fraction{1 - m.homeByOne / 2, 1 - m.home}; }},
    {"ah01h", "ah01a", "0, +1",  //
     [](const M& m) { return Fraction{1 - m.homeByOne, m.home - m.homeByOne}; },
     [](const M& m) { return Fraction{1 - m.homeByOne, 1 - m.home}; }},
    {"ah0114h", "ah0114a", "0, +1.25",  //
     [](const M& m) { return Fraction{1 - m.homeByOne / 2, m.home - m.homeByOne}; },
     [](const M& m) { return Fraction{1 - m.homeByOne / 2, 1 - m.home + m.homeByOne / 2}; }},
    {"ah0112h", "ah0112a", "0, +1.5",  //
     [](const M& m) { return Fraction{1, m.home - m.homeByOne}; },
     [](const M& m) { return Fraction{1, 1 - m.home + m.homeByOne}; }},
    {"ah0134h", "ah0134a", "0, +1.75",  //
     [](const M& m) { return Fraction{1 - m.homeByTwo / 2, m.home - m.homeByOne - m.homeByTwo / 2}; },
     [](const M& m) { return Fraction{1 - m.homeByTwo / 2, 1 - m.home + m.homeByOne}; }},
    {"ah02h", "ah02a", "0, +2",  //
     [](const M& m) { return Fraction{1 - m.homeByTwo, m.home - m.homeByOne - m.homeByTwo}; },
     [](const M& m) { return Fraction{1 - m.homeByTwo, 1 - m.home + m.homeByOne}; }},
    {"ah140h", "ah140a", "+0.25, 0",  //
     [](const M& m) { return Fraction{1 - m.draw / 2, m.home + m.draw / 2}; },
     [](const M& m) { return Fraction{1 - m.draw / 2, m.away}; }},
    {"ah120h", "ah120a", "+0.5, 0",  //
     [](const M& m) { return Fraction{1, 1 - m.away}; },
     [](const M& m) { return Fraction{1, m.away}; }},
    {"ah340h", "ah340a", "+0.75, 0",  //
     [](const M& m) { return Fraction{1 - m.awayByOne / 2, 1 - m.away}; },
     [](const M& m) { return Fraction{1 - m.awayByOne / 2, m.away - m.awayByOne / 2}; }},
    {"ah10h", "ah10a", "+1, 0",  //
     [](const M& m) { return Fraction{1 - m.awayByOne, 1 - m.away}; },
     [](const M& m) { return Fraction{1 - m.awayByOne, m.away - m.awayByOne}; }},
    {"ah1140h", "ah1140a", "+1.25, 0",  //
     [](const M& m) { return Fraction{1 - m.awayByOne / 2, 1 - m.away + m.awayByOne / 2}; },
     [](const M& m) { return Fraction{1 - m.awayByOne / 2, m.away - m.awayByOne}; }},
    {"ah1120h", "ah1120a", "+1.5, 0",  //
     [](const M& m) { return Fraction{1, 1 - m.away + m.awayByOne}; },
     [](const M& m) { return Fraction{1, m.away - m.awayByOne}; }},
    {"ah1340h", "ah1340a", "+1.75, 0",  //
     [](const M& m) { return Fraction{1 - m.awayByTwo / 2, 1 - m.away + m.awayByOne}; },
     [](const M& m) { return Fraction{1 - m.awayByTwo / 2, m.away - m.awayByOne - m.awayByTwo / 2}; }},
    {"ah20h", "ah20a", "+2, 0",  //
     [](const M& m) { return Fraction{1 - m.awayByTwo, 1 - m.away + m.awayByOne}; },
     [](const M& m) { return Fraction{1 - m.awayByTwo, m.away - m.awayByOne - m.awayByTwo}; }},
}};

}  // namespace

const std::array<HandicapLine, kHandicapLines>& handicapLines() { return kLines; }

std::array<HandicapPrices, kHandicapLines> handicapPrices(const GridMarkets<double>& markets) {
  std::array<HandicapPrices, kHandicapLines> out{};
  for (size_t i = 0; i < kLines.size(); ++i)
    out[i] = {kLines[i].homePrice(markets).value(), kLines[i].awayPrice(markets).value()};
  return out;
}

}  // namespace zelkor::football::poisson
