#pragma once
// How the chosen match's prices moved at the user's bookmaker: the rows of
// the odds chart, the lines of its movement list and its value axis.
//
// The match's records at the bookmaker are read once, oldest first (equal
// times keep record order). The "line" records number the rows of the
// three 1X2 columns, the "totals" records at the line 2.5 those of the two
// over/under columns, each run from 1, so one row can carry prices of
// different times. A price of 0 keeps its row and number but gives no list
// line; rows without any price are dropped.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/odds.h"
#include "data/table.h"
#include "platform/files.h"

namespace zelkor::upcoming {

// The bet types of `cmbtipodds`, by position 1 to 5.
inline constexpr std::array<std::string_view, 5> kOddsBetTypes = {
    "Home Win ", "Draw", "Away Win", "Over 2.5 goals", "Under 2.5 goals"};
inline constexpr std::string_view kOddsMovementsItem = "Odds movements";
inline constexpr std::string_view kOddsMovementsStart = "Click to see odds movements";
inline constexpr std::string_view kNotEnoughOdds = "Sorry but not enough odds data for this game!";
inline constexpr std::string_view kOddsMovementsTitle = "Odds Movements";

struct OddsMovement {
  // Row r: the prices e01 to e05 (home, draw, away, over 2.5, under 2.5).
  std::vector<std::array<double, 5>> rows;
  // The chosen bet type's records with a price, oldest first.
  std::vector<std::string> lines;
  double axisMinimum = 0, axisMaximum = 0;
  // Two rows or more and a price of the chosen bet type: a chart to draw.
  bool drawable() const { return rows.size() >= 2 && axisMaximum > 0; }
};

// "R%2d:   dd/mm/yyyy hh:mm:ss   %6.3f", the time shifted to the zone.
std::string movementLine(int record, double lastchange, int vptimezone, double price);

// The movement of match `codmeci` for bet type `betType` (1 to 5) at
// bookmaker `bookie`, from the history `odds` and its index.
OddsMovement oddsMovement(const Table& odds, const odds::OddsIndex& index, std::string_view codmeci,
                          std::string_view bookie, int betType, int vptimezone);

// The odds history kept between drawings (data/odds.h).
using OddsHistory = odds::OddsHistory;

}  // namespace zelkor::upcoming
