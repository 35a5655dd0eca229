// Market outcomes and result marks of a score, from either side, at every
// goal line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "football/goalminutes.h"
#include "football/markets.h"
#include "football/resultmarks.h"

namespace zelkor::football {
namespace {

// Checks the rules that turn a score into a market outcome: signs, side results, goal lines,
// handicaps, pair conditions, first scorer, stored result marks and the score-state list. Most
// tests run a table of cases and ask the same question in more than one way, from the home and the
// away side or through two overloads, so that the answers must agree. The rules are plain
// functions of their arguments, so the cases need no set-up and can stand in any order.
TEST(Markets, ResultFromEitherSide) {
  struct Case {
    double home, away;
    Sign sign;
    // The trailing underscore keeps the expected results apart from the goals `home` and `away`.
    SideResult home_, away_;
    double difference;  // home's
  } cases[] = {
      {2, 1, Sign::Home, SideResult::Won, SideResult::Lost, 1},
      {0, 0, Sign::Draw, SideResult::Drawn, SideResult::Drawn, 0},
      {3, 3, Sign::Draw, SideResult::Drawn, SideResult::Drawn, 0},
      {0, 4, Sign::Away, SideResult::Lost, SideResult::Won, -4},
      {17, 9, Sign::Home, SideResult::Won, SideResult::Lost, 8},  // shots counted as goals
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.home)) + "-" + std::to_string(int(c.away)));
    const Score s{c.home, c.away};
    EXPECT_EQ(resultSign(s), c.sign);
    EXPECT_EQ(resultSign(c.home, c.away), c.sign);
    EXPECT_EQ(sideResult(s, Side::Home), c.home_);
    EXPECT_EQ(sideResult(s, Side::Away), c.away_);
    EXPECT_EQ(goalDifference(s, Side::Home), c.difference);
    EXPECT_EQ(goalDifference(s, Side::Away), -c.difference);
    // `fromSide` takes the named side's own goals first: for 0-4, `fromSide(Away, 4, 0)` must give
    // 0-4 again, a win for the away side.
    EXPECT_EQ(sideResult(Score::fromSide(Side::Away, c.away, c.home), Side::Away), c.away_);
  }
}

// The favourite is the lower win price; equal prices make it the home
// side, whatever the draw price.
TEST(Markets, FavouriteByTheWinPrices) {
  EXPECT_EQ(favouriteSide(1.40, 7.00), Side::Home);
  EXPECT_EQ(favouriteSide(4.10, 1.75), Side::Away);
  EXPECT_EQ(favouriteSide(2.90, 2.90), Side::Home);
}

// Every total from 0 to 6 against every line: over exactly when the total
// passes the line, under exactly when it stays below; never both, never
// neither.
TEST(Markets, OverAndUnderEveryLine) {
  for (double line : kGoalLines)
    for (int home = 0; home <= 3; ++home)
      for (int away = 0; away <= 3; ++away) {
        SCOPED_TRACE(std::to_string(home) + "-" + std::to_string(away) + " line " + std::to_string(line));
        const Score s{double(home), double(away)};
        const int total = home + away;
        // `int(line)` cuts the half off, so 2.5 becomes 2: a total of 3 or more is over and 2 or
        // less is under. This holds because the lines lie on half goals; on a whole line a total
        // could equal it.
        EXPECT_EQ(isOver(s, line), total >= int(line) + 1);
        EXPECT_EQ(isUnder(s, line), total <= int(line));
        EXPECT_NE(isOver(s, line), isUnder(s, line));
      }
  EXPECT_TRUE(isOver({2, 1}, 2.5));
  EXPECT_FALSE(isOver({1, 1}, 2.5));
  EXPECT_TRUE(isUnder({0, 0}, 0.5));
  EXPECT_FALSE(isUnder({5, 0}, 4.5));
}

