/*
 * Builds the export page's league, season and column boxes and turns a choice of them into a digit
 * string and back. League boxes are made once from the catalogue's records, and their order is
 * shared by the selection's `leagues`, the stored digits and the My leagues lists. `initial` sizes
 * the vectors that `decodeSelection` later fills, so a selection normally starts there. Encoding
 * and decoding agree only through fixed positions, so a change to one needs the same change in the
 * other.
 */
#include "export/selection.h"

#include "data/catalogue.h"
#include "export/columns.h"
#include "football/lists.h"

namespace zelkor::exporting {

namespace {

// The prefix is kept apart from the word because it can't always be cut from it: "Czech" goes with
// "Czh", "Slovakia" with "Slk".
struct CountryWords {
  std::string_view word;    // the caption's first word
  std::string_view prefix;  // the short code's first three letters
};

// By country number 1-45: the page's own words, which differ from the
// catalogue's in places ("Aus" for Austria, "Aut" for Australia).
constexpr CountryWords kCountries[45] = {
    {"England", "Eng"},   {"Italy", "Ita"},       {"Spain", "Spa"},     {"France", "Fra"},    {"Germany", "Ger"},
    {"Austria", "Aus"},   {"Belgium", "Bel"},     {"Bulgaria", "Bul"},  {"Croatia", "Cro"},   {"Czech", "Czh"},
    {"Denmark", "Den"},   {"Greece", "Gre"},      {"Hungary", "Hun"},   {"Ireland", "Ire"},   {"Netherlands", "Ned"},
    {"Norway", "Nor"},    {"Poland", "Pol"},      {"Portugal", "Por"},  {"Romania", "Rom"},   {"Russia", "Rus"},
    {"Scotland", "Sco"},  {"Serbia", "Ser"},      {"Slovakia", "Slk"},  {"Slovenia", "Slo"},  {"Sweden", "Swe"},
    {"Switzerland", "Swi"}, {"Turkey", "Tur"},    {"Ukraine", "Ukr"},   {"Wales", "Wel"},     {"Brazil", "Bra"},
    {"Argentina", "Arg"}, {"Japan", "Jap"},       {"Finland", "Fin"},   {"USA", "USA"},       {"China", "Chi"},
    {"Korea", "Kor"},     {"Australia", "Aut"},   {"Chile", "Chl"},     {"Iceland", "Ice"},   {"Israel", "Isr"},
    {"Mexico", "Mex"},    {"Peru", "Per"},        {"Saudi Arabia", "SAr"}, {"UA Emirates", "UAE"}, {"Uruguay", "Uru"},
};

// Needs at least four characters, with a country of 01 to 45 in the first two and the division
// digit in the fourth; nothing here checks this before the table is indexed.
LeagueBox boxOf(std::string_view code) {
  LeagueBox b;
  b.code = std::string(code);
  const int country = (code[0] - '0') * 10 + (code[1] - '0');
  const int division = code[3] - '0';
  const CountryWords& w = kCountries[country - 1];
  const std::string digit = std::to_string(division);
  b.caption = std::string(w.word) + " " + digit;
  b.shortCode = std::string(w.prefix) + digit;
  // "0203" gives division 3 and so "Italy 3A". The groups share the short code "Ita3", which
  // therefore doesn't identify a single league.
  if (country == 2 && division >= 3) {  // the three groups of Italy's third division
    b.caption = std::string("Italy 3") + char('A' + division - 3);
    b.shortCode = "Ita3";
  } else if (country == 5 && division >= 4) {  // Germany's regional divisions
    // Both arrays are indexed by division - 4, so they cover divisions 4 to 8: "0506" takes index
    // 2, "Germany NE" and "GerE".
    static constexpr std::string_view kWords[5] = {"B", "N", "NE", "SW", "W"};
    static constexpr char kLetters[5] = {'B', 'N', 'E', 'S', 'W'};
    b.caption = "Germany " + std::string(kWords[division - 4]);
    b.shortCode = std::string("Ger") + kLetters[division - 4];
  }
  // The hidden box still takes its place in the list, so the positions after it match the league
  // records.
  b.visible = code != "3102";
  return b;
}

// The order is part of the stored format, since entry n - 1 is read and written as column n.
// Captions are no key: "T" stands at both 37 and 39.
constexpr ColumnBox kColumns[kColumnBoxes] = {
    {"League", true},
    {"Season", true},
    {"Date/Hour", true},
    {"Round", true},
    {"Home Team", true},
    {"Away Team", true},
    {"Home team goals FT", true},
    {"Away Team goals FT", true},
    {"Home Team goals HT", true},
    {"Away Team goals HT", true},
    {"Home Win odds", true},
    {"Draw odds", true},
    {"Away Win odds", true},
    {"Over x.x goals odds", true},
    {"Under x.x goals odds", true},
    {"Home Team rating", true},
    {"Away team rating", true},
    {"Home team form", true},
    {"Away Team form", true},
    {"Home team shots", true},
    {"Away team shots", true},
    {"Home team shots on goal", true},
    {"Away team shots on goal", true},
    {"Home team corners", true},
    {"Away team corners", true},
    {"Home team fouls", true},
    {"Away team fouls", true},
    {"Home team yellow cards", true},
    {"Away team yellow cards", true},
    {"Home team ball possession", true},
    {"Away team ball possession", true},
    {"Goals scored home team", false},
    {"Goals conceded home team", false},
    {"Goals scored away team", false},
    {"Goals conceded away team", false},
    {"Goal's minutes", false},
    {"T", true},
    {"H", true},
    {"T", true},
    {"A", true},
    {"GG odds", true},
    {"NG odds", true},
    {"Min on separate columns", false},
};

char digitOf(bool b) { return b ? '1' : '0'; }

}  // namespace

const std::vector<LeagueBox>& leagueBoxes() {
  // Filled on the first call and kept, so the catalogue has to be complete by then.
  static const std::vector<LeagueBox> boxes = [] {
    std::vector<LeagueBox> out;
    for (const League& l : leagues()) out.push_back(boxOf(l.cod));
    return out;
  }();
  return boxes;
}

int leagueBoxOf(std::string_view code) {
  const int p = leaguePosition(code);
  // Catalogue positions count from 1 with 0 for an unknown code; boxes count from 0.
  return p == 0 ? -1 : p - 1;
}

std::string seasonCode(int season) { return padded(season); }

std::string seasonCaption(int season) {
  return std::to_string(1999 + season) + "/" + std::to_string(2000 + season);
}

std::span<const ColumnBox> columnBoxes() { return kColumns; }

const char* sortCaption(SortItem item) {
  switch (item) {
    case SortItem::League: return "League";
    case SortItem::Date: return "Date";
    case SortItem::Season: return "Season";
    case SortItem::Round: return "Round";
    case SortItem::HomeTeam: return "Home team";
    case SortItem::AwayTeam: return "Away team";
  }
  // Reached only by a value outside the enum.
  return "";
}

DataSelection DataSelection::initial(int currentSeason, Date today) {
  DataSelection s;
  s.leagues.assign(leagueBoxes().size(), false);
  // Season 25 gives 21 boxes, 5 to 25; a current season before 5 gives none, and then no season is
  // ticked.
  const int count = currentSeason >= kFirstSeason ? currentSeason - kFirstSeason + 1 : 0;
  s.seasons.assign(size_t(count), false);
  if (count > 0) s.seasons.back() = true;
  s.first = s.last = today;
  for (int n = 1; n <= kColumnBoxes; ++n) s.columns[size_t(n)] = kColumns[n - 1].start;
  return s;
}

std::string encodeSelection(const DataSelection& s) {
  std::string out;
  for (size_t p = 0; p < leagueBoxes().size(); ++p) out += digitOf(p < s.leagues.size() && s.leagues[p]);
  // Writes 21 digits even when fewer seasons exist, so the positions after them don't move.
  for (int i = 0; i < kStoredSeasons; ++i) out += digitOf(size_t(i) < s.seasons.size() && s.seasons[size_t(i)]);
  // Seven more digits than there are columns: `column(n)` is false from 44 to 50, which holds
  // those places at "0".
  for (int n = 1; n <= 50; ++n) out += digitOf(s.column(n));
  out += digitOf(s.period);
  out += digitOf(s.myLeagues);
  out += digitOf(s.playedOnly);
  // Fits one character only while the list number is a single digit.
  out += char('0' + s.myLeaguesList);
  // These three choices are stored as "1" or "2", unlike the "0" or "1" of the boxes.
  out += s.average ? '2' : '1';
  out += s.homeAwaySplit ? '2' : '1';
  out += s.text ? '2' : '1';
  for (size_t i = size_t(kStoredSeasons); i < s.seasons.size(); ++i) out += digitOf(s.seasons[i]);
  return out;
}

DataSelection decodeSelection(std::string_view stored, const DataSelection& current) {
  DataSelection s = current;
  const size_t L = leagueBoxes().size();
  // Positions count from 1, as in the layout; one past the end reads as unticked instead of
  // failing.
  auto at = [&](size_t pos) { return pos >= 1 && pos <= stored.size() ? stored[pos - 1] : '0'; };
  // Expects `current` to hold a league entry for every box, as `initial` makes it.
  for (size_t p = 0; p < L; ++p) s.leagues[p] = at(p + 1) == '1';
  // Season 25 (i = 20) reads L + 21, the last fixed place; season 26 (i = 21) jumps over the
  // columns and options to L + 79.
  for (size_t i = 0; i < s.seasons.size(); ++i)
    s.seasons[i] = at(i < size_t(kStoredSeasons) ? L + 1 + i : L + 79 + i - size_t(kStoredSeasons)) == '1';
  for (int n = 1; n <= kColumnBoxes; ++n) s.columns[size_t(n)] = at(L + 21 + size_t(n)) == '1';
  s.columns[43] = false;  // the minute columns are ticked by hand after a load
  s.period = at(L + 72) == '1';
  s.myLeagues = at(L + 73) == '1';
  s.playedOnly = at(L + 74) == '1';
  const char list = at(L + 75);
  // Any other character, including the "0" of a string too short, keeps the current list number.
  if (list >= '1' && list <= '8') s.myLeaguesList = list - '0';
  s.average = at(L + 76) == '2';
  s.homeAwaySplit = at(L + 77) == '2';
  s.text = at(L + 78) == '2';
  return s;
}

void applyMyLeagues(DataSelection& s, std::string_view list) {
  // Overwrites each box, so leagues absent from the list are unticked. `s.myLeagues` is left as it
  // was.
  for (size_t p = 0; p < s.leagues.size(); ++p) s.leagues[p] = football::leagueListChosen(list, int(p) + 1);
}

}  // namespace zelkor::exporting
