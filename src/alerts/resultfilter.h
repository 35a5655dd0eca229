#pragma once
// The test table's result filter and the yield of a chosen bet
// (`zz_result`), and the colours of the condition headers
// (`zz_columnsheader`).
//
// The filter, over the test table `earlyalertsgrd`:
//  1. `lineselect`, `selectat1` and `selectat2` are cleared on every row.
//  2. A played row (`stare` "J") passes when at least one condition column
//     is selected and every selected column's result holds 1; a row that
//     is not played never passes.
//  3. The bet (side, market 1-9 in the order of the conditions, variant)
//     is judged on the full-time score from the side's view by
//     football::alertVariantHolds.
//  4. A bet with a price (the table below) counts the passing rows whose
//     price is above 0: n of them, w won, S the sum of the won rows'
//     prices, summed in hundredths so that S = n gives a yield of exactly
//     0; the others count every passing row, with no yield. `selectat1`
//     marks the counted rows whose bet won.
//  5. P = 100 · w / n and Y = 100 · (S − n) / n; both 0 when n is 0.
//
// Prices: "Won" `cotaa` for the home side and `cotad` for the away side,
// "Lost" the other way round, "Draw" `cotae`; the five goal lines of
// "Over" and "Under" `cotao0`, `cotao1`, `cotao`, `cotao3`, `cotao4` and
// `cotau0` ...; "GG" `gg`, "NG" `ng` (one price for both sides). The
// other variants of won, draw and lost, and every variant of scored and
// conceded, have none. A row without a price is not staked: the yield is
// that of the bets that could have been placed.

#include <string>

#include "alerts/condition.h"
#include "data/table.h"
#include "platform/colour.h"

namespace zelkor::alerts {

enum class BetSide { Home = 1, Away = 2 };  // `cmbhomeaway`

struct ResultFigures {
  int games = 0;       // n
  int won = 0;         // w
  double percent = 0;  // P
  double yield = 0;    // Y
  bool priced = false; // a yield to show: the bet has a price and a counted row
  // The labels: `lblgamesval` n in four characters; `lblwonval` w in
  // four, " (", P in five with two decimals, "%)"; `lblyieldval` Y in six
  // with three decimals and "%", or "N/A". A number too wide keeps fewer
  // decimals, a count too wide shows whole.
  std::string gamesText, wonText, yieldText;
  // The yield's look: bold, RGB(0,150,0) above 0 and RGB(255,0,0)
  // otherwise; "N/A" black and not bold.
  Rgb yieldColour;
  bool yieldBold = false;
};

ResultFigures applyResultFilter(Table& table, const SelectionFlags& flags, BetSide side, int market, int variant);

// The price field of a bet; empty for a bet without one.
std::string_view betPriceField(BetSide side, int market, int variant);

// The back colour of a condition column's header: RGB(182,250,131) when
// the alert's stored code is on and the column selected, else
// RGB(212,208,200).
Rgb headerColour(std::string_view storedCode, bool selected);

}  // namespace zelkor::alerts
