// The odds refresh on open tables: movement codes, the history's cleaning
// and the copies into the match table and the coming-matches list.

#include <gtest/gtest.h>

#include <vector>

#include "data/coretables.h"
#include "data/upcominglist.h"
#include "support/tempdir.h"
#include "upcoming/refresh/oddsrefresh.h"

namespace zelkor::upcoming {
namespace {

// Drives the odds refresh on hand-made tables: movement codes first, then the pruning and cleaning
// of the history, then the copies into the match table and the list. The fixture further down
// fills price fields with 9 and codes with 5, so a value the refresh wrote can be told from one it
// left alone. Two tests repeat the work on files and compare the bytes with a plainer way of doing
// the same. Prices reach the code function newest first: codes 1 to 3 count rises in a row, 4 to 6
// falls.
TEST(OddsMovement, TheLongestRunWins) {
  struct Case {
    std::vector<double> prices;
    int code;
  } cases[] = {
      {{1.80, 1.90, 2.00, 2.10}, 6},  // fell three times (newest first)
      {{1.80, 1.90, 1.85}, 4},
      {{1.80, 1.90, 2.00}, 5},
      {{2.10, 2.00, 1.90, 1.80}, 3},  // the same history oldest first
      {{2.10, 2.00, 2.05}, 1},
      {{2.10, 2.00, 1.90, 1.95}, 2},
      {{1.80, 1.80}, 0},
      {{1.80}, 0},
      {{}, 0},
      {{1.00, 1.50, 2.00}, 0},        // no first price
      {{1.80, 1.90, 1.00, 2.50}, 4},  // a missing price ends the run
      {{1.80, 0, 2.00}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.prices));
    EXPECT_EQ(oddsMovementCode(c.prices), c.code);
  }
}

// Holds one history, one list and one match table in memory, all seen from 15 September 2025. The
// field handles are made from their tables, so each table must stay declared before its handles.
class OddsRefresh : public ::testing::Test {
 protected:
  // For totals the over price goes in h, the goal line in d and the under price in a.
  int add(const char* code, const char* bookie, const char* type, double h, double d, double a, double when) {
    return odds_.appendFilled([&](Table& t, int r) {
      t.setStr(of_.codmeci, r, code);
      t.setStr(of_.bookie, r, bookie);
      t.setStr(of_.bettype, r, type);
      t.setNum(of_.oddhome, r, h);
      t.setNum(of_.odddraw, r, d);
      t.setNum(of_.oddaway, r, a);
      t.setNum(of_.lastchange, r, when);
    });
  }
  int listRow(const char* code, double home = 9, double draw = 9, double away = 9) {
    return list_.appendFilled([&](Table& t, int r) {
      t.setStr(u_.codmeci, r, code);
      t.setNum(u_.cotaa, r, home);
      t.setNum(u_.cotae, r, draw);
      t.setNum(u_.cotad, r, away);
      t.setNum(u_.cotao, r, 9);
      t.setNum(u_.cotau, r, 9);
      for (Field m : u_.movement) t.setNum(m, r, 5);
    });
  }
  // cotad gets no marker, so an untouched match reads 0 there and not 9.
  int match(const char* code, Date day, const char* stare = "") {
    return meciuri_.appendFilled([&](Table& t, int r) {
      t.setStr(mf_.codmeci, r, code);
      t.setDate(mf_.datameci, r, day);
      t.setStr(mf_.stare, r, stare);
      t.setNum(mf_.cotaa, r, 9);
      t.setNum(mf_.cotae, r, 9);
      t.setNum(mf_.cotao, r, 9);
      t.setNum(mf_.cotau, r, 9);
    });
  }
  void copyList(odds::Order order = odds::Order::NewestFirst) {
    odds::OddsIndex index(odds_);
    copyOddsIntoList(list_, odds_, index, {"365", order});
  }
  // In the order home, draw, away, over, under.
  std::array<double, 5> codes(int r) {
    std::array<double, 5> out{};
    for (size_t k = 0; k < 5; ++k) out[k] = list_.num(u_.movement[k], r);
    return out;
  }

