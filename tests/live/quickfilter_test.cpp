// The quick filters of the live list: the edge cases as one table, the
// price rules, bounds read when the filter is applied, idle entries.

#include <gtest/gtest.h>

#include "fixture.h"
#include "live/quickfilter.h"

namespace zelkor::live::testing {
namespace {

// Checks which games a quick filter leaves on the list. rows() fills meciurilive from short
// literals, choose() takes the score entry, the favourite entry and the minute bounds, and view()
// returns the record numbers that pass. The bounds and price limits live in the context's live
// state, not in the filter, so a change there counts at the next view() without another choose().
struct Row {
  int s1, s2, minute;
  double home, away;
  // A marked game passes whatever the filter asks, which is why record 3 stands in each expected
  // list of the edge cases.
  bool alert = false;
};

class LiveQuickFilterTest : public ::testing::Test, public Fixture {
 protected:
  void rows(const std::vector<Row>& list) {
    Table& g = games();
    // Emptying the table first makes record numbers start at 1, so expected lists can name rows by
    // their place in the literal.
    g.zap();
    for (const Row& r : list) {
      const int rec = g.append();
      g.setNum(g.field("scor1"), rec, r.s1);
      g.setNum(g.field("scor2"), rec, r.s2);
      g.setNum(g.field("minut"), rec, r.minute);
      g.setNum(g.field("cotaa"), rec, r.home);
      g.setNum(g.field("cotad"), rec, r.away);
      g.setFlag(g.field("beep_alert"), rec, r.alert);
    }
  }
  // For entries that choose() accepts; an idle one fails the expectation inside. The filter is new
  // at each call, but the bounds stay behind in the context.
  std::vector<int> shown(int score, int favourite, int min1, int min2) {
    LiveQuickFilter q;
    EXPECT_TRUE(q.choose(ctx(), score, favourite, min1, min2));
    return q.view(ctx(), games()).rows;
  }
};

TEST_F(LiveQuickFilterTest, TheEdgeCases) {
  rows({
      {2, 1, 75, 4.00, 1.50},        // 1
      {2, 1, 91, 4.00, 1.50},        // 2 finished
      {0, 0, 30, 3.00, 3.00, true},  // 3 marked, nothing else fits
      {0, 0, 0, 2.00, 2.20},         // 4 not started
      {1, 1, 50, 2.00, 2.20},        // 5 balanced by 0.20
      {1, 1, 50, 2.00, 2.21},        // 6 by 0.21
      {1, 1, 50, 0, 0},              // 7 no prices
      {3, 2, 91, 1.00, 9.00},        // 8 finished, a home price of 1
  });
  struct Case {
    const char* name;
    int score, favourite, min1, min2;
    std::vector<int> expected;
  };
  // Minute 0 stands for not started and 91 for finished, so 60-90 keeps record 1 at 75 and drops
  // record 2. Balanced allows a difference of 0.20 but not 0.21, and record 7 fails it although
  // its two zero prices are equal.
  const std::vector<Case> cases = {
      {"ahead by one, away big favourite, 60-90", 4, 6, 60, 90, {1, 3}},
      {"all games 0-91", 1, 1, 0, 91, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"spnmin1 above spnmin2: the marked only", 1, 1, 80, 10, {3}},
      {"0 to 0: not started", 1, 1, 0, 0, {3, 4}},
      {"91 to 91: finished", 1, 1, 91, 91, {2, 3, 8}},
      {"Draw 0-0", 12, 1, 0, 91, {3, 4}},
      {"No goals scored", 15, 1, 0, 91, {3, 4}},
      {"Draw 1-1 and Balanced game", 13, 9, 0, 91, {3, 5}},
      {"Balanced needs both prices", 1, 9, 0, 91, {3, 4, 5}},
      {"Home big favourite: 1.00 is no price", 1, 3, 0, 91, {3}},
      {"More than 3 goals", 19, 1, 0, 91, {3, 8}},
      {"Away ahead", 7, 1, 0, 91, {3}},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.score, c.favourite, c.min1, c.min2), c.expected) << c.name;
  // The bounds of the last case are still in the shared state.
  EXPECT_EQ(ctx().state().live.vpmin1, 0);
  EXPECT_EQ(ctx().state().live.vpmin2, 91);
}

TEST_F(LiveQuickFilterTest, BoundsAreReadWhenTheFilterIsApplied) {
  rows({{0, 0, 10, 1.60, 5.00}, {0, 0, 10, 1.75, 4.00}});
  LiveQuickFilter q;
  ASSERT_TRUE(q.choose(ctx(), 1, 3, 0, 91));
  EXPECT_EQ(q.view(ctx(), games()).rows, std::vector<int>({1}));  // 1.00 - 1.70
  ctx().state().live.vpspnodds2 = 1.40;                            // the spinner moved
  EXPECT_EQ(q.view(ctx(), games()).rows, std::vector<int>());      // the next application
  // The lower limit equals the second game's home price, so this also shows that the limit itself
  // is included.
  ctx().state().live.vpspnodds11 = 1.75;
  ASSERT_TRUE(q.choose(ctx(), 1, 4, 0, 91));
  EXPECT_EQ(q.view(ctx(), games()).rows, std::vector<int>({2}));  // 1.75 - 2.30 in hundredths
}

TEST_F(LiveQuickFilterTest, IdleEntriesLeaveTheFilterInForce) {
  rows({{1, 0, 10, 2, 2}, {0, 1, 10, 2, 2}});
  LiveQuickFilter q;
  EXPECT_EQ(q.view(ctx(), games()).rows, std::vector<int>({1, 2}));  // none at first
  ASSERT_TRUE(q.choose(ctx(), 3, 1, 0, 91));
  // Score entries 2, 6, 10 and 14 and favourite entries 2, 5, 8 and 10 select nothing, and 0 and
  // 20 lie outside the score list.
  for (const auto& [score, favourite] : std::vector<std::pair<int, int>>{{2, 1}, {6, 1}, {10, 1}, {14, 1}, {0, 1},
                                                                          {20, 1}, {1, 2}, {1, 5}, {1, 8}, {1, 10}}) {
    EXPECT_FALSE(q.choose(ctx(), score, favourite, 5, 6));
    EXPECT_EQ(q.scoreEntry(), 3);
  }
  // The spinners were copied all the same, and the filter applies them.
  EXPECT_EQ(ctx().state().live.vpmin1, 5);
  // Both games stand at minute 10, outside the copied bounds of 5 to 6.
  EXPECT_TRUE(q.view(ctx(), games()).rows.empty());
  ctx().state().live.vpmin2 = 91;
  ctx().state().live.vpmin1 = 0;
  EXPECT_EQ(q.view(ctx(), games()).rows, std::vector<int>({1}));
}

}  // namespace
}  // namespace zelkor::live::testing
