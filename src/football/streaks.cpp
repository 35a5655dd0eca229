/*
 * Reads two-character counts from a streak string and derives the second half by subtraction.
 */
#include "football/streaks.h"

namespace zelkor::streaks {

namespace {

int stored(std::string_view s, int c, int b) {
  if (c < 1 || c > 7 || b < 1 || b > 2) return 0;
  size_t at = size_t(countPosition(c, b) - 1);
  if (at + 2 > s.size()) return 0;
  char hi = s[at], lo = s[at + 1];
  // "07", " 7" and "7 " all read as 7.
  if (hi == ' ') hi = '0';
  // Runs after the leading blank became '0', so two blanks read as 0.
  if (lo == ' ') {
    lo = hi;
    hi = '0';
  }
  if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return 0;
  return (hi - '0') * 10 + (lo - '0');
}

}  // namespace

int streakCount(std::string_view s, int c, int b) {
  // An unreadable count enters the subtraction as 0.
  if (b == int(Block::SecondHalf)) return stored(s, c, 1) - stored(s, c, 2);
  return stored(s, c, b);
}

}  // namespace zelkor::streaks
