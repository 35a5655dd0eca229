/*
 * Holds the fixed table of leagues and derives from it the positions, names and short codes that
 * lists and choosers show. Lookups by code scan the table itself, while lookups by country and
 * division go through three grids that buildTables fills on the first call of leagueNameTables.
 * LeagueNameTables::name answers an impossible country or division with an empty text, the same as
 * an unfilled cell, and each text function then puts its own substitute in place of the empty
 * text. The table and the grids stay unchanged once built, so the functions may be called in any
 * order.
 */
#include "data/catalogue.h"

#include "data/codes.h"
#include "platform/text.h"

namespace zelkor {

namespace {

// The leagues in catalogue order. Team counts, zones and `den3` are the
// values of the shipped league table: zones 1-4 the top places (titles,
// promotion, the cups), zones 5-6 the bottom (play-off, relegation).
const League kLeagues[kLeagueCount] = {
    {"0101", "England", "Premier L", "Premier League", "Eng", 20, {"01-04", "05-05", "06-06", "", "17-17", "18-20", ""}, "1"},
    {"0102", "England", "Championship", "Championship", "Eng", 24, {"01-02", "03-06", "", "", "21-21", "22-24", ""}, "1"},
    {"0103", "England", "League One", "League One", "Eng", 24, {"01-02", "03-06", "", "", "21-21", "22-24", ""}, "0"},
    {"0104", "England", "League Two", "League Two", "Eng", 24, {"01-02", "03-06", "", "", "21-21", "22-24", ""}, "0"},
    {"0105", "England", "Conference", "Conference", "Eng", 24, {"01-02", "03-06", "", "", "21-21", "22-24", ""}, "0"},
    {"0106", "England", "National North", "National North", "Eng", 24, {"01-02", "03-06", "", "", "21-21", "22-24", ""}, "0"},
    {"0107", "England", "National South", "National South", "Eng", 24, {"01-02", "03-06", "", "", "21-21", "22-24", ""}, "0"},
    {"0201", "Italy", "Serie A", "Serie A", "Ita", 20, {"01-04", "05-05", "06-06", "", "17-17", "18-20", ""}, "1"},
    {"0202", "Italy", "Serie B", "Serie B", "Ita", 20, {"01-02", "03-06", "", "", "17-17", "18-20", ""}, "1"},
    {"0203", "Italy", "Serie C Girone A", "Serie C Girone A", "Ita", 20, {"01-02", "03-06", "", "", "17-17", "18-20", ""}, "0"},
    {"0204", "Italy", "Serie C Girone B", "Serie C Girone B", "Ita", 20, {"01-02", "03-06", "", "", "17-17", "18-20", ""}, "0"},
    {"0205", "Italy", "Serie C Girone C", "Serie C Girone C", "Ita", 20, {"01-02", "03-06", "", "", "17-17", "18-20", ""}, "0"},
    {"0301", "Spain", "Primera", "Primera Division", "Spa", 20, {"01-04", "05-05", "06-06", "", "17-17", "18-20", ""}, "1"},
    {"0302", "Spain", "Segunda", "Segunda Division", "Spa", 22, {"01-02", "03-06", "", "", "19-19", "20-22", ""}, "1"},
    {"0401", "France", "Ligue 1", "Ligue 1", "Fra", 18, {"01-04", "05-05", "06-06", "", "15-15", "16-18", ""}, "1"},
    {"0402", "France", "Ligue 2", "Ligue 2", "Fra", 18, {"01-02", "03-06", "", "", "15-15", "16-18", ""}, "1"},
    {"0403", "France", "National", "National", "Fra", 18, {"01-02", "03-06", "", "", "15-15", "16-18", ""}, "0"},
    {"0501", "Germany", "Bundesliga", "Bundesliga 1", "Ger", 18, {"01-04", "05-05", "06-06", "", "15-15", "16-18", ""}, "1"},
    {"0502", "Germany", "Bundesliga 2", "Bundesliga 2", "Ger", 18, {"01-02", "03-06", "", "", "15-15", "16-18", ""}, "1"},
    {"0503", "Germany", "3rd League", "3rd Liga", "Ger", 20, {"01-02", "03-06", "", "", "17-17", "18-20", ""}, "0"},
    {"0504", "Germany", "RL Bavaria", "RL Bavaria", "Ger", 18, {"01-02", "03-06", "", "", "15-15", "16-18", ""}, "0"},
    {"0505", "Germany", "RL North", "RL North", "Ger", 18, {"01-02", "03-06", "", "", "15-15", "16-18", ""}, "0"},
    {"0506", "Germany", "RL Northeast", "RL Northeast", "Ger", 18, {"01-02", "03-06", "", "", "15-15", "16-18", ""}, "0"},
    {"0507", "Germany", "RL Southwest", "RL Southwest", "Ger", 18, {"01-02", "03-06", "", "", "15-15", "16-18", ""}, "0"},
    {"0508", "Germany", "RL West", "RL West", "Ger", 18, {"01-02", "03-06", "", "", "15-15", "16-18", ""}, "0"},
    {"0601", "Austria", "Bundesliga", "Bundesliga", "Aut", 12, {"01-01", "02-03", "04-04", "", "11-11", "12-12", ""}, "1"},
    {"0602", "Austria", "Erste Liga", "Erste Liga", "Aut", 16, {"01-01", "02-02", "", "", "15-15", "16-16", ""}, "1"},
    {"0701", "Belgium", "Pro League", "Pro League", "Bel", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
    {"0702", "Belgium", "1B Pro League", "1B Pro League", "Bel", 12, {"01-01", "02-02", "", "", "11-11", "12-12", ""}, "1"},
    {"0801", "Bulgaria", "Premier L", "Premier League", "Bul", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
    {"0802", "Bulgaria", "Vtora liga", "Vtora liga", "Bul", 18, {"01-02", "03-06", "", "", "15-15", "16-18", ""}, "1"},
    {"0901", "Croatia", "Division 1", "Division 1", "Cro", 10, {"01-01", "02-03", "04-04", "", "09-09", "10-10", ""}, "1"},
    {"0902", "Croatia", "Prva NL", "Prva NL", "Cro", 12, {"01-01", "02-02", "", "", "11-11", "12-12", ""}, "1"},
    {"1001", "Czech Rep.", "Division 1", "Division 1", "Cze", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
    {"1002", "Czech Rep.", "Division 2", "Division 2", "Cze", 16, {"01-01", "02-02", "", "", "15-15", "16-16", ""}, "1"},
    {"1101", "Denmark", "Superligaen", "Superligaen", "Den", 12, {"01-01", "02-03", "04-04", "", "11-11", "12-12", ""}, "1"},
    {"1102", "Denmark", "Division 1", "Division 1", "Den", 12, {"01-01", "02-02", "", "", "11-11", "12-12", ""}, "1"},
    {"1201", "Greece", "Super L", "Super League", "Gre", 14, {"01-01", "02-03", "04-04", "", "13-13", "14-14", ""}, "1"},
    {"1301", "Hungary", "Division 1", "Division 1", "Hun", 12, {"01-01", "02-03", "04-04", "", "11-11", "12-12", ""}, "1"},
    {"1302", "Hungary", "Merkantil Bank", "Merkantil Bank", "Hun", 16, {"01-01", "02-02", "", "", "15-15", "16-16", ""}, "1"},
    {"1401", "Ireland", "Premier D", "Premier Division", "Ire", 10, {"01-01", "02-03", "04-04", "", "09-09", "10-10", ""}, "1"},
    {"1402", "Ireland", "First Division", "First Division", "Ire", 10, {"01-01", "02-02", "", "", "09-09", "10-10", ""}, "1"},
    {"1501", "Netherlands", "Eredivisie", "Eredivisie", "Net", 18, {"01-04", "05-05", "06-06", "", "15-15", "16-18", ""}, "1"},
    {"1502", "Netherlands", "Eerste Divisie", "Eerste Divisie", "Net", 20, {"01-02", "03-06", "", "", "17-17", "18-20", ""}, "1"},
    {"1601", "Norway", "Eliteserien", "Eliteserien", "Nor", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
    {"1602", "Norway", "OBOS-ligaen", "Division 1", "Nor", 16, {"01-01", "02-02", "", "", "15-15", "16-16", ""}, "1"},
    {"1701", "Poland", "Ekstraklasa", "Ekstraclasa", "Pol", 18, {"01-04", "05-05", "06-06", "", "15-15", "16-18", ""}, "1"},
    {"1702", "Poland", "Division 1", "Division 1", "Pol", 18, {"01-02", "03-06", "", "", "15-15", "16-18", ""}, "1"},
    {"1801", "Portugal", "Primeira L", "Primeira Liga", "Prt", 18, {"01-04", "05-05", "06-06", "", "15-15", "16-18", ""}, "1"},
    {"1802", "Portugal", "Segunda Liga", "Segunda Liga", "Prt", 18, {"01-02", "03-06", "", "", "15-15", "16-18", ""}, "1"},
    {"1901", "Romania", "Liga 1", "Division 1", "Rom", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
    {"1902", "Romania", "Liga 2", "Liga 2", "Rom", 20, {"01-02", "03-06", "", "", "17-17", "18-20", ""}, "1"},
    {"2001", "Russia", "Premier L", "Premier League", "Rus", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
    {"2101", "Scotland", "Premier L", "Premier League", "Sco", 12, {"01-01", "02-03", "04-04", "", "11-11", "12-12", ""}, "1"},
    {"2102", "Scotland", "Championship", "Championship", "Sco", 10, {"01-01", "02-02", "", "", "09-09", "10-10", ""}, "1"},
    {"2201", "Serbia", "Super L", "Super Liga", "Ser", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
    {"2202", "Serbia", "Prva Liga", "Prva Liga", "Ser", 16, {"01-01", "02-02", "", "", "15-15", "16-16", ""}, "1"},
    {"2301", "Slovakia", "Superliga", "Superliga", "Slo", 12, {"01-01", "02-03", "04-04", "", "11-11", "12-12", ""}, "1"},
    {"2302", "Slovakia", "2. liga", "2. liga", "Slo", 16, {"01-01", "02-02", "", "", "15-15", "16-16", ""}, "1"},
    {"2401", "Slovenia", "Prvaliga", "Prvaliga", "Slv", 10, {"01-01", "02-03", "04-04", "", "09-09", "10-10", ""}, "1"},
    {"2402", "Slovenia", "2. SNL", "2. SNL", "Slv", 10, {"01-01", "02-02", "", "", "09-09", "10-10", ""}, "1"},
    {"2501", "Sweden", "Allsvenskan", "Allsvenskan", "Swe", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
    {"2502", "Sweden", "Superettan", "Superettan", "Swe", 16, {"01-01", "02-02", "", "", "15-15", "16-16", ""}, "1"},
    {"2601", "Switzerland", "Super League", "Superleague", "Swi", 12, {"01-01", "02-03", "04-04", "", "11-11", "12-12", ""}, "1"},
    {"2602", "Switzerland", "Challenge League", "Challenge League", "Swi", 10, {"01-01", "02-02", "", "", "09-09", "10-10", ""}, "1"},
    {"2701", "Turkey", "Super Lig", "Super Lig", "Tur", 20, {"01-04", "05-05", "06-06", "", "17-17", "18-20", ""}, "1"},
    {"2702", "Turkey", "1. Lig", "1. Lig", "Tur", 20, {"01-02", "03-06", "", "", "17-17", "18-20", ""}, "1"},
    {"2801", "Ukraine", "Premier L", "Premier League", "Ukr", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
    {"2901", "Wales", "Premier L", "Premier League", "Wal", 12, {"01-01", "02-03", "04-04", "", "11-11", "12-12", ""}, "1"},
    {"3001", "Brazil", "Serie A", "Serie A", "Bra", 20, {"01-04", "05-05", "06-06", "", "17-17", "18-20", ""}, "1"},
    {"3002", "Brazil", "Serie B", "Serie B", "Bra", 20, {"01-02", "03-06", "", "", "17-17", "18-20", ""}, "1"},
    {"3101", "Argentina", "Primera Division", "Primera Division", "Arg", 28, {"01-04", "05-05", "06-06", "", "25-25", "26-28", ""}, "1"},
    {"3102", "Argentina", "Primera B Nacional", "Primera B Nacional", "Arg", 36, {"01-02", "03-06", "", "", "33-33", "34-36", ""}, "1"},
    {"3201", "Japan", "J. League", "J. League", "Jap", 20, {"01-04", "05-05", "06-06", "", "17-17", "18-20", ""}, "1"},
    {"3202", "Japan", "J. League 2", "J. League 2", "Jap", 20, {"01-02", "03-06", "", "", "17-17", "18-20", ""}, "1"},
    {"3301", "Finland", "Veikkausliiga", "Veikkausliiga", "Fin", 12, {"01-01", "02-03", "04-04", "", "11-11", "12-12", ""}, "1"},
    {"3401", "USA", "Major League Soccer", "Major League Soccer", "USA", 29, {"01-04", "05-05", "06-06", "", "26-26", "27-29", ""}, "1"},
    {"3501", "China", "Chinese SL", "Chinese SL", "Chi", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
    {"3502", "China", "Chinese L", "Chinese L", "Chi", 16, {"01-01", "02-02", "", "", "15-15", "16-16", ""}, "1"},
    {"3601", "South Korea", "K-League", "K-League", "Kor", 12, {"01-01", "02-03", "04-04", "", "11-11", "12-12", ""}, "1"},
    {"3701", "Australia", "A-League", "A-League", "Aus", 12, {"01-01", "02-03", "04-04", "", "11-11", "12-12", ""}, "1"},
    {"3801", "Chile", "Primera Division", "Primera Division", "Chl", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
    {"3901", "Iceland", "Urvalsdeild", "Urvalsdeild", "Ice", 12, {"01-01", "02-03", "04-04", "", "11-11", "12-12", ""}, "1"},
    {"4001", "Israel", "Premier League", "Premier League", "Isr", 14, {"01-01", "02-03", "04-04", "", "13-13", "14-14", ""}, "1"},
    {"4101", "Mexico", "Primera Division", "Primera Division", "Mex", 18, {"01-04", "05-05", "06-06", "", "15-15", "16-18", ""}, "1"},
    {"4201", "Peru", "Primera Division", "Primera Division", "Per", 18, {"01-04", "05-05", "06-06", "", "15-15", "16-18", ""}, "1"},
    {"4301", "Saudi Arabia", "Saudi Professional League", "Saudi Professional League", "SAU", 18, {"01-04", "05-05", "06-06", "", "15-15", "16-18", ""}, "1"},
    {"4401", "UAE", "Arabian Gulf League", "Arabian Gulf League", "UAE", 14, {"01-01", "02-03", "04-04", "", "13-13", "14-14", ""}, "1"},
    {"4501", "Uruguay", "Primera Division", "Primera Division", "Uru", 16, {"01-01", "02-03", "04-04", "", "15-15", "16-16", ""}, "1"},
};

// Returns an owned copy, so the result does not depend on how long the caller's text lives.
std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// Spreads the catalogue over the grids, one cell per league in each: "0102" goes to row 0, column
// 1 as "Championship", "England 2" and "Eng2". Cells without a league keep the empty text, which
// the readers take as "no such league".
LeagueNameTables buildTables() {
  LeagueNameTables t;
  for (const League& l : kLeagues) {
    int c = codes::value(l.cod.substr(0, 2));
    int d = codes::divisionOf(l.cod);
    // The result is used below without a test, so every country number in kLeagues must also be
    // known to codes::country.
    const codes::Country* country = codes::country(l.cod.substr(0, 2));
    // Codes count from 1 and the grids from 0. The indexing is unchecked, so a new league must
    // stay within 45 countries and kMaxDivisions divisions; "4501" and "0508" already reach the
    // last row and the last column.
    size_t row = size_t(c - 1), col = size_t(d - 1);
    t.vpleagues[row][col] = std::string(l.displayName);
    // The country name comes from the codes table, not from the league's own tara.
    t.vpleagues1[row][col] = std::string(country->name) + " " + std::to_string(d);
    t.vpleagues2[row][col] = std::string(l.shortPrefix) + std::to_string(d);
  }
  return t;
}

}  // namespace

// A view of static storage: it stays valid for the whole run and the caller frees nothing. Its
// length is kLeagueCount, which must equal the number of entries written in kLeagues, because an
// array given too few would be filled up with blank leagues.
std::span<const League> leagues() { return {kLeagues, size_t(kLeagueCount)}; }

// Goes through leaguePosition, so both agree on what counts as a known code. The pointer leads
// into the static table: it must not be deleted, and the same code gives the same address each
// time.
const League* findLeague(std::string_view cod) {
  int pos = leaguePosition(cod);
  // Position 0 means not found and must be tested before the subtraction; "0201" has position 8
  // and so gives kLeagues[7].
  return pos ? &kLeagues[pos - 1] : nullptr;
}

// Compares the whole code, so a game code that merely starts with a league code, or a code padded
// with blanks, is not found; callers cut it to four characters first. The scan is linear, which is
// cheap for a table of this size.
int leaguePosition(std::string_view cod) {
  for (int i = 0; i < kLeagueCount; ++i)
    if (kLeagues[i].cod == cod) return i + 1;
  // Positions start at 1, which leaves 0 free to mean "not in the catalogue".
  return 0;
}

// Returns a reference into the grid that was passed in, so it lasts as long as that grid does.
// With the shared tables that is the rest of the run.
const std::string& LeagueNameTables::name(const Grid& grid, int country, int division) const {
  // Static because a reference to it is returned; a local string would be gone by the time the
  // caller read it.
  static const std::string kEmpty;
  // Tested while the numbers are still signed: country 0 less 1 would turn into a huge index once
  // cast to size_t. The 45 must stay equal to the row count of Grid.
  if (country < 1 || country > 45 || division < 1 || division > kMaxDivisions) return kEmpty;
  return grid[size_t(country - 1)][size_t(division - 1)];
}

const LeagueNameTables& leagueNameTables() {
  // Built on first use, so the tables do not depend on the order in which static objects of
  // different source files are set up. The language also guarantees a single build if several
  // threads make the first call together.
  static const LeagueNameTables tables = buildTables();
  return tables;
}

// Tries the cases from the most special to the general: a code too short, the virtual league, then
// the grid of the chosen style. For a game of league "0102", style "1" gives "England 2"; any
// other style gives "Championship", or "England-Championship" with countryFirst. The result is a
// copy, so the text behind fallback need not outlive the call.
std::string leagueColumnText(std::string_view gameCode, std::string_view vpleaguestype,
                             bool countryFirst, std::string_view fallback) {
  // Country and division take up the first four characters; with fewer there is no league to look
  // up.
  if (gameCode.size() < 4) return std::string(fallback);
  // Must come before the grid lookup, where country 66 lies outside the 45 rows and would end in
  // the fallback.
  if (gameCode.substr(0, 4) == codes::kVirtualLeagueCode) return std::string(codes::kVirtualLeagueName);
  int c = codes::value(gameCode.substr(0, 2));
  int d = codes::divisionOf(gameCode);
  const LeagueNameTables& t = leagueNameTables();
  // This style leaves countryFirst unused, since "England 2" already names the country.
  if (countryNStyle(vpleaguestype)) {
    const std::string& s = t.name(t.vpleagues1, c, d);
    return s.empty() ? std::string(fallback) : s;
  }
  const std::string& s = t.name(t.vpleagues, c, d);
  if (s.empty()) return std::string(fallback);
  if (!countryFirst) return s;
  // A name that is not empty proves that c lies within 1-45, so the index needs no test of its own
  // here. It relies on kCountries being in country number order.
  return std::string(codes::kCountries[size_t(c - 1)].name) + "-" + s;
}

// Two different misses end in "N/A": numbers outside the grid, such as division 9, and cells
// inside it that no league fills, such as country 6, division 3, as Austria has two leagues.
std::string shortCode(int country, int division) {
  const LeagueNameTables& t = leagueNameTables();
  const std::string& s = t.name(t.vpleagues2, country, division);
  return s.empty() ? std::string("N/A") : s;
}

// Each character of sezoane stands for one season and holds the division played in it. For a team
// code starting "05" with sezoane "2213", season 4 reads '3' and gives "Ger3"; season 5 lies past
// the end, falls back to division 1 and gives "Ger1".
std::string clubShortCode(std::string_view teamCode, std::string_view sezoane, int currentSeasonNr) {
  int country = codes::value(teamCode.substr(0, 2));
  int division = 0;
  // The lower bound is tested first, because a negative number cast to size_t would become very
  // large. Season numbers count from 1, hence the subtraction in the next step.
  if (currentSeasonNr >= 1 && size_t(currentSeasonNr) <= sezoane.size()) {
    char ch = sezoane[size_t(currentSeasonNr - 1)];
    // Any other character, '0' and a blank included, leaves division at 0, the mark for "none this
    // season". A '9' is accepted here but lies outside the grid, so shortCode answers "N/A".
    if (ch >= '1' && ch <= '9') division = ch - '0';
  }
  // Runs after both ways of finding no division: a season outside the text, and a character that
  // is no division digit.
  if (division == 0) division = 1;
  return shortCode(country, division);
}

std::string chooserText(ChooserText form, std::string_view cod, std::string_view tara,
                        std::string_view denumire, std::string_view vpleaguestype) {
  // Trimmed before any form is built, so that padding in the record fields cannot end up around
  // the separators or disturb the reading of the code.
  std::string c = trimmed(cod), t = trimmed(tara), d = trimmed(denumire);
  switch (form) {
    case ChooserText::Dash: return t + "-" + d;
    case ChooserText::SpacedDash: return t + " - " + d;
    case ChooserText::Blank: return t + " " + d;
    case ChooserText::CodeFirst: return c + ". " + t + " " + d;
    // The only form that looks beyond the record's fields, and the only one that uses
    // vpleaguestype. For "1602" of Norway, style "1" gives "Norway 2" and any other style
    // "Norway-OBOS-ligaen", while Dash gives "Norway-Division 1" if the record carries the
    // catalogue's denumire.
    case ChooserText::ByStyle: {
      const LeagueNameTables& n = leagueNameTables();
      int country = codes::value(std::string_view(c).substr(0, 2));
      int division = codes::divisionOf(c);
      if (countryNStyle(vpleaguestype)) {
        const std::string& s = n.name(n.vpleagues1, country, division);
        // An empty name does not return: it drops out of the branch to the record's own name
        // below, so a chooser item always has a text built from something.
        if (!s.empty()) return s;
      } else {
        const std::string& s = n.name(n.vpleagues, country, division);
        // The country is the record's tara here, whereas leagueColumnText takes it from the codes
        // table; the two texts differ if the record's country name was changed.
        if (!s.empty()) return t + "-" + s;
      }
      return t + "-" + d;  // a league outside the name tables keeps its record's name
    }
  }
  // Reached only with a value outside the enumerators, as every case above returns; it answers
  // like Dash, so that no path leaves the function without a result.
  return t + "-" + d;
}

}  // namespace zelkor
