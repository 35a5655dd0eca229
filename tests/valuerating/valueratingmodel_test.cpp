/*
 * Checks the pricing of a sample and the flags set on the priced markets. Goal counts per side
 * become shares in tenths of a percent, the shares of both sides multiply into chances in
 * millionths, and from these come probabilities, fair prices and the five likeliest scores. A
 * second, plainer pricing on the goal grid serves as the yardstick for the model. The highlight
 * tests then compare offered with fair prices, and hold the fast rule against one that rounds
 * literally.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <random>
#include <vector>

#include "football/goalgrid.h"
#include "valuerating/valueratingmodel.h"

namespace zelkor::valuerating {
namespace {

// A side with ten goals or more adds to games but to no bucket, so the buckets of a side may add
// up to less than games.
SampleGoals sampleOf(const std::vector<std::pair<int, int>>& games) {
  SampleGoals s;
  for (auto [h, a] : games) {
    if (h < 10) ++s.home[size_t(h)];
    if (a < 10) ++s.away[size_t(a)];
    ++s.games;
  }
  return s;
}

// Home goals fall 2, 3, 1 and 1 times on 0 to 3. Cut to whole tenths that is 285, 428, 142 and
// 142, or 997 together, and the missing 3 go to the first filled bucket, giving 288. The draw is
// 288 x 430 + 428 x 428 + 142 x 142 = 327188 millionths, or 32.7188 %.
TEST(ValueRatingModel, SevenGameExample) {
  const SampleGoals s = sampleOf({{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {2, 1}, {3, 2}});
  EXPECT_EQ(goalTenths(s.home, s.games), (std::array<int, 10>{288, 428, 142, 142, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(goalTenths(s.away, s.games), (std::array<int, 10>{430, 428, 142, 0, 0, 0, 0, 0, 0, 0}));
  const MarketFigures f = priceSample(s);
  EXPECT_DOUBLE_EQ(f.prob[kMHome], 44.7876);
  EXPECT_DOUBLE_EQ(f.prob[kMDraw], 32.7188);
  EXPECT_DOUBLE_EQ(f.prob[kMAway], 22.4936);
  EXPECT_DOUBLE_EQ(f.prob[kMGG], 40.584);
  EXPECT_DOUBLE_EQ(f.prob[kMUnder25], 71.6284);
  EXPECT_DOUBLE_EQ(f.prob[kMUnder05], 12.384);
  EXPECT_NEAR(f.fair[kMHome], 2.2328, 1e-4);
  EXPECT_EQ(f.score, "1-0 (18.40); 1-1 (18.32); 0-0 (12.38); 0-1 (12.33); 2-0 ( 6.11); ");
  // Five entries of 13 characters each; the padded " 6.11" keeps the width.
  EXPECT_EQ(f.score.size(), 65u);
  EXPECT_EQ(f.gh, (std::array<double, 5>{28.8, 42.8, 14.2, 14.2, 0.0}));
  EXPECT_EQ(f.validated, 7);
}

TEST(ValueRatingModel, SmallAndEmptySamples) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> games;
    std::array<int, 3> homeTenths;
    double home, draw, away;
    double homeFair, drawFair;
    const char* score;
  };
  // A sure score is written 100.0 with one decimal to keep the entry's width, and missing scores
  // are filled up with 1-1 at 0.00. In the ten-goal case 1 and 2 hold 333 tenths each, and the 334
  // left over go to the first, making 667.
  const Case cases[] = {
      {"one game 2-1", {{2, 1}}, {0, 0, 1000}, 100, 0, 0, 1, 0,
       "2-1 (100.0); 1-1 ( 0.00); 1-1 ( 0.00); 1-1 ( 0.00); 1-1 ( 0.00); "},
      {"three games", {{0, 0}, {1, 0}, {2, 0}}, {334, 333, 333}, 66.6, 33.4, 0, 1 / 0.666, 1 / 0.334,
       "0-0 (33.40); 1-0 (33.30); 2-0 (33.30); 1-1 ( 0.00); 1-1 ( 0.00); "},
      {"no game", {}, {0, 0, 0}, 0, 0, 0, 0, 0,
       "1-1 ( 0.00); 1-1 ( 0.00); 1-1 ( 0.00); 1-1 ( 0.00); 1-1 ( 0.00); "},
      // Ten goals count in N and in no bucket: their share goes to the first filled one.
      {"ten goals", {{10, 0}, {1, 0}, {2, 0}}, {0, 667, 333}, 100, 0, 0, 1, 0,
       "1-0 (66.70); 2-0 (33.30); 1-1 ( 0.00); 1-1 ( 0.00); 1-1 ( 0.00); "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SampleGoals s = sampleOf(c.games);
    const auto t = goalTenths(s.home, s.games);
    EXPECT_EQ((std::array<int, 3>{t[0], t[1], t[2]}), c.homeTenths);
    const MarketFigures f = priceSample(s);
    EXPECT_DOUBLE_EQ(f.prob[kMHome], c.home);
    EXPECT_DOUBLE_EQ(f.prob[kMDraw], c.draw);
    EXPECT_DOUBLE_EQ(f.prob[kMAway], c.away);
    EXPECT_NEAR(f.fair[kMHome], c.homeFair, 1e-12);
    EXPECT_NEAR(f.fair[kMDraw], c.drawFair, 1e-12);
    // A market with no chance gets a fair price of 0, not a division by zero.
    EXPECT_EQ(f.fair[kMAway], 0);
    EXPECT_EQ(f.score, c.score);
    EXPECT_EQ(f.validated, int(c.games.size()));
  }
}

TEST(ValueRatingModel, RandomSamplesSumToAHundred) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> goals(0, 11), size(1, 300);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::pair<int, int>> games(size_t(size(rng)));
    for (auto& g : games) g = {goals(rng), goals(rng)};
    const MarketFigures f = priceSample(sampleOf(games));
    SCOPED_TRACE(round);
    // Each side's buckets make 1000 tenths unless every game ran to ten goals.
    const auto th = goalTenths(sampleOf(games).home, int(games.size()));
    const auto ta = goalTenths(sampleOf(games).away, int(games.size()));
    int sh = 0, sa = 0;
    for (int k = 0; k < 10; ++k) sh += th[size_t(k)], sa += ta[size_t(k)];
    // A side whose games all had ten goals or more has no shares at all, so the sums to a hundred
    // cannot hold.
    if (sh == 0 || sa == 0) continue;
    EXPECT_EQ(sh, 1000);
    EXPECT_NEAR(f.prob[kMHome] + f.prob[kMDraw] + f.prob[kMAway], 100, 1e-9);
    EXPECT_NEAR(f.prob[kMGG] + f.prob[kMNG], 100, 1e-9);
    for (auto [u, o] : {std::pair{kMUnder05, kMOver05}, {kMUnder15, kMOver15}, {kMUnder25, kMOver25},
                        {kMUnder35, kMOver35}, {kMUnder45, kMOver45}})
      EXPECT_NEAR(f.prob[size_t(u)] + f.prob[size_t(o)], 100, 1e-9);
  }
}

// The pricing on the football kit's goal grid, as it stood before the
// model took its sums from running sums of one side: the plain way.
MarketFigures pricedOnTheGrid(const SampleGoals& sample) {
  MarketFigures out;
  out.validated = sample.games;
  const auto th = goalTenths(sample.home, sample.games), ta = goalTenths(sample.away, sample.games);
  football::GoalGrid<long long>::Column h{}, a{};
  for (size_t k = 0; k < 10; ++k) h[k] = th[k], a[k] = ta[k];
  // Each side adds up to 1000 tenths, so the products add up to 1000 x 1000.
  const football::GoalGrid<long long> g(h, a, 1'000'000);
  std::array<long long, kValueMarkets> m{};
  m[kMHome] = g.sums().home;
  m[kMDraw] = g.sums().draw;
  m[kMAway] = g.sums().away;
  m[kMGG] = g.bothScore();
  m[kMNG] = g.notBothScore();
  const int overAt[5] = {kMOver05, kMOver15, kMOver25, kMOver35, kMOver45};
  const int underAt[5] = {kMUnder05, kMUnder15, kMUnder25, kMUnder35, kMUnder45};
  for (int i = 0; i < 5; ++i) m[size_t(underAt[i])] = g.under(i), m[size_t(overAt[i])] = g.over(i);
  for (size_t k = 0; k < m.size(); ++k) {
    // Millionths to percent: 447876 becomes 44.7876, with a fair price of 1e6 / 447876, about
    // 2.2328.
    out.prob[k] = double(m[k]) / 10000;
    out.fair[k] = m[k] > 0 ? 1e6 / double(m[k]) : 0;
  }
  for (size_t k = 0; k < 5; ++k) out.gh[k] = th[k] / 10.0, out.ga[k] = ta[k] / 10.0;
  auto entry = [&](int hg, int ag, long long hundredths) {
    char buf[48];
    // 100.00 would take six characters where the other entries take five.
    if (hundredths == 10000) std::snprintf(buf, sizeof buf, "%d-%d (100.0); ", hg, ag);
    else std::snprintf(buf, sizeof buf, "%d-%d (%2lld.%02lld); ", hg, ag, hundredths / 100, hundredths % 100);
    out.score += buf;
  };
  const auto picks = g.likeliest(5);
  // Millionths are rounded to hundredths of a percent: 61060 becomes 611, printed as 6.11.
  for (const auto& p : picks) entry(p.home, p.away, football::roundedQuotient(p.chance, 100));
  for (size_t i = picks.size(); i < 5; ++i) entry(1, 1, 0);
  return out;
}

// The model's sums and likeliest scores against the grid's, bit for bit,
// over random samples (games of ten goals or more among them), one-sided
// ones, a sure score and the empty sample.
TEST(ValueRatingModel, TheSumsOfOneSideAreTheGoalGridsSums) {
  std::mt19937 rng(9);
  std::vector<SampleGoals> samples = {SampleGoals{}, sampleOf({{0, 0}}), sampleOf({{2, 1}, {2, 1}}),
                                      sampleOf({{10, 0}, {11, 12}}), sampleOf({{0, 3}, {0, 4}, {0, 9}})};
  for (int round = 0; round < 3000; ++round) {
    // Small samples leave few possible scores, so the filling entries come into play; large ones
    // give many different remainders. Every third round also allows ten and eleven goals.
    std::uniform_int_distribution<int> goals(0, round % 3 == 0 ? 11 : 5), size(1, round % 5 == 0 ? 5 : 2000);
    std::vector<std::pair<int, int>> games(size_t(size(rng)));
    for (auto& g : games) g = {goals(rng), goals(rng)};
    samples.push_back(sampleOf(games));
  }
  // Compares the bits, which is stricter than ==: 0.0 and -0.0 would count as different.
  auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  for (size_t i = 0; i < samples.size(); ++i) {
    SCOPED_TRACE(i);
    const MarketFigures fast = priceSample(samples[i]), plain = pricedOnTheGrid(samples[i]);
    for (size_t k = 0; k < size_t(kValueMarkets); ++k) {
      ASSERT_TRUE(same(fast.prob[k], plain.prob[k])) << k << " " << fast.prob[k] << " " << plain.prob[k];
      ASSERT_TRUE(same(fast.fair[k], plain.fair[k])) << k;
    }
    for (size_t k = 0; k < 5; ++k) ASSERT_TRUE(same(fast.gh[k], plain.gh[k]) && same(fast.ga[k], plain.ga[k]));
    ASSERT_EQ(fast.score, plain.score);
    ASSERT_EQ(fast.validated, plain.validated);
  }
}

// ---- the highlight rule ----
struct Market {
  // Indexed by market. Zero means no price, so a market left alone gets no value flag.
  std::array<double, kValueMarkets> offered{}, fair{}, prob{};
};

Market oneMarket(int k, double offered, double fair, double prob = 50) {
  Market m;
  m.offered[size_t(k)] = offered;
  m.fair[size_t(k)] = fair;
  m.prob[size_t(k)] = prob;
  return m;
}

// The sample size of 500 only matters once the sample gate is on.
MarketFlags flagsOf(const HighlightSettings& s, const Market& m, int validated = 500) {
  return highlightFlags(s, validated, m.offered, m.fair, m.prob);
}

TEST(ValueRatingHighlight, BackAndLayAgainstTheBand) {
  struct Case {
    const char* name;
    double offered, fair, low, high;
    int flag;
  };
  // Back is 100 x (offered - fair) / fair and lay the reverse, so 2.40 and 1.60 against 2.00 both
  // give 20 %. In doubles the 2.40 comes out just under 20, so meeting a low bound of 20 needs the
  // rounding. Equal prices give 0 both ways, and lay wins.
  const Case cases[] = {
      {"back 20 %", 2.40, 2.00, 15, 50, 1},
      {"lay 20 %", 1.60, 2.00, 15, 50, 2},
      {"10 % either way", 2.20, 2.00, 15, 50, 0},
      {"back exactly on the low bound", 2.40, 2.00, 20, 50, 1},
      {"equal prices with a low bound of 0", 2.00, 2.00, 0, 50, 2},
      {"low above high", 2.40, 2.00, 50, 15, 0},
      {"no fair price", 2.40, 0, 0, 200, 0},
      {"no offer", 0, 2.00, 0, 200, 0},
      {"offer of 1", 1, 2.00, 0, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HighlightSettings s;
    s.probability.on = false;
    for (auto& g : s.groups) g = {true, c.low, c.high};
    EXPECT_EQ(flagsOf(s, oneMarket(kMDraw, c.offered, c.fair)).value[kMDraw], c.flag);
  }
}

// The value bands are the defaults of HighlightSettings, which must hold 20 %. Of the two
// probabilities, 60 lies on the upper edge and counts, while 39.99 falls just short.
TEST(ValueRatingHighlight, GroupsBandAndSampleGate) {
  HighlightSettings s;
  s.probability = {true, 40, 60};
  Market m = oneMarket(kMOver15, 2.40, 2.00, 60);
  m.offered[kMUnder35] = 2.40, m.fair[kMUnder35] = 2.00, m.prob[kMUnder35] = 39.99;
  MarketFlags f = flagsOf(s, m);
  EXPECT_EQ(f.value[kMOver15], 1);
  EXPECT_EQ(f.value[kMUnder35], 1);
  EXPECT_EQ(f.prob[kMOver15], 1);
  EXPECT_EQ(f.prob[kMUnder35], 0);
  EXPECT_EQ(f.prob[kMHome], 0);  // a probability of 0 lies below the band

  // Over 1.5 and under 3.5 belong to different groups, so switching one off must leave the other's
  // flag.
  s.groups[size_t(ValueGroup::Over)].on = false;
  f = flagsOf(s, m);
  EXPECT_EQ(f.value[kMOver15], 0);
  EXPECT_EQ(f.value[kMUnder35], 1);

  s.sampleGate = true;
  s.leastSample = 100;
  // The gate silences value and probability flags alike, and a sample of exactly the least size
  // passes.
  EXPECT_EQ(flagsOf(s, m, 99).value[kMUnder35], 0);
  EXPECT_EQ(flagsOf(s, m, 99).prob[kMOver15], 0);
  EXPECT_EQ(flagsOf(s, m, 100).value[kMUnder35], 1);
}

// The rule compares the unrounded percentage with bounds found once per
// band; the literal rule rounds each percentage to millionths and compares
// that. Offered prices are stepped a few units in the last place across
// every place where a band's rounding turns, for fair prices whose
// percentages are not exact.
TEST(ValueRatingHighlight, TheBandBoundsAgreeWithTheRoundedPercentages) {
  auto rounded = [](double percent) { return std::round(percent * 1e6) / 1e6; };
  auto literal = [&](const HighlightBand& b, double offered, double fair) {
    if (!(fair > 0) || !(offered > 1)) return 0;
    int flag = 0;
    const double back = rounded(100 * (offered - fair) / fair), lay = rounded(100 * (fair - offered) / fair);
    if (back >= b.low && back <= b.high) flag = 1;
    // Tested after back, so lay wins when both fit: in a band from -10 to 10, a back of 5 is also
    // a lay of -5.
    if (lay >= b.low && lay <= b.high) flag = 2;
    return flag;
  };
  // Includes a band of one point, a reversed one that holds nothing, one with a negative bound,
  // and one with edges halfway between millionths, which holds only 7.000001.
  const HighlightBand bands[] = {{true, 15, 50},  {true, 0, 50},       {true, 20, 20},  {true, 12.5, 33.333333},
                                 {true, -10, 10}, {true, 0, 0},        {true, 100, 1000}, {true, 50, 15},
                                 {true, 7.0000005, 7.0000015}};
  const double fairs[] = {2.0, 1.95, 3.333333, 1.000001, 7.77, 1.23456789};
  for (const HighlightBand& band : bands) {
    HighlightSettings s;
    for (auto& g : s.groups) g = band;
    // Built once per band, so the bounds it works out must serve all the fair prices below.
    const HighlightRule rule(s);
    for (double fair : fairs)
      for (double bound : {band.low, band.high, -band.low, -band.high})
        for (double turn : {bound - 5e-7, bound + 5e-7, bound}) {
          // A rounded percentage changes half a millionth to either side of a bound. The negative
          // bounds reach the lay side: an offer of 15 % under the fair price is a back of -15.
          double offered = fair * (1 + turn / 100);
          // Starts 64 steps below the turning point, so the 128 steps that follow cross it.
          for (int k = 0; k < 64; ++k) offered = std::nextafter(offered, 0.0);
          for (int k = 0; k < 128; ++k, offered = std::nextafter(offered, INFINITY)) {
            const int want = literal(band, offered, fair);
            if (rule.value(kMAway, offered, fair) != want) {
              ADD_FAILURE() << "band " << band.low << "-" << band.high << ", fair " << fair << ", offered "
                            << std::setprecision(17) << offered << ": " << rule.value(kMAway, offered, fair)
                            << " where the rounded rule gives " << want;
              // One mismatch is enough; going on could report thousands of the same kind.
              return;
            }
          }
        }
  }
}

}  // namespace
}  // namespace zelkor::valuerating
