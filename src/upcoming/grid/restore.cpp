/*
 * Turns the 32 stored elements into an ordered list of control steps, and replays such a list on
 * the controls that are registered. Each element the plan reads passes one range check first, so a
 * step carries either a value inside the control's range or the built-in start value. Building the
 * plan touches no control. `apply` keeps the plan's order, which matters where a control gets its
 * value first and its enabled state afterwards.
 */
#include "upcoming/grid/restore.h"

#include <climits>

namespace zelkor::upcoming {

namespace {

// The range of each element's control and its built-in start value
// (elements 8 to 13, 28 and 29 set nothing).
struct Range {
  int low, high, start;
};
constexpr std::array<Range, 32> kRanges = {{
    {1, 6, 3},  {1, 29, 1}, {1, 14, 3},  {1, 29, 1}, {1, 14, 3}, {1, 5, 1},  {1, 3, 1}, {1, 1, 1},
    {1, 1, 1},  {1, 1, 1},  {1, 1, 1},   {1, 1, 12}, {1, 1, 12}, {0, 1, 0},  {1, 4, 3}, {1, 2, 1},
    {1, 17, 1}, {1, 3, 1},  {1, 30, 3},  {1, 2, 1},  {1, 17, 1}, {1, 3, 1},  {1, 30, 3}, {1, 6, 1},
    {1, INT_MAX, 1}, {1, 2, 1}, {1, 2, 1}, {1, 1, 13}, {1, 1, 13}, {0, 90, 5}, {1, 3, 1}, {1, 3, 1},
}};

}  // namespace

std::vector<RestoreStep> restorePlan(const std::array<int, 32>& e) {
  // Elements count from 1 and the arrays from 0, hence `k - 1`. For element 3 (range 1 to 14,
  // start 3), a stored 14 stays 14, while 0 or 15 gives 3.
  auto element = [&](int k) {
    const Range& r = kRanges[size_t(k - 1)];
    const int v = e[size_t(k - 1)];
    return v >= r.low && v <= r.high ? v : r.start;
  };
  using D = RestoreStep::Does;
  std::vector<RestoreStep> plan;
  auto step = [&](std::string control, D does, int value) { plan.push_back({std::move(control), does, value, {}}); };
  auto side = [&](const char* panel, const char* group, int statistic, int line, int team) {
    const std::string p = panel;
    step(p + "." + group, D::Choose, element(statistic));
    step(p + ".cmbOU", D::Position, element(line));
    // One element feeds both team controls: a stored 2 sets the check box to 2 and the list to
    // position 2.
    step(p + ".chkteam", D::Value, element(team));
    step(p + ".cmbteam", D::Position, element(team));
    // The over/under controls serve the statistics from "O" on.
    const int on = element(statistic) >= 7 ? 1 : 0;
    // Statistic 6 disables the three controls and 7 enables them. They have their values by now,
    // so a disabled control still holds its restored one.
    for (const char* c : {".cmbOU", ".chkteam", ".cmbteam"}) step(p + c, D::Enable, on);
  };
  step("cntrange.optzile", D::Choose, element(1));
  side("cnthome", "opthome", 2, 3, 31);
  side("cntaway", "optaway", 4, 5, 32);
  step("cntseason.optseasons", D::Choose, element(6));
  // Only the option's own change enables the spinner; the restore sets it.
  step("cntseason.spnlast", D::Value, element(30));
  step("cntstyle.optstyle", D::Choose, element(7));
  step("cntplayers.chkplayers", D::Value, element(14));
  step("cnthtft.opthtft", D::Choose, element(15));
  const char* advanced[] = {"cmbhomeyes", "cmbhomewon", "cmbhomevenue", "spnhome",
                            "cmbawayyes", "cmbawaywon", "cmbawayvenue", "spnaway"};
  // Elements 16 to 23, four for each side. The fourth of each group is a spinner, so `i` = 3 and 7
  // (elements 19 and 23) go in as values, the rest as list positions.
  for (int i = 0; i < 8; ++i)
    step(std::string("cntadvanced.") + advanced[i], i % 4 == 3 ? D::Value : D::Position, element(16 + i));
  plan.push_back({"cntadvanced.cmdapplyhome", D::Caption, 0,
                  std::string(element(26) == 1 ? kApplyFilter : kRemoveFilter)});
  plan.push_back({"cntadvanced.cmdapplyaway", D::Caption, 0,
                  std::string(element(27) == 1 ? kApplyFilter : kRemoveFilter)});
  step("cntsettings.cmbadvanced", D::Position, element(24));
  step("Container1.cmbleagues", D::Position, element(25));
  return plan;
}

int RestoreTargets::apply(const std::vector<RestoreStep>& plan) const {
  int run = 0;
  for (const RestoreStep& s : plan) {
    auto it = targets_.find(s.control);
    if (it == targets_.end()) continue;
    it->second(s);
    ++run;
  }
  return run;
}

}  // namespace zelkor::upcoming
