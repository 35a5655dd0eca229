#pragma once
// The games list `meciurigridtables` beside the standings: its refill from
// the filtered games, its games filter (all games, results, fixtures) and
// its summary rows `zz_tables_minmax`.
//
// The games filter only hides rows: the engine gives the rows it lets
// through, in list order, and the page shows those. Summary rows have an
// empty season and the summary mark in `rezultat`; they pass every filter
// and always end the list.

#include <string_view>
#include <vector>

#include "data/context.h"
#include "tables/options.h"

namespace zelkor::tables {

// The 26 columns of the games grid `grdmeciurimain`, in display order
// (position 1 the season); the grid's rules and the header sorts name
// them.
enum class GamesColumn {
  Season = 1,
  Date,
  Round,
  HomeTeam,
  AwayTeam,
  HomeGoals,  // "Fi": full time, or what the standings count
  AwayGoals,  // "nal"
  HomeHalf,   // "Ha": half time, or the real goals
  AwayHalf,   // "lf"
  Possession,
  Shots,
  ShotsOnTarget,
  Corners,
  HomeWinPrice,
  DrawPrice,
  AwayWinPrice,
  OverPrice,   // over 2.5 goals
  UnderPrice,  // under 2.5 goals
  GoalGoalPrice,
  NoGoalPrice,
  HomeElo,
  HomeEloChange,
  AwayElo,
  AwayEloChange,
  HomeForm,
  AwayForm,
};
inline constexpr int kGamesColumns = 26;
// The field a column shows.
std::string_view gamesColumnField(GamesColumn c);
// Ten columns do not sort: the statistic texts, ratings and form.
bool gamesColumnSorts(GamesColumn c);

// The rows of the list that the games filter lets through, summary rows
// included.
std::vector<int> gamesFilterRows(const Table& list, GamesFilter filter);

// Refresh steps 4 to 6: every game of `lmeciuri`, played or not, with its
// rating changes, by date (games of one day keep their order). Returns
// the number of games. `poll` (optional): the refresh's stop check.
int fillGamesList(Context& ctx, StopPoll* poll = nullptr);

// The rating change of every game whose rating after the game is
// recorded (elohomen / eloawayn not 0); 0 otherwise.
void ratingChanges(Table& list);

struct GamesView {
  std::vector<int> rows;        // what the games grid shows, in order
  int currentRow = 1;           // position in `rows` that the grid opens on
  bool clearTeamName = false;   // no team selected: `vpechipacrttabletxt` becomes ""
};

// The games-list filter with its summary rows: drops the summary rows,
// applies the games filter of the options and, with "Show statistics",
// appends "Minimum", "Maximum", "Average", "Standard dev." and "Variance"
// over the played games that pass the filter.
GamesView applyGamesFilter(Context& ctx, const TablesOptions& o);

}  // namespace zelkor::tables
