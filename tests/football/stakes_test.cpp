// Flat stakes and yields, and the seven standard markets judged from
// either side with the price each reads.

#include <gtest/gtest.h>

#include <vector>

#include "data/coretables.h"
#include "football/markets.h"
#include "football/stakes.h"

namespace zelkor::football {
namespace {

TEST(Stakes, YieldOfFlatStakes) {
  struct Bet {
    double price;
    bool won;
  };
  struct Case {
    const char* name;
    std::vector<Bet> bets;
    int stakes;
    double yield;
  } cases[] = {
      {"every bet won at 2.00", {{2, true}, {2, true}, {2, true}}, 3, 100},
      {"no bet won", {{1.5, false}, {3.2, false}}, 2, -100},
      {"one of two won at 3.00", {{3, true}, {1.8, false}}, 2, 50},
      {"no stakes", {}, 0, 0},
      // 0 and 1 are no price: not staked, even when the bet would have won.
      {"won without a price", {{0, true}, {1, true}, {2.5, false}}, 1, -100},
      {"only games without a price", {{0, true}, {1, false}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlatStake s;
    for (const Bet& b : c.bets) s.bet(b.price, b.won);
    EXPECT_EQ(s.stakes, c.stakes);
    EXPECT_DOUBLE_EQ(s.yield(), c.yield);
    EXPECT_DOUBLE_EQ(s.profit(), s.returns - s.stakes);
  }
  EXPECT_FALSE(hasPrice(0));
  EXPECT_FALSE(hasPrice(1));
  EXPECT_TRUE(hasPrice(1.01));
}

TEST(Stakes, StandardMarketsWinFromTheTeamsSide) {
  struct Case {
    double home, away;
    // Won, Draw, Lost, Over, Under, GG, NG for the home team.
    bool wins[7];
  } cases[] = {
      {2, 1, {true, false, false, true, false, true, false}},
      {0, 0, {false, true, false, false, true, false, true}},
      {1, 1, {false, true, false, false, true, true, false}},
      {0, 3, {false, false, true, true, false, false, true}},
      {2, 0, {true, false, false, false, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.home)) + "-" + std::to_string(int(c.away)));
    const Score s{c.home, c.away};
    for (StandardMarket m : kAllStandardMarkets) {
      SCOPED_TRACE(std::string(standardMarketInfo(m).listText));
      EXPECT_EQ(standardMarketWon(m, s, Side::Home), c.wins[indexOf(m) - 1]);
    }
    // Seen from the away side, won and lost change places; the rest stay.
    EXPECT_EQ(standardMarketWon(StandardMarket::Won, s, Side::Away), c.wins[2]);
    EXPECT_EQ(standardMarketWon(StandardMarket::Lost, s, Side::Away), c.wins[0]);
    EXPECT_EQ(standardMarketWon(StandardMarket::Over25, s, Side::Away), c.wins[3]);
  }
}

TEST(Stakes, StandardMarketIndexAndItsPrices) {
  EXPECT_EQ(standardMarketAt(0), std::nullopt);
  EXPECT_EQ(standardMarketAt(8), std::nullopt);
  const char* texts[] = {"Won", "Draw", "Lost", "Over 2.5", "Under 2.5", "GG", "NG"};
  const char* headers[] = {"Yield (%) team",  "Yield (%) draw", "Yield (%) opponent", "Yield (%) over",
                           "Yield (%) under", "Yield (%) GG",   "Yield (%) NG"};
  for (int i = 1; i <= 7; ++i) {
    ASSERT_TRUE(standardMarketAt(i));
    EXPECT_EQ(standardMarketInfo(*standardMarketAt(i)).listText, texts[i - 1]);
    EXPECT_EQ(standardMarketInfo(*standardMarketAt(i)).header, headers[i - 1]);
  }

  Table t("meciuri", meciuriSchema());
  const int r = t.append();
  const std::pair<const char*, double> prices[] = {{"cotaa", 1.5}, {"cotae", 3.4}, {"cotad", 6.0}, {"cotao", 1.9},
                                                   {"cotau", 1.95}, {"gg", 1.7},   {"ng", 2.1}};
  for (const auto& [field, price] : prices) t.setNum(t.field(field), r, price);
  const StandardMarketPrices p(t);
  // The team at home backs the home price, away the away price; the other
  // markets read one field for both.
  EXPECT_DOUBLE_EQ(p.price(r, StandardMarket::Won, Side::Home), 1.5);
  EXPECT_DOUBLE_EQ(p.price(r, StandardMarket::Won, Side::Away), 6.0);
  EXPECT_DOUBLE_EQ(p.price(r, StandardMarket::Lost, Side::Home), 6.0);
  EXPECT_DOUBLE_EQ(p.price(r, StandardMarket::Lost, Side::Away), 1.5);
  for (Side side : {Side::Home, Side::Away}) {
    EXPECT_DOUBLE_EQ(p.price(r, StandardMarket::Draw, side), 3.4);
    EXPECT_DOUBLE_EQ(p.price(r, StandardMarket::Over25, side), 1.9);
    EXPECT_DOUBLE_EQ(p.price(r, StandardMarket::Under25, side), 1.95);
    EXPECT_DOUBLE_EQ(p.price(r, StandardMarket::BothScore, side), 1.7);
    EXPECT_DOUBLE_EQ(p.price(r, StandardMarket::NotBothScore, side), 2.1);
  }
}

}  // namespace
}  // namespace zelkor::football
