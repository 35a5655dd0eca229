#include "tables/periods.h"

namespace zelkor::tables {

std::optional<MinuteWindow> minuteWindow(int v) {
  static constexpr MinuteWindow windows[16] = {
      {0, 10},  {11, 20}, {21, 30}, {31, 40}, {41, 45}, {46, 55}, {56, 65}, {66, 75},
      {76, 85}, {86, 90}, {0, 15},  {16, 30}, {31, 45}, {46, 60}, {61, 75}, {76, 90},
  };
  if (v < 1 || v > 16) return std::nullopt;
  return windows[v - 1];
}

std::array<bool, 13> monthsKept(int vpmonth1, int vpmonth2) {
  std::array<bool, 13> kept{};
  if (vpmonth1 <= 1 || vpmonth2 <= 1 || vpmonth1 > 13 || vpmonth2 > 13) {
    kept.fill(true);
    kept[0] = false;
    return kept;
  }
  const int m1 = vpmonth1 - 1, m2 = vpmonth2 - 1;
  constexpr int july = 7, august = 8;
  auto keep = [&](int from, int to) {
    for (int m = from; m <= to; ++m) kept[size_t(m)] = true;
  };
  if (m1 == m2) {
    kept[size_t(m1)] = true;
  } else if (m1 < m2) {
    // A window that starts in the second half of a season ends with it.
    keep(m1, m1 < august ? std::min(m2, july) : m2);
  } else {
    keep(m1 < august ? august : m1, 12);
    keep(1, std::min(m2, july));
  }
  return kept;
}

std::array<bool, 8> weekdaysKept(int vpday1, int vpday2) {
  std::array<bool, 8> kept{};
  if (vpday1 <= 1 || vpday2 <= 1 || vpday1 > 8 || vpday2 > 8) {
    kept.fill(true);
    kept[0] = false;
    return kept;
  }
  const int d1 = vpday1 - 1, d2 = vpday2 - 1;
  if (d1 <= d2) {
    for (int d = d1; d <= d2; ++d) kept[size_t(d)] = true;
  } else {
    for (int d = d1; d <= 7; ++d) kept[size_t(d)] = true;
    for (int d = 1; d <= d2; ++d) kept[size_t(d)] = true;
  }
  return kept;
}

bool inDateWindow(Date game, Date from, Date to, bool wholeDates) {
  if (wholeDates) return game >= from && game <= to;
  if (game.empty()) return false;
  int y1, m1, d1, y2, m2, d2, y, m, d;
  from.ymd(y1, m1, d1);
  to.ymd(y2, m2, d2);
  game.ymd(y, m, d);
  if (y1 == y2 && m1 <= m2) {
    const bool afterStart = m > m1 || (m == m1 && d >= d1);
    const bool beforeEnd = m < m2 || (m == m2 && d <= d2);
    return afterStart && beforeEnd;
  }
  // The window runs over the turn of the year: the months between its end
  // and its start go, and the cut days of its first and last month.
  if (m > m2 && m < m1) return false;
  if (m == m1 && d < d1) return false;
  if (m == m2 && d > d2) return false;
  return true;
}

}  // namespace zelkor::tables
