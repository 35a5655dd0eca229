// The table engine in memory: bulk writes, for the loops over long lists.
// The numbers or texts of many records in one call (setNums, setTexts),
// many blank records in one append (appendBlank), and the copies of many
// records between tables, fields matched by name and moved column by
// column (appendRecords, appendFrom, and the appends inside copyTo and
// replaceContent). Each call keeps invariants 2 and 3 (tablerecords.cpp)
// as a whole: a value that does not fit changes nothing (setNums and
// setTexts check every value before any is stored, an append of copies is
// taken back whole), nor does an append that the file refuses.

#include "data/table.h"
#include "platform/parallel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

#include "data/dbf.h"
#include "data/numfmt.h"
#include "data/tablecommon.h"
#include "platform/text.h"

namespace zelkor {

using detail::Column;
using detail::codePageOf;
using detail::storedNumber;
using Kind = detail::Column::Kind;

namespace {
// The values a number field stores for `values`, in turn, to `store(i,
// stored)`; the Failure of the first that does not fit.
template <class Store>
void storedNumbers(const Table& t, const FieldDef& d, std::span<const double> values, Store&& store) {
  // Whole numbers well inside a field without decimals (the flag columns
  // of long lists) take the bounds once for the call.
  const bool whole = (d.type == FieldType::Numeric || d.type == FieldType::Float) && d.decimals == 0 && d.width >= 1 && d.width <= 15;
  const double up = whole ? numfmt::powerOfTen(d.width) : 0, down = whole ? numfmt::powerOfTen(d.width - 1) : 0;
  for (size_t i = 0; i < values.size(); ++i) {
    const double v = values[i];
    // Inside the bounds (below 10^15) a value is whole when rounding it to
    // a whole number (adding 2^52 leaves no fraction) gives it again.
    store(i, whole && v < up && -v < down && (std::fabs(v) + 0x1p52) - 0x1p52 == std::fabs(v) ? v + 0.0
                                                                                             : storedNumber(t, d, v));
  }
}

// Stores a field's checked values: stored[i] in number[recs[i] - 1], its
// null flag cleared. Everything through parameters: the caller's locals
// lie on a stack whose lines another thread writes.
void storeNumbers(std::span<const double> stored, const int* recs, detail::NumberStore* number, uint8_t* null) {
  number->putRecords({recs, stored.size()}, stored.data());
  if (null)
    for (size_t i = 0; i < stored.size(); ++i) null[size_t(recs[i] - 1)] = 0;
}

void countsAgree(const std::string& table, size_t recs, size_t values) {
  if (recs != values)
    throw Failure(err::InvalidArgument, "Table " + table + ": " + std::to_string(recs) + " records but " +
                                            std::to_string(values) + " values");
}
}  // namespace

void Table::setNums(Field f, std::span<const int> recs, std::span<const double> values) {
  countsAgree(name_, recs.size(), values.size());
  writable();
  Column& c = col(f);
  if (c.kind != Kind::Number) badType(f, "a number");
  for (int r : recs) check(r);
  // Every value is checked before any is stored; the buffer stays with the
  // thread, so calls over large lists do not fault in fresh pages each time.
  thread_local std::vector<double> buffer;
  std::vector<double>& stored = buffer;
  stored.resize(values.size());
  storedNumbers(*this, def(f), values, [&](size_t i, double v) { stored[i] = v; });
  touchField(f);
  if (!backing_) {
    storeNumbers(stored, recs.data(), &c.number, c.null.empty() ? nullptr : c.null.data());
    return;
  }
  for (size_t i = 0; i < recs.size(); ++i) {
    const size_t at = size_t(recs[i] - 1);
    const double was = c.number[at];
    const uint8_t wasNull = c.null.empty() ? 0 : c.null[at];
    c.number.put(at, stored[i]);
    if (!c.null.empty()) c.null[at] = 0;
    try {
      backing_->writeField(*this, f, recs[i]);
    } catch (...) {
      // The records before it are written; this one keeps its old value.
      c.number.put(at, was);
      if (!c.null.empty()) c.null[at] = wasNull;
      throw;
    }
  }
}

void Table::setNums(std::span<const Field> fields, std::span<const int> recs,
                    std::span<const std::span<const double>> columns) {
  if (fields.size() != columns.size())
    throw Failure(err::InvalidArgument, "Table " + name_ + ": " + std::to_string(fields.size()) + " fields but " +
                                            std::to_string(columns.size()) + " columns");
  std::vector<NumberWrite> writes(fields.size());
  for (size_t j = 0; j < fields.size(); ++j) writes[j] = {fields[j], recs, columns[j]};
  setNums(writes);
}

void Table::setNums(std::span<const NumberWrite> writes) {
  size_t total = 0;
  for (const NumberWrite& w : writes) {
    countsAgree(name_, w.recs.size(), w.values.size());
    total += w.values.size();
  }
  writable();
  for (size_t j = 0; j < writes.size(); ++j) {
    if (col(writes[j].field).kind != Kind::Number) badType(writes[j].field, "a number");
    for (size_t k = 0; k < j; ++k)
      if (writes[k].field == writes[j].field)
        throw Failure(err::InvalidArgument,
                      "Table " + name_ + ": field " + def(writes[j].field).name + " is given twice");
  }
  // Fields given one list of records (the call of one list) check it once.
  for (size_t j = 0; j < writes.size(); ++j) {
    const std::span<const int> recs = writes[j].recs;
    if (j > 0 && recs.data() == writes[j - 1].recs.data() && recs.size() == writes[j - 1].recs.size()) continue;
    for (int r : recs) check(r);
  }
  // Each field is checked on its own (another thread's, when the call is
  // large), its stored values kept for the store; the first field in the
  // given order that fails is the one told.
  const unsigned threads = total < (size_t(1) << 16) ? 1 : threadsUpTo(8);
  std::vector<std::vector<double>> stored(writes.size());
  std::vector<std::exception_ptr> failures(writes.size());
  parallelFor(writes.size(), threads, [&](size_t j) {
    try {
      std::vector<double>& out = stored[j];
      out.resize(writes[j].values.size());
      storedNumbers(*this, def(writes[j].field), writes[j].values, [&out](size_t i, double v) { out[i] = v; });
    } catch (...) {
      failures[j] = std::current_exception();
    }
  });
  for (const std::exception_ptr& e : failures)
    if (e) std::rethrow_exception(e);
  for (const NumberWrite& w : writes) touchField(w.field);
  // A file-backed table keeps the old values: those not yet written when a
  // write fails go back, so memory holds what the file holds.
  std::vector<std::vector<double>> was;
  std::vector<std::vector<uint8_t>> wasNull;
  if (backing_) {
    for (const NumberWrite& w : writes) {
      const Column& c = col(w.field);
      was.emplace_back(w.recs.size());
      wasNull.emplace_back(c.null.empty() ? 0 : w.recs.size());
      for (size_t k = 0; k < w.recs.size(); ++k) {
        was.back()[k] = c.number[size_t(w.recs[k] - 1)];
        if (!c.null.empty()) wasNull.back()[k] = c.null[size_t(w.recs[k] - 1)];
      }
    }
  }
  // Checked: each field's stored values go into its own column.
  parallelFor(writes.size(), threads, [&](size_t j) {
    Column& c = *cols_[size_t(writes[j].field.index)];
    storeNumbers(stored[j], writes[j].recs.data(), &c.number, c.null.empty() ? nullptr : c.null.data());
  });
  if (!backing_) return;
  for (size_t j = 0; j < writes.size(); ++j)
    for (size_t k = 0; k < writes[j].recs.size(); ++k) {
      try {
        backing_->writeField(*this, writes[j].field, writes[j].recs[k]);
      } catch (...) {
        for (size_t jj = j; jj < writes.size(); ++jj) {
          Column& c = col(writes[jj].field);
          for (size_t kk = jj == j ? k : 0; kk < writes[jj].recs.size(); ++kk) {
            c.number.put(size_t(writes[jj].recs[kk] - 1), was[jj][kk]);
            if (!c.null.empty()) c.null[size_t(writes[jj].recs[kk] - 1)] = wasNull[jj][kk];
          }
        }
        throw;
      }
    }
}

void Table::setTexts(Field f, std::span<const int> recs, std::string_view bytes) {
  const TextWrite one[] = {{f, recs, bytes}};
  setTexts(one);
}

void Table::setTexts(std::span<const TextWrite> writes) {
  writable();
  size_t total = 0;
  for (size_t j = 0; j < writes.size(); ++j) {
    const TextWrite& w = writes[j];
    const Column& c = col(w.field);
    if (c.kind != Kind::Text) badType(w.field, "a text");
    if (w.bytes.size() != w.recs.size() * size_t(c.width))
      throw Failure(err::InvalidArgument, "Table " + name_ + ": the texts for field " + def(w.field).name +
                                              " are not " + std::to_string(c.width) + " bytes each");
    for (size_t k = 0; k < j; ++k)
      if (writes[k].field == w.field)
        throw Failure(err::InvalidArgument, "Table " + name_ + ": field " + def(w.field).name + " is given twice");
    for (int r : w.recs) check(r);
    total += w.bytes.size();
  }
  const unsigned threads = total < (size_t(1) << 18) ? 1 : threadsUpTo(8);
  std::vector<uint8_t> ascii(writes.size(), 0);
  parallelFor(writes.size(), threads, [&](size_t j) { ascii[j] = text::isAscii(writes[j].bytes) ? 1 : 0; });
  for (size_t j = 0; j < writes.size(); ++j)
    if (!ascii[j])
      throw Failure(err::InvalidArgument,
                    "Table " + name_ + ": the texts for field " + def(writes[j].field).name + " are not ASCII");
  for (const TextWrite& w : writes) touchField(w.field);
  auto store = [&](size_t j, size_t from, size_t to) {
    const TextWrite& w = writes[j];
    Column& c = *cols_[size_t(w.field.index)];
    const size_t width = size_t(c.width);
    uint8_t* null = c.null.empty() ? nullptr : c.null.data();
    c.text.putMany(w.recs.data() + from, to - from, w.bytes.data() + from * width);
    if (null)
      for (size_t i = from; i < to; ++i) null[size_t(w.recs[i] - 1)] = 0;
  };
  if (!backing_) {
    parallelFor(writes.size(), threads, [&](size_t j) { store(j, 0, writes[j].recs.size()); });
    return;
  }
  // Through to the file record by record: a write that fails leaves its
  // record's old text, the records before it written.
  std::string was;
  for (size_t j = 0; j < writes.size(); ++j) {
    const TextWrite& w = writes[j];
    Column& c = col(w.field);
    for (size_t i = 0; i < w.recs.size(); ++i) {
      const size_t at = size_t(w.recs[i] - 1);
      const uint8_t wasNull = c.null.empty() ? 0 : c.null[at];
      was.assign(c.text[at]);
      store(j, i, i + 1);
      try {
        backing_->writeField(*this, w.field, w.recs[i]);
      } catch (...) {
        c.text.put(at, was.data());
        if (!c.null.empty()) c.null[at] = wasNull;
        throw;
      }
    }
  }
}

namespace {
// How the fields of a source map onto a target's fields, by name.
struct FieldMap {
  std::vector<std::pair<Field, Field>> pairs;  // target, source
};

FieldMap mapFields(const Table& dst, const Table& src) {
  FieldMap m;
  for (int i = 0; i < dst.fieldCount(); ++i)
    if (auto s = src.findField(dst.schema()[size_t(i)].name)) m.pairs.push_back({Field{i}, *s});
  return m;
}
}  // namespace

// The runs of consecutive record numbers in rows, as (index into rows,
// length): matches of one league lie together, so most copies are a few
// long blocks; a list in another order is many short ones.
TableAccess::Runs TableAccess::runsOf(const std::vector<int>& rows) {
  Runs runs;
  size_t i = 0;
  while (i < rows.size()) {
    size_t j = i + 1;
    while (j < rows.size() && rows[j] == rows[j - 1] + 1) ++j;
    runs.emplace_back(i, j - i);
    i = j;
  }
  return runs;
}

// Element by element where the runs are short, block by block where they
// are long.
template <class T>
void TableAccess::gather(T* to, const T* from, size_t width, const std::vector<int>& rows, const Runs& runs) {
  if (runs.size() * 4 > rows.size()) {
    if (width == 1) {
      for (size_t i = 0; i < rows.size(); ++i) to[i] = from[size_t(rows[i] - 1)];
    } else {
      for (size_t i = 0; i < rows.size(); ++i) std::memcpy(to + i * width, from + size_t(rows[i] - 1) * width, width * sizeof(T));
    }
    return;
  }
  for (auto [at, len] : runs) std::memcpy(to + at * width, from + size_t(rows[at] - 1) * width, len * width * sizeof(T));
}

// One field of many records, column by column: the common cases (same
// kind, same code page, same number layout) copy without conversions.
void TableAccess::copyColumn(Table& dst, Field df, int first, const Table& src, Field sf, const std::vector<int>& rows,
                             const Runs& runs, detail::TextStore::RowMaps* maps) {
  Column& d = dst.col(df);
  const Column& s = src.col(sf);
  const FieldDef& dd = dst.def(df);
  const FieldDef& sd = src.def(sf);
  const bool sameNulls = d.null.empty() || s.null.empty();
  if (d.kind == s.kind && sameNulls) {
    const size_t base = size_t(first - 1);
    switch (d.kind) {
      case Kind::Text:
        if (codePageOf(dst.format_) == codePageOf(src.format_) || dd.binary || sd.binary) {
          const size_t dw = size_t(d.width), sw = size_t(s.width), n = std::min(dw, sw);
          if (dw == sw) {
            d.text.gather(base, s.text, rows, runs, maps);
            return;
          }
          if (d.text.rep() == detail::TextStore::Rep::Fixed) {
            char* to = d.text.writableBytes() + base * dw;
            for (int r : rows) {
              std::memcpy(to, s.text[size_t(r - 1)].data(), n);
              if (dw > n) std::memset(to + n, ' ', dw - n);
              to += dw;
            }
            return;
          }
          char padded[256];
          size_t at = base;
          for (int r : rows) {
            std::memcpy(padded, s.text[size_t(r - 1)].data(), n);
            if (dw > n) std::memset(padded + n, ' ', dw - n);
            d.text.put(at++, padded);
          }
          return;
        }
        break;
      case Kind::Number:
        if (dd.type == sd.type && dd.width >= sd.width && dd.decimals == sd.decimals) {
          d.number.gather(base, s.number, rows, runs);
          return;
        }
        break;
      case Kind::Day:
        gather(d.day.data() + base, s.day.data(), 1, rows, runs);
        return;
      default: break;
    }
  }
  int at = first;
  for (int r : rows) copyValue(dst, df, at++, src, sf, r);
}

void TableAccess::writeRecords(Table& t, int first, int count) {
  if (t.backing_ && count > 0) t.backing_->appended(t, first, count);
}

// Appends records of src in memory (all or none), then writes them.
int TableAccess::appendRows(Table& dst, const Table& src, const std::vector<int>& rows,
                            const std::vector<Field>& blank) {
  if (rows.empty()) return 0;
  dst.writable();
  FieldMap m = mapFields(dst, src);
  if (!blank.empty())
    std::erase_if(m.pairs, [&](const std::pair<Field, Field>& p) {
      return std::find(blank.begin(), blank.end(), p.first) != blank.end();
    });
  int first = dst.n_ + 1;
  std::unique_ptr<detail::Backing> keep = std::move(dst.backing_);
  try {
    std::vector<bool> filled(size_t(dst.fieldCount()), false);
    for (auto [df, sf] : m.pairs) filled[size_t(df.index)] = true;
    dst.growBy(int(rows.size()), &filled);
    const Runs runs = runsOf(rows);
    detail::TextStore::RowMaps maps;  // the columns that borrow share one map
    // Each field of the same kind on both sides goes into its own column
    // and nothing else, so a large copy takes several threads for them;
    // the others go through the table's setters, one at a time. A failure
    // is the first field's in the table's order, as one thread would meet it.
    std::vector<std::exception_ptr> failures(m.pairs.size());
    auto copy = [&](size_t j) {
      try {
        copyColumn(dst, m.pairs[j].first, first, src, m.pairs[j].second, rows, runs, &maps);
      } catch (...) {
        failures[j] = std::current_exception();
      }
    };
    std::vector<size_t> apart, together;
    for (size_t j = 0; j < m.pairs.size(); ++j) {
      const Kind k = dst.col(m.pairs[j].first).kind;
      (k == src.col(m.pairs[j].second).kind && k != Kind::Memo ? together : apart).push_back(j);
    }
    const unsigned threads = rows.size() * together.size() < (size_t(1) << 20) ? 1 : threadsUpTo(8);
    parallelFor(together.size(), threads, [&](size_t j) { copy(together[j]); });
    for (size_t j : apart) copy(j);
    for (const std::exception_ptr& e : failures)
      if (e) std::rethrow_exception(e);
  } catch (...) {
    truncate(dst, first - 1);
    dst.backing_ = std::move(keep);
    throw;
  }
  dst.backing_ = std::move(keep);
  dst.touch();
  try {
    writeRecords(dst, first, int(rows.size()));
  } catch (...) {
    truncate(dst, first - 1);
    throw;
  }
  return int(rows.size());
}

int Table::appendBlank(int count) {
  if (count < 0) throw Failure(err::InvalidArgument, "Table " + name_ + ": " + std::to_string(count) + " records to append");
  writable();
  const int first = n_ + 1;
  if (count == 0) return first;
  growBy(count);
  if (backing_) {
    try {
      backing_->appended(*this, first, count);
    } catch (...) {
      TableAccess::truncate(*this, first - 1);
      throw;
    }
  }
  return first;
}

int Table::appendRecords(const Table& src, const std::vector<int>& rows) {
  for (int r : rows) src.check(r);
  if (&src == this) {
    Table copy = copyRows(name_, rows);
    return TableAccess::appendRows(*this, copy, copy.rows());
  }
  return TableAccess::appendRows(*this, src, rows);
}

int Table::appendRecords(const Table& src, const std::vector<int>& rows, const std::vector<Field>& blank) {
  for (int r : rows) src.check(r);
  if (&src == this) {
    Table copy = copyRows(name_, rows);
    return TableAccess::appendRows(*this, copy, copy.rows(), blank);
  }
  return TableAccess::appendRows(*this, src, rows, blank);
}

int Table::appendFrom(const Table& src) {
  if (&src == this) {
    Table copy = clone(name_);
    return TableAccess::appendRows(*this, copy, copy.rows());
  }
  return TableAccess::appendRows(*this, src, src.rows());
}

int Table::appendFrom(const Table& src, const std::function<bool(int)>& keep) {
  std::vector<int> rows = src.select(keep);
  if (&src == this) {
    Table copy = copyRows(name_, rows);
    return TableAccess::appendRows(*this, copy, copy.rows());
  }
  return TableAccess::appendRows(*this, src, rows);
}

}  // namespace zelkor
