/*
 * Turns the goal-minute strings of the listed games into cell markers and, for the longer cells,
 * into a caption of goal shares. One pass over the rows fills a marker buffer and a goal counter
 * for each cell. The buffer is then written to the list one minute column at a time, and the
 * counters become percentages of their sum.
 */
#include "headtohead/strips.h"

#include <array>
#include <vector>

#include "football/goalminutes.h"
#include "headtohead/gamelist.h"
#include "headtohead/summary.h"
#include "platform/text.h"

namespace zelkor::headtohead {

namespace {

constexpr std::string_view kNoGoals =
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000";
static_assert(kNoGoals.size() == kMinuteFields);

// A goal in minutes [first, first + n) of the string.
bool scoredIn(std::string_view s, int first, int n) { return football::goalsInWindow(s, first, first + n - 1) > 0; }

}  // namespace

std::string drawGoalStrips(Table& list, std::string_view teamCode, StripCells cells, StripGoals shown) {
  const GameListFields g(list);
  const int size = cellMinutes(cells);
  const int cellCount = kMinuteFields / size;
  const bool shares = size >= 15;
  const std::string_view team = text::trim(teamCode);
  std::array<int, kMinuteFields> counters{};

  const std::vector<int> recs = list.rows();
  // Marker of minute m of row i at [m - 1][i]: one column per field.
  std::vector<std::vector<double>> markers(kMinuteFields, std::vector<double>(recs.size(), 0));
  for (size_t i = 0; i < recs.size(); ++i) {
    const int r = recs[i];
    const bool atHome = text::trim(list.raw(g.codechipa1, r)) == team;
    std::string_view own = list.raw(atHome ? g.mgolh : g.mgola, r);
    std::string_view other = list.raw(atHome ? g.mgola : g.mgolh, r);
    // Replacing the hidden team's string with a goalless one removes its goals from the markers
    // and the shares alike.
    if (shown == StripGoals::Scored) other = kNoGoals;
    if (shown == StripGoals::Conceded) own = kNoGoals;
    for (int c = 0; c < cellCount; ++c) {
      // With cells of 15 minutes, c = 1 starts at minute 16 and ends at minute 30.
      const int first = c * size + 1;
      const bool us = scoredIn(own, first, size), them = scoredIn(other, first, size);
      // In a single minute the team's own goal is shown when both scored.
      const int marker = size == 1 ? (us ? 1 : them ? 2 : 0) : us && them ? 3 : us ? 1 : them ? 2 : 0;
      for (int m = first; m < first + size; ++m) markers[size_t(m - 1)][i] = marker;
      // The shares count goals, while the marker says only who scored: a "D" adds two here.
      if (shares)
        counters[size_t(c)] += football::goalsInWindow(own, first, first + size - 1) +
                               football::goalsInWindow(other, first, first + size - 1);
    }
  }
  for (int m = 0; m < kMinuteFields; ++m) list.setNums(g.minutes[size_t(m)], recs, markers[size_t(m)]);

  if (!shares) return {};
  int total = 0;
  for (int c = 0; c < cellCount; ++c) total += counters[size_t(c)];
  std::string caption;
  for (int c = 0; c < cellCount; ++c) {
    // Counters of 2 and 3 give 40 and 60. The test for zero avoids a division by zero in a list
    // without goals.
    const double share = total == 0 ? 0 : 100.0 * counters[size_t(c)] / total;
    caption += " " + labelNumber(share, 4, 1) + "% |";
  }
  return caption;
}

}  // namespace zelkor::headtohead
