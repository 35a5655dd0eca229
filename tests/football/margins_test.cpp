// Equal-margin removal over groups of two and three prices.

#include <gtest/gtest.h>

#include <vector>

#include "football/margins.h"

namespace zelkor::football {
namespace {

// Checks `removeMargin`, which takes an equal part of the margin off the inverse of each price.
// For 1.90 and 1.90 the inverses add up to 1.052632, so the margin is 0.052632 and the payout 100
// / 1.052632 = 95; each inverse loses 0.026316 and becomes 0.5, which is odds of 2.0.
TEST(Margins, EqualShareRemoval) {
  struct Case {
    const char* name;
    std::vector<double> prices;
    double margin, payout;
    std::vector<double> odds;
  } cases[] = {
      {"result with a margin", {2.00, 3.40, 4.00}, 0.044118, 95.7746, {2.0606, 3.5789, 4.2500}},
      {"even two-way", {1.90, 1.90}, 0.052632, 95.0, {2.0, 2.0}},
      {"uneven two-way", {1.50, 2.60}, 0.051282, 95.1220, {1.5600, 2.7857}},
      {"below fair: negative margin", {2.10, 2.10}, -0.047619, 105.0, {2.0, 2.0}},
      // 3 − m·30 is below 0: the away share would be negative.
      {"share leaves nothing", {1.01, 1.01, 30.0}, 1.013531, 49.6640, {1.5331, 1.5331, 0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = removeMargin(c.prices);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->margin, c.margin, 1e-5);
    EXPECT_NEAR(r->payout, c.payout, 1e-3);
    ASSERT_EQ(r->odds.size(), c.odds.size());
    for (size_t i = 0; i < c.odds.size(); ++i) EXPECT_NEAR(r->odds[i], c.odds[i], 1e-4) << i;
  }
}

TEST(Margins, TrueProbabilitiesSumToOne) {
  // The sum is 1 only while every outcome keeps a positive share; odds of 0.0, as in the case
  // above, have no inverse.
  auto r = removeMargin(std::vector<double>{1.75, 3.9, 4.6});
  ASSERT_TRUE(r);
  double sum = 0;
  for (double o : r->odds) sum += 1 / o;
  EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST(Margins, MissingPriceHasNoMargin) {
  // A price of 0, of exactly 1.0 or below 1 gives no result for the whole group, and neither does
  // an empty group.
  const std::vector<std::vector<double>> groups = {{0, 3.4, 4.0}, {1.0, 1.9}, {2.0, 0.5}, {}};
  for (const auto& g : groups) EXPECT_FALSE(removeMargin(g)) << g.size();
}

}  // namespace
}  // namespace zelkor::football
