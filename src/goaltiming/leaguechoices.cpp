/*
 * Makes the texts of the league and team lists. The league list is a fixed array; team entries
 * come from listedTeams and get their form in teamChoiceText. teamChoices gives one league's teams
 * sorted, everyTeamChoice the teams of the whole league list unsorted. The latter takes the league
 * codes from the entry texts, so those texts are data as well as labels.
 */
#include "goaltiming/leaguechoices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "goaltiming/selection.h"
#include "platform/text.h"

namespace zelkor::goaltiming {

// Position and ending both carry meaning: everyTeamChoice starts at kFirstLeagueEntry and reads
// the code from the text, so the general choices stay ahead of the leagues and each league ends in
// " : " and four digits. The order is not that of the codes: 3101 stands between 0508 and 0601. A
// surplus entry fails to compile, while a shortfall against kLeagueChoices leaves empty texts at
// the end.
const std::array<std::string_view, kLeagueChoices>& leagueChoices() {
  // Static, because callers get a reference to it.
  static constexpr std::array<std::string_view, kLeagueChoices> kChoices = {
    "All leagues",
    "My leagues 1",
    "My leagues 2",
    "My leagues 3",
    "England-Premier League (2005-2025) : 0101",
    "England-Championship (2005-2025) : 0102",
    "England-League One (2006-2025) : 0103",
    "England-League Two (2006-2025) : 0104",
    "England-Conference (2014-2025) : 0105",
    "England-National League North (2024-2025) : 0106",
    "England-National League South (2024-2025) : 0107",
    "Italy-Serie A (2005-2025) : 0201",
    "Italy-Serie B (2005-2025) : 0202",
    "Italy-Serie C Girone A (2024-2025) : 0203",
    "Italy-Serie C Girone B (2024-2025) : 0204",
    "Italy-Serie C Girone C (2024-2025) : 0205",
    "Spain-Primera Division (2005-2025) : 0301",
    "Spain-Segunda Division (2005-2025) : 0302",
    "France-Ligue 1 (2005-2025) : 0401",
    "France-Ligue 2 (2005-2025) : 0402",
    "France-Ligue 3 (2024-2025) : 0403",
    "Germany-Bundesliga (2005-2025) : 0501",
    "Germany-Bundesliga 2 (2005-2025) : 0502",
    "Germany-3rd Liga (2010-2025) : 0503",
    "Germany-RL Bavaria (2024-2025) : 0504",
    "Germany-RL North (2024-2025) : 0505",
    "Germany-RL Northeast (2024-2025) : 0506",
    "Germany-RL Southwest (2024-2025) : 0507",
    "Germany-RL West  (2024-2025) : 0508",
    "Argentina-Primera Division (2023-2024) : 3101",
    "Austria-Bundesliga (2012-2025) : 0601",
    "Austria-Erste Liga (2015-2025) : 0602",
    "Belgium-Pro League (2010-2025) : 0701",
    "Belgium-1B Pro League (2023-2025) : 0702",
    "Brazil-Serie A (2014-2024) : 3001",
    "Brazil-Serie B (2014-2024) : 3002",
    "Bulgaria-Premier League (2010-2025) : 0801",
    "Bulgaria-Vtora liga (2023-2025) : 0802",
    "Chile-Primera Division (2018-2024) : 3801",
    "China-Super League (2015-2024) : 3501",
    "China-League (2018-2024) : 3502",
    "Croatia-Division 1 (2010-2025) : 0901",
    "Croatia-Prva NL (2023-2025) : 0902",
    "Czech-Division 1 (2010-2025) : 1001",
    "Czech-Division 2 (2023-2025) : 1002",
    "Denmark-Superligaen (2010-2025) : 1101",
    "Denmark-Division 1 (2014-2025) : 1102",
    "Finland-Veikkausliiga (2014-2024) : 3301",
    "Greece-Super League (2010-2025) : 1201",
    "Hungary-Division 1 (2010-2025) : 1301",
    "Hungary-Division 2 (2023-2025) : 1302",
    "Ireland-Premier Division (2010-2024) : 1401",
    "Ireland-First Division (2018-2024) : 1402",
    "Israel-Premier League (2019-2025) : 4001",
    "Japan-J. League (2010-2024) : 3201",
    "Japan-J. League 2 (2010-2024) : 3202",
    "Netherlands-Eredivisie (2010-2025) : 1501",
    "Netherlands-Eerste Divisie (2014-2025) : 1502",
    "Norway-Eliteserien (2010-2024) : 1601",
    "Norway-Division 1 (2014-2024) : 1602",
    "Poland-Ekstraklasa (2010-2025) : 1701",
    "Poland-Division 1 (2023-2025) : 1702",
    "Portugal-Primeira Liga (2010-2025) : 1801",
    "Portugal-Segunda Liga (2014-2025) : 1802",
    "Romania-Divizia 1 (2010-2025) : 1901",
    "Romania-Divizia 2 (2023-2025) : 1902",
    "Russia-Premier League (2010-2025) : 2001",
    "Scotland-Premier League (2010-2025) : 2101",
    "Scotland-Championship (2020-2025) : 2102",
    "Serbia-Super Liga (2010-2025) : 2201",
    "Serbia-Prva Liga (2023-2025) : 2202",
    "Slovakia-Superliga (2010-2025) : 2301",
    "Slovakia-2.Liga (2023-2025) : 2302",
    "Slovenia-PrvaLiga (2010-2025) : 2401",
    "Slovenia-2. SNL (2023-2025) : 2402",
    "SouthKorea-K-League (2015-2024) : 3601",
    "Sweeden-Allsvenskan (2010-2024) : 2501",
    "Sweeden-Superettan (2014-2024) : 2502",
    "Switzerland-Superleague (2010-2025) : 2601",
    "Switzerland-Challenge League (2024-2025) : 2602",
    "Turkey-Super Lig (2010-2025) : 2701",
    "Turkey-1. Lig (2024-2025) : 2702",
    "Ukraine-Premier League (2010-2025) : 2801",
    "Wales-Premier League (2010-2025) : 2901",
  };
  return kChoices;
}

std::string teamChoiceText(std::string_view name, double rating) {
  char elo[16];
  // llround takes halves away from zero and the width of 4 pads with a blank: 1523.5 gives "1524",
  // 987.4 gives " 987". snprintf cuts at 15 characters, so an extreme rating cannot overrun `elo`.
  std::snprintf(elo, sizeof elo, "%4lld", static_cast<long long>(std::llround(rating)));
  return std::string(name) + ", ELO:" + elo;
}

std::vector<std::string> teamChoices(Context& ctx, std::string_view leagueCode) {
  // Only the length is tested; four characters that name no league still go on to listedTeams.
  if (leagueCode.size() != 4) return {};
  // The league as the computations list its teams: one taken league.
  CoveredLeague league;
  league.cod = std::string(leagueCode);
  league.taken = true;
  // Alphabetical as a reader takes it: letter case aside, then as stored;
  // each entry folded once, not at every comparison.
  std::vector<std::pair<std::string, std::string>> keyed;  // folded, as shown
  for (const ListedTeam& t : listedTeams(ctx, {league})) {
    std::string shown = teamChoiceText(t.name, t.rating);
    // std::move is only a cast here: the text is moved inside emplace_back, after text::lower has
    // read it, whichever argument is evaluated first.
    keyed.emplace_back(text::lower(shown), std::move(shown));
  }
  // Pairs compare by the folded text, then by the text as shown. As the rating is part of both,
  // teams of one name follow by rating, and the padding puts " 987" ahead of "1024".
  std::sort(keyed.begin(), keyed.end());
  std::vector<std::string> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(std::move(k.second));
  return out;
}

std::vector<std::string> everyTeamChoice(Context& ctx) {
  std::vector<CoveredLeague> leagues;
  // kFirstLeagueEntry counts from 1 and the array from 0, hence the 1 taken off; the entries
  // before it carry no code.
  for (size_t i = size_t(kFirstLeagueEntry - 1); i < leagueChoices().size(); ++i) {
    CoveredLeague l;
    l.cod = leagueCodeOfEntry(leagueChoices()[i]);
    l.taken = true;
    leagues.push_back(std::move(l));
  }
  std::vector<std::string> out;
  // Not sorted, unlike teamChoices: the entries keep the order in which listedTeams gives them.
  for (const ListedTeam& t : listedTeams(ctx, leagues)) out.push_back(teamChoiceText(t.name, t.rating));
  return out;
}

}  // namespace zelkor::goaltiming
