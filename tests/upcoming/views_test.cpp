// The grid's views as block orders, the selection box under a filter and
// the marks column's rebuild.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/upcominglist.h"
#include "upcoming/grid/views.h"

namespace zelkor::upcoming {
namespace {

// Checks column orders, row selection and mark texts against literal expected values. Orders are
// compared by 1-based position, so a column missing from an order is reported as kColumns + 1. The
// selection and marks tests append rows to the fixture's table, call the function under test, then
// read one field back from the whole table, hidden rows included. State carries over from step to
// step within a test, so the order of the calls matters there.
int positionOf(const std::array<int, kColumns>& order, int column) {
  return int(std::find(order.begin(), order.end(), column) - order.begin()) + 1;
}

class UpcomingViews : public ::testing::Test {
 protected:
  // The default mark "old" is there to be overwritten: a rebuild that left unmatched rows alone
  // would show it in marks().
  int row(const char* code, bool selected = false, const char* verif = "old") {
    return list.appendFilled([&](Table& t, int r) {
      t.setStr(f.codmeci, r, code);
      t.setFlag(f.lineselect, r, selected);
      t.setStr(f.verif, r, verif);
    });
  }
  // One character per row in table order, read past the filter, so a change to a hidden row shows
  // up too.
  std::string flags() {
    std::string out;
    list.forEach([&](int r) { out += list.flag(f.lineselect, r) ? '1' : '0'; });
    return out;
  }
  std::vector<std::string> marks() {
    std::vector<std::string> out;
    list.forEach([&](int r) { out.push_back(list.str(f.verif, r)); });
    return out;
  }

