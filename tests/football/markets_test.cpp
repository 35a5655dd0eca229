// Market outcomes and result marks of a score, from either side, at every
// goal line.

#include <gtest/gtest.h>

#include <string>

#include "football/markets.h"
#include "football/resultmarks.h"

namespace zelkor::football {
namespace {

TEST(Markets, ResultFromEitherSide) {
  struct Case {
    double home, away;
    Sign sign;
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
    EXPECT_EQ(sideResult(s, Side::Home), c.home_);
    EXPECT_EQ(sideResult(s, Side::Away), c.away_);
    EXPECT_EQ(goalDifference(s, Side::Home), c.difference);
    EXPECT_EQ(goalDifference(s, Side::Away), -c.difference);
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
        EXPECT_EQ(isOver(s, line), total >= int(line) + 1);
        EXPECT_EQ(isUnder(s, line), total <= int(line));
        EXPECT_NE(isOver(s, line), isUnder(s, line));
      }
  EXPECT_TRUE(isOver({2, 1}, 2.5));
  EXPECT_FALSE(isOver({1, 1}, 2.5));
  EXPECT_TRUE(isUnder({0, 0}, 0.5));
  EXPECT_FALSE(isUnder({5, 0}, 4.5));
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
    EXPECT_EQ(conceded(s, Side::Home), c.awayScored);
    EXPECT_EQ(conceded(s, Side::Away), c.homeScored);
  }
}

TEST(Markets, CorrectScoreAndHalfTimeFullTime) {
  EXPECT_TRUE(isCorrectScore({2, 1}, 2, 1));
  EXPECT_FALSE(isCorrectScore({2, 1}, 1, 2));
  // 0-1 at half time, 2-1 at full time: 2/1.
  EXPECT_TRUE(isHalfTimeFullTime({0, 1}, {2, 1}, Sign::Away, Sign::Home));
  EXPECT_FALSE(isHalfTimeFullTime({0, 1}, {2, 1}, Sign::Draw, Sign::Home));
  EXPECT_TRUE(isHalfTimeFullTime({1, 1}, {1, 1}, Sign::Draw, Sign::Draw));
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
    EXPECT_EQ(storedMark(c.mark), c.stored);
    EXPECT_EQ(resultMark(c.stored), c.mark);
    EXPECT_EQ(toneOf(c.mark), c.tone);
  }
  for (double unknown : {8.0, -1.0, 12.0}) EXPECT_EQ(resultMark(unknown), ResultMark::None);
  EXPECT_EQ(markOf(SideResult::Lost), ResultMark::Lost);
  EXPECT_EQ(markOf(true), ResultMark::Happened);
  EXPECT_EQ(markOf(false), ResultMark::NotHappened);
}

}  // namespace
}  // namespace zelkor::football
