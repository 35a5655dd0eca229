// The compact goal record of every match against the readers of the goal
// strings, over the small generated folder, and its rebuild after a change.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "football/goalminutes.h"
#include "football/goalsummary.h"
#include "football/matchstate.h"
#include "support/demotemplate.h"

namespace zelkor::football {
namespace {

TEST(GoalSummary, AgreesWithTheStringsOfEveryRecord) {
  Table m = zelkor::testing::smallDemoMatches();
  const MatchFields f(m);
  GoalSummary s;
  // update returns whether it had to rebuild, so a second call on the unchanged table gives false.
  EXPECT_TRUE(s.update(m));
  EXPECT_FALSE(s.update(m));
  ASSERT_EQ(s.records(), m.recordCount());
  int goals = 0, unchecked = 0;
  m.forEach([&](int r) {
    const std::string_view h = m.raw(f.mgolh, r), a = m.raw(f.mgola, r);
    SCOPED_TRACE(m.str(f.codmeci, r));
    ASSERT_EQ(s.played(r), isPlayed(m.raw(f.stare, r)));
    ASSERT_EQ(s.checked(r), football::goalStringCheck(h, a, m.num(f.scor1, r), m.num(f.scor2, r)));
    // Counts played matches whose strings disagree with the score, so that the end of the test can
    // show that the failing side of the check was reached too.
    unchecked += s.played(r) && !s.checked(r);
    ASSERT_EQ(s.firstGoal(r, Side::Home), football::firstGoalMinute(h));
    ASSERT_EQ(s.firstGoal(r, Side::Away), football::firstGoalMinute(a));
    const FirstGoal first = s.firstGoal(r);
    ASSERT_EQ(first.minute, football::firstGoalMinute(h, a, 1));
    std::vector<GoalMark> order;
    // The events are turned into the summary's own marks so that minute, side and order can be
    // compared at once.
    for (const football::GoalEvent& e : football::goalOrder(h, a)) order.push_back(GoalMark::of(e.minute, e.side));
    const std::span<const GoalMark> ours = s.goals(r);
    ASSERT_EQ(std::vector<GoalMark>(ours.begin(), ours.end()), order);
    // Without a goal there is no front() to read, and the side of the first goal is then left
    // unchecked.
    if (!order.empty()) {
      ASSERT_EQ(first.side, order.front().side());
    }
    goals += int(order.size());
    for (int b = 1; b <= kBands; ++b) {
      ASSERT_EQ(s.bandGoals(r, Side::Home, b), football::goalsInWindow(h, 5 * b - 4, 5 * b));
      ASSERT_EQ(s.bandGoals(r, Side::Away, b), football::goalsInWindow(a, 5 * b - 4, 5 * b));
    }
    // The steps are 0, 7 and so on to 84. nextGoal looks strictly after the minute, hence the
    // comparison from minute + 1, and windows such as 84-104 reach past the end of the game.
    for (int minute = 0; minute <= 90; minute += 7) {
      const Score at = s.scoreAt(r, minute), want = football::goalsUpTo(h, a, minute);
      ASSERT_EQ(at.home, want.home);
      ASSERT_EQ(at.away, want.away);
      ASSERT_EQ(s.nextGoal(r, Side::Home, minute), football::firstGoalMinute(h, minute + 1));
      ASSERT_EQ(s.nextGoal(r, Side::Away, minute), football::firstGoalMinute(a, minute + 1));
      ASSERT_EQ(s.goalsInWindow(r, Side::Away, minute, minute + 20), football::goalsInWindow(a, minute, minute + 20));
    }
  });
  // The lower bound keeps the test from passing on a table that holds hardly any goals.
  EXPECT_GT(goals, 10000);
  EXPECT_GT(unchecked, 0);  // the folder's deliberate minute-data faults
}

TEST(GoalSummary, BuiltAgainAfterAChange) {
  Table m("meciuri", meciuriSchema());
  const MatchFields f(m);
  const int r = m.append();
  m.setStr(f.stare, r, "J");
  m.setStr(f.mgolh, r, std::string(44, '0') + "1");  // 45 characters: the rest holds no goal
  m.setNum(f.scor1, r, 1);
  GoalSummary s;
  s.update(m);
  EXPECT_TRUE(s.checked(r));
  EXPECT_EQ(s.firstGoal(r, Side::Home), 45);
  EXPECT_EQ(s.firstGoal(r, Side::Away), 0);
  // Any write leaves the summary behind the table until update is called, and current tells the
  // two states apart.
  m.setStr(f.mgola, r, "D");
  EXPECT_FALSE(s.current(m));
  EXPECT_TRUE(s.update(m));
  EXPECT_FALSE(s.checked(r));  // the away string now holds two goals
  EXPECT_EQ(s.firstGoal(r).minute, 1);
  EXPECT_EQ(s.firstGoal(r).side, Side::Away);
  // One home goal in minute 45 and two away goals from the single "D" in minute 1.
  EXPECT_EQ(s.goals(r).size(), 3u);
  EXPECT_EQ(s.bandGoals(r, Side::Away, 1), 2);
  m.remove(r);
  s.update(m);
  // The number of a removed record can still be asked for; it reads as not played and without
  // goals.
  EXPECT_TRUE(s.goals(r).empty());
  EXPECT_FALSE(s.played(r));
}

}  // namespace
}  // namespace zelkor::football
