#include "football/leaguetable.h"

#include <algorithm>

#include "data/release.h"
#include "football/markets.h"

namespace zelkor::football {

void TeamCounts::add(Score s, Side side) {
  ++played;
  scored += s.of(side);
  conceded += s.against(side);
  switch (sideResult(s, side)) {
    case SideResult::Won: ++won; break;
    case SideResult::Drawn: ++drawn; break;
    case SideResult::Lost: ++lost; break;
  }
}

TeamCounts& TeamCounts::operator+=(const TeamCounts& o) {
  played += o.played;
  won += o.won;
  drawn += o.drawn;
  lost += o.lost;
  scored += o.scored;
  conceded += o.conceded;
  return *this;
}

std::vector<int> rankClubs(std::span<const TeamTables> clubs, TeamCounts TeamTables::*table) {
  std::vector<int> order(clubs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const TeamCounts& x = clubs[size_t(a)].*table;
    const TeamCounts& y = clubs[size_t(b)].*table;
    if (x.points() != y.points()) return x.points() > y.points();
    if (x.difference() != y.difference()) return x.difference() > y.difference();
    if (x.scored != y.scored) return x.scored > y.scored;
    return x.won > y.won;
  });
  return order;
}

bool placeWindowAdmits(int gameSeason, int opponentPlace, int from, int to) {
  if (gameSeason < kFirstPlaceSeason || opponentPlace == 0) return true;
  return opponentPlace >= from && opponentPlace <= to;
}

}  // namespace zelkor::football
