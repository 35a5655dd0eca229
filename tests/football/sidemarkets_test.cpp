// The fifteen side markets as one table: each market's list text, the
// price field of each side and its win rule on six scores; the shorter
// lists as its subsets, and the seven standard markets the same bets.

#include <gtest/gtest.h>

#include <string>

#include "data/coretables.h"
#include "football/markets.h"

namespace zelkor::football {
namespace {

TEST(SideMarkets, EachMarketsPricesAndWinRule) {
  // Scores, home goals first: 0-0, 1-0, 2-1, 2-2, 3-1, 4-1. A mark per
  // score for the home team's bet, then the away team's.
  const Score scores[] = {{0, 0}, {1, 0}, {2, 1}, {2, 2}, {3, 1}, {4, 1}};
  struct Case {
    const char* text;
    const char *home, *away;  // price fields
    const char *homeWins, *awayWins;
  };
  const Case cases[kSideMarkets] = {
      {"Won", "cotaa", "cotad", "-++-++", "------"},
      {"Draw", "cotae", "cotae", "+--+--", "+--+--"},
      {"Lost", "cotad", "cotaa", "------", "-++-++"},
      {"Over 0.5", "cotao0", "cotao0", "-+++++", "-+++++"},
      {"Under 0.5", "cotau0", "cotau0", "+-----", "+-----"},
      {"Over 1.5", "cotao1", "cotao1", "--++++", "--++++"},
      {"Under 1.5", "cotau1", "cotau1", "++----", "++----"},
      {"Over 2.5", "cotao", "cotao", "--++++", "--++++"},
      {"Under 2.5", "cotau", "cotau", "++----", "++----"},
      {"Over 3.5", "cotao3", "cotao3", "---+++", "---+++"},
      {"Under 3.5", "cotau3", "cotau3", "+++---", "+++---"},
      {"Over 4.5", "cotao4", "cotao4", "-----+", "-----+"},
      {"Under 4.5", "cotau4", "cotau4", "+++++-", "+++++-"},
      {"GG", "gg", "gg", "--++++", "--++++"},
      {"NG", "ng", "ng", "++----", "++----"},
  };
  Table t("meciuri", meciuriSchema());
  const int r = t.append();
  double price = 1.05;
  for (const Case& c : cases)
    for (const char* field : {c.home, c.away})
      if (t.num(t.field(field), r) == 0) t.setNum(t.field(field), r, price += 0.1);
  const SideMarketPrices prices(t);
  ASSERT_EQ(int(allSideMarkets().size()), kSideMarkets);
  for (int position = 1; position <= kSideMarkets; ++position) {
    const Case& c = cases[position - 1];
    SCOPED_TRACE(c.text);
    const SideMarket m = *sideMarketAt(position);
    EXPECT_EQ(positionOf(m), position);
    EXPECT_EQ(allSideMarkets()[size_t(position - 1)], m);
    EXPECT_EQ(sideMarketInfo(m).listText, c.text);
    EXPECT_EQ(prices.price(r, m, Side::Home), t.num(t.field(c.home), r));
    EXPECT_EQ(prices.price(r, m, Side::Away), t.num(t.field(c.away), r));
    std::string home, away;
    for (const Score& s : scores) {
      home += sideMarketWon(m, s, Side::Home) ? '+' : '-';
      away += sideMarketWon(m, s, Side::Away) ? '+' : '-';
    }
    EXPECT_EQ(home, c.homeWins);
    EXPECT_EQ(away, c.awayWins);
  }
  EXPECT_FALSE(sideMarketAt(0));
  EXPECT_FALSE(sideMarketAt(16));
}

TEST(SideMarkets, TheShorterListsAreItsEntriesAndTheStandardMarketsTheSameBets) {
  const int five[] = {1, 2, 3, 8, 9}, seven[] = {1, 2, 3, 8, 9, 14, 15};
  for (size_t i = 0; i < std::size(five); ++i) EXPECT_EQ(positionOf(kFiveSideMarkets[i]), five[i]);
  for (size_t i = 0; i < std::size(seven); ++i) {
    const SideMarket m = kSevenSideMarkets[i];
    EXPECT_EQ(positionOf(m), seven[i]);
    // The standard market of the same bet, judged and listed alike.
    const StandardMarket s = *standardMarketOf(m);
    EXPECT_EQ(indexOf(s), int(i) + 1);
    EXPECT_EQ(standardMarketInfo(s).listText, sideMarketInfo(m).listText);
    EXPECT_EQ(standardMarketInfo(s).homeOdds, sideMarketInfo(m).homeOdds);
    EXPECT_EQ(standardMarketInfo(s).awayOdds, sideMarketInfo(m).awayOdds);
    for (Score sc : {Score{0, 0}, Score{2, 1}, Score{1, 3}})
      for (Side side : {Side::Home, Side::Away}) EXPECT_EQ(standardMarketWon(s, sc, side), sideMarketWon(m, sc, side));
  }
  EXPECT_FALSE(standardMarketOf(SideMarket::Over05));
  EXPECT_FALSE(standardMarketOf(SideMarket::Under45));
}

}  // namespace
}  // namespace zelkor::football
