#pragma once
// The Poisson calculator of one game: two expected-goal figures, each with
// a correction in per cent, turned into each side's goal chances (0 to 9,
// the tail moved in thirds to 0, 1 and 2 goals), the grid of scores and the
// probabilities and fair odds of the result, the goal lines, both teams to
// score, twenty correct scores and the Asian handicap lines
// (football/poisson, football/goalgrid). Every figure comes as the window
// shows it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor::betting {

struct PoissonInputs {
  double home = 0, away = 0;            // the spinners, 0 to 10
  int homeCorrection = 0, awayCorrection = 0;  // the sliders, in per cent
};

// figure × (1 + correction / 100), never below 0.
double effectiveGoals(double figure, int correction);

// "53.8%", "5.5%", "0.0%", "100%": one decimal in four characters.
std::string probabilityText(double p);
// "1.86", "18.17", "165.5", "3941", "0.00": two decimals in five
// characters, fewer when wider; an odd too wide for five characters even
// without decimals shows as its whole number.
std::string oddsText(double odd);
// A slider's caption: "Home team    0%", "Home team  -20%", "Away team   +5%".
std::string correctionCaption(std::string_view side, int value);

// A probability with its fair odd, as shown.
struct PoissonFigure {
  double chance = 0;
  std::string percent, odds;
};

struct HandicapRowTexts {
  std::string label;  // "0,+0.25", "+1, 0"
  PoissonFigure home, away;
};

// The twenty correct scores in the window's order.
inline constexpr std::array<std::array<int, 2>, 20> kCorrectScores = {{
    {0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {3, 0},
    {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {4, 0}, {4, 1}, {1, 4}, {0, 4},
}};

struct PoissonView {
  double lambdaHome = 0, lambdaAway = 0;
  std::array<std::string, 10> homeGoals, awayGoals;  // "16.5%"
  PoissonFigure home, draw, away;
  std::array<PoissonFigure, 5> over, under;  // 0.5 to 4.5 goals
  PoissonFigure gg, ng;
  std::array<PoissonFigure, kCorrectScores.size()> scores;
  // The Asian handicap rows: level first, then the away side starting
  // 0.25 to 2 goals up ("0,+0.25" ... "0, +2"), then the home side
  // ("+0.25, 0" ... "+2, 0").
  std::vector<HandicapRowTexts> handicaps;
};

// The whole recomputation (zzpoisson).
PoissonView computePoisson(const PoissonInputs& in);

}  // namespace zelkor::betting
