/*
 * Turns a string of one character per minute into goals per five-minute band, then sums those
 * bands into wider display columns. intervalShape is the one place that decides which widths
 * exist; captions, minute ranges and regrouping all take their column layout from it. The
 * functions share no mutable state and can be called in any order.
 */
#include "football/goalbands.h"

#include <algorithm>
#include <cstdio>

#include "football/scoregrid.h"

namespace zelkor::football {

const std::array<std::string_view, kBands> kBandCountFields = {
    "m0005i", "m0610i", "m1115i", "m1620i", "m2125i", "m2630i", "m3135i", "m3640i", "m4145i",
    "m4650i", "m5155i", "m5660i", "m6165i", "m6670i", "m7175i", "m7680i", "m8185i", "m8690i"};
const std::array<std::string_view, kBands> kBandValueFields = {
    "m0005", "m0610", "m1115", "m1620", "m2125", "m2630", "m3135", "m3640", "m4145",
    "m4650", "m5155", "m5660", "m6165", "m6670", "m7175", "m7680", "m8185", "m8690"};

int bandGoals(std::string_view s, int band) {
  if (band < 1 || band > kBands) return 0;
  int n = 0;
  // The band check above keeps m at 1 or more, so the cast and the index m - 1 cannot wrap.
  for (int m = bandFirstMinute(band); m <= bandLastMinute(band) && size_t(m) <= s.size(); ++m) {
    const char c = s[size_t(m - 1)];
    n += c == '1' ? 1 : c == 'D' ? 2 : 0;
  }
  return n;
}

std::array<uint8_t, kBands> bandCounts(std::string_view s) {
  std::array<uint8_t, kBands> out{};
  // The cut to 90 keeps i / 5 at 17 or below, inside the array, however long the string is.
  const size_t n = std::min<size_t>(s.size(), 90);
  for (size_t i = 0; i < n; ++i) {
    const char c = s[i];
    out[i / 5] = uint8_t(out[i / 5] + (c == '1' ? 1 : c == 'D' ? 2 : 0));
  }
  return out;
}

std::optional<IntervalShape> intervalShape(int minutes) {
  switch (minutes) {
    case 5:
    case 10:
    case 15:
    case 30:
    // Width 15 gives 3 bands a column and 6 columns; columns times bands is 18 for each accepted
    // width, which keeps regroupBands inside its input.
    case 45: return IntervalShape{minutes, minutes / kBandWidth, 90 / minutes};
    default: return std::nullopt;
  }
}

namespace {

IntervalShape shapeOrFive(int minutes) { return intervalShape(minutes).value_or(IntervalShape{}); }

}  // namespace

std::array<std::string, kBands> intervalCaptions(int minutes) {
  const IntervalShape s = shapeOrFive(minutes);
  std::array<std::string, kBands> out;
  for (int j = 1; j <= s.columns; ++j) {
    // The first interval starts at "00": the strings have no minute 0, but
    // the captions always read so.
    char buf[24];  // room for any int the compiler cannot rule out
    std::snprintf(buf, sizeof buf, "%02d-%02d", j == 1 ? 0 : (j - 1) * s.minutes + 1, j * s.minutes);
    out[size_t(j - 1)] = buf;
  }
  return out;
}

std::optional<MinuteRange> intervalMinutes(int minutes, int column) {
  const std::optional<IntervalShape> s = intervalShape(minutes);
  // Unlike the captions, an unknown width is refused here, and column 1 starts at minute 1.
  if (!s || column < 1 || column > s->columns) return std::nullopt;
  return MinuteRange{(column - 1) * minutes + 1, column * minutes};
}

std::array<int, kBands> regroupBands(const std::array<int, kBands>& raw, int minutes, bool percent, int total) {
  std::array<int, kBands> out{};
  if (total == 0) return out;
  const IntervalShape s = shapeOrFive(minutes);
  for (int j = 0; j < s.columns; ++j) {
    int sum = 0;
    // With 15 minutes, j = 1 adds raw[3] to raw[5], minutes 16 to 30.
    for (int b = j * s.bandsPerColumn; b < (j + 1) * s.bandsPerColumn; ++b) sum += raw[size_t(b)];
    // Each column is rounded alone, so shares need not add up to 100: six columns of 1 goal out of
    // 6 show 17 each, 102 together.
    out[size_t(j)] = percent ? shareRoundedHalfUp(sum, total) : sum;
  }
  return out;
}

}  // namespace zelkor::football
