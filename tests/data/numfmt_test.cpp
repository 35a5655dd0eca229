// The number text of captions and labels: right-aligned, fewer decimals
// when the value is too wide, asterisks when its whole part does not fit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "data/numfmt.h"

namespace zelkor {
namespace {

TEST(NumberText, RightAlignedWithFewerDecimalsThenAsterisks) {
  struct Case {
    double v;
    int width, decimals;
    const char* text;
  };
  const Case cases[] = {
      {1.85, 6, 3, " 1.850"},   {12.5, 6, 3, "12.500"},  {0, 6, 3, " 0.000"},
      {123.45, 5, 2, "123.5"},  // one decimal fewer, rounded
      {1234.5, 5, 2, " 1235"},  // no decimals left: no point either
      {12345.6, 5, 2, "12346"}, {123456, 5, 2, "*****"}, {99.995, 5, 2, "100.0"},
      {2.675, 6, 2, "  2.68"},  // half away from zero, as typed
      {-2.5, 4, 0, "  -3"},     {-0.001, 5, 2, " 0.00"},  // no negative zero
      {-12.34, 5, 2, "-12.3"},  {-1234, 4, 0, "****"},    {12, 4, 0, "  12"},
      {3.16, 6, 2, "  3.16"},   {100, 6, 2, "100.00"},    {-100, 7, 2, "-100.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numfmt::str(c.v, c.width, c.decimals), c.text);
  }
  EXPECT_EQ(numfmt::str(1.0 / 0.0, 4, 1), "****");
  EXPECT_EQ(numfmt::str(5, 0, 0), "");
}

// A field keeps what was typed: halves round away from zero even when the
// binary value lies a hair below them, and a whole number stored with many
// decimals reads back as itself (60 with 12 decimals once came back as
// 60.000000000001, so a chance of exactly 60 % failed an upper bound of 60).
TEST(NumberText, StoredValuesRoundAsTypedAndKeepWholeNumbers) {
  struct Case {
    double v;
    int width, decimals;
    double stored;
    const char* text;
  };
  const Case cases[] = {
      {60, 20, 12, 60, "60.000000000000"},
      {99.5, 20, 12, 99.5, "99.500000000000"},
      {1234567.25, 20, 12, 1234567.25, "1234567.250000000000"},
      {2.675, 6, 2, 2.68, "2.68"},
      {1.005, 6, 2, 1.01, "1.01"},
      {-2.675, 6, 2, -2.68, "-2.68"},
      {0.5, 3, 0, 1, "1"},
      {0.49999, 3, 0, 0, "0"},
      {33.333333333333336, 20, 12, 33.333333333333, "33.333333333333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double stored = -1;
    ASSERT_TRUE(numfmt::fit(c.v, c.width, c.decimals, stored));
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(numfmt::roundTo(c.v, c.decimals), c.stored);
    EXPECT_EQ(numfmt::text(c.v, c.width, c.decimals), c.text);
  }
}

// str() writes the digits of the scaled whole number itself rather than
// asking the C library; it must write what the plain way writes: the value
// rounded by roundTo(), printed with "%.*f", fewer decimals while too wide.
TEST(NumberText, CaptionTextAgreesWithThePlainWay) {
  auto plain = [](double v, int width, int decimals) {
    if (width <= 0) return std::string();
    if (std::isfinite(v))
      for (int d = decimals < 0 ? 0 : decimals > 20 ? 20 : decimals; d >= 0; --d) {
        double r = numfmt::roundTo(v, d);
        if (r == 0) r = 0;
        char buf[352];
        const int n = std::snprintf(buf, sizeof buf, "%.*f", d, r);
        if (n > 0 && n <= width) return std::string(size_t(width - n), ' ') + std::string(buf, size_t(n));
      }
    return std::string(size_t(width), '*');
  };
  auto same = [&](double v, int width, int decimals) {
    ASSERT_EQ(numfmt::str(v, width, decimals), plain(v, width, decimals))
        << std::hexfloat << v << std::defaultfloat << " in " << width << "," << decimals;
  };
  // Where the digits' way gives way to the library's, the widest and the
  // most decimals, signs and halves.
  struct Case {
    double v;
    int width, decimals;
    const char* text;
  };
  const Case cases[] = {
      {0x1p50 - 1, 20, 0, "    1125899906842623"},
      {0x1p50, 20, 0, "    1125899906842624"},
      {0x1p50 / 100 + 0.25, 20, 2, "   11258999068426.49"},
      {1e300, 5, 2, "*****"},
      {0.1, 25, 20, "   0.10000000000000000555"},
      {1e-20, 23, 20, " 0.00000000000000000001"},
      {-1e-20, 23, 20, "-0.00000000000000000001"},
      {-0.0, 4, 2, "0.00"},
      {-0.004, 5, 2, " 0.00"},
      {0.5, 1, 0, "1"},
      {0.05, 3, 1, "0.1"},
      {-0.05, 3, 1, "  0"},
      {9.5, 1, 2, "*"},
      {-9.5, 3, 2, "-10"},
      {999.995, 6, 2, "1000.0"},
      {7, 3, -1, "  7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numfmt::str(c.v, c.width, c.decimals), c.text);
    same(c.v, c.width, c.decimals);
  }
  // Every price, percentage and money figure of two decimals up to 10,000
  // at the widths the lines use, and every count up to 100,000.
  for (int64_t k = -1000000; k <= 1000000; ++k)
    for (int width : {5, 6, 7}) same(double(k) / 100, width, 2);
  for (int k = -1000; k <= 100000; ++k)
    for (int width : {1, 3, 4, 5}) same(k, width, 0);
  // Quotients as ratios and averages make them, odds as products of
  // prices, with three decimals.
  std::mt19937_64 rng(2026);
  for (int i = 0; i < 300000; ++i) {
    const double a = double(rng() % 200000) / 100, b = double(1 + rng() % 5000);
    same(a / b * 100, 7, 2);
    same(a * b / 100, 6, 3);
  }
  // Any magnitude from 10^-22 to 10^19 (the digits' way and the library's
  // both), any decimals and width, a fifth of them on a half or a hair off it.
  for (int i = 0; i < 400000; ++i) {
    const int decimals = int(rng() % 22) - 1, width = int(rng() % 28);
    double v = std::ldexp(double(rng() >> 11), int(rng() % 136) - 126) * (rng() % 2 ? 1 : -1);
    if (i % 5 == 0) {
      const double p = std::pow(10, std::max(decimals, 0));
      v = (std::floor(v * p) + 0.5) / p;
      if (i % 10 == 0) v = std::nextafter(v, rng() % 2 ? 0.0 : 1e300);
    }
    same(v, width, decimals);
  }
}

// Whether a value fits its field is decided without writing its text; it
// must agree with the text's own writer at every edge of the width.
TEST(NumberText, FitAgreesWithTheWrittenTextAtEveryWidth) {
  const double values[] = {0,       0.5,    0.004, 9.995,  -9.995, 99.99,  100,    -0.5,   999999.5,
                           1e15 - 1, 1e16 - 1, 12345678901234567.0, -1e9, 0.25, 1e6,   -1e6,   7.3};
  char out[40];
  for (double v : values)
    for (int width = 1; width <= 20; ++width)
      for (int decimals : {0, 1, 2, 4, 6, 10}) {
        if (decimals >= width) continue;
        SCOPED_TRACE(std::to_string(v) + " in " + std::to_string(width) + "," + std::to_string(decimals));
        double stored = 0;
        EXPECT_EQ(numfmt::fit(v, width, decimals, stored), numfmt::format(v, width, decimals, out));
      }
}

// The field writer takes digits two at a time and rounds without floor();
// it must write what the plain way writes: the value rounded as roundTo()
// rounds, printed by the C library, a sign for a value not rounded to 0,
// "0." shortened to "." when that makes it fit, right-aligned.
TEST(NumberText, TheFieldWriterAgreesWithThePlainWayAtEveryWidth) {
  auto plain = [](double v, int width, int decimals) -> std::optional<std::string> {
    const double r = numfmt::roundTo(v, decimals);
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, std::fabs(r));
    std::string text = std::string(r != 0 && v < 0 ? "-" : "") + digits;
    const size_t zero = text.find("0.");
    if (int(text.size()) > width && decimals > 0 && (zero == 0 || (zero == 1 && text[0] == '-'))) text.erase(zero, 1);
    if (int(text.size()) > width) return std::nullopt;
    return std::string(size_t(width - int(text.size())), ' ') + text;
  };
  std::mt19937_64 rng(140);
  char out[40];
  for (int i = 0; i < 200000; ++i) {
    const int decimals = int(rng() % 7), width = 1 + int(rng() % 18);
    // Magnitudes up to some 67 millions, where printing is exact; some on a half.
    double v = std::ldexp(double(rng() % (1u << 30)), int(rng() % 37) - 40) * (rng() % 2 ? 1 : -1);
    if (i % 5 == 0) v = (std::floor(v * std::pow(10, decimals)) + 0.5) / std::pow(10, decimals);
    const std::optional<std::string> expect = plain(v, width, decimals);
    const bool fits = numfmt::format(v, width, decimals, out);
    double stored = 0;
    ASSERT_EQ(numfmt::fit(v, width, decimals, stored), fits) << v << " in " << width << "," << decimals;
    ASSERT_EQ(fits, expect.has_value()) << v << " in " << width << "," << decimals;
    if (!fits) continue;
    ASSERT_EQ(std::string(out, size_t(width)), *expect) << v << " in " << width << "," << decimals;
    const double r = numfmt::roundTo(v, decimals);
    ASSERT_EQ(stored, r == 0 ? 0.0 : r) << v << " in " << width << "," << decimals;
  }
}

// The writer of narrow number columns takes the whole number k itself; it
// must write what the field writer writes of k / 10^decimals, the double
// the column reads as: every 16-bit k at the widths that keep them, 32-bit
// ones at the edges and at random, at every decimals, fitting or not.
TEST(NumberText, TheWholeNumberWriterWritesWhatTheFieldWriterWritesOfItsValue) {
  auto same = [](int64_t k, int width, int decimals) {
    const double v = decimals ? double(k) / numfmt::powerOfTen(decimals) : double(k);
    char a[40], b[40];
    const bool fits = numfmt::format(v, width, decimals, a);
    ASSERT_EQ(numfmt::formatScaled(k, width, decimals, b), fits) << k << " in " << width << "," << decimals;
    if (fits) { ASSERT_EQ(std::string(b, size_t(width)), std::string(a, size_t(width))) << k << " in " << width << "," << decimals; }
  };
  for (int width = 1; width <= 4; ++width)
    for (int decimals = 0; decimals < width; ++decimals)
      for (int64_t k = INT16_MIN + 1; k <= INT16_MAX; ++k) same(k, width, decimals);
  std::mt19937_64 rng(84);
  for (int width = 5; width <= 9; ++width)
    for (int decimals = 0; decimals < width; ++decimals) {
      for (int64_t k : {int64_t(INT32_MIN) + 1, int64_t(INT32_MAX), int64_t(0), int64_t(-1), int64_t(1)}) same(k, width, decimals);
      for (int64_t p = 1; p <= 1000000000; p *= 10)
        for (int64_t k : {p - 1, p, p + 1, -p + 1, -p, -p - 1}) same(k, width, decimals);
      for (int i = 0; i < 20000; ++i) same(int64_t(int32_t(rng())) >> (rng() % 31), width, decimals);
    }
}

// A number at the start of a text, as a place or a score is stored; one
// beyond an int's range reads as the nearer end, never wrapped round to
// another sign or size.
TEST(NumberText, TheWholeNumberOfATextStopsAtAnIntsEnds) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0},           {"abc", 0},         {"  12ab", 12},     {"-7'", -7},
      {"+3", 3},         {"2147483647", INT32_MAX},              {"2147483648", INT32_MAX},
      {"4294967301", INT32_MAX},             {"12345678901234", INT32_MAX},
      {"-2147483648", INT32_MIN},            {"-99999999999", INT32_MIN}};
  for (const auto& [text, value] : cases) EXPECT_EQ(numfmt::integerOf(text), value) << text;
}

}  // namespace
}  // namespace zelkor
