#pragma once
// The next games under a rating system (`zz_calculatenext`): the games of
// a period and a league choice, each rated on both sides (siderating.h),
// written to the next-games list `meciurigridrs21`.
//
// The candidates come from the match index's records in (date, record)
// order, so a day's games stand in record order. Periods 1-8 take every
// state; "Current season" the played games of `vpsezoncurentv` for the
// calendar-year countries and of `vpsezoncurent` for the others. The
// league choice keeps one league, the leagues of My leagues not removed
// from it, or the games of My games (slot 128; none when it is not open);
// the European cups ("90"), the tournaments ("95") and postponed games
// never stand in the list.

#include <string>
#include <vector>

#include "data/context.h"
#include "ratingmaker/ratingmaker.h"
#include "ratingmaker/systembook.h"

namespace zelkor::ratingmaker {

namespace period {
inline constexpr int Custom = 1, Today = 2, Tomorrow = 3, Next3 = 4, Next7 = 5, Yesterday = 7, Last3 = 8,
                     CurrentSeason = 9;
}
namespace leaguechoice {
inline constexpr int Select = 1, All = 2, MyLeagues = 3, MyGames = 4, FirstLeague = 5;
}

struct NextGamesOptions {
  int period = period::Custom;  // cmbrangenext
  Date first, last;              // date1, date2
  int league = leaguechoice::Select;  // cmbleaguesnext
  SystemRows rows;
};

// The checks of "Calculate" in their order; the message, or empty when
// the rows and the league choice pass.
std::string calculateRefusal(const SystemRows& rows, int leaguePosition);

// The games the options list, in list order (records of `meciuri`).
std::vector<int> nextGameRecords(Context& ctx, football::MatchIndex& index, const NextGamesOptions& options);

// "Processing game number " + i + " out of " + n, each right-aligned in
// three characters (wider numbers in full).
std::string processingText(int i, int n);

struct RatedSides {
  int home = 0, away = 0;
};

// Both sides of match record `rec`, rated under `rows` from the window's
// season (the home team against the away team with the home rows, then
// swapped with the away rows).
RatedSides rateGame(football::LeagueTeamSeasons& index, const Table& meciuri, int rec, const SystemRows& rows,
                    std::string_view windowSeason);

struct ListRun {
  int games = 0;
  // A rating could not read the match table: told once by the window.
  bool readFailed = false;
};

// Empties `meciurigridrs21` and fills it with the listed games and their
// ratings (the rows in one append, `home` and `away` in one write each).
// Progress runs 0..n (1 for an empty list) with the status line's count.
// A Failure of a write leaves the list empty (when it can) and goes on to
// the caller.
ListRun buildNextGames(Context& ctx, RatingMakerCache& cache, const RatingMakerState& state,
                       const NextGamesOptions& options, Progress& progress);

}  // namespace zelkor::ratingmaker
