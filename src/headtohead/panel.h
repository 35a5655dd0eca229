#pragma once
// The saved defaults of a side's filter panel and the rule that keeps its
// minute window in order.
//
// Eight settings keys per panel (`h2hh…` home, `h2ha…` away): the odds
// bounds as " 1.500" (six characters, three decimals) and six list
// positions as "1" to "16". A value counts as saved only when its row
// exists, reads as a number and lies within its control's range; a load
// takes all eight or none, so a half-saved panel is never applied.

#include <array>
#include <optional>
#include <string>

#include "data/settings.h"
#include "football/score.h"

namespace zelkor::headtohead {

// The saved values, lists as item positions (1 the first item).
struct PanelDefaults {
  double oddsFrom = 1.00, oddsTo = 50.00;  // `spnodd1`, `spnodd2`
  int market = 1, range = 1, profit = 1;  // `cmbfor`, `cmbrange`, `cmbprofit`
  int scored = 1, received = 1;           // `cmbscored`, `cmbreceived`
  int marks = 1;                          // `cmbonly`
  friend bool operator==(const PanelDefaults&, const PanelDefaults&) = default;
};

// The eight keys in their order: spnodd1, spnodd2, cmbfor, cmbrange,
// cmbprofit, cmbscored, cmbreceived, cmbonly.
std::array<std::string, 8> panelKeys(football::Side side);

// The bounds of the panel's controls.
inline constexpr double kOddsLow1 = 0.00, kOddsLow2 = 1.00, kOddsHigh = 50.00;
inline constexpr int kMarkets = 15, kRanges = 7, kProfits = 8, kMarkLists = 7, kRounds = 48;

// `zzsavedefault`'s writes: every key replaced or appended, at once.
void saveDefaults(SettingsStore& settings, football::Side side, const PanelDefaults& d);
// All eight saved values, or nothing when one is missing or malformed.
std::optional<PanelDefaults> loadDefaults(const SettingsStore& settings, football::Side side);
// At window creation: each of the odds bounds, market, range, profit and
// result list from its own key when saved, else its start value; the two
// analyses always start at item 1.
PanelDefaults startDefaults(const SettingsStore& settings, football::Side side);

// The odds bound as stored: " 1.500".
std::string oddsSetting(double odds);

// The minute window after one spinner moved: the moved value within 1-90,
// and the other spinner moved to it when the two crossed.
struct MinuteWindow {
  int first = 1, last = 90;
  friend bool operator==(const MinuteWindow&, const MinuteWindow&) = default;
};
MinuteWindow orderMinutes(MinuteWindow w, bool firstMoved);

}  // namespace zelkor::headtohead
