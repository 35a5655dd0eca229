#pragma once
// Every input of one calculation of the advanced goals window, as the
// window's controls hold it when "Calculate" is pressed: list positions
// (separator lines included, counted from 1), spinner values and ticks,
// disabled controls included. The window (or a test, or the benchmark)
// fills it once; the run never reads a control again, so a control changed
// while it runs does not affect it.
//
// The base-set part is AgsSourceOptions (source.h); the window-wide values
// the run also reads (`vpfavodds2`, `vptxtselected`, the rule mode and the
// lists) live in AgsState (state.h).

#include <array>
#include <string>

#include "advancedgoals/source.h"

namespace zelkor::advancedgoals {

// One page of `pgfgoals` ("1st (next) goal" to "5th").
struct GoalConditionOptions {
  enum class Team { Either = 1, Home = 2, Away = 3 };           // `optteam`: "H or  A", "H", "A"
  enum class Role { Either = 1, Favourite = 2, Underdog = 3 };  // `optfav`: "Fav or Udog", "Fav", "Udog"
  enum class Window { Between = 1, After = 2 };                 // `optnextgoal`: "Between minutes:", "After .... minutes"
  bool on = false;                  // `chkgoal`
  Team team = Team::Either;
  Role role = Role::Either;
  Window window = Window::Between;
  int between1 = 1, between2 = 15;  // `spnmin1`, `spnmin2` of the page
  int after1 = 1, after2 = 5;       // `spnmin3`, `spnmin4` of the page
};

// One result condition c1..c6 (`chkresult`N, `cmbresult`N, `spnresult`N0,
// `spnresult`N, `chkbeforemin`N).
struct ResultConditionOptions {
  bool on = false;
  int position = 1;      // in the result-condition list (football/instate.h)
  std::string text;      // the chosen entry's text; empty reads the entry's caption
  int start = 1, end = 90;
  bool anytime = false;  // held at any minute of the window, not only at its end
};

// `Optandor`.
enum class Combination { And = 1, Or = 2, Custom = 3, MinAndGoals = 4 };
// `cmbcalculate`.
enum class CalculationType { Between = 1, NextMinutes = 2 };
// `cmbtiptabel`: what the per-minute rows hold.
enum class TableType { Percent = 1, Odds = 2, Yield = 3 };

struct AgsOptions {
  AgsSourceOptions source;

  // ---- initial state and goal conditions ----
  int initialPosition = 14;  // `cmbinitialstate`: "0-0"
  std::string initialText;   // its text; empty reads the entry's caption
  int initialMinute = 0;     // `spninitialmin`
  std::array<GoalConditionOptions, 5> goals;

  // ---- result conditions and their combination ----
  std::array<ResultConditionOptions, 6> results;
  Combination combination = Combination::And;
  std::string customText = "(c1 AND c2 AND c3 AND c4 AND c5 AND c6)";  // `txtandor`

  // ---- goal-minute lists ----
  bool onlyMinutes = false;  // `chkonlyminutes` "Show the min only"
  bool onlyFirst = false;    // `chkonlyfirst` "The first goal min only"

  // ---- market tallies ----
  CalculationType calculation = CalculationType::Between;
  int windowFrom = 1, windowTo = 90;   // the page's `spnmin1`, `spnmin2` (X for NextMinutes)
  int firstMinute = 90, lastMinute = 90;  // `spnlastminute0`, `spnlastminute`
  TableType tableType = TableType::Percent;
  bool fullResults = true;             // `chkfullresults`: `result` shows the stored score
  int show = 1, showHtft = 2;          // `cmbshow`, `cmbshowhtft` (into `vpshow`, `vpshowhtft`)
};

}  // namespace zelkor::advancedgoals
