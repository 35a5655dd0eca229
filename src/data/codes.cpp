/*
 * Takes apart, builds and classifies the digit codes for countries, leagues, seasons, teams and
 * games. Nearly all numeric reading goes through value(), whose -1 for malformed text is what the
 * callers test before they use a number. The functions keep no state; the only data is the fixed
 * country table, which is indexed by country number. Functions that return a string_view of a code
 * point into the caller's text, so that text must outlive the result.
 */
#include "data/codes.h"

#include <algorithm>

namespace zelkor::codes {

int value(std::string_view digits) {
  // Nine digits at most, because 999999999 still fits a 32-bit int while ten digits may not. Signs
  // and spaces are refused as well, so a result of 0 or more means digits only.
  if (digits.empty() || digits.size() > 9) return -1;
  int v = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return -1;
    v = v * 10 + (ch - '0');
  }
  return v;
}

std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  // Only 0 to 9 are padded; a negative number or one of three digits comes out as it is.
  if (n >= 0 && n < 10) s.insert(s.begin(), '0');
  return s;
}

std::string_view countryOf(std::string_view code) { return code.substr(0, 2); }

std::string_view leagueOf(std::string_view gameCode) { return gameCode.substr(0, 4); }

int divisionOf(std::string_view code) {
  // The length check comes first because substr throws when its start lies beyond the end of the
  // text.
  if (code.size() < 4) return -1;
  return value(code.substr(2, 2));
}

std::string leaguePart(std::string_view leagueCode) {
  if (leagueCode.size() < 4) return {};
  // Takes only the fourth character, so "0502" gives "02"; the third is replaced by "0" whatever
  // it was.
  return std::string("0") + leagueCode[3];
}

std::string leagueCode(std::string_view country, int division) {
  return std::string(country) + twoDigits(division);
}

// The order is part of the data: country() finds "05" at index 4, so an entry can't be moved or
// left out. The last value is true for exactly the codes listed in kCalendarYearLeagues.
// isCalendarYearLeague reads that text and not this flag, so a change to one must be made in the
// other.
const std::array<Country, kCountryCount> kCountries = {{
    {"01", "England", 7, false},      {"02", "Italy", 5, false},
    {"03", "Spain", 2, false},        {"04", "France", 3, false},
    {"05", "Germany", 8, false},      {"06", "Austria", 2, false},
    {"07", "Belgium", 2, false},      {"08", "Bulgaria", 2, false},
    {"09", "Croatia", 2, false},      {"10", "Czech Rep.", 2, false},
    {"11", "Denmark", 2, false},      {"12", "Greece", 1, false},
    {"13", "Hungary", 2, false},      {"14", "Ireland", 2, true},
    {"15", "Netherlands", 2, false},  {"16", "Norway", 2, true},
    {"17", "Poland", 2, false},       {"18", "Portugal", 2, false},
    {"19", "Romania", 2, false},      {"20", "Russia", 1, false},
    {"21", "Scotland", 2, false},     {"22", "Serbia", 2, false},
    {"23", "Slovakia", 2, false},     {"24", "Slovenia", 2, false},
    {"25", "Sweden", 2, true},        {"26", "Switzerland", 2, false},
    {"27", "Turkey", 2, false},       {"28", "Ukraine", 1, false},
    {"29", "Wales", 1, false},        {"30", "Brazil", 2, true},
    {"31", "Argentina", 2, true},     {"32", "Japan", 2, true},
    {"33", "Finland", 1, true},       {"34", "USA", 1, true},
    {"35", "China", 2, true},         {"36", "South Korea", 1, true},
    {"37", "Australia", 1, false},    {"38", "Chile", 1, true},
    {"39", "Iceland", 1, true},       {"40", "Israel", 1, false},
    {"41", "Mexico", 1, false},       {"42", "Peru", 1, true},
    {"43", "Saudi Arabia", 1, false}, {"44", "UAE", 1, false},
    {"45", "Uruguay", 1, false},
}};

const Country* country(std::string_view cc) {
  // Without the length check value() would also take "1" or "001" for country 1.
  if (cc.size() != 2) return nullptr;
  int n = value(cc);
  if (n < 1 || n > kCountryCount) return nullptr;
  return &kCountries[size_t(n - 1)];
}

bool isRealCountry(std::string_view cc) { return country(cc) != nullptr; }

int myLeaguesSelection(std::string_view cc) {
  if (cc == kMyLeagues1) return 1;
  if (cc == kMyLeagues2) return 2;
  if (cc == kMyLeagues3) return 3;
  return 0;
}

