#pragma once
// The goal-minute lists of a kept game and the whole goal strings they
// come from.
//
// A run writes three lists into each row of `goalspage3`: `goalsh` and
// `goalsa`, each side's goal minutes in two digits ("07,07,40"), and
// `goalsha`, both sides' goals in time order, a home goal first within a
// minute, each with "H" or "A" in front unless only minutes are shown
// ("H07,H07,A12,H40"; "The first goal min only" keeps the first entry).
// The fields are 45, 45 and 120 characters wide (fifteen goals of a side,
// thirty in all): the lists of a game with more goals are cut there. So
// whatever counts or shows every goal reads the whole strings instead:
// the goal timing counts from them (goalcounts.h), and the games grid's
// hover text and the export build the lists whole (goalListTexts).
//
//   const GameGoalStrings strings(games, &baseSetTable);
//   const auto [h, a] = strings.of(rec);
//   GoalListTexts whole = goalListTexts(h, a, form);

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "data/table.h"

namespace zelkor::advancedgoals {

// How a run forms the merged list: `chkonlyminutes` "Show the min only"
// (no letters) and `chkonlyfirst` "The first goal min only".
struct GoalListForm {
  bool onlyMinutes = false;
  bool onlyFirst = false;
};

// The lists of one game written into fixed buffers, room for every goal
// two strings can hold (a run fills them for every kept game), with the
// first five minutes of each list and, from the same walk, the goal
// order of the whole strings ("1121": 1 a home goal, 2 an away goal).
struct MinuteLists {
  char home[3 * 180], away[3 * 180], merged[4 * 360], order[2 * 180];
  size_t nHome = 0, nAway = 0, nMerged = 0, nOrder = 0;
  std::array<int, 5> gh{}, ga{}, gt{};
  std::string_view homeText() const { return {home, nHome ? nHome - 1 : 0}; }
  std::string_view awayText() const { return {away, nAway ? nAway - 1 : 0}; }
  std::string_view orderText() const { return {order, nOrder}; }
  std::string_view mergedText(bool onlyMinutes, bool onlyFirst) const {
    const size_t n = nMerged ? nMerged - 1 : 0;
    return {merged, onlyFirst ? std::min(n, size_t(onlyMinutes ? 2 : 3)) : n};
  }
};
void minuteLists(std::string_view mgolh, std::string_view mgola, bool onlyMinutes, MinuteLists& out);

// The three lists of a game, whole.
struct GoalListTexts {
  std::string home, away, merged;
};
GoalListTexts goalListTexts(std::string_view mgolh, std::string_view mgola, GoalListForm form);

// The whole goal strings (`mgolh`, `mgola`) of the rows of a games table:
// through each row's `recsource` in the base set's table `source`; with
// no source, or a record it does not hold, the strings the row holds
// itself (which a run cuts to its score window).
class GameGoalStrings {
 public:
  GameGoalStrings(const Table& games, const Table* source);
  std::pair<std::string_view, std::string_view> of(int rec) const;

 private:
  const Table* games_;
  const Table* source_ = nullptr;
  Field home_, away_;
  Field recsource_{};
  Field sourceHome_{}, sourceAway_{};
  bool throughSource_ = false;
};

}  // namespace zelkor::advancedgoals
