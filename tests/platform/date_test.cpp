// The short date of lists and grids, written without the C library, must
// be what "%02d/%02d/%02d" writes of the day, month and year's last two
// digits: every day a date can hold and the far days a count of days past
// them reaches.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/date.h"

namespace zelkor {
namespace {

TEST(DateText, ShortDateAgreesWithThePlainWay) {
  EXPECT_EQ(Date::fromYmd(2025, 3, 1).toDmyShort(), "01/03/25");
  EXPECT_EQ(Date::fromYmd(2000, 12, 31).toDmyShort(), "31/12/00");
  EXPECT_EQ(Date::fromYmd(9999, 12, 31).toDmyShort(), "31/12/99");
  EXPECT_EQ(Date::fromYmd(1, 1, 1).toDmyShort(), "01/01/01");
  EXPECT_EQ(Date().toDmyShort(), "");
  auto plain = [](Date date) {
    int y, m, d;
    date.ymd(y, m, d);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", d, m, y % 100);
    return std::string(buf);
  };
  const int32_t first = Date::fromYmd(1, 1, 1).julian(), last = Date::fromYmd(9999, 12, 31).julian();
  for (int32_t jd = first - 800000; jd <= last + 800000; ++jd) {
    if (jd == 0) continue;
    const Date d = Date::fromJulian(jd);
    ASSERT_EQ(d.toDmyShort(), plain(d)) << jd;
  }
}

}  // namespace
}  // namespace zelkor
