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

// `poll` (optional) is the refresh's stop check: when the user confirmed a
// stop before the calculation began, every team is counted without a
// question (the games read so far stand); otherwise each team asks first.
CalculationResult calculateStandings(Context& ctx, const TablesOptions& o, StopPoll* poll = nullptr);

}  // namespace zelkor::tables
