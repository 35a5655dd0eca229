#pragma once
// The games grid's right-click menu (`frmagsrightclick`) and what its
// options do, without widgets: the game it reads from `goalspage3`, the
// marked market's baseline, the rule an option makes (the current rule in
// AgsState and its row of `agsexcluded`), and what is left to the window
// (a jump, a dialog, a run of some mode).
//
// Decisions:
// - The rule mode is set by the option that calculates, never before the
//   menu is shown, so a dismissed menu leaves the next run a plain one.
// - An outcome is counted on the game's whole strings (through
//   `recsource`, at match minutes): the grid's strings may be cut to the
//   run's window, while the run applies the rule at match minutes.
// - A rule's name writes its counts whole; a correct score of ten goals or
//   more on a side cannot be stored (10h + a would read as another score).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advancedgoals/state.h"
#include "data/table.h"

namespace zelkor::advancedgoals {

// The option numbers the menu answers (0: none).
namespace option {
inline constexpr int kNone = 0;
inline constexpr int kHeadToHead = 1;
inline constexpr int kMyGames = 2;
inline constexpr int kMyBets = 3;
inline constexpr int kPrivateScreen = 9;   // `frmbrunsel`
inline constexpr int kExampleScreen = 10;  // `frmexample13`
inline constexpr int kFirstRule = 13;      // 13-22: the kinds of football/exclusionrules.h
inline constexpr int kLastRule = 22;
inline constexpr int kExcludeOutcome = 23;
inline constexpr int kApplyMarked = 24;
inline constexpr int kWithoutRule = 25;
inline constexpr int kKeepOutcome = 27;
}  // namespace option

// The markets of an outcome rule, as the menu offers them, with their names.
struct OutcomeMarket {
  int number;
  std::string_view name;
};
const std::vector<OutcomeMarket>& outcomeMarkets();

// The right-clicked game, as the grid's row holds it.
struct MenuGame {
  int row = 0;                                       // its record in `goalspage3`
  std::string code, league, date, round, home, away;  // trimmed
  std::string homeCode, awayCode;                    // trimmed
  std::string stare;
  double scor1 = 0, scor2 = 0, scorp1 = 0, scorp2 = 0;
  double eloHome = 0, eloAway = 0;
  std::string mgolh, mgola;            // as the grid holds them (maybe cut to the run's window)
  std::string wholeMgolh, wholeMgola;  // the game's whole strings (match minutes)
  std::array<std::string, 5> prices;   // cotaa, cotae, cotad, cotao, cotau: " 2.000"

  // The menu's 15 arguments in their order.
  std::vector<std::string> menuArguments() const;
};
// The game of record `row` of `games`; its whole strings from `source`
// (the base set's table, by `recsource`; the grid's strings without it or
// when the record is out of range). nullopt for no row.
std::optional<MenuGame> menuGame(const Table& games, int row, const Table* source);

// The win rate of the marked market: the first row shown of `shown` (the
// markets table's rows in order under its display filter) whose trimmed
// `market0` begins with the trimmed `vpmarketcheck`; 0 without one.
double markedMarketBaseline(const Table& markets, const std::vector<int>& shown, std::string_view vpmarketcheck);

// A rule's name, or its refusal.
struct RuleName {
  std::string name;
  std::string refusal;  // not empty: the rule cannot be stored
};
// The outcome a market gives with h and a in minutes first..last, its
// text and the rule's name ("Excude games where: over 2.5 goals between
// minutes  1-90"); nullopt for a market outside the outcome table.
struct OutcomeRule {
  std::string code;
  int count = 99;
  std::string text;
  std::string name;
  std::string refusal;  // a correct score that cannot be stored
};
std::optional<OutcomeRule> outcomeRule(int market, int h, int a, int first, int last);
// The name of a rule of kind 13-22 for the game; `country`, `leagueName`
// the league's `tara` and `denumire` (empty without its row).
std::string ruleName(int kind, const MenuGame& g, std::string_view country, std::string_view leagueName);

// What the window does after the engine acted on an option.
struct MenuResult {
  enum class Then { Nothing, HeadToHead, MyGames, MyBets, Notice, Calculate };
  Then then = Then::Nothing;
  std::string window;                 // Notice: the window named
  std::vector<std::string> arguments;  // MyGames, MyBets: the dialog's arguments
  std::string message;                 // a refusal to show (information, "Info.")
  int appended = 0;                    // the `agsexcluded` row appended, 0 none
};

// Acts on `option` for `g`: sets the current rule and the rule mode in
// `st`, appends the rule's row to `rules` (13-23) with `baseline`.
// `leagues` is `campionate` (for kinds 14 and 19; null: empty names). A
// Failure of the rules table propagates, before anything of `st` changes.
MenuResult actOnOption(int option, const MenuGame& g, AgsState& st, Table* rules, const Table* leagues,
                       double baseline);

// Deletes the rows `records` of `agsexcluded` (1-based) and packs it.
void deleteRules(Table& rules, const std::vector<int>& records);
// Sets `marked` of row `record`.
void markRule(Table& rules, int record, bool marked);

}  // namespace zelkor::advancedgoals
