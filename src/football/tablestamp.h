#pragma once
// When an index over a table must be built again: it keeps the stamp of
// the table it was built from and compares it with the table's stamp now.
//
// The stamp is the table's identity and a mark of its content. The mark is
// made by one function, stampOf(): for now the record count and a hash of
// one text field at 64 records spread over the table and at its last (the
// rule the league index follows), which sees a table replaced by an update
// or grown by appends but not a field changed in place. Once the tables
// count their changes the mark becomes that counter, and every change is
// seen. An index whose owner changes a record itself tells the index, which
// takes the new stamp (see the indexes' recordChanged()).

#include <cstdint>

#include "data/table.h"

namespace zelkor::football {

struct TableStamp {
  const Table* table = nullptr;
  uint64_t mark = 0;
  friend bool operator==(const TableStamp&, const TableStamp&) = default;
};

// `sampled`: the text field whose content the mark samples (the game code).
TableStamp stampOf(const Table& t, Field sampled);

}  // namespace zelkor::football
