/*
 * Checks the grid of scores made from a home and an away column of goal chances, where a cell is
 * the product of one entry from each column. Whole-number columns let the sums of cells and
 * markets be compared exactly, and a run on doubles covers the same type with fractions. The picks
 * of likeliest scores, the fair odds and the rounding helper are checked on small hand-computed
 * cases.
 */
#include <gtest/gtest.h>

#include <random>

#include "football/goalgrid.h"

namespace zelkor::football {
namespace {

using IntGrid = GoalGrid<long long>;

IntGrid::Column column(std::initializer_list<long long> v) {
  IntGrid::Column c{};
  size_t i = 0;
  for (long long x : v) c[i++] = x;
  return c;
}

// Whole-number columns that sum to 1000 each: every market and its
// complement add up to the whole, exactly.
TEST(GoalGrid, PairsAddUpExactlyOverRandomColumns) {
  std::mt19937 rng(11);
  for (int round = 0; round < 200; ++round) {
    IntGrid::Column h{}, a{};
    for (IntGrid::Column* c : {&h, &a}) {
      long long left = 1000;
      for (int k = 0; k < 9; ++k) {
        // Drawing from what is left keeps every entry at 0 or more, and the tenth entry takes the
        // remainder, so the column sums to exactly 1000.
        const long long v = std::uniform_int_distribution<long long>(0, left)(rng);
        (*c)[size_t(k)] = v;
        left -= v;
      }
      (*c)[9] = left;
    }
    // Both columns sum to 1000, so the cells sum to 1000 * 1000, the whole passed here.
    const IntGrid g(h, a, 1'000'000);
    SCOPED_TRACE(round);
    EXPECT_EQ(g.sums().home + g.sums().draw + g.sums().away, 1'000'000);
    EXPECT_EQ(g.bothScore() + g.notBothScore(), 1'000'000);
    long long all = 0;
    for (int hg = 0; hg < 10; ++hg)
      for (int ag = 0; ag < 10; ++ag) all += g.cell(hg, ag);
    EXPECT_EQ(all, 1'000'000);
    for (int line = 0; line < 5; ++line) EXPECT_EQ(g.under(line) + g.over(line), 1'000'000);
    // The lowest line has only the goalless score under it.
    EXPECT_EQ(g.under(0), g.cell(0, 0));
  }
}

TEST(GoalGrid, LikeliestScoresBreakTiesByFewerHomeThenAwayGoals) {
  // Home 1 and 2 goals equally likely, away 0 and 1: four equal cells.
  const IntGrid g(column({0, 500, 500}), column({500, 500}), 1'000'000);
  const auto picks = g.likeliest(5);
  ASSERT_EQ(picks.size(), 4u);  // only cells above 0 are picked
  const int expected[4][2] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(picks[i].home, expected[i][0]);
    EXPECT_EQ(picks[i].away, expected[i][1]);
    EXPECT_EQ(picks[i].chance, 250'000);
  }
}

TEST(GoalGrid, LikeliestKeepsToTheScoresOfItsSide) {
  // Five home goals are likeliest but lie outside a 5 × 5 grid of scores.
  const IntGrid g(column({100, 0, 0, 0, 0, 900}), column({1000}), 1'000'000);
  const auto picks = g.likeliest(5);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].home, 0);
  // The second argument widens the home and away goals considered, so 5-0 with 900 * 1000 now
  // beats 0-0 with 100 * 1000.
  EXPECT_EQ(g.likeliest(5, 10).front().home, 5);
  EXPECT_EQ(g.cell(10, 0), 0);
}

TEST(GoalGrid, RunsOnDoublesAndPricesFairly) {
  const GoalGrid<double> g({0.5, 0.5}, {1.0}, 1.0);
  EXPECT_DOUBLE_EQ(g.sums().home, 0.5);
  EXPECT_DOUBLE_EQ(g.sums().draw, 0.5);
  EXPECT_DOUBLE_EQ(g.over(0), 0.5);
  EXPECT_DOUBLE_EQ(g.sums().homeByOne, 0.5);
  EXPECT_DOUBLE_EQ(fairOdds(0.5), 2.0);
  // Chances of 0 or less give 0, where 1 / chance would be infinite or negative.
  EXPECT_EQ(fairOdds(0), 0);
  EXPECT_EQ(fairOdds(-0.1), 0);
  EXPECT_EQ(fairOdds(1), 1);
}

TEST(GoalGrid, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(roundedQuotient(184040, 100), 1840);
  EXPECT_EQ(roundedQuotient(61050, 100), 611);
  EXPECT_EQ(roundedQuotient(61049, 100), 610);
  // -1.5 becomes -2. Adding half the divisor and truncating would give -100 / 100 = -1, so
  // negative values need their own handling.
  EXPECT_EQ(roundedQuotient(-150, 100), -2);
  EXPECT_EQ(roundedQuotient(-149, 100), -1);
}

}  // namespace
}  // namespace zelkor::football
