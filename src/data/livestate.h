#pragma once
// The state texts of the server's live-score file, read once for every
// live list: the words of the state table in any case, the numbers a state
// carries (at its start, in its first two characters, before "Goal",
// before the first apostrophe) and a kick-off's GMT hour and minute.
//
// Two readings stand on it: the live statistics refresh's state table
// (`liveRefreshState`: order key, minute, row mark, whether the game is
// recomputed and the text shown) and the short sort key of the goals
// page's and the advanced goals window's live lists (`liveSortKey`).
//
//   LiveRefreshState s = liveRefreshState(" 35 Goal", 15, 1);  // key 350, minute 35, goal 1
//   int k = liveSortKey("90+3'");                                // 90

#include <string>
#include <string_view>

namespace zelkor {

struct LiveStateText {
  std::string text;  // trimmed
  bool goal = false, finished = false, fin = false, cancelled = false, awarded = false, postponed = false;
  bool waiting = false, halfTime = false;
  bool hasColon = false, hasApostrophe = false;
  int atStart = 0;          // the number at the start of the text
  int firstTwo = 0;         // the number in its first two characters
  int beforeGoal = 0;       // the number before "Goal"
  int beforeApostrophe = 0; // the number before the first apostrophe
  int kickHour = 0, kickMinute = 0;  // GMT, when there is a colon

  static LiveStateText read(std::string_view state);
};

// Which games a refresh recomputes (`cmbrefreshgames`).
enum class RefreshScope { LiveOnly = 1, LiveAndScheduled = 2, All = 3 };

struct LiveRefreshState {
  int key = 0;       // sortgames
  int minute = 0;    // minut: 0 not started ... 45 half time ... 91 finished
  int goal = 0;      // 1 a goal, 2 in play or waiting, 3 scheduled, 0 else
  bool recomputed = true;  // selectat1 under the scope
  std::string shown;       // the state written
};
// The state table of the live statistics refresh, tested in order:
// "Goal" 10 x first two / before "Goal" / 1; "Finished" 3000/91;
// "Fin" 451/91; "Cancelled" 4000; "Awarded" 3500; "Postponed" 5000 (those
// recomputed under "Refresh all games" only); a kick-off "hh:mm"
// 100 x hh + mm, shown "Scheduled " with the local hour (no leading zero),
// recomputed from "live & scheduled" on; empty 6000; "Waiting" 6500; "HT"
// 226/45; anything else 5 x the number at the start / the first two.
// `refreshChoice` outside 1-3 counts as 1.
LiveRefreshState liveRefreshState(std::string_view state, int vptimezone, int refreshChoice);

// The sort key and minute of the goals page's live list: the number before
// the first apostrophe (when it is 0 to 999), 45 for "HT" in any case, 100
// for a kick-off time, else 200.
int liveSortKey(std::string_view state);

}  // namespace zelkor
