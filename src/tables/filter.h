#pragma once
// The selection filter `zzfiltrutables`: the games, goal events and teams
// of the selection under the Tables page's options, copied into
// `lmeciuri`, `levenimente` and `lechipe`. The scores of the copied games
// are rewritten to what the standings count (one half, a minute window, a
// statistic or an estimate of goals), the real goals or the half-time
// score kept in `scorp1`/`scorp2`, and each game's record in the match
// table in `recmeci`. The core tables are only read.

#include "data/context.h"
#include "data/matches.h"
#include "tables/options.h"

namespace zelkor::football {
class MatchIndex;
}

namespace zelkor::tables {

struct FilterResult {
  int games = 0;         // rows of lmeciuri
  int events = 0;        // rows of levenimente
  int teams = 0;         // rows of lechipe
  bool teamsBuilt = false;  // lechipe was rebuilt: `vpechipeselectate` becomes true
  // A minute window counts goals by their minutes: played games with goals
  // but no goal event at all would count 0-0 there, so they are left out
  // of lmeciuri, and this many were.
  int withoutMinutes = 0;
  bool stopped = false;  // Esc during the reading of the games: those read so far
};

// `index` (optional, kept by the caller across refreshes) reads only the
// records of the selected league seasons; `poll` (optional) is the
// refresh's stop check, asked throughout.
FilterResult filterSelection(Context& ctx, const TablesOptions& o, football::MatchIndex* index = nullptr,
                             StopPoll* poll = nullptr);

// The statistic tables' filter `zzfiltrutables2`: the same season, league,
// cup, date-window and team rules, with these differences. Only played
// games are copied, and never rewritten; of the standings' options only
// the date window applies. All leagues ("99") take every country but the
// European cups ("90"). A set of teams that is built stays; otherwise it
// is built in the team table's order and left unbuilt for the next refresh
// (teamsBuilt stays false). Each game keeps its record of the match table
// (`recmeci`), as with the standings filter.
FilterResult filterForStatisticTables(Context& ctx, const TablesOptions& o, football::MatchIndex* index = nullptr,
                                      StopPoll* poll = nullptr);

// ---- the rules, also for other filters of the page ----
// Rounds and places read as numbers (data/matches.h).
using matches::numericValue;

}  // namespace zelkor::tables