  // Must stay ahead of the two members below, which are constructed from it.
  Table list{"meciuriupcoming", meciuriupcomingSchema()};
  UpcomingFields f{list};
  ListFilter filter{list};
};

TEST_F(UpcomingViews, EachViewBringsItsBlockAfterTheHead) {
  const auto stats = viewOrder(UpcomingView::Statistics);
  EXPECT_EQ(positionOf(stats, 22), 26);  // ShH
  EXPECT_EQ(positionOf(stats, 33), 37);  // BpA
  // Indexes 43 to 48 are positions 44 to 49, six columns that have to stay together in this order.
  const std::vector<int> awayValues(stats.begin() + 43, stats.begin() + 49);
  EXPECT_EQ(awayValues, (std::vector<int>{8, 50, 66, 67, 68, 69}));
  EXPECT_EQ(positionOf(stats, 34), 70);  // Won

  for (UpcomingView v : {UpcomingView::PositiveStreaks, UpcomingView::NegativeStreaks}) {
    const auto streaks = viewOrder(v);
    EXPECT_EQ(positionOf(streaks, 34), 26);  // Won
    EXPECT_EQ(positionOf(streaks, 47), 39);  // away U
    EXPECT_EQ(positionOf(streaks, 7), 40);   // Home value
    EXPECT_EQ(positionOf(streaks, 33), 83);  // BpA
  }
  // Sorting must give 1, 2, 3 and so on up to kColumns, which proves that no column is lost or
  // doubled. The 25 leading columns are shared with the standard order, which is why the view's
  // own block starts at position 26 above.
  for (UpcomingView v : {UpcomingView::Normal, UpcomingView::Statistics, UpcomingView::PositiveStreaks}) {
    auto sorted = viewOrder(v);
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < kColumns; ++k) EXPECT_EQ(sorted[size_t(k)], k + 1);
    const auto order = viewOrder(v);
    EXPECT_TRUE(std::equal(order.begin(), order.begin() + 25, standardOrder().begin()));
  }
}

TEST_F(UpcomingViews, TheNormalViewIsTheStandardOrder) {
  const std::array<int, kColumns> normal = {
      51, 1,  21, 48, 2,  3,  4,  5,  72, 73, 74, 75, 76, 19, 6,  77, 78, 79, 80, 81, 20,
      70, 71, 82, 83, 7,  49, 62, 63, 64, 65, 8,  50, 66, 67, 68, 69, 9,  10, 11, 52, 53,
      54, 55, 12, 13, 56, 57, 58, 59, 60, 61, 14, 15, 16, 17, 18, 22, 23, 24, 25, 26, 27,
      28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};
  EXPECT_EQ(viewOrder(UpcomingView::Normal), normal);
  EXPECT_EQ(standardOrder(), normal);
}

TEST_F(UpcomingViews, SelectionActsOnTheFilteredRowsOnly) {
  row("0101000001", true);
  row("0202000002", true);  // hidden
  row("0101000003", false);
  row("0202000004", false);  // hidden
  // Rows 1 and 3 pass. From 1100 the first Invert flips just those two and gives 0110; row 2 keeps
  // its 1 through all the steps.
  filter.install([](const Table& t, int r) { return t.str(t.field("codmeci"), r).starts_with("01"); }, "01");
  struct {
    SelectAction action;
    const char* after;
  } steps[] = {
      {SelectAction::Invert, "0110"},
      {SelectAction::Invert, "1100"},  // twice: back as it was
      {SelectAction::All, "1110"},
      {SelectAction::None, "0100"},
  };
  for (auto& s : steps) {
    applySelection(list, filter, s.action);
    EXPECT_EQ(flags(), s.after);
  }
  // Takes no filter, so it also clears hidden row 2, which None had left selected.
  clearSelection(list);
  EXPECT_EQ(flags(), "0000");
}

TEST_F(UpcomingViews, MarksRebuildBySource) {
  row("0101000001");
  row("0101000002");
  row("0101000003");
  row("", false, "x");  // a row without a code takes no mark
  Table mygames("mygames", {C("codmeci", 10), C("verif", 12)});
  Table mybets("mybets", {C("codmeci", 10), C("marketd", 30)});
  // The second field holds the mark: `verif` or `marketd`.
  auto add = [](Table& t, const char* code, const char* text) {
    t.appendFilled([&](Table& x, int r) {
      x.setStr(x.field("codmeci"), r, code);
      x.setStr(x.field(x.name() == "mygames" ? "verif" : "marketd"), r, text);
    });
  };
  add(mygames, "0101000001", "  *Value* ");
  add(mygames, "0101000001", "Later");  // the last record wins
  add(mygames, "0101000003", "Safe");
  add(mygames, "", "NoCode");
  // Bets on one game are joined in record order with a comma, after the spaces around each text
  // are trimmed.
  add(mybets, "0101000002", " Over 2.5 ");
  add(mybets, "0101000002", "BTTS");
  add(mybets, "0101000003", "Home");
  add(mybets, "", "NoCode");

  EXPECT_EQ(rebuildMarks(list, MarksSource::MyGames, &mygames, &mybets), kMyGamesCaption);
  // Row 2 has no record and loses its "old"; the row without a code loses its "x" and does not
  // pick up "NoCode" from the record whose code is empty too.
  EXPECT_EQ(marks(), (std::vector<std::string>{"Later", "", "Safe", ""}));
  // Rows count from 1, so this rewrites the "Later" record, the one that decides the first row's
  // mark.
  mygames.setStr(mygames.field("verif"), 2, "*Value*");
  // The bets table may be null when the marks come from the games.
  rebuildMarks(list, MarksSource::MyGames, &mygames, nullptr);
  EXPECT_EQ(marks()[0], "*Value*");  // asterisks kept

  EXPECT_EQ(rebuildMarks(list, MarksSource::MyBets, &mygames, &mybets), kMyBetsCaption);
  EXPECT_EQ(marks(), (std::vector<std::string>{"", "Over 2.5, BTTS", "Home", ""}));

  // This source has no caption and takes no marks from either table, yet the marks of the previous
  // source must still go.
  EXPECT_EQ(rebuildMarks(list, MarksSource::SimilarOdds, &mygames, &mybets), std::nullopt);
  EXPECT_EQ(marks(), (std::vector<std::string>{"", "", "", ""}));
}

}  // namespace
}  // namespace zelkor::upcoming
