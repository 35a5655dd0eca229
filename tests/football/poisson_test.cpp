// The Poisson columns and their outcomes: known figures, the tail, λ 0, and
// the outcomes against a direct walk of the score grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>

#include "football/poisson.h"

namespace zelkor::football {
namespace {

double sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

TEST(PoissonGrid, KnownFiguresWithTheTailOnOneToThree) {
  const std::vector<double> home = poisson::goalChances(1.5, 5, poisson::kRatingTail);
  const std::vector<double> away = poisson::goalChances(1.0, 5, poisson::kRatingTail);
  const double expectHome[] = {0.22313016014843,  0.336180567147727,  0.252506757092066,
                               0.126996042008574, 0.0470665181563094, 0.0141199554468928};
  ASSERT_EQ(home.size(), 6u);
  for (size_t g = 0; g < 6; ++g) EXPECT_NEAR(home[g], expectHome[g], 1e-13) << g;
  EXPECT_NEAR(sum(home), 1, 1e-15);
  EXPECT_NEAR(sum(away), 1, 1e-15);
  // The tail lands on 1, 2 and 3 only: 0, 4 and 5 keep the plain terms.
  EXPECT_DOUBLE_EQ(away[0], std::exp(-1.0));
  EXPECT_DOUBLE_EQ(away[4], std::exp(-1.0) / 24);
  const double shortfall = 1 - (1 + 1 + 0.5 + 1.0 / 6 + 1.0 / 24 + 1.0 / 120) * std::exp(-1.0);
  EXPECT_NEAR(away[1], std::exp(-1.0) + shortfall / 3, 1e-15);

  const poisson::Outcomes o = poisson::outcomes(home, away, 2.5);
  EXPECT_NEAR(o.home, 0.486633855316022, 1e-13);
  EXPECT_NEAR(o.away, 0.252468179121019, 1e-13);
  EXPECT_NEAR(o.under, 0.545607351099457, 1e-13);
  EXPECT_NEAR(o.over, 0.454392648900543, 1e-13);
  EXPECT_NEAR(o.home + o.draw + o.away, 1, 1e-13);
}

TEST(PoissonGrid, TailPoliciesAndZeroLambda) {
  // No tail: the plain terms; the export's ten values take it on 0 to 2.
  const std::vector<double> plain = poisson::goalChances(2.0, 9);
  EXPECT_LT(sum(plain), 1);
  const std::vector<double> exported = poisson::goalChances(2.0, 9, poisson::kExportTail);
  const double share = (1 - sum(plain)) / 3;
  for (size_t g = 0; g < 10; ++g) EXPECT_NEAR(exported[g], plain[g] + (g <= 2 ? share : 0), 1e-15) << g;
  // λ 0 (a league without goals): nothing but 0 goals, no tail to add.
  const std::vector<double> none = poisson::goalChances(0, 5, poisson::kRatingTail);
  EXPECT_EQ(none, (std::vector<double>{1, 0, 0, 0, 0, 0}));
  const poisson::Outcomes o = poisson::outcomes(none, none, 2.5);
  EXPECT_EQ(o.home, 0);
  EXPECT_EQ(o.away, 0);
  EXPECT_EQ(o.draw, 1);
  EXPECT_EQ(o.over, 0);
  // A large λ never overflows a factorial.
  EXPECT_NEAR(sum(poisson::goalChances(40, 200)), 1, 1e-12);
}

TEST(PoissonGrid, OutcomesEqualADoubleLoop) {
  struct Case {
    double lh, la, line;
  } cases[] = {{1.5, 1.0, 2.5}, {0.3, 2.7, 1.5}, {2.2, 2.2, 3.0}, {3.9, 0.1, 4.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lh);
    const auto h = poisson::goalChances(c.lh, 5, poisson::kRatingTail);
    const auto a = poisson::goalChances(c.la, 5, poisson::kRatingTail);
    // The rating's literal form: a home win sums PH(h) times PA(a) for a
    // below h, the under the cells up to the line.
    double home = 0, away = 0, under = 0, exact = 0;
    for (int x = 1; x <= 5; ++x) {
      double below = 0, belowAway = 0;
      for (int y = 0; y < x; ++y) below += a[size_t(y)], belowAway += h[size_t(y)];
      home += h[size_t(x)] * below;
      away += a[size_t(x)] * belowAway;
    }
    for (int x = 0; x <= 5; ++x)
      for (int y = 0; y <= 5; ++y) {
        if (x + y < c.line) under += h[size_t(x)] * a[size_t(y)];
        if (x + y == c.line) exact += h[size_t(x)] * a[size_t(y)];
      }
    const poisson::Outcomes o = poisson::outcomes(h, a, c.line);
    EXPECT_NEAR(o.home, home, 1e-14);
    EXPECT_NEAR(o.away, away, 1e-14);
    EXPECT_NEAR(o.under, under, 1e-14);
    EXPECT_NEAR(o.over, 1 - under - exact, 1e-14);
  }
}

}  // namespace
}  // namespace zelkor::football

