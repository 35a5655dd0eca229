#pragma once
// The market table's figures: from the two goal distributions, in whole
// tenths of a percent, the probability and fair price of 77 markets, and
// beside them the bookmaker's price kept for the match. (`zzshowprob`,
// `zzshowprob0`.)
//
// The score grid is GoalGrid<long long> over the tenths, so every cell is
// a whole number of millionths and every sum is exact: 1X2, the goal
// lines, both teams to score, odd or even and the scores store
// millionths / 10,000 as `prob`. A fair price is 1 / p when p is above 1 %
// (tested on whole millionths: 100 × cell > one), reached by one division;
// "x-x" (the rest R of the 25 scores) is priced 100 / R whenever R > 0.
// The Asian handicap rows take the seventeen lines of football/poisson.h
// in their whole-number form: a row's probability is W / (1 - R), its
// price's denominator over its numerator, and 0 when 1 - R is 0.

#include <array>
#include <span>
#include <string_view>

#include "ratingmaker/offeredodds.h"

namespace zelkor::ratingmaker {

inline constexpr int kMarkets = 77;

// The markets in the order of the shipped rows of `rating`.
enum Market : int {
  kHomeWin = 0,
  kDraw = 1,
  kAwayWin = 2,
  kUnder05 = 3,   // ... kUnder05 + 4 is "Under 4.5"
  kOver05 = 8,    // ... "Over 4.5"
  kGG = 13,
  kNG = 14,
  kOdd = 15,
  kEven = 16,
  kHandicap = 17,  // 34 rows: per line, the home row, then the away row
  kScores = 51,    // "0-0", "0-1" ... "4-4": 5 × home goals + away goals
  kOtherScores = 76,  // "x-x"
};
inline constexpr int kHandicapRows = 34;

// The market names, exactly as `rating` holds them.
const std::array<std::string_view, kMarkets>& marketNames();
// The market of a trimmed name; -1 for a header or an unknown name.
int marketOf(std::string_view name);

// The seventeen handicap lines as the rows pair them: row kHandicap + 2i
// is "Home team to win AH(L)" and row kHandicap + 2i + 1 "Away team to win
// AH(-L)", both priced by one `spreads` record of home handicap L.
struct HandicapPair {
  int thousandths = 0;  // L, as `odddraw` stores it
  int line = 0;         // the line of football::poisson::handicapLines()
};
const std::array<HandicapPair, kHandicapRows / 2>& handicapPairs();

struct MarketFigures {
  std::array<double, kMarkets> prob{};  // percent
  std::array<double, kMarkets> fair{};  // 0 = none
};

// The figures of two distributions in tenths (each totalling 1000).
MarketFigures priceMarkets(const std::array<int, 10>& home, const std::array<int, 10>& away);

// The offered prices of each market from a match's kept winners (0 where
// none): the scores, "x-x", "Odd" and "Even" have none.
std::array<double, kMarkets> offeredPrices(const MatchOffers& offers);

}  // namespace zelkor::ratingmaker
