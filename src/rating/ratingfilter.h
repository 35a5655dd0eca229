#pragma once
// The saved rating filters `filterrating` (slot 47, a table of the data
// folder with a memo file): one row per filter, naming a league or all, a
// market, windows of chance and price, an optional least value, a game
// type and a least trust count; and the pass of "Apply my filters" that
// marks the rating list's rows an active filter selects. The season
// backtest reads the same filters through RatingFilter.

#include <array>
#include <string>
#include <string_view>

#include "data/table.h"

namespace zelkor::rating {

namespace tbl {
inline constexpr std::string_view filterrating = "filterrating";
}  // namespace tbl

Schema filterratingSchema();

// The texts a filter's `bet` and `gametype` may hold, in list order.
inline constexpr std::array<std::string_view, 5> kBetTexts = {"Home team win", "Draw", "Away team win", "Over 2.5",
                                                              "Under 2.5"};
inline constexpr std::array<std::string_view, 6> kGameTypeTexts = {
    "All games", "HT big favourite", "HT favourite", "Balanced", "AT favourite", "AT big favourite"};

// The market of a `bet` text ("Home team win" .. "Under 2.5") as a
// RatingMarket; -1 for any other text.
int marketOfBetText(std::string_view bet);
// The game type of a `gametype` text ("All games" 1 .. "AT big favourite"
// 6); 0 for any other text, which no game has.
int gameTypeOfText(std::string_view gametype);

struct RatingFilter {
  bool active = false;
  std::string league = "9999";  // `codleague`; "9999" every league
  int market = -1;
  double probabilityLow = 0, probabilityHigh = 0;
  double oddsLow = 0, oddsHigh = 0;
  bool value = false;  // `value` is "value"
  double minValue = 0;
  int gameType = 0;
  double trust = 0;

  // Whether the filter selects a game of league `league` (its code's first
  // four characters) with this chance and price of the filter's market.
  bool selects(std::string_view league, double chance, double price, double eloHome, double eloAway,
               double trustCount) const;
};
RatingFilter ratingFilterOf(const Table& filters, int rec);

// "Apply my filters": every row's five `filtru…` flags to 0, then, when
// `ticked`, each active filter in table order sets its market's flag on
// the rows it selects. Flags are only set by the filters: a row that
// several filters select keeps all their markets. Returns the rows marked.
int applySavedFilters(Table& list, const Table& filters, bool ticked);

}  // namespace zelkor::rating
