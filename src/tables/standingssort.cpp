#include "tables/standingssort.h"

#include <vector>

#include "tables/worktables.h"

namespace zelkor::tables {

void sortStandings(Context& ctx, StandingsSort column) {
  Table& st = ctx.tables().at(slot::clsgridtables);
  const StandingsFields s(st);
  std::vector<SortKey> keys;
  switch (column) {
    case StandingsSort::Place: keys = {{s.pct, true}, {s.gol, true}, {s.gm, true}, {s.mc, true}}; break;
    case StandingsSort::Team: keys = {{s.echipa, false}}; break;
    case StandingsSort::Played: keys = {{s.mj, true}}; break;
    case StandingsSort::Won: keys = {{s.mc, true}}; break;
    case StandingsSort::Drawn: keys = {{s.me, true}}; break;
    case StandingsSort::Lost: keys = {{s.mp, false}}; break;
    case StandingsSort::Scored: keys = {{s.gm, true}}; break;
    case StandingsSort::Conceded: keys = {{s.gp, false}}; break;
    case StandingsSort::Points: keys = {{s.pct, true}}; break;
  }
  st.sort(keys);
  int place = 0;
  st.forEach([&](int r) { st.setNum(s.loc, r, ++place); });
}

}  // namespace zelkor::tables
