#pragma once
// The games of each team: for every team code, the records of the match
// table in which it is the home or the away side, newest first (of one day
// the later record first, as the last-N sample orders them), whatever the
// game's state. A page that walks a team's games reads its few hundred
// records instead of scanning the whole table; it still tests each
// record's state, season and venue itself, so what it finds is what a
// sequential scan finds.
//
// Built on first use and again when the table changed (its version,
// tablestamp.h). invalidate() forgets everything.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/table.h"
#include "football/tablestamp.h"

namespace zelkor::football {

class TeamIndex {
 public:
  // The visible records of `matches` whose `codechipa1` or `codechipa2`
  // is `team` (trimmed), newest first; empty for a team without games.
  // Valid until the next call for another table state.
  std::span<const int> games(const Table& matches, std::string_view team);
  void invalidate();
  // Builds now, when stale (a benchmark times the build apart).
  void sync(const Table& matches);

 private:
  void build(const Table& matches);

  TableStamp stamp_;
  // Codes of five digits by their value, others by their text: each a
  // slice [begin, end) of `records_`.
  std::vector<int> offsets_;  // size 100001 once built
  std::unordered_map<std::string, std::pair<int, int>> other_;
  std::vector<int> records_;
};

}  // namespace zelkor::football
