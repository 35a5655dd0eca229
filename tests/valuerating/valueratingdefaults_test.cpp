/*
 * Checks the fixed-width text in which the list's options are saved. Options are encoded into 143
 * characters, each field at its own position, and decoded again into a RatingvOptions, with the
 * number of entries in the league combo passed along to limit that choice. The tests cover the
 * built-in text, the places of single fields, values too wide for their usual form, and damaged
 * fields, which are replaced one by one while the rest still loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "valuerating/valueratingdefaults.h"

namespace zelkor::valuerating {
namespace {

constexpr int kLeagues = 101;  // 12 fixed items and 89 leagues

TEST(ValueRatingDefaults, TheBuiltInTextRoundTripsByteExact) {
  const RatingvOptions o = builtInRatingvOptions(kLeagues);
  EXPECT_EQ(o.optzile, 4);
  EXPECT_TRUE(o.chktoday);
  EXPECT_EQ(o.spndifferenceelo, 75);
  EXPECT_EQ(o.spnvalidated, 200);
  EXPECT_EQ(o.spnelodiff, 935);
  EXPECT_EQ(o.cmbmarket, 2);
  EXPECT_DOUBLE_EQ(o.spn1oddsoffered, 1.8);
  EXPECT_DOUBLE_EQ(o.highlight.probability.low, 75);
  EXPECT_DOUBLE_EQ(o.highlight.groups[size_t(ValueGroup::NG)].high, 50);
  // Loading forces the alerts combo to 3, which the text holds anyway.
  EXPECT_EQ(encodeRatingvDefaults(o), std::string(kRatingvBuiltIn));
}

// Positions in the comments count from 1 and substr from 0, hence 108 for position 109.
TEST(ValueRatingDefaults, BoxesAtTheirPositions) {
  RatingvOptions o = builtInRatingvOptions(kLeagues);
  o.chkoddsoffered = true;
  o.chkoddscalculated = true;
  o.spn2oddsoffered = 9.99;
  const std::string t = encodeRatingvDefaults(o);
  EXPECT_EQ(t.substr(108, 3), "001");  // positions 109-111
  EXPECT_EQ(t.substr(122, 3), "001");  // positions 123-125
  EXPECT_EQ(t.substr(118, 4), "9.99");
  RatingvOptions back;
  ASSERT_TRUE(decodeRatingvDefaults(t, back, kLeagues));
  EXPECT_TRUE(back.chkoddsoffered);
  EXPECT_TRUE(back.chkoddscalculated);
}

TEST(ValueRatingDefaults, WideValuesComeBackInTheSameLength) {
  struct Case {
    const char* name;
    double odds2;
    int sample;
    const char* oddsText;
    const char* sampleText;
  };
  // Odds give up decimals to stay within four characters. A three-digit count writes its hundreds
  // as one character, with A for ten, so 1000 becomes "A00".
  const Case cases[] = {
      {"odds of 12", 12, 999, "12.0", "999"},
      {"odds of 150", 150, 1, " 150", "001"},
      {"a sample of 1000", 3, 1000, "3.00", "A00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatingvOptions o = builtInRatingvOptions(kLeagues);
    o.spn2oddsoffered = c.odds2;
    o.spnvalidated = c.sample;
    o.spnelodiff = 1000;
    const std::string t = encodeRatingvDefaults(o);
    // A field that grew would shift the ones behind it, so the length must hold for wide values
    // too.
    ASSERT_EQ(t.size(), 143u);
    EXPECT_EQ(t.substr(118, 4), c.oddsText);
    EXPECT_EQ(t.substr(33, 3), c.sampleText);
    RatingvOptions back;
    ASSERT_TRUE(decodeRatingvDefaults(t, back, kLeagues));
    EXPECT_DOUBLE_EQ(back.spn2oddsoffered, c.odds2);
    EXPECT_EQ(back.spnvalidated, c.sample);
    EXPECT_DOUBLE_EQ(back.spnelodiff, 1000);
  }
}

TEST(ValueRatingDefaults, DamagedFieldsTakeTheirBuiltInValues) {
  std::string t(kRatingvBuiltIn);
  t.replace(18, 3, "x7 ");   // spndifferenceelo
  t.replace(114, 4, "1,80"); // spn1oddsoffered
  t.replace(69, 3, "000");   // cmbmarket 0
  t.replace(27, 3, "001");   // cmbmyalerts "show"
  t.replace(24, 3, "500");   // a league position the combo lacks
  t.replace(111, 3, "016");  // no 16th market
  RatingvOptions o;
  // Set to something other than 3 so that the check below proves the load overwrote it.
  o.cmbmyalerts = 1;
  ASSERT_TRUE(decodeRatingvDefaults(t, o, kLeagues));
  EXPECT_EQ(o.spndifferenceelo, 75);
  EXPECT_DOUBLE_EQ(o.spn1oddsoffered, 1.8);
  // A market of 0 becomes 1, not the 2 of the built-in text.
  EXPECT_EQ(o.cmbmarket, 1);
  EXPECT_EQ(o.cmbmyalerts, 3);
  EXPECT_EQ(o.cmbleagues, 1);
  EXPECT_EQ(o.cmboddsoffered, 1);
  t.replace(24, 3, "012");  // the separator before the leagues
  decodeRatingvDefaults(t, o, kLeagues);
  EXPECT_EQ(o.cmbleagues, 1);
  // One character too many refuses the whole text.
  EXPECT_FALSE(decodeRatingvDefaults(t + " ", o, kLeagues));
}

}  // namespace
}  // namespace zelkor::valuerating
