/*
 * Turns the result columns of the test table into row marks and the figures of one bet.
 * applyResultFilter makes a single pass: it clears a row's three flags, tests the selected
 * conditions, then the price, then the score, and each failed test ends that row early. Wins and
 * prices gathered on the way become percentage, yield and label texts after the pass.
 * betPriceField decides beforehand whether the bet has a price column at all.
 */
#include "alerts/resultfilter.h"

#include <cmath>

#include "data/numfmt.h"
#include "data/storednumber.h"
#include "football/markets.h"
#include "football/matchstate.h"

namespace zelkor::alerts {

namespace {

// Indexed by variant - 1. Variant 3 sits at index 2, whose name carries no digit, so a name cannot
// be built from the number.
constexpr std::string_view kOver[] = {"cotao0", "cotao1", "cotao", "cotao3", "cotao4"};
constexpr std::string_view kUnder[] = {"cotau0", "cotau1", "cotau", "cotau3", "cotau4"};

// numfmt::str, widened for a whole part that does not fit.
std::string fitted(double v, int width, int decimals) {
  // A star in the text is taken as overflow; a count of 12345 asked for in four columns is retried
  // in five.
  std::string s = numfmt::str(v, width, decimals);
  while (s.find('*') != std::string::npos) s = numfmt::str(v, ++width, decimals);
  return s;
}

}  // namespace

std::string_view betPriceField(BetSide side, int market, int variant) {
  const bool home = side == BetSide::Home;
  switch (market) {
    case 1: return variant == 1 ? (home ? "cotaa" : "cotad") : "";
    case 2: return variant == 1 ? "cotae" : "";
    case 3: return variant == 1 ? (home ? "cotad" : "cotaa") : "";
    case 4: return variant >= 1 && variant <= 5 ? kOver[variant - 1] : "";
    case 5: return variant >= 1 && variant <= 5 ? kUnder[variant - 1] : "";
    case 8: return variant == 1 ? "gg" : "";
    case 9: return variant == 1 ? "ng" : "";
    default: return "";
  }
}

ResultFigures applyResultFilter(Table& t, const SelectionFlags& flags, BetSide side, int market, int variant) {
  const Field stare = t.field("stare"), scor1 = t.field("scor1"), scor2 = t.field("scor2");
  const Field lineselect = t.field("lineselect"), selectat1 = t.field("selectat1"), selectat2 = t.field("selectat2");
  // Read in place (no wide copy of a column of this large table).
  std::vector<NumberColumn> results;
  for (int k = 0; k < kAlertCodes; ++k)
    if (flags[size_t(k)]) results.push_back(t.numberColumn(t.field(resultField(k))));
  const std::string_view priceName = betPriceField(side, market, variant);
  // An empty column tests false, and the price checks below rely on that.
  const NumberColumn price = priceName.empty() ? NumberColumn() : t.numberColumn(t.field(priceName));

  ResultFigures out;
  long long hundredths = 0;
  t.forEach([&](int r) {
    // Cleared ahead of the early returns, or a row failing now would keep its marks from the
    // previous filter.
    t.setFlag(lineselect, r, false);
    t.setFlag(selectat1, r, false);
    t.setFlag(selectat2, r, false);
    if (results.empty() || !football::isPlayed(t.raw(stare, r))) return;
    for (const NumberColumn& column : results)
      if (column[r - 1] != 1) return;
    // Set before the price test: an unpriced row stays selected though it is not counted.
    t.setFlag(lineselect, r, true);
    if (price && !(price[r - 1] > 0)) return;  // not staked
    ++out.games;
    const int home = storedInt(t, scor1, r, kStoredGoals), away = storedInt(t, scor2, r, kStoredGoals);
    const bool won = side == BetSide::Home ? football::alertVariantHolds(market, variant, home, away)
                                           : football::alertVariantHolds(market, variant, away, home);
    if (!won) return;
    ++out.won;
    t.setFlag(selectat1, r, true);
    // Won prices 1.85 and 2.10 over three games sum to 395, and (395 - 300) / 3 gives 31.667.
    if (price) hundredths += std::llround(price[r - 1] * 100);
  });

  if (out.games > 0) {
    out.percent = 100.0 * out.won / out.games;
    out.yield = double(hundredths - 100LL * out.games) / out.games;
  }
  out.priced = price && out.games > 0;
  out.gamesText = fitted(out.games, 4, 0);
  out.wonText = fitted(out.won, 4, 0) + " (" + fitted(out.percent, 5, 2) + "%)";
  if (out.priced) {
    out.yieldText = fitted(out.yield, 6, 3) + "%";
    out.yieldBold = true;
    out.yieldColour = out.yield > 0 ? Rgb{0, 150, 0} : Rgb{255, 0, 0};
  } else {
    out.yieldText = "N/A";
  }
  return out;
}

Rgb headerColour(std::string_view storedCode, bool selected) {
  return codeEnabled(storedCode) && selected ? Rgb{182, 250, 131} : Rgb{212, 208, 200};
}

}  // namespace zelkor::alerts
