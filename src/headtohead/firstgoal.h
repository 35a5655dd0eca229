#pragma once
// The scored-first and conceded-first analyses of a side (`cmbscored`,
// `cmbreceived` of each panel): over the side's list as its last load left
// it, the games whose first goal went the chosen way, and of those the
// ones that went on as the chosen item says. The list is read, never
// changed.
//
// Goals fall in the order of football/goalminutes (the home side first
// within a minute, a "D" as two goals); a game whose strings do not add up
// to its full-time score (`scorft1`/`scorft2`) tells no true order and is
// skipped. Outside the Total view only games in which the side's team has
// the side's venue take part; in the History view the away side's list
// holds the meetings its team hosted, so there it takes them all.

#include <string>

#include "data/context.h"
#include "data/table.h"
#include "football/score.h"
#include "headtohead/options.h"

namespace zelkor::headtohead {

enum class FirstGoal { Scored, Conceded };

// Items 1 to 16 of both lists; 0 (no item chosen) computes as item 1 does
// not, but shows only zeros.
inline constexpr int kFirstGoalItems = 16;
const char* firstGoalItem(FirstGoal kind, int position);  // 1-16

struct FirstGoalInput {
  View view = View::Total;
  std::string team;  // the side's team code
  FirstGoal kind = FirstGoal::Scored;
  int item = 1;
};

struct FirstGoalFigures {
  int listed = 0;     // N: the games of the list
  int firstGoal = 0;  // F
  int tally[kFirstGoalItems + 1] = {};  // items 3 to 16
  bool scanned = false;
};

// The counts over a side's list (slot 41 or 42 layout).
FirstGoalFigures countFirstGoals(const Table& list, football::Side side, const FirstGoalInput& in,
                                 Progress* progress = nullptr);

// The three captions: the first-goal count, the item's count and the rate.
struct FirstGoalCaptions {
  std::string count = "  0", itemCount = "  0", rate = "  0.00";
  friend bool operator==(const FirstGoalCaptions&, const FirstGoalCaptions&) = default;
};
FirstGoalCaptions firstGoalCaptions(const FirstGoalFigures& f, int item);
// The captions a cleared panel shows (and the count labels' start).
FirstGoalCaptions clearedFirstGoalCaptions();

// A whole run for one side: the History view's warning first (through the
// context's prompter), then the counts over the side's list with the
// context's progress bar. The synchronised away run is the caller's.
FirstGoalCaptions runFirstGoal(Context& ctx, football::Side side, const FirstGoalInput& in);

inline constexpr const char* kHistoryWarning =
    "Please be aware that for HISTORY option the results are not accurate because not all seasons have goals "
    "minute.";

}  // namespace zelkor::headtohead
