#pragma once
// When an index over a table must be built again: it keeps the stamp of
// the table it was built from and compares it with the table's stamp now.
// The stamp is the table's change counter (Table::version()), which every
// change of a record moves and which no other table shows, so a table
// replaced by an update differs too. An index whose owner changes a record
// itself may be told so and take the new stamp (the similar games'
// recordChanged()).

#include <cstdint>

#include "data/table.h"

namespace zelkor::football {

struct TableStamp {
  const Table* table = nullptr;
  uint64_t mark = 0;
  friend bool operator==(const TableStamp&, const TableStamp&) = default;
};

inline TableStamp stampOf(const Table& t) { return {&t, t.version()}; }

}  // namespace zelkor::football
