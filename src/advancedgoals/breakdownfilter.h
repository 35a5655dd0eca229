#pragma once
// The breakdown filter panel `cntfilters` (`zz_filters` and its "Reset
// filters"): nine pairs of whole-number bounds over `goalsleaguepage3`,
// six over the market fields (their range by table type) and three over
// the counts and the share.
//
// - A row passes when every pair holds it, both ends included. The top of
//   an upper spinner's range means no upper limit (a yield above 500, a
//   team of more than 10,000 games, a share above 100 pass it).
// - Reset sets the opening values of the table type (the markets 0-100,
//   or -100-500 under "Yield"; "Games:" and "Filtered:" 0-10000,
//   "Percent:" 0-100) and applies them.
// - The table type (`cmbtiptabel`) sets the six market pairs' ranges and
//   values and applies nothing.
// The filter deletes nothing: the rows it hides stay in the table, and
// Remove, Keep, both Add buttons and the export walk only the rows shown.

#include <array>
#include <string_view>
#include <vector>

#include "advancedgoals/breakdowns.h"
#include "data/table.h"

namespace zelkor::advancedgoals {

inline constexpr int kBoundPairs = 9;
inline constexpr int kMarketPairs = 6;

struct BoundPair {
  std::string_view caption;            // "Home:"
  std::string_view lower, upper;       // the spinners' names
  std::string_view field;              // the field compared
};
const std::array<BoundPair, kBoundPairs>& boundPairs();

struct SpinRange {
  int lowest = 0, highest = 100;
};
// The range of pair `p`'s lower (or upper) spinner under a table type.
SpinRange boundRange(int p, bool upper, BreakdownType type);

// The eighteen values: pair p's lower at 2p, its upper at 2p + 1.
using BoundValues = std::array<int, 2 * kBoundPairs>;
BoundValues openingBounds(BreakdownType type);
// The table type's choice: the six market pairs at their range's ends.
void setMarketBounds(BoundValues& values, BreakdownType type);

// zz_filters: the rows of `t` that pass, in table order.
std::vector<int> shownBreakdownRows(const Table& t, const BoundValues& values, BreakdownType type);

}  // namespace zelkor::advancedgoals
