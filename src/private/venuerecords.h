#pragma once
// The venue-record filter (`frmpelmar`; zzcalculatepelmar): for every game
// of a period in a league scope, one row of `pelmar` with each side's
// record in its last home or away games, the game's goal minutes, its
// offered odds and the similar-match statistics (similarstats.h):
//
//   VenueOptions o;
//   o.window = PeriodWindow::of(Period::Select, today, d1, d2);
//   o.scope = LeagueScope::of(code, state);
//   o.lastGames = 10;
//   o.similar.currentSeason = state.vpsezoncurent;
//   VenueRun run = venueRecords(index, pool, meciuri, campionate, echipe, o, rows, poll);
//
// - the history pool: for one league its whole country (every league,
//   season and state of it); otherwise every game less the leagues a My
//   leagues list leaves out;
// - the list: the period's games of any state in the scope, countries "90"
//   and "95" out, in match-table order, each with `codsteag`, `date`, the
//   names from `txtechipa1`/`txtechipa2` and the nine odds copies;
// - per row, after the poll (Esc, the status line): `country` and
//   `league` trimmed from the league record (empty for none), the names
//   from `echipe` by code (else the stored texts trimmed); the venue
//   records over the pool's played games of the row's country dated on an
//   earlier day, the home team at home and the away team away, newest
//   first (of one day the later record first), the first N; the goal
//   lists (a "D" twice, each list cut to 100 characters); the statistics;
// - after the loop or a stop: a stable sort by `country`, `league`,
//   `hometeam`, so the rows a stop left (only their copied values) come
//   first.

#include <string_view>

#include "data/table.h"
#include "football/matchindex.h"
#include "football/similar.h"
#include "private/customertable.h"
#include "private/leaguescope.h"
#include "private/oddsaverage.h"
#include "private/periods.h"
#include "private/similarstats.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view pelmar = "pelmar";
}  // namespace tbl

Schema pelmarSchema();

// The 90 fields of the spreadsheet, in its order.
const std::vector<std::string>& pelmarExportFields();

struct VenueOptions {
  PeriodWindow window;
  LeagueScope scope = LeagueScope::allLeagues();
  int lastGames = 10;  // N, `spnlastgames`
  SimilarOptions similar;
};

struct VenueRun {
  int listed = 0;  // games of the period before the loop
  int rated = 0;   // rows the loop reached
  bool stopped = false;
};

// A side's venue record: won, lost, over 2.5, over 3.5, both scored, 1-1,
// first-half over 0.5 and 1.5.
struct VenueRecord {
  std::array<int, 8> counts{};
  friend bool operator==(const VenueRecord&, const VenueRecord&) = default;
};
// The record of `team` at its venue (home: `codechipa1`) over its played
// games of country `country` dated before `day`, newest first, the first
// n, among the games the scope's pool keeps.
VenueRecord venueRecord(football::TeamIndex& teams, const Table& matches, const LeagueScope& scope,
                        std::string_view team, bool home, std::string_view country, Date day, int n);

// The row's goal lists: home, away, both ("," between entries, each cut to
// 100 characters).
struct GoalLists {
  std::string home, away, both;
};
GoalLists goalLists(std::string_view mgolh, std::string_view mgola);

VenueRun venueRecords(football::MatchIndex& index, SimilarPool& pool, const Table& matches,
                      const Table& leagues, const Table& teams, const VenueOptions& options, CustomerRows& rows,
                      const RowPoll& poll = {});

}  // namespace zelkor::privatescreens
