// Fixed-position records: written zero-padded by field, read back by
// their numeric value, out-of-range and unreadable fields told apart.

#include <gtest/gtest.h>

#include "football/slotcodec.h"

namespace zelkor::football {
namespace {

const SlotCodec kCodec({{1, 2, SlotEncoding::Whole, 1, 89},
                        {3, 1, SlotEncoding::Flag, 0, 1},
                        {4, 5, SlotEncoding::Odds, 1, 30},
                        {9, 4, SlotEncoding::Whole, 500, 3000}});

TEST(SlotCodec, WritesAndReadsEveryEncoding) {
  EXPECT_EQ(kCodec.length(), 12);
  const double values[] = {7, 1, 9.95, 1000};
  const std::optional<std::string> text = kCodec.encode(values);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "07109.951000");
  const SlotCodec::Decoded d = kCodec.decode(*text);
  EXPECT_FALSE(d.bad);
  EXPECT_EQ(d.values, (std::vector<double>{7, 1, 9.95, 1000}));
  const double ten[] = {89, 0, 10, 3000};
  EXPECT_EQ(kCodec.encode(ten), "89010.003000");
}

TEST(SlotCodec, RefusesWhatAFieldCannotHold) {
  const double outside[] = {90, 1, 1.5, 1000};
  EXPECT_FALSE(kCodec.encode(outside));
  const double tooFew[] = {7, 1};
  EXPECT_FALSE(kCodec.encode(tooFew));
  struct Case {
    const char* record;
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

}  // namespace
}  // namespace zelkor::football
