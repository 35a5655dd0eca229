// The backtest against a literal reference over the small generated
// folder's played matches copied into the list layout: random filters,
// selections, leagues, the three styles and both lower blocks. The
// reference reads every field by name and shares nothing with the engine
// but the table.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "data/upcominglist.h"
#include "football/expression.h"
#include "support/demotemplate.h"
#include "upcoming/filters/backtest.h"
#include "upcoming/listfilter.h"

namespace zelkor::upcoming::testing {
namespace {

// One market's expected figures: b bets placed, h hits, r the sum of the prices of the winning
// bets. A lost bet raises b alone, so yield can be worked out from b and r.
struct RefRow {
  int b = 0, h = 0;
  double r = 0;
};
// The rows stand in the order of the win and price arrays in reference(), and the test compares
// them by index with the engine's rows. Reordering one of the three breaks the comparison without
// a compile error.
struct Reference {
  int n = 0;
  std::array<RefRow, 16> rows{};
  int homeFirst = 0, awayFirst = 0;
};

// First minute (1-based) within [from, to] holding "1" or "D"; 0 none.
int firstMinute(const std::string& s, int from, int to) {
  // The size check ends the search early on a short string, so a missing minute reads as no goal.
  // Minute 46 is character 45.
  for (int m = from; m <= to && m <= int(s.size()); ++m)
    if (s[size_t(m - 1)] == '1' || s[size_t(m - 1)] == 'D') return m;
  return 0;
}

// Works out the expected result row by row. The played, selected and league tests come before the
// count, so n holds just the games that pass all three.
Reference reference(const Table& t, const std::vector<int>& rows, int style, bool yield, bool selected,
                    const std::string& league) {
  Reference out;
  for (int rec : rows) {
    if (t.str(t.field("stare"), rec) != "J") continue;
    if (selected && !t.flag(t.field("lineselect"), rec)) continue;
    if (!league.empty() && t.str(t.field("codmeci"), rec).substr(0, 4) != league) continue;
    ++out.n;
    auto num = [&](const char* f) { return t.num(t.field(f), rec); };
    double h = num("scor1"), a = num("scor2");
    if (style == 2) h = num("scorp1"), a = num("scorp2");
    // The second half is the full-time score less the half-time one: 3-1 after 0-1 leaves 3-0.
    if (style == 3) h = num("scor1") - num("scorp1"), a = num("scor2") - num("scorp2");
    // Entry k must describe the same bet as price[k]. Goals are whole numbers, so "over 2.5" is h
    // + a > 2 and "under 2.5" is h + a < 3.
    const bool win[16] = {h > a,         h == a,         h < a,  h + a > 2, h + a < 3, h <= a, h != a, h >= a,
                          h > 0 && a > 0, h == 0 || a == 0, h + a > 0, h + a == 0, h + a > 1, h + a < 2, h + a > 3,
                          h + a < 4};
    const double pa = num("cotaa"), pe = num("cotae"), pd = num("cotad");
    // Each row's price, or 0 when no bet is placed (a cover of two prices
    // may pay less than 1: it is placed all the same).
    auto two = [](double x, double y) { return x > 1 && y > 1 ? x * y / (x + y) : 0.0; };
    // A cover of 3.4 and 4 pays 13.6 / 7.4, about 1.84; two prices of 1.5 pay just 0.75. If either
    // price is 1 or less the cover is 0, meaning no bet.
    const double price[16] = {pa,          pe,          pd,          num("cotao"), num("cotau"), two(pe, pd),
                              two(pa, pd), two(pa, pe), num("gg"),   num("ng"),    num("cotao0"), num("cotau0"),
                              num("cotao1"), num("cotau1"), num("cotao3"), num("cotau3")};
    for (int k = 0; k < 16; ++k) {
      RefRow& row = out.rows[size_t(k)];
      // Halves have no prices, so they gather hits and leave b at 0. At full time without yield,
      // rows 10 to 15 count each game as a bet and add no returns.
      if (style != 1 || (!yield && k >= 10)) {
        if (style == 1) ++row.b;
        if (win[k]) ++row.h;
        continue;
      }
      // Covers are tested against 0 and not 1, because a placed cover may pay 0.75.
      if (k >= 5 && k <= 7 ? price[k] > 0 : price[k] > 1) {
        ++row.b;
        if (win[k]) {
          ++row.h;
          row.r += price[k];
        }
      }
    }
    // This skip stands after the market rows: a game without minutes still counts in n and in the
    // bets, but not in who scored first.
    if (t.str(t.field("mgol"), rec) == "1") continue;  // no minute data
    const std::string mh = t.str(t.field("mgolh"), rec), ma = t.str(t.field("mgola"), rec);
    const int from = style == 3 ? 46 : 1, to = style == 2 ? 45 : 90;
    const int fh = firstMinute(mh, from, to), fa = firstMinute(ma, from, to);
    // Both sides scoring in the same minute counts for the home side at full time and for neither
    // side in a half. Goals in minute 30 for both give homeFirst 1 in style 1 and 0 in style 2.
    if (style == 1) {
      if (fh && (!fa || fh <= fa)) ++out.homeFirst;
      else if (fa) ++out.awayFirst;
    } else {
      if (fh && (!fa || fh < fa)) ++out.homeFirst;
      if (fa && (!fh || fa < fh)) ++out.awayFirst;
    }
  }
  return out;
}

TEST(BacktestOracle, AgreesWithTheReferenceOverThePlayedMatches) {
  const Table matches = zelkor::testing::smallDemoMatches();
  Table list("meciuriupcoming", meciuriupcomingSchema());
  list.appendFrom(matches, [&](int r) { return matches.str(matches.field("stare"), r) == "J"; });
  // Guards against a comparison that passes because there is almost nothing to compare.
  ASSERT_GT(list.count(), 1000);
  // The fixed seed gives the same trials on each run. An rng call added or moved shifts the draws
  // after it.
  std::mt19937 rng(2028);
  const Field pick = list.field("lineselect");
  for (int rec : list.rows()) list.setFlag(pick, rec, rng() % 3 == 0);

  const char* filters[] = {
      ".t.",
      "cotaa >= 1.50 AND cotaa <= 2.40",
      "val(etapa) >= 10 OR formah > 5",
      "(elohomeo - eloawayo >= 0 AND elohomeo - eloawayo <= 120) AND cotao > 1",
      "val(place1) <= 6 AND val(place2) >= 8",
      "cotae = 0 OR cotad >= 4.00",
  };
  std::vector<std::string> leagues = {""};
  for (int rec : list.rows()) {
    const std::string code = list.str(list.field("codmeci"), rec).substr(0, 4);
    if (std::find(leagues.begin(), leagues.end(), code) == leagues.end()) leagues.push_back(code);
  }
  ListFilter filter(list);
  for (const char* text : filters) {
    expr::Compiled c = expr::compile(text, expr::TableNames(list), expr::Type::Logical);
    ASSERT_TRUE(c) << text;
    filter.install(std::move(*c.program), text);
    // A copy, so that the later check of the filter's rows compares them with what they were
    // before the backtest.
    const std::vector<int> shown = filter.view().rows;
    for (int trial = 0; trial < 6; ++trial) {
      BacktestOptions o;
      // Gives 1, 2 or 3, the same numbers reference() uses for its styles.
      o.style = BacktestStyle(1 + int(rng() % 3));
      o.yield = rng() % 2 == 0;
      o.selectedOnly = rng() % 2 == 0;
      o.league = rng() % 3 == 0 ? "" : leagues[rng() % leagues.size()];
      SCOPED_TRACE(std::string(text) + " style " + std::to_string(int(o.style)) + " yield " + std::to_string(o.yield) +
                   " selected " + std::to_string(o.selectedOnly) + " league " + o.league);
      const BacktestResult got = backtest(list, shown, o);
      const Reference want = reference(list, shown, int(o.style), o.yield, o.selectedOnly, o.league);
      EXPECT_EQ(got.played, want.n);
      for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(got.rows[size_t(k)].bets, want.rows[size_t(k)].b);
        EXPECT_EQ(got.rows[size_t(k)].hits, want.rows[size_t(k)].h);
        // Sums of doubles may differ in their last digits when they are added in another way, so
        // returns get a tolerance while counts must be equal.
        EXPECT_NEAR(got.rows[size_t(k)].returns, want.rows[size_t(k)].r, 1e-9);
      }
      EXPECT_EQ(got.homeFirst, want.homeFirst);
      EXPECT_EQ(got.awayFirst, want.awayFirst);
      EXPECT_EQ(filter.view().rows, shown);
      EXPECT_EQ(filter.text(), text);
    }
  }
}

}  // namespace
}  // namespace zelkor::upcoming::testing
