/*
 * Turns stored codes and list positions into the engine's choices, and derives from these the
 * number of games, the cell size and the goal line. Unknown codes and positions fall back to a
 * default choice rather than fail.
 */
#include "headtohead/options.h"

#include "football/markets.h"

namespace zelkor::headtohead {

namespace {

// Needs an enum numbered from 1 to last without gaps, since the position is cast as it is: range
// position 3 is Last10Games, while 0 or 8 gives item 1.
template <class E>
E positionOf(int position, int last) {
  return position >= 1 && position <= last ? E(position) : E(1);
}

}  // namespace

View viewFromCode(int code) {
  // The codes have gaps, so a plain cast would let 4 or 5 through; here they read as Total.
  switch (code) {
    case 2: return View::HomeAway;
    case 3: return View::History;
    case 6: return View::Fixtures;
    default: return View::Total;
  }
}

ExtraData extraDataFromCode(int code) { return positionOf<ExtraData>(code, 9); }

LoadInput LoadInput::fromState(const ProgramState& state) {
  LoadInput in;
  in.vptara = state.selection.vptara;
  in.vpcampionat = state.selection.vpcampionat;
  in.statisticsDate = state.selection.vpupcomingselectdate;
  in.statisticsSeason = state.selection.vpupcomingselectseason;
  in.release = state.release();
  in.view = viewFromCode(state.h2h.vph2hoption);
  in.extra = extraDataFromCode(state.h2h.vpshowpoz);
  return in;
}

OddsMarket oddsMarketAt(int position) { return positionOf<OddsMarket>(position, 15); }
Range rangeAt(int position) { return positionOf<Range>(position, 7); }
ProfitMode profitModeAt(int position) { return positionOf<ProfitMode>(position, 8); }
MarkKind markKindAt(int position) { return positionOf<MarkKind>(position, 7); }
StripCells stripCellsAt(int position) { return positionOf<StripCells>(position, 6); }
StripGoals stripGoalsAt(int position) { return positionOf<StripGoals>(position, 3); }

int lastGames(Range r) {
  switch (r) {
    case Range::Last5Games: return 5;
    case Range::Last10Games: return 10;
    case Range::Last20Games: return 20;
    default: return 0;
  }
}

int cellMinutes(StripCells c) {
  constexpr int kMinutes[] = {1, 5, 10, 15, 30, 45};
  return kMinutes[int(c) - 1];
}

bool GoalMarket::over(football::Score s) const { return bothScore ? football::bothScored(s) : football::isOver(s, line); }

GoalMarket goalMarketOf(OddsMarket m) {
  const int p = int(m);
  if (p >= 14) return {true, 0};
  // Over and under of one line are neighbours: Over25 is 8 and Under25 is 9, and (8 - 4) / 2 and
  // (9 - 4) / 2 both give index 2.
  if (p >= 4) return {false, football::kGoalLines[(p - 4) / 2]};
  return {false, 2.5};
}

GoalMarket goalMarketOf(MarkKind m) {
  const int p = int(m);
  if (p == 7) return {true, 0};
  if (p >= 2) return {false, football::kGoalLines[p - 2]};
  return {false, 2.5};
}

}  // namespace zelkor::headtohead
