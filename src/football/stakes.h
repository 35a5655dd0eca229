#pragma once
// Flat stakes: one unit staked on each game that has a price on the
// market, the price coming back when the bet wins. What the yield tables,
// the head-to-head profits and the backtests count. A price of 0 or 1 (or
// anything up to 1) is no price: no bet is placed on it, won or not.
//
// A lay of a result (home win, draw, away win) is priced from the three
// result prices of the game: the book sum B = 1/home + 1/draw + 1/away and
// the outcome's back price P give the lay price
//
//   L(P) = 1 / (B × (1 − (2 − B) / P)),
//
// the same as 1 / ((B − 1/P) + (B − 1)² / P): the book probability of the
// two other outcomes plus the squared margin times the outcome's own. The
// laid unit comes back at L(P) when the outcome did not happen. With all
// three prices above 1 the denominator is above 0 (P + 1/P ≥ 2).

#include "football/markets.h"

namespace zelkor::football {

// Decimal odds that can be backed.
inline bool hasPrice(double odds) { return odds > 1; }

// The three result prices of a game.
struct ResultPrices {
  double home = 0, draw = 0, away = 0;

  // Every result has a price: only such a game can be laid.
  bool priced() const { return hasPrice(home) && hasPrice(draw) && hasPrice(away); }
  // B, for a priced game.
  double book() const { return 1 / home + 1 / draw + 1 / away; }
  double of(Sign s) const { return s == Sign::Home ? home : s == Sign::Draw ? draw : away; }
};

// The price of backing two outcomes of one game together, at prices a
// and b, with the unit split so that either pays the same: ab / (a + b).
// What the backtest's lay rows pay.
inline double coverPrice(double a, double b) { return a * b / (a + b); }

// L(P) in a book of sum B.
inline double layPrice(double backPrice, double book) { return 1 / (book * (1 - (2 - book) / backPrice)); }
// The lay price of result `s` of a priced game.
inline double layPrice(const ResultPrices& p, Sign s) { return layPrice(p.of(s), p.book()); }

// Stakes and returns of one market over a run of games.
struct FlatStake {
  int stakes = 0;      // S: units staked, one per game with a price
  double returns = 0;  // R: the prices of the bets that won
  int wins = 0;        // the bets that returned something

  // A game: staked only when `price` is a price; the price comes back
  // when the bet won.
  void bet(double price, bool won) {
    if (!hasPrice(price)) return;
    betAt(price, won);
  }
  // A game staked whatever its price, for a run that chose it by its price
  // range: a price of 1.00 (no price) returns the stake when it wins.
  void betAt(double price, bool won) {
    ++stakes;
    if (won) {
      returns += price;
      ++wins;
    }
  }
  // A lay of result `laid`: staked only on a game with all three result
  // prices; its lay price comes back when that result did not happen.
  void lay(const ResultPrices& prices, Sign laid, bool happened) {
    if (!prices.priced()) return;
    ++stakes;
    if (!happened) {
      returns += layPrice(prices, laid);
      ++wins;
    }
  }
  // Two outcomes backed together: staked only when both have a price;
  // coverPrice(a, b) comes back when either happened.
  void cover(double a, double b, bool won) {
    if (!hasPrice(a) || !hasPrice(b)) return;
    ++stakes;
    if (won) returns += coverPrice(a, b);
  }
  double profit() const { return returns - stakes; }
  // The mean price of the bets that won; 0 without a win.
  double meanWinningPrice() const { return wins == 0 ? 0 : returns / wins; }
  // 100 × (R − S) / S, in percent of the stakes; 0 without stakes.
  double yield() const { return stakes == 0 ? 0 : 100.0 * (returns - stakes) / stakes; }
};

}  // namespace zelkor::football
