#pragma once
// Exclusion and keep rules: a rule names games by their code, league or
// teams, or by an outcome in a window of minutes, and drops them from a
// set of games or keeps only them. The advanced goals window stores the
// rules its games grid makes in `agsexcluded` (data/shippedtables.h) and
// applies kinds 13 to 23; the upcoming page applies the stored kinds 13
// to 22 to its list.
//
// Kinds (`noexcluded`), codes compared trimmed:
//   13 the game `codemeci`          18 every game but it
//   14 the league `codeleague`      19 every game outside it
//   15 team `codeteamh` plays       20 every game it does not play
//   16 team `codeteama` plays       21 every game it does not play
//   17 either team plays            22 every game neither plays
//   23 the outcome `moutcome` happened within minutes `agsmin1`..`agsmin2`,
//      completed by `nogoals`
// 13 to 17 and 23 drop the games they name, 18 to 22 keep only those. A
// rule whose code is empty, an outcome "x" or unknown, and any other kind
// do nothing.
//
// Outcome codes, over the home goals h and away goals a of the window and
// the completing number n: "HWX", "AWX", "DWX" (h > a, a > h, h = a);
// "GO0".."GO4" h + a > k, "GU0".."GU4" h + a < k + 1; "HO0".."HO4",
// "HU0".."HU4" on h, "AO0".."AO4", "AU0".."AU4" on a; "GGX", "NGX";
// "HLX" h - a = n; "ALX" a - h = n; "CSX" n as two digits, home then away
// (21 is 2-1, 1 is 0-1); "HSX" h = n; "ASX" a = n; "x" no outcome.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"

namespace zelkor::football {

// ---- outcomes ----
inline constexpr std::string_view kNoOutcome = "x";
inline constexpr int kNoCount = 99;  // `nogoals` of an outcome without a count
// A code of the table above, "x" excluded.
bool isOutcomeCode(std::string_view code);
// The outcome happened with h and a (the goals of the window) and the
// completing number n; false for "x" and unknown codes.
bool outcomeHappened(std::string_view code, int n, int h, int a);

// The outcome a game's goals h and a of a window give in one of the games
// grid's markets (`agsmarket`: 1 the result, 3-7 total goals over 0.5 to
// 4.5, 9-13 and 15-19 a side's goals, 21 both scored, 23 and 25 a lead,
// 27 the score, 29 and 31 a side's goals exactly), with its completing
// number (kNoCount for the outcomes without one); nullopt for any other
// market.
struct MarketOutcome {
  std::string code;
  int n = kNoCount;
};
std::optional<MarketOutcome> marketOutcome(int market, int h, int a);

// ---- rules ----
struct ExclusionRule {
  int kind = 0;                       // `noexcluded`
  std::string game, league, home, away;  // trimmed codes
  std::string outcome = std::string(kNoOutcome);
  int from = 1, to = 90;              // `agsmin1`, `agsmin2`
  int count = kNoCount;               // `nogoals`
  bool marked = false;                // chosen for the next run that applies marked rules
};

enum class RuleAction { None, Drop, Keep };
// What a rule does with the games it names; None for a rule that names
// nothing (an empty code, an outcome "x", another kind).
RuleAction ruleAction(const ExclusionRule& rule);

// A game as the rules read it.
struct RuleGame {
  std::string_view code, home, away;  // game and team codes (trailing blanks allowed)
  std::string_view mgolh, mgola;      // GoalMinuteStrings, for kind 23
};
// The rule names the game (kinds 13-23; false for a rule that does nothing).
bool ruleNames(const ExclusionRule& rule, const RuleGame& game);

// The kinds a caller applies: the upcoming page those that name games,
// leagues and teams, the advanced goals window every kind.
enum class RuleKinds { GamesLeaguesTeams, All };

// Applies `rules` in order to games 0 .. removed.size() - 1: each rule acts
// on the games that the rules before it (and the caller, through `removed`)
// left, dropping or keeping; a dropped game's flag becomes 1 and no rule
// clears one. `gameAt(i)` reads game i.
void applyRules(std::span<const ExclusionRule> rules, RuleKinds kinds, std::span<uint8_t> removed,
                const std::function<RuleGame(size_t)>& gameAt);

// The rules of a table with the layout of `agsexcluded`, in table order
// (visible records). `noexcluded` and the four code fields are needed (a
// Failure names a missing one); the outcome fields and `marked` are read
// when the table has them (`marked` as a number 1, or a logical true).
std::vector<ExclusionRule> exclusionRulesOf(const Table& agsexcluded);

}  // namespace zelkor::football
