#pragma once
// The date-range statistics export (`frmkuvret`; zzexportkuvret): for
// every game G of a date range in a league scope, one row of `kuvret1`
// with G's identity, round, season, odds, score, the places, ELO and form
// stored with G, the number of teams of G's division in G's season, and
// the season figures of G's league season:
//
//   SeasonExportOptions o{date1, date2, LeagueScope::of(code, state)};
//   seasonExport(index, meciuri, echipe, campionate, o, rows, progress);
//
// - the list: the range's games of any state in the scope, countries "90"
//   and "95" out, by date (datedGames);
// - the season games of G: the played games whose first four code
//   characters are G's league code and whose `sezonul` is G's, whatever
//   their date: G itself and later games count, so a team has the same
//   counts in every game of its league season;
// - `l_scored_h`, `l_scored_a`: their home and away goals per game; each
//   team's played, won, drawn, lost, scored, conceded, clean sheets and
//   games without a goal, over all of them and at its venue in G;
// - `teamno`: the teams of G's country whose `sezoane` holds G's division
//   digit (the fourth code character) at the position of G's season
//   number; `league` is "tara-denumire", "-" without a league record;
// - every quotient with divisor 0 is 0; a season without played games
//   gives 0 in every count and average, while the stored places, ELO and
//   form stand.
// One aggregate per (league, season) met in the list, built once a run.
// "Processing game no n out of m" for each row.

#include <string_view>

#include "data/table.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "platform/services.h"
#include "private/customertable.h"
#include "private/leaguescope.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view kuvret1 = "kuvret1";
}  // namespace tbl

Schema kuvret1Schema();

struct SeasonExportOptions {
  Date from, to;  // both days included
  LeagueScope scope = LeagueScope::allLeagues();
};

// Fills `rows` (an empty memory table of `kuvret1`'s layout).
void seasonExport(football::MatchIndex& index, const Table& matches, const Table& teams, const Table& leagues,
                  const SeasonExportOptions& options, CustomerRows& rows, Progress& progress);

// The season figures of G read literally from the whole match table (the
// reference of the tests and the benchmark): `l_scored_h`, `l_scored_a` and
// the 32 team counts, by field name.
std::vector<std::pair<std::string, double>> seasonFiguresByScan(const Table& matches, int game);

}  // namespace zelkor::privatescreens