// A count read as a fraction (a stored number, expected goals) is judged
// by the half-goal line itself, not by the whole count next to it: 2.7
// is over 2.5 though it does not reach 3, 2.3 under it though it passes 2.
TEST(Markets, FractionalCountsAtTheLine) {
  struct Case {
    double goals;
    bool over;
  } cases[] = {{2, false}, {2.3, false}, {2.7, true}, {3, true}, {0.2, false}, {0.6, true}};
  for (const Case& c : cases) {
    // Counts below 1 are judged at 0.5 and the others at 2.5, so 0.2 and 0.6 fall on either side
    // of the lower line as 2.3 and 2.7 do of the upper one.
    const double line = c.goals < 1 ? 0.5 : 2.5;
    SCOPED_TRACE(std::to_string(c.goals) + " line " + std::to_string(line));
    EXPECT_EQ(isOver(c.goals, line), c.over);
    EXPECT_EQ(isUnder(c.goals, line), !c.over);
  }
  // Evaluated while compiling, so the build fails if one of these functions can no longer be used
  // in a constant expression.
  static_assert(isOver(3, 2.5) && isUnder(2, 2.5) && bothScored(1, 2) && !bothScored(0, 3));
  static_assert(resultSign(2.7, 2.3) == Sign::Home && resultSign(1, 1) == Sign::Draw);
}

TEST(Markets, WhoScored) {
  struct Case {
    double home, away;
    bool both, homeScored, awayScored;
  } cases[] = {
      {0, 0, false, false, false},
      {1, 0, false, true, false},
      {0, 2, false, false, true},
      {1, 1, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.home)) + "-" + std::to_string(int(c.away)));
    const Score s{c.home, c.away};
    EXPECT_EQ(bothScored(s), c.both);
    EXPECT_EQ(scored(s, Side::Home), c.homeScored);
    EXPECT_EQ(scored(s, Side::Away), c.awayScored);
    // What one side concedes is what the other scored, so the expected columns swap.
    EXPECT_EQ(conceded(s, Side::Home), c.awayScored);
    EXPECT_EQ(conceded(s, Side::Away), c.homeScored);
  }
}

TEST(Markets, CorrectScoreAndHalfTimeFullTime) {
  EXPECT_TRUE(isCorrectScore({2, 1}, 2, 1));
  EXPECT_FALSE(isCorrectScore({2, 1}, 1, 2));
  // 0-1 at half time, 2-1 at full time: 2/1.
  EXPECT_TRUE(isHalfTimeFullTime({0, 1}, {2, 1}, Sign::Away, Sign::Home));
  // The full-time sign is right here and the half-time sign is wrong: both have to match.
  EXPECT_FALSE(isHalfTimeFullTime({0, 1}, {2, 1}, Sign::Draw, Sign::Home));
  EXPECT_TRUE(isHalfTimeFullTime({1, 1}, {1, 1}, Sign::Draw, Sign::Draw));
}

// Handicaps in half goals: a half goal never draws, a whole goal can.
TEST(MarketOutcomes, Handicaps) {
  // The handicap is added to the goals of the side it is given to: 0-1 with +1.0 for the home side
  // counts as 1-1, a draw, and 2-0 with -2.5 leaves it half a goal short, a loss.
  struct Case {
    double home, away, handicap;
    SideResult home_;
  } cases[] = {
      {1, 1, 0.5, SideResult::Won},   {1, 1, -0.5, SideResult::Lost}, {0, 1, 0.5, SideResult::Lost},
      {0, 1, 1.0, SideResult::Drawn}, {1, 1, 1.0, SideResult::Won},   {0, 2, 1.0, SideResult::Lost},
      {2, 1, -1.0, SideResult::Drawn}, {3, 1, -1.5, SideResult::Won}, {2, 0, -2.5, SideResult::Lost},
      {1, 1, 0, SideResult::Drawn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.home) + "-" + std::to_string(c.away) + " " + std::to_string(c.handicap));
    const Score s{c.home, c.away};
    EXPECT_EQ(handicapResult(s, Side::Home, halfGoals(c.handicap)), c.home_);
    // The same handicap on the away side of the mirrored score.
    EXPECT_EQ(handicapResult({c.away, c.home}, Side::Away, halfGoals(c.handicap)), c.home_);
  }
  // Handicaps and lines are passed as a whole number of half goals, so -0.5 is -1 and 2.5 is 5,
  // and an exact tie can be compared without rounding.
  EXPECT_EQ(halfGoals(-0.5), -1);
  EXPECT_EQ(halfGoals(2.5), 5);
}

