#pragma once
// League tables as the data rank them: points, then goal difference, goals
// scored, wins, and the team code last so that every place is fixed.

#include <string>
#include <vector>

namespace zelkor::demodata {

struct TableRow {
  int team = -1;
  int played = 0, won = 0, drawn = 0, lost = 0, gf = 0, ga = 0;
  int points() const { return 3 * won + drawn; }
  void add(int scored, int conceded) {
    ++played;
    gf += scored;
    ga += conceded;
    if (scored > conceded) ++won;
    else if (scored == conceded) ++drawn;
    else ++lost;
  }
};

// Sorts rows best first. `key` gives each team's final tie-break (its code,
// or its index while codes are not given yet).
template <class Key> void rankRows(std::vector<TableRow>& rows, const Key& key);

}  // namespace zelkor::demodata

#include <algorithm>

namespace zelkor::demodata {
template <class Key> void rankRows(std::vector<TableRow>& rows, const Key& key) {
  std::stable_sort(rows.begin(), rows.end(), [&](const TableRow& a, const TableRow& b) {
    if (a.points() != b.points()) return a.points() > b.points();
    if (a.gf - a.ga != b.gf - b.ga) return a.gf - a.ga > b.gf - b.ga;
    if (a.gf != b.gf) return a.gf > b.gf;
    if (a.won != b.won) return a.won > b.won;
    return key(a.team) < key(b.team);
  });
}
}  // namespace zelkor::demodata
