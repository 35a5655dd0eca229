// The odds history: price choice, writing prices, time display, choosers,
// pruning and the odds-change log.

#include <gtest/gtest.h>

#include "data/odds.h"
#include "platform/files.h"
#include "support/tempdir.h"

using namespace zelkor;
using namespace zelkor::odds;

namespace {

// Googletest builds a new fixture for each test, so every test starts from an empty table in
// memory. The handles in f are made from t, which must therefore stay declared before them.
struct History : ::testing::Test {
  Table t{"odds", oddsSchema()};
  OddsFields f{t};
  // The middle price depends on the type: the draw for "line", the goal line itself for "totals",
  // and 0 for "ggng". The time is one number, yyyymmddhhmmss, whose 14 digits a double holds
  // exactly, so comparing numbers compares times.
  int add(const char* game, const char* bookie, const char* type, double home, double draw, double away,
          double when) {
    int r = t.append();
    t.setStr(f.codmeci, r, game);
    t.setStr(f.bookie, r, bookie);
    t.setStr(f.bettype, r, type);
    t.setNum(f.oddhome, r, home);
    t.setNum(f.odddraw, r, draw);
    t.setNum(f.oddaway, r, away);
    t.setNum(f.lastchange, r, when);
    return r;
  }
};

TEST_F(History, NewestOrOldestPriceByBookmaker) {
  add("0101000001", "365", "line", 2.10, 3.30, 3.50, 20250301120000);
  add("0101000001", "365", "line", 2.00, 3.40, 3.60, 20250301100000);
  add("0101000001", "pin", "line", 2.20, 3.20, 3.40, 20250301130000);
  add("0101000001", "365", "totals", 1.90, 2.5, 1.95, 20250301100000);
  add("0101000001", "365", "totals", 1.30, 1.5, 3.40, 20250301100000);
  add("0101000001", "365", "ggng", 1.70, 0, 2.10, 20250301100000);
  add("0101000002", "365", "line", 9.0, 9.0, 9.0, 20250301150000);
  // Built once the rows are in; it hands out the six records of the first match and leaves out the
  // seventh, whose 9.0 prices would otherwise win as the newest.
  OddsIndex index(t);
  auto rows = index.rows("0101000001");
  ASSERT_EQ(rows.size(), 6u);

  Prices last = choosePrices(t, rows, "365", Order::NewestFirst);
  EXPECT_DOUBLE_EQ(last.home, 2.10);  // 12:00 beats 10:00
  Prices first = choosePrices(t, rows, "365", orderOf("First"));
  EXPECT_DOUBLE_EQ(first.home, 2.00);
  // An empty bookmaker means any of them, so pin's price of 13:00 beats the 12:00 one of 365.
  Prices any = choosePrices(t, rows, "", Order::NewestFirst);
  EXPECT_DOUBLE_EQ(any.home, 2.20);

  EXPECT_DOUBLE_EQ(last.over[2], 1.90);  // line 2.5
  EXPECT_DOUBLE_EQ(last.under[1], 3.40);  // line 1.5
  EXPECT_DOUBLE_EQ(last.over[4], 1);     // no record: 1
  EXPECT_DOUBLE_EQ(last.gg, 1.70);
  EXPECT_DOUBLE_EQ(last.ng, 2.10);
  EXPECT_EQ(chooseTotals(t, rows, "365", Order::NewestFirst, 2.5), (std::array<double, 2>{1.90, 1.95}));
  // A pair without a record gives 1 for both sides, the same neutral price as a single one.
  EXPECT_EQ(chooseSpread(t, rows, "365", Order::NewestFirst, -0.25), (std::array<double, 2>{1, 1}));
  EXPECT_TRUE(index.rows("nosuch").empty());
}

// 1 means that no record was found, so the price already in the match stays: 4.10 survives while
// 1.55 gives way to 2.05.
TEST_F(History, APriceOfOneLeavesTheMatchFieldUnchanged) {
  Table m("meciuri", meciuriSchema());
  MatchFields mf(m);
  int rec = m.append();
  m.setNum(mf.cotaa, rec, 1.55);
  m.setNum(mf.cotao4, rec, 4.10);
  Prices p;
  p.home = 2.05;
  p.over[4] = 1;  // no record
  p.gg = 0;       // a record without a price
  writePrices(m, mf, rec, p);
  EXPECT_DOUBLE_EQ(m.num(mf.cotaa, rec), 2.05);
  EXPECT_DOUBLE_EQ(m.num(mf.cotao4, rec), 4.10);
  EXPECT_DOUBLE_EQ(m.num(mf.gg, rec), 0);
  // Neither 0 nor 1 can be bet on, so both fail the test for a usable price, although writePrices
  // is given them with different meanings.
  EXPECT_FALSE(usable(1));
  EXPECT_FALSE(usable(0));
  EXPECT_TRUE(usable(1.01));
}

// With today at 8 March the first day kept is 2 March: its midnight stays, and one second earlier
// goes.
TEST_F(History, PruningKeepsTodayAndTheSixDaysBefore) {
  Date today = Date::fromYmd(2025, 3, 8);
  add("a", "365", "line", 2, 3, 4, 20250301235959);  // seven days before
  int kept = add("b", "365", "line", 2, 3, 4, 20250302000000);
  add("c", "365", "line", 2, 3, 4, 20250308120000);
  EXPECT_EQ(pruneHistory(t, today), 1);
  EXPECT_EQ(t.count(), 2);
  // Removing the first row moves the others up, so record numbers taken before a prune no longer
  // hold: "b" was record 2 and is now 1.
  EXPECT_EQ(t.str(f.codmeci, kept - 1), "b");
}

// On the history file: the rows that stay, in their order, are what the
// file holds when opened again; a row already deleted goes too, and a
// prune that removes nothing leaves the file as it was.
TEST_F(History, PruningRewritesTheFileWithTheRowsThatStay) {
  zelkor::testing::TempDir dir;
  auto files = makeRealFiles();
  const Date today = Date::fromYmd(2025, 3, 8);
  // The character code picks the date: a, c and e are odd and get 2 March, the oldest day that
  // stays.
  for (const char* game : {"a", "b", "c", "d", "e"})
    add(game, "365", "line", 2, 3, 4, *game % 2 ? 20250302000000 : 20250301000000);  // b and d are old
  t.saveAs(*files, dir / "odds.dbf");
  {
    Table file = Table::open(*files, dir / "odds.dbf");
    file.remove(5);
    // The result counts only the rows dropped for their age, b and d; the deleted e leaves the
    // file without being counted.
    EXPECT_EQ(pruneHistory(file, today), 2);
    // Comparing all bytes, header included, shows that a prune with nothing to remove doesn't
    // write even a new date or count.
    const std::string bytes = files->readAll(dir / "odds.dbf");
    EXPECT_EQ(pruneHistory(file, today), 0);
    EXPECT_EQ(files->readAll(dir / "odds.dbf"), bytes);
  }
  // Opened only after the block has closed the first table, so the rows come from the file.
  const Table again = Table::open(*files, dir / "odds.dbf");
  const OddsFields g(again);
  ASSERT_EQ(again.recordCount(), 2);
  EXPECT_EQ(again.str(g.codmeci, 1), "a");
  EXPECT_EQ(again.str(g.codmeci, 2), "c");
}

TEST_F(History, ImplausibleTotalsBecomeNoPrice) {
  struct {
    double over, line, under, overAfter, underAfter;
  } cases[] = {
      {2.10, 2.5, 2.05, 0, 0},       // both above 2 on line 2.5
      {1.80, 0.5, 0, 0, 0},          // no under price
      {35, 3.5, 1.01, 0, 1.01},      // over above 30
      {35, 1.5, 1.01, 35, 1.01},     // the over rule starts at 2.5
      {1.01, 4.5, 31, 1.01, 0},      // under above 30
      {1.90, 2.5, 1.95, 1.90, 1.95}, // plausible
  };
  for (auto& c : cases) add("g", "365", "totals", c.over, c.line, c.under, 20250301000000);
  // Both its prices are above 2, which would clear them in a totals record; the type is what
  // protects it.
  add("g", "365", "line", 2.1, 0, 2.05, 20250301000000);  // not a totals record
  clearImplausibleTotals(t);
  // The cases were added in order to an empty table, so case i is record i + 1, and the extra line
  // record follows them all.
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(t.num(f.oddhome, int(i) + 1), cases[i].overAfter);
    EXPECT_DOUBLE_EQ(t.num(f.oddaway, int(i) + 1), cases[i].underAfter);
  }
  EXPECT_DOUBLE_EQ(t.num(f.oddhome, int(std::size(cases)) + 1), 2.1);
}

