// The saved-filters panel's rules: every item of the mapped lists both
// ways, the editor read and filled, the duplicate test, Modify keeping the
// backtest, the order after Delete and the "League" sort, the row colours,
// and a failing write at every step of a rewrite leaving the old file.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rating/ratingfilter.h"
#include "rating/ratingfilterset.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

namespace zelkor::rating {
namespace {

using zelkor::testing::FaultyFiles;
using zelkor::testing::TempDir;

// Follows a filter through the panel: item numbers in a FilterEditor become a SavedFilter, which
// is stored as a row of the filterrating table and read back into item numbers. Each test starts
// from chosen() and alters the few fields it is about, so a failure points at one setting. In
// every mapped list the first real text is item 2, and the two leagues here follow "All leagues"
// as items 3 and 4. Rows are numbered from 1, which leaves 0 free to mean that no row matched.
// Only the last test puts the table on disk, because it compares file bytes.
const std::vector<LeagueItem> kLeagues = {{"England-Premier", "0101"}, {"Spain-Liga", "0201"}};

// Every list at a real item: Spain, Over 2.5, 40 % to 70 %, 1.50 to 2.00,
// with value over 10, balanced games, trust 120.
FilterEditor chosen() {
  // Items are positions, not values. A chance is its item less 1, so 41 gives 40 %. Odds start at
  // 1.00 and rise by 0.05, so item 12 gives 1.00 + 10 × 0.05 = 1.50. The least value rises by 5
  // from 0, so item 4 gives 10. Trust alone is the number itself.
  FilterEditor e;
  e.league = 4;
  e.bet = 5;
  e.probabilityLow = 41;
  e.probabilityHigh = 71;
  e.oddsLow = 12;
  e.oddsHigh = 22;
  e.value = 2;
  e.minValue = 4;
  e.gameType = 5;
  e.trust = 120;
  return e;
}

// Only for editors with every list chosen: value() throws when readEditor gives no filter, which
// ends the test at once.
SavedFilter filterOf(const FilterEditor& e) { return readEditor(e, kLeagues).value(); }

// One "league code/bet" text per row in table order, enough to tell apart the rows that the
// sorting test adds.
std::vector<std::string> codes(const Table& t) {
  std::vector<std::string> out;
  t.forEach([&](int r) { out.push_back(t.str(t.field("codleague"), r) + "/" + t.str(t.field("bet"), r)); });
  return out;
}

TEST(SavedRatingFilters, EveryItemOfTheMappedListsMapsBothWays) {
  const std::vector<std::string> p = probabilityItems(), o = oddsItems(kHighestOdds), o2 = oddsItems(kHighestOdds2),
                                 v = minValueItems();
  // The sizes follow from range and step: 1 to 100 % by 1 is 100 items, 1.00 to 10.00 by 0.05 is
  // 180 steps and so 181 items, up to 15.00 it is 281, and 0 to 100 by 5 is 21.
  ASSERT_EQ(p.size(), 100u);
  ASSERT_EQ(o.size(), 181u);
  ASSERT_EQ(o2.size(), 281u);
  ASSERT_EQ(v.size(), 21u);
  EXPECT_EQ(p.front(), "  1%");
  EXPECT_EQ(p.back(), "100%");
  EXPECT_EQ(o.front(), " 1.00");
  EXPECT_EQ(o.back(), "10.00");
  EXPECT_EQ(o2.back(), "15.00");
  EXPECT_EQ(v.front(), "  0");
  EXPECT_EQ(v.back(), "100");
  for (int item = 2; item <= 101; ++item) {
    EXPECT_EQ(itemOfProbability(probabilityOfItem(item)), item);
    // The texts are padded with leading spaces, which stoi and stod skip, so text and number can
    // be compared directly.
    EXPECT_EQ(std::stoi(p[size_t(item - 2)]), probabilityOfItem(item));
  }
  for (int item = 2; item <= 282; ++item) {
    const double x = oddsOfItem(item);
    EXPECT_EQ(itemOfOdds(x, kHighestOdds2), item) << x;
    EXPECT_DOUBLE_EQ(std::stod(o2[size_t(item - 2)]), x);
    // Both odds lists share one numbering, and the shorter one ends at item 182, which is 10.00.
    // Above that only the longer list can give the item back.
    if (item <= 182) {
      EXPECT_EQ(itemOfOdds(x, kHighestOdds), item) << x;
    }
  }
  for (int item = 2; item <= 22; ++item) {
    EXPECT_EQ(itemOfMinValue(minValueOfItem(item)), item);
    EXPECT_EQ(std::stoi(v[size_t(item - 2)]), minValueOfItem(item));
  }
  // 2.00 is item 22 exactly, and a stored number off by rounding still
  // finds its nearest item.
  EXPECT_EQ(oddsOfItem(22), 2.00);
  EXPECT_EQ(itemOfOdds(2.0, kHighestOdds), 22);
  EXPECT_EQ(itemOfOdds(1.99999, kHighestOdds), 22);
  // 2.024 is 20.48 steps of 0.05 above 1.00 and rounds to step 20, item 22; 2.026 is 20.52 steps
  // and rounds to step 21, item 23.
  EXPECT_EQ(itemOfOdds(2.024, kHighestOdds), 22);
  EXPECT_EQ(itemOfOdds(2.026, kHighestOdds), 23);
  EXPECT_EQ(itemOfOdds(14.0, kHighestOdds), 182);  // held to the shorter list
}

TEST(SavedRatingFilters, TheEditorReadsOnlyWithEveryListChosen) {
  struct Case {
    const char* name;
    int FilterEditor::*list;
  } cases[] = {{"league", &FilterEditor::league},      {"bet", &FilterEditor::bet},
               {"low chance", &FilterEditor::probabilityLow}, {"high chance", &FilterEditor::probabilityHigh},
               {"low odds", &FilterEditor::oddsLow},   {"high odds", &FilterEditor::oddsHigh},
               {"value", &FilterEditor::value},        {"least value", &FilterEditor::minValue},
               {"game type", &FilterEditor::gameType}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilterEditor e = chosen();
    // A fresh editor each round keeps this the only unchosen list, so the refusal can come from no
    // other field. Trust is not in the table because it is a number and has no select item.
    e.*c.list = kSelectItem;
    EXPECT_FALSE(readEditor(e, kLeagues));
  }
  const SavedFilter f = filterOf(chosen());
  EXPECT_EQ(f.league, "Spain-Liga");
  EXPECT_EQ(f.codleague, "0201");
  // The first two characters of the league code, so "All leagues" with its 9999 gives 99 below.
  EXPECT_EQ(f.codsteag, "02");
  EXPECT_EQ(f.bet, "Over 2.5");
  EXPECT_EQ(f.probabilityLow, 40);
  EXPECT_EQ(f.probabilityHigh, 70);
  EXPECT_EQ(f.oddsLow, 1.50);
  EXPECT_EQ(f.oddsHigh, 2.00);
  EXPECT_EQ(f.value, "value");
  EXPECT_EQ(f.minValue, 10);
  EXPECT_EQ(f.gameType, "Balanced");
  EXPECT_EQ(f.trust, 120);

  FilterEditor all = chosen();
  all.league = 2;
  all.value = 3;  // "All odds" still needs a least value, which is stored
  const SavedFilter a = filterOf(all);
  EXPECT_EQ(a.league, "All leagues");
  EXPECT_EQ(a.codleague, "9999");
  EXPECT_EQ(a.codsteag, "99");
  // "All odds" is stored as a single space, not as its caption.
  EXPECT_EQ(a.value, " ");
  EXPECT_EQ(a.minValue, 10);
}

TEST(SavedRatingFilters, AddFindsDuplicatesByAllTenSettingsAndAClickFillsTheEditor) {
  Table t("filterrating", filterratingSchema());
  const int rec = addFilter(t, filterOf(chosen()));
  EXPECT_TRUE(t.flag(t.field("activ"), rec));
  EXPECT_EQ(t.num(t.field("games"), rec), 0);
  // The way back has to find each item from the stored text or number, so this one comparison
  // covers every field of the editor.
  EXPECT_EQ(editorOf(t, rec, kLeagues), chosen());

  EXPECT_EQ(findSameFilter(t, filterOf(chosen())), rec);
  struct Case {
    const char* name;
    int FilterEditor::*list;
    int item;
  } differ[] = {{"trust only", &FilterEditor::trust, 130},
                {"least value only", &FilterEditor::minValue, 5},
                {"game type", &FilterEditor::gameType, 4},
                {"upper odds", &FilterEditor::oddsHigh, 23},
                {"league", &FilterEditor::league, 3}};
  for (const Case& c : differ) {
    SCOPED_TRACE(c.name);
    FilterEditor e = chosen();
    // The member pointer changes one setting and leaves the rest equal to the stored row. A
    // comparison that skipped that setting would return row 1 instead of 0.
    e.*c.list = c.item;
    EXPECT_EQ(findSameFilter(t, filterOf(e)), 0);
  }
}

TEST(SavedRatingFilters, ModifyKeepsTheBacktestAndActivatesWithoutADuplicateTest) {
  Table t("filterrating", filterratingSchema());
  addFilter(t, filterOf(chosen()));
  FilterEditor other = chosen();
  other.bet = 2;
  const int rec = addFilter(t, filterOf(other));
  t.setNum(t.field("games"), rec, 30);
  t.setNum(t.field("profit"), rec, 12.5);
  // addFilter leaves the row active, so it is switched off first; otherwise the flag checked after
  // Modify would prove nothing.
  flipActive(t, rec);
  EXPECT_FALSE(t.flag(t.field("activ"), rec));

  modifyFilter(t, rec, filterOf(chosen()));  // now the same as row 1
  EXPECT_EQ(t.str(t.field("bet"), rec), "Over 2.5");
  EXPECT_TRUE(t.flag(t.field("activ"), rec));
  EXPECT_EQ(t.num(t.field("games"), rec), 30);
  EXPECT_EQ(t.num(t.field("profit"), rec), 12.5);
  // Two equal rows now exist, and the search returns the first of them.
  EXPECT_EQ(findSameFilter(t, filterOf(chosen())), 1);
}

TEST(SavedRatingFilters, DeleteAndTheLeagueSortKeepOrderAndPutAllLeaguesLast) {
  Table t("filterrating", filterratingSchema());
  const auto add = [&](int league, int bet) {
    FilterEditor e = chosen();
    e.league = league;
    e.bet = bet;
    addFilter(t, filterOf(e));
  };
  add(2, 2);  // All leagues / Home
  add(4, 2);  // Spain / Home
  add(3, 3);  // England / Draw
  add(4, 3);  // Spain / Draw
  add(2, 4);  // All leagues / Away
  add(3, 4);  // England / Away
  // Rows of one league must keep the order they were added in: Spain / Home came before Spain /
  // Draw and stays before it. All leagues comes last because its code 9999 is the highest here.
  sortFiltersByLeague(t);
  EXPECT_EQ(codes(t), (std::vector<std::string>{"0101/Draw", "0101/Away team win", "0201/Home team win", "0201/Draw",
                                                "9999/Home team win", "9999/Away team win"}));
  // Row 3 is counted after the sort, so it is 0201/Home team win, and the rows behind it move up
  // by one.
  deleteFilter(t, 3);
  EXPECT_EQ(codes(t), (std::vector<std::string>{"0101/Draw", "0101/Away team win", "0201/Draw", "9999/Home team win",
                                                "9999/Away team win"}));
  EXPECT_EQ(t.recordCount(), 5);  // compacted, nothing left marked

  Table one("filterrating", filterratingSchema());
  addFilter(one, filterOf(chosen()));
  deleteFilter(one, 1);
  EXPECT_EQ(one.recordCount(), 0);
}

TEST(SavedRatingFilters, RowColoursByProfit) {
  const Rgb white{255, 255, 255}, green{182, 250, 131}, red{250, 167, 131}, yellow{243, 250, 131};
  const struct {
    double profit;
    Rgb colour;
  } cases[] = {{0, white}, {5, yellow}, {-5, yellow}, {5.01, green}, {-5.01, red}, {0.01, yellow}, {-100, red}};
  // Only exactly 0 is white. Up to 5 on either side is yellow with 5 itself included, so 5.01 is
  // the first green here and -5.01 the first red.
  for (const auto& c : cases) EXPECT_EQ(filterRowColour(c.profit), c.colour) << c.profit;
}

// Every rewrite of the table goes through one atomic group: a write that
// fails at any step leaves the table and memo files as they were.
TEST(SavedRatingFilters, AFailingWriteAtAnyStepOfARewriteLeavesTheOldTable) {
  struct Case {
    const char* name;
    void (*change)(Table&);
  } cases[] = {
      {"delete", [](Table& t) { deleteFilter(t, 2); }},
      {"sort", [](Table& t) { sortFiltersByLeague(t); }},
      {"load", [](Table& t) { replaceFilters(t, {filterOf(chosen())}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir("ratingfilterset");
    std::unique_ptr<Files> real = makeRealFiles();
    FaultyFiles files(*real);
    const Path dbf = dir / "filterrating.dbf";
    {
      // The inner block closes this table before its files are read as the reference bytes.
      Table t = Table::create(files, dbf, filterratingSchema());
      // Deliberately out of order, as codes 9999, 0201, 0101, so that the sort has rows to move
      // and must change the file.
      for (int league : {2, 4, 3}) {
        FilterEditor e = chosen();
        e.league = league;
        const int r = addFilter(t, filterOf(e));
        // Gives the memo file contents of its own, so that damage to it would show in the
        // comparison.
        t.setStr(t.field("steag"), r, "memo " + std::to_string(r));
      }
    }
    const std::string before = real->readAll(dbf), memoBefore = real->readAll(dir / "filterrating.fpt");
    bool done = false;
    for (int nth = 1; nth < 200 && !done; ++nth) {
      // Opened anew for each attempt, because the table object of a failed change may no longer
      // agree with the file. The fault is set only after opening, so the count starts with the
      // change itself.
      Table t = Table::open(files, dbf);
      files.failWrite(nth);
      try {
        c.change(t);
        done = true;
      } catch (const Failure&) {
        files.failWrite(0);
        EXPECT_EQ(real->readAll(dbf), before) << "write " << nth;
        EXPECT_EQ(real->readAll(dir / "filterrating.fpt"), memoBefore) << "write " << nth;
      }
      // Switched off before the table is closed at the end of the round, and so that the next open
      // cannot hit a fault left waiting.
      files.failWrite(0);
    }
    // The loop moves the fault one write further each round until the change finishes before
    // reaching it. Without this check, running out of the 199 rounds would look like a pass.
    EXPECT_TRUE(done);
    // The change that went through must show on disk, or one that wrote nothing would pass too.
    EXPECT_NE(real->readAll(dbf), before);
  }
}

}  // namespace
}  // namespace zelkor::rating
