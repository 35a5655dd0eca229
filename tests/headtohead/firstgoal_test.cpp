// The scored-first and conceded-first analyses over a side's list.

#include <gtest/gtest.h>

#include "fixture.h"
#include "headtohead/firstgoal.h"
#include "headtohead/gamelist.h"

namespace zelkor::headtohead::testing {
namespace {

using football::Side;

// Alder's five games: host, visitor, host, host, visitor.
class WorkedExample : public ::testing::Test {
 protected:
  WorkedExample() {
    f.team('A', "Alder");
    f.team('B', "Birch");
    f.team('C', "Cedar");
    f.goals(f.game("25 2024-08-10 A-C 1-1"), {{10, '1'}}, {{50, '1'}});
    f.goals(f.game("25 2024-08-17 C-A 1-2"), {{5, '1'}}, {{20, '1'}, {70, '1'}});
    f.goals(f.game("25 2024-08-24 A-C 0-0"), {}, {});
    f.goals(f.game("25 2024-08-31 A-C 1-1"), {{30, '1'}}, {{30, '1'}});
    f.goals(f.game("25 2024-09-07 C-A 0-2"), {}, {{15, 'D'}});
    f.load(Side::Home);
  }
  FirstGoalCaptions run(FirstGoal kind, int item, View view = View::Total, Side side = Side::Home) {
    return runFirstGoal(f.ctx(), side, {view, Fixture::code(side == Side::Home ? 'A' : 'B'), kind, item});
  }
  Fixture f;
};

TEST_F(WorkedExample, EveryItemOfBothAnalyses) {
  struct Case {
    FirstGoal kind;
    int item;
    FirstGoalCaptions want;
  } cases[] = {
      {FirstGoal::Scored, 1, {"  0", "  0", "  0.00"}},
      {FirstGoal::Scored, 2, {"  3", "  0", " 60.00%"}},
      // The "D" of game 5 is two goals of Alder: then 2-0, not no goals.
      {FirstGoal::Scored, 3, {"  3", "  1", " 33.33%"}},
      {FirstGoal::Scored, 4, {"  3", "  2", " 66.67%"}},
      {FirstGoal::Scored, 5, {"  3", "  0", "  0.00%"}},
      {FirstGoal::Scored, 6, {"  3", "  1", " 33.33%"}},
      {FirstGoal::Scored, 7, {"  3", "  2", " 66.67%"}},
      {FirstGoal::Scored, 9, {"  3", "  3", "100.00%"}},
      {FirstGoal::Scored, 13, {"  3", "  0", "  0.00%"}},
      {FirstGoal::Scored, 14, {"  3", "  3", "100.00%"}},
      {FirstGoal::Conceded, 2, {"  1", "  0", " 20.00%"}},
      {FirstGoal::Conceded, 4, {"  1", "  1", "100.00%"}},
      {FirstGoal::Conceded, 6, {"  1", "  1", "100.00%"}},
      {FirstGoal::Conceded, 3, {"  1", "  0", "  0.00%"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.kind)) + "/" + std::to_string(c.item));
    EXPECT_EQ(run(c.kind, c.item), c.want);
  }
  EXPECT_TRUE(f.prompter.prompts.empty());
}

TEST_F(WorkedExample, TheHistoryWarningComesFirstEvenForItemOne) {
  run(FirstGoal::Scored, 1, View::History);
  run(FirstGoal::Scored, 4, View::History);
  ASSERT_EQ(f.prompter.toldLines().size(), 2u);
  EXPECT_EQ(f.prompter.toldLines()[0], std::string("Info.: ") + kHistoryWarning);
}

// Outside the Total view only the side's venue counts; N stays the list.
TEST_F(WorkedExample, VenueRuleOutsideTheTotalView) {
  EXPECT_EQ(run(FirstGoal::Scored, 2, View::HomeAway), (FirstGoalCaptions{"  2", "  0", " 40.00%"}));
  // Read as an away side, the same list counts Alder's visits only.
  const FirstGoalFigures away =
      countFirstGoals(f.list(Side::Home), Side::Away, {View::HomeAway, Fixture::code('A'), FirstGoal::Scored, 2});
  EXPECT_EQ(firstGoalCaptions(away, 2), (FirstGoalCaptions{"  1", "  0", " 20.00%"}));
}

TEST_F(WorkedExample, NoFirstGoalGameLeavesItemsAtZero) {
  Table& list = f.list(Side::Home);
  const GameListFields g(list);
  for (int r : list.rows()) list.setStr(g.mgolh, r, Fixture::minutes({})), list.setStr(g.mgola, r, Fixture::minutes({}));
  EXPECT_EQ(run(FirstGoal::Scored, 2), (FirstGoalCaptions{"  0", "  0", "  0.00%"}));
  EXPECT_EQ(run(FirstGoal::Scored, 7), (FirstGoalCaptions{"  0", "  0", "  0.00"}));
  list.zap();
  EXPECT_EQ(run(FirstGoal::Scored, 2), (FirstGoalCaptions{"  0", "  0", "  0.00"}));
}

// A narrow minute window can leave a first-goal game at 0-0: it counts as
// under every line. A game whose strings disagree with its score is
// skipped.
TEST(ScoredFirst, TotalOfNothingAndBrokenStrings) {
  Fixture f;
  f.team('A', "Alder");
  f.team('B', "Birch");
  f.goals(f.game("25 2024-08-10 A-B 1-0"), {{80, '1'}}, {});
  f.goals(f.game("25 2024-08-17 A-B 2-0"), {{10, '1'}}, {});  // strings say 1-0
  SideOptions o;
  o.minuteFirst = 1;
  o.minuteLast = 85;
  f.load(Side::Home, o);
  Table& list = f.list(Side::Home);
  ASSERT_EQ(list.count(), 1);  // the broken game already leaves a narrowed list
  const GameListFields g(list);
  list.setNum(g.scor1, list.rows().front(), 0);
  const FirstGoalInput in{View::Total, Fixture::code('A'), FirstGoal::Scored, 13};
  EXPECT_EQ(firstGoalCaptions(countFirstGoals(list, Side::Home, in), 13), (FirstGoalCaptions{"  1", "  1", "100.00%"}));

  f.load(Side::Home);  // full time: both games listed, the broken one skipped
  const FirstGoalFigures all = countFirstGoals(f.list(Side::Home), Side::Home, {View::Total, Fixture::code('A'), FirstGoal::Scored, 2});
  EXPECT_EQ(all.listed, 2);
  EXPECT_EQ(all.firstGoal, 1);
}

// In the History view the away side's list holds the meetings its team
// hosted, and those are the games it counts.
TEST(ScoredFirst, HistoryAwaySideCountsItsOwnList) {
  Fixture f;
  f.team('A', "Alder");
  f.team('B', "Birch");
  f.goals(f.game("25 2024-08-10 B-A 1-0"), {{10, '1'}}, {});
  f.goals(f.game("25 2024-08-17 A-B 0-1"), {}, {{10, '1'}});
  LoadInput in = f.input();
  in.view = View::History;
  SideOptions o;
  o.range = Range::AllSeasons;
  f.load(Side::Away, o, in);
  ASSERT_EQ(f.list(Side::Away).count(), 1);
  const FirstGoalFigures fig = countFirstGoals(f.list(Side::Away), Side::Away, {View::History, Fixture::code('B'), FirstGoal::Scored, 2});
  EXPECT_EQ(fig.firstGoal, 1);
}

}  // namespace
}  // namespace zelkor::headtohead::testing
