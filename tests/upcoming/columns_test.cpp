// The grid's column table against the list's layout: fields, orders, start
// visibility and the hidden-columns mask.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/upcominglist.h"
#include "upcoming/grid/columns.h"

namespace zelkor::upcoming {
namespace {

// Holds the grid's column table against the schema of the upcoming list and against expected sets
// of column numbers. Columns are numbered from 1, so column n has to show schema entry n - 1. The
// orders are arrays of these numbers by position, and startVisible decides for each number from a
// mask and two strings of value slot flags. Moving a field in the schema or renumbering a column
// breaks several of these tests together.
TEST(UpcomingColumns, EachColumnShowsItsFieldOfTheList) {
  const Schema s = meciuriupcomingSchema();
  const Table list("meciuriupcoming", s);
  for (const UpcomingColumn& c : upcomingColumns()) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(c.field, s[size_t(c.number - 1)].name);
    if (!c.sortField.empty()) {
      EXPECT_TRUE(list.findField(c.sortField).has_value()) << c.sortField;
    }
  }
  EXPECT_EQ(upcomingColumn(6).caption, "Away team ");
}

TEST(UpcomingColumns, OrdersArePermutationsWithTheTwoSwaps) {
  std::array<int, kColumns> sorted = standardOrder();
  std::sort(sorted.begin(), sorted.end());
  for (int k = 0; k < kColumns; ++k) EXPECT_EQ(sorted[size_t(k)], k + 1);

  const auto start = startOrder();
  // Positions count from 1; a column that is absent would come out as kColumns + 1.
  auto pos = [&](int col) { return int(std::find(start.begin(), start.end(), col) - start.begin()) + 1; };
  EXPECT_EQ(pos(33), 68);  // BpA before BpH
  EXPECT_EQ(pos(32), 69);
  EXPECT_EQ(pos(61), 51);  // NG before GG
  EXPECT_EQ(pos(60), 52);
  int differing = 0;
  // Two swaps disturb four places, so any further difference between the orders shows up here.
  for (int p = 0; p < kColumns; ++p) differing += start[size_t(p)] != standardOrder()[size_t(p)];
  EXPECT_EQ(differing, 4);
  // The frozen part runs from "M" to "T(a)".
  EXPECT_EQ(standardOrder()[0], 51);
  EXPECT_EQ(standardOrder()[kFrozenPositions - 1], 20);
}

TEST(UpcomingColumns, OnlyTheNamedOnesResizeOrStayPut) {
  std::set<int> resizable, fixed;
  for (const UpcomingColumn& c : upcomingColumns()) {
    if (c.resizable) resizable.insert(c.number);
    if (!c.movable) fixed.insert(c.number);
  }
  EXPECT_EQ(resizable, (std::set<int>{7, 14, 21, 48, 62, 63, 64, 65, 66, 67, 68, 69}));
  EXPECT_EQ(fixed, (std::set<int>{14, 51}));
}

TEST(UpcomingColumns, StartVisibility) {
  struct Case {
    const char* name;
    std::string mask, home, away;
    std::set<int> hidden;
  };
  std::set<int> base = {7, 8, 18, 49, 50, 62, 63, 64, 65, 66, 67, 68, 69};
  for (int k = 70; k <= 83; ++k) base.insert(k);
  for (int k = 52; k <= 61; ++k) base.insert(k);  // the further markets, until "More markets"
  // Adds first and erases last, so a number given in both lists ends up visible.
  auto with = [&](std::initializer_list<int> more, std::initializer_list<int> less = {}) {
    std::set<int> s = base;
    s.insert(more);
    for (int k : less) s.erase(k);
    return s;
  };
  // A 0 in the mask hides its column and a missing character shows it: the first stands for column
  // 51, the second for 21. The slot flags work the other way round, since only a 1 shows a column:
  // 10100 for home reveals 7 and 63, while a missing or odd character leaves the column hidden.
  const std::vector<Case> cases = {
      {"default mask", "111111111110", "00000", "00000", base},
      {"only M hidden", "011111111111", "00000", "00000", with({51})},
      {"short mask shows the rest", "10", "00000", "00000", with({21})},
      {"empty mask", "", "00000", "00000", base},
      {"value slots 1 and 3 home", "111111111110", "10100", "00000", with({}, {7, 63})},
      {"short flags", "111111111110", "00000", "11", with({}, {8, 66})},
      {"odd flag character", "111111111110", "x0000", "00000", base},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> hidden;
    for (int k = 1; k <= kColumns; ++k)
      if (!startVisible(k, c.mask, c.home, c.away)) hidden.insert(k);
    EXPECT_EQ(hidden, c.hidden);
  }
}

}  // namespace
}  // namespace zelkor::upcoming
