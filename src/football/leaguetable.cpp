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

namespace {
// x ranks before y.
bool ahead(const TeamCounts& x, const TeamCounts& y) {
  if (x.points() != y.points()) return x.points() > y.points();
  if (x.difference() != y.difference()) return x.difference() > y.difference();
  if (x.scored != y.scored) return x.scored > y.scored;
  return x.won > y.won;
}
}  // namespace

// The order of a stable sort by the four keys. A cup's set of clubs is
// every team of the data, most without a game: those all rank as a club
// with nothing counted does, so only the clubs with games are sorted and
// the others merged in at that key, in their own order.
std::vector<int> rankClubs(std::span<const TeamTables> clubs, TeamCounts TeamTables::*table) {
  std::vector<int> active, idle;
  for (size_t i = 0; i < clubs.size(); ++i) ((clubs[i].*table).played > 0 ? active : idle).push_back(int(i));
  std::stable_sort(active.begin(), active.end(),
                   [&](int a, int b) { return ahead(clubs[size_t(a)].*table, clubs[size_t(b)].*table); });
  const TeamCounts nothing;
  std::vector<int> order;
  order.reserve(clubs.size());
  size_t a = 0, i = 0;
  while (a < active.size() && ahead(clubs[size_t(active[a])].*table, nothing)) order.push_back(active[a++]);
  // Level with a club without games: by their places in `clubs`.
  while (a < active.size() && !ahead(nothing, clubs[size_t(active[a])].*table)) {
    while (i < idle.size() && idle[i] < active[a]) order.push_back(idle[i++]);
    order.push_back(active[a++]);
  }
  while (i < idle.size()) order.push_back(idle[i++]);
  while (a < active.size()) order.push_back(active[a++]);
  return order;
}

bool placeWindowAdmits(int gameSeason, int opponentPlace, int from, int to) {
  if (gameSeason < kFirstPlaceSeason || opponentPlace == 0) return true;
  return opponentPlace >= from && opponentPlace <= to;
}

}  // namespace zelkor::football
