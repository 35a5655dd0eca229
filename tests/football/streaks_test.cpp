// StreakString counts by block and the derived second half.

#include <gtest/gtest.h>

#include "football/streaks.h"

using namespace zelkor::streaks;

namespace {

TEST(Streaks, CountsByBlock) {
  //                 W D L S C O U   W D L S C O U
  std::string s = "05010203 4 7 8" "02000102 1 3 5";
  ASSERT_EQ(s.size(), 28u);
  struct {
    Count c;
    Block b;
    int value;
  } cases[] = {
      {Count::Won, Block::FullTime, 5},       {Count::Draw, Block::FullTime, 1},
      {Count::Scored, Block::FullTime, 3},    {Count::Conceded, Block::FullTime, 4},
      {Count::Under25, Block::FullTime, 8},   {Count::Won, Block::FirstHalf, 2},
      {Count::Lost, Block::FirstHalf, 1},     {Count::Under25, Block::FirstHalf, 5},
      {Count::Won, Block::SecondHalf, 3},     {Count::Over25, Block::SecondHalf, 4},
      {Count::Draw, Block::SecondHalf, 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(int(c.c) * 10 + int(c.b));
    EXPECT_EQ(streakCount(s, c.c, c.b), c.value);
  }
  EXPECT_EQ(countPosition(1, 1), 1);
  EXPECT_EQ(countPosition(7, 2), 27);
}

TEST(Streaks, MalformedCountsReadAsZero) {
  EXPECT_EQ(streakCount("", Count::Won, Block::FullTime), 0);
  EXPECT_EQ(streakCount("0102", Count::Lost, Block::FullTime), 0);  // too short
  EXPECT_EQ(streakCount("x1", Count::Won, Block::FullTime), 0);
  EXPECT_EQ(streakCount("7 ", Count::Won, Block::FullTime), 7);
  EXPECT_EQ(streakCount("  ", Count::Won, Block::FullTime), 0);
  EXPECT_EQ(streakCount(std::string(28, '9'), 8, 1), 0);  // no eighth count
}

}  // namespace
