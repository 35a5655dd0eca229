/*
 * Builds small alert tables row by row, runs applyResultFilter over them and compares the flags it
 * leaves with the figures it returns. A row passes when its game is played and every selected
 * condition column holds 1; lineselect marks those rows and selectat1 the ones whose bet won. In a
 * market with a price column the figures count just the priced rows, while a market without one
 * counts the passing rows and has no yield. Fixed cases check single rules, and the Golden table
 * runs combinations of side, market and variant through one parameterised test.
 */
#include <gtest/gtest.h>

#include <map>

#include "alerts/earlyalerts.h"
#include "alerts/resultfilter.h"

namespace zelkor::alerts {
namespace {

// A test table built one row at a time: its state and score, the
// results of the listed condition columns (code order) and its prices.
class TestTable {
 public:
  TestTable() : t_("earlyalertsgrd", alertTestSchema()) {}
  // The defaults make a row that can pass: played (state "J") and with condition 0 met. The filter
  // reads a price of 0 as no price.
  int row(int home, int away, std::map<int, int> results = {{0, 1}}, std::map<std::string, double> prices = {},
          const char* state = "J") {
    const int r = t_.append();
    t_.setStr(t_.field("stare"), r, state);
    t_.setNum(t_.field("scor1"), r, home);
    t_.setNum(t_.field("scor2"), r, away);
    for (auto [k, v] : results) t_.setNum(t_.field(resultField(k)), r, v);
    for (auto& [f, v] : prices) t_.setNum(t_.field(f), r, v);
    // Flags of an earlier filter, to be cleared.
    t_.setFlag(t_.field("selectat2"), r, true);
    return r;
  }
  // Gives record numbers in the order of rows(), so the result can be compared with the numbers
  // row() returned.
  std::vector<int> flagged(const char* field) const {
    std::vector<int> out;
    for (int r : t_.rows())
      if (t_.flag(t_.field(field), r)) out.push_back(r);
    return out;
  }
  Table& table() { return t_; }

