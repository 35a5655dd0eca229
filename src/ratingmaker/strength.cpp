/*
 * Moves the strength levels and the goal distributions in step with each other. Both a button
 * press and an applied event end in strengthStep, which looks up the vector and the row in one
 * table indexed by Strength. resetLevels touches the levels alone and leaves the rows in vpgoals
 * as the presses made them.
 */
#include "ratingmaker/strength.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zelkor::ratingmaker {

namespace {

// The entries must stand in the order of Strength, since infoOf uses the enum's value as the
// index.
constexpr std::array<StrengthInfo, kStrengths> kStrengthTable = {{
    {kHam, kHap, 0, "cmdHomeAttackMinus", "cmdHomeAttackPlus", "cntHomeAttackLeft", "cntHomeAttackRight",
     "lblHomeAttack", "Home team attack "},
    {kHdm, kHdp, 1, "cmdHomeDefenceMinus", "cmdHomeDefencePlus", "cntHomeDefenceLeft", "cntHomeDefenceRight",
     "lblHomeDefence", "Home team defence "},
    {kAam, kAap, 1, "cmdAwayAttackMinus", "cmdAwayAttackPlus", "cntAwayAttackLeft", "cntAwayAttackRight",
     "lblAwayAttack", "Away team attack "},
    {kAdm, kAdp, 0, "cmdAwayDefenceMinus", "cmdAwayDefencePlus", "cntAwayDefenceLeft", "cntAwayDefenceRight",
     "lblAwayDefence", "Away team defence "},
}};

}  // namespace

const std::array<StrengthInfo, kStrengths>& strengths() { return kStrengthTable; }

bool strengthStep(RatingMakerState& state, Strength strength, Direction direction) {
  int& level = state.levels[size_t(strength)];
  const bool plus = direction == Direction::Plus;
  if (plus ? level >= 100 : level <= 0) return false;
  level += plus ? kLevelStep : -kLevelStep;
  const StrengthInfo& info = infoOf(strength);
  const Tenths v = vectorTenths(state.vectors[size_t(plus ? info.plus : info.minus)]);
  std::array<int, 10>& row = state.vpgoals[size_t(info.row)];
  // Holding each share to 0..1000 loses what lies beyond: 5 with -8 becomes 0, and a later +8
  // gives 8, so opposite presses need not restore the row, nor does its total have to stay at
  // 1000.
  for (size_t k = 0; k < row.size(); ++k) row[k] = std::clamp(row[k] + v[k], 0, 1000);
  return true;
}

std::string levelCaption(Strength strength, int level, bool afterReset) {
  const std::string side(infoOf(strength).sideText);
  const int d = level - kNormalLevel;
  if (d == 0) return side + (afterReset ? " - Normal" : "- Normal");
  char buf[16];
  // The width of 3 includes the minus sign but not the literal plus, hence " -5%" against "+  5%".
  if (d < 0) std::snprintf(buf, sizeof buf, "%3d%%", d);
  else std::snprintf(buf, sizeof buf, "+%3d%%", d);
  return side + buf;
}

void resetLevels(RatingMakerState& state) { state.levels.fill(kNormalLevel); }

AppliedEvents applyEvents(RatingMakerState& state, const std::vector<Effects>& selected) {
  std::array<int, kStrengths> sums{};
  // Sums are complete before they are limited: 40, 30 and -30 give 40, thus 8 steps.
  for (const Effects& e : selected)
    for (size_t i = 0; i < sums.size(); ++i) sums[i] += e[i];
  AppliedEvents out;
  for (size_t i = 0; i < sums.size(); ++i) {
    // Division of an int cuts toward zero: 12 gives 2, -12 gives -2.
    const int steps = std::clamp(sums[i], -50, 50) / kLevelStep;
    // Holds the steps asked for, even if a limit stops some: from level 80, ten Plus presses leave
    // 10 here but add only 4 to changed.
    out.steps[i] = steps;
    const Direction dir = steps > 0 ? Direction::Plus : Direction::Minus;
    for (int n = 0; n < std::abs(steps); ++n)
      if (strengthStep(state, Strength(i), dir)) {
        ++out.changed;
        out.rowChanged[infoOf(Strength(i)).row] = true;
      }
  }
  return out;
}

}  // namespace zelkor::ratingmaker
