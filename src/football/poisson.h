#pragma once
// The Poisson model of a game's score: the chances of each goal count of
// one side from its expected goals λ, and the outcomes of a game from the
// columns of its two sides taken as independent. A column stops at a
// largest goal count; what lies beyond it (the tail) is either left out
// or split equally over a few chosen goal counts, as each user of the
// model has always priced it.

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "football/goalgrid.h"

namespace zelkor::football::poisson {

// P(g) = λ^g e^-λ / g! for g = 0 .. maxGoals. When these sum to less than
// 1, the shortfall is split equally over `tailGoals` (each within 0 ..
// maxGoals); an empty list leaves it out. λ of 0 or below gives P(0) = 1.
std::vector<double> goalChances(double lambda, int maxGoals, std::span<const int> tailGoals = {});

// The tail policies in use: the rating's six values with the shortfall on
// one, two and three goals; the export's ten values with it on 0 to 2.
inline constexpr int kRatingTail[] = {1, 2, 3};
inline constexpr int kExportTail[] = {0, 1, 2};

struct Outcomes {
  double home = 0, draw = 0, away = 0;
  double under = 0;  // total goals below the line
  double over = 0;   // 1 - under - the chance of exactly the line
};

// The outcomes of the grid of `home` × `away` goal chances; `line` is a
// goal line such as 2.5.
Outcomes outcomes(std::span<const double> home, std::span<const double> away, double line);

// The ten-goal grid of a game priced from two expected-goal figures, each
// side's column of 0 to 9 goals with the shortfall on 0 to 2 goals
// (kExportTail). A negative λ counts as 0; a λ above kLambdaCap is priced
// as kLambdaCap, which spreads the column the same over 0 to 9 goals, so
// no overflow or NaN ever reaches a figure.
inline constexpr double kLambdaCap = 50;
GoalGrid<double> gameGrid(double lambdaHome, double lambdaAway);

// ---- Asian handicap -------------------------------------------------------
// Seventeen lines, each with a fair price for the home bet and one for the
// away bet, worked out from the game's result and winning-margin chances
// (the GridMarkets of a grid of chances). A half line is won or lost; a
// whole line refunds the stake when the margin equals it; a quarter line
// puts half the stake on each neighbouring line. The fair price o of a bet
// whose stake comes back times o with chance W and is refunded with chance
// R is the one at which the expected return is the stake: (1 - R) / W.
//
// Every price is numerator / denominator, and 0 when the denominator is
// not above 0; the figure kept beside it is 1 / price (0 for a price 0),
// the chance at which a bet without refunds would be fair at that price.

struct Fraction {
  double numerator = 0, denominator = 0;
  double value() const { return denominator > 0 ? numerator / denominator : 0; }
};

// Each numerator and denominator is a sum of whole coefficients, in half
// units, over certainty and the chances a line needs: one, H, X, A (home
// win, draw, away win), H1, H2, A1, A2 (a win of the home or away side by
// exactly one or two goals). "1 - X/2" is {2, 0, -1}. Over whole-number
// markets (GridMarkets<long long>, certainty `one`) the form gives twice
// the figure, exactly, so a numerator over a denominator is the exact
// price; over chances it gives the figure itself.
struct HalfForm {
  std::array<int, 8> c{};  // one, H, X, A, H1, H2, A1, A2
};
struct HandicapForm {
  HalfForm numerator, denominator;  // the price is numerator / denominator
};

// The form's sum: over doubles the figure (coefficients halved, exactly),
// over whole numbers twice the figure.
template <class W> W evaluate(const HalfForm& f, const GridMarkets<W>& m, W one) {
  const W v[8] = {one, m.home, m.draw, m.away, m.homeByOne, m.homeByTwo, m.awayByOne, m.awayByTwo};
  W sum{};
  bool first = true;
  for (size_t i = 0; i < 8; ++i) {
    if (f.c[i] == 0) continue;
    W term;
    if constexpr (std::is_integral_v<W>) term = W(f.c[i]) * v[i];
    else term = W(f.c[i]) / 2 * v[i];
    sum = first ? term : sum + term;
    first = false;
  }
  return sum;
}

struct HandicapLine {
  std::string_view homeField, awayField;  // work-table fields: "ah014h", "ah014a"
  std::string_view label;                 // the calculator's row: "0,+0.25"
  double homeGives = 0;                   // the goals the home side gives: 0.25 here, -0.25 for "+0.25, 0"
  HandicapForm home, away;
};

template <class W> struct HandicapFraction {
  W numerator{}, denominator{};
};
template <class W> HandicapFraction<W> handicapFraction(const HandicapForm& f, const GridMarkets<W>& m, W one) {
  return {evaluate(f.numerator, m, one), evaluate(f.denominator, m, one)};
}

inline constexpr int kHandicapLines = 17;
// Level first, then the home side giving 0.25 to 2 goals, then the away
// side giving them: the order of the work table's fields.
const std::array<HandicapLine, kHandicapLines>& handicapLines();

struct HandicapPrices {
  double home = 0, away = 0;  // fair prices, 0 where they cannot be formed
  // 1 / price, 0 for a price of 0.
  double homeShare() const { return home > 0 ? 1 / home : 0; }
  double awayShare() const { return away > 0 ? 1 / away : 0; }
};
std::array<HandicapPrices, kHandicapLines> handicapPrices(const GridMarkets<double>& markets);

}  // namespace zelkor::football::poisson
