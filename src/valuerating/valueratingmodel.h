#pragma once
// The value rating's market model and its highlight rule, apart from any
// table. A similar sample becomes two goal columns in tenths of a percent
// (cut to one decimal, the remainder on the first non-empty count), their
// grid prices fifteen markets, and the highlight rule compares each fair
// price with the offered one.
//
// Markets are numbered 0 to 14 in the order of the offered-odds choice:
// home, draw, away, over 2.5, under 2.5, GG, NG, then over and under 0.5,
// 1.5, 3.5 and 4.5.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "football/goalgrid.h"

namespace zelkor::valuerating {

inline constexpr int kValueMarkets = 15;
enum ValueMarket : int {
  kMHome, kMDraw, kMAway, kMOver25, kMUnder25, kMGG, kMNG,
  kMOver05, kMUnder05, kMOver15, kMUnder15, kMOver35, kMUnder35, kMOver45, kMUnder45
};

// The seven value groups of the highlight panel.
enum class ValueGroup : int { Over, Under, Home, Draw, Away, GG, NG };
ValueGroup groupOf(int market);

// ---- the model ----
struct SampleGoals {
  std::array<int, 10> home{}, away{};  // games by the side's goals, 0 to 9
  int games = 0;                       // N, 10 goals or more included
};

// A side's buckets in tenths of a percent (the goal grid's shares).
using football::goalTenths;

struct MarketFigures {
  std::array<double, kValueMarkets> prob{};  // percent
  std::array<double, kValueMarkets> fair{};  // 1 / p, 0 for p = 0
  std::array<double, 5> gh{}, ga{};          // buckets 0 to 4, percent with one decimal
  std::string score;                          // LikelyScoresText
  int validated = 0;
};

// Prices a sample (the market model's steps 1 to 7).
MarketFigures priceSample(const SampleGoals& sample);

// ---- the highlight rule ----
struct HighlightBand {
  bool on = true;
  double low = 15, high = 50;
};
struct HighlightSettings {
  std::array<HighlightBand, 7> groups{};  // by ValueGroup
  HighlightBand probability{true, 75, 100};
  bool sampleGate = false;  // chkvalidated
  int leastSample = 200;    // spnvalidated
};

struct MarketFlags {
  std::array<int, kValueMarkets> value{};  // 0 none, 1 back, 2 lay
  std::array<int, kValueMarkets> prob{};   // 1 inside the probability band
};

// The highlight rule of one panel, made ready for many games: a market is
// backed when its value percentage 100 (offered - fair) / fair, rounded to
// millionths, lies in its group's band, laid when the opposite percentage
// does (lay wins when both do). The rounding is monotone, so each band
// becomes once the bounds of the unrounded percentage it admits, and a
// game's flag is a division and two comparisons. A market without an
// offered price (1 or below) gets no value flag: there is nothing to back
// or lay.
class HighlightRule {
 public:
  explicit HighlightRule(const HighlightSettings& s);
  // Below the sample gate a game gets no flag at all.
  bool gated(int validated) const { return gate_ && validated < leastSample_; }
  // 0 none, 1 back, 2 lay.
  // Without branches: over a long list whether a game is backed, laid or
  // neither is a coin toss the processor cannot predict.
  int value(int market, double offered, double fair) const {
    const Bounds& b = bounds_[size_t(market)];
    const bool priced = b.on & (fair > 0) & (offered > 1);
    const double by = priced ? fair : 1.0;
    const double back = 100 * (offered - by) / by, lay = -back;  // exactly 100 (fair - offered) / fair
    const int isLay = (b.low <= lay) & (lay <= b.high), isBack = (b.low <= back) & (back <= b.high);
    return int(priced) * (isLay * 2 + (1 - isLay) * isBack);
  }
  // The value and probability flags of one market over whole columns, 0
  // where `gated` (none when there is no gate).
  void valueColumn(int market, const double* offered, const double* fair, const uint8_t* gated, size_t n,
                   double* out) const;
  void probabilityColumn(const double* prob, const uint8_t* gated, size_t n, double* out) const;
  int probability(double p) const { return int(probOn_ & (p >= probLow_) & (p <= probHigh_)); }
  MarketFlags flags(int validated, std::span<const double, kValueMarkets> offered,
                    std::span<const double, kValueMarkets> fair, std::span<const double, kValueMarkets> prob) const;

 private:
  struct Bounds {
    bool on = false;
    double low = 0, high = -1;  // of the unrounded percentage; empty when low > high
  };
  std::array<Bounds, kValueMarkets> bounds_{};
  bool probOn_ = false;
  double probLow_ = 0, probHigh_ = 0;
  bool gate_ = false;
  int leastSample_ = 0;
};

// The value percentage as the band compares it: rounded to millionths,
// so that the arithmetic's last bits do not decide a bound (2.40 against
// 2.00 is 19.999999999999996).
double steadyPercent(double percent);

// The flags of one game under the panel (the highlight rule).
MarketFlags highlightFlags(const HighlightSettings& s, int validated, std::span<const double, kValueMarkets> offered,
                           std::span<const double, kValueMarkets> fair, std::span<const double, kValueMarkets> prob);

}  // namespace zelkor::valuerating
