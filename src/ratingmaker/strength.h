#pragma once
// The four strength levels of page 1 and their steps of 5 %: home attack,
// home defence, away attack and away defence, each moved by a Minus and a
// Plus button between 0 and 100 (50 normal). A step adds one of the eight
// strength-effect vectors (vectors.h) to one side's distribution: a side's
// attack moves its own goals, its defence the opponent's. The vector is
// the button's alone, never scaled by the level.
//
// Named events (eventsbook.h) are applied as presses of these buttons
// (`cmdApply`): their summed effects, each held to ±50, become whole steps
// toward zero, pressed in the fixed order of the strengths.
//
// Nothing here recomputes the market table: the caller puts the changed
// row into its spinners and runs the total check once it is done.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ratingmaker/state.h"
#include "ratingmaker/vectors.h"

namespace zelkor::ratingmaker {

// In the order of the panel and of an event's four effects.
enum class Strength : int { HomeAttack, HomeDefence, AwayAttack, AwayDefence };
inline constexpr int kStrengths = 4;
enum class Direction { Minus, Plus };

inline constexpr int kNormalLevel = 50;
inline constexpr int kLevelStep = 5;

// One strength as data: its vectors, the distribution row it moves (0
// home goals, 1 away goals) and its controls' names.
struct StrengthInfo {
  Vector minus, plus;
  int row;
  std::string_view minusButton, plusButton;  // "<<" and ">>"
  std::string_view bar, frame;               // the filled part and its bordered frame
  std::string_view label, sideText;          // the caption and its leading text (ending in a blank)
};
const std::array<StrengthInfo, kStrengths>& strengths();
inline const StrengthInfo& infoOf(Strength s) { return strengths()[size_t(s)]; }

// One press of a strength button (`cmdHomeAttackPlus` ...). Minus at a
// level of 0 or less, or Plus at 100 or more, is false and changes
// nothing. Otherwise the level moves by 5 and the button's vector is added
// to the row field by field, each share held to 0 .. 100 %.
bool strengthStep(RatingMakerState& state, Strength strength, Direction direction);

// The level's caption: "Home team attack  -5%", "Home team attack +  5%";
// at normal "Home team attack - Normal" after a step and, as the reset
// writes it, "Home team attack  - Normal" (two blanks).
std::string levelCaption(Strength strength, int level, bool afterReset);

// The four levels back to normal (the page's reset).
void resetLevels(RatingMakerState& state);

// ---- named events ----
// An event's four effects in percent, in the order of the strengths.
using Effects = std::array<int, kStrengths>;

struct AppliedEvents {
  std::array<int, kStrengths> steps{};  // signed, as pressed
  int changed = 0;                      // presses that moved a level
  bool rowChanged[2] = {false, false};
};
// Apply (`cmdApply`) of the selected events' effects: four sums, each held
// to -50 .. 50, divided by 5 toward zero; then home attack, home defence,
// away attack, away defence, each pressed its number of times, Plus or
// Minus by its sign. A press at a limit does nothing.
AppliedEvents applyEvents(RatingMakerState& state, const std::vector<Effects>& selected);

}  // namespace zelkor::ratingmaker
