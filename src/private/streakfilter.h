#pragma once
// The streak filter of the date-range exports: a game stays when its two
// teams meet a list of recent-form conditions over their earlier games
// (page 5 "My filters" of `frmdrevan2`; the screens `frmrelvat` and
// `frmquilp`'s kin reuse it with condition sets of their own).
//
// A condition is data: the side whose team it reads (the game's home or
// away team), the venue of that team's history (home games, away games,
// either), the history's size N, a measure per game and a test of the
// measures' sum. The history is the team's played games of any
// competition and season dated strictly before the game's day, newest
// first (of one day the later record first), cut to N; a shorter history
// serves whole, an empty one (N = 0 among them) fails. Conditions are
// tested in their order and the first failure drops the game.
//
// Only played games ("J") enter a history: a postponed or scheduled game
// keeps a stored 0-0 that is no result. The games tested themselves come
// in any state.
//
//   std::vector<StreakCondition> c = myFiltersConditions(MyFiltersSettings{});
//   std::vector<int> kept = filterGames(index, meciuri, datedGames(...), c, progress);
//   std::vector<int> kept = streakExportGames(index, meciuri, first, last, scope, c, progress);

#include <span>
#include <vector>

#include "data/table.h"
#include "football/counting.h"
#include "football/history.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "platform/services.h"
#include "private/leaguescope.h"

namespace zelkor::privatescreens {

enum class StreakSide { Home, Away };
enum class StreakMeasure {
  TeamGoals,    // the team's goals
  TotalGoals,   // both sides' goals
  Over25,       // 1 for a game of three goals or more
  TeamScored,   // 1 for a game the team scored in
  NilNil,       // 1 for a 0-0
};
enum class StreakTest {
  AtLeast,  // the sum is at least the bound
  None,     // the sum is 0: no game of the kind
};

struct StreakCondition {
  StreakSide side = StreakSide::Home;
  football::Venue venue = football::Venue::All;
  int games = 1;  // N
  StreakMeasure measure = StreakMeasure::TeamGoals;
  StreakTest test = StreakTest::AtLeast;
  int bound = 0;
};

// The thirteen spinners of "My filters", at their start values.
struct MyFiltersSettings {
  int home1goals = 7, home1games = 3;    // goals or more in their last N home games
  int home2games1 = 2, home2games2 = 3;  // at least k of the previous N home games over 2.5
  int home3games = 3;                    // no 0-0 in the last N games
  int away1goals = 7, away1games = 3;    // goals or more in their last N away games
  int away2goals = 2;                    // the previous away game had at least k goals
  int away3games1 = 2, away3games2 = 3;  // scored in at least k of the previous N away games
  int away4games1 = 2, away4games2 = 3;  // at least k of the previous N away games over 2.5
  int away5games = 3;                    // no 0-0 in the last N games
};

// The eight conditions of "My filters": home 1 to 3, then away 1 to 5.
// `frmrelvat` and `frmostrug`'s second page take them too.
std::vector<StreakCondition> myFiltersConditions(const MyFiltersSettings& s);

// The second set, of `frmexample03`, over the same thirteen spinners:
// home 1 and away 1 count both sides' goals, home 2 and away 2 to 5 read
// the team's games at every venue (away 2 its latest game wherever it was
// played), and away 3 counts the games the team scored in on its own side.
std::vector<StreakCondition> exampleStreakConditions(const MyFiltersSettings& s);

class StreakFilter {
 public:
  StreakFilter(football::MatchIndex& index, const Table& matches);
  // Game record `game` meets every condition.
  bool passes(int game, std::span<const StreakCondition> conditions);
  bool meets(int game, const StreakCondition& c);

 private:
  const Table& t_;
  football::HistorySampler sampler_;
  Field codmeci_, datameci_, codechipa1_, codechipa2_, scor1_, scor2_;
};

// The games of `games` (in their order) that pass; "Processing game no k
// out of n" in `progress` for each. The run is not interrupted.
std::vector<int> filterGames(football::MatchIndex& index, const Table& matches, const std::vector<int>& games,
                             std::span<const StreakCondition> conditions, Progress& progress);

// A streak export's run: the games of `first` to `last` in the scope
// (datedGames: any state, "90" and "95" out, by date, one day in record
// order) that pass, in that order.
std::vector<int> streakExportGames(football::MatchIndex& index, const Table& matches, Date first, Date last,
                                   const LeagueScope& scope, std::span<const StreakCondition> conditions,
                                   Progress& progress);

}  // namespace zelkor::privatescreens
