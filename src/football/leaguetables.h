#pragma once
// The standings of many league seasons in one pass: for every league
// season of the match index that the caller admits, the total, home and
// away tables of its clubs, each ranked on its own, as the Tables page's
// refresh of that one league season ranks them (same set of clubs, same
// games, same counts, same order; leaguetable.h holds the rules both
// use). For the coming-matches engine, which wants a season table of every
// listed league, and for views over all leagues.
//
//   football::MatchIndex index;                     // kept across calls
//   football::LeagueSeasonOptions o;                // plain tables
//   o.release = release;
//   auto tables = football::leagueSeasonStandings(index, meciuri, echipe, &campionate, o,
//       [](int league, std::string_view season) { return season == "25"; });
//
// The clubs of a league season are the teams of the team table whose code
// begins with the league's country and whose division history `sezoane`
// holds the league's division at that season; for the European cups (90)
// every team. Teams of one name keep the team table's order.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/release.h"
#include "data/table.h"
#include "football/counting.h"
#include "football/leaguetable.h"
#include "football/matchindex.h"
#include "platform/date.h"

namespace zelkor::football {

struct LeagueSeasonOptions {
  Venue venue = Venue::All;      // which games fill the total table
  Half half = Half::Whole;       // the first half counts the half-time score
  Period period = Period::All;   // last 30 or 60 days before `today`, last 5 or 10 games of each club
  Date today;
  // The opponent's place before the game (placeWindowAdmits). A default
  // window reaches at least the number of clubs of each league season.
  int placeFrom = 1, placeTo = 30;
  bool defaultPlaceWindow = false;
  int roundFrom = 1, roundTo = 48;  // not for the virtual league
  // The European cups of one season: the stage letter (0 any) and the
  // group character of the game code; "L" as stage, or all seasons, takes
  // every game.
  char cupStage = 0;
  char cupGroup = '0';
  Release release;  // the current seasons: zones only for the plain current season
};

// One block of a row: the club at `place` of one table.
struct StandingsEntry {
  int place = 0;
  int team = 0;  // its record of the team table
  TeamCounts counts;
};

struct LeagueSeasonStandings {
  int league = 0;      // the game codes' first four digits
  std::string season;
  // Row p of the page's standings: total[p], home[p] and away[p], each a
  // table in its own order.
  std::vector<StandingsEntry> total, home, away;
  std::vector<int> zones;  // the zone of each total place (1-6, 0 none); empty outside the plain current season
  int placeWindowTo = 0;   // the upper end of the options' window, widened or not
};

// Every league season of the match table with at least one game that
// `keep(league, season)` admits, in the index's order (by league, then
// season). `leagues` (optional) gives the zones.
std::vector<LeagueSeasonStandings> leagueSeasonStandings(
    MatchIndex& index, const Table& meciuri, const Table& echipe, const Table* leagues,
    const LeagueSeasonOptions& options, const std::function<bool(int league, std::string_view season)>& keep);

}  // namespace zelkor::football
