// The first visit's restore: the plan made from the 32 elements and its
// application to registered controls only.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/programstate.h"
#include "upcoming/grid/restore.h"

namespace zelkor::upcoming {
namespace {

using Does = RestoreStep::Does;

const RestoreStep* find(const std::vector<RestoreStep>& plan, std::string_view control, Does does) {
  auto it = std::find_if(plan.begin(), plan.end(), [&](const RestoreStep& s) { return s.control == control && s.does == does; });
  return it == plan.end() ? nullptr : &*it;
}

std::array<int, 32> startElements() { return ProgramState{}.upcoming.vpfiltruupcoming; }

TEST(UpcomingRestore, OverUnderControlsFollowTheStatistic) {
  struct Case {
    int statistic;
    int enabled;
  };
  for (Case c : {Case{6, 0}, Case{1, 0}, Case{7, 1}, Case{29, 1}}) {
    SCOPED_TRACE(c.statistic);
    auto e = startElements();
    e[1] = c.statistic;
    const auto plan = restorePlan(e);
    EXPECT_EQ(find(plan, "cnthome.opthome", Does::Choose)->value, c.statistic);
    for (const char* control : {"cnthome.cmbOU", "cnthome.chkteam", "cnthome.cmbteam"})
      EXPECT_EQ(find(plan, control, Does::Enable)->value, c.enabled) << control;
    // The away side follows its own element.
    EXPECT_EQ(find(plan, "cntaway.cmbOU", Does::Enable)->value, 0);
  }
}

TEST(UpcomingRestore, ElementsWithoutOrOutsideTheirControl) {
  auto e = startElements();
  e[5] = 4;    // the fourth season option
  e[29] = 12;  // spnlast
  e[6] = 9;    // optstyle has three options: its start value
  e[2] = 0;    // a missing group reads 0: the start value
  for (int k = 8; k <= 13; ++k) e[size_t(k - 1)] = 77;
  e[25] = 2;   // the home filter was on in the last run
  const auto plan = restorePlan(e);
  EXPECT_EQ(find(plan, "cntseason.optseasons", Does::Choose)->value, 4);
  EXPECT_EQ(find(plan, "cntseason.spnlast", Does::Value)->value, 12);
  EXPECT_EQ(find(plan, "cntseason.spnlast", Does::Enable), nullptr);
  EXPECT_EQ(find(plan, "cntstyle.optstyle", Does::Choose)->value, 1);
  EXPECT_EQ(find(plan, "cnthome.cmbOU", Does::Position)->value, 3);
  EXPECT_EQ(find(plan, "cntadvanced.cmdapplyhome", Does::Caption)->caption, "Remove filter");
  EXPECT_EQ(find(plan, "cntadvanced.cmdapplyaway", Does::Caption)->caption, "Apply filter");
  // Elements 8 to 13 reach no control.
  for (const RestoreStep& s : plan) EXPECT_NE(s.value, 77) << s.control;
}

TEST(UpcomingRestore, OnlyRegisteredControlsAreSet) {
  const auto plan = restorePlan(startElements());
  RestoreTargets targets;
  std::vector<std::string> seen;
  targets.add("cntrange.optzile", [&](const RestoreStep& s) { seen.push_back(s.control + "=" + std::to_string(s.value)); });
  targets.add("Container1.cmbleagues", [&](const RestoreStep& s) { seen.push_back(s.control + "=" + std::to_string(s.value)); });
  EXPECT_EQ(targets.apply(plan), 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"cntrange.optzile=3", "Container1.cmbleagues=1"}));
}

}  // namespace
}  // namespace zelkor::upcoming
