#pragma once
// Market outcomes of a score (score.h): the result sign, the win, draw or
// loss of a side, over and under a goal line, both teams scored, a side
// scored or conceded, the correct score, the goal difference and half
// time/full time. Every page that judges a market on a game asks these,
// so that "over 2.5" or "GG" means one thing across the program.
//
// Goal lines are half goals (0.5, 1.5, ...): a total is over a line when
// it exceeds it and under when it stays below; no count equals a line.

#include "football/counting.h"
#include "football/score.h"

namespace zelkor::football {

// ---- goals by period ----
// The goals of a half from a game's full-time and half-time scores: the
// first half is the half-time score, the second what full time added.
inline Score goalsInPeriod(Score fullTime, Score halfTime, Half half) {
  switch (half) {
    case Half::First: return halfTime;
    case Half::Second: return {fullTime.home - halfTime.home, fullTime.away - halfTime.away};
    case Half::Whole: break;
  }
  return fullTime;
}

// ---- result ----
// 1 X 2: the home side won, drew, the away side won.
enum class Sign { Home, Draw, Away };
inline Sign resultSign(Score s) { return s.home > s.away ? Sign::Home : s.home == s.away ? Sign::Draw : Sign::Away; }

enum class SideResult { Won, Drawn, Lost };
inline SideResult sideResult(Score s, Side side) {
  const double own = s.of(side), other = s.against(side);
  return own > other ? SideResult::Won : own == other ? SideResult::Drawn : SideResult::Lost;
}

// The side's count minus its opponent's.
inline double goalDifference(Score s, Side side) { return s.of(side) - s.against(side); }

// ---- goal lines ----
inline bool isOver(Score s, double line) { return s.total() > line; }
inline bool isUnder(Score s, double line) { return s.total() < line; }
// The lines of the standard over/under markets, in their order.
inline constexpr double kGoalLines[] = {0.5, 1.5, 2.5, 3.5, 4.5};

// ---- who scored ----
inline bool bothScored(Score s) { return s.home > 0 && s.away > 0; }
inline bool scored(Score s, Side side) { return s.of(side) > 0; }
inline bool conceded(Score s, Side side) { return s.against(side) > 0; }

// ---- exact outcomes ----
inline bool isCorrectScore(Score s, int home, int away) { return s.home == home && s.away == away; }
// The sign at half time and the sign at full time.
inline bool isHalfTimeFullTime(Score half, Score full, Sign atHalf, Sign atFull) {
  return resultSign(half) == atHalf && resultSign(full) == atFull;
}

}  // namespace zelkor::football
