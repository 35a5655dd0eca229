#include "upcoming/refresh/streakviews.h"

#include <array>

#include "data/upcominglist.h"
#include "football/streaks.h"

namespace zelkor::upcoming {

std::string streakCell(int count) { return count > 0 ? std::to_string(count) : std::string(); }

void fillStreakCounts(Table& list, std::span<const int> rows, StreakSign sign, int venueStyle, int period) {
  const UpcomingFields f(list);
  const bool positive = sign == StreakSign::Positive;
  // "H vs A": the home team at home, the away team away; otherwise both
  // over all their games.
  const bool split = venueStyle == 1;
  const char* homeName = positive ? (split ? "alertyhh" : "alertyht") : (split ? "alertnhh" : "alertnht");
  const char* awayName = positive ? (split ? "alertyaa" : "alertyat") : (split ? "alertnaa" : "alertnat");
  const Field home = list.field(homeName), away = list.field(awayName);
  using streaks::Block;
  const Block block = period == 1 ? Block::FirstHalf : period == 2 ? Block::SecondHalf : Block::FullTime;
  std::array<std::string, 7> cells;
  for (int r : rows) {
    for (int team = 0; team < 2; ++team) {
      // All seven cells are read before any is written.
      const std::string_view streak = list.raw(team == 0 ? home : away, r);
      for (int k = 1; k <= 7; ++k)
        cells[size_t(k - 1)] = period == 4 ? std::string() : streakCell(streaks::streakCount(streak, k, int(block)));
      for (int k = 0; k < 7; ++k) list.setStr(f.runs[size_t(team * 7 + k)], r, cells[size_t(k)]);
    }
  }
}

}  // namespace zelkor::upcoming
