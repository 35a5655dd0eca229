/*
 * Sums the goals of the chosen games in one pass, turns the sums into averages and strengths, and
 * multiplies those into expected goals. recomputeExpectedGoals skips the pass and starts from
 * figures given as text, but ends in the same expectedGoalsOf formula.
 */
#include "football/expectedgoals.h"

#include <charconv>

#include "data/coretables.h"
#include "platform/text.h"

namespace zelkor::football {

namespace {

// A quotient whose divisor is 0 has no value: the screens show 0 for it.
double over(double a, double b) { return b == 0 ? 0 : a / b; }

}  // namespace

ExpectedGoals expectedGoals(const Table& matches, std::span<const int> games, std::string_view homeTeam,
                            std::string_view awayTeam) {
  const MatchFields f(matches);
  homeTeam = text::trim(homeTeam);
  awayTeam = text::trim(awayTeam);
  ExpectedGoals x;
  double h = 0, a = 0;
  double homeFor = 0, homeAgainst = 0, awayFor = 0, awayAgainst = 0;
  for (int r : games) {
    const double s1 = matches.num(f.scor1, r), s2 = matches.num(f.scor2, r);
    ++x.games;
    h += s1;
    a += s2;
    if (text::trim(matches.raw(f.codechipa1, r)) == homeTeam) {
      ++x.home.games;
      homeFor += s1;
      homeAgainst += s2;
    }
    // Tested apart from the home side, so a game between the two teams at these venues counts for
    // both.
    if (text::trim(matches.raw(f.codechipa2, r)) == awayTeam) {
      ++x.away.games;
      awayFor += s2;
      awayAgainst += s1;
    }
  }
  x.homeAverage = over(h, x.games);
  x.awayAverage = over(a, x.games);
  // Without games the strengths stay 0, and since each product uses one strength of either team,
  // both expected goals become 0.
  if (x.home.games > 0) {
    x.home.scored = homeFor / x.home.games;
    x.home.conceded = homeAgainst / x.home.games;
    x.home.attack = over(x.home.scored, x.homeAverage);
    x.home.defence = over(x.home.conceded, x.awayAverage);
  }
  if (x.away.games > 0) {
    x.away.scored = awayFor / x.away.games;
    x.away.conceded = awayAgainst / x.away.games;
    x.away.attack = over(x.away.scored, x.awayAverage);
    x.away.defence = over(x.away.conceded, x.homeAverage);
  }
  x.goals = expectedGoalsOf(x.homeAverage, x.awayAverage, x.strengths());
  return x;
}

// Each attack meets the other side's defence: averages 1.5 and 1.0, home attack 1.2 and away
// defence 0.8 give 1.5 x 1.2 x 0.8 = 1.44 home goals.
GoalPair expectedGoalsOf(double homeAverage, double awayAverage, const Strengths& s) {
  return {homeAverage * s.homeAttack * s.awayDefence, awayAverage * s.awayAttack * s.homeDefence};
}

double shownFigure(std::string_view shown) {
  const std::string_view t = text::trim(shown);
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The number must fill the whole trimmed text, so "1.5x" and "1,5" read 0, not 1.5 or 1.
  return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

GoalPair recomputeExpectedGoals(std::string_view homeAverageShown, std::string_view awayAverageShown,
                                const Strengths& s) {
  return expectedGoalsOf(shownFigure(homeAverageShown), shownFigure(awayAverageShown), s);
}

}  // namespace zelkor::football
