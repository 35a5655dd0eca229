/*
 * Rewrites the value fields of the upcoming list from figures to counts and back, one column at a
 * time. The direction of a click comes from the button's caption, while the flag of each column in
 * the program state tells what that column holds, so a column already in the wanted form is left
 * alone. Going to counts, the figures are set aside per record; going back, they return wherever
 * the stored count is unchanged, and the arithmetic rule fills in the rest. After the engine
 * rewrites a column, its flag and kept figures must be reset, or fresh figures would be taken for
 * counts.
 */
#include "upcoming/grid/counts.h"

#include <cmath>

#include "data/upcominglist.h"

namespace zelkor::upcoming {

// Only options 4 and 5 look at the scored mode; for the others it has no effect.
CountKind countKind(int option, int scoredMode) {
  switch (option) {
    case 4:
    case 5: return scoredMode == 1 ? CountKind::Average : CountKind::Percentage;
    case 14: case 16: case 17: case 19: case 21: return CountKind::Average;
    case 6: case 29: return CountKind::Points;
    default: return CountKind::Percentage;
  }
}

// Adding 0.5 before cutting the fraction rounds a positive count to the nearest whole: 33 % of 20
// games is 6.6, plus 0.5 is 7.1, so 7. Points ignore the games and stay unrounded: 150 gives 4.5.
double toCount(CountKind kind, double v, double n) {
  switch (kind) {
    case CountKind::Average: return std::trunc(v * n + 0.5);
    case CountKind::Points: return 3 * v / 100;
    case CountKind::Percentage: return std::trunc(v * n / 100 + 0.5);
  }
  return v;
}

// Zero games give 0 instead of a division by zero. 7 out of 20 comes back as 35, not the 33 it may
// have started from.
double fromCount(CountKind kind, double c, double n) {
  switch (kind) {
    case CountKind::Average: return n == 0 ? 0 : c / n;
    case CountKind::Points: return 100 * c / 3;
    case CountKind::Percentage: return n == 0 ? 0 : 100 * c / n;
  }
  return c;
}

// Integer halving finds the column: 2 and 3 both give 1, 10 and 11 both give 5, with even choices
// for home.
std::string CountsSwitch::picked(int choice, std::string_view caption, const ProgramState& state) {
  if (choice <= 1 || choice > 11) return std::string(caption);
  const bool home = choice % 2 == 0;
  const int k = choice / 2;
  return std::string(state.upcoming.vpnumber(k, home) ? kPercentCaption : kNumbersCaption);
}

void CountsSwitch::computed(bool home, int column, ProgramState& state) {
  state.upcoming.vpnumber(column, home) = 0;
  // Same slot layout as in `click`: home columns take 0-4, away columns 5-9.
  kept_[size_t((home ? 0 : 5) + column - 1)] = {};
}

std::string CountsSwitch::click(std::string_view captionIn, int choice, Table& list, ProgramState& state) {
  const UpcomingFields f(list);
  std::string caption(captionIn);
  while (!caption.empty() && caption.back() == ' ') caption.pop_back();
  while (!caption.empty() && caption.front() == ' ') caption.erase(0, 1);
  // Any other caption, once trimmed, means the way back to figures.
  const bool toCounts = caption == kNumbersCaption;
  const std::vector<int> rows = list.rows();  // every row, hidden ones too
  // The columns' buffers keep their room from click to click: a list of a
  // season would otherwise take fresh pages of memory for every column.
  std::vector<double>& out = out_;
  out.resize(rows.size());
  for (int side = 0; side < 2; ++side) {
    const bool home = side == 0;
    for (int k = 1; k <= 5; ++k) {
      int& flag = state.upcoming.vpnumber(k, home);
      const int index = home ? 2 * k : 2 * k + 1;
      // Going to counts needs flag 0, going back needs flag 1; without this test a second
      // conversion would work on already converted numbers.
      if (flag != (toCounts ? 0 : 1) || (choice != 1 && choice != index)) continue;
      const auto& settings = (home ? state.upcomingColumns.vpvaluesh : state.upcomingColumns.vpvaluesa)[size_t(k - 1)];
      const CountKind kind = countKind(settings[0], settings[1]);
      const Field value = (home ? f.homeValue : f.awayValue)[size_t(k - 1)];
      const Field games = (home ? f.homeGames : f.awayGames)[size_t(k - 1)];
      Kept& kept = kept_[size_t(side * 5 + k - 1)];
      const size_t n = size_t(list.recordCount());
      // One column at a time, read in place and written in one call.
      const NumberColumn values = list.numberColumn(value), counts = list.numberColumn(games);
      if (toCounts) {
        kept.value.assign(n, 0);
        kept.count.assign(n, 0);
        // This `k` counts rows and hides the column's `k`. `out` is indexed by position in `rows`,
        // the kept vectors by record.
        for (size_t k = 0; k < rows.size(); ++k) {
          const size_t i = size_t(rows[k] - 1);
          const double v = values[i];
          out[k] = toCount(kind, v, counts[i]);
          kept.value[i] = v;
        }
        list.setNums(value, rows, out);
        // What the field holds now, as stored.
        const NumberColumn stored = list.numberColumn(value);
        // Read back from the list, not from `out`, so that the exact comparison on the way back
        // holds even if the field stores a number less precisely.
        for (int rec : rows) kept.count[size_t(rec - 1)] = stored[rec - 1];
        caption = kPercentCaption;
        flag = 1;
      } else {
        // Figures kept for another record count cannot be matched to records, so the rule is used
        // for the whole column; the test also guards the indexing below.
        const bool usable = kept.value.size() == n;
        for (size_t k = 0; k < rows.size(); ++k) {
          const size_t i = size_t(rows[k] - 1);
          const double c = values[i];
          out[k] = usable && kept.count[i] == c ? kept.value[i] : fromCount(kind, c, counts[i]);
        }
        list.setNums(value, rows, out);
        kept.value.clear();
        kept.count.clear();
        caption = kNumbersCaption;
        flag = 0;
      }
    }
  }
  // With "ALL" the caption turns even if every column was skipped; with a single column it changes
  // only when that column was converted.
  if (choice == 1) caption = toCounts ? kPercentCaption : kNumbersCaption;
  return caption;
}

}  // namespace zelkor::upcoming
