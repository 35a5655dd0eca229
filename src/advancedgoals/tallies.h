#pragma once
// The market tallies of a run: for the kept games, how many ended each of
// the 135 outcomes of the catalogue's first rows (marketcatalogue.h), for
// the full time, the first half and the second half, over a score window
// or as the score stood at each minute of a range.
//
// Outcome index: part × 45 + j, part 0 FT, 1 1ST, 2 2ND; j 0 home win,
// 1 draw, 2 away win, 3-9 over 0.5-6.5, 10-16 under 0.5-6.5, 17-41 the
// correct scores x-y (17 + 5x + y), 42 "CS Other", 43 GG, 44 NG. A part's
// counts are h, a for FT, h1, a1 for 1ST and h − h1, a − a1 for 2ND.
// In the one-team view a game whose chosen team played away counts its
// home and away wins swapped, in all three parts: "Home win" is the
// team's win.
//
// How: a game's outcomes depend only on (h, a, h1, a1) and that flag, so
// the games are counted in a histogram of those five values and each
// occupied cell is judged once. Walking the minutes of a range, only the
// games that scored in a minute move to another cell. A game with more
// than 15 goals in a count is judged on its own. The result equals a
// judgement of every game at every minute (the tests' reference).
//
// Figures of an outcome with count w over n games: p = 100w/n (0 when n
// is 0), NG's p = 100 − GG's p when n > 0; fair odds 100/p (100 when p is
// 0); the flat-stake yield over the games priced above 1 (stakes.h), the
// prices summed as whole thousandths (three stored decimals), so that no
// figure depends on the order of the games.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace zelkor::advancedgoals {

inline constexpr int kOutcomes = 135;
inline constexpr int kOutcomesPerPart = 45;
namespace outcome {
inline constexpr int kHomeWin = 0, kDraw = 1, kAwayWin = 2, kOver = 3, kUnder = 10, kScore = 17, kOther = 42,
                     kGG = 43, kNG = 44;
}

// The four counts of one game in a tally.
struct TallyScore {
  int h = 0, a = 0, h1 = 0, a1 = 0;
};

struct TallyCounts {
  int n = 0;
  std::array<int, kOutcomes> won{};
};

// The yield rows: the 17 full-time outcomes with a price field, by
// outcome index, and their prices' positions in TallyPrices.
inline constexpr int kPricedOutcomes = 17;
struct PricedOutcome {
  int outcome;
  int price;
};
// home win cotaa, draw cotae, away win cotad, over 0.5 cotao0, 1.5 cotao1,
// 2.5 cotao, 3.5 cotao3, 4.5 cotao4, the five unders, GG gg, NG ng.
std::span<const PricedOutcome, kPricedOutcomes> pricedOutcomes();

// A game's prices in whole thousandths, in the order: home win, draw, away
// win, over 0.5, 1.5, 2.5, 3.5, 4.5, under 0.5, 1.5, 2.5, 3.5, 4.5, GG,
// NG. In the one-team view "home win" holds the chosen team's price and
// "away win" its opponent's.
using TallyPrices = std::array<int32_t, 15>;
int32_t priceThousandths(double price);

// Calls each(m, goals) for every minute m of from..to (1-based) at which
// the goal string holds a goal: 1 for a "1", 2 for a "D"; any other
// character is none. Eight minutes of "0" are passed over at once.
template <class F> void forEachGoalMinute(std::string_view s, int from, int to, F&& each) {
  const size_t end = std::min(size_t(std::max(to, 0)), s.size());
  for (size_t i = size_t(std::max(from, 1) - 1); i < end;) {
    if (i + 8 <= end) {
      uint64_t word;
      std::memcpy(&word, s.data() + i, 8);
      if (word == 0x3030303030303030ull) {
        i += 8;
        continue;
      }
    }
    const char c = s[i++];
    if (c == '1') each(int(i), 1);
    else if (c == 'D') each(int(i), 2);
  }
}

// One kept game as the walk of the minutes reads it.
struct TallyGame {
  std::string_view mgolh, mgola;               // the whole GoalMinuteStrings
  int storedHalfHome = 0, storedHalfAway = 0;  // `scorp1`, `scorp2` as stored
  bool teamAway = false;                       // one-team view: the chosen team played away
};

class Tallies {
 public:
  // One tally over the games' scores (`away[i]`: game i's team played away
  // in the one-team view; empty outside it).
  static TallyCounts count(std::span<const TallyScore> scores, std::span<const uint8_t> away);
  // The score as it stood at each minute k = first..last (none when first
  // is after last): h, a the goals of minutes 1..k; h1, a1 the same up to
  // minute 45, and from minute 46 on what they held before (the goals of
  // 1..45 when the range began by then, the stored half-time score
  // otherwise). `each(k, counts)` sees every minute in order; `final`
  // receives each game's score at the last minute. The games are read
  // into the walk in chunks of `chunkGames` on up to `threads` threads;
  // the counts never depend on it.
  static void walk(std::span<const TallyGame> games, int first, int last,
                   const std::function<void(int, const TallyCounts&)>& each, std::vector<TallyScore>* final,
                   unsigned threads = 1, size_t chunkGames = 65536);
};

struct OutcomeFigures {
  std::array<double, kOutcomes> wonpr{}, odds{};
};
OutcomeFigures figuresOf(const TallyCounts& c);
// The market and per-minute tables hold a figure in 14 characters with 8
// decimals: a market one game in more than 100,000 won is priced at the
// widest value they hold, not refused.
inline constexpr double kMaxStoredOdds = 99999.99999999;
inline double fairOdds(double p) { return p > 0 ? std::min(100 / p, kMaxStoredOdds) : 100; }

// The yields of the 17 priced outcomes (pricedOutcomes() order) over the
// games' final scores.
// The games are summed in chunks of `chunkGames` on up to `threads`
// threads: whole thousandths, so the sums never depend on it.
std::array<double, kPricedOutcomes> yieldsOf(std::span<const TallyScore> scores, std::span<const TallyPrices> prices,
                                             std::span<const uint8_t> away, unsigned threads = 1,
                                             size_t chunkGames = 65536);

// Whether full-time outcome `j` (0-44) happened for a score (h, a), seen
// from home unless `teamAway`: the one rule the histogram, the yields and
// the tests share.
bool outcomeHappened(int j, int h, int a, bool teamAway);

}  // namespace zelkor::advancedgoals
