/*
 * Holds the league lists of the live window as constant tables and translates list positions into
 * what they select. A position goes through `scopeOf` first; for a single league, `leagueItem`
 * gives the row's text and `leagueCodeOfItem` cuts the code from its end. Position 6, for example,
 * is one league, its row is at index 5, and the code is "0101". The covered leagues are a separate
 * table, so a row in the list does not make its league part of "All leagues".
 */
#include "live/leaguechoices.h"

#include <algorithm>

#include "platform/text.h"

namespace zelkor::live {

namespace {

// The size is written out, so it must change with the codes. A surplus code does not compile, but
// a shortfall does: the spare places become empty strings, and `isCoveredLeague` would then accept
// an empty code.
constexpr std::array<std::string_view, 76> kCovered = {
    "0101", "0102", "0103", "0104", "0105", "0106", "0107", "0201", "0202", "0203", "0204", "0205", "0301",
    "0302", "0401", "0402", "0403", "0501", "0502", "0503", "0601", "0602", "0701", "0702", "0801", "0802",
    "0901", "0902", "1001", "1002", "1101", "1102", "1201", "1301", "1302", "1501", "1502", "1701", "1702",
    "1801", "1802", "1901", "1902", "2001", "2101", "2102", "2201", "2202", "2301", "2302", "2401", "2402",
    "2601", "2602", "2701", "2702", "2801", "1401", "1402", "1601", "1602", "2501", "2502", "3001", "3002",
    "3101", "3201", "3202", "3301", "3401", "3501", "3601", "3701", "3901", "4001", "4101"};

// The league rows are fixed texts, not read from the league table: the
// rows quoted by the window's makers stand as they wrote them ("Sweeden",
// "Mexico- "), the others in the same form from the catalogue's country
// and league names with fixed year ranges.
constexpr std::array<std::string_view, kLeagueItems> kItems = {
    "All leagues",
    "My leagues 1",
    "My leagues 2",
    "My leagues 3",
    "My games",
    "England-Premier League (2005-2024) : 0101",
    "England-Championship (2010-2024) : 0102",
    "England-League One (2010-2024) : 0103",
    "England-League Two (2010-2024) : 0104",
    "England-Conference (2010-2024) : 0105",
    "England-National North (2010-2024) : 0106",
    "England-National South (2010-2024) : 0107",
    "Italy-Serie A (2005-2024) : 0201",
    "Italy-Serie B (2010-2024) : 0202",
    "Italy-Serie C Girone A (2024-2024) : 0203",
    "Italy-Serie C Girone B (2024-2024) : 0204",
    "Italy-Serie C Girone C (2024-2024) : 0205",
    "Spain-Primera Division (2005-2024) : 0301",
    "Spain-Segunda Division (2010-2024) : 0302",
    "France-Ligue 1 (2005-2024) : 0401",
    "France-Ligue 2 (2010-2024) : 0402",
    "France-National (2010-2024) : 0403",
    "Germany-Bundesliga 1 (2005-2024) : 0501",
    "Germany-Bundesliga 2 (2010-2024) : 0502",
    "Germany-3rd Liga (2010-2024) : 0503",
    "Germany-RL Bavaria (2024-2024) : 0504",
    "Germany-RL North (2024-2024) : 0505",
    "Germany-RL Northeast (2024-2024) : 0506",
    "Germany-RL Southwest (2024-2024) : 0507",
    "Germany-RL West (2024-2024) : 0508",
    "Argentina-Primera Division (2022-2023) : 3101",
    "Austria-Bundesliga (2010-2024) : 0601",
    "Austria-Erste Liga (2010-2024) : 0602",
    "Belgium-Pro League (2010-2024) : 0701",
    "Brazil-Serie A (2010-2023) : 3001",
    "Brazil-Serie B (2010-2023) : 3002",
    "Bulgaria-Premier League (2010-2024) : 0801",
    "Bulgaria-Vtora liga (2010-2024) : 0802",
    "China-Chinese SL (2010-2023) : 3501",
    "Croatia-Division 1 (2010-2024) : 0901",
    "Croatia-Prva NL (2010-2024) : 0902",
    "Czech Rep.-Division 1 (2010-2024) : 1001",
    "Czech Rep.-Division 2 (2010-2024) : 1002",
    "Denmark-Superligaen (2010-2024) : 1101",
    "Denmark-Division 1 (2010-2024) : 1102",
    "Finland-Veikkausliiga (2010-2023) : 3301",
    "Greece-Super League (2010-2024) : 1201",
    "Hungary-Division 1 (2010-2024) : 1301",
    "Hungary-Merkantil Bank (2010-2024) : 1302",
    "Iceland-Urvalsdeild (2010-2023) : 3901",
    "Ireland-Premier Division (2010-2023) : 1401",
    "Ireland-First Division (2010-2023) : 1402",
    "Israel-Premier League (2010-2024) : 4001",
    "Mexico- Primera Division (2019-2024) : 4101",
    "Netherlands-Eredivisie (2010-2024) : 1501",
    "Netherlands-Eerste Divisie (2010-2024) : 1502",
    "Norway-Eliteserien (2010-2023) : 1601",
    "Norway-Division 1 (2010-2023) : 1602",
    "Poland-Ekstraclasa (2010-2024) : 1701",
    "Poland-Division 1 (2010-2024) : 1702",
    "Portugal-Primeira Liga (2010-2024) : 1801",
    "Portugal-Segunda Liga (2010-2024) : 1802",
    "Romania-Division 1 (2010-2024) : 1901",
    "Romania-Liga 2 (2010-2024) : 1902",
    "Russia-Premier League (2010-2024) : 2001",
    "Scotland-Premier League (2010-2024) : 2101",
    "Scotland-Championship (2010-2024) : 2102",
    "Serbia-Super Liga (2010-2024) : 2201",
    "Serbia-Prva Liga (2010-2024) : 2202",
    "Slovakia-Superliga (2010-2024) : 2301",
    "Slovakia-2. liga (2010-2024) : 2302",
    "Slovenia-Prvaliga (2010-2024) : 2401",
    "Slovenia-2. SNL (2010-2024) : 2402",
    "South Korea-K-League (2010-2023) : 3601",
    "Sweeden-Allsvenskan (2010-2023) : 2501",
    "Sweden-Superettan (2010-2023) : 2502",
    "Switzerland-Superleague (2010-2024) : 2601",
    "Switzerland-Challenge League (2010-2024) : 2602",
    "Turkey-Super Lig (2010-2024) : 2701",
    "Turkey-1. Lig (2010-2024) : 2702",
    "Ukraine-Premier League (2010-2024) : 2801",
    "Wales-Premier League (2010-2024) : 2901",
};

}  // namespace

// The view points at static data, so callers may keep it for the life of the program.
std::span<const std::string_view> coveredLeagues() { return kCovered; }

// The codes are not in ascending order ("1401" follows "2801"), so the search is linear; a binary
// search would miss some. The match is exact, so a longer code must be cut to its four characters
// first.
bool isCoveredLeague(std::string_view leagueCode) {
  return std::find(kCovered.begin(), kCovered.end(), leagueCode) != kCovered.end();
}

// The numbers follow the order of the first five rows, which must keep their places. Everything
// else falls through to one league, including 0 and 83; for those `leagueItem` gives an empty
// text, which yields an empty code that no covered league has.
LeagueScope scopeOf(int position) {
  if (position == kAllLeaguesItem) return LeagueScope::AllLeagues;
  if (position >= 2 && position <= 4) return LeagueScope::MyLeagues;
  if (position == kMyGamesItem) return LeagueScope::MyGames;
  return LeagueScope::OneLeague;
}

// Index 0 here is position 1 elsewhere. A row inserted in the middle shifts the position of each
// row after it, so the code is the steadier way to name a league.
std::span<const std::string_view> leagueItems() { return kItems; }

// The range is tested while the position is still signed; 0 would otherwise turn into a huge
// index.
std::string_view leagueItem(int position) {
  if (position < 1 || position > kLeagueItems) return {};
  return kItems[size_t(position - 1)];
}

// Meant for league rows only: "My games" would give "ames", so `scopeOf` has to be asked first.
// Trimming comes before the cut because trailing blanks would push digits out of the last four
// characters. A text of four characters or fewer comes back whole, so a bare "0101" works too, and
// an empty one stays empty.
std::string leagueCodeOfItem(std::string_view item) {
  const std::string_view t = text::trim(item);
  return std::string(t.size() <= 4 ? t : t.substr(t.size() - 4));
}

}  // namespace zelkor::live
