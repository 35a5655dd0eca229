#pragma once
// The last steps of a run (steps 20-29 of the calculation): the custom
// text remembered, the goal-count markets, the marks, the names that say
// which minutes the figures count, the display filter, the goal timing,
// the rule figures and the resets. AgsEngine::calculate runs them after
// the tallies (and after the event search of a next-X-minutes run); what
// the window must then show comes back in AgsCloseOut.
//
// - Remembered texts (`customqueryavg`, five slots of 50 characters, newest
//   first) take the custom text of a "Custom" run, an empty one as
//   "c1 AND c2 AND c3 AND c4 AND c5 AND c6". A text over 50 characters, or
//   one the grammar refuses, is not remembered, and the status line says
//   so: cut, it would come back malformed.
// - Names: a window other than the whole match puts the window (" 1-45",
//   "46-90") in place of every leading "FT" and zeroes every yield and
//   yield mark; a per-minute range ending at minute k names the minutes
//   the figures count (" 1-35"); a next-X-minutes run writes "X+10".
// - Rule figures: a plain run copies every `wonpr` into `wonpr2`; a run of
//   the current rule writes `marketnew` (the `wonpr` of the row whose
//   trimmed `market0` equals `vpmarketcheck`, 0 without one) and
//   `marketdiff` = `marketnew` - `marketinit` into the rule row the menu
//   appended (AgsState::vpagsexcludedrecord), not into whatever row of
//   `agsexcluded` is current.
// - Resets: `vptxtselected`, the current rule and `vpcalculatetype`
//   (resetRule), `vpselectplayed`, `vpgoalsdiff`.

#include <array>
#include <string>
#include <vector>

#include "advancedgoals/goalcounts.h"
#include "data/table.h"

namespace zelkor::advancedgoals {

struct AgsCloseOut {
  bool ran = false;
  TableView markets;            // the display filter's rows of `goalspage7`
  GoalBandTexts bands;          // over every kept game
  std::string status;           // a remembered text refused, for the status line
  std::string eventMessage;     // told once by the run (information, "Info.")
  bool resetPlayedPrompt = false;  // `cmbplayedgames` back to its prompt
  std::string playedPrompt = "Set the minute and then click the REFRESH button to pick a game";
};

// The five remembered texts after a "Custom" run of `text`; false (and
// the list unchanged) with the reason when it is not remembered.
bool rememberCustomText(std::array<std::string, 5>& list, std::string_view text, std::string* reason);
// The stored value: five slots of 50 characters.
std::string customTextsValue(const std::array<std::string, 5>& list);

// The name of a market row after a run: `market0` with a leading "FT"
// replaced by `window` (unchanged when `window` is empty).
std::string windowName(std::string_view market0, std::string_view window);

}  // namespace zelkor::advancedgoals
