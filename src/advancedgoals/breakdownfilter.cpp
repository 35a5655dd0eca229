/*
 * Decides which breakdown rows the panel lets through, from nine pairs of lower and upper bounds
 * held in one flat array. A pair's index ties the parts together: it picks the spinner names and
 * the table field, the allowed range and the two places in the array. The opening values come from
 * the same ranges the row test consults, so an upper bound left at its opening value counts as
 * unlimited.
 */
#include "advancedgoals/breakdownfilter.h"

namespace zelkor::advancedgoals {

namespace {

constexpr std::array<BoundPair, kBoundPairs> kPairs = {{
    {"Home:", "spnhome1", "spnhome2", "home_ft"},
    {"Draw:", "spndraw1", "spndraw2", "draw_ft"},
    {"Away:", "spnaway1", "spnaway2", "away_ft"},
    {"Over 2.5", "spnover251", "spnover252", "over25_ft"},
    {"Under 2.5", "spnunder251", "spnunder252", "under25_ft"},
    {"BTTS:", "spnbtts1", "spnbtts2", "btts"},
    {"Games:", "spngames1", "spngames2", "games0"},
    {"Filtered:", "spnfiltered1", "spnfiltered2", "games"},
    {"Percent:", "spnpercent1", "spnpercent2", "percent"},
}};

}  // namespace

const std::array<BoundPair, kBoundPairs>& boundPairs() { return kPairs; }

// The index is the place in kPairs, so reordering that table without changing these tests would
// give a field the wrong range.
SpinRange boundRange(int p, bool upper, BreakdownType type) {
  if (p < kMarketPairs) return type == BreakdownType::Yield ? SpinRange{-100, 500} : SpinRange{0, 100};
  if (p == 6) return upper ? SpinRange{0, 10000} : SpinRange{0, 1000};
  if (p == 7) return {0, 10000};
  return {0, 100};
}

BoundValues openingBounds(BreakdownType type) {
  BoundValues v{};
  for (int p = 0; p < kBoundPairs; ++p) {
    v[size_t(2 * p)] = boundRange(p, false, type).lowest;
    v[size_t(2 * p + 1)] = boundRange(p, true, type).highest;
  }
  return v;
}

void setMarketBounds(BoundValues& values, BreakdownType type) {
  for (int p = 0; p < kMarketPairs; ++p) {
    values[size_t(2 * p)] = boundRange(p, false, type).lowest;
    values[size_t(2 * p + 1)] = boundRange(p, true, type).highest;
  }
}

std::vector<int> shownBreakdownRows(const Table& t, const BoundValues& values, BreakdownType type) {
  std::array<NumberColumn, kBoundPairs> columns;
  std::array<bool, kBoundPairs> open{};  // no upper limit
  for (int p = 0; p < kBoundPairs; ++p) {
    columns[size_t(p)] = t.numberColumn(t.field(kPairs[size_t(p)].field));
    // Judged against the current type's range: 100 leaves a market open under Percent but is a
    // real limit under Yield, whose top is 500.
    open[size_t(p)] = values[size_t(2 * p + 1)] >= boundRange(p, true, type).highest;
  }
  std::vector<int> out;
  t.forEach([&](int r) {
    for (int p = 0; p < kBoundPairs; ++p) {
      const double v = columns[size_t(p)][size_t(r - 1)];
      if (v < values[size_t(2 * p)]) return;
      if (!open[size_t(p)] && v > values[size_t(2 * p + 1)]) return;
    }
    out.push_back(r);
  });
  return out;
}

}  // namespace zelkor::advancedgoals