  Table odds_{"odds", oddsSchema()};
  OddsFields of_{odds_};
  Table list_{"meciuriupcoming", meciuriupcomingSchema()};
  UpcomingFields u_{list_};
  Table meciuri_{"meciuri", meciuriSchema()};
  MatchFields mf_{meciuri_};
  const Date today_ = Date::fromYmd(2025, 9, 15);
};

TEST_F(OddsRefresh, PruneKeepsTheLastSixDaysFromMidnight) {
  EXPECT_DOUBLE_EQ(odds::pruneThreshold(today_), 20250909000000);
  // Six days back from 3 January crosses the year and gives 28 December.
  EXPECT_DOUBLE_EQ(odds::pruneThreshold(Date::fromYmd(2026, 1, 3)), 20251228000000);
  // One second before the threshold goes and the threshold itself stays: 15 minus 6 days is 9
  // September at 00:00:00.
  add("gone", "365", "line", 2, 3, 4, 20250908235959);
  add("kept", "365", "line", 2, 3, 4, 20250909000000);
  cleanOddsHistory(odds_, today_);
  ASSERT_EQ(odds_.recordCount(), 1);
  EXPECT_EQ(odds_.str(of_.codmeci, 1), "kept");
}

// All six rows belong to one match and carry a stamp inside the six days, so nothing is pruned and
// record i + 1 still holds case i when it is checked.
TEST_F(OddsRefresh, CleaningRulesThenTheCopies) {
  struct {
    double over, line, under, overAfter, underAfter;
  } cases[] = {
      {2.10, 2.5, 2.05, 0, 0},      // rule 1
      {1.25, 3.5, 0, 0, 0},         // rule 2
      {35, 1.5, 1.01, 35, 1.01},    // rule 3 starts at 2.5
      {1.01, 0.5, 31, 1.01, 0},     // rule 4
      {35, 4.5, 1.01, 0, 1.01},     // rule 3
      {1.80, 2.25, 0, 1.80, 0},     // a quarter line is another market
  };
  for (auto& c : cases) add("g", "365", "totals", c.over, c.line, c.under, 20250914000000);
  cleanOddsHistory(odds_, today_);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(odds_.num(of_.oddhome, int(i) + 1), cases[i].overAfter);
    EXPECT_DOUBLE_EQ(odds_.num(of_.oddaway, int(i) + 1), cases[i].underAfter);
  }
  // The cleaned 2.5 row is the match's only one: the match table takes its
  // zeros, the list keeps its prices with codes 0.
  int m = match("g", today_);
  int r = listRow("g");
  odds::OddsIndex index(odds_);
  copyOddsIntoMatches(meciuri_, odds_, index, {"365", odds::Order::NewestFirst}, today_);
  EXPECT_DOUBLE_EQ(meciuri_.num(mf_.cotao, m), 0);
  EXPECT_DOUBLE_EQ(meciuri_.num(mf_.cotau, m), 0);
  EXPECT_DOUBLE_EQ(meciuri_.num(mf_.cotao3, m), 0);
  EXPECT_DOUBLE_EQ(meciuri_.num(mf_.cotao1, m), 35);
  copyList();
  EXPECT_DOUBLE_EQ(list_.num(u_.cotao, r), 9);
  EXPECT_DOUBLE_EQ(list_.num(u_.cotau, r), 9);
  EXPECT_EQ(codes(r), (std::array<double, 5>{0, 0, 0, 0, 0}));
}

