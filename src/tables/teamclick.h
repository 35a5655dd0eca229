#pragma once
// A click on a team in the standings: the club's games in the games list,
// each played game marked for the chosen market, its large ELO swings
// flagged, and the standings coloured (clickcolours.h) with its results
// against every club at home and away, the club itself and its next
// opponent. Also the re-flagging after a new ELO threshold (the threshold
// itself: football/elo.h); the header sorts are standingssort.h.
//
// Clubs are found by their codes throughout, so two clubs of one name
// never swap.

#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "football/resultmarks.h"
#include "tables/options.h"

namespace zelkor::tables {

struct TeamClickResult {
  bool done = false;           // false: an empty table, a row outside it or without a club
  int row = 0;                 // the standings row clicked: `vpliniemaintable`
  std::string team;            // its club's code and name: `vpechipacrttable`,
  std::string teamName;        //   `vpechipacrttabletxt`
  std::vector<int> gamesShown; // rows of the games list the grid shows
  int currentRecord = 0;       // the list record the grid opens on (0: the first)
  bool standingsColoured = false;  // a single-season selection

  // The chosen club, its row and the threshold used go into
  // `vpechipacrttable`, `vpechipacrttabletxt`, `vpliniemaintable` and
  // `vpelodifference` (nothing when the click changed nothing).
  void applyTo(ProgramState& state, int threshold) const;
};

// The club of standings row `row` (1-based, in the table's order).
TeamClickResult teamClick(Context& ctx, const TablesOptions& o, int row);
// The same for the club with this code wherever its row now stands.
TeamClickResult teamClickByCode(Context& ctx, const TablesOptions& o, std::string_view teamCode);
// A new market: the chosen club again, found by its code, so that a header
// sort in between does not hand the market to another club; before any
// club was chosen, the remembered row or else the first.
TeamClickResult marketChange(Context& ctx, const TablesOptions& o);

// The row of a club in the standings, 0 when it has none.
int standingsRowOf(const Table& standings, std::string_view teamCode);

// The mark of a game for a market of the list, from the chosen club's
// side: won, drawn or lost for the result market, happened or not for the
// others, none for a position that is no market.
football::ResultMark marketMark(Market market, football::Score score, football::Side side);

// The ELO threshold changed: every game of the list is flagged again for
// `teamCode`; returns the list record the grid opens on (0: the first).
int reflagElo(Context& ctx, std::string_view teamCode, int threshold);

// The record a club's games list opens on: the first game dated a week ago
// or later, shown 15 rows down when it stands further down than that.
int openingRecord(const Table& list, Date today);

}  // namespace zelkor::tables
