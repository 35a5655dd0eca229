#include "tables/options.h"

#include "data/codes.h"
#include "data/programstate.h"

namespace zelkor::tables {

TablesOptions TablesOptions::fromState(const ProgramState& s) {
  TablesOptions o;
  const auto& sel = s.selection;
  o.vptara = sel.vptara;
  o.vpcampionat = sel.vpcampionat;
  o.vpsezon = sel.vpsezon;
  o.vpuefatipmeci = sel.vpuefatipmeci;
  o.vpuefagrupa = sel.vpuefagrupa;
  o.release.vpsezoncurent = sel.vpsezoncurent;
  o.release.vpsezoncurentnr = sel.vpsezoncurentnr;
  o.release.vpsezoncurentv = sel.vpsezoncurentv;
  o.release.vpsezoncurentnrv = sel.vpsezoncurentnrv;
  o.release.vpsezoanediferite = sel.vpsezoanediferite;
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
  o.vplastdays = t.vplastdays;
  o.vphalf12 = t.vphalf12;
  o.vpintervalmin = t.vpintervalmin;
  o.vp3filtru1 = t.vp3filtru1;
  o.vp3filtru2 = t.vp3filtru2;
  o.vphomeaway = t.vphomeaway;
  o.vploc1 = t.vploc1;
  o.vploc2 = t.vploc2;
  o.vpechipacrttable = t.vpechipacrttable;
  o.vpechipacrttabletxt = t.vpechipacrttabletxt;
  o.vpliniemaintable = t.vpliniemaintable;
  o.vpelodifference = t.vpelodifference;
  return o;
}

bool TablesOptions::teamSelected() const {
  return vpechipacrttable.find_first_not_of(' ') != std::string::npos;
}

bool TablesOptions::plainCurrentSeason() const {
  return vphomeaway == 0 && vphalf12 == 0 && vplastdays == 5 && vpintervalmin == 0 &&
         vpsezon == currentSeasonOf(release, vptara);
}

}  // namespace zelkor::tables
