#pragma once
// The standings calculation `zzcalcultables`: played, won, drawn, lost,
// scored, conceded, difference and points of every team of `lechipe` over
// the played games of `lmeciuri`, for all, home and away games, each table
// ranked on its own, written into `clsgridtables` in total order with the
// league's zones.

#include "data/context.h"
#include "tables/options.h"

namespace zelkor::tables {

struct CalculationResult {
  int teams = 0;          // rows written
  bool stopped = false;   // Esc: the teams done so far were ranked and written
  bool failed = false;    // "Something went wrong. Please retry!" was told
};

CalculationResult calculateStandings(Context& ctx, const TablesOptions& o);

// One team's counts over a set of games, for one venue or all.
struct TeamCounts {
  int played = 0, won = 0, drawn = 0, lost = 0;
  double scored = 0, conceded = 0;
  double difference() const { return scored - conceded; }
  int points() const { return 3 * won + drawn; }
  TeamCounts& operator+=(const TeamCounts& o);
};

}  // namespace zelkor::tables