TEST(Odds, TimesAndChoosers) {
  // The zone moves the whole time, date included: 23:30:15 plus two hours is 01:30:15 on 2 March.
  EXPECT_EQ(lastchangeText(20250301233015, 15), "02/03/2025 01:30:15");
  EXPECT_EQ(lastchangeText(20250301003015, 11), "28/02/2025 22:30:15");
  // 0 stands for no time and shows as empty text, not as some first date.
  EXPECT_EQ(lastchangeText(0, 13), "");
  EXPECT_DOUBLE_EQ(lastchangeOf(lastchangeTime(20251231235959)), 20251231235959);

  EXPECT_EQ(marketLineText(1), "Moneyline");
  // Spreads start at position 2 and rise by 0.25 from -2.50, so the 21 lines end at position 22
  // with +2.50; 23 lies past the list and gives empty text.
  EXPECT_EQ(marketLineText(2), "Spreads -2.50");
  EXPECT_EQ(marketLineText(22), "Spreads +2.50");
  EXPECT_EQ(marketLineText(23), "");
  // Totals also go in steps of 0.25 but start at position 1 with 0: position 11 is 10 steps, hence
  // 2.50. The blanks after 0 keep the label as long as the others.
  EXPECT_EQ(totalsLineText(1), "Totals 0   ");
  EXPECT_EQ(totalsLineText(11), "Totals 2.50");
  EXPECT_EQ(totalsLineText(17), "Totals 4.00");
  EXPECT_DOUBLE_EQ(totalsLine(11), 2.5);
  EXPECT_EQ(kBookmakers[1].name, "Betfair Sp.");
}

// Changes are counted for each match and field together: the second match has three in all, but
// only two of cotaa, so neither of its fields passes the limit of two.
TEST(Odds, TheLogFlagsMatchesWithMoreThanTwoChanges) {
  Table log("oddsupd", oddsupdSchema());
  OddsLogFields f(log);
  auto change = [&](const char* game, const char* field) {
    int r = log.append();
    log.setStr(f.codmeci, r, game);
    log.setStr(f.tipodd, r, field);
  };
  for (int i = 0; i < 3; ++i) change("0101000001", "cotaa");
  for (int i = 0; i < 2; ++i) change("0101000002", "cotaa");
  change("0101000002", "cotae");
  // Made after the last change is logged, as the counts are taken from the table handed in here.
  OddsLogCounts counts(log);
  EXPECT_TRUE(counts.hasHistory("0101000001", "cotaa"));
  EXPECT_FALSE(counts.hasHistory("0101000002", "cotaa"));
  EXPECT_EQ(counts.count("0101000002", "cotae"), 1);
  EXPECT_EQ(counts.count("0101000003", "cotaa"), 0);
}

}  // namespace