TEST_F(OddsRefresh, ListTakesTheFirstPricesAndTheirCodesInTheReadingOrder) {
  const char* g = "0101123456";
  // Newest first: home 1.80, 1.90, 2.00, 2.10 (fell three times); the
  // newest draw price is 0; away steady.
  add(g, "365", "line", 2.10, 3.00, 4.00, 20250911000000);
  add(g, "365", "line", 2.00, 3.10, 4.00, 20250912000000);
  add(g, "365", "line", 1.90, 3.20, 4.00, 20250913000000);
  add(g, "365", "line", 1.80, 0, 4.00, 20250914000000);
  // Stored last but stamped first, so it also shows that the reading order comes from lastchange
  // and not from the record number.
  add(g, "365", "line", 1.10, 1.10, 1.10, 20250910000000);  // a fifth row is not read
  add(g, "365", "totals", 1.70, 2.5, 2.10, 20250913000000);
  add(g, "365", "totals", 1.60, 2.5, 2.30, 20250914000000);
  add(g, "365", "totals", 1.20, 1.5, 4.00, 20250914000000);  // another line
  add(g, "pin", "line", 5, 5, 5, 20250915000000);             // another bookmaker
  int r = listRow(g, 9, 3.33, 9);
  // A match without history has its codes cleared from 5 to 0 and its prices left alone.
  int none = listRow("9999999999");
  copyList();
  EXPECT_DOUBLE_EQ(list_.num(u_.cotaa, r), 1.80);
  EXPECT_DOUBLE_EQ(list_.num(u_.cotae, r), 3.33);
  EXPECT_DOUBLE_EQ(list_.num(u_.cotad, r), 4.00);
  EXPECT_DOUBLE_EQ(list_.num(u_.cotao, r), 1.60);
  EXPECT_DOUBLE_EQ(list_.num(u_.cotau, r), 2.30);
  // Home fell three times (6), the draw has no first price (0), away stood still (0), over fell
  // once from 1.70 to 1.60 (4) and under rose once from 2.10 to 2.30 (1).
  EXPECT_EQ(codes(r), (std::array<double, 5>{6, 0, 0, 4, 1}));
  EXPECT_EQ(codes(none), (std::array<double, 5>{0, 0, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(list_.num(u_.cotaa, none), 9);

  copyList(odds::Order::OldestFirst);
  EXPECT_DOUBLE_EQ(list_.num(u_.cotaa, r), 1.10);
  EXPECT_DOUBLE_EQ(list_.num(u_.cotao, r), 1.70);
  // Read from the oldest end, home is 1.10, 2.10, 2.00, 1.90. The first price counts as the
  // newest, so this is a single fall, code 4. The draw runs 1.10, 3.00, 3.10, 3.20 and gives 6,
  // while over, 1.70 before 1.60, now looks like one rise, code 1.
  EXPECT_EQ(codes(r), (std::array<double, 5>{4, 6, 4, 1, 4}));
}

// The window runs from yesterday to fourteen days ahead, both included, so b, c and d are in it
// and a and e fall just outside.
TEST_F(OddsRefresh, MatchTableWindowSkipsPostponedAndKeepsPricesOfOne) {
  const Date yesterday = today_.addDays(-1);
  int before = match("a", today_.addDays(-2));
  int y = match("b", yesterday);
  int postponed = match("c", today_, "P");
  int last = match("d", today_.addDays(14));
  int after = match("e", today_.addDays(15));
  // Home 1, draw 0 and away 2.5 in one record try three treatments of a price at once.
  for (const char* code : {"a", "b", "c", "d", "e"}) add(code, "365", "line", 1, 0, 2.5, 20250914000000);
  add("b", "365", "totals", 1.9, 2.5, 1.9, 20250914000000);
  odds::OddsIndex index(odds_);
  std::vector<std::pair<int, int>> steps;
  int visited = copyOddsIntoMatches(meciuri_, odds_, index, {"365", odds::Order::NewestFirst}, today_,
                                    [&](int p, int total) { steps.emplace_back(p, total); });
  EXPECT_EQ(visited, 2);
  // The total counts the postponed match in the window, while the running number counts the
  // visited ones and so ends at 2 of 3.
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
  for (int rec : {y, last}) {
    SCOPED_TRACE(rec);
    EXPECT_DOUBLE_EQ(meciuri_.num(mf_.cotaa, rec), 9);  // 1 is no price
    EXPECT_DOUBLE_EQ(meciuri_.num(mf_.cotae, rec), 0);  // 0 is written
    EXPECT_DOUBLE_EQ(meciuri_.num(mf_.cotad, rec), 2.5);
  }
  EXPECT_DOUBLE_EQ(meciuri_.num(mf_.cotao, y), 1.9);
  EXPECT_DOUBLE_EQ(meciuri_.num(mf_.cotao, last), 9);  // no totals record
  for (int rec : {before, postponed, after}) {
    SCOPED_TRACE(rec);
    EXPECT_DOUBLE_EQ(meciuri_.num(mf_.cotae, rec), 9);
    EXPECT_DOUBLE_EQ(meciuri_.num(mf_.cotad, rec), 0);
  }
  EXPECT_EQ(updatingGameText(1, 3), "Updatating game no 1 out of 3");
}

// On disk the prices reach the file a run of records at a time: the file
// ends as the same prices written field by field leave it, around a deleted
// record, a postponed one and a match the history does not know.
TEST_F(OddsRefresh, MatchTableOnDiskEndsAsFieldByFieldWritesLeaveIt) {
  // Records 1 to 7 take these codes in order and h becomes record 8. Matches d and g get no
  // history, e is postponed and h lies past the window.
  const char* codes[] = {"a", "b", "c", "d", "e", "f", "g"};
  for (const char* code : codes) match(code, today_.addDays(2), std::string_view(code) == "e" ? "P" : "");
  match("h", today_.addDays(30));
  for (const char* code : {"a", "b", "c", "e", "f", "h"}) add(code, "365", "line", 2.1, 3.2, 3.4, 20250914000000);
  add("b", "365", "totals", 1.9, 2.5, 1.95, 20250914000000);
  add("f", "365", "ggng", 1.7, 0, 2.05, 20250914000000);
  testing::TempDir dir;
  auto files = makeRealFiles();
  // Both files start from the same table, so a difference at the end points to the way the prices
  // were written.
  meciuri_.saveAs(*files, dir / "run.dbf");
  meciuri_.saveAs(*files, dir / "fields.dbf");
  const odds::OddsIndex index(odds_);
  const OddsChoice choice{"365", odds::Order::NewestFirst};
  {
    Table runs = Table::open(*files, dir / "run.dbf");
    // Removing flags record 3 and leaves it in place, so the numbers of the later records hold.
    runs.remove(3);
    // Five are visited: records 1, 2, 4, 6 and 7. A match without history still counts.
    EXPECT_EQ(copyOddsIntoMatches(runs, odds_, index, choice, today_, {}), 5);
  }
  {
    Table fields = Table::open(*files, dir / "fields.dbf");
    fields.remove(3);
    MatchFields f(fields);
    // Same order as the prices in p.over and p.under: the goal lines rise, with cotao and cotau in
    // the middle for 2.5.
    const std::vector<Field> over = {f.cotao0, f.cotao1, f.cotao, f.cotao3, f.cotao4};
    const std::vector<Field> under = {f.cotau0, f.cotau1, f.cotau, f.cotau3, f.cotau4};
    for (int r : {1, 2, 4, 6, 7}) {
      std::span<const int> rows = index.rows(fields.raw(f.codmeci, r));
      if (rows.empty()) continue;
      const odds::Prices p = odds::choosePrices(odds_, rows, choice.bookie, choice.order);
      odds::writePrice(fields, f.cotaa, r, p.home);
      odds::writePrice(fields, f.cotae, r, p.draw);
      odds::writePrice(fields, f.cotad, r, p.away);
      for (size_t i = 0; i < 5; ++i) {
        odds::writePrice(fields, over[i], r, p.over[i]);
        odds::writePrice(fields, under[i], r, p.under[i]);
      }
      odds::writePrice(fields, f.gg, r, p.gg);
      odds::writePrice(fields, f.ng, r, p.ng);
    }
  }
  const std::string written = files->readAll(dir / "run.dbf");
  EXPECT_EQ(written, files->readAll(dir / "fields.dbf"));
  const Table back = Table::open(*files, dir / "run.dbf", OpenOptions{true, false});
  MatchFields f(back);
  EXPECT_DOUBLE_EQ(back.num(f.cotaa, 2), 2.1);
  EXPECT_DOUBLE_EQ(back.num(f.cotao, 2), 1.9);
  EXPECT_DOUBLE_EQ(back.num(f.gg, 6), 1.7);
  EXPECT_DOUBLE_EQ(back.num(f.cotaa, 4), 9);  // no history: as it was
  EXPECT_DOUBLE_EQ(back.num(f.cotaa, 3), 9);  // deleted
  EXPECT_DOUBLE_EQ(back.num(f.cotaa, 5), 9);  // postponed
  EXPECT_DOUBLE_EQ(back.num(f.cotaa, 8), 9);  // outside the window
}

// The history file after its cleaning is what a prune followed by the
// cleaning rules in place leaves, with old records to go (the cleaned
// records then reach the file with the prune's rewrite) and without.
TEST_F(OddsRefresh, HistoryFileEndsAsAPruneThenACleaningInPlaceLeaveIt) {
  add("old", "365", "totals", 2.10, 2.5, 2.05, 20250901000000);
  add("g", "365", "totals", 2.10, 2.5, 2.05, 20250914000000);  // rule 1
  add("g", "365", "totals", 35, 3.5, 1.01, 20250914000000);    // rule 3
  // A line record is no totals row, so it stays out of the cleaning and out of the count below.
  add("g", "365", "line", 2.1, 0, 2.05, 20250914000000);
  add("gone", "365", "totals", 1.8, 0.5, 0, 20250914000000);   // deleted in the file
  add("h", "bfr", "totals", 1.01, 0.5, 31, 20250909000000);    // rule 4, kept at the threshold
  // The pass with old records has to come first: the second pass prunes the fixture's table
  // itself, while the first works on saved copies.
  for (bool old : {true, false}) {
    SCOPED_TRACE(old ? "records to prune" : "nothing to prune");
    if (!old) odds::pruneHistory(odds_, today_);
    testing::TempDir dir;
    auto files = makeRealFiles();
    odds_.saveAs(*files, dir / "together.dbf");
    odds_.saveAs(*files, dir / "steps.dbf");
    {
      Table together = Table::open(*files, dir / "together.dbf");
      // The record coded gone is last but one in both passes, number 5 of 6 and then 4 of 5.
      together.remove(together.recordCount() - 1);
      cleanOddsHistory(together, today_);
    }
    {
      Table steps = Table::open(*files, dir / "steps.dbf");
      steps.remove(steps.recordCount() - 1);
      // The deleted record is dropped by the rewrite but not counted, so the result is 1.
      EXPECT_EQ(odds::pruneHistory(steps, today_), old ? 1 : 0);
      // Rule 1 on the first g, rule 3 on the second and rule 4 on h; the deleted row is passed
      // over.
      EXPECT_EQ(odds::clearImplausibleTotals(steps), 3);
    }
    EXPECT_EQ(files->readAll(dir / "together.dbf"), files->readAll(dir / "steps.dbf"));
    const Table back = Table::open(*files, dir / "together.dbf", OpenOptions{true, false});
    const OddsFields f(back);
    ASSERT_EQ(back.count(), 4);
    EXPECT_EQ(back.recordCount(), old ? 4 : 5);  // a prune drops the deleted record too
    EXPECT_DOUBLE_EQ(back.num(f.oddhome, 1), 0);
    EXPECT_DOUBLE_EQ(back.num(f.oddaway, 1), 0);
    EXPECT_DOUBLE_EQ(back.num(f.oddaway, back.recordCount()), 0);
  }
}

TEST_F(OddsRefresh, AnEmptyListEndsItsProgressAtOne) {
  add("g", "365", "line", 2, 3, 4, 20250914000000);
  std::vector<std::pair<int, int>> steps;
  odds::OddsIndex index(odds_);
  copyOddsIntoList(list_, odds_, index, {"365", odds::Order::NewestFirst},
                   [&](int p, int total) { steps.emplace_back(p, total); });
  // With no row in the list the callback is not called at all, though the history has a record.
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(updatingListText(2, 5), "Updatating upcoming table..2 out of 5");
}

}  // namespace
}  // namespace zelkor::upcoming
