#pragma once
// The rating list's highlight and the flat-stake record of a bet type
// (zzratinghighlight and zzratingresult without the window): which
// chances lie in the chosen range, which prices offer the chosen value,
// and for played periods which rows are bets of the bet type and how they
// ended.

#include <array>
#include <string>
#include <vector>

#include "data/programstate.h"
#include "data/table.h"

namespace zelkor::rating {

// The markets in list order: home, draw, away, over 2.5, under 2.5.
enum RatingMarket { kHome = 0, kDraw, kAway, kOver, kUnder };
// Whether a bet on `market` won with the full-time goals `home` and `away`.
bool ratingMarketWon(int market, double home, double away);

// The game types of `cmbgametype`, by index (1 "All games" .. 6 "AT big
// favourite"), from the ratings before the game.
bool isGameType(int type, double eloHome, double eloAway);

// By how many percent a price beats the fair price of a chance (in
// percent): chance × price − 100, to a millionth so that 50 % at 2.20 is
// 10 exactly. A chance of 0 has no fair price.
double valuePercent(double chance, double price);

// The highlight and results controls that the page collects.
struct RatingControls {
  int period = 1;  // `cmbseason`'s index
  // `cntfilter`
  bool probabilities = false;
  double probabilityLow = 0, probabilityHigh = 100;
  bool value = false;
  double valueLow = 0, valueHigh = 0;  // `Spnvalue1`, `Spnvalue`: not kept in order
  bool trust = false;
  int trustFloor = 0;
  // `cntprofit`
  int betType = 1;   // 1 "Select bet type" .. 6 "Under"
  int gameType = 1;  // 1 "All games" .. 6
  double betLow = 55, betHigh = 100;
  bool odds = false;
  double oddsLow = 2.00, oddsHigh = 5.00;
  bool betValue = false;
  double betValueMin = 10;
  bool onlySelected = false;
  int show = 1;  // `cmbshow`'s index, a RatingShow
};

// The market of a bet type (2 .. 6), -1 for "Select bet type".
int marketOfBetType(int betType);

// Sets every row's flags afresh. Nothing happens to an empty list.
void highlightRatings(Table& list, const RatingControls& c);

struct RatingRecord {
  int bets = 0, won = 0;
  double returns = 0;
  int lost() const { return bets - won; }
  double profit() const { return returns - bets; }
  double yield() const { return bets ? 100 * profit() / bets : 0; }
};
// Settles the rows flagged as bets on their stored scores, into `hresult`
// (1 won, 2 lost). Only played rows with a price are bets.
RatingRecord settleRatings(Table& list, const RatingControls& c);

// The items of `cmbshow`, by index.
enum RatingShow {
  kShowAll = 1, kShowProbabilities, kShowOdds, kShowProbabilitiesOrOdds, kShowMyFilters, kShowMyFiltersWithOdds
};
// The two last items read the saved filters' flags, which must be set first.
inline bool showReadsSavedFilters(int show) { return show == kShowMyFilters || show == kShowMyFiltersWithOdds; }
// The list's rows, in record order, that the Show item lets through.
std::vector<int> shownRatingRows(const Table& list, int show);
// "Show only selected": the rows with a bet flag.
std::vector<int> selectedRatingRows(const Table& list);

// The results panel's texts: counts as "%4d", the yield as "%6.2f%".
struct RatingRecordTexts {
  std::string total, won, lost, yield;
  bool profitable = false;  // green when above 0, else orange
};
RatingRecordTexts recordTexts(const RatingRecord& r);

// Whether the six rating settings equal their factory twins.
struct RatingSettingValues {
  std::array<double, 6> current{}, factory{};
};
bool settingsAreFactory(const RatingSettingValues& v);
// The six in their order: the ELO interval, the minimum of similar games,
// the seasons and the games back, the two influences.
RatingSettingValues settingValuesOf(const ProgramState::Rating& r);

}  // namespace zelkor::rating
