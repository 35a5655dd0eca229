#pragma once
// What the My bets dialog and the tracker's opening need of the engine:
// the games of a league and period, their entries, the bet a choice makes
// (settled at once on a played game), and the tracker's opening pass.

#include <string>
#include <vector>

#include "betting/settle.h"
#include "betting/store.h"
#include "data/context.h"

namespace zelkor::betting {

// The periods of the games box, in its order.
enum class GamePeriod { Next7Days = 0, Today = 1, RestOfSeason = 2, CurrentSeason = 3 };

// The games of league `cod` in the period, in match-table order.
std::vector<int> gamesOf(const Table& meciuri, std::string_view cod, GamePeriod period, Date today,
                         const Release& release);
// "14/03/25 : 12 : Alpha - Beta : 2-1 (1-0)" (the result for a played game).
std::string gameEntry(const Table& meciuri, int rec);

// The choices of the dialog that make a bet.
struct BetChoice {
  int game = 0;          // record of meciuri
  int leaguePos = 0;     // position in the full league list (1-based)
  std::string league;    // its text
  std::string market;    // group name and its position in the market box
  int marketPos = 0;
  std::string detail;    // detailed market and its position in its box
  int detailPos = 0;
  double odds = 1, stake = 1;
  std::string comments;
  std::string account;   // name; its code is looked up
};
// The bet's values; a played game is settled with the detail's rule. A
// detail without a rule (no row, or a condition that does not compile)
// leaves the bet pending, `problem` saying why.
BetData betFrom(const Table& meciuri, const Table& markets, const Table& accounts, const BetChoice& c,
                std::string* problem = nullptr);

// The tracker's opening: the five tables open, each bet's account name
// made its account's current name, and every bet settled. The message
// naming markets that could not be settled; empty when none.
std::string openTracker(Context& ctx);
// A bet's `account_n` follows its account's code (a rename cut short by a
// kill is finished here). The number of bets changed.
int repairAccountNames(Table& mybets, const Table& accounts);

}  // namespace zelkor::betting
