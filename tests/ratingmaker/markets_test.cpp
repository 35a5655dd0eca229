// The market table's figures: the Part's certain scores, the fair-price
// threshold, the offered prices beside full-time distributions only, and
// every handicap row settled score by score in whole numbers.
#include <gtest/gtest.h>

#include <random>

#include "data/coretables.h"
#include "fixture.h"
#include "football/goalgrid.h"
#include "football/poisson.h"

namespace zelkor::ratingmaker {
namespace {

using Column = std::array<int, 10>;

Column certain(int goals) {
  Column c{};
  c[size_t(goals)] = 1000;
  return c;
}

struct Expect {
  const char* market;
  double prob, fair;
};

void check(const MarketFigures& m, std::initializer_list<Expect> rows) {
  for (const Expect& e : rows) {
    const int i = marketOf(e.market);
    ASSERT_GE(i, 0) << e.market;
    EXPECT_DOUBLE_EQ(m.prob[size_t(i)], e.prob) << e.market;
    EXPECT_DOUBLE_EQ(m.fair[size_t(i)], e.fair) << e.market;
  }
}

TEST(RatingMakerMarkets, CertainScoresGiveThePartsFigures) {
  {
    SCOPED_TRACE("2-2");
    check(priceMarkets(certain(2), certain(2)),
          {{"Under 4.5", 100, 1}, {"Over 4.5", 0, 0}, {"Under 3.5", 0, 0}, {"Draw", 100, 1}, {"GG", 100, 1},
           {"Even", 100, 1}, {"Odd", 0, 0}, {"2-2", 100, 1}, {"x-x", 0, 0}, {"Home team to win AH(0)", 0, 0},
           {"Away team to win AH(0)", 0, 0}, {"Away team to win AH(+0.25)", 100, 1},
           {"Home team to win AH(-0.25)", 0, 0}});
  }
  {
    SCOPED_TRACE("3-1");
    check(priceMarkets(certain(3), certain(1)),
          {{"Under 4.5", 100, 1}, {"Under 3.5", 0, 0}, {"Over 3.5", 100, 1}, {"Home team to win", 100, 1},
           {"Home team to win AH(-1.75)", 100, 1}, {"Home team to win AH(-2.0)", 0, 0},
           {"Away team to win AH(+2.0)", 0, 0}, {"Home team to win AH(-1.5)", 100, 1}, {"3-1", 100, 1},
           {"Odd", 0, 0}, {"Even", 100, 1}});
  }
}

TEST(RatingMakerMarkets, FairPricesAboveOnePercentAndTheRestPricedWheneverItIsAboveNothing) {
  Column home{}, away{};
  // "1-0" at 12.5 % × 10 % = 1.25 %.
  home[1] = 125, home[0] = 875;
  away[0] = 100, away[5] = 900;
  check(priceMarkets(home, away), {{"1-0", 1.25, 80}, {"0-0", 8.75, 1 / 0.0875}});
  // Exactly 1 % and 0.8 %: no fair price.
  home = {}, home[1] = 100, home[0] = 900;
  check(priceMarkets(home, away), {{"1-0", 1, 0}});
  home = {}, home[1] = 80, home[0] = 920;
  check(priceMarkets(home, away), {{"1-0", 0.8, 0}});
  // A rest of 0.5 %: 200, with no threshold for "x-x".
  home = {}, home[0] = 995, home[5] = 5;
  check(priceMarkets(home, certain(0)), {{"x-x", 0.5, 200}, {"0-0", 99.5, 1 / 0.995}});
  // A sliver of a rest is priced too.
  home = {}, home[0] = 999, home[5] = 1;
  away = {}, away[0] = 999, away[9] = 1;
  const MarketFigures m = priceMarkets(home, away);
  EXPECT_NEAR(m.prob[kOtherScores], 0.1999, 1e-12);
  // Every figure fits its field: a probability in N(9,4), a price in N(12,4).
  for (int i = 0; i < kMarkets; ++i) {
    EXPECT_LE(m.prob[size_t(i)], 100.0);
    EXPECT_LT(m.fair[size_t(i)], 1e7);
  }
}

TEST(RatingMakerMarkets, TheNamesAndTheHandicapPairs) {
  EXPECT_EQ(marketNames()[kHomeWin], "Home team to win");
  EXPECT_EQ(marketNames()[kUnder05 + 4], "Under 4.5");
  EXPECT_EQ(marketNames()[kOver05], "Over 0.5");
  EXPECT_EQ(marketNames()[kHandicap + 2], "Home team to win AH(-0.25)");
  EXPECT_EQ(marketNames()[kHandicap + 3], "Away team to win AH(+0.25)");
  EXPECT_EQ(marketNames()[kHandicap + kHandicapRows - 1], "Away team to win AH(-2.0)");
  EXPECT_EQ(marketNames()[kScores + 5 * 2 + 1], "2-1");
  EXPECT_EQ(marketOf("x-x"), kOtherScores);
  EXPECT_EQ(marketOf(" - Match result"), -1);
  const auto& lines = football::poisson::handicapLines();
  for (const HandicapPair& p : handicapPairs())
    EXPECT_EQ(std::llround(lines[size_t(p.line)].homeGives * 1000), -p.thousandths);
}

// Offered prices stand beside full-time distributions only: the type the
// sample was counted from decides.
TEST(RatingMakerMarkets, HalfTimeAndMinuteDistributionsGetNoOfferedPrices) {
  testing::Fixture fx;
  Table odds = Table::create(fx.ctx().files(), fx.ctx().folders().baze / "odds.dbf", oddsSchema());
  const OddsFields f(odds);
  const int r = odds.append();
  odds.setStr(f.codmeci, r, "0101000001");
  odds.setStr(f.bookie, r, "365");
  odds.setStr(f.bettype, r, "line");
  odds.setNum(f.oddhome, r, 2.2);
  odds.setNum(f.odddraw, r, 3.1);
  odds.setNum(f.oddaway, r, 3.5);
  odds.setNum(f.lastchange, r, 20250301120000);
  RatingMakerState s;
  s.vpcodmeci = "0101000001";
  for (GoalsType t : {GoalsType::HalfTime, GoalsType::FullTime, GoalsType::Minutes}) {
    s.goalsType = t;
    const auto offered = offeredFor(fx.ctx(), s, fx.cache.offers);
    EXPECT_EQ(offered[kHomeWin], t == GoalsType::FullTime ? 2.2 : 0) << int(t);
  }
}

// ---- every handicap row against a settlement score by score ----

// A stake of 1 on a side with `quarters` goals of handicap (in quarter
// goals) at price numerator / denominator, settled on a margin of `margin`
// goals: the return, times 2 × denominator.
long long settled(int margin, int quarters, long long numerator, long long denominator) {
  auto part = [&](int q, long long share) {  // share: 2 for the whole stake, 1 for a half
    const int d = 4 * margin + q;
    return d > 0 ? share * numerator : d == 0 ? share * denominator : 0;
  };
  if (quarters % 2 != 0) return part(quarters - 1, 1) + part(quarters + 1, 1);
  return part(quarters, 2);
}

Column randomColumn(std::mt19937& rng) {
  Column c{};
  switch (rng() % 4) {
    case 0: c[rng() % 10] = 1000; return c;  // a certain count
    case 1: {                                 // two counts
      const int a = int(rng() % 1001);
      c[rng() % 4] += a;
      c[rng() % 4] += 1000 - a;
      return c;
    }
    default: {
      int left = 1000;
      for (size_t k = 0; k < 9 && left > 0; ++k) {
        const int v = int(rng() % uint32_t(left + 1)) / (k < 4 ? 1 : 3);
        c[k] = v;
        left -= v;
      }
      c[9] += left;
      return c;
    }
  }
}

TEST(RatingMakerHandicapOracle, EveryRowAtItsFairPriceReturnsTheStakeExactly) {
  std::mt19937 rng(19103);
  const auto& lines = football::poisson::handicapLines();
  int priced = 0, refunded = 0;
  for (int round = 0; round < 400; ++round) {
    const Column home = randomColumn(rng), away = randomColumn(rng);
    football::GoalGrid<long long>::Column h{}, a{};
    for (size_t k = 0; k < 10; ++k) h[k] = home[k], a[k] = away[k];
    const football::GoalGrid<long long> g(h, a, 1'000'000);
    const MarketFigures figures = priceMarkets(home, away);
    for (size_t i = 0; i < handicapPairs().size(); ++i) {
      const HandicapPair& p = handicapPairs()[i];
      for (int side = 0; side < 2; ++side) {
        const int row = kHandicap + 2 * int(i) + side;
        SCOPED_TRACE(::testing::Message() << round << ": " << marketNames()[size_t(row)]);
        const auto& line = lines[size_t(p.line)];
        const auto f = football::poisson::handicapFraction(side == 0 ? line.home : line.away, g.sums(), 1'000'000LL);
        // The home row bets the home side at +L, the away row the away
        // side at -L: in quarters of a goal.
        const int quarters = int(std::llround(p.thousandths / 250.0)) * (side == 0 ? 1 : -1);
        long long total = 0, refundOnly = 0, weight = 0;
        for (int x = 0; x < 10; ++x)
          for (int y = 0; y < 10; ++y) {
            const long long c = g.cell(x, y);
            if (!c) continue;
            const int margin = side == 0 ? x - y : y - x;
            weight += c;
            total += c * settled(margin, quarters, f.numerator, f.denominator);
            // Refunded for sure: every weighted score comes back whole.
            if (settled(margin, quarters, 1, 1) == 2 && settled(margin, quarters, 2, 1) == 2) refundOnly += c;
          }
        ASSERT_EQ(weight, 1'000'000);
        if (f.numerator == 0) {
          ++refunded;
          EXPECT_EQ(refundOnly, weight);
          EXPECT_EQ(figures.prob[size_t(row)], 0);
          EXPECT_EQ(figures.fair[size_t(row)], 0);
          continue;
        }
        EXPECT_GT(f.numerator, 0);
        EXPECT_GE(f.denominator, 0);
        if (f.denominator > 0) {
          ++priced;
          // Stake 1 at price N / D comes back as exactly 1.
          EXPECT_EQ(total, 2 * f.denominator * weight);
        }
        EXPECT_DOUBLE_EQ(figures.prob[size_t(row)], 100.0 * double(f.denominator) / double(f.numerator));
        if (100 * f.denominator > f.numerator) { EXPECT_DOUBLE_EQ(figures.fair[size_t(row)], double(f.numerator) / double(f.denominator)); }
        else { EXPECT_EQ(figures.fair[size_t(row)], 0); }
      }
    }
  }
  EXPECT_GT(priced, 1000);
  EXPECT_GT(refunded, 0);
}

}  // namespace
}  // namespace zelkor::ratingmaker
