#pragma once
// Stored numbers read as whole numbers, and the fields a stored table of
// the user's must have.
//
// A number field of a table from disk holds whatever its text reads as,
// within the width the file declares, which may be wider than the
// layout's: "1e300", "-99999999999" or a value that is not a number at
// all. `int(t.num(f, r))` of such a value is undefined behaviour, and a
// huge count or minute that does convert turns a loop into hours. The
// engines read every stored count, minute, kind, code and record number
// into an integer here instead (scripts/checkcasts finds a bare cast of a
// table number in them).
//
//   const int kind = storedInt(rules, fKind, r);                 // any int, else 0
//   const int home = storedInt(games, fScor1, r, kStoredGoals);  // -99 .. 999, else 0
//   const int src = requiredInt(games, fRec, r, {1, source.recordCount()});
//
// A value is cut toward zero as int() cuts it (storedRounded rounds it,
// halves away from zero, as std::lround does); one whose whole part lies
// outside the range, and one that is not a number, reads as `outside`,
// by default 0, the value a blank field reads. Where no value can stand
// in, requiredInt refuses it with a Failure naming the table, the field
// and the record.

#include <climits>
#include <cmath>
#include <string_view>

#include "data/table.h"

namespace zelkor {

// Both ends included.
struct WholeRange {
  int low = INT_MIN;
  int high = INT_MAX;
};

// The ranges the layouts' widths give the kinds that recur: a score or a
// goal count (`scor1` ... `scorp2`, N(3)), a minute (`minut`, `sortare`,
// N(3)), a game's statistic (`suth`, `corh`, `foulsh`, ... N(3)), a form
// (`formah`, N(4)), an ELO rating (`elohomeo`, N(5)). Sums and differences
// of many such values stay far inside an int.
inline constexpr WholeRange kStoredGoals{-99, 999};
inline constexpr WholeRange kStoredMinute{-99, 999};
inline constexpr WholeRange kStoredStatistic{-99, 999};
inline constexpr WholeRange kStoredForm{-999, 9999};
inline constexpr WholeRange kStoredElo{-9999, 99999};

// The whole part of v when it lies in `range`, else `outside`. Inline: the
// loops over the match table read a column's every record through it.
inline int wholeIn(double v, WholeRange range = {}, int outside = 0) {
  const double whole = std::trunc(v);
  // NaN fails both comparisons; the ends are whole numbers, exact as doubles.
  return whole >= double(range.low) && whole <= double(range.high) ? int(whole) : outside;
}

// Field f of record rec as a whole number in `range`, else `outside`.
inline int storedInt(const Table& t, Field f, int rec, WholeRange range = {}, int outside = 0) {
  return wholeIn(t.num(f, rec), range, outside);
}

// v rounded to the nearest whole number, halves away from zero, when that
// lies in `range`, else `outside`.
inline int roundedIn(double v, WholeRange range = {}, int outside = 0) {
  const double whole = std::round(v);
  return whole >= double(range.low) && whole <= double(range.high) ? int(whole) : outside;
}

// Field f of record rec rounded as roundedIn rounds it: for a stored
// value that is a percentage or an effect kept with decimals.
inline int storedRounded(const Table& t, Field f, int rec, WholeRange range = {}, int outside = 0) {
  return roundedIn(t.num(f, rec), range, outside);
}

// Field f of record rec as a whole number in `range`; anything else is a
// Failure (err::DataTypeMismatch) naming the table, the field and the
// record.
int requiredInt(const Table& t, Field f, int rec, WholeRange range = {});

// The field `name` of a stored table of the user's that a damaged or
// planted file may lack; without it the table is refused (a Failure of the
// kind Refusal, err::NotFound): "<what> cannot be used: the table has no
// field <name>.", `what` naming the table as the user knows it ("The saved
// filters (filtersu)").
Field requiredField(const Table& t, std::string_view name, std::string_view what);

}  // namespace zelkor
