#pragma once
// The one-team view's market click. When both team lists name one team,
// the run counts its markets from that team's side ("Home win" is the
// team's win, at home or away). A click must select the games the same
// way: for the time of the click, the games the team played away read
// with the two sides exchanged (scores, goal strings, goal order, the
// before-window and event-window values), so `filtru` and its two other
// forms judge them from the team's side. The guard puts every value back
// when it ends, on every path.

#include <string>
#include <vector>

#include "data/table.h"

namespace zelkor::advancedgoals::ui {

class TeamSideView {
 public:
  // `team` empty: no one-team view, nothing changes.
  TeamSideView(Table& games, const std::string& team);
  ~TeamSideView();
  TeamSideView(const TeamSideView&) = delete;
  TeamSideView& operator=(const TeamSideView&) = delete;

  int swapped() const { return int(records_.size()); }

 private:
  void swapAll();

  Table& games_;
  std::vector<int> records_;  // the team's away games
};

}  // namespace zelkor::advancedgoals::ui
