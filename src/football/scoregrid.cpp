/*
 * Tallies played games into one square of cells and reads the sample back as counts, percentages,
 * ranked picks, a line of text or market sums. Both add methods raise one cell and the total
 * together, and the shares rely on that total. They write the same array without looking at the
 * grid's kind, so a grid must be fed by the method of its own kind.
 */
#include "football/scoregrid.h"

#include <algorithm>

#include "football/score.h"

namespace zelkor::football {

namespace {

int capped(int goals) { return std::clamp(goals, 0, ScoreGrid::kScoreSide - 1); }

// 0 the home side ahead, 1 level, 2 the away side ahead.
int resultCell(int home, int away) { return int(resultFrom(home, away)); }

}  // namespace

// Works out 100c/t + 1/2 as (200c + t) / 2t, so one division does the rounding: 1 of 8 gives 208 /
// 16 = 13. Shares rounded singly need not add up to 100.
int shareRoundedHalfUp(int count, int total) {
  if (total <= 0) return 0;
  const long long twice = 200LL * count + total;  // (200c / t + 1) / 2
  return int(twice / (2LL * total));
}

void ScoreGrid::addScore(int home, int away) {
  ++cells_[capped(home)][capped(away)];
  ++total_;
}

void ScoreGrid::addResults(int halfHome, int halfAway, int fullHome, int fullAway) {
  // The indexes are the enumerator values of SideResult, so their order Won, Drawn, Lost fixes the
  // layout: 0-1 at half time and 2-1 at the end land in row 2, column 0, labelled "2/1".
  ++cells_[resultCell(halfHome, halfAway)][resultCell(fullHome, fullAway)];
  ++total_;
}

void ScoreGrid::clear() {
  for (auto& row : cells_) std::fill(std::begin(row), std::end(row), 0);
  total_ = 0;
}

int ScoreGrid::count(int row, int column) const {
  if (row < 0 || column < 0 || row >= side() || column >= side()) return 0;
  return cells_[row][column];
}

std::vector<ScoreGrid::Pick> ScoreGrid::picks(int maxPicks) const {
  std::vector<Pick> all;
  for (int r = 0; r < side(); ++r)
    for (int c = 0; c < side(); ++c)
      if (cells_[r][c] > 0) all.push_back({r, c, cells_[r][c], shareRoundedHalfUp(cells_[r][c], total_)});
  // A stable sort keeps the row-then-column order among equal counts.
  std::stable_sort(all.begin(), all.end(), [](const Pick& a, const Pick& b) { return a.count > b.count; });
  // A negative limit would turn into a huge size in the resize below.
  if (maxPicks < 0) maxPicks = 0;
  if (int(all.size()) > maxPicks) all.resize(size_t(maxPicks));
  return all;
}

std::string ScoreGrid::label(int row, int column) const {
  if (kind_ == Kind::Scores) return std::to_string(row) + "-" + std::to_string(column);
  static constexpr const char* kResult[] = {"1", "X", "2"};
  return std::string(kResult[std::clamp(row, 0, 2)]) + "/" + kResult[std::clamp(column, 0, 2)];
}

std::string ScoreGrid::text(int maxPicks) const {
  std::string out;
  for (const Pick& p : picks(maxPicks)) {
    if (!out.empty()) out += "  ";
    out += label(p.row, p.column);
    out += ' ';
    if (p.share < 10) out += '0';
    out += std::to_string(p.share);
    out += "% |";
  }
  return out;
}

MarketSums marketSums(std::span<const double> cells, int side) {
  MarketSums m;
  if (side <= 0 || cells.size() < size_t(side) * size_t(side)) return m;
  for (int h = 0; h < side; ++h)
    for (int a = 0; a < side; ++a) {
      const double c = cells[size_t(h) * size_t(side) + size_t(a)];
      m.total += c;
      // Must stay in resultCell's order: home, level, away.
      double* const result[] = {&m.home, &m.draw, &m.away};
      *result[resultCell(h, a)] += c;
      if (h == a + 1) m.homeByOne += c;
      if (h == a + 2) m.homeByTwo += c;
      if (a == h + 1) m.awayByOne += c;
      if (a == h + 2) m.awayByTwo += c;
      // Index x stands for the line x.5, so a 1-1 cell adds to under[2], under[3] and under[4].
      for (size_t x = 0; x < m.under.size(); ++x)
        if (h + a <= int(x)) m.under[x] += c;
      (h >= 1 && a >= 1 ? m.bothScore : m.notBothScore) += c;
    }
  for (size_t x = 0; x < m.under.size(); ++x) m.over[x] = m.total - m.under[x];
  return m;
}

MarketSums marketSums(const ScoreGrid& grid) {
  if (grid.kind() != ScoreGrid::Kind::Scores) return {};
  std::array<double, ScoreGrid::kScoreSide * ScoreGrid::kScoreSide> cells{};
  for (int h = 0; h < ScoreGrid::kScoreSide; ++h)
    for (int a = 0; a < ScoreGrid::kScoreSide; ++a) cells[size_t(h * ScoreGrid::kScoreSide + a)] = grid.count(h, a);
  return marketSums(cells, ScoreGrid::kScoreSide);
}

}  // namespace zelkor::football
