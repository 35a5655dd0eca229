// The overview figures of the shown bets and the profit table, the latter
// against the literal nested loops over every combination.

#include <gtest/gtest.h>

#include <random>

#include "betting/betsfixture.h"
#include "betting/figures.h"
#include "betting/accounts.h"
#include "betting/overview.h"
#include "platform/text.h"

using namespace zelkor;
using namespace zelkor::betting;

namespace {

TEST(BetsOverview, TheFourBetsGiveTheirFigures) {
  zelkor::testing::BetsFolder f;
  f.bet("Default", "FT 1", 2.0, 10, "0101250001", Won, 10);
  f.bet("Default", "FT 1", 1.8, 10, "0101250001", Lost, -10);
  f.bet("Default", "FT 1", 1.9, 10, "0101250001", HalfWon, 4.5);
  f.bet("Default", "FT 1", 3.0, 20);
  const Overview o = overviewOf(f.mybets());
  EXPECT_EQ(o.total, 4);
  EXPECT_EQ(o.counts[Pending], 1);
  EXPECT_EQ(o.counts[Won], 1);
  EXPECT_EQ(o.counts[HalfWon], 1);
  EXPECT_EQ(o.counts[Lost], 1);
  const OverviewTexts t = overviewTexts(o);
  // Leading spaces belong to the expected texts, so a changed field width fails here even when the
  // number is right.
  EXPECT_EQ(t.total, "   4");
  EXPECT_EQ(t.stake, "  30.00");
  EXPECT_EQ(t.averageStake, "  10.00");
  EXPECT_EQ(t.averageOdd, "   1.90");
  EXPECT_EQ(t.profit, "   4.50");
  EXPECT_EQ(t.roi, "15.00%");
  EXPECT_EQ(figureColour(o.profit), (Rgb{179, 255, 179}));
}

// Without a settled bet the averages and the ROI would divide by zero, so they must come out as 0.
// Zero shares the green of a profit; a figure has to be below zero, like -0.01, to turn red.
TEST(BetsOverview, OnlyPendingBetsGiveZerosAndGreen) {
  zelkor::testing::BetsFolder f;
  f.bet("Default", "FT 1", 3.0, 20);
  const Overview o = overviewOf(f.mybets());
  EXPECT_EQ(o.total, 1);
  EXPECT_EQ(o.averageStake, 0);
  EXPECT_EQ(o.averageOdd, 0);
  EXPECT_EQ(o.roi, 0);
  EXPECT_EQ(figureColour(o.profit), (Rgb{179, 255, 179}));
  EXPECT_EQ(figureColour(o.roi), (Rgb{179, 255, 179}));
  EXPECT_EQ(figureColour(-0.01), (Rgb{255, 159, 159}));
}

// The arguments are value, width and the most decimals wanted. 123.45 needs six characters, so one
// decimal goes and it rounds to 123.5; 12345 loses both; 123456 does not fit even as a whole
// number and becomes stars. Shorter texts are padded on the left.
TEST(BetsOverview, CaptionNumbersGiveUpDecimalsForRoom) {
  EXPECT_EQ(captionNumber(123.45, 5, 2), "123.5");
  EXPECT_EQ(captionNumber(12.345, 5, 2), "12.35");
  EXPECT_EQ(captionNumber(12345, 5, 2), "12345");
  EXPECT_EQ(captionNumber(123456, 5, 2), "*****");
  EXPECT_EQ(captionNumber(-5, 7, 2), "  -5.00");
}

// ---- profit table ----

struct Row {
  // Member order matters: rowsOf and nestedLoops fill a Row by position, so a member moved here
  // would silently swap counts there.
  std::string account, league, market;
  int total, pending, won, halfwon, voided, halflost, lost;
  double stake, avgstake, avgodd, profit, roi;
  // Doubles are compared exactly. That works because both sides went through a table's rounding:
  // rowsOf reads stored numbers, and stored() rounds the expected ones.
  bool operator==(const Row&) const = default;
};

// Keeps the order of the table, which is part of the check, as the vectors are compared element by
// element.
std::vector<Row> rowsOf(const Table& t) {
  std::vector<Row> out;
  auto s = [&](const char* n, int r) { return std::string(text::trim(t.str(t.field(n), r))); };
  auto v = [&](const char* n, int r) { return t.num(t.field(n), r); };
  t.forEach([&](int r) {
    out.push_back({s("account_n", r), s("league_n", r), s("market_n", r), int(v("total", r)), int(v("pending", r)),
                   int(v("won", r)), int(v("halfwon", r)), int(v("void", r)), int(v("halflost", r)),
                   int(v("lost", r)), v("stake", r), v("avgstake", r), v("avgodd", r), v("profit", r), v("roi", r)});
  });
  return out;
}

// The nested loops as first written: every combination, each counting the
// bets that meet its condition.
std::vector<Row> nestedLoops(const Table& bets, const Table& accounts, const Table& leagues, const Table& markets,
                             const ProfitOptions& o) {
  std::vector<Row> out;
  // With no grouping chosen the table is empty; there is no single row of three "Any".
  if (!o.account && !o.league && !o.market) return out;
  std::vector<std::string> as, ls, ms;
  accounts.forEach([&](int r) {
    // An inactive account gets no row of its own. Its bets still count when accounts are not
    // grouped.
    if (accounts.flag(accounts.field("account_a"), r)) as.push_back(accounts.str(accounts.field("account_n"), r));
  });
  // Fitted to the bets' league field and trimmed, because the bets hold the name in that form; a
  // name too long for the field would otherwise match none of them.
  leagues.forEach([&](int r) { ls.push_back(std::string(text::trim(bets.fit(bets.field("league"), leagueText(leagues, r))))); });
  markets.forEach([&](int r) {
    if (markets.num(markets.field("type"), r) == 1) ms.push_back(markets.str(markets.field("name"), r));
  });
  // A dimension that is not grouped keeps one entry, so its loop runs once; the entry's name is
  // unused, as the row says "Any" and the filter is skipped. An empty list still yields no rows.
  if (!o.account) as.resize(std::min<size_t>(1, as.size()));
  if (!o.league) ls.resize(std::min<size_t>(1, ls.size()));
  if (!o.market) ms.resize(std::min<size_t>(1, ms.size()));
  for (auto& a : as)
    for (auto& l : ls)
      for (auto& m : ms) {
        Row row{o.account ? a : "Any", o.league ? l : "Any", o.market ? m : "Any", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        double odds = 0;
        bets.forEach([&](int r) {
          if (o.account && bets.str(bets.field("account_n"), r) != a) return;
          if (o.league && bets.str(bets.field("league"), r) != l) return;
          if (o.market && bets.str(bets.field("marketd"), r) != m) return;
          ++row.total;
          const int code = int(bets.num(bets.field("highlight"), r));
          // Indexed by the highlight code, from pending at 0 to voided at 5. This is not the
          // member order of Row, where voided stands before halflost.
          int* counts[] = {&row.pending, &row.won, &row.halfwon, &row.halflost, &row.lost, &row.voided};
          ++*counts[code];
          // Pending bets add their stake and odds here, unlike in the overview figures.
          row.stake += bets.num(bets.field("stake"), r);
          odds += bets.num(bets.field("odds"), r);
          row.profit += bets.num(bets.field("profit"), r);
        });
        // Combinations without bets give no row, which also keeps the averages below from dividing
        // by zero.
        if (!row.total) continue;
        row.avgstake = row.stake / row.total;
        row.avgodd = odds / row.total;
        row.roi = row.stake ? 100 * row.profit / row.stake : 0;
        out.push_back(row);
      }
  return out;
}

// The stored rows against the oracle's, rounded as the table stores them.
std::vector<Row> stored(const std::vector<Row>& rows) {
  // A scratch table with the real schema does the rounding, so the expected numbers follow the
  // field definitions without repeating them here. Texts and counts are copied unchanged.
  Table t("allresults", allresultsSchema());
  std::vector<Row> out;
  for (const Row& x : rows) {
    const int r = t.append();
    t.setNum(t.field("stake"), r, x.stake);
    t.setNum(t.field("avgstake"), r, x.avgstake);
    t.setNum(t.field("avgodd"), r, x.avgodd);
    t.setNum(t.field("profit"), r, x.profit);
    t.setNum(t.field("roi"), r, x.roi);
    Row y = x;
    y.stake = t.num(t.field("stake"), r);
    y.avgstake = t.num(t.field("avgstake"), r);
    y.avgodd = t.num(t.field("avgodd"), r);
    y.profit = t.num(t.field("profit"), r);
    y.roi = t.num(t.field("roi"), r);
    out.push_back(y);
  }
  return out;
}

TEST(ProfitTable, OneGroupedPassGivesTheRowsOfTheNestedLoops) {
  zelkor::testing::BetsFolder f;
  int added = 0;
  ASSERT_FALSE(addAccount(f.accounts(), "Second", "", &added));
  ASSERT_FALSE(addAccount(f.accounts(), "Gone", "", &added));
  // The second addAccount call overwrote added, so this switches off "Gone" and leaves "Second"
  // active.
  f.accounts().setFlag(f.accounts().field("account_a"), added, false);
  std::vector<std::string> details;
  f.markets().forEach([&](int r) {
    if (f.markets().num(f.markets().field("type"), r) == 1 && details.size() < 12)
      details.push_back(f.markets().str(f.markets().field("name"), r));
  });
  // This name, the league "Nowhere-Nothing" and the account "Gone" have no entry to group under,
  // so their bets must vanish from a grouped dimension and return under "Any".
  details.push_back("Not a market");
  const std::vector<std::string> accounts = {"Default", "Second", "Gone"};
  std::vector<std::string> leagues;
  f.leagues().forEach([&](int r) { leagues.push_back(leagueText(f.leagues(), r)); });
  leagues.push_back("Nowhere-Nothing");
  // The fixed seed, used with plain remainders, gives the same 1000 bets on each run.
  std::mt19937 rng(39);
  Table& bets = f.mybets();
  Table memory = bets.emptyCopy("mybets");
  const BetFields b(memory);
  for (int k = 0; k < 1000; ++k) {
    const int r = memory.append();
    memory.setStr(b.account_n, r, accounts[rng() % 3]);
    memory.setStr(b.league, r, memory.fit(b.league, leagues[rng() % leagues.size()]));
    memory.setStr(b.marketd, r, details[rng() % details.size()]);
    const int code = int(rng() % 6);
    memory.setNum(b.highlight, r, code);
    memory.setNum(b.stake, r, 1 + rng() % 50);
    memory.setNum(b.odds, r, 1.1 + (rng() % 300) / 100.0);
    // The cast to int comes before the subtraction because the generator's numbers are unsigned
    // and would wrap below zero. Profits run from -100 to 99, and pending bets get 0.
    memory.setNum(b.profit, r, code ? double(int(rng() % 200) - 100) : 0);
  }
  bets.replaceContent(memory);

  Table& results = f.store().at(betting::slot::allresults);
  // The three bits switch account, league and market: mask 5 groups by account and market. The
  // same results table is refilled each time, so rows left from the previous mask would show up as
  // a difference.
  for (int mask = 0; mask < 8; ++mask) {
    const ProfitOptions o{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
    SCOPED_TRACE(mask);
    buildProfitTable(results, bets, f.accounts(), f.leagues(), f.markets(), o, f.tc.progress);
    const std::vector<Row> want = stored(nestedLoops(bets, f.accounts(), f.leagues(), f.markets(), o));
    EXPECT_EQ(rowsOf(results), want);
    if (mask == 7) {
      // Guards against a comparison that passes because both sides are nearly empty.
      EXPECT_GT(want.size(), 50u);
    }
  }
}

TEST(ProfitTable, TheSortingHeadersAlternateDescendingFirst) {
  zelkor::testing::BetsFolder f;
  f.bet("Default", "FT 1", 2.0, 10, "0101250001", Won, 10);
  f.bet("Default", "FT X", 2.0, 10, "0101250001", Lost, -10);
  f.bet("Default", "FT 2", 2.0, 10);
  Table& results = f.store().at(betting::slot::allresults);
  // The default options must group by market, since the first two bets differ there and still need
  // separate rows.
  buildProfitTable(results, f.mybets(), f.accounts(), f.leagues(), f.markets(), {}, f.tc.progress);
  ASSERT_EQ(results.count(), 3);
  auto profits = [&] {
    std::vector<double> v;
    results.forEach([&](int r) { v.push_back(results.num(results.field("profit"), r)); });
    return v;
  };
  ProfitSorter sorter;
  // Asking for the direction does not use it up: the sort that follows is still descending.
  // Columns count from 0 in the order of Row's members, so 13 is profit, 2 market and 3 total.
  EXPECT_TRUE(sorter.nextDescending(13));
  ASSERT_TRUE(sorter.sort(results, 13));
  EXPECT_EQ(profits(), (std::vector<double>{10, 0, -10}));
  ASSERT_TRUE(sorter.sort(results, 13));
  EXPECT_EQ(profits(), (std::vector<double>{-10, 0, 10}));
  ASSERT_TRUE(sorter.sort(results, 2));  // market, its own first click
  EXPECT_EQ(results.str(results.field("market_n"), 1), "FT X");
  EXPECT_FALSE(sorter.sort(results, 3));  // "Total" does not sort
  // Zero has its own yellow here, whereas figureColour shows it in green.
  EXPECT_EQ(profitRowColour(0), (Rgb{255, 255, 128}));
  EXPECT_EQ(profitRowColour(1), (Rgb{70, 255, 70}));
  EXPECT_EQ(profitRowColour(-1), (Rgb{255, 70, 70}));
}

}  // namespace
