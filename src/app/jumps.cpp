/*
 * Writes a game's identity into the shared program state and lowers the flags of the pages that
 * must be computed again. Both jumps go through selectGame and differ in the flags they touch
 * afterwards. The odds windows stand apart: they are worked out from the games table and returned,
 * with no change to the state.
 */
#include "app/jumps.h"

#include <algorithm>
#include <cmath>

#include "data/codes.h"
#include "data/programstate.h"
#include "data/table.h"

namespace zelkor::app {

namespace {

// Steps shared by both jumps: the selection of the game's league in the
// current season of its country, and its two teams.
void selectGame(ProgramState& state, const JumpGame& game) {
  auto& sel = state.selection;
  const std::string_view code = game.codmeci;
  sel.vptara = std::string(code.substr(0, std::min<size_t>(2, code.size())));
  // Code 0101006461 gives country 01 and league 01; a code of two characters or fewer leaves the
  // league empty.
  sel.vpcampionat = code.size() > 2 ? std::string(code.substr(2, 2)) : std::string();
  // Needs vptara from above, since the country decides which of the two current seasons applies.
  sel.vpsezon = codes::isCalendarYearLeague(sel.vptara) ? sel.vpsezoncurentv : sel.vpsezoncurent;
  sel.vph2hhometeam = game.homeTeam;
  sel.vph2hawayteam = game.awayTeam;
}

double round2(double v) { return std::round(v * 100) / 100; }

}  // namespace

void headToHeadJump(ProgramState& state, const JumpGame& game, bool setLiga) {
  selectGame(state, game);
  auto& sel = state.selection;
  if (setLiga) sel.vpliga = sel.vptara + sel.vpcampionat;
  sel.vpalegerecorecta = true;
  state.pages.vph2h = false;
  state.pages.vptables = false;
  sel.vpechipeselectate = false;
  sel.vpcomparerefresh = true;
}

void goalsJump(ProgramState& state, const JumpGame& game) {
  selectGame(state, game);
  state.selection.vpalegerecorecta = true;
  state.pages.vpgoalsl = false;
  state.pages.vptables = false;
}

OddsWindows goalsOddsWindows(const Table& meciuri, std::string_view vpcodmeciupcomingrc) {
  OddsWindows w = kDefaultOddsWindows;
  if (vpcodmeciupcomingrc.empty() || vpcodmeciupcomingrc == codes::kNoGame) return w;
  const Field codmeci = meciuri.field("codmeci");
  const int width = meciuri.def(codmeci).width;
  std::string wanted(vpcodmeciupcomingrc);
  // Tested before the resize, which would cut a longer code down to the field width and could then
  // match another game.
  if (int(wanted.size()) > width) return w;
  wanted.resize(size_t(width), ' ');
  const int rec = meciuri.locate([&](int r) { return meciuri.raw(codmeci, r) == wanted; });
  if (!rec) return w;
  const Field prices[3] = {meciuri.field("cotaa"), meciuri.field("cotae"), meciuri.field("cotad")};
  for (size_t i = 0; i < 3; ++i) {
    const double odds = meciuri.num(prices[i], rec);
    // 0 and 1 stand for no price: a window around them would select nothing.
    if (odds <= 1.0) continue;
    // A price of 2.10 gives 1.90 to 2.30; the rounding drops the binary residue of the arithmetic.
    w[i] = {round2(odds - 0.2), round2(odds + 0.2)};
  }
  return w;
}

}  // namespace zelkor::app
