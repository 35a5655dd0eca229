#pragma once
// The Backtest tab's figures: one unit staked on each of sixteen markets
// of every played game among the rows the list's filter shows, narrowed to
// the selected rows and to one league, for the full time (with prices,
// hits, rates and returns) or a half (hits and rates only), with the
// scored-first counts of the lower block. The narrowings are tested while
// counting: the installed filter and the current row are never touched.
// (`cmdapply` of `pgResults`)

#include <array>
#include <span>
#include <string>

#include "data/table.h"

namespace zelkor::upcoming {

// The sixteen rows in label order: the ten main rows, then the lower
// block's six (over/under 0.5, 1.5, 3.5).
enum class BacktestMarket {
  Home, Draw, Away, Over25, Under25, LayHome, LayDraw, LayAway, BothScore, NotBothScore,
  Over05, Under05, Over15, Under15, Over35, Under35,
};
inline constexpr int kBacktestMarkets = 16;
inline constexpr int kBacktestMainRows = 10;

enum class BacktestStyle { FullTime = 1, FirstHalf = 2, SecondHalf = 3 };

struct BacktestOptions {
  bool selectedOnly = false;   // optcalculate 2 "Selected"
  BacktestStyle style = BacktestStyle::FullTime;
  bool yield = true;           // chkyield: the lower rows are priced bets
  std::string league;          // a league code; empty for "All leagues"
};

struct BacktestRow {
  int bets = 0;        // B
  int hits = 0;        // H
  double returns = 0;  // R: the prices paid on the hits
  double rate = 0;     // 100 H / B (halves, unpriced rows: / N)
  double yield = 0;    // 100 (R - B) / B; 0 without bets
};

struct BacktestResult {
  bool halves = false;          // a half was counted: no prices
  int played = 0;               // N
  std::array<BacktestRow, kBacktestMarkets> rows{};
  int homeFirst = 0, awayFirst = 0;  // scored first
  double homeFirstRate = 0, awayFirstRate = 0;
  const BacktestRow& operator[](BacktestMarket m) const { return rows[size_t(m)]; }
};

// Over `rows` (the records the list's filter shows, in any order) of the
// upcoming list `list`.
BacktestResult backtest(const Table& list, std::span<const int> rows, const BacktestOptions& options);

// ---- the labels ----
// The value label of a row: for the full time H, ", (", the rate, "%),",
// five blanks and the return; for a half H, ", (", the rate and "%)";
// numbers in five characters (the count form and the two-decimal form).
std::string backtestRowText(const BacktestRow& row, bool halves);
// The scored-first texts (no return).
std::string scoredFirstText(int count, double rate, bool halves);
// "With odds: H:    n,D:    n,A:    n,O:    n,U:    n", or "With odds: 0"
// for a half.
std::string withOddsText(const BacktestResult& r);
// The label's start text, before any Calculate.
inline constexpr std::string_view kBacktestRest = "000, (000.0%) , 000.0%";
// Green and bold: a full-time row whose return is above 0.
inline bool backtestRowGreen(const BacktestRow& row, bool halves) { return !halves && row.yield > 0; }

}  // namespace zelkor::upcoming
