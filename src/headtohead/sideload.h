#pragma once
// The load of one side of the head-to-head page (`zzheadtohead1` the home
// side into slot 41, `zzheadtohead2` the away side into slot 42): the
// side's team's earlier games before the statistics date, under the view
// and the side panel's filters, each marked, with the extra data beside
// the names; then the goal strips and the summary of the list.
//
// In this order:
//  1. the season of the lists: the statistics season, one lower for a
//     calendar-year league's selection while the seasons are paired;
//  2. both teams (teams.h);
//  3. the side's team's games (its TeamIndex slice, newest first) dated
//     strictly before the statistics date, within the rounds (games
//     hosted by a team of "33" or "34" whatever their round) and the
//     range's seasons;
//  4. the minute window's goals: full time, the first half, the second
//     half, or the goals of minutes a to b in the goal-minute strings,
//     where a game whose strings do not add up to its score leaves the
//     list (it would count as 0-0);
//  5. played games only, then the view (the Fixtures view takes instead
//     the season's games not played, oldest first, with no date bound and
//     no window);
//  6. the odds window (a lower bound of exactly 1 counts as 0, so games
//     without a price stay), the ELO window around the other team's
//     rating, the last 5, 10 or 20 after every filter;
//  7. the marks, and the extra data.
// The full-time goals stay in `scorft1`/`scorft2` for the profit.

#include <string>

#include "data/context.h"
#include "football/score.h"
#include "football/teamgames.h"
#include "headtohead/options.h"
#include "headtohead/summary.h"
#include "headtohead/teams.h"

namespace zelkor::headtohead {

// What a load found.
struct SideLoad {
  FoundTeam home, away;  // both loaders set both: `vph2hhometeam`, `vph2hawayteam`
  int rows = 0;
};

// Rebuilds the side's list from the match table (slot 1) and the teams
// (slot 2). `games` serves the team's games; it is kept across loads.
SideLoad loadSide(Context& ctx, football::TeamIndex& games, const LoadInput& in, football::Side side,
                  const SideOptions& o);

// The season the lists look at: the statistics season, paired for a
// calendar-year league's selection ("10" gives "09").
std::string listSeason(const LoadInput& in);

// A whole run of a side's loader: the list, its strips and its summary.
struct SideRun {
  SideLoad load;
  SummaryCaptions captions;
  std::string goalShares;  // `lblgoals`
};
SideRun runSide(Context& ctx, football::TeamIndex& games, const LoadInput& in, football::Side side,
                const SideOptions& o);

}  // namespace zelkor::headtohead
