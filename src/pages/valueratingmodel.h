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
#include <span>
#include <string>

namespace zelkor::pages {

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

// A side's buckets in tenths of a percent: each count's share cut to one
// decimal, the shortfall to 1000 added to the first bucket above 0. All 0
// when there are no games.
std::array<int, 10> goalTenths(const std::array<int, 10>& counts, int games);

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

// The flags of one game. A market without an offered price (1 or below)
// gets no value flag: there is nothing to back or lay. (the highlight rule)
MarketFlags highlightFlags(const HighlightSettings& s, int validated, std::span<const double, kValueMarkets> offered,
                           std::span<const double, kValueMarkets> fair, std::span<const double, kValueMarkets> prob);

}  // namespace zelkor::pages
