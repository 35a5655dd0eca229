#pragma once
// Expected goals of one coming game from the played games of its league:
// the league's goals per game at home (Hl) and away (Al), the home team's
// figures over its home games and the away team's over its away games,
// an attack and a defence strength for each against the league, and the
// expected goals that follow (the one-game customer screens' "My Poisson").
//
// - Hl = home goals / N, Al = away goals / N over the N games given.
// - Home team, its home games only: scored and conceded per game, attack =
//   scored / Hl, defence = conceded / Al. Away team, its away games only:
//   attack = scored / Al, defence = conceded / Hl. The team's other games
//   count in the league's figures alone.
// - xG home = Hl x home attack x away defence, xG away = Al x away attack
//   x home defence, at full precision throughout.
// - No game, or a team without games at its venue, gives 0; so does a
//   quotient over a league average of 0 (a set without one home goal, or
//   without one away goal), and the expected goals that use it.
//
//   football::ExpectedGoals x = football::expectedGoals(meciuri, rows, "01059", "01018");
//   // later, from the strengths the user edits and the averages as shown:
//   football::GoalPair g = football::recomputeExpectedGoals("1.532", "1.100", strengths);

#include <span>
#include <string_view>

#include "data/table.h"

namespace zelkor::football {

// One team's figures at its venue.
struct SideFigures {
  int games = 0;
  double scored = 0, conceded = 0;  // per game
  double attack = 0, defence = 0;
};

struct Strengths {
  double homeAttack = 0, homeDefence = 0, awayAttack = 0, awayDefence = 0;
};

struct GoalPair {
  double home = 0, away = 0;
};

struct ExpectedGoals {
  int games = 0;                 // N
  double homeAverage = 0;        // Hl, also the league's goals conceded away from home
  double awayAverage = 0;        // Al, also the league's goals conceded at home
  SideFigures home, away;
  GoalPair goals;
  Strengths strengths() const { return {home.attack, home.defence, away.attack, away.defence}; }
};

// zz_calcul: every figure over `games` (record numbers of `matches`, which
// the caller chose: one league's played games) for the two team codes.
ExpectedGoals expectedGoals(const Table& matches, std::span<const int> games, std::string_view homeTeam,
                            std::string_view awayTeam);

// The expected goals of league averages and strengths.
GoalPair expectedGoalsOf(double homeAverage, double awayAverage, const Strengths& s);

// A figure as a label shows it ("1.457"); text that is no number ("N/A")
// reads 0.
double shownFigure(std::string_view text);

// zz_calcul2: both expected goals from Hl and Al as shown and the four
// strengths.
GoalPair recomputeExpectedGoals(std::string_view homeAverageShown, std::string_view awayAverageShown,
                                const Strengths& s);

}  // namespace zelkor::football