TEST(MarketOutcomes, EveryLineFromNoneToSixAndAHalf) {
  for (int goals = 0; goals <= 8; ++goals)
    for (int line = 0; line <= 13; ++line) {
      SCOPED_TRACE(std::to_string(goals) + " against " + std::to_string(line / 2.0));
      const LineOutcome want =
          2 * goals > line ? LineOutcome::Over : 2 * goals == line ? LineOutcome::Exactly : LineOutcome::Under;
      EXPECT_EQ(lineOutcome(goals, halfGoals(line / 2.0)), want);
      // `isOver` has no answer for a total on the line, so the two are compared just at odd `line`
      // values, the half-goal lines, where a tie cannot happen.
      if (line % 2 == 1) {
        EXPECT_EQ(lineOutcome(goals, line) == LineOutcome::Over, isOver({double(goals), 0}, line / 2.0));
      }
    }
}

TEST(MarketOutcomes, PairConditions) {
  // Rows: a, b; then whether each of the sixteen positions holds.
  struct Case {
    double a, b;
    // Position `p` counts from 1 and is read at index `p - 1`, so in the row for 2-1 the leading
    // `1` says that position 1 holds. A new position needs a mark in every row.
    const char* holds;  // position 1 first
  } cases[] = {
      {0, 0, "0101010000011111"}, {2, 1, "1001101110000011"}, {0, 3, "0010111110000011"},
      {2, 2, "0101011111000001"}, {5, 0, "1001101111100000"},
  };
  for (const Case& c : cases)
    for (int p = 1; p <= kPairConditions; ++p) {
      SCOPED_TRACE(std::to_string(c.a) + "-" + std::to_string(c.b) + " " + std::string(kPairConditionItems[size_t(p - 1)]));
      EXPECT_EQ(pairCondition(p, c.a, c.b), c.holds[p - 1] == '1');
    }
  // Positions outside 1 to 16 hold for no pair.
  for (int p : {0, -1, 17}) EXPECT_FALSE(pairCondition(p, 1, 0));
}

TEST(MarketOutcomes, FirstScorerUnderBothPolicies) {
  // Builds a game's 90 minutes, one character each, with `0` for a minute without a goal; minute
  // 10 is written at index 9.
  auto at = [](std::initializer_list<std::pair<int, char>> marks) {
    std::string s(90, '0');
    for (auto [m, c] : marks) s[size_t(m - 1)] = c;
    return s;
  };
  const std::optional<Side> home = Side::Home, away = Side::Away, none;
  struct Case {
    std::string h, a;
    // The side expected when a shared first minute goes to the home side, and when it goes to
    // neither. The two differ just in the cases where both sides first score in the same minute.
    std::optional<Side> homeSide, neither;
  } cases[] = {
      {at({{10, 'D'}}), at({{30, '1'}}), home, home},  // a double is a first goal like any other
      {at({{40, '1'}}), at({{3, '1'}}), away, away},
      {at({{20, '1'}}), at({{20, '1'}}), home, none},  // one minute
      {at({{20, 'D'}}), at({{20, '1'}, {5, '0'}}), home, none},
      {at({}), at({{88, 'D'}}), away, away},
      {at({}), at({}), none, none},
  };
  // The case with an explicit `0` at minute 5 shows that a mark of `0` is no goal: the away side's
  // first goal stays at minute 20, level with the home side's.
  for (const Case& c : cases) {
    EXPECT_EQ(firstScorer(c.h, c.a, SameMinute::HomeSide), c.homeSide);
    EXPECT_EQ(firstScorer(c.h, c.a, SameMinute::Neither), c.neither);
  }
  // Read as minutes, a lone `1` would be a goal in the first minute; here it means that there is
  // no minute data, while `0` and a blank do count as data.
  EXPECT_FALSE(hasMinuteData("1"));
  EXPECT_TRUE(hasMinuteData("0"));
  EXPECT_TRUE(hasMinuteData(" "));
}