namespace zelkor::football {
namespace {

// ---- Asian handicap --------------------------------------------------------
// Every line settled cell by cell, on its own: each half of the stake on a
// plain line of x goals given by the home side is won, refunded or lost by
// the margin h - a - x (the away bet by its opposite), so a quarter line
// comes out won, half won, refunded, half lost or lost. The fair price is
// the one at which the expected return equals the stake.

struct OracleLine {
  const char* field;  // without its h / a ending
  const char* label;
  double homeGives;   // negative: the away side gives the goals
};
const OracleLine kOracle[] = {
    {"ah00", "0:0", 0},           {"ah014", "0,+0.25", 0.25},   {"ah012", "0, +0.5", 0.5},
    {"ah034", "0, +0.75", 0.75},  {"ah01", "0, +1", 1},         {"ah0114", "0, +1.25", 1.25},
    {"ah0112", "0, +1.5", 1.5},   {"ah0134", "0, +1.75", 1.75}, {"ah02", "0, +2", 2},
    {"ah140", "+0.25, 0", -0.25}, {"ah120", "+0.5, 0", -0.5},   {"ah340", "+0.75, 0", -0.75},
    {"ah10", "+1, 0", -1},        {"ah1140", "+1.25, 0", -1.25}, {"ah1120", "+1.5, 0", -1.5},
    {"ah1340", "+1.75, 0", -1.75}, {"ah20", "+2, 0", -2},
};

enum class Settled { Lost, HalfLost, Refund, HalfWon, Won };

// The bet on a side that gets `start` goals (negative: gives them) when it
// leads by `lead` goals.
Settled settle(int lead, double start) {
  const bool quarter = std::fmod(std::fabs(start) * 4, 2) == 1;
  const double halves[2] = {quarter ? start - 0.25 : start, quarter ? start + 0.25 : start};
  int score = 0;  // each half: +1 won, 0 refunded, -1 lost
  for (double x : halves) score += lead + x > 0 ? 1 : lead + x < 0 ? -1 : 0;
  switch (score) {
    case 2: return Settled::Won;
    case 1: return Settled::HalfWon;
    case 0: return Settled::Refund;
    case -1: return Settled::HalfLost;
    default: return Settled::Lost;
  }
}

// Price (0 where nothing is ever won) from the chances of the outcomes.
double oraclePrice(const GoalGrid<double>& g, bool homeBet, double homeGives) {
  double won = 0, refunded = 0;  // stake coming back times the price; stake coming back
  for (int h = 0; h < kGridGoals; ++h)
    for (int a = 0; a < kGridGoals; ++a) {
      const double p = g.cell(h, a);
      const Settled s = homeBet ? settle(h - a, -homeGives) : settle(a - h, homeGives);
      if (s == Settled::Won) won += p;
      if (s == Settled::HalfWon) won += p / 2, refunded += p / 2;
      if (s == Settled::Refund) refunded += p;
      if (s == Settled::HalfLost) refunded += p / 2;
    }
  // won × price + refunded = 1
  return won > 0 ? (1 - refunded) / won : 0;
}

TEST(AsianHandicapOracle, EveryLineAgainstACellByCellSettlement) {
  const auto& lines = poisson::handicapLines();
  ASSERT_EQ(std::size(kOracle), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].homeField, std::string(kOracle[i].field) + "h");
    EXPECT_EQ(lines[i].awayField, std::string(kOracle[i].field) + "a");
    EXPECT_EQ(lines[i].label, kOracle[i].label);
  }
  // Every kind of settlement turns up on some line.
  EXPECT_EQ(settle(0, -0.25), Settled::HalfLost);
  EXPECT_EQ(settle(0, 0.25), Settled::HalfWon);
  EXPECT_EQ(settle(-1, 1), Settled::Refund);

