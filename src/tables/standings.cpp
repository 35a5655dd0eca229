#include "tables/standings.h"

#include "data/codes.h"
#include "data/programstate.h"

#include <algorithm>
#include "tables/worktables.h"

namespace zelkor::tables {

void RefreshResult::applyTo(ProgramState& state) const {
  if (filter.teamsBuilt) state.selection.vpechipeselectate = true;
  if (games.clearTeamName) state.tables.vpechipacrttabletxt.clear();
  if (placeWindowTo > state.tables.vploc2 && state.tables.placeWindowDefault) state.tables.vploc2 = placeWindowTo;
}

std::string RefreshResult::leftOutNote() const {
  const int n = filter.withoutMinutes;
  if (n == 0) return {};
  return std::to_string(n) + (n == 1 ? " played game without goal minutes is" : " played games without goal minutes are") +
         " left out of this minute window.";
}

RefreshResult refreshStandings(Context& ctx, const TablesOptions& o, football::MatchIndex* index) {
  RefreshResult result;
  StopPoll poll(ctx.progress());
  result.filter = filterSelection(ctx, o, index, &poll);
  // The teams stay the set just built for the rest of this selection.
  TablesOptions calc = o;
  calc.rebuildTeams = false;
  // A default window reaches every place the selection's teams can hold
  // (the virtual league counts every game whatever the places).
  if (o.defaultPlaceWindow && o.vptara != codes::kVirtualLeague)
    calc.vploc2 = std::max(calc.vploc2, result.filter.teams);
  result.placeWindowTo = calc.vploc2;
  result.calculation = calculateStandings(ctx, calc, &poll);
  result.stopped = result.calculation.stopped || result.filter.stopped;

  const int games = fillGamesList(ctx, &poll);
  if (games == 0) {
    result.noData = true;
    // A stop before any game was read is the user's, not an empty selection.
    if (!result.filter.stopped) ctx.prompter().tell(Icon::Warning, "No data.", "No data for your selection!");
    const Table& list = ctx.tables().at(slot::meciurigridtables);
    result.games.rows = list.rows();
    result.games.clearTeamName = !o.teamSelected();
    return result;
  }
  result.games = applyGamesFilter(ctx, o);
  return result;
}

void resetTablesOptions(ProgramState& state) {
  auto& t = state.tables;
  t.vphomeaway = 0;
  t.vphalf12 = 0;
  t.vplastdays = 5;
  t.vpintervalmin = 0;
  t.vpmonth1 = t.vpmonth2 = 1;
  t.vpday1 = t.vpday2 = 1;
  t.vpday11 = Date();
  t.vpday12 = Date();
  t.vp2homeaway = 3;
  t.vp2half12 = 3;
  t.vp2filtru2 = 3;
  t.vp2foragainst = 1;
  t.vp2cmdover = t.vp2cmdunder = t.vp2cmdscore = t.vp2cmddifference = t.vp2cmdhtft = t.vp2cmdforbehind = 0;
  t.vp3homeaway = 3;
  t.vp3half12 = 3;
  t.vp3cmdgroup1 = 1;
  t.vp3cmdgroup2 = 0;
  t.vp3cmdgroup12 = 0;
  t.vpechipacrttable = "";
}

void resetForNewSelection(Context& ctx) {
  resetTablesOptions(ctx.state());
  Table& teams = ctx.tables().at(slot::lechipe);
  const Field verif = teams.field("verif");
  teams.forEach([&](int r) { teams.setStr(verif, r, ""); });
}

}  // namespace zelkor::tables
