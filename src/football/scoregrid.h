#pragma once
// The empirical score grid: how often each score, or each pair of
// half-time and full-time results, came up in a sample of played games,
// and the most frequent cells written out with their shares.
//
// A score grid has 5 × 5 cells, rows the home goals and columns the away
// goals, the last row and column counting 4 goals or more (a 5-2 lands on
// 4-2, a 6-6 on 4-4). A results grid has 3 × 3 cells, rows the half-time
// result and columns the full-time result, each 1 (home ahead), X (level)
// or 2 (away ahead). Shares are worked out in whole numbers, rounded half
// up (1 of 8 is 12.5, written 13), so the same sample always reads the
// same.

#include <array>
#include <span>
#include <string>
#include <vector>

namespace zelkor::football {

class ScoreGrid {
 public:
  enum class Kind { Scores, Results };
  static constexpr int kScoreSide = 5;   // 0, 1, 2, 3, 4 or more
  static constexpr int kResultSide = 3;  // 1, X, 2

  explicit ScoreGrid(Kind kind = Kind::Scores) : kind_(kind) {}

  Kind kind() const { return kind_; }
  int side() const { return kind_ == Kind::Scores ? kScoreSide : kResultSide; }

  // Scores grid: one game of `home`-`away` goals (negative counts read 0).
  void addScore(int home, int away);
  // Results grid: one game by its half-time and full-time scores.
  void addResults(int halfHome, int halfAway, int fullHome, int fullAway);
  void clear();

  // Rows and columns from 0; 0 outside the grid.
  int count(int row, int column) const;
  int total() const { return total_; }

  struct Pick {
    int row = 0, column = 0;
    int count = 0;
    int share = 0;  // percent of the total, rounded half up
  };
  // The up to `maxPicks` cells of the largest counts, largest first; of
  // equal counts the earlier cell by rows, then columns (fewer home goals
  // first, then fewer away goals; 1/1, 1/X, ... 2/2). Empty cells are
  // never picked.
  std::vector<Pick> picks(int maxPicks) const;

  // A cell's label: "2-1", "4-4" (4 meaning 4 or more), or "X/1".
  std::string label(int row, int column) const;

  // The picks as one text: each entry "label share% |", the share in two
  // digits ("05", "38", "100"), entries joined by two blanks:
  // "1-1 38% |  0-0 25% |". An empty grid gives an empty text.
  std::string text(int maxPicks) const;

 private:
  Kind kind_;
  int cells_[kScoreSide][kScoreSide] = {};
  int total_ = 0;
};

// The markets summed over a square grid of scores, cell [h][a] holding a
// count or a chance of h home and a away goals (rows the home goals, as
// ScoreGrid's scores): the sums of the cells where each market is won.
// Over a grid of chances that sums to 1 these are the markets' chances;
// over counts, their numbers of games. The last row and column count as
// their own goals (ScoreGrid's "4 or more" is 4).
struct MarketSums {
  double total = 0;
  double home = 0, draw = 0, away = 0;          // h > a, h = a, h < a
  double homeByOne = 0, homeByTwo = 0;          // h = a + 1, h = a + 2
  double awayByOne = 0, awayByTwo = 0;          // a = h + 1, a = h + 2
  std::array<double, 5> under{}, over{};        // lines 0.5 .. 4.5: h + a <= x; the rest
  double bothScore = 0, notBothScore = 0;       // h, a >= 1; h = 0 or a = 0
};
// `cells` row by row, `side` × `side` of them (fewer give nothing).
MarketSums marketSums(std::span<const double> cells, int side);
// The counts of a scores grid (a results grid gives nothing).
MarketSums marketSums(const ScoreGrid& grid);

// count × 100 / total rounded half up, in whole numbers; 0 for no total.
int shareRoundedHalfUp(int count, int total);

}  // namespace zelkor::football
