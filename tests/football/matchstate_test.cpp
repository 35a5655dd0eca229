// Match states and the goal-event codes.

#include <gtest/gtest.h>

#include "football/goalcodes.h"
#include "football/matchstate.h"

namespace zelkor::football {
namespace {

// Runs two tables of literal cases, one through the match state readers and one through the
// goal-event code parser. In the first, a text is read as a state, and the three yes-or-no
// questions must agree with that state. In the second, a code is parsed into a side and a kind,
// and isGoalOf must agree with the parsed side for both teams.
TEST(MatchState, ByTheFirstCharacter) {
  struct Case {
    const char* stare;
    MatchState state;
  } cases[] = {
      {"J", MatchState::Played},    {"S", MatchState::Scheduled}, {"P", MatchState::Postponed},
      {" ", MatchState::None},      {"", MatchState::None},       {"j", MatchState::None},
      {"JX", MatchState::Played},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.stare + "'");
    EXPECT_EQ(matchState(c.stare), c.state);
    // A row also proves the other questions false: for "JX" only isPlayed may hold.
    EXPECT_EQ(isPlayed(c.stare), c.state == MatchState::Played);
    EXPECT_EQ(isScheduled(c.stare), c.state == MatchState::Scheduled);
    EXPECT_EQ(isPostponed(c.stare), c.state == MatchState::Postponed);
  }
  for (MatchState s : {MatchState::Played, MatchState::Scheduled, MatchState::Postponed})
    EXPECT_EQ(matchState(std::string(1, stateCode(s))), s);
  EXPECT_TRUE(noStatistic(0, 0));
  EXPECT_FALSE(noStatistic(0, 1));
}

TEST(GoalCodes, TheSixGoalsAndNothingElse) {
  using football::GoalKind;
  struct Case {
    const char* code;
    bool goal;
    Side side;
    GoalKind kind;
  } cases[] = {
      {"101", true, Side::Home, GoalKind::Goal},    {"102", true, Side::Home, GoalKind::Penalty},
      {"103", true, Side::Home, GoalKind::OwnGoal},  // credited to the home side
      {"201", true, Side::Away, GoalKind::Goal},    {"203", true, Side::Away, GoalKind::OwnGoal},
      {"100", false, {}, {}},  {"104", false, {}, {}}, {"301", false, {}, {}}, {"111", false, {}, {}},
      {"10", false, {}, {}},   {"", false, {}, {}},    {"1 1", false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto g = football::goalCode(c.code);
    ASSERT_EQ(g.has_value(), c.goal);
    // Rows that are no goal hold empty fillers for side and kind, so they stop here, before g is
    // dereferenced.
    if (!g) continue;
    EXPECT_EQ(g->side, c.side);
    EXPECT_EQ(g->kind, c.kind);
    EXPECT_TRUE(football::isGoalOf(c.code, c.side));
    EXPECT_FALSE(football::isGoalOf(c.code, opposite(c.side)));
  }
  // Minute 45 is still first half, 46 no longer.
  EXPECT_TRUE(football::inFirstHalf(45));
  EXPECT_FALSE(football::inFirstHalf(46));
}

}  // namespace
}  // namespace zelkor::football
