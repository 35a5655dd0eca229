// Five-minute bands, the intervals they are regrouped into and the
// rounded shares of the goal-timing screen.

#include <gtest/gtest.h>

#include "football/goalbands.h"
#include "football/scoregrid.h"

namespace zelkor::football {
namespace {

// The pairs are a minute and its expected band. Band k covers minutes 5k - 4 to 5k, so 45 closes
// band 9 and 46 opens band 10. Minutes 0 and 91 lie outside the game and give 0, which is no band
// number.
TEST(GoalBands, BandOfAMinute) {
  const std::pair<int, int> cases[] = {{1, 1}, {5, 1}, {6, 2}, {44, 9}, {45, 9}, {46, 10}, {86, 18}, {90, 18}, {0, 0}, {91, 0}};
  for (const auto& [minute, band] : cases) EXPECT_EQ(bandOfMinute(minute), band) << "minute " << minute;
  EXPECT_EQ(bandFirstMinute(18), 86);
  EXPECT_EQ(bandLastMinute(9), 45);
}

TEST(GoalBands, GoalsOfABand) {
  std::string s(90, '0');
  s[4] = 'D';   // minute 5: two goals in band 1
  s[5] = 'D';   // minute 6: two in band 2
  s[9] = '1';   // minute 10
  s[89] = '1';  // minute 90
  s[50] = 'x';  // no goal
  // The array starts at 0 while bands are numbered from 1, so b[1] is band 2: two goals for the
  // "D" of minute 6 and one for minute 10 make 3.
  const std::array<uint8_t, kBands> b = bandCounts(s);
  EXPECT_EQ(b[0], 2);
  EXPECT_EQ(b[1], 3);
  EXPECT_EQ(b[10], 0);
  EXPECT_EQ(b[17], 1);
  for (int k = 1; k <= kBands; ++k) EXPECT_EQ(bandGoals(s, k), b[size_t(k - 1)]) << "band " << k;
  // A short string reads what it holds.
  EXPECT_EQ(bandGoals("0001", 1), 1);
  // Index 5 is minute 6, the first minute of band 2.
  EXPECT_EQ(bandCounts("000011")[1], 1);
  EXPECT_EQ(bandGoals("0001", 2), 0);
}

TEST(GoalBands, FieldNames) {
  // The first name starts at 00 although band 1 starts at minute 1. Count fields carry a trailing
  // "i" that the value fields lack.
  EXPECT_EQ(kBandCountFields[0], "m0005i");
  EXPECT_EQ(kBandCountFields[8], "m4145i");
  EXPECT_EQ(kBandCountFields[17], "m8690i");
  EXPECT_EQ(kBandValueFields[1], "m0610");
  EXPECT_EQ(kBandValueFields[17], "m8690");
}

TEST(GoalBands, CaptionsOfTheIntervals) {
  struct Case {
    int minutes;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {5, {"00-05", "06-10", "11-15", "16-20", "21-25", "26-30", "31-35", "36-40", "41-45", "46-50", "51-55", "56-60",
           "61-65", "66-70", "71-75", "76-80", "81-85", "86-90"}},
      {10, {"00-10", "11-20", "21-30", "31-40", "41-50", "51-60", "61-70", "71-80", "81-90"}},
      {15, {"00-15", "16-30", "31-45", "46-60", "61-75", "76-90"}},
      {30, {"00-30", "31-60", "61-90"}},
      {45, {"00-45", "46-90"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    std::vector<std::string> expected = c.captions;
    // The result has 18 entries whatever the interval length, so padding the expected list with
    // empty strings also checks that the entries past the last interval stay blank.
    expected.resize(18);
    const std::array<std::string, 18> got = intervalCaptions(c.minutes);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), expected);
    EXPECT_EQ(intervalShape(c.minutes)->columns, int(c.captions.size()));
  }
  // A length outside the five cases above has no shape, so the result must be tested before it is
  // dereferenced.
  EXPECT_FALSE(intervalShape(20));
  // Interval 3 of 15 minutes starts at 2 * 15 + 1 = 31. The first interval starts at minute 1
  // here, while its caption reads 00.
  EXPECT_EQ(intervalMinutes(15, 3), (MinuteRange{31, 45}));
  EXPECT_EQ(intervalMinutes(5, 1), (MinuteRange{1, 5}));
  EXPECT_EQ(intervalMinutes(45, 2), (MinuteRange{46, 90}));
  EXPECT_FALSE(intervalMinutes(45, 3));
  EXPECT_FALSE(intervalMinutes(5, 0));
}

TEST(GoalBands, RoundedShares) {
  // Integers, halves up: 57.5 and 14.5 round up.
  EXPECT_EQ(shareRoundedHalfUp(23, 40), 58);
  EXPECT_EQ(shareRoundedHalfUp(29, 200), 15);
  EXPECT_EQ(shareRoundedHalfUp(3, 8), 38);
  EXPECT_EQ(shareRoundedHalfUp(5, 8), 63);
  EXPECT_EQ(shareRoundedHalfUp(1, 3), 33);
  EXPECT_EQ(shareRoundedHalfUp(2, 3), 67);
  // A whole of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(shareRoundedHalfUp(4, 0), 0);
}

TEST(GoalBands, Regrouping) {
  std::array<int, kBands> every{};
  every.fill(1);
  std::array<int, kBands> want{};
  want[0] = want[1] = want[2] = 6;
  // Each 30-minute interval adds up six bands of one goal. The entries past the third interval
  // stay 0.
  EXPECT_EQ(regroupBands(every, 30, false, 18), want);
  want[0] = want[1] = want[2] = 33;
  // 6 of 18 is 33.3 percent, and each share is rounded by itself, so the three add up to 99 and
  // not 100.
  EXPECT_EQ(regroupBands(every, 30, true, 18), want);
  // Forty-five minutes: bands 1-9 and 10-18.
  std::array<int, kBands> halves{};
  // Index 8 is band 9 (minutes 41-45) and index 9 is band 10 (46-50), so these goals sit on either
  // side of the break and must not be merged.
  halves[8] = 2;
  halves[9] = 1;
  const std::array<int, kBands> h = regroupBands(halves, 45, false, 3);
  EXPECT_EQ(h[0], 2);
  EXPECT_EQ(h[1], 1);
  // A whole of 0 shows 0, counts and percentages alike.
  EXPECT_EQ(regroupBands(every, 5, false, 0), (std::array<int, kBands>{}));
  EXPECT_EQ(regroupBands(every, 5, true, 0), (std::array<int, kBands>{}));
}

}  // namespace
}  // namespace zelkor::football
