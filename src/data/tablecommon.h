#pragma once
// What the table engine's files (table.cpp, tablerecords.cpp, tablebulk.cpp,
// tablerewrite.cpp) share: the code page of a format, the number a field
// stores, and TableAccess, their reach into a Table's storage. Not an
// interface (table.h is the one): only those files include it.

#include <climits>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "data/codepage.h"
#include "data/numfmt.h"
#include "data/table.h"

namespace zelkor {

namespace detail {

inline int codePageOf(const TableFormat& f) { return codePageOfDriver(f.codePage); }

// The value a number field stores for v, or a Failure when it does not fit.
inline double storedNumber(const Table& t, const FieldDef& d, double v) {
  if (!std::isfinite(v))
    throw Failure(err::NumericOverflow, "The value for field " + d.name + " of table " + t.name() + " is not a number");
  switch (d.type) {
    case FieldType::Numeric:
    case FieldType::Float: {
      // A whole number well inside a field without decimals (flags, counts)
      // is stored as it is; the loops over large lists write millions.
      if (d.decimals == 0 && d.width <= 15 && v == std::floor(v) &&
          (v >= 0 ? v < numfmt::powerOfTen(d.width) : -v < numfmt::powerOfTen(d.width - 1)))
        return v + 0.0;
      double stored;
      if (!numfmt::fit(v, d.width, d.decimals, stored))
        throw Failure(err::NumericOverflow, "The value " + numfmt::text(v, 30, d.decimals) + " is too wide for field " + d.name +
                                                " of table " + t.name() + " (" + std::to_string(d.width) + "," +
                                                std::to_string(d.decimals) + ")");
      return stored;
    }
    case FieldType::Integer: {
      double r = std::round(v);
      if (r < double(INT32_MIN) || r > double(INT32_MAX))
        throw Failure(err::NumericOverflow, "The value is too large for the integer field " + d.name + " of table " + t.name());
      return r;
    }
    case FieldType::Currency: {
      double r = numfmt::roundTo(v, 4);
      if (std::fabs(r) > 9.2e14)
        throw Failure(err::NumericOverflow, "The value is too large for the currency field " + d.name + " of table " + t.name());
      return r;
    }
    default: return v;
  }
}

}  // namespace detail

// Each member is defined in the file of the concern it serves.
struct TableAccess {
  // tablerecords.cpp
  static void copyValue(Table& dst, Field df, int drec, const Table& src, Field sf, int srec);
  static void truncate(Table& t, int n);

  // tablebulk.cpp
  using Runs = std::vector<std::pair<size_t, size_t>>;
  static Runs runsOf(const std::vector<int>& rows);
  template <class T> static void gather(T* to, const T* from, size_t width, const std::vector<int>& rows,
                                        const Runs& runs);
  static void copyColumn(Table& dst, Field df, int first, const Table& src, Field sf, const std::vector<int>& rows,
                         const Runs& runs, detail::TextStore::RowMaps* maps = nullptr);
  static void writeRecords(Table& t, int first, int count);
  static int appendRows(Table& dst, const Table& src, const std::vector<int>& rows,
                        const std::vector<Field>& blank = {});

  // tablerewrite.cpp
  // A text column's new bytes go into `spare` when it has their size; its
  // old bytes are the spare after it.
  static void permuteColumn(detail::Column& c, const std::vector<int>& order,
                            detail::ColumnVector<char>* spare = nullptr, detail::TextStore::RowMaps* maps = nullptr);
  static void permute(Table& t, const std::vector<int>& order);
  template <class Change> static void rewrite(Table& t, Change change);

  // table.cpp and tablerewrite.cpp: the elements of v at the record
  // numbers of order, in that order.
  template <class V> static V pick(const V& v, const std::vector<int>& order) {
    V out(order.size());
    for (size_t i = 0; i < order.size(); ++i) out[i] = v[size_t(order[i] - 1)];
    return out;
  }
};

}  // namespace zelkor
