#pragma once
// The market table of the advanced goals window (`goalspage7`, layout in
// data/shippedtables.h): one row per market, 276 in all, built in here and
// shipped as baze/goalspage7.dbf and goalspage72.dbf.
//
// - Rows 1-135: the tallies of a run (tallies.h), for each part "FT",
//   "1ST", "2ND" in turn the 45 names "Home win", "Draw", "Away win",
//   "Over 0.5" .. "Over 6.5", "Under 0.5" .. "Under 6.5", "CS 0-0" ..
//   "CS 4-4" (home count first), "CS Other", "GG", "NG".
// - Rows 136-276: the goal-count and goal-order markets: "FT k goals"
//   (0-9), "1ST"/"2ND k goals" (0-5), each side's "k goals" by part, each
//   side's Over/Under 0.5-4.5 by part, "FT H Sc 1st", "FT A Sc 1st",
//   "FT 1XX", "FT 2XX", the two- and three-goal orders, "FT ---", "FT 1--",
//   "FT 2--" and "FT 11-" .. "FT 22-".
//
// Each row carries three rules in the restricted expression language
// (football/expression.h), which the markets grid uses to select the games
// of a market:
// - `filtru` over the fields of `goalspage3` (the counted scores `scor1`,
//   `scor2`, `scorp1`, `scorp2` and the goal order `sequence`);
// - `filtruf`, the same market on the goals before the window (`scor1f` ..
//   `scorp2f`); empty on the first-scorer and goal-order rows, which four
//   counts cannot express (an empty rule selects no game);
// - `filtrue` over the event window's values `vlscor1e`, `vlscor2e`,
//   `vlmgolhe`, `vlmgolae`, `vlsequencee`, on the full-time rows only.
// "Sc 1st" reads the first character of the sequence, which already
// credits a same-minute first goal to the home side.

#include <span>
#include <string>
#include <string_view>

#include "data/context.h"
#include "football/expression.h"

namespace zelkor::advancedgoals {

struct MarketRow {
  std::string market0;
  int marketsort = 0;
  int showmarket = 0;  // 2 Moneyline ... 12 Goals sequence (`cmbshow`)
  int showhtft = 1;    // 1 FT, 2 1ST, 3 2ND
  std::string filtru, filtruf, filtrue;
};

inline constexpr int kTallyMarkets = 135;
inline constexpr int kMarketsPerPart = 45;
inline constexpr int kMarketRows = 276;

// The catalogue, in `marketsort` order.
std::span<const MarketRow> marketCatalogue();

// The names the event rule `filtrue` may use.
const expr::Variables& eventRuleNames();

// Writes the catalogue as a new table file (the generator's baze/goalspage7.dbf).
void writeMarketTable(Files& files, const Path& dbf);

// The market table of a window in `slot` (82, or 78 for the second copy),
// read into memory from its file in baze: a missing file is created from
// the catalogue and a catalogue name the file lacks is added to it. The
// copy in memory starts with every figure and mark 0, `market` its
// `market0`, in `marketsort` order. When the slot already holds a table,
// that one.
Table& openMarketTable(Context& ctx, int slot, std::string_view name);

}  // namespace zelkor::advancedgoals
