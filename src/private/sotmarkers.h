#pragma once
// The shots-on-target value screen's markers and market yields
// (`frmulbrot`): what a change of a highlight switch or bound does to the
// listed games (zz_highlightodds), and the flat-stake yield of the marked
// games per market (zz_market), written to `ulbrotm`.
//
//   remarkGames(*ulbrot, highlights);        // only changed markers written
//   writeMarketYields(*ulbrotm, marketYields(*ulbrot));
//
// - re-marking reads each game's stored calculated and offered prices and
//   sets its five markers by the rule of sotvalue.h (sotValue, sotMarker);
//   the value columns keep what the last Calculate stored;
// - the yields count the played games of the list only (an unplayed
//   game's stored 0-0 would win the draw and under 2.5): `games` those
//   with a price (above 1), `gamesv` those of them marked 1, `won` the
//   share of those that won, `yield` 100 x (returns - stakes) / stakes
//   (football::FlatStake); both 0 without a value bet;
// - `ulbrotm`'s rows are found by their `market`; a missing one is added
//   when the screen opens (padMarketTable), an extra one left unused.

#include <array>

#include "data/table.h"
#include "private/sotvalue.h"

namespace zelkor::privatescreens {

struct MarketYield {
  int games = 0, gamesv = 0;
  double won = 0, yield = 0;
};
using MarketYields = std::array<MarketYield, kSotMarkets>;

// Sets every game's five markers from the stored prices; the number of
// markers that changed (only those are written).
int remarkGames(Table& ulbrot, const SotHighlights& highlights);

MarketYields marketYields(const Table& ulbrot);

// Adds the market rows `ulbrotm` lacks (at the end, figures 0).
void padMarketTable(Table& ulbrotm);
// The four figures of each market's row (the first row of that name).
void writeMarketYields(Table& ulbrotm, const MarketYields& yields);

}  // namespace zelkor::privatescreens
