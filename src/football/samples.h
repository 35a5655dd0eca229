#pragma once
// Samples of a team's games. The last-N sample: the team's n newest played
// games at a venue, newest first; of two games of one day the later
// record first (the record order is the order the data gave them).
//
// The rows are records of a table with the match fields (`meciuri`,
// `lmeciuri`, a games list); a sample keeps record numbers, so the caller
// reads whatever fields it needs.

#include <string_view>
#include <vector>

#include "data/table.h"
#include "football/counting.h"

namespace zelkor::football {

// Newest first; of one day the later record first.
void sortNewestFirst(const Table& games, Field datameci, std::vector<int>& rows);

class LastGames {
 public:
  // Resolves the fields it reads (`datameci`, `stare`, `codechipa1`,
  // `codechipa2`) once.
  explicit LastGames(const Table& games);

  // Of `rows` (any order), the played games of `team` at `venue`: the n
  // newest, newest first. n = 0 takes them all.
  std::vector<int> of(std::string_view team, Venue venue, size_t n, std::vector<int> rows) const;

 private:
  const Table& games_;
  Field datameci_, stare_, home_, away_;
};

}  // namespace zelkor::football
