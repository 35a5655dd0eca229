// Pages compute on their visit only when their inputs changed.

#include <gtest/gtest.h>

#include "ui/page.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

// Counts how often a page's compute step runs, so the tests can tell when a visit does work and
// when it reuses earlier results. Visits, stale marks and forced recomputes go through Page, which
// decides whether to call the override here. The count rises before the optional throw, so a
// failed run is counted too.
class CountingPage : public Page {
 public:
  using Page::Page;
  int runs = 0;
  bool fail = false;

 protected:
  void compute() override {
    ++runs;
    if (fail) throw Failure(err::General, "boom");
  }
};

TEST(Page, ComputesOnVisitsAsItsRefreshRuleSays) {
  struct Case {
    const char* name;
    Page::Refresh refresh;
    std::vector<int> afterEachStep;  // visit, visit, stale+visit, visit, recompute
  };
  // With WhenStale the second and fourth visits add nothing, the stale mark adds one run and
  // recompute adds another: 1, 1, 2, 2, 3.
  const Case cases[] = {
      {"tables: after each selection", Page::Refresh::WhenStale, {1, 1, 2, 2, 3}},
      {"upcoming: first visit only", Page::Refresh::FirstVisitOnly, {1, 1, 1, 1, 2}},
      {"settings: every visit", Page::Refresh::EveryVisit, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingPage p(c.refresh);
    std::vector<int> seen;
    p.visit();
    seen.push_back(p.runs);
    p.visit();
    seen.push_back(p.runs);
    p.markStale();
    p.visit();
    seen.push_back(p.runs);
    p.visit();
    seen.push_back(p.runs);
    p.recompute();
    seen.push_back(p.runs);
    EXPECT_EQ(seen, c.afterEachStep);
  }
}

TEST(Page, ProgramWideFlagDecidesAndAFailureLeavesThePageStale) {
  bool vptables = false;
  CountingPage p;
  p.bindFlag(vptables);
  p.visit();
  EXPECT_TRUE(vptables);
  EXPECT_EQ(p.runs, 1);
  vptables = false;  // a jump from another page clears the flag
  p.visit();
  EXPECT_EQ(p.runs, 2);

  p.markStale();
  p.fail = true;
  EXPECT_THROW(p.visit(), Failure);
  EXPECT_FALSE(vptables);
  EXPECT_TRUE(p.isStale());
  p.fail = false;
  p.visit();
  // Two good runs, the one that threw, and this retry make four.
  EXPECT_EQ(p.runs, 4);
  EXPECT_FALSE(p.isStale());
}

}  // namespace
}  // namespace zelkor::ui