 private:
  Table t_;
};

// The braces start the flags at false, so conditions not listed stay unselected. An index must lie
// inside SelectionFlags.
SelectionFlags only(std::initializer_list<int> ks) {
  SelectionFlags f{};
  for (int k : ks) f[size_t(k)] = true;
  return f;
}

TEST(AlertResultFilter, RowsThatPass) {
  TestTable t;
  const int both = t.row(2, 0, {{0, 1}, {10, 1}});
  t.row(2, 0, {{0, 1}, {10, 2}});
  t.row(2, 0, {{0, 1}, {10, 3}});
  t.row(0, 0, {{0, 1}, {10, 1}}, {}, "S");  // unplayed: never
  t.row(0, 0, {{0, 1}, {10, 1}}, {}, "P");
  t.row(1, 1, {{0, 1}, {10, 0}});  // passes on the home column alone

  // Selecting no condition passes no row, rather than every row, and the selectat2 flags planted
  // by row() must be gone afterwards.
  ResultFigures none = applyResultFilter(t.table(), SelectionFlags{}, BetSide::Home, 1, 1);
  EXPECT_EQ(none.games, 0);
  EXPECT_EQ(none.gamesText, "   0");
  EXPECT_EQ(none.wonText, "   0 ( 0.00%)");
  EXPECT_EQ(none.yieldText, "N/A");
  EXPECT_FALSE(none.yieldBold);
  EXPECT_TRUE(t.flagged("lineselect").empty());
  EXPECT_TRUE(t.flagged("selectat2").empty());

  // Both selected columns must hold 1: the results 2, 3 and 0 in column 10 each drop their row.
  applyResultFilter(t.table(), only({0, 10}), BetSide::Home, 1, 1);
  EXPECT_EQ(t.flagged("lineselect"), (std::vector<int>{both}));
  // "Won by 2 goals" has no price: every passing row is counted.
  const ResultFigures byTwo = applyResultFilter(t.table(), only({0}), BetSide::Home, 1, 4);
  EXPECT_EQ(t.flagged("lineselect").size(), 4u);
  // Three of the four passing rows are 2-0, so won by two; the 1-1 row is not, which gives 3 / 4 =
  // 75.00%.
  EXPECT_EQ(t.flagged("selectat1").size(), 3u);
  EXPECT_EQ(byTwo.wonText, "   3 (75.00%)");
  EXPECT_EQ(byTwo.yieldText, "N/A");
  // "Won" has one: none of these rows is staked.
  EXPECT_EQ(applyResultFilter(t.table(), only({0}), BetSide::Home, 1, 1).games, 0);
  // A missing price takes a row out of the figures but not out of lineselect.
  EXPECT_EQ(t.flagged("lineselect").size(), 4u);
  // A column whose condition is off holds 0 everywhere: no row passes, and
  // its header stays grey.
  applyResultFilter(t.table(), only({0, 5}), BetSide::Home, 1, 1);
  EXPECT_TRUE(t.flagged("lineselect").empty());
  // A leading 0 in the code means the condition is off, so its header stays grey even when
  // selected. With a leading 1 the selection decides the colour.
  EXPECT_EQ(headerColour("0110190000100110", true), (Rgb{212, 208, 200}));
  EXPECT_EQ(headerColour("1110190000100110", true), (Rgb{182, 250, 131}));
  EXPECT_EQ(headerColour("1110190000100110", false), (Rgb{212, 208, 200}));
}

struct Golden {
  const char* name;
  std::vector<std::tuple<int, int, double>> rows;  // passing rows: score and the bet's price (0 none)
  BetSide side;
  int market, variant;
  const char* games;
  const char* won;
  const char* yield;
  Rgb colour;
};

// A bet stakes 1 and a won bet returns its price, so the yield is the sum of the winning prices /
// priced bets - 1. The first case gives 9.5 / 8 - 1 = 18.75%. One win at 2.0 in two bets gives
// exactly 0, which is shown in red like a loss. The empty colour goes with a yield of N/A.
const Golden kGolden[] = {
    {"home win: 8 of 10 priced, 5 won at 9.5",
     {{1, 0, 2.0}, {2, 0, 1.5}, {3, 1, 2.5}, {1, 0, 1.8}, {2, 1, 1.7}, {0, 1, 2.2}, {1, 1, 3.1}, {0, 2, 4.0},
      {1, 0, 0}, {0, 0, 0}},
     BetSide::Home, 1, 1, "   8", "   5 (62.50%)", "18.750%", {0, 150, 0}},
    {"home over 0.5: the priced rows only",
     {{1, 0, 1.05}, {0, 2, 1.05}, {1, 1, 0}, {0, 0, 0}},
     BetSide::Home, 4, 1, "   2", "   2 (100.0%)", " 5.000%", {0, 150, 0}},
    {"a yield of exactly 0", {{1, 0, 2.0}, {0, 1, 1.9}}, BetSide::Home, 1, 1, "   2", "   1 (50.00%)", " 0.000%",
     {255, 0, 0}},
    {"every priced bet lost", {{0, 1, 2.0}, {1, 1, 1.9}}, BetSide::Home, 1, 1, "   2", "   0 ( 0.00%)", "-100.0%",
     {255, 0, 0}},
    {"no row priced", {{1, 0, 0}, {0, 1, 0}}, BetSide::Home, 1, 1, "   0", "   0 ( 0.00%)", "N/A", {}},
    {"away lost by at least 4 goals: no price", {{4, 0, 0}, {5, 1, 0}, {3, 0, 0}, {0, 4, 0}}, BetSide::Away, 3, 9,
     "   4", "   2 (50.00%)", "N/A", {}},
    {"away over 0.5 takes the match's price", {{0, 1, 1.2}, {0, 0, 1.3}}, BetSide::Away, 4, 1, "   2",
     "   1 (50.00%)", "-40.00%", {255, 0, 0}},
    {"away won takes the away price", {{0, 1, 2.6}, {2, 0, 1.1}}, BetSide::Away, 1, 1, "   2", "   1 (50.00%)",
     "30.000%", {0, 150, 0}},
    {"GG and NG", {{1, 1, 1.9}, {2, 0, 1.8}}, BetSide::Home, 8, 1, "   2", "   1 (50.00%)", "-5.000%", {255, 0, 0}},
};

// The case by its name in test listings, not as raw bytes.
void PrintTo(const Golden& c, std::ostream* os) { *os << c.name; }

class AlertResultGolden : public ::testing::TestWithParam<Golden> {};

TEST_P(AlertResultGolden, Labels) {
  const Golden& g = GetParam();
  TestTable t;
  // An empty field name means that the market has no price column; the rows then get no price at
  // all.
  const std::string_view price = betPriceField(g.side, g.market, g.variant);
  for (auto [h, a, p] : g.rows) {
    std::map<std::string, double> prices;
    if (!price.empty()) prices[std::string(price)] = p;
    t.row(h, a, {{0, 1}}, prices);
  }
  // Result 2 keeps this row out. If it were counted, the games count would rise by one and the
  // expected texts would no longer match.
  t.row(9, 0, {{0, 2}}, {{"cotaa", 9.0}, {"cotad", 9.0}, {"cotao0", 9.0}, {"gg", 9.0}});  // out: not met
  const ResultFigures r = applyResultFilter(t.table(), only({0}), g.side, g.market, g.variant);
  EXPECT_EQ(r.gamesText, g.games);
  EXPECT_EQ(r.wonText, g.won);
  EXPECT_EQ(r.yieldText, g.yield);
  EXPECT_EQ(r.yieldBold, r.priced);
  EXPECT_EQ(r.yieldColour, g.colour);
  // The won count and the selectat1 flags must agree, also in markets without prices.
  EXPECT_EQ(int(t.flagged("selectat1").size()), r.won);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlertResultGolden, ::testing::ValuesIn(kGolden),
                         [](const ::testing::TestParamInfo<Golden>& i) {
                           // gtest accepts letters, digits and underscores in a parameter name, so
                           // "GG and NG" becomes GG_and_NG. The case names must still differ after
                           // this, as duplicates are rejected.
                           std::string n;
                           for (const char* p = i.param.name; *p; ++p) n += std::isalnum(*p) ? *p : '_';
                           return n;
                         });

// Five digits outgrow the four-character width of the smaller counts, and the text has to widen
// instead of cutting the number. Every bet wins at 1.5, so the yield is 1.5 - 1 = 50.000%.
TEST(AlertResultFilter, WideCounts) {
  TestTable t;
  for (int i = 0; i < 10050; ++i) t.row(1, 0, {{0, 1}}, {{"cotaa", 1.5}});
  const ResultFigures r = applyResultFilter(t.table(), only({0}), BetSide::Home, 1, 1);
  EXPECT_EQ(r.gamesText, "10050");
  EXPECT_EQ(r.wonText, "10050 (100.0%)");
  EXPECT_EQ(r.yieldText, "50.000%");
}

}  // namespace
}  // namespace zelkor::alerts
