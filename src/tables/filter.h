#pragma once
// The selection filter `zzfiltrutables`: the games, goal events and teams
// of the selection under the Tables page's options, copied into
// `lmeciuri`, `levenimente` and `lechipe`. The scores of the copied games
// are rewritten to what the standings count (one half, a minute window, a
// statistic or an estimate of goals), the real goals or the half-time
// score kept in `scorp1`/`scorp2`. The core tables are only read.

#include "data/context.h"
#include "tables/options.h"

namespace zelkor::tables {

class LeagueIndex;

struct FilterResult {
  int games = 0;         // rows of lmeciuri
  int events = 0;        // rows of levenimente
  int teams = 0;         // rows of lechipe
  bool teamsBuilt = false;  // lechipe was rebuilt: `vpechipeselectate` becomes true
};

// `index` (optional) narrows the reads to the selected leagues.
FilterResult filterSelection(Context& ctx, const TablesOptions& o, LeagueIndex* index = nullptr);

// ---- the rules, also for other filters of the page ----
// The numeric value of a text as xBase reads it: leading blanks, a sign,
// digits; anything else ends the number, nothing readable is 0.
int numericValue(std::string_view text);

}  // namespace zelkor::tables
