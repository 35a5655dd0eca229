/*
 * Turns fixed tables of countries, leagues and special roots into a flat node list, and turns a
 * node's key back into header text and a selection. The key ties the two halves together:
 * leagueTreeNodes writes it, and treeHeaderText and applyTreeClick both read it through
 * parseTreeKey. The release affects the season nodes only. A click writes its result into
 * ProgramState, where a season node sets far more than a country or league node.
 */
#include "app/leaguetree.h"

#include <array>

#include "data/codes.h"
#include "data/programstate.h"

namespace zelkor::app {

namespace {

// A league of the tree: its division digit, its node text and the seasons
// it offers, either one of the season sets A to F or a list in the release
// notation of release.h ("0" the current season, "1" the one before, "L2"
// the last two seasons, "ALL" all seasons).
struct TreeLeague {
  // A single digit, because the key has room for one character here and parseTreeKey accepts only
  // '0' to '9'.
  char division;
  const char* text;
  const char* seasons;  // "A".."F" or a notation
};

// `code` is two digits: it starts the keys and, as a number, gives the picture. The order of the
// rows is the order in the tree, not that of the codes: 37 and 31 stand between 05 and 06.
struct TreeCountry {
  const char* code;
  const char* text;
  std::vector<TreeLeague> leagues;
};

// Built on the first call and kept until the program ends, so the pointers that findCountry
// returns stay valid.
const std::vector<TreeCountry>& countries() {
  static const std::vector<TreeCountry> k = {
      {"01", "England", {{'1', "Premier League", "A"}, {'2', "Championship", "A"}, {'3', "League One", "A"},
                         {'4', "League Two", "A"}, {'5', "Conference", "A"}, {'6', "National North", "F"},
                         {'7', "National South", "F"}}},
      {"02", "Italy", {{'1', "Serie A", "A"}, {'2', "Serie B", "A"}, {'3', "Serie C gr.A", "F"},
                       {'4', "Serie C gr.B", "F"}, {'5', "Serie C gr.C", "F"}}},
      {"03", "Spain", {{'1', "Primera Division", "A"}, {'2', "Segunda Division", "A"}}},
      {"04", "France", {{'1', "Ligue 1", "A"}, {'2', "Ligue 2", "A"}, {'3', "National", "0 1 L2"}}},
      {"05", "Germany", {{'1', "Bundesliga", "A"}, {'2', "Bundesliga 2", "A"}, {'3', "3rd Liga", "A"},
                         {'4', "Regionalliga Bayern", "F"}, {'5', "Regionalliga North", "F"},
                         {'6', "Regionalliga Nordost", "F"}, {'7', "Regionalliga Sudwest", "F"},
                         {'8', "Regionalliga West", "F"}}},
      {"37", "Australia", {{'1', "A-League", "A"}}},
      {"31", "Argentina", {{'1', "Primera Division", "0 1 2 3"}}},
      {"06", "Austria", {{'1', "Bundesliga", "B"}, {'2', "Erste Liga", "B"}}},
      {"07", "Belgium", {{'1', "Pro League", "C"}, {'2', "1B Pro League", "E"}}},
      {"30", "Brazil", {{'1', "Serie A", "1 2 3 4 5 6 L2 ALL"}, {'2', "Serie B", "D"}}},
      {"08", "Bulgaria", {{'1', "Premier League", "B"}, {'2', "Vtora liga", "E"}}},
      {"38", "Chile", {{'1', "Primera Division", "C"}}},
      {"35", "China", {{'1', "Chinese SL", "C"}, {'2', "Chinese League", "C"}}},
      {"09", "Croatia", {{'1', "Division 1", "B"}, {'2', "Prva NL", "E"}}},
      {"10", "Czech Republic", {{'1', "Division 1", "B"}, {'2', "Division 2", "E"}}},
      {"11", "Denmark", {{'1', "Superligaen", "B"}, {'2', "Division 1", "B"}}},
      {"33", "Finland", {{'1', "Veikkausliiga", "D"}}},
      {"12", "Greece", {{'1', "Super League", "B"}}},
      {"13", "Hungary", {{'1', "Division 1", "B"}, {'2', "Merkantil Bank", "E"}}},
      {"39", "Iceland", {{'1', "Urvalsdeild", "D"}}},
      {"14", "Ireland", {{'1', "Premier Division", "C"}, {'2', "First Division", "C"}}},
      {"40", "Israel", {{'1', "Premier League", "B"}}},
      {"32", "Japan", {{'1', "J. League", "C"}, {'2', "J. League 2", "C"}}},
      {"15", "Netherlands", {{'1', "Eredivisie", "B"}, {'2', "Eerste Divisie", "B"}}},
      {"16", "Norway", {{'1', "Eliteserien", "D"}, {'2', "Division 1", "D"}}},
      {"41", "Mexico", {{'1', "Primera Division", "B"}}},
      {"17", "Poland", {{'1', "Ekstraklasa", "B"}, {'2', "Division 1", "E"}}},
      {"18", "Portugal", {{'1', "Primeira Liga", "B"}, {'2', "Segunda Liga", "B"}}},
      {"19", "Romania", {{'1', "Liga 1", "B"}, {'2', "Liga 2", "0 1 2 L2 ALL"}}},
      {"20", "Russia", {{'1', "Premier League", "B"}}},
      {"21", "Scotland", {{'1', "Premier League", "B"}, {'2', "Championship", "B"}}},
      {"22", "Serbia", {{'1', "Super Liga", "B"}, {'2', "Prva Liga", "0 1 2 L2 ALL"}}},
      {"23", "Slovakia", {{'1', "Superliga", "B"}, {'2', "2. liga", "E"}}},
      {"24", "Slovenia", {{'1', "PrvaLiga", "B"}, {'2', "2. SNL", "E"}}},
      {"36", "South Korea", {{'1', "K-League", "C"}}},
      {"25", "Sweden", {{'1', "Allsvenskan", "D"}, {'2', "Superettan", "D"}}},
      {"26", "Switzerland", {{'1', "Super League", "B"}, {'2', "Challenge League", "F"}}},
      {"27", "Turkey", {{'1', "Super Lig", "B"}, {'2', "1. Lig", "F"}}},
      {"28", "Ukraine", {{'1', "Premier League", "0 3 4 5"}}},
      {"34", "USA", {{'1', "Major League Soccer", "0 1 2 3"}}},
      {"29", "Wales", {{'1', "Premier League", "B"}}},
  };
  return k;
}

// The special roots: league-level nodes of their own country codes.
struct SpecialRoot {
  const char* code;
  const char* text;
  const char* seasons;
};
// These codes must not occur in countries(), since the header functions look here first. The array
// size must equal the number of rows: a spare element would hold null pointers, which the search
// would then compare.
constexpr std::array<SpecialRoot, 7> kRoots = {{
    {"81", "My leagues 1", "0 1 2 3 L2"},
    {"82", "My leagues 2", "0 1 2 3 L2"},
    {"83", "My leagues 3", "0 1 2 3 L2"},
    {"91", "My Teams 1", "0"},
    {"92", "My Teams 2", "0"},
    {"93", "My Teams 3", "0"},
    {"99", "All leagues", "B"},
}};

// League names of the header that differ from the node text.
struct HeaderName {
  // Country code, "0" and division digit, the same form as `vpliga`: "0203" is division 3 of
  // country "02".
  const char* league;
  const char* name;
};
constexpr std::array<HeaderName, 14> kHeaderNames = {{
    {"0203", "Serie C Girone A"},
    {"0204", "Serie C Girone B"},
    {"0205", "Serie C Girone C"},
    {"0501", "Bundesliga 1"},
    {"0504", "RL Bavaria"},
    {"0505", "RL North"},
    {"0506", "RL Northeast"},
    {"0507", "RL Southwest"},
    {"0508", "RL West"},
    {"1701", "Ekstraclasa"},
    {"1901", "Division 1"},
    {"2401", "Prvaliga"},
    {"2601", "Superleague"},
    {"3502", "Chinese L"},
}};

// A lone letter A to F names a season set; anything else is read as notation. "0" is also one
// character long but no such letter, so it goes to seasonList.
std::vector<std::string> seasonsOf(const Release& r, std::string_view seasons) {
  if (seasons.size() == 1 && seasons[0] >= 'A' && seasons[0] <= 'F') return treeSeasonSet(r, seasons[0]);
  return seasonList(r, seasons);
}

// Gives nullptr for the special roots and the virtual league too, as they are not rows of
// countries().
const TreeCountry* findCountry(std::string_view code) {
  for (const TreeCountry& c : countries())
    if (code == c.code) return &c;
  return nullptr;
}

const SpecialRoot* findRoot(std::string_view code) {
  for (const SpecialRoot& r : kRoots)
    if (code == r.code) return &r;
  return nullptr;
}

// The virtual league: one league of the current season only, shown with
// the picture of its own code.
constexpr SpecialRoot kVirtualRoot = {"66", "Virtual League", "0"};

}  // namespace

std::vector<TreeNode> leagueTreeNodes(const Release& release) {
  std::vector<TreeNode> nodes;
  // Only saves reallocations and is no limit; parents are held as indexes, so growth of the vector
  // does not disturb them.
  nodes.reserve(620);
  // Returns the index of the node just added, which its children take as their parent; a parent
  // therefore has to be added first.
  auto add = [&](std::string key, std::string text, int parent, int picture, int level) {
    nodes.push_back({std::move(key), std::move(text), parent, picture, level});
    return int(nodes.size()) - 1;
  };
  auto addSeasons = [&](const std::string& leagueKey, int parent, std::string_view seasons) {
    for (const std::string& s : seasonsOf(release, seasons)) add(leagueKey + s, seasonNodeText(s), parent, 0, 3);
  };
  for (const TreeCountry& c : countries()) {
    const int picture = codes::value(c.code);
    const int country = add(std::string(c.code) + "_", c.text, -1, picture, 1);
    for (const TreeLeague& l : c.leagues) {
      // Championship of England gets "01_2_"; its seasons append their code to that.
      std::string key = std::string(c.code) + "_" + l.division + "_";
      const int league = add(key, l.text, country, picture, 2);
      addSeasons(key, league, l.seasons);
    }
  }
  for (const SpecialRoot& r : kRoots) {
    std::string key = std::string(r.code) + "_1_";
    // Level 2 without a parent: the level tells the form of the key, not the depth in the tree.
    const int root = add(key, r.text, -1, kSpecialRootPicture, 2);
    addSeasons(key, root, r.seasons);
  }
  const std::string virtualKey = std::string(kVirtualRoot.code) + "_1_";
  addSeasons(virtualKey, add(virtualKey, kVirtualRoot.text, -1, codes::value(kVirtualRoot.code), 2),
             kVirtualRoot.seasons);
  return nodes;
}

// Checks the form only, not whether the country, league or season exists. "01_2_" has five
// characters and gives country "01", division '2' and level 2; two more characters would be taken
// as the season unchecked.
TreeKey parseTreeKey(std::string_view key) {
  TreeKey k;
  // Surrounding blanks are not part of a key.
  while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
  while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
  // The length is tested first, so that reading the third character stays within the key.
  const bool country = key.size() >= 3 && codes::value(key.substr(0, 2)) >= 0 && key[2] == '_';
  if (!country) return k;
  k.country = std::string(key.substr(0, 2));
  if (key.size() == 3) {
    k.level = 1;
  } else if ((key.size() == 5 || key.size() == 7) && key[3] >= '0' && key[3] <= '9' && key[4] == '_') {
    k.division = key[3];
    k.level = key.size() == 5 ? 2 : 3;
    if (k.level == 3) k.season = std::string(key.substr(5, 2));
  }
  // A key of four characters, or one with a bad division, arrives here with its country already
  // set; clearing it makes every rejected key look the same.
  if (k.level == 0) k.country.clear();
  return k;
}

// A special root uses its own text as country and as league, except "99", whose header reads "All
// countries, All leagues". An unknown code gives an empty name.
std::string headerCountryName(std::string_view countryCode) {
  if (const SpecialRoot* r = findRoot(countryCode)) return countryCode == "99" ? "All countries" : r->text;
  if (countryCode == codes::kVirtualLeague) return std::string(kVirtualCountryName);
  if (countryCode == "39") return "Islanda";
  if (const TreeCountry* c = findCountry(countryCode)) return c->text;
  return {};
}

// The division is ignored for the special roots and the virtual league, which have one league
// each.
std::string headerLeagueName(std::string_view countryCode, char division) {
  if (const SpecialRoot* r = findRoot(countryCode)) return r->text;
  if (countryCode == codes::kVirtualLeague) return std::string(kVirtualLeagueName);
  // "05" and '4' give "0504", found above as "RL Bavaria"; "0502" has no row there and falls back
  // to the tree's "Bundesliga 2".
  const std::string league = std::string(countryCode) + "0" + division;
  for (const HeaderName& h : kHeaderNames)
    if (league == h.league) return h.name;
  if (const TreeCountry* c = findCountry(countryCode))
    for (const TreeLeague& l : c->leagues)
      if (l.division == division) return l.text;
  return {};
}

std::string treeHeaderText(std::string_view key) {
  const TreeKey k = parseTreeKey(key);
  if (k.level == 0) return {};
  std::string text = headerCountryName(k.country);
  if (k.level >= 2) text += ", " + headerLeagueName(k.country, k.division);
  if (k.level == 3) text += ", " + seasonCaption(k.season);
  return text;
}

// A key that does not parse returns before anything in `state` is written.
TreeClick applyTreeClick(ProgramState& state, std::string_view key) {
  TreeClick click;
  const TreeKey k = parseTreeKey(key);
  if (k.level == 0) return click;
  click.level = k.level;
  click.flagCode = k.country;

  auto& sel = state.selection;
  auto& tab = state.tables;
  sel.vpnodselectat = std::string(key);
  sel.vptxttaracampsezon = treeHeaderText(key);
  resetTreeClickOptions(state);

  if (k.level < 3) {
    // The country, league and season of the last season click stay in place; only this flag tells
    // that the node now shown is not a full selection.
    sel.vpalegerecorecta = false;
    return click;
  }
  const std::string campionat = std::string("0") + k.division;
  sel.vpalegerecorecta = true;
  // Must come before the two assignments below, or the old and new league would always compare
  // equal. Another season of the same league leaves the flag as it was.
  if (k.country != sel.vptara || campionat != sel.vpcampionat) tab.vpresetchart = true;
  sel.vptara = k.country;
  sel.vpcampionat = campionat;
  sel.vpliga = sel.vptara + sel.vpcampionat;
  sel.vpsezon = k.season;
  startTreeSelection(state);
  click.complete = true;
  return click;
}

// Runs for a country or league click as well, unlike startTreeSelection, which needs a season
// node.
void resetTreeClickOptions(ProgramState& state) {
  auto& tab = state.tables;
  tab.vphomeaway = 0;
  tab.vphalf12 = 0;
  tab.vplastdays = 5;
  tab.vpintervalmin = 0;
  // No team is a single blank here, not an empty string, so a plain test for emptiness would miss
  // it.
  tab.vpechipacrttable = " ";
}

// Computes nothing itself: the flags set to false mark results as out of date.
void startTreeSelection(ProgramState& state) {
  auto& sel = state.selection;
  auto& tab = state.tables;
  sel.vpechipeselectate = false;
  state.pages.vptables = false;
  state.pages.vph2h = false;
  sel.vph2hhometeam = std::string(codes::kNoTeam);
  sel.vph2hawayteam = std::string(codes::kNoTeam);
  tab.vploc1 = 1;
  tab.vploc2 = 30;
  tab.placeWindowDefault = true;
  tab.vptablesgridextended = false;
}

}  // namespace zelkor::app
