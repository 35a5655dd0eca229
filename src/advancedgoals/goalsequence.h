#pragma once
// The goal-sequence table `nappel` (slot 86, memory) of the "Goals" button
// (`pgf.Pageags1.cmdgoalsags`): for every kept game of the last run the
// minutes of its first ten goals and the gaps before each of the first
// four, counted three ways (both teams `tg`, the home team `hg`, the away
// team `ag`), under four summary rows over the played games.
//
// One build (`buildGoalSequence`), in order:
// 1. Rows 1-4: "Minimum", "Maximum", "Average", "Standard Dev.", flag "90",
//    no code, date or state.
// 2. One row per kept game of `goalspage3`, in that table's order (its last
//    header sort), whatever filter a market click put on the games grid;
//    `codsteag` from the code where empty, `result` rebuilt for played
//    rows (football::resultText), `orameci` read from the game's record
//    (`recsource`) for the Date sort.
// 3. The numbering: the goal strings are read minute by minute, the home
//    goal before the away goal within a minute, "D" two goals, the tenth
//    goal ending the row. A goal stands at its match minute: where the run
//    cut the strings to its score window, position k is minute
//    `stringsFrom` + k - 1 (a goal at 50 in a 46-90 window stands at 50).
//    Minutes are two digits ("05"); flags 1 home, 2 away; gaps 01, 12, 23,
//    34 (0 without the later goal).
// 4. The statistics over the played rows: a minute column where it is not
//    empty, a gap column where it is above 0; min, max, mean and the
//    population deviation (one value or none: 0). Rows 1-2 whole numbers
//    in two characters; rows 3-4 `tg` one decimal in four, `hg`/`ag`
//    rounded in two; gap fields the value.
// 5. The shown count: `g1`-`g10`, `g1h`-`g10h`, `diff01`-`diff34` copied
//    from the block `vpgoalsdiff` names (showGoalCount; nothing recounted).

#include <string_view>

#include "data/table.h"

namespace zelkor::advancedgoals {

// nappel: codmeci, league caption or summary label, codsteag flag, the game's season/date/kick-off/round/teams/
// state/scores/result/goal strings, tg1-10 both teams' goal minutes with tg1h-10h who scored (1/2), hg/ag the
// home and away team's with their flags, tdiff/hdiff/adiff 01..34 the gaps, g/g..h/diff the shown count.
Schema nappelSchema();

struct GoalSequenceInput {
  const Table* games = nullptr;   // `goalspage3`
  const Table* source = nullptr;  // the base set's table `recsource` points into; none: no kick-off times
  int stringsFrom = 1;            // the match minute of position 1 of the games' goal strings
};

// cmdgoalsags.Click: empties `nappel` and fills it (steps 1 to 5, with
// the both-teams count shown).
void buildGoalSequence(const GoalSequenceInput& in, Table& nappel);

// optgoalsdiff.InteractiveChange: 0 both teams, 1 home, 2 away, copied into
// the shown fields of every row (the summary rows too).
void showGoalCount(Table& nappel, int vpgoalsdiff);

// The Date header's sort (`coldate`, left open by the grid): the game rows
// by `datameci` then `orameci`, ascending or descending; the four summary
// rows stay on top. A stable order of the records.
void sortGoalSequenceByDate(Table& nappel, bool ascending);

// The summary rows stand first: the grid and the sort know them by this.
inline constexpr int kSummaryRows = 4;

}  // namespace zelkor::advancedgoals
