/*
 * Checks the calculator that turns two expected goal figures and two percentage corrections into
 * chances and odds. Each computePoisson call corrects the inputs, spreads the goals of both sides
 * and derives results, goal lines, exact scores and handicaps, all returned as display texts in
 * one PoissonView. The tests compare those texts, so rounding and width are checked along with the
 * arithmetic. Separate tests cover corrections, zero expected goals, the share beyond nine goals
 * and the text formats.
 */
#include <gtest/gtest.h>

#include "betting/poisson.h"

namespace zelkor::testing {
namespace {

using namespace betting;

std::vector<std::string> percents(const std::array<std::string, 10>& goals) { return {goals.begin(), goals.end()}; }

// Joins chance and odds so that one comparison covers both.
std::string shown(const PoissonFigure& f) { return f.percent + " " + f.odds; }

TEST(PoissonCalculator, TheHomePagesFigures) {
  const PoissonView v = computePoisson({1.8, 1.1, 0, 0});
  EXPECT_EQ(percents(v.homeGoals), (std::vector<std::string>{"16.5%", "29.8%", "26.8%", "16.1%", "7.2%", "2.6%",
                                                             "0.8%", "0.2%", "0.0%", "0.0%"}));
  EXPECT_EQ(percents(v.awayGoals), (std::vector<std::string>{"33.3%", "36.6%", "20.1%", "7.4%", "2.0%", "0.4%",
                                                             "0.1%", "0.0%", "0.0%", "0.0%"}));
  EXPECT_EQ(shown(v.home), "53.8% 1.86");
  // Draw and away show the same 23.1% but different odds, because odds come from the unrounded
  // chance.
  EXPECT_EQ(shown(v.draw), "23.1% 4.32");
  EXPECT_EQ(shown(v.away), "23.1% 4.33");
  // Index i stands for the line i + 0.5, so under[2] is at most two goals: with 2.9 goals expected
  // in all, e^-2.9 * (1 + 2.9 + 4.205) = 44.6%.
  EXPECT_EQ(shown(v.under[2]), "44.6% 2.24");
  EXPECT_EQ(shown(v.over[2]), "55.4% 1.80");
  EXPECT_EQ(shown(v.under[4]), "83.2% 1.20");
  EXPECT_EQ(shown(v.over[4]), "16.8% 5.95");
  EXPECT_EQ(shown(v.gg), "55.7% 1.80");
  EXPECT_EQ(shown(v.ng), "44.3% 2.26");
  EXPECT_EQ(shown(v.scores[0]), "5.5% 18.17");
  EXPECT_EQ(shown(v.scores[18]), "0.6% 165.5");  // 1-4
  EXPECT_EQ(shown(v.scores[19]), "0.3% 297.9");  // 0-4
  ASSERT_EQ(v.handicaps.size(), 17u);
  EXPECT_EQ(v.handicaps[0].label, "0:0");
  // A draw returns the stake on this line, so it is left out and the rest shared: 53.8 / (53.8 +
  // 23.1) is about 70%.
  EXPECT_EQ(shown(v.handicaps[0].home), "69.9% 1.43");
  EXPECT_EQ(shown(v.handicaps[0].away), "30.1% 3.33");
  EXPECT_EQ(v.handicaps[1].label, "0,+0.25");
  EXPECT_EQ(v.handicaps[16].label, "+2, 0");
}

TEST(PoissonCalculator, CorrectionsChangeTheFiguresNotTheInputs) {
  const PoissonView v = computePoisson({1.8, 1.1, 20, -50});
  // 1.8 raised by 20% is 2.16, and 1.1 halved is 0.55.
  EXPECT_NEAR(v.lambdaHome, 2.16, 1e-12);
  EXPECT_NEAR(v.lambdaAway, 0.55, 1e-12);
  EXPECT_EQ(shown(v.home), "74.7% 1.34");
  EXPECT_EQ(shown(v.draw), "17.2% 5.80");
  EXPECT_EQ(shown(v.away), "8.1% 12.40");
  // A chance that rounds to 0.0% keeps its real odds; 0.00 is for a chance of exactly zero.
  EXPECT_EQ(shown(v.scores[19]), "0.0% 3941");
  struct Case {
    double figure;
    int correction;
    double lambda;
  };
  // A correction below -100 would make the expected goals negative, so the result stops at 0.
  for (const Case& c : {Case{1.5, -100, 0}, Case{1.5, -150, 0}, Case{0, 50, 0}, Case{2, 25, 2.5}}) {
    SCOPED_TRACE(c.correction);
    EXPECT_DOUBLE_EQ(effectiveGoals(c.figure, c.correction), c.lambda);
  }
}

TEST(PoissonCalculator, NoGoalsExpected) {
  const PoissonView v = computePoisson({0, 0, 0, 0});
  EXPECT_EQ(v.homeGoals[0], "100%");
  EXPECT_EQ(v.awayGoals[0], "100%");
  for (size_t k = 1; k < 10; ++k) EXPECT_EQ(v.homeGoals[k], "0.0%");
  EXPECT_EQ(shown(v.scores[0]), "100% 1.00");
  EXPECT_EQ(shown(v.draw), "100% 1.00");
  // An impossible result has no finite odds and shows 0.00 instead of a division by zero.
  EXPECT_EQ(shown(v.home), "0.0% 0.00");
  EXPECT_EQ(shown(v.away), "0.0% 0.00");
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(shown(v.under[i]), "100% 1.00");
    EXPECT_EQ(shown(v.over[i]), "0.0% 0.00");
  }
  EXPECT_EQ(shown(v.ng), "100% 1.00");
  EXPECT_EQ(shown(v.gg), "0.0% 0.00");
  ASSERT_EQ(v.handicaps.size(), 17u);
  // With the certain draw left out nothing remains to share, so both sides are zero.
  EXPECT_EQ(shown(v.handicaps[0].home) + " / " + shown(v.handicaps[0].away), "0.0% 0.00 / 0.0% 0.00");
  for (size_t i = 1; i < 17; ++i) {
    SCOPED_TRACE(v.handicaps[i].label);
    // The away side's head starts win for the away bet, the home side's
    // for the home bet.
    const bool awayStarts = i <= 8;
    EXPECT_EQ(shown(v.handicaps[i].home), awayStarts ? "0.0% 0.00" : "100% 1.00");
    EXPECT_EQ(shown(v.handicaps[i].away), awayStarts ? "100% 1.00" : "0.0% 0.00");
  }
}

// With 10 goals expected, none to nine cover only about 45.8%. A third of the remaining 54.2%,
// about 18.1%, is added to each of the first three entries, so two goals show 0.2 + 18.1 = 18.3%.
TEST(PoissonCalculator, TheTailGoesInThirdsToNoneOneAndTwoGoals) {
  const PoissonView v = computePoisson({10, 0, 0, 0});
  EXPECT_EQ(percents(v.homeGoals), (std::vector<std::string>{"18.1%", "18.1%", "18.3%", "0.8%", "1.9%", "3.8%",
                                                             "6.3%", "9.0%", "11.3%", "12.5%"}));
}

// Odds drop decimals to fit five characters: 165.46 becomes 165.5 and 3941.2 becomes 3941. A
// chance that rounds to 100 loses its decimal too.
TEST(PoissonCalculator, Formats) {
  const std::pair<double, const char*> chances[] = {
      {0.538, "53.8%"}, {0.055, "5.5%"}, {0, "0.0%"}, {1, "100%"}, {0.99996, "100%"}};
  for (const auto& [p, text] : chances) EXPECT_EQ(probabilityText(p), text) << p;
  const std::pair<double, const char*> odds[] = {
      {1.856, "1.86"}, {18.17, "18.17"}, {165.46, "165.5"}, {3941.2, "3941"}, {0, "0.00"}};
  for (const auto& [o, text] : odds) EXPECT_EQ(oddsText(o), text) << o;
  // Too wide for five characters even without decimals: the whole number.
  EXPECT_EQ(oddsText(123456.7), "123457");
  EXPECT_EQ(oddsText(99999.4), "99999");
  // Zero and negative corrections are right-aligned; positive ones carry a plus sign, with 5
  // padded to "+ 5" to line up with "+20".
  EXPECT_EQ(correctionCaption("Home team", 0), "Home team    0%");
  EXPECT_EQ(correctionCaption("Home team", -20), "Home team  -20%");
  EXPECT_EQ(correctionCaption("Home team", -100), "Home team -100%");
  EXPECT_EQ(correctionCaption("Away team", 20), "Away team   +20%");
  EXPECT_EQ(correctionCaption("Away team", 5), "Away team   + 5%");
}

}  // namespace
}  // namespace zelkor::testing
