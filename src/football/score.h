#pragma once
// A score as two counts, home and away, and the side a team played on. The
// counts are whatever a table holds in its score fields: full-time or
// half-time goals, the goals of a minute window, a statistic counted in
// their place, or expected goals (the Tables filter rewrites them so). The
// rules built on a score (markets.h, resultmarks.h) judge the counts,
// whatever they count.

#include <string>

namespace zelkor::football {

enum class Side { Home, Away };

inline constexpr Side opposite(Side s) { return s == Side::Home ? Side::Away : Side::Home; }

// A side's result from its count and its opponent's: more won, as many
// drawn, fewer lost.
enum class SideResult { Won, Drawn, Lost };
inline constexpr SideResult resultFrom(double own, double other) {
  return own > other ? SideResult::Won : own == other ? SideResult::Drawn : SideResult::Lost;
}

struct Score {
  double home = 0;
  double away = 0;

  double total() const { return home + away; }
  // The count of a side, and of its opponent.
  double of(Side s) const { return s == Side::Home ? home : away; }
  double against(Side s) const { return s == Side::Home ? away : home; }
  // The same score seen from a side: its count first ("scored, conceded").
  static Score fromSide(Side s, double scored, double conceded) {
    return s == Side::Home ? Score{scored, conceded} : Score{conceded, scored};
  }
};

// A played match's result as captions, bets and exports write it,
// "2-1 (1-0)": full time, then half time in brackets, each count one
// character, and "*" for a count of 10 or more (or below 0) that has no
// single digit.
inline std::string resultText(int scor1, int scor2, int scorp1, int scorp2) {
  auto digit = [](int n) { return n >= 0 && n <= 9 ? char('0' + n) : '*'; };
  return std::string{digit(scor1), '-', digit(scor2), ' ', '(', digit(scorp1), '-', digit(scorp2), ')'};
}

}  // namespace zelkor::football
