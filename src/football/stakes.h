#pragma once
// Flat stakes: one unit staked on each game that has a price on the
// market, the price coming back when the bet wins. What the yield tables,
// the head-to-head profits and the backtests count. A price of 0 or 1 (or
// anything up to 1) is no price: no bet is placed on it, won or not.

namespace zelkor::football {

// Decimal odds that can be backed.
inline bool hasPrice(double odds) { return odds > 1; }

// Stakes and returns of one market over a run of games.
struct FlatStake {
  int stakes = 0;      // S: units staked, one per game with a price
  double returns = 0;  // R: the prices of the bets that won

  // A game: staked only when `price` is a price; the price comes back
  // when the bet won.
  void bet(double price, bool won) {
    if (!hasPrice(price)) return;
    ++stakes;
    if (won) returns += price;
  }
  double profit() const { return returns - stakes; }
  // 100 × (R − S) / S, in percent of the stakes; 0 without stakes.
  double yield() const { return stakes == 0 ? 0 : 100.0 * (returns - stakes) / stakes; }
};

}  // namespace zelkor::football
