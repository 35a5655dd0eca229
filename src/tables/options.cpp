/*
 * Copies the program state into option objects, so that a refresh works from one fixed set of
 * choices. The counting part is filled first through CountingOptions::fromState, then the
 * selection, lists, windows and clicked team are added.
 */
#include "tables/options.h"

#include "data/codes.h"
#include "data/programstate.h"

namespace zelkor::tables {

// The range is tested before the cast: 9 is a market, 0 and 10 give None.
Market marketAt(int position) { return position >= 1 && position <= 9 ? Market(position) : Market::None; }

CountingOptions CountingOptions::fromState(const ProgramState& s) {
  const auto& t = s.tables;
  CountingOptions c;
  c.period = football::periodFromCode(t.vplastdays);
  c.venue = football::venueFromCode(t.vphomeaway);
  c.half = football::halfFromCode(t.vphalf12);
  c.minuteWindow = t.vpintervalmin;
  c.counted = football::countedFromCode(t.vp3filtru1);
  c.statisticHalf = football::halfFromThreeBased(t.vp3filtru2);
  return c;
}

// `counted` and `statisticHalf` have no effect on the answer.
bool CountingOptions::plain() const {
  return venue == football::Venue::All && half == football::Half::Whole && period == football::Period::All &&
         minuteWindow == 0;
}

TablesOptions TablesOptions::fromState(const ProgramState& s) {
  TablesOptions o;
  // The cast to a reference makes the assignment fill the base part of `o`; a cast to a value
  // would fill a temporary and lose it.
  static_cast<CountingOptions&>(o) = CountingOptions::fromState(s);
  const auto& sel = s.selection;
  o.vptara = sel.vptara;
  o.vpcampionat = sel.vpcampionat;
  o.vpsezon = sel.vpsezon;
  o.vpuefatipmeci = sel.vpuefatipmeci;
  o.vpuefagrupa = sel.vpuefagrupa;
  o.release = s.release();
  for (size_t i = 0; i < 3; ++i) {
    o.vpmyleagues[i] = s.lists.vpmyleagues[i];
    o.vpmyteams[i] = s.lists.vpmyteams[i];
  }
  o.vpnrcampionate = sel.vpnrcampionate;
  o.rebuildTeams = !sel.vpechipeselectate;

  const auto& t = s.tables;
  o.vpround1 = t.vpround1;
  o.vpround2 = t.vpround2;
  o.vpmonth1 = t.vpmonth1;
  o.vpmonth2 = t.vpmonth2;
  o.vpday1 = t.vpday1;
  o.vpday2 = t.vpday2;
  // An empty date is "no date window".
  if (!t.vpday11.empty()) o.vpday11 = t.vpday11;
  if (!t.vpday12.empty()) o.vpday12 = t.vpday12;
  o.vptablesyear = t.vptablesyear;
  o.vploc1 = t.vploc1;
  o.vploc2 = t.vploc2;
  o.defaultPlaceWindow = t.placeWindowDefault;
  o.teamCode = t.vpechipacrttable;
  o.teamName = t.vpechipacrttabletxt;
  o.clickedRow = t.vpliniemaintable;
  o.eloThreshold = t.vpelodifference;
  return o;
}

// A code of spaces alone counts as no team, as an empty one does.
bool TablesOptions::teamSelected() const { return teamCode.find_first_not_of(' ') != std::string::npos; }

// Needs both unrestricted counting and a season text exactly equal to the current season of the
// selected country.
bool TablesOptions::plainCurrentSeason() const { return plain() && vpsezon == currentSeasonOf(release, vptara); }

}  // namespace zelkor::tables
