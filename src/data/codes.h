#pragma once
// The short codes that name countries, leagues, seasons, teams and games.
// Codes are decimal digits held as text and are always compared as text;
// where a number is needed the digits are read as a decimal number, and a
// number written back into a code gets two digits ("09").
//
// Season-dependent rules (the current season of a code, last-N seasons,
// season pairing) need the release constants and live in release.h.

#include <array>
#include <string>
#include <string_view>

namespace zelkor::codes {

// ---- reading and writing digits ----
// The value of a run of decimal digits; -1 when `digits` is empty or holds
// anything but digits.
int value(std::string_view digits);
// A number as two digits with a leading zero below 10 ("09", "25").
std::string twoDigits(int n);

// ---- parts of a code ----
// The first two characters of a game, league or team code (or a selection's
// country); shorter input gives what there is.
std::string_view countryOf(std::string_view code);
// The first four characters of a game code.
std::string_view leagueOf(std::string_view gameCode);
// The value of characters 3 and 4 of a league or game code; -1 when those
// are not digits.
int divisionOf(std::string_view leagueOrGameCode);
// "0" and the division digit, as `vpcampionat` holds it.
std::string leaguePart(std::string_view leagueCode);
// A league code from a country code and a division (1 to 8).
std::string leagueCode(std::string_view country, int division);

// ---- countries ----
inline constexpr int kCountryCount = 45;  // real countries "01" to "45"

struct Country {
  std::string_view code;
  std::string_view name;   // as lists and "Country N" names show it
  int divisions;
  bool calendarYear;
};
// The 45 real countries in code order: kCountries[n - 1] is country n.
extern const std::array<Country, kCountryCount> kCountries;
// The country of a real country code, nullptr for any other code.
const Country* country(std::string_view countryCode);
// "01" to "45".
bool isRealCountry(std::string_view countryCode);

// Reserved country codes of competitions and groups.
inline constexpr std::string_view kVirtualLeague = "66";
inline constexpr std::string_view kVirtualLeagueCode = "6601";
// Its names wherever a league or a country is named: lists, the tree, the
// selector and the header.
inline constexpr std::string_view kVirtualLeagueName = "Virtual League";
inline constexpr std::string_view kVirtualCountryName = "Virtual";
inline constexpr std::string_view kMyLeagues1 = "81";
inline constexpr std::string_view kMyLeagues2 = "82";
inline constexpr std::string_view kMyLeagues3 = "83";
inline constexpr std::string_view kEuropeanCups = "90";
inline constexpr std::string_view kChampionsLeague = "9001";
inline constexpr std::string_view kEuropaLeague = "9002";
inline constexpr std::string_view kMyTeams1 = "91";
inline constexpr std::string_view kMyTeams2 = "92";
inline constexpr std::string_view kMyTeams3 = "93";
inline constexpr std::string_view kWorldCup = "95";
inline constexpr std::string_view kEuropeanChampionship = "96";
inline constexpr std::string_view kAllCountries = "99";

// 1 to 3 for "81" to "83", else 0.
int myLeaguesSelection(std::string_view countryCode);
// 1 to 3 for "91" to "93", else 0.
int myTeamsSelection(std::string_view countryCode);
// A game of "all countries": its country code's value is below 66 (below
// 50 on the pages that leave out the cups and tournaments as well).
bool inAllCountries(std::string_view code, int below = 66);

// ---- CalendarYearLeagues ----
// Kept as this text and matched whole: every member is two digits between
// separators, so "13", "41" or "43" never match inside it.
inline constexpr std::string_view kCalendarYearLeagues = "14x16x25x30x31x32x33x34x35x36x38x39x42";
// Takes the first two characters of any code (game, league, team or
// `vptara`).
bool isCalendarYearLeague(std::string_view code);

// ---- LeagueChoiceCode ----
inline constexpr std::string_view kAllLeaguesChoice = "9999";
// "1111" to "8888" for My leagues lists 1 to 8.
std::string myLeaguesChoice(int list);
// A group code: four equal characters "1111" to "9999".
bool isGroupChoice(std::string_view choice);
// 1 to 8 for "1111" to "8888", else 0.
int myLeaguesListOfChoice(std::string_view choice);

// ---- season codes ----
// The season before / after: its value minus / plus 1, as two digits. An
// input that is no number gives "".
std::string seasonBefore(std::string_view season);
std::string seasonAfter(std::string_view season);

// SeasonSelectionCode: one season "01".."49", last N seasons "52".."55",
// all seasons "99".
struct SeasonSelection {
  enum class Kind { One, LastN, All, Invalid };
  Kind kind = Kind::Invalid;
  int season = 0;  // One: the season's value
  int lastN = 0;   // LastN: 2 to 5
};
SeasonSelection parseSeasonSelection(std::string_view code);
inline constexpr std::string_view kAllSeasons = "99";
// "52" to "55" for N = 2 to 5.
std::string lastSeasonsCode(int n);

// ---- team codes ----
inline constexpr std::string_view kNoTeam = "00000";       // no head-to-head side
inline constexpr std::string_view kNoOwnVirtualTeam = "xxxxx";  // `vpmyteamv` none
inline constexpr int kVirtualTeams = 20;
// "66" and three digits, for i = 1 to 20.
std::string virtualTeamCode(int i);
bool isVirtualTeam(std::string_view teamCode);
// A team code's three-digit number, -1 when malformed.
int teamNumber(std::string_view teamCode);

// ---- game codes ----
// PlaceholderGameCode: values that stand where a game code is expected.
inline constexpr std::string_view kNoGame = "0000000000";
inline constexpr std::string_view kOpenWithoutGame = "9999999999";
inline constexpr std::string_view kGamesFromUpcoming = "0123456789";
inline constexpr std::string_view kGamesFromValueRating = "9876543210";
inline constexpr std::string_view kGamesFromQuandrel = "0111111111";

enum class Placeholder { None, NoGame, OpenWithoutGame, FromUpcoming, FromValueRating, FromQuandrel };
// What a game code stands for; None for a real game code.
Placeholder placeholderOf(std::string_view gameCode);

// European cups (country "90"): character 5 the stage, character 6 the
// group ("0" none). Blank for other codes or short input.
char cupStage(std::string_view gameCode);
char cupGroup(std::string_view gameCode);

}  // namespace zelkor::codes
