#pragma once
// The Poisson model of a game's score: the chances of each goal count of
// one side from its expected goals λ, and the outcomes of a game from the
// columns of its two sides taken as independent. A column stops at a
// largest goal count; what lies beyond it (the tail) is either left out
// or split equally over a few chosen goal counts, as each user of the
// model has always priced it.

#include <span>
#include <vector>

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

}  // namespace zelkor::football::poisson