  std::mt19937 rng(29);
  std::uniform_real_distribution<double> lambda(0.0, 4.5);
  for (int round = 0; round < 300; ++round) {
    const double lh = lambda(rng), la = lambda(rng);
    SCOPED_TRACE(testing::Message() << lh << " / " << la);
    const GoalGrid<double> g = poisson::gameGrid(lh, la);
    const auto prices = poisson::handicapPrices(g.sums());
    for (size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(kOracle[i].field);
      const double home = oraclePrice(g, true, kOracle[i].homeGives);
      const double away = oraclePrice(g, false, kOracle[i].homeGives);
      // The figure kept (1 / price) to 1e-12; the price itself relatively,
      // as a line that is hardly ever won prices in the millions from a
      // difference of sums.
      EXPECT_NEAR(prices[i].home, home, 1e-9 * std::max(1.0, home));
      EXPECT_NEAR(prices[i].away, away, 1e-9 * std::max(1.0, away));
      EXPECT_NEAR(prices[i].homeShare(), home > 0 ? 1 / home : 0, 1e-12);
      EXPECT_NEAR(prices[i].awayShare(), away > 0 ? 1 / away : 0, 1e-12);
    }
  }
}

TEST(AsianHandicapOracle, KnownFiguresAndTheUnformedPrices) {
  // 1.8 against 1.1: the level line at 1.43 and 3.33.
  const auto known = poisson::handicapPrices(poisson::gameGrid(1.8, 1.1).sums());
  EXPECT_NEAR(known[0].home, 1.43, 0.005);
  EXPECT_NEAR(known[0].away, 3.33, 0.005);
  EXPECT_NEAR(known[0].homeShare(), 0.699, 0.0005);

  // No goals expected: a draw for sure. The level line cannot be priced; a
  // side that gets a head start wins or is refunded for sure (1.00), the
  // side that gives it never wins (0).
  const auto none = poisson::handicapPrices(poisson::gameGrid(0, 0).sums());
  EXPECT_EQ(none[0].home, 0);
  EXPECT_EQ(none[0].away, 0);
  for (size_t i = 1; i < 9; ++i) {
    SCOPED_TRACE(kOracle[i].field);
    EXPECT_EQ(none[i].home, 0);
    EXPECT_EQ(none[i].homeShare(), 0);
    EXPECT_DOUBLE_EQ(none[i].away, 1);
    EXPECT_DOUBLE_EQ(none[i + 8].home, 1);
    EXPECT_EQ(none[i + 8].away, 0);
  }
}

TEST(AsianHandicapOracle, TheGameGridClampsItsLambdas) {
  // A negative λ is 0; a huge or infinite one is priced as the cap, with
  // nothing above two goals and no NaN anywhere.
  const GoalGrid<double> negative = poisson::gameGrid(-3, 1.2), zero = poisson::gameGrid(0, 1.2);
  for (int a = 0; a < kGridGoals; ++a) EXPECT_EQ(negative.cell(0, a), zero.cell(0, a));
  const GoalGrid<double> capped = poisson::gameGrid(poisson::kLambdaCap, 0);
  for (double huge : {1e6, HUGE_VAL}) {
    const GoalGrid<double> g = poisson::gameGrid(huge, 0);
    for (int h = 0; h < kGridGoals; ++h) EXPECT_EQ(g.home()[size_t(h)], capped.home()[size_t(h)]);
    for (const auto& p : poisson::handicapPrices(g.sums())) {
      EXPECT_TRUE(std::isfinite(p.home) && std::isfinite(p.away));
    }
  }
  EXPECT_NEAR(capped.home()[0] + capped.home()[1] + capped.home()[2], 1, 1e-11);
}

}  // namespace
}  // namespace zelkor::football
