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

// count × 100 / total rounded half up, in whole numbers; 0 for no total.
int shareRoundedHalfUp(int count, int total);

}  // namespace zelkor::football

namespace zelkor::football {

// The market sums over any grid of score chances: `cells` holds `rows` ×
// `columns` weights, row h the home goals and column a the away goals
// (cells[h * columns + a]). The weight is a template so that a grid of
// whole numbers sums exactly and a grid of doubles sums as doubles.
template <class W> struct ScoreMarkets {
  W home{}, draw{}, away{};
  W bothScore{};             // both sides scored (GG)
  std::array<W, 5> under{};  // total goals below 0.5, 1.5, 2.5, 3.5 and 4.5
  W homeByOne{}, homeByTwo{}, awayByOne{}, awayByTwo{};  // wins by exactly one or two goals
};

template <class W> ScoreMarkets<W> scoreMarkets(std::span<const W> cells, int rows, int columns) {
  ScoreMarkets<W> m;
  for (int h = 0; h < rows; ++h)
    for (int a = 0; a < columns; ++a) {
      const W c = cells[size_t(h * columns + a)];
      if (h > a) m.home += c;
      else if (h < a) m.away += c;
      else m.draw += c;
      if (h > 0 && a > 0) m.bothScore += c;
      for (int line = 0; line < 5; ++line)
        if (h + a <= line) m.under[size_t(line)] += c;
      if (h - a == 1) m.homeByOne += c;
      if (h - a == 2) m.homeByTwo += c;
      if (a - h == 1) m.awayByOne += c;
      if (a - h == 2) m.awayByTwo += c;
    }
  return m;
}

}  // namespace zelkor::football
