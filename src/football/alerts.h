#pragma once
// The user's ten alerts on coming games and the test of one game against
// them. An alert holds up to two team conditions, on the length of the
// home and of the away team's current run (its StreakString fields), and
// up to five price conditions (home win, draw, away win, over and under
// 2.5). Alert n is record n of `alerts` (team conditions, the note) and
// record n of `alerts1` (prices); a record whose `activ` is false is a
// free slot.
//
// The matcher knows nothing of the tables a game comes from: it takes the
// game's five prices and its twelve StreakStrings, so the upcoming list,
// the value rating and the editor's checks test games alike.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"

namespace zelkor::football {

inline constexpr int kAlertSlots = 10;
inline constexpr int kAlertMarkets = 5;  // home win, draw, away win, over 2.5, under 2.5

// A condition on a team's run (the fields of one side of `alerts`).
struct AlertRunCondition {
  bool on = false;
  int yesNot = 11;  // tens: 1 runs with the outcome, 2 without; units: 1 full time, 2 first half
  int outcome = 1;  // 1 won ... 7 under 2.5, in StreakString order
  int venue = 1;    // 1 its home games, 2 its away games, 3 all
  int value = 0;    // 100 × lowest + highest run length
  int lowest() const { return value / 100; }
  int highest() const { return value % 100; }
  friend bool operator==(const AlertRunCondition&, const AlertRunCondition&) = default;
};

// A condition on one market's price (a group of `alerts1`).
struct AlertPriceCondition {
  bool on = false;
  int kind = 1;  // 1 "over": at least bound1; 2 "under": at most bound1; 3 "between"
  double bound1 = 0, bound2 = 0;
  friend bool operator==(const AlertPriceCondition&, const AlertPriceCondition&) = default;
};

struct AlertDefinition {
  bool active = false;
  AlertRunCondition home, away;
  std::array<AlertPriceCondition, kAlertMarkets> prices{};
  bool oddsMissingShown = true;  // `odds0`: the editor box saved with the alert
  std::string comments;
  friend bool operator==(const AlertDefinition&, const AlertDefinition&) = default;
};

// A team's six StreakStrings: [0] runs with the outcome, [1] without;
// each over its home, away and all games.
using TeamStreaks = std::array<std::array<std::string_view, 3>, 2>;

// What the matcher reads of a game.
struct AlertGame {
  std::array<double, kAlertMarkets> prices{};  // cotaa, cotae, cotad, cotao, cotau
  TeamStreaks home{}, away{};
};

// The length of a run in a StreakString: outcome k's two characters of
// the full-time block (half 1) or of the first-half block (any other
// half digit); blanks read 0.
int streakLength(std::string_view streak, int outcome, int half);

// Whether the game meets the alert. `missingPriceFails`: a market without
// a price (1 or less) fails every alert; otherwise such a market is not
// tested. Prices and bounds are compared in hundredths.
bool alertMet(const AlertDefinition& alert, const AlertGame& game, bool missingPriceFails);

// The numbers of the alerts met, in slot order, joined by ";" ("1;3;10");
// empty when none is.
std::string alertNumbers(std::span<const AlertDefinition> alerts, const AlertGame& game, bool missingPriceFails);

// The ten definitions from the two tables, record n being alert n; a
// record missing from either table is a free slot. Fields are found by
// name, so a table without one reads its start value.
std::vector<AlertDefinition> readAlerts(const Table& alerts, const Table& prices);

// The layouts of the two tables.
Schema alertsSchema();
Schema alertPricesSchema();

}  // namespace zelkor::football
