#pragma once
// The streak views "+ S" and "- S": each team's current runs, with or
// without an outcome, unpacked from the match's StreakStrings into the
// fourteen count fields of the upcoming list (`swinh` ... `sundera`), in
// the short form the grid shows ("05" shows 5, "00" nothing).
//
// Which strings: "H vs A" reads the home team's home run and the away
// team's away run; "H + A" and "A vs H" read both teams' runs over all
// their games. Which part: full time or first half as stored, the second
// half as full time minus first half, "min" nothing at all.

#include <span>
#include <string>

#include "data/table.h"

namespace zelkor::upcoming {

enum class StreakSign { Positive, Negative };  // "+ S", "- S"

// The display form of a count: empty for 0 and below, else its digits.
// A first-half run longer than the full-time one ("2nd" below 0) has no
// meaning as a run and shows empty too.
std::string streakCell(int count);

// Writes the fourteen count fields of `rows` (the rows that pass the
// list's filter; the others keep what they show). `venueStyle` is element
// 7 of the range page (1 "H vs A", 2 "H + A", 3 "A vs H"), `period`
// element 15 (1 "1st ", 2 "2nd", 3 "FT", 4 "min").
void fillStreakCounts(Table& list, std::span<const int> rows, StreakSign sign, int venueStyle, int period);

}  // namespace zelkor::upcoming
