#pragma once
// Readers of a StreakString (the twelve `alert...` fields of a match): 28
// characters in two blocks of 14, full time then first half, each block
// seven two-character counts.

#include <string_view>

namespace zelkor::streaks {

// The seven counts of a block, in their order.
enum class Count { Won = 1, Draw, Lost, Scored, Conceded, Over25, Under25 };
// Full time and first half are stored; the second half is derived: the
// full-time count minus the first-half count.
enum class Block { FullTime = 1, FirstHalf = 2, SecondHalf = 3 };

// The count c (1-7) of block b. A count is read by its numeric value,
// with a leading zero or blank; anything else, or a string too short,
// reads as 0.
int streakCount(std::string_view streak, int c, int b);
inline int streakCount(std::string_view streak, Count c, Block b) {
  return streakCount(streak, int(c), int(b));
}
// The first character of count c in block b (1-based): 2c - 1 + 14(b - 1).
inline int countPosition(int c, int b) { return 2 * c - 1 + 14 * (b - 1); }

}  // namespace zelkor::streaks
