#pragma once
// The standings refresh `zzafiseazatables` and the option reset of a new
// selection `zzresetcontroale`: the entry points of the Tables page's
// standings view.
//
//   football::MatchIndex index;              // kept by the page for the session
//   TablesOptions o = TablesOptions::fromState(ctx.state());
//   o.gamesFilter = ...; o.showStatistics = ...; o.market = ...;
//   o.expectedResults = ...;                 // the page's own controls
//   RefreshResult r = refreshStandings(ctx, o, &index);
//   r.applyTo(ctx.state());
//   // bind the grids: clsgridtables, and meciurigridtables through r.games.rows
//
// Beside it: calculation.h (the counts and points of every team, which
// this refresh runs), teamclick.h (a click on a team, the market change, the ELO
// re-flagging), clickcolours.h (the standings coloured after a click),
// standingssort.h (the header sorts), gameslist.h (the games filter and
// summary rows after a change of those two controls), caption.h (the
// selection caption), worktables.h (the layouts and field handles).
//
// The engine talks to the user only through the context: "No data for
// your selection!" and a failed calculation through its Prompter, the team
// loop's status and Esc through its Progress (whose keepGoing() asks
// "Are you sure you want to stop the process?" unless confirmations are
// off). The result says what happened so that the page can tell the user
// the run was stopped.

#include <vector>

#include "data/context.h"
#include "tables/calculation.h"
#include "tables/filter.h"
#include "tables/gameslist.h"
#include "tables/options.h"

namespace zelkor::football {
class MatchIndex;
}

namespace zelkor::tables {

struct RefreshResult {
  FilterResult filter;
  CalculationResult calculation;
  bool noData = false;          // no game left; "No data for your selection!" was told, unless stopped
  bool stopped = false;         // Esc: the games read, or the teams counted, so far
  GamesView games;              // the games grid's rows and opening row
  int placeWindowTo = 0;        // the upper end of the place window counted with

  // The program-wide variables the refresh sets: `vpechipeselectate` once
  // the set of teams is built, the stored team name when no team is
  // selected, the place window when a default one was widened.
  void applyTo(ProgramState& state) const;
  // "N played games without goal minutes are left out." for a minute
  // window that left games out, else "".
  std::string leftOutNote() const;
};

// Filter, calculation, games list and summary rows. `index` (optional, kept
// by the page across refreshes) reads only the selected league seasons.
// Every long loop asks the context's Progress whether to go on.
RefreshResult refreshStandings(Context& ctx, const TablesOptions& o, football::MatchIndex* index = nullptr);

// The option variables of the Tables page back to their defaults for a new
// selection (no date window, no team selected), and the group flags of
// the set of teams blanked. The page resets its controls itself.
void resetForNewSelection(Context& ctx);
void resetTablesOptions(ProgramState& state);

}  // namespace zelkor::tables
