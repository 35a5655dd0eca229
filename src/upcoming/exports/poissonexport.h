#pragma once
// The Poisson export of the upcoming list: every game the list shows, in
// its order, priced from its two custom columns as each side's expected
// goals (football::poisson::gameGrid: 0 to 9 goals, the shortfall on 0 to
// 2 goals), into the work table `poisson`: the goal chances of each side,
// 1X2, five goal lines, twenty correct scores, both sides to score, odd
// and even, and the seventeen Asian handicap lines. Percent fields hold
// 100 × the chance with two decimals; `gg`, `ng`, `odd`, `even` and the
// handicap fields hold the chance itself with four.

#include <vector>

#include "data/shippedtables.h"
#include "data/table.h"
#include "platform/services.h"

namespace zelkor::upcoming {

// `poisson` (its layout: data/shippedtables, fields found by name)
// refilled from the records `rows` of the list, in that order, in one
// rewrite of the table; `progress` runs from 0 to the list's record count
// and steps at each game's record number. A failure leaves the table as
// it was.
void fillPoisson(const Table& list, const std::vector<int>& rows, Table& poisson, Progress* progress = nullptr);

// The twenty correct scores of the table, home goals first.
inline constexpr int kPoissonScores[20][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}, {2, 2},
                                              {1, 2}, {0, 2}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3},
                                              {1, 3}, {0, 3}, {4, 0}, {4, 1}, {1, 4}, {0, 4}};

}  // namespace zelkor::upcoming
