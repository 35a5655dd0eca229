#pragma once
// The event search of a "Calculate next X minutes after the last event"
// run (`zz_calculminevent`): for each kept game, the first minute at which
// the latest anytime condition's state is reached inside its own range,
// the X minutes after it, and the full-time markets over those minutes.
//
// - The event minute e of a game is the first m in s..t at which the
//   item holds over the goals of s..m ("1" one goal, "D" two); the first
//   scorer items are judged over s..m too. 0 when it never holds, or when
//   s is after t.
// - The window is minutes e+1..e+X cut at 90 (e = 0: 1..X; e = 90: none).
//   `mgolhe`, `mgolae` are the strings' characters there, `scor1e`,
//   `scor2e` their goals, `sequencee` their goal order (home first within a
//   minute, as football::goalOrder).
// - Every full-time row (`showhtft` 1) of the market table is judged on
//   every game by its event rule `filtrue`, whatever rows the display
//   filter shows: `won`, `wonpr` = 100 won / N, `odds` = 100 / wonpr (100
//   for 0). `resultse` holds the verdicts of the first 193 full-time rows
//   in table order as "1"/"0". The halves' rows are left alone.
// - 82 items of the result-condition list can start a window; a red-card
//   or "since the last event" item, a separator or no item cannot: then no
//   game gets a window, every full-time row gets 0, 0 and 100, and the
//   caller tells the user once.

#include <span>
#include <string>
#include <string_view>

#include "data/table.h"

namespace zelkor::advancedgoals {

inline constexpr int kResultseRows = 193;

// Whether the item at `position` of the result-condition list can start
// an event window.
bool eventCanStart(int position);
// The event minute of one game over its whole strings; 0 when none.
int eventMinuteOf(int position, int s, int t, std::string_view mgolh, std::string_view mgola);

struct EventWindow {
  int minevent = 0;
  int scor1e = 0, scor2e = 0;
  std::string mgolhe, mgolae, sequencee;
};
EventWindow eventWindowOf(int minevent, int x, std::string_view mgolh, std::string_view mgola);

struct EventSearch {
  int position = 0;   // the latest anytime condition's item
  int condition = 0;  // its number N of cN, for the message
  int s = 1, t = 90;  // its minutes
  int x = 10;         // `spnmin2`
};

// The search over the games of `games` (`goalspage3`), whose whole goal
// strings are `mgolh[i]`, `mgola[i]` for row i + 1, writing the window
// fields, `resultse` and the full-time figures of `market`. The message
// for an item that cannot start a window, empty when it can.
std::string eventMinute(Table& games, std::span<const std::string_view> mgolh, std::span<const std::string_view> mgola,
                        Table& market, const EventSearch& search);

}  // namespace zelkor::advancedgoals
