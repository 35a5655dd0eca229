#pragma once
// The round-by-round team export (`frmsorb`, `frmexample02`): for a season
// and a range of rounds, round after round, every team of each league with
// its record up to its game of that round, as rows of `sorb`.
//
//   RoundOptions o{RoundSeasons::sorb(1), LeagueScope::of(code, state), 1, 50};
//   roundByRound(meciuri, echipe, campionate, o, rows, progress);
//
// - Working set: the played games ("J") of the loaded seasons (by the
//   game's country: the CalendarYearLeagues have seasons of their own),
//   rounds up to the last (`etapa` as a number; rounds below the first
//   stay and count), countries "90" and "95" out, in the league scope.
// - Rows: the leagues the scope walks, in `campionate` order; the rounds
//   first..last of which the working set holds a game of the league; the
//   league's teams of `echipe` in record order by their division at the
//   league's season S (under My teams only the list's teams get a row,
//   but the caption counts every team); then three empty rows per round.
// - Round date D: the team's first game, in record order, of season S and
//   round r in the working set; a team without one (a free round, a
//   postponed game) takes the latest date of the league's round-r games
//   in the working set, so its row still describes the league's round and
//   not the day of the calculation.
// - History: the team's working-set games dated on or before D at the
//   venue (the team's side), the newest `lastGames` when not 0 (of one
//   day the later record first), and its ten counts.
// Statuses: the four stages, then "<league>.   Processing team no n out
// of m" per team; the run is not interrupted.

#include <string_view>
#include <vector>

#include "data/store.h"
#include "data/table.h"
#include "football/counting.h"
#include "platform/services.h"
#include "private/customertable.h"
#include "private/leaguescope.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view sorb = "sorb";
}  // namespace tbl

// `sorb`: `league` C(51), `date`, `season` and `round` C(2) right-aligned,
// `team` C(30), then the ten counts N(4).
Schema sorbSchema();
void registerSorbLayout(LayoutRegistry& registry);

// The seasons of the working set and the season S of the rows, for the
// ordinary leagues and for the CalendarYearLeagues.
struct RoundSeasons {
  std::vector<int> ordinaryLoaded, calendarLoaded;
  int ordinary = 0, calendar = 0;

  // `frmsorb`'s entry k (1 "Season 2022/2023" to 13 "Season 2010/2011"):
  // season 24 - k for every country.
  static RoundSeasons sorb(int entry);
  // `frmexample02`'s entry k (1 to 15) with N `vpsezoncurentnr` and NV
  // `vpsezoncurentnrv`: the ordinary leagues load and show N + 1 - k; the
  // CalendarYearLeagues load N and N - 1 at entry 1 and show NV, and load
  // and show N - k from entry 2 on.
  static RoundSeasons example(int entry, int current, int currentCalendar);

  // By a code's first two characters.
  bool loads(std::string_view code, int season) const;
  int of(std::string_view code) const;
};

struct RoundOptions {
  RoundSeasons seasons;
  LeagueScope scope = LeagueScope::allLeagues();
  int firstRound = 1, lastRound = 50;
  football::Venue venue = football::Venue::All;
  int lastGames = 0;  // "Only last games": the newest N; 0 every game
};

// Appends the rows to `rows` (a memory table of `sorb`'s layout).
void roundByRound(const Table& matches, const Table& teams, const Table& leagues, const RoundOptions& options,
                  CustomerRows& rows, Progress& progress);

}  // namespace zelkor::privatescreens
