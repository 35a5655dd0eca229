/*
 * Turns two expected-goal figures and their corrections into the texts of the calculator window.
 * computePoisson corrects the figures, builds one goal grid from them and reads each chance from
 * that grid or its sums. Result, goal-line and score chances gain a fair odd in figure; the
 * handicap prices arrive as odds and take the opposite way through figureOfOdd. Nothing is kept
 * between calls.
 */
#include "betting/poisson.h"

#include <cmath>

#include "data/numfmt.h"
#include "football/goalgrid.h"
#include "football/poisson.h"
#include "platform/text.h"

namespace zelkor::betting {

namespace {

std::string trimmed(const std::string& s) { return std::string(text::trim(s)); }

PoissonFigure figure(double p) {
  const double odd = football::fairOdds(p);
  return {p, probabilityText(p), oddsText(odd)};
}

// An odd with the chance shown beside it, 1 / odd.
PoissonFigure figureOfOdd(double odd) {
  // An odd of 0 has no share, so it shows a chance of 0 instead of dividing by zero. An odd of
  // 1.86 gives 0.5376, shown as "53.8%".
  const double share = odd > 0 ? 1 / odd : 0;
  return {share, probabilityText(share), oddsText(odd)};
}

// The seventeen lines of the one table of handicap prices.
std::vector<HandicapRowTexts> handicapRows(const football::GridMarkets<double>& m) {
  namespace ps = football::poisson;
  const std::array<ps::HandicapPrices, ps::kHandicapLines> prices = ps::handicapPrices(m);
  std::vector<HandicapRowTexts> rows;
  rows.reserve(prices.size());
  // Labels and prices are paired by index, so handicapLines must keep the order of handicapPrices.
  for (size_t i = 0; i < prices.size(); ++i)
    rows.push_back({std::string(ps::handicapLines()[i].label), figureOfOdd(prices[i].home), figureOfOdd(prices[i].away)});
  return rows;
}

}  // namespace

double effectiveGoals(double figure, int correction) {
  // A figure of 1.5 corrected by -20 gives 1.2. Corrections under -100 would turn the figure
  // negative, hence the floor at 0.
  const double v = figure * (1 + correction / 100.0);
  return v > 0 ? v : 0;
}

std::string probabilityText(double p) { return trimmed(numfmt::str(100 * p, 4, 1)) + "%"; }

std::string oddsText(double odd) {
  const std::string s = trimmed(numfmt::str(odd, 5, 2));
  // Stars mark a number that does not fit the five characters.
  if (s.find('*') == std::string::npos) return s;
  return std::to_string(std::llround(odd));
}

std::string correctionCaption(std::string_view side, int value) {
  const std::string words(side);
  if (value < 0) return words + " " + numfmt::str(value, 4) + "%";
  if (value > 0) return words + "   +" + numfmt::str(value, 2) + "%";
  return words + "    0%";
}

PoissonView computePoisson(const PoissonInputs& in) {
  PoissonView v;
  v.lambdaHome = effectiveGoals(in.home, in.homeCorrection);
  v.lambdaAway = effectiveGoals(in.away, in.awayCorrection);
  const football::GoalGrid<double> grid = football::poisson::gameGrid(v.lambdaHome, v.lambdaAway);
  // The view holds ten texts a side, so kGridGoals must not exceed 10.
  for (int g = 0; g < football::kGridGoals; ++g) {
    v.homeGoals[size_t(g)] = probabilityText(grid.home()[size_t(g)]);
    v.awayGoals[size_t(g)] = probabilityText(grid.away()[size_t(g)]);
  }
  const football::GridMarkets<double>& m = grid.sums();
  v.home = figure(m.home);
  v.draw = figure(m.draw);
  v.away = figure(m.away);
  for (int line = 0; line < 5; ++line) {
    v.under[size_t(line)] = figure(grid.under(line));
    v.over[size_t(line)] = figure(grid.over(line));
  }
  v.gg = figure(grid.bothScore());
  v.ng = figure(grid.notBothScore());
  for (size_t i = 0; i < kCorrectScores.size(); ++i)
    v.scores[i] = figure(grid.cell(kCorrectScores[i][0], kCorrectScores[i][1]));
  v.handicaps = handicapRows(m);
  return v;
}

}  // namespace zelkor::betting
