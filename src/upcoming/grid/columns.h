#pragma once
// The 83 columns of the upcoming grid as data: the field each shows, its
// caption at start, its place in the standard order, whether it shows at
// start, the position of the hidden-columns mask that governs it, what a
// click on its header does, whether the user may widen or move it, and the
// texts shown while the pointer rests on its header. Column k shows field
// k of the upcoming list (column 1 the flag picture of `codsteag`).

#include <array>
#include <string_view>

namespace zelkor::upcoming {

inline constexpr int kColumns = 83;
// The first 21 display positions stay in place when the grid scrolls
// sideways.
inline constexpr int kFrozenPositions = 21;

enum class HeaderSort {
  Nothing,        // flag, team names, statistics, runs, "Al", last five
  Family,         // descending, then ascending, by `sortField`
  Date,           // the family by `datameci`, `orameci` ascending always
  Round,          // the family by the round's number
  Result,         // the goal-difference cycle
  AdvancedStats,  // the head-to-head count cycle
  Places,         // the place cycle
  Multi,          // the multi-selection switch
};

struct UpcomingColumn {
  int number = 0;                // 1-83
  std::string_view field;        // the list's field shown
  std::string_view caption;      // at start
  bool startShown = true;        // the column's own state at start
  int maskPosition = 0;          // 1-12 of `vphidecolumns`, 0 none
  HeaderSort sort = HeaderSort::Nothing;
  std::string_view sortField;    // the key of a family sort
  bool resizable = false;
  bool movable = true;
  std::string_view tooltip;      // the pale label while the pointer is on the header
  std::string_view hover;        // the window system's hover text of the header
  bool cellHover = false;        // the cells carry the hover text too
};

// Column k at [k - 1].
const std::array<UpcomingColumn, kColumns>& upcomingColumns();
inline const UpcomingColumn& upcomingColumn(int number) { return upcomingColumns()[size_t(number - 1)]; }

// Column numbers by display position 1-83.
const std::array<int, kColumns>& standardOrder();
// The order when the page is first shown: the standard one with "BpA"
// before "BpH" and "NG" before "GG".
std::array<int, kColumns> startOrder();

// The mask's verdict for position p (1-12): only a "0" hides; a missing
// character shows.
bool maskShows(std::string_view mask, int position);
// The column governed by mask position p.
int maskedColumn(int position);

// The value-column slots of a side: grid columns of slots 1-5.
inline constexpr std::array<int, 5> kHomeValueColumns = {7, 62, 63, 64, 65};
inline constexpr std::array<int, 5> kAwayValueColumns = {8, 66, 67, 68, 69};
// Whether slot k (1-5) of a side's flag text is on: only "1" is.
bool valueSlotOn(std::string_view flags, int slot);

// Shown at start: the column's own state, the mask, and the value-column
// flags of both sides.
bool startVisible(int number, std::string_view mask, std::string_view columnsh, std::string_view columnsa);

}  // namespace zelkor::upcoming
