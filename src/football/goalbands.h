#pragma once
// Five-minute goal bands: the ninety minutes of a GoalMinuteString fall
// into 18 bands, band b holding minutes 5b-4 to 5b (band 1 is minutes 1-5,
// band 18 minutes 86-90). A band's goals are its "1" characters plus twice
// its "D" characters; any other character is no goal.
//
// Beside the bands: the names of the band fields of the goal-timing
// tables (raw counts `m0005i` ... `m8690i`, display values `m0005` ...
// `m8690`), and the wider intervals those bands are regrouped into (10,
// 15, 30 or 45 minutes) with their captions. Every percentage built on
// the bands is football::shareRoundedHalfUp (scoregrid.h): the whole part
// of 100 x part / whole + 0.5 in integers, 0 for a whole of 0.
//
//   int b = football::bandOfMinute(44);                 // 9
//   auto counts = football::bandCounts(mgolh);          // 18 counts
//   football::IntervalShape s = football::intervalShape(15);   // 3 bands a column, 6 columns
//   auto shown = football::regroupBands(counts, 15, true, total);

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor::football {

inline constexpr int kBands = 18;
inline constexpr int kBandWidth = 5;  // minutes

// The band of minute m (1-90); 0 for a minute outside the match.
constexpr int bandOfMinute(int m) { return m >= 1 && m <= 90 ? (m + 4) / 5 : 0; }
constexpr int bandFirstMinute(int band) { return 5 * band - 4; }
constexpr int bandLastMinute(int band) { return 5 * band; }

// The goals of band b (1-18) of one string. A string shorter than the
// band reads what it holds.
int bandGoals(std::string_view goalString, int band);
// The goals of all 18 bands of one string, band 1 first.
std::array<uint8_t, kBands> bandCounts(std::string_view goalString);

// ---- field names ----
// Raw counts of bands 1-18: "m0005i", "m0610i", ... "m8690i".
extern const std::array<std::string_view, kBands> kBandCountFields;
// Display values of columns 1-18: "m0005", "m0610", ... "m8690".
extern const std::array<std::string_view, kBands> kBandValueFields;

// ---- intervals ----
// An interval of 5, 10, 15, 30 or 45 minutes: each display column sums
// `bandsPerColumn` bands, and `columns` of them cover the ninety minutes.
struct IntervalShape {
  int minutes = 5;
  int bandsPerColumn = 1;
  int columns = 18;
};
// The shape of an interval; nullopt for a width that is none of the five.
std::optional<IntervalShape> intervalShape(int minutes);
// The header captions of display columns 1 to 18: "00-05", "06-10", ...
// for five minutes, "00-15", "16-30", ... for fifteen; columns after the
// last interval get "". An unknown width gives the five-minute captions.
std::array<std::string, kBands> intervalCaptions(int minutes);
// The minutes of display column `column` (1-based) under an interval,
// first and last (column 3 of fifteen minutes: 31 to 45); nullopt for a
// column that holds no interval there.
struct MinuteRange {
  int first = 0;
  int last = 0;
  friend bool operator==(const MinuteRange&, const MinuteRange&) = default;
};
std::optional<MinuteRange> intervalMinutes(int minutes, int column);

// The 18 display values of 18 raw band counts: column j sums bands
// (j-1)g+1 to jg, as a count or, with `percent`, as its share of `total`
// (shareRoundedHalfUp); columns after the last interval hold 0, and every
// column is 0 when `total` is 0 (counts and percentages alike). An
// unknown width regroups as five minutes.
std::array<int, kBands> regroupBands(const std::array<int, kBands>& raw, int minutes, bool percent, int total);

}  // namespace zelkor::football