int myTeamsSelection(std::string_view cc) {
  if (cc == kMyTeams1) return 1;
  if (cc == kMyTeams2) return 2;
  if (cc == kMyTeams3) return 3;
  return 0;
}

bool inAllCountries(std::string_view code, int below) {
  int n = value(countryOf(code));
  // The lower bound keeps out malformed codes, whose -1 would otherwise pass as below the limit.
  return n >= 0 && n < below;
}

bool isCalendarYearLeague(std::string_view code) {
  std::string_view cc = countryOf(code);
  if (cc.size() != 2) return false;
  // Whole members only: each is two characters at a multiple of three.
  for (size_t i = 0; i + 2 <= kCalendarYearLeagues.size(); i += 3)
    if (kCalendarYearLeagues.substr(i, 2) == cc) return true;
  return false;
}

std::string myLeaguesChoice(int list) {
  // Stops at 8 because "9999" is the choice for all leagues, not a list; myLeaguesListOfChoice
  // leaves out '9' for the same reason.
  if (list < 1 || list > 8) return {};
  return std::string(4, char('0' + list));
}

bool isGroupChoice(std::string_view choice) {
  if (choice.size() != 4 || choice[0] < '1' || choice[0] > '9') return false;
  return choice.find_first_not_of(choice[0]) == std::string_view::npos;
}

int myLeaguesListOfChoice(std::string_view choice) {
  if (!isGroupChoice(choice) || choice[0] == '9') return 0;
  return choice[0] - '0';
}

std::string seasonBefore(std::string_view season) {
  int n = value(season);
  // The -1 of malformed text must be caught before the subtraction; "10" gives "09".
  return n < 0 ? std::string() : twoDigits(n - 1);
}

std::string seasonAfter(std::string_view season) {
  int n = value(season);
  return n < 0 ? std::string() : twoDigits(n + 1);
}

SeasonSelection parseSeasonSelection(std::string_view code) {
  // Starts as Invalid, and values that match no branch stay so: 0, 50, 51 and 56 to 98.
  SeasonSelection s;
  if (code.size() != 2) return s;
  int n = value(code);
  if (n < 0) return s;
  if (n == 99) {
    s.kind = SeasonSelection::Kind::All;
  } else if (n >= 52 && n <= 55) {
    s.kind = SeasonSelection::Kind::LastN;
    // The reverse of lastSeasonsCode: "53" is the last 3 seasons, and 3 gives "53".
    s.lastN = n - 50;
  } else if (n >= 1 && n <= 49) {
    s.kind = SeasonSelection::Kind::One;
    s.season = n;
  }
  return s;
}

std::string lastSeasonsCode(int n) {
  if (n < 2 || n > 5) return {};
  return std::to_string(50 + n);
}

std::string virtualTeamCode(int i) {
  std::string num = std::to_string(i);
  // Pads the number to three digits, so 7 gives "66007". The min keeps the unsigned subtraction
  // from wrapping when the number is longer than three digits.
  return std::string(kVirtualLeague) + std::string(3 - std::min<size_t>(3, num.size()), '0') + num;
}

bool isVirtualTeam(std::string_view teamCode) {
  if (teamCode.size() != 5 || countryOf(teamCode) != kVirtualLeague) return false;
  int n = teamNumber(teamCode);
  // "66001" to "66020" pass; "66000" and "66021" don't, nor does a malformed number with its -1.
  return n >= 1 && n <= kVirtualTeams;
}

int teamNumber(std::string_view teamCode) {
  if (teamCode.size() != 5) return -1;
  return value(teamCode.substr(2, 3));
}

Placeholder placeholderOf(std::string_view code) {
  // These are whole-text comparisons, so a placeholder must match in all ten characters.
  if (code == kNoGame) return Placeholder::NoGame;
  if (code == kOpenWithoutGame) return Placeholder::OpenWithoutGame;
  if (code == kGamesFromUpcoming) return Placeholder::FromUpcoming;
  if (code == kGamesFromValueRating) return Placeholder::FromValueRating;
  if (code == kGamesFromQuandrel) return Placeholder::FromQuandrel;
  return Placeholder::None;
}

char cupStage(std::string_view gameCode) {
  if (gameCode.size() < 5 || countryOf(gameCode) != kEuropeanCups) return ' ';
  return gameCode[4];
}

char cupGroup(std::string_view gameCode) {
  if (gameCode.size() < 6 || countryOf(gameCode) != kEuropeanCups) return ' ';
  return gameCode[5];
}

}  // namespace zelkor::codes
