// The Poisson columns and their outcomes: known figures, the tail, λ 0, and
// the outcomes against a direct walk of the score grid.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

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
