#pragma once
// Record numbers of the match and goal-event tables by league (the first
// four characters of the game code), so that a refresh reads the few
// thousand records of one league instead of the whole table. The lists are
// in record order, and a refresh still tests every condition on every
// record it reads, so the result is that of a sequential scan; the lists
// only leave out records of other leagues.
//
// Built on first use and again when the table changed identity, size or
// the codes at a sample of its records (a table reopened after an update
// may take the old one's place in memory); the writers of the match table
// change scores, names, odds and states, never a game's code.
// invalidate() forgets everything.

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/table.h"

namespace zelkor::tables {

class LeagueIndex {
 public:
  // The visible-or-deleted records of `t` whose code field starts with the
  // four digits of `league`; empty when none (or the code is no digits).
  const std::vector<int>& rows(const Table& t, Field code, std::string_view league);
  // The leagues that have records, as four-digit numbers ascending.
  const std::vector<int>& leagues(const Table& t, Field code);
  void invalidate();

 private:
  struct Built {
    const Table* table = nullptr;
    int records = -1;
    int field = -1;
    uint64_t sample = 0;
    std::vector<std::vector<int>> byLeague;  // by the code's four-digit value
    std::vector<int> leagues;
  };
  Built& get(const Table& t, Field code);
  Built matches_, events_;
};

// The numeric value of four digits, -1 when they are not all digits.
int leagueKey(std::string_view code);

}  // namespace zelkor::tables
