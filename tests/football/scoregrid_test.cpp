// The empirical score grid: the capped cells, the pick order of equal
// counts, the half-up shares and the written text, with the grid checked
// against a direct count of random games.

#include <gtest/gtest.h>

#include <random>

#include "football/scoregrid.h"

namespace zelkor::football {
namespace {

ScoreGrid scores(std::initializer_list<std::pair<int, int>> games) {
  ScoreGrid g;
  for (auto [h, a] : games) g.addScore(h, a);
  return g;
}

TEST(ScoreGrid, TextsOfScoreSamples) {
  struct Case {
    const char* what;
    ScoreGrid grid;
    std::string text;
  };
  const Case cases[] = {
      {"ties go to the earlier cell", scores({{1, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 1}}),
       "1-1 38% |  0-0 25% |  1-0 25% |  2-1 13% |"},
      {"one game", scores({{2, 3}}), "2-3 100% |"},
      {"5-2 and 4-2 share a cell, 6-6 is 4-4", scores({{5, 2}, {4, 2}, {6, 6}}), "4-2 67% |  4-4 33% |"},
      {"no games", scores({}), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.grid.text(10), c.text) << c.what;
}

TEST(ScoreGrid, SharesRoundHalfUpInWholeNumbers) {
  struct Case {
    int count, total, share;
  };
  const Case cases[] = {{1, 8, 13}, {3, 8, 38}, {1, 200, 1}, {1, 201, 0}, {2, 3, 67}, {1, 3, 33}, {5, 5, 100}, {0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(shareRoundedHalfUp(c.count, c.total), c.share) << c.count << "/" << c.total;

  // Under half a percent is written as 00.
  ScoreGrid g;
  for (int i = 0; i < 300; ++i) g.addScore(1, 0);
  g.addScore(3, 3);
  EXPECT_EQ(g.text(10), "1-0 100% |  3-3 00% |");
}

TEST(ScoreGrid, PicksStopAtTheCapAndNeverAtAnEmptyCell) {
  ScoreGrid g;
  for (int h = 0; h < 4; ++h)
    for (int a = 0; a < 4; ++a) g.addScore(h, a);  // 16 cells of one
  const auto picks = g.picks(10);
  ASSERT_EQ(picks.size(), 10u);
  EXPECT_EQ(g.label(picks.back().row, picks.back().column), "2-1");  // row by row, column by column

  // Every one of the nine results cells once: the cap of 9 takes them
  // all, in the order 1/1, 1/X, ... 2/2.
  const std::pair<int, int> byResult[] = {{1, 0}, {0, 0}, {0, 1}};
  ScoreGrid results(ScoreGrid::Kind::Results);
  for (int half = 2; half >= 0; --half)
    for (int full = 2; full >= 0; --full)
      results.addResults(byResult[half].first, byResult[half].second, byResult[full].first, byResult[full].second);
  std::string order;
  for (const auto& p : results.picks(9)) order += results.label(p.row, p.column) + " ";
  EXPECT_EQ(order, "1/1 1/X 1/2 X/1 X/X X/2 2/1 2/X 2/2 ");

  ScoreGrid sparse = scores({{0, 0}, {0, 0}});
  EXPECT_EQ(sparse.picks(10).size(), 1u);
}

TEST(ScoreGrid, ResultsGridLabelsAndOrder) {
  ScoreGrid g(ScoreGrid::Kind::Results);
  g.addResults(0, 0, 1, 0);  // X/1
  g.addResults(1, 0, 1, 1);  // 1/X
  g.addResults(0, 1, 0, 2);  // 2/2
  g.addResults(0, 1, 0, 2);  // 2/2
  EXPECT_EQ(g.text(9), "2/2 50% |  1/X 25% |  X/1 25% |");
}

TEST(ScoreGrid, CellsMatchADirectCount) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> goals(0, 7);
  ScoreGrid g;
  int direct[5][5] = {};
  for (int i = 0; i < 2000; ++i) {
    const int h = goals(rng), a = goals(rng);
    g.addScore(h, a);
    ++direct[h > 4 ? 4 : h][a > 4 ? 4 : a];
  }
  int sum = 0;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(g.count(r, c), direct[r][c]) << r << "-" << c;
      sum += g.count(r, c);
    }
  EXPECT_EQ(sum, g.total());
  EXPECT_EQ(g.count(5, 0), 0);
  g.clear();
  EXPECT_EQ(g.total(), 0);
  EXPECT_EQ(g.text(10), "");
}

TEST(ScoreGrid, MarketSumsOverCountsAndChances) {
  // Counts: 1-0, 2-1, 0-0, 1-1, 0-2, 3-0, 6-6 (as 4-4).
  const MarketSums m = marketSums(scores({{1, 0}, {2, 1}, {0, 0}, {1, 1}, {0, 2}, {3, 0}, {6, 6}}));
  EXPECT_EQ(m.total, 7);
  EXPECT_EQ(m.home, 3);
  EXPECT_EQ(m.draw, 3);
  EXPECT_EQ(m.away, 1);
  EXPECT_EQ(m.homeByOne, 2);
  EXPECT_EQ(m.homeByTwo, 0);
  EXPECT_EQ(m.awayByTwo, 1);
  EXPECT_EQ(m.under, (std::array<double, 5>{1, 2, 4, 6, 6}));
  EXPECT_EQ(m.over[2], 3);  // 2-1, 3-0 and 4-4
  EXPECT_EQ(m.bothScore, 3);
  EXPECT_EQ(m.bothScore + m.notBothScore, m.total);
  EXPECT_EQ(marketSums(ScoreGrid(ScoreGrid::Kind::Results)).total, 0);

  // Chances of independent sides: the sums add up as the markets must.
  const double home[3] = {0.5, 0.3, 0.2}, away[3] = {0.6, 0.3, 0.1};
  std::vector<double> cells;
  for (double h : home)
    for (double a : away) cells.push_back(h * a);
  const MarketSums p = marketSums(cells, 3);
  EXPECT_NEAR(p.total, 1, 1e-12);
  EXPECT_NEAR(p.home + p.draw + p.away, 1, 1e-12);
  EXPECT_NEAR(p.draw, 0.5 * 0.6 + 0.3 * 0.3 + 0.2 * 0.1, 1e-12);
  EXPECT_NEAR(p.notBothScore, 1 - (0.5 * 0.4), 1e-12);  // not both: either side without a goal
  for (size_t x = 0; x < 5; ++x) EXPECT_NEAR(p.under[x] + p.over[x], 1, 1e-12);
  EXPECT_EQ(marketSums(std::span<const double>(cells).first(8), 3).total, 0);  // too few cells
}

}  // namespace
}  // namespace zelkor::football
