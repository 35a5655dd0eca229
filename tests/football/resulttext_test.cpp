// A played game's result as the customer screens, bets and exports write
// it: full time, then half time in brackets, one character a count.

#include <gtest/gtest.h>

#include "football/score.h"

namespace zelkor::football {
namespace {

TEST(ResultText, OneCharacterACountAndAStarFromTen) {
  struct Case {
    int s1, s2, p1, p2;
    const char* text;
  };
  for (const Case& c : {Case{2, 1, 1, 0, "2-1 (1-0)"}, {0, 0, 0, 0, "0-0 (0-0)"}, {10, 3, 6, 1, "*-3 (6-1)"},
                        {9, 12, 9, 10, "9-* (9-*)"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(resultText(c.s1, c.s2, c.p1, c.p2), c.text);
  }
}

}  // namespace
}  // namespace zelkor::football
