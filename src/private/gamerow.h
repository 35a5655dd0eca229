#pragma once
// The computed fields a match-filter screen writes on every row of a game
// (`frmjuvet`, `frmexample04`, `frmquilp`): `codsteag` (the first two
// characters of `codmeci`), `datamecic` (the date, "dd/mm/yy"),
// `elodiff` (`elohomeo` - `eloawayo`), `formadif` (`formah` - `formaa`)
// and `result` (the ResultText, for a played game only). The match
// table's columns and the row table's fields are resolved once.

#include "data/table.h"
#include "private/customertable.h"

namespace zelkor::privatescreens {

class GameRowWriter {
 public:
  GameRowWriter(const Table& matches, const Table& rows);
  // Row `r` of `rows` for match record `rec`.
  void write(CustomerRows& rows, int r, int rec) const;

 private:
  const Table& m_;
  Field code_, state_, date_;
  NumberColumn s1_, s2_, p1_, p2_, eh_, ea_, fh_, fa_;
  Field codsteag_, datamecic_, elodiff_, formadif_, result_;
};

}  // namespace zelkor::privatescreens
