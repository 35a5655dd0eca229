/*
 * Lists the leagues a user may pick and turns the picked text and season into the program's
 * selection state. Both functions build a record's text with the same chooserText call, so a text
 * taken from the list is found again by plain comparison; changing one call without the other
 * breaks that match. The virtual league is recognised by its name alone and is never looked up in
 * the table.
 */
#include "app/selector.h"

#include "app/leaguetree.h"
#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "data/release.h"
#include "data/table.h"
#include "football/lists.h"

namespace zelkor::app {

std::vector<SelectorLeague> selectorLeagues(const Table& campionate, std::string_view vpmyleagues8) {
  const LeagueFields f(campionate);
  std::vector<SelectorLeague> out;
  campionate.forEach([&](int rec) {
    if (!football::leagueListChosen(vpmyleagues8, rec)) return;
    out.push_back({chooserText(ChooserText::Blank, campionate.str(f.cod, rec), campionate.str(f.tara, rec),
                               campionate.str(f.denumire, rec)),
                   rec});
  });
  if (!out.empty()) out.push_back({std::string(kVirtualLeagueName), 0});
  return out;
}

SelectorChoice applySelectorChoice(ProgramState& state, const Table& campionate, std::string_view leagueText,
                                   std::string_view seasonCode) {
  SelectorChoice choice;
  const LeagueFields f(campionate);
  auto textOf = [&](int rec) {
    return chooserText(ChooserText::Blank, campionate.str(f.cod, rec), campionate.str(f.tara, rec),
                       campionate.str(f.denumire, rec));
  };
  auto& sel = state.selection;
  const bool virtualLeague = leagueText == kVirtualLeagueName;
  int rec = 0;
  if (!virtualLeague) {
    rec = campionate.locate([&](int r) { return textOf(r) == leagueText; });
    if (!rec) rec = campionate.locate([](int) { return true; });
    // locate gives 0 for no match, so an empty table leaves here with applied false and the state
    // untouched.
    if (!rec) return choice;
  }

  const std::string cod = virtualLeague ? std::string(codes::kVirtualLeagueCode) : campionate.str(f.cod, rec);
  sel.vptara = std::string(codes::countryOf(cod));
  // Keeps the last character of the league code behind a fixed "0": a code ending in 1 gives "01".
  // An empty code gives a "0" and a blank, because back() on an empty string is undefined.
  sel.vpcampionat = std::string("0") + (cod.empty() ? ' ' : cod.back());
  // Joined from the two fields just set, so it must follow them: "66" and "01" give "6601".
  sel.vpliga = sel.vptara + sel.vpcampionat;
  // The virtual league plays the current season only.
  sel.vpsezon = virtualLeague ? sel.vpsezoncurent : std::string(seasonCode);
  sel.vpalegerecorecta = true;
  state.tables.vpresetchart = true;
  sel.vpechipeselectate = false;
  state.pages.vptables = false;
  state.pages.vph2h = false;
  sel.vph2hhometeam = std::string(codes::kNoTeam);
  sel.vph2hawayteam = std::string(codes::kNoTeam);
  state.tables.vploc1 = 1;
  state.tables.vploc2 = 24;
  state.tables.placeWindowDefault = true;
  // The virtual league's rec is 0, which is no record to read, so its caption comes from
  // constants.
  sel.vptxttaracampsezon =
      virtualLeague ? std::string(kVirtualCountryName) + ", " + std::string(kVirtualLeagueName) + ", " + seasonCaption(sel.vpsezon)
                    : campionate.str(f.tara, rec) + ", " + campionate.str(f.denumire, rec) + ", " + seasonCaption(seasonCode);
  choice.applied = true;
  choice.league = sel.vpliga;
  return choice;
}

}  // namespace zelkor::app
