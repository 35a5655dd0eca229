#pragma once
// Settlement of bets from the final score of their game. A detailed market
// carries five conditions over scor1, scor2 (full time) and scorp1, scorp2
// (half time); a bet starts lost, and each true condition in the order
// fullwon, halfwon, halflost, fulllost, allback replaces the outcome.
//
// A bet whose detailed market has no `markets` row, or one of whose
// conditions does not compile, stays pending: starting from "lost" would
// book the stake as lost on a fault of the list. Such markets are named
// once per pass.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "betting/store.h"
#include "football/expression.h"

namespace zelkor::betting {

struct Scores {
  int scor1 = 0, scor2 = 0, scorp1 = 0, scorp2 = 0;
};

struct Settlement {
  int outcome = Lost;
  double profit = 0;
  std::string result;
};

// The bet's result text, football::resultText of its scores.
std::string resultText(const Scores& s);

// The profit of an outcome for a stake at odds.
double profitOf(int outcome, double stake, double odds);

// The five conditions of one detailed market, compiled once.
class MarketRule {
 public:
  // Compiles the five texts; an empty text never holds.
  static MarketRule compile(const std::array<std::string, 5>& conditions);
  bool ok() const { return error_.empty(); }
  // "fullwon: Unknown field 'x' at position 3"
  const std::string& error() const { return error_; }
  // The outcome for the scores (lost when nothing holds).
  int outcome(const Scores& s) const;

 private:
  std::array<std::optional<expr::Program>, 5> programs_;
  std::string error_;
};

// zz_settlebet: the outcome, profit and result text of one bet.
Settlement settleBet(double stake, double odds, const MarketRule& rule, const Scores& s);

// The rules of `markets` by trimmed name (the first row of a name), each
// compiled once, on demand.
class MarketRules {
 public:
  explicit MarketRules(const Table& markets);
  // Null when no row has that name.
  const MarketRule* find(std::string_view name);
  // The markets met that have no row or do not compile, as one message:
  // empty when all were fine.
  std::string problems() const;

 private:
  const Table& markets_;
  MarketFields f_;
  std::map<std::string, std::optional<MarketRule>, std::less<>> rules_;
};

// The settlement pass at the tracker's opening: every bet in record order,
// its game found by code; only a played ("J") game settles it, and a
// changed settlement is written as one record write. Returns the message
// naming the markets that could not be settled (empty when none).
struct SettlePassResult {
  int settled = 0;   // bets whose stored settlement changed
  std::string problems;
};
SettlePassResult settleAll(Table& mybets, const Table& markets, const Table& meciuri);

}  // namespace zelkor::betting
