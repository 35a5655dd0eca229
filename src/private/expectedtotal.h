#pragma once
// The expected-total screen (`frmostrug`'s first page, and `frmexample05`
// for every user; zzcalculateostrug): for every game of a date range an
// expected total of goals and a scoring-power figure from both teams'
// earlier games of the season and the league's averages, one row of
// `ostrug` per game, flagged above two thresholds:
//
//   ExpectedTotalOptions o;
//   o.from = date1; o.to = date2;
//   o.scope = LeagueScope::of(code, state);
//   ExpectedTotalRun run = expectedTotals(index, leagueGoals, meciuri, campionate, o, rows, poll);
//
// - the history set: the scope's games of every season and state (a single
//   league its own games; all leagues and My leagues keep the cups and
//   tournaments), of which only played games count;
// - the list: the range's games of any state in the scope, countries "90"
//   and "95" out, in match-table order; `codsteag`, `date`, the names, the
//   five odds, `datetimec` ("dd/mm/yyyy HHMM", the kick-off as stored) and
//   `result` for played games filled before the loop;
// - per row (the poll first): `country` and `league` of the league record;
//   the earlier games of each team: the history set's played games of the
//   row's season dated before its day, at either venue (TeamRecord, read
//   per venue); the league figures: league g's played games of season s
//   before the day (LeagueGoals); then expectedFigures();
// - after the loop or a stop, over every row: `c1` = `total` above the
//   first threshold, `c2` = `spph_sppa` above the second, `c` both,
//   comparing the values as stored (strict). Rows a stop left unreached
//   keep empty names and zeros, so no flag.
// The engine fills a memory table (CustomerRows); the window puts it into
// `ostrug` in one rewrite.

#include <array>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "football/leaguegoals.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "private/customertable.h"
#include "private/leaguescope.h"
#include "private/oddsaverage.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view ostrug = "ostrug";
}  // namespace tbl

Schema ostrugSchema();

// `opthomeaway`: "All games (home+away)", "Only home/away games (home vs away)".
enum class ComparisonFigures { AllGames, HomeAway };

struct ExpectedTotalOptions {
  Date from, to;  // both days included
  LeagueScope scope = LeagueScope::allLeagues();
  double totalThreshold = 3.5;  // `spntotal`
  double powerThreshold = 3.7;  // `spnspp`
  ComparisonFigures figures = ComparisonFigures::AllGames;
};

struct ExpectedTotalRun {
  int listed = 0;   // rows of the list
  int reached = 0;  // rows the loop computed
  bool stopped = false;
};

// A team's earlier games of the season, as the figures take them: games
// at its own venue of the row (home for the home team, away for the away
// team), all games, goals scored and conceded at home and away, and the
// games of three goals or more (`over`) and of at most two (`under`).
struct SeasonSide {
  int venueGames = 0, games = 0;
  int scoredHome = 0, concededHome = 0, scoredAway = 0, concededAway = 0;
  int over = 0, under = 0;
};
// The league's played games of the season before the day and their goals.
struct SeasonLeague {
  long long games = 0, homeGoals = 0, awayGoals = 0;
};

// What a row stores: `total`, `spph_sppa`, then the six comparison figures
// in the table's order (`scoredh`, `receivedh`, `averageh`, `scoreda`,
// `receiveda`, `averagea`). Every quotient with divisor 0 is 0.
struct ExpectedFigures {
  double total = 0, power = 0;
  double scoredh = 0, receivedh = 0, averageh = 0, scoreda = 0, receiveda = 0, averagea = 0;
};
ExpectedFigures expectedFigures(const SeasonSide& home, const SeasonSide& away, const SeasonLeague& league,
                                ComparisonFigures figures);

// The three passes of the history set for one row, as the screen once
// made them (the reference of the tests and the benchmark): the home
// team's, the away team's and the league's earlier games of the season.
struct RowInputs {
  SeasonSide home, away;
  SeasonLeague league;
};
RowInputs rowInputsByScan(const Table& matches, const LeagueScope& scope, int game);

// The 18 columns of `frmostrug`'s export and the 23 of `frmexample05`'s.
inline constexpr std::array<std::string_view, 18> kOstrugExportFields = {
    "country",    "league",     "date",      "hometeam", "awayteam", "oddshome",
    "oddsdraw",   "oddsaway",   "oddsover25", "oddsunde25", "total",  "spph_sppa",
    "scoredh",    "receivedh",  "averageh",  "averagea", "scoreda",  "receiveda"};
inline constexpr std::array<std::string_view, 23> kExample05ExportFields = {
    "country",    "league",    "datetimec", "hometeam", "awayteam",  "oddshome",  "scor1",     "scor2",
    "scorp1",     "scorp2",    "result",    "oddsdraw", "oddsaway",  "oddsover25", "oddsunde25", "total",
    "spph_sppa",  "scoredh",   "receivedh", "averageh", "averagea",  "scoreda",   "receiveda"};

// Fills `rows` (an empty memory table of `ostrug`'s layout). `leagueGoals`
// may be kept between runs (it follows the table's version).
ExpectedTotalRun expectedTotals(football::MatchIndex& index, football::LeagueGoals& leagueGoals,
                                const Table& matches, const Table& leagues, const ExpectedTotalOptions& options,
                                CustomerRows& rows, const RowPoll& poll = {});

// `c1`, `c2` and `c` of every row from the stored `total` and `spph_sppa`.
void flagExpectedTotals(Table& ostrug, double totalThreshold, double powerThreshold);

// The rows the export writes: `c` = 1, in the table's present order.
std::vector<int> flaggedRows(const Table& ostrug);

// The date sort of the grid's "Date" header: by `datameci` then `orameci`,
// both the same way, stable (one rewrite of the table).
void sortOstrugByDate(Table& ostrug, bool ascending);

}  // namespace zelkor::privatescreens
