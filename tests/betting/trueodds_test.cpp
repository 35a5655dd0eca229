// The true-odds calculator: the texts of each group from the prices it is
// opened with, and a user's change held to 1-30 in its own group.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/trueodds.h"
#include "data/numfmt.h"

namespace zelkor::betting {
namespace {

// The 21 texts the upcoming page passes, prices in the list's "%6.3f" form;
// unnamed prices stay at 2.000.
std::vector<std::string> argsWith(const std::vector<std::pair<int, double>>& prices) {
  std::vector<std::string> t = {"ENG1-77", "Premier", "01/02/2027 15:00", "22", " Arsenal ", "Chelsea "};
  for (int i = 0; i < kTrueOddsPrices; ++i) t.push_back(numfmt::str(2.0, 6, 3));
  for (auto [i, v] : prices) t[static_cast<size_t>(6 + i)] = numfmt::str(v, 6, 3);
  return t;
}

TEST(TrueOdds, GroupTexts) {
  struct Case {
    const char* name;
    const char* code;
    std::vector<std::pair<int, double>> prices;
    std::string payout;
    std::vector<std::string> odds;
  } cases[] = {
      {"result", "HDL", {{0, 2.00}, {1, 3.40}, {2, 4.00}}, " 95.77%", {" 2.06", " 3.58", " 4.25"}},
      {"even line", "OU1", {{5, 1.90}, {6, 1.90}}, " 95.00%", {" 2.00", " 2.00"}},
      {"uneven line", "OU2", {{7, 1.50}, {8, 2.60}}, " 95.12%", {" 1.56", " 2.79"}},
      {"share leaves away nothing", "HDL", {{0, 1.01}, {1, 1.01}, {2, 30}}, " 49.66%", {" 1.53", " 1.53", " 0.00"}},
      {"payout above 100", "GGNG", {{13, 2.10}, {14, 2.10}}, "105.00%", {" 2.00", " 2.00"}},
      {"no price", "OU4", {{11, 0}, {12, 1.80}}, "-", {"-", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrueOdds calc(TrueOddsArgs::from(argsWith(c.prices)));
    const TrueOddsTexts& t = calc.texts(trueOddsGroupOf(c.code));
    EXPECT_EQ(t.payout, c.payout);
    EXPECT_EQ(t.odds, c.odds);
  }
}

TEST(TrueOdds, OpeningTakesPricesAsTheyCome) {
  TrueOdds calc(TrueOddsArgs::from(argsWith({{0, 41}, {3, 0.5}})));
  EXPECT_EQ(calc.caption(), "True odds for the game: Arsenal-Chelsea");
  EXPECT_DOUBLE_EQ(calc.price(0), 41);
  EXPECT_DOUBLE_EQ(calc.price(3), 0.5);
  // A missing price spoils its own group only.
  EXPECT_EQ(calc.texts(trueOddsGroupOf("OU0")).payout, "-");
  EXPECT_EQ(calc.texts(trueOddsGroupOf("OU1")).payout, "100.00%");
}

TEST(TrueOdds, UserChangeIsHeldToRangeAndRecomputesItsGroupOnly) {
  TrueOdds calc(TrueOddsArgs::from(argsWith({{0, 41}, {1, 3.4}, {2, 4.0}})));
  const TrueOddsTexts result = calc.texts(0);

  struct Case {
    double typed, kept;
    std::string payout;
  } cases[] = {  // 1 is no price: its group shows "-"
      {45, 30, "187.50%"}, {0.5, 1, "-"}, {1.9, 1.9, " 97.44%"}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(calc.change(5, c.typed), c.kept);  // over 1.5
    EXPECT_DOUBLE_EQ(calc.price(5), c.kept);
    EXPECT_EQ(calc.texts(trueOddsGroupOf("OU1")).payout, c.payout) << c.typed;
  }
  // The result group was not touched: 41 is still there, its texts unchanged.
  EXPECT_DOUBLE_EQ(calc.price(0), 41);
  EXPECT_EQ(calc.texts(0).odds, result.odds);
  EXPECT_EQ(calc.texts(0).payout, result.payout);
}

TEST(TrueOdds, UnknownCodeOrIndexDoesNothing) {
  TrueOdds calc(TrueOddsArgs::from(argsWith({})));
  calc.calculate("OU9");
  EXPECT_EQ(trueOddsGroupOf("OU9"), -1);
  EXPECT_EQ(trueOddsGroupOf(15), -1);
  EXPECT_EQ(calc.change(15, 2), 0);
  // Too few texts: the missing prices are 0, their groups show "-".
  TrueOdds few(TrueOddsArgs::from({"c", "l", "d", "r", "A", "B", " 2.000", " 3.000", " 4.000"}));
  EXPECT_NE(few.texts(0).payout, "-");
  EXPECT_EQ(few.texts(6).payout, "-");
}

}  // namespace
}  // namespace zelkor::betting
