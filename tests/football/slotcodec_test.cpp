// Fixed-position records: written zero-padded by field, read back by
// their numeric value, out-of-range and unreadable fields told apart.

#include <gtest/gtest.h>

#include "football/slotcodec.h"

namespace zelkor::football {
namespace {

// The tests drive SlotCodec, which turns a list of numbers into one fixed-width text record and
// back. Each layout entry gives a field's 1-based start, width, encoding and inclusive lower and
// upper limits. encode yields an optional string that is empty when a value can't be stored, while
// decode yields the values plus the index and problem of a field it could not accept. kCodec is
// constant and shared by the first two tests; the later ones build their own layouts for the
// letter encodings.
const SlotCodec kCodec({{1, 2, SlotEncoding::Whole, 1, 89},
                        {3, 1, SlotEncoding::Flag, 0, 1},
                        {4, 5, SlotEncoding::Odds, 1, 30},
                        {9, 4, SlotEncoding::Whole, 500, 3000}});

TEST(SlotCodec, WritesAndReadsEveryEncoding) {
  // The last field starts at 9 and is 4 wide, so the record ends at position 12.
  EXPECT_EQ(kCodec.length(), 12);
  const double values[] = {7, 1, 9.95, 1000};
  const std::optional<std::string> text = kCodec.encode(values);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "07109.951000");
  const SlotCodec::Decoded d = kCodec.decode(*text);
  EXPECT_FALSE(d.bad);
  // Exact comparison of doubles: "09.95" has to read back as the same double as the literal 9.95.
  EXPECT_EQ(d.values, (std::vector<double>{7, 1, 9.95, 1000}));
  const double ten[] = {89, 0, 10, 3000};
  EXPECT_EQ(kCodec.encode(ten), "89010.003000");
}

TEST(SlotCodec, RefusesWhatAFieldCannotHold) {
  // 90 is one past the first field's limit of 89; the other three values fit, so a single bad
  // value refuses the whole record.
  const double outside[] = {90, 1, 1.5, 1000};
  EXPECT_FALSE(kCodec.encode(outside));
  const double tooFew[] = {7, 1};
  EXPECT_FALSE(kCodec.encode(tooFew));
  struct Case {
    const char* record;
    // Field index counted from 0. In "07101.5" the odds field needs positions 4 to 8 but the text
    // ends at 7, so field 2 is Missing.
    size_t bad;
    SlotRead::Problem problem;
  } cases[] = {
      {"07101.5", 2, SlotRead::Problem::Missing},
      {"0710x.501000", 2, SlotRead::Problem::NotANumber},
      {"07101..51000", 2, SlotRead::Problem::NotANumber},
      {"07101.500400", 3, SlotRead::Problem::OutOfRange},
      {"9 101.501000", 0, SlotRead::Problem::NotANumber},
      {"00101.501000", 0, SlotRead::Problem::OutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const SlotCodec::Decoded d = kCodec.decode(c.record);
    ASSERT_TRUE(d.bad);
    EXPECT_EQ(*d.bad, c.bad);
    EXPECT_EQ(d.problem, c.problem);
  }
  // An out-of-range field still tells the number it holds.
  EXPECT_EQ(kCodec.field("07101.500400", 3).value, 400);
}

// The two-digit fields with letters for the tens, and the blank-padded
// numbers of odds and limits.
TEST(SlotCodec, TwoDigitLettersAndBlankPaddedNumbers) {
  // In a TwoDigit field the tens run 0-9, A-Z, a-z, the units stay a digit: 359 is tens 35, "Z9",
  // and 360 is tens 36, "a0".
  const SlotCodec codec({{1, 2, SlotEncoding::TwoDigit, 0, kTwoDigitMax},
                         {3, 2, SlotEncoding::TwoDigit, 0, 99},
                         {5, 5, SlotEncoding::Number, 0, 30},
                         {10, 7, SlotEncoding::Number, -1000, 1000}});
  struct Case {
    double wide, narrow, odds, limit;
    // Number fields keep two decimals while they fit: -1000.00 would take 8 characters, so the
    // 7-wide field holds "-1000.0".
    const char* text;
  } cases[] = {
      {0, 2, 0.5, 1, "0002 0.50   1.00"},
      {99, 75, 30, -1000, "997530.00-1000.0"},
      {100, 0, 1, 30, "A000 1.00  30.00"},
      {120, 0, 1, 30, "C000 1.00  30.00"},
      {359, 0, 1, 30, "Z900 1.00  30.00"},
      {360, 0, 1, 30, "a000 1.00  30.00"},
      {501, 0, 1, 30, "o100 1.00  30.00"},
      {619, 0, 1, 30, "z900 1.00  30.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const double values[] = {c.wide, c.narrow, c.odds, c.limit};
    EXPECT_EQ(codec.encode(values), c.text);
    const SlotCodec::Decoded d = codec.decode(c.text);
    EXPECT_FALSE(d.bad);
    EXPECT_EQ(d.values, (std::vector<double>{c.wide, c.narrow, c.odds, c.limit}));
  }
  // A narrow field refuses what only the letters could hold, both ways.
  const double hundred[] = {0, 100, 1, 1};
  EXPECT_FALSE(codec.encode(hundred));
  // 620 would need tens of 62, one past z, which stands for 61.
  const double beyond[] = {620, 0, 1, 1};
  EXPECT_FALSE(codec.encode(beyond));
  struct Bad {
    const char* record;
    size_t bad;
    // "A0" in the narrow field is a readable 100 above its limit of 99, hence OutOfRange; a letter
    // in the units place, or blanks after a number, make it NotANumber.
    SlotRead::Problem problem;
  } bad[] = {
      {"00A0 1.00   1.00", 1, SlotRead::Problem::OutOfRange},
      {"00a0 1.00   1.00", 1, SlotRead::Problem::OutOfRange},
      {"a#00 1.00   1.00", 0, SlotRead::Problem::NotANumber},
      {"0a00 1.00   1.00", 0, SlotRead::Problem::NotANumber},
      {"AA00 1.00   1.00", 0, SlotRead::Problem::NotANumber},
      {"0000 1.x0   1.00", 2, SlotRead::Problem::NotANumber},
      {"0000 1.00--1.000", 3, SlotRead::Problem::NotANumber},
      {"0000 1.00 1.00  ", 3, SlotRead::Problem::NotANumber},
      {"000031.00   1.00", 2, SlotRead::Problem::OutOfRange},
  };
  for (const Bad& c : bad) {
    SCOPED_TRACE(c.record);
    const SlotCodec::Decoded d = codec.decode(c.record);
    // Stops the test here, since the next line dereferences the optional.
    ASSERT_TRUE(d.bad);
    EXPECT_EQ(*d.bad, c.bad);
    EXPECT_EQ(d.problem, c.problem);
  }
  // Any number of decimals reads, rounded to hundredths.
  EXPECT_EQ(codec.field("0000  1.5 1.0001", 2).value, 1.5);
  EXPECT_EQ(codec.field("0000  1.5-30.126", 3).value, -30.13);
}

// One character holds 1 to 9 as digits and goes on with A for 10, so the limit of 16 is G.
TEST(SlotCodec, OneCharDigitsThenLetters) {
  const SlotCodec codec({{1, 1, SlotEncoding::OneChar, 1, 16}});
  const std::pair<double, const char*> cases[] = {{1, "1"}, {9, "9"}, {10, "A"}, {16, "G"}};
  for (auto [v, text] : cases) {
    const double values[] = {v};
    EXPECT_EQ(codec.encode(values), text);
    EXPECT_EQ(codec.decode(text).values, std::vector<double>{v});
  }
  const double seventeen[] = {17};
  EXPECT_FALSE(codec.encode(seventeen));
  EXPECT_TRUE(codec.decode("H").bad);  // 17: outside the field
  // Lower case is refused here, unlike in the tens of a TwoDigit field.
  EXPECT_TRUE(codec.decode("a").bad);
}

}  // namespace
}  // namespace zelkor::football
