#pragma once
// The true-odds calculator of one coming match: fifteen bookmaker prices in
// seven market groups, each shown with its payout and its margin-free odds
// (football/margins.h). Opened with the match's texts and prices as the
// upcoming list holds them; a price the user changes is held to 1-30 and
// only its group is recomputed.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor::betting {

inline constexpr int kTrueOddsPrices = 15;
inline constexpr double kTrueOddsLowest = 1, kTrueOddsHighest = 30;

// A market group: its code and its run of prices among the fifteen.
struct TrueOddsGroup {
  std::string_view code;
  int first = 0;
  int count = 0;
};

// In the order they are computed at opening: the full-time result, over/under
// 0.5 to 4.5 goals, both teams to score.
inline constexpr std::array<TrueOddsGroup, 7> kTrueOddsGroups{{
    {"HDL", 0, 3},
    {"OU0", 3, 2},
    {"OU1", 5, 2},
    {"OU2", 7, 2},
    {"OU3", 9, 2},
    {"OU4", 11, 2},
    {"GGNG", 13, 2},
}};

// The group of price `index`, or -1.
int trueOddsGroupOf(int index);
// The group of a code, or -1 for any other code.
int trueOddsGroupOf(std::string_view code);

// The shown texts of one group: true odds in five characters with two
// decimals, the payout in six and "%". A group holding a missing price
// (0 or 1) shows "-" for both.
struct TrueOddsTexts {
  std::vector<std::string> odds;
  std::string payout;
};

// What the window is opened with: game code, league, date text, round,
// home and away team, then the fifteen prices as texts ("  1.950").
struct TrueOddsArgs {
  std::string code, league, date, round, home, away;
  std::array<double, kTrueOddsPrices> prices{};

  // Fewer than 21 texts leave the rest empty (prices 0); a price that is
  // not a number reads as 0.
  static TrueOddsArgs from(const std::vector<std::string>& texts);
};

class TrueOdds {
 public:
  // Takes the prices as they come (a value outside 1-30 is kept) and
  // computes every group.
  explicit TrueOdds(const TrueOddsArgs& args);

  // "True odds for the game: home-away".
  const std::string& caption() const { return caption_; }
  double price(int index) const { return prices_[static_cast<size_t>(index)]; }
  const TrueOddsTexts& texts(int group) const { return shown_[static_cast<size_t>(group)]; }

  // A user's change of price `index`: held to 1-30, then its group alone is
  // recomputed. Returns the value kept.
  double change(int index, double value);

  // Recomputes one group from its prices (zz_calculate); an unknown code
  // does nothing.
  void calculate(std::string_view code);

 private:
  void calculate(int group);

  std::string caption_;
  std::array<double, kTrueOddsPrices> prices_{};
  std::array<TrueOddsTexts, kTrueOddsGroups.size()> shown_;
};

}  // namespace zelkor::betting