TEST(ResultMarks, StoredNumbersAndTones) {
  struct Case {
    ResultMark mark;
    int stored;
    MarkTone tone;
  } cases[] = {
      {ResultMark::None, 0, MarkTone::None},          {ResultMark::Won, 1, MarkTone::Good},
      {ResultMark::Drawn, 2, MarkTone::Even},         {ResultMark::Lost, 3, MarkTone::Bad},
      {ResultMark::NextOpponent, 4, MarkTone::Opponent}, {ResultMark::Happened, 5, MarkTone::Good},
      {ResultMark::NotHappened, 6, MarkTone::Bad},    {ResultMark::Postponed, 7, MarkTone::Postponed},
      {ResultMark::Summary, 9, MarkTone::Summary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Won and Happened share a tone but are stored as 1 and 5, so the number has to lead back to
    // the very same mark, not just to one of the same colour.
    EXPECT_EQ(storedMark(c.mark), c.stored);
    EXPECT_EQ(resultMark(c.stored), c.mark);
    EXPECT_EQ(toneOf(c.mark), c.tone);
  }
  // 8 is the gap between Postponed at 7 and Summary at 9. A number without a mark reads as None
  // instead of failing.
  for (double unknown : {8.0, -1.0, 12.0}) EXPECT_EQ(resultMark(unknown), ResultMark::None);
  EXPECT_EQ(markOf(SideResult::Lost), ResultMark::Lost);
  EXPECT_EQ(markOf(true), ResultMark::Happened);
  EXPECT_EQ(markOf(false), ResultMark::NotHappened);
}

}  // namespace
// The score-state list: every caption judges h-a as it reads, and the
// ten dividers never keep a score.
TEST(Markets, ScoreStates) {
  struct Case {
    int entry;
    const char* caption;
    // Scores are written home goals first. The dropped ones are near misses: entry 33 keeps a lead
    // of exactly two, so 3-1 stays and 3-0 goes, and entry 47 wants exactly one home goal, so 2-1
    // goes whatever the away side scored.
    std::vector<std::pair<int, int>> kept, dropped;
  };
  const Case cases[] = {
      {1, "H leads", {{1, 0}, {3, 2}}, {{0, 0}, {0, 1}}},
      {4, "2-1", {{2, 1}}, {{1, 2}, {2, 0}}},
      {13, "Draw", {{0, 0}, {2, 2}}, {{1, 0}}},
      {14, "0-0", {{0, 0}}, {{1, 1}}},
      {20, "A leads", {{0, 1}}, {{1, 1}}},
      {30, "3-4", {{3, 4}}, {{4, 3}}},
      {33, "H leads 2", {{2, 0}, {3, 1}}, {{1, 0}, {3, 0}}},
      {40, "A leads 4", {{0, 4}}, {{0, 3}}},
      {42, "H doesn-t lead", {{0, 0}, {0, 1}}, {{1, 0}}},
      {43, "Not draw", {{1, 0}, {0, 2}}, {{1, 1}}},
      {44, "A doesn-t lead", {{0, 0}, {1, 0}}, {{0, 1}}},
      {47, "H 1 goal", {{1, 3}}, {{0, 1}, {2, 1}}},
      {56, "A 4 goal", {{0, 4}}, {{4, 0}}},
      {58, "Over 0.5", {{1, 0}}, {{0, 0}}},
      {63, "Under 2.5", {{1, 1}, {2, 0}}, {{2, 1}}},
      {66, "Over 4.5", {{3, 2}}, {{2, 2}}},
      {69, "GG", {{1, 1}}, {{1, 0}}},
      {70, "NG", {{0, 0}, {3, 0}}, {{1, 1}}},
      {72, "Any score", {{0, 0}, {9, 9}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(scoreStateCaption(c.entry), c.caption);
    EXPECT_FALSE(scoreStateIsDivider(c.entry));
    for (auto [h, a] : c.kept) EXPECT_TRUE(scoreStateKeeps(c.entry, h, a)) << h << "-" << a;
    for (auto [h, a] : c.dropped) EXPECT_FALSE(scoreStateKeeps(c.entry, h, a)) << h << "-" << a;
  }
  for (int divider : {12, 19, 31, 36, 41, 45, 51, 57, 68, 71}) {
    EXPECT_TRUE(scoreStateIsDivider(divider));
    EXPECT_FALSE(scoreStateKeeps(divider, 0, 0));
  }
  // 0 and 73 lie just outside the list and keep nothing, although the last entry, 72, keeps any
  // score.
  EXPECT_FALSE(scoreStateKeeps(0, 0, 0));
  EXPECT_FALSE(scoreStateKeeps(73, 0, 0));
}

}  // namespace zelkor::football
