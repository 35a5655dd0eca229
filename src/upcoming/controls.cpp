/*
 * Builds the control values an engine run can start from: startValues copies both sides' stored
 * panel settings and the list choices out of the program state, and fields it leaves alone keep
 * their header defaults.
 */
#include "upcoming/controls.h"

namespace zelkor::upcoming {

std::string handicapText(int position, bool home) {
  static const char* const kSteps[] = {"+2.5", "+2.0", "+1.5", "+1.0", "+0.5", "-0.5", "-1.0", "-1.5", "-2.0", "-2.5"};
  // Position 1 and anything out of range give the plain text; position 7 on the home side reads
  // index 5, "H -0.5".
  if (position < 2 || position > 11) return "No handicap";
  return std::string(home ? "H " : "A ") + kSteps[position - 2];
}

namespace {

// The panel of a side shows the settings of its current column (1 at
// start); the advanced row comes from its four elements.
PanelControls panelOf(const ProgramState::UpcomingColumns::ValueColumn& c, const std::array<int, 32>& elements,
                      bool home) {
  PanelControls p;
  p.scoredMode = c[1];
  p.similar = c[3];
  p.eloWindow = c[4];
  p.ftShare = c[5];
  p.yield = c[6];
  p.handicap = handicapText(c[7], home);
  p.custom1 = c[8];
  p.custom2 = c[9];
  const size_t first = home ? 15 : 19;  // elements 16-19 / 20-23
  p.yesNo = elements[first];
  p.won = elements[first + 1];
  p.venue = elements[first + 2];
  p.games = elements[first + 3];
  return p;
}

}  // namespace

PageControls startValues(const ProgramState& state, Date today) {
  PageControls pc;
  const auto& elements = state.upcoming.vpfiltruupcoming;
  // Index 0 holds column 1, matching the default of `column`.
  pc.home = panelOf(state.upcomingColumns.vpvaluesh[0], elements, true);
  pc.away = panelOf(state.upcomingColumns.vpvaluesa[0], elements, false);
  pc.date0 = pc.date1 = pc.date2 = today;
  // Zero or a negative stored season falls back to 25.
  const int season = state.selection.vpsezoncurentnr > 0 ? state.selection.vpsezoncurentnr : 25;
  pc.season1 = pc.season2 = season;
  pc.leagueSelector = elements[24];
  // A stored choice outside 1-6 becomes 1.
  pc.advancedStats = elements[23] >= 1 && elements[23] <= 6 ? elements[23] : 1;
  return pc;
}

}  // namespace zelkor::upcoming
