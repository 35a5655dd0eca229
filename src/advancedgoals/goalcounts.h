#pragma once
// Two computations of the markets panel over the games of a run
// (`goalspage3`):
//
// - The goal-count and goal-order markets (`zz_calculate_markets`), the
//   141 rows after the tallies: exact goal counts of the match, of each
//   half and of each side, each side's lines, who scored first and the
//   order of the first goals. Count c of N games: p = 100c/N (0 for N 0),
//   fair odds 100/p (100 for p 0), stored unrounded; the goal-order rows
//   get fair odds like the others. A name the table lacks is skipped. Who
//   scored first is the first character of `sequence`: a same-minute first
//   goal is the home side's, a "D" is a goal.
// - The goal timing in five-minute bands (`zz_calculate_goals`): for the
//   home, away and total rows, the goals of a chosen kind inside a minute
//   window, by band (football::bandOfMinute), as counts or shares of the
//   row, rendered as the panel shows them. The goals are those of the
//   lists `goalsh`, `goalsa` and `goalsha`, read from the whole goal
//   strings the lists come from (goallists.h), since the list fields cut
//   a side's sixteenth and a game's thirty-first goal: a side's goals in
//   time order, both sides' in the merged order (a home goal first within
//   a minute), every goal, or in the total row the game's first alone
//   when the run had "The first goal min only".

#include <array>
#include <string>
#include <vector>

#include "data/table.h"

namespace zelkor::advancedgoals {

// Writes `won`, `wonpr`, `odds` of the 141 rows into `market` from the n
// games of `games` (every record).
void goalCountMarkets(Table& market, const Table& games, int n);

// The kinds of `cmbgoalsh`, `cmbgoalsa`, `cmbgoalst`, by list position.
enum class GoalKind { All = 1, First = 2, Second = 3, Third = 4, Fourth = 5, Fifth = 6, Next = 7 };

struct GoalBandSettings {
  std::array<GoalKind, 3> kinds = {GoalKind::All, GoalKind::All, GoalKind::All};  // home, away, total
  int from = 1, to = 90;  // `spnlimitmin1`, `spnlimitmin2`
  bool percent = true;    // `opttimeband`: "%" or "No."
  // The run's "The first goal min only" (the box as the run read it, not
  // as it stands): the total row counts each game's first goal alone.
  bool firstGoalOnly = false;
};

// The 57 captions: `cells[row][band - 1]` (`lblgh01` .. `lblgt18`) and
// `totals[row]` (`lblght`, `lblgat`, `lblgtt`); rows home, away, total.
struct GoalBandTexts {
  std::array<std::array<std::string, 18>, 3> cells;
  std::array<std::string, 3> totals;
};

// Over the games `rows` of `games` (the games the grid shows), their
// whole strings read as GameGoalStrings reads them through `source`.
GoalBandTexts goalBands(const Table& games, const std::vector<int>& rows, const GoalBandSettings& settings,
                        const Table* source = nullptr);

}  // namespace zelkor::advancedgoals
