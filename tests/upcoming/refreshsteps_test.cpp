// The order of "REFRESH!" and "Refresh" over a recording of their steps:
// one run per column either side has, the offer that takes over, Esc that
// ends the loop, and a view reset that fails computing nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "upcoming/refresh/refreshsteps.h"

namespace zelkor::upcoming {
namespace {

// The hooks made by steps() capture this, so a Recorder has to stay in place and outlive the
// RefreshSteps taken from it. calls and runs add up over successive refreshes.
struct Recorder {
  std::vector<std::string> calls;
  bool exportTakesOver = false;
  int stopAtRun = 0;  // the run that Esc stops (0: none)
  bool resetFails = false;
  int runs = 0;
  RefreshSteps steps() {
    RefreshSteps s;
    s.resetView = [this] {
      // Logged before the throw, so a failed reset still shows up in calls.
      calls.push_back("reset");
      if (resetFails) throw std::runtime_error("grid gone");
    };
    s.standardOrder = [this] { calls.push_back("order"); };
    s.multiSelectionOff = [this] { calls.push_back("multi off"); };
    s.customColumnsOff = [this] { calls.push_back("custom off"); };
    s.offerPrivateExport = [this] {
      calls.push_back("offer");
      return exportTakesOver;
    };
    s.showColumn = [this](int k) { calls.push_back("column " + std::to_string(k)); };
    s.run = [this] {
      calls.push_back("run");
      // Counts first, then compares: with stopAtRun 2 the first run returns true and the second
      // false, and the stopped run is counted too. 0 never matches, as runs is at least 1 here.
      return ++runs != stopAtRun;
    };
    return s;
  }
};

using Calls = std::vector<std::string>;

TEST(RefreshButtons, FullRefreshRunsOncePerColumnOfEitherSide) {
  // home and away hold one digit per column, the first for column 1. "10100" and "01000" together
  // give columns 1, 2 and 3, each shown just before its run. With all false there is a single run
  // and no column is shown; "custom off" is expected only when both strings are all zeros.
  struct Case {
    const char* name;
    const char* home;
    const char* away;
    bool all;
    Calls calls;
  } cases[] = {
      {"10100 and 01000", "10100", "01000", true,
       {"reset", "multi off", "offer", "column 1", "run", "column 2", "run", "column 3", "run"}},
      {"no column anywhere", "00000", "00000", true, {"reset", "multi off", "custom off", "offer"}},
      {"box clear", "10101", "00000", false, {"reset", "multi off", "offer", "run"}},
      {"box clear, no column", "00000", "00000", false, {"reset", "multi off", "custom off", "offer", "run"}},
      {"away column 5 only", "00000", "00001", true, {"reset", "multi off", "offer", "column 5", "run"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    const RefreshOutcome out = fullRefresh(r.steps(), c.home, c.away, c.all);
    EXPECT_EQ(r.calls, c.calls);
    EXPECT_EQ(out.runs, r.runs);
    EXPECT_FALSE(out.exported);
  }
}

TEST(RefreshButtons, EscEndsTheColumnLoop) {
  Recorder r;
  r.stopAtRun = 2;
  const RefreshOutcome out = fullRefresh(r.steps(), "11111", "00000", true);
  EXPECT_EQ(out.runs, 2);
  EXPECT_TRUE(out.stopped);
  // Ending on "run" shows that column 3 was not even brought up after the stop.
  EXPECT_EQ(r.calls.back(), "run");
  EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), "run"), 2);
}

TEST(RefreshButtons, TheAcceptedOfferTakesOverAndAFailedResetComputesNothing) {
  Recorder yes;
  yes.exportTakesOver = true;
  EXPECT_TRUE(fullRefresh(yes.steps(), "10000", "00000", true).exported);
  EXPECT_TRUE(shortRefresh(yes.steps()).exported);
  // Both refreshes share this recorder, so the zero covers the two of them.
  EXPECT_EQ(yes.runs, 0);

  Recorder broken;
  broken.resetFails = true;
  const RefreshOutcome out = fullRefresh(broken.steps(), "10000", "00000", true);
  EXPECT_TRUE(out.viewResetFailed);
  // The exception does not leave fullRefresh: it comes back as viewResetFailed, and not even the
  // offer is made.
  EXPECT_EQ(broken.calls, (Calls{"reset"}));

  // Without an offer hook the export counts as declined.
  Recorder plain;
  RefreshSteps s = plain.steps();
  s.offerPrivateExport = nullptr;
  EXPECT_EQ(fullRefresh(s, "10000", "00000", false).runs, 1);
}

TEST(RefreshButtons, ShortRefreshIgnoresTheViewAndTheColumns) {
  Recorder r;
  const RefreshOutcome out = shortRefresh(r.steps());
  // The standard order stands where the full refresh has its view reset.
  EXPECT_EQ(r.calls, (Calls{"order", "offer", "run"}));
  EXPECT_EQ(out.runs, 1);
}

}  // namespace
}  // namespace zelkor::upcoming
