// The table engine in memory. The file side is dbf.cpp.
//
// Invariants:
//  1. Every column holds exactly n_ values and deleted_ n_ flags; record r
//     is element r - 1 everywhere.
//  2. A value is stored as the file would give it back: numbers rounded to
//     their decimals, text in the table's code page padded to its width.
//     A value that does not fit is refused before anything changes.
//  3. In a file-backed table every change reaches the file before the call
//     returns: a value is set in memory and then written to its record; an
//     append that cannot be written is taken back from memory; a whole-table
//     change is written as a new file renamed into place before memory
//     takes it. A change the file refuses (read-only, or a table whose
//     rewrite failed) is refused before memory changes.

#include "data/table.h"
#include "platform/parallel.h"
#include "platform/text.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <numeric>

#include "data/codepage.h"
#include "data/dbf.h"
#include "data/numfmt.h"

namespace zelkor {

using detail::Column;
using Kind = detail::Column::Kind;

namespace {

using text::lower;

Kind kindOf(FieldType t) {
  switch (t) {
    case FieldType::Character: return Kind::Text;
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::Double:
    case FieldType::Currency: return Kind::Number;
    case FieldType::Date: return Kind::Day;
    case FieldType::DateTime: return Kind::Stamp;
    case FieldType::Logical: return Kind::Logic;
    case FieldType::Memo: return Kind::Memo;
  }
  return Kind::Text;
}

int codePageOf(const TableFormat& f) { return codePageOfDriver(f.codePage); }

}  // namespace

namespace detail {
namespace {
constexpr size_t kHuge = size_t(2) << 20;
}

void* columnAllocate(size_t bytes) {
  if (bytes >= 2 * kHuge) {
    size_t rounded = (bytes + kHuge - 1) / kHuge * kHuge;
    // Huge pages were tried: the kernel's zeroing of them made loads slower
    // and erratic, so plain pages, first touched by the decoding threads.
    void* p = std::aligned_alloc(kHuge, rounded);
    if (!p) throw std::bad_alloc();
    return p;
  }
  void* p = std::malloc(bytes ? bytes : 1);
  if (!p) throw std::bad_alloc();
  return p;
}

void columnFree(void* p, size_t) { std::free(p); }
}  // namespace detail

bool sameName(std::string_view a, std::string_view b) { return text::equalsIgnoreCase(a, b); }

// ---- layout helpers ----
FieldDef C(std::string name, int width) { return {lower(name), FieldType::Character, width, 0}; }
FieldDef N(std::string name, int width, int decimals) { return {lower(name), FieldType::Numeric, width, decimals}; }
FieldDef F(std::string name, int width, int decimals) { return {lower(name), FieldType::Float, width, decimals}; }
FieldDef I(std::string name) { return {lower(name), FieldType::Integer, 4, 0}; }
FieldDef B(std::string name, int decimals) { return {lower(name), FieldType::Double, 8, decimals}; }
FieldDef Y(std::string name) { return {lower(name), FieldType::Currency, 8, 4}; }
FieldDef D(std::string name) { return {lower(name), FieldType::Date, 8, 0}; }
FieldDef T(std::string name) { return {lower(name), FieldType::DateTime, 8, 0}; }
FieldDef L(std::string name) { return {lower(name), FieldType::Logical, 1, 0}; }
FieldDef M(std::string name) { return {lower(name), FieldType::Memo, 4, 0}; }

// ---- construction ----

namespace {
void checkSchema(const std::string& table, Schema& schema) {
  for (size_t i = 0; i < schema.size(); ++i) {
    FieldDef& d = schema[i];
    d.name = lower(d.name);
    if (d.name.empty() || d.name.size() > 10)
      throw Failure(err::InvalidArgument, "Table " + table + ": field name \"" + d.name + "\" must have 1 to 10 characters");
    for (size_t j = 0; j < i; ++j)
      if (schema[j].name == d.name)
        throw Failure(err::InvalidArgument, "Table " + table + ": field " + d.name + " appears twice");
    switch (d.type) {
      case FieldType::Character:
        if (d.width < 1 || d.width > 254)
          throw Failure(err::InvalidArgument, "Table " + table + ": text field " + d.name + " must be 1 to 254 wide");
        d.decimals = 0;
        break;
      case FieldType::Numeric:
      case FieldType::Float:
        if (d.width < 1 || d.width > 20 || d.decimals < 0 || (d.decimals > 0 && d.decimals > d.width - 1))
          throw Failure(err::InvalidArgument, "Table " + table + ": number field " + d.name + " has a bad width");
        break;
      case FieldType::Integer: d.width = 4; d.decimals = 0; break;
      case FieldType::Double: d.width = 8; if (d.decimals < 0 || d.decimals > 18) d.decimals = 0; break;
      case FieldType::Currency: d.width = 8; d.decimals = 4; break;
      case FieldType::Date: d.width = 8; d.decimals = 0; break;
      case FieldType::DateTime: d.width = 8; d.decimals = 0; break;
      case FieldType::Logical: d.width = 1; d.decimals = 0; break;
      case FieldType::Memo:
        if (d.width != 4 && d.width != 10) d.width = 4;
        d.decimals = 0;
        break;
    }
  }
}

std::unique_ptr<Column> makeColumn(const FieldDef& d) {
  auto c = std::make_unique<Column>();
  c->kind = kindOf(d.type);
  c->width = d.width;
  return c;
}
}  // namespace

Table::Table(std::string name, Schema schema, TableFormat format)
    : name_(std::move(name)), schema_(std::move(schema)), format_(std::move(format)) {
  checkSchema(name_, schema_);
  for (const FieldDef& d : schema_) cols_.push_back(makeColumn(d));
  for (size_t i = 0; i < schema_.size(); ++i) byName_.emplace_back(schema_[i].name, int(i));
  std::sort(byName_.begin(), byName_.end());
  touch();
}

Table::~Table() = default;

// The moved-to table takes the records and their stamp; the emptied one
// gets a stamp of its own.
Table::Table(Table&& o) noexcept
    : name_(std::move(o.name_)), schema_(std::move(o.schema_)), format_(std::move(o.format_)),
      cols_(std::move(o.cols_)), deleted_(std::move(o.deleted_)), n_(o.n_), deletedCount_(o.deletedCount_),
      backing_(std::move(o.backing_)), version_(o.version_), structure_(o.structure_), byName_(std::move(o.byName_)) {
  o.n_ = 0;
  o.deletedCount_ = 0;
  o.touch();
}

Table& Table::operator=(Table&& o) noexcept {
  if (this == &o) return *this;
  name_ = std::move(o.name_);
  schema_ = std::move(o.schema_);
  format_ = std::move(o.format_);
  cols_ = std::move(o.cols_);
  deleted_ = std::move(o.deleted_);
  n_ = o.n_;
  deletedCount_ = o.deletedCount_;
  backing_ = std::move(o.backing_);
  version_ = o.version_;
  structure_ = o.structure_;
  byName_ = std::move(o.byName_);
  o.n_ = 0;
  o.deletedCount_ = 0;
  o.touch();
  return *this;
}

// Stamps come from one counter for every table of the process, so that a
// stamp names one state of one table.
namespace {
uint64_t nextStamp() {
  static std::atomic<uint64_t> stamps{0};
  return stamps.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

void Table::touch() { version_ = structure_ = nextStamp(); }

void Table::touchField(Field f) { version_ = col(f).changed = nextStamp(); }

Table Table::open(Files& files, const Path& dbf, OpenOptions options) {
  return detail::openDbf(files, dbf, options);
}

Table Table::create(Files& files, const Path& dbf, Schema schema, TableFormat format) {
  Table empty(dbf.stem().string(), std::move(schema), format);
  detail::writeDbf(files, dbf, empty, format, {});
  return detail::openDbf(files, dbf, {});
}

void Table::saveAs(Files& files, const Path& dbf) const { saveAs(files, dbf, format_); }

void Table::saveAs(Files& files, const Path& dbf, const TableFormat& format) const {
  detail::writeDbf(files, dbf, *this, format, rows());
}

Table Table::clone(std::string name) const { return copyRows(std::move(name), rows()); }

Table Table::emptyCopy(std::string name) const { return Table(std::move(name), schema_, format_); }

Path Table::path() const { return backing_ ? backing_->path() : Path(); }

// ---- schema ----

std::optional<Field> Table::findField(std::string_view name) const {
  // Names are stored in lower case and have at most 10 characters.
  if (name.empty() || name.size() > 10) return std::nullopt;
  char buf[10];
  for (size_t i = 0; i < name.size(); ++i) buf[i] = text::lowerAscii(name[i]);
  const std::string_view key(buf, name.size());
  auto it = std::lower_bound(byName_.begin(), byName_.end(), key,
                             [](const std::pair<std::string, int>& e, std::string_view k) { return e.first < k; });
  if (it != byName_.end() && it->first == key) return Field{it->second};
  return std::nullopt;
}

Field Table::field(std::string_view name) const {
  if (auto f = findField(name)) return *f;
  throw Failure(err::NotFound, "Table " + name_ + " has no field " + std::string(name));
}

void Table::badRecord(int rec) const {
  throw Failure(err::InvalidArgument,
                "Table " + name_ + " has no record " + std::to_string(rec) + " (it has " + std::to_string(n_) + ")");
}

void Table::badType(Field f, const char* wanted) const {
  throw Failure(err::DataTypeMismatch, "Field " + def(f).name + " of table " + name_ + " is not " + wanted);
}

void Table::badField(Field f) const {
  throw Failure(err::NotFound, "Table " + name_ + " has no field number " + std::to_string(f.index + 1));
}

std::vector<int> Table::rows() const {
  std::vector<int> out;
  out.reserve(size_t(count()));
  forEach([&](int r) { out.push_back(r); });
  return out;
}

// ---- reading ----

std::string Table::str(Field f, int rec) const {
  check(rec);
  const Column& c = col(f);
  if (c.kind == Kind::Text) {
    std::string_view bytes =
        text::trimRight({c.text.data() + size_t(rec - 1) * size_t(c.width), size_t(c.width)});
    if (def(f).binary) return std::string(bytes);
    return CodePage(codePageOf(format_)).decode(bytes);
  }
  if (c.kind == Kind::Memo) return std::string(text::trimRight(detail::memoText(c.memo[size_t(rec - 1)])));
  badType(f, "a text");
}

Date Table::date(Field f, int rec) const {
  check(rec);
  const Column& c = col(f);
  if (c.kind == Kind::Day) return Date::fromJulian(c.day[size_t(rec - 1)]);
  if (c.kind == Kind::Stamp) return c.stamp[size_t(rec - 1)].date;
  badType(f, "a date");
}

DateTime Table::dateTime(Field f, int rec) const {
  check(rec);
  const Column& c = col(f);
  if (c.kind == Kind::Stamp) return c.stamp[size_t(rec - 1)];
  if (c.kind == Kind::Day) return DateTime{Date::fromJulian(c.day[size_t(rec - 1)]), 0};
  badType(f, "a date and time");
}

bool Table::flag(Field f, int rec) const {
  check(rec);
  const Column& c = col(f);
  if (c.kind != Kind::Logic) badType(f, "a logical");
  return c.logic[size_t(rec - 1)] == 1;
}

bool Table::isNull(Field f, int rec) const {
  check(rec);
  const Column& c = col(f);
  return !c.null.empty() && c.null[size_t(rec - 1)] != 0;
}

Value Table::get(Field f, int rec) const {
  if (isNull(f, rec)) return std::monostate{};
  switch (col(f).kind) {
    case Kind::Text:
    case Kind::Memo: return str(f, rec);
    case Kind::Number: return num(f, rec);
    case Kind::Day: return date(f, rec);
    case Kind::Stamp: return dateTime(f, rec);
    case Kind::Logic: return flag(f, rec);
  }
  return std::monostate{};
}

std::string Table::text(Field f, int rec) const {
  if (isNull(f, rec)) return ".NULL.";
  const FieldDef& d = def(f);
  switch (col(f).kind) {
    case Kind::Text:
    case Kind::Memo: return str(f, rec);
    case Kind::Number: return numfmt::text(num(f, rec), d.type == FieldType::Numeric || d.type == FieldType::Float ? d.width : 20, d.decimals);
    case Kind::Day: return date(f, rec).toDmy();
    case Kind::Stamp: return dateTime(f, rec).toString();
    case Kind::Logic: {
      int8_t v = col(f).logic[size_t(rec - 1)];
      return v == 1 ? "T" : v == 0 ? "F" : "";
    }
  }
  return {};
}

const double* Table::numbers(Field f) const {
  const Column& c = col(f);
  if (c.kind != Kind::Number) badType(f, "a number");
  return c.number.data();
}

const char* Table::chars(Field f) const {
  const Column& c = col(f);
  if (c.kind != Kind::Text) badType(f, "a text");
  return c.text.data();
}

const int32_t* Table::days(Field f) const {
  const Column& c = col(f);
  if (c.kind != Kind::Day) badType(f, "a date");
  return c.day.data();
}

// ---- writing ----

namespace {
// The value a number field stores for v, or a Failure when it does not fit.
double storedNumber(const Table& t, const FieldDef& d, double v) {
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
}  // namespace

void Table::writable() const {
  if (backing_) backing_->checkWritable();
}

void Table::writeField(Field f, int rec) {
  touchField(f);
  if (backing_) backing_->writeField(*this, f, rec);
}

void Table::setNum(Field f, int rec, double v) {
  check(rec);
  writable();
  Column& c = col(f);
  if (c.kind != Kind::Number) badType(f, "a number");
  c.number[size_t(rec - 1)] = storedNumber(*this, def(f), v);
  if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
  writeField(f, rec);
}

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
    store(i, whole && v == std::floor(v) && v < up && -v < down ? v + 0.0 : storedNumber(t, d, v));
  }
}

// Stores the checked values of a field: values[i] (as stored) in
// number[recs[i] - 1], its null flag cleared. Everything through
// parameters: the caller's locals lie on a stack whose lines another
// thread writes.
void storeNumbers(const Table& t, const FieldDef& d, std::span<const double> values, const int* recs, double* number,
                  uint8_t* null) {
  storedNumbers(t, d, values, [=](size_t i, double v) {
    const size_t at = size_t(recs[i] - 1);
    number[at] = v;
    if (null) null[at] = 0;
  });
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
  for (size_t i = 0; i < recs.size(); ++i) {
    const size_t at = size_t(recs[i] - 1);
    c.number[at] = stored[i];
    if (!c.null.empty()) c.null[at] = 0;
    if (backing_) backing_->writeField(*this, f, recs[i]);
  }
}

void Table::setNums(std::span<const Field> fields, std::span<const int> recs,
                    std::span<const std::span<const double>> columns) {
  if (fields.size() != columns.size())
    throw Failure(err::InvalidArgument, "Table " + name_ + ": " + std::to_string(fields.size()) + " fields but " +
                                            std::to_string(columns.size()) + " columns");
  for (const auto& values : columns) countsAgree(name_, recs.size(), values.size());
  writable();
  for (size_t j = 0; j < fields.size(); ++j) {
    if (col(fields[j]).kind != Kind::Number) badType(fields[j], "a number");
    for (size_t k = 0; k < j; ++k)
      if (fields[k] == fields[j])
        throw Failure(err::InvalidArgument, "Table " + name_ + ": field " + def(fields[j]).name + " is given twice");
  }
  for (int r : recs) check(r);
  // Each field is checked on its own (another thread's, when the call is
  // large); the first field in the given order that fails is the one told.
  const unsigned threads = fields.size() * recs.size() < (size_t(1) << 16) ? 1 : threadsUpTo(8);
  std::vector<std::exception_ptr> failures(fields.size());
  parallelFor(fields.size(), threads, [&](size_t j) {
    try {
      storedNumbers(*this, def(fields[j]), columns[j], [](size_t, double) {});
    } catch (...) {
      failures[j] = std::current_exception();
    }
  });
  for (const std::exception_ptr& e : failures)
    if (e) std::rethrow_exception(e);
  for (Field f : fields) touchField(f);
  // Checked: the same work again stores them, each field in its own column.
  parallelFor(fields.size(), threads, [&](size_t j) {
    Column& c = *cols_[size_t(fields[j].index)];
    storeNumbers(*this, def(fields[j]), columns[j], recs.data(), c.number.data(), c.null.empty() ? nullptr : c.null.data());
  });
  if (backing_)
    for (Field f : fields)
      for (int r : recs) backing_->writeField(*this, f, r);
}

void Table::setTexts(Field f, std::span<const int> recs, std::string_view bytes) {
  writable();
  Column& c = col(f);
  if (c.kind != Kind::Text) badType(f, "a text");
  const size_t w = size_t(c.width);
  if (bytes.size() != recs.size() * w)
    throw Failure(err::InvalidArgument, "Table " + name_ + ": the texts for field " + def(f).name + " are not " +
                                            std::to_string(w) + " bytes each");
  for (int r : recs) check(r);
  for (char ch : bytes)
    if (static_cast<unsigned char>(ch) >= 0x80)
      throw Failure(err::InvalidArgument, "Table " + name_ + ": the texts for field " + def(f).name + " are not ASCII");
  touchField(f);
  for (size_t i = 0; i < recs.size(); ++i) {
    const size_t at = size_t(recs[i] - 1);
    std::memcpy(c.text.data() + at * w, bytes.data() + i * w, w);
    if (!c.null.empty()) c.null[at] = 0;
    if (backing_) backing_->writeField(*this, f, recs[i]);
  }
}

std::string Table::fit(Field f, std::string_view utf8) const {
  const Column& c = col(f);
  if (c.kind != Kind::Text) return std::string(utf8);
  if (def(f).binary) return std::string(utf8.substr(0, std::min(utf8.size(), size_t(c.width))));
  CodePage cp(codePageOf(format_));
  std::string encoded = cp.encode(utf8);
  if (encoded.size() > size_t(c.width)) encoded.resize(size_t(c.width));
  return cp.decode(encoded);
}

void Table::setStr(Field f, int rec, std::string_view utf8) {
  check(rec);
  writable();
  Column& c = col(f);
  if (c.kind == Kind::Memo) {
    c.memo[size_t(rec - 1)] = utf8.empty() ? nullptr : std::make_shared<const std::string>(utf8);
    if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
    writeField(f, rec);
    return;
  }
  if (c.kind != Kind::Text) badType(f, "a text");
  // ASCII reads the same in every code page: no conversion needed.
  bool ascii = true;
  for (char ch : utf8)
    if (static_cast<unsigned char>(ch) >= 0x80) {
      ascii = false;
      break;
    }
  std::string converted;
  std::string_view encoded = utf8;
  if (!ascii && !def(f).binary) {
    converted = CodePage(codePageOf(format_)).encode(utf8);
    encoded = converted;
  }
  size_t n = encoded.size();
  while (n > size_t(c.width) && encoded[n - 1] == ' ') --n;  // trailing blanks may go
  if (n > size_t(c.width))
    throw Failure(err::TextTooLong, "The text \"" + std::string(utf8) + "\" is too long for field " + def(f).name +
                                        " of table " + name_ + " (" + std::to_string(c.width) + " characters)");
  char* dst = c.text.data() + size_t(rec - 1) * size_t(c.width);
  std::memcpy(dst, encoded.data(), n);
  std::memset(dst + n, ' ', size_t(c.width) - n);
  if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
  writeField(f, rec);
}

void Table::setDate(Field f, int rec, Date d) {
  check(rec);
  writable();
  Column& c = col(f);
  if (c.kind == Kind::Day) {
    c.day[size_t(rec - 1)] = d.julian();
  } else if (c.kind == Kind::Stamp) {
    c.stamp[size_t(rec - 1)] = DateTime{d, 0};
  } else {
    badType(f, "a date");
  }
  if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
  writeField(f, rec);
}

void Table::setDateTime(Field f, int rec, DateTime t) {
  check(rec);
  writable();
  Column& c = col(f);
  if (c.kind == Kind::Stamp) {
    c.stamp[size_t(rec - 1)] = t;
  } else if (c.kind == Kind::Day) {
    c.day[size_t(rec - 1)] = t.date.julian();
  } else {
    badType(f, "a date and time");
  }
  if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
  writeField(f, rec);
}

void Table::setFlag(Field f, int rec, bool v) {
  check(rec);
  writable();
  Column& c = col(f);
  if (c.kind != Kind::Logic) badType(f, "a logical");
  c.logic[size_t(rec - 1)] = v ? 1 : 0;
  if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
  writeField(f, rec);
}

void Table::setNull(Field f, int rec, bool isNull) {
  check(rec);
  writable();
  Column& c = col(f);
  if (!def(f).nullable) {
    if (!isNull) return;
    throw Failure(err::DataTypeMismatch, "Field " + def(f).name + " of table " + name_ + " does not accept .NULL.");
  }
  c.null[size_t(rec - 1)] = isNull ? 1 : 0;
  writeField(f, rec);
}

namespace {
double toNumber(const Value& v) {
  if (auto d = std::get_if<double>(&v)) return *d;
  if (auto s = std::get_if<std::string>(&v)) return numfmt::parse(s->data(), int(s->size()));
  if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}
std::string toText(const Value& v) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto d = std::get_if<double>(&v)) return numfmt::text(*d, 20, std::floor(*d) == *d ? 0 : 4);
  if (auto d = std::get_if<Date>(&v)) return d->toDmy();
  if (auto t = std::get_if<DateTime>(&v)) return t->toString();
  if (auto b = std::get_if<bool>(&v)) return *b ? "T" : "F";
  return {};
}
}  // namespace

void Table::set(Field f, int rec, const Value& v) {
  if (std::holds_alternative<std::monostate>(v) && def(f).nullable) {
    setNull(f, rec, true);
    return;
  }
  switch (col(f).kind) {
    case Kind::Text:
    case Kind::Memo: setStr(f, rec, toText(v)); break;
    case Kind::Number: setNum(f, rec, toNumber(v)); break;
    case Kind::Day:
      if (auto d = std::get_if<Date>(&v)) setDate(f, rec, *d);
      else if (auto t = std::get_if<DateTime>(&v)) setDate(f, rec, t->date);
      else if (auto s = std::get_if<std::string>(&v)) setDate(f, rec, Date::parseDmy(*s).value_or(Date::fromDbf(*s)));
      else setDate(f, rec, Date());
      break;
    case Kind::Stamp:
      if (auto t = std::get_if<DateTime>(&v)) setDateTime(f, rec, *t);
      else if (auto d = std::get_if<Date>(&v)) setDateTime(f, rec, DateTime{*d, 0});
      else setDateTime(f, rec, DateTime{});
      break;
    case Kind::Logic:
      if (auto b = std::get_if<bool>(&v)) setFlag(f, rec, *b);
      else if (auto s = std::get_if<std::string>(&v)) setFlag(f, rec, !s->empty() && (s->front() == 'T' || s->front() == 't' || s->front() == 'Y' || s->front() == 'y'));
      else setFlag(f, rec, toNumber(v) != 0);
      break;
  }
}

// ---- records ----

void Table::growBy(int n, const std::vector<bool>* unset) {
  touch();
  size_t total = size_t(n_) + size_t(n);
  for (size_t i = 0; i < cols_.size(); ++i) {
    Column& c = *cols_[i];
    // Columns the caller fills in full need no blanks first.
    if (unset && (*unset)[i] && c.kind != Kind::Memo) {
      switch (c.kind) {
        case Kind::Text: c.text.resize(total * size_t(c.width)); break;
        case Kind::Number: c.number.resize(total); break;
        case Kind::Day: c.day.resize(total); break;
        case Kind::Stamp: c.stamp.resize(total); break;
        case Kind::Logic: c.logic.resize(total); break;
        case Kind::Memo: break;
      }
      continue;
    }
    switch (c.kind) {
      case Kind::Text: c.text.resize(total * size_t(c.width), ' '); break;
      case Kind::Number: c.number.resize(total, 0.0); break;
      case Kind::Day: c.day.resize(total, 0); break;
      case Kind::Stamp: c.stamp.resize(total); break;
      case Kind::Logic: c.logic.resize(total, 2); break;
      case Kind::Memo: c.memo.resize(total); break;
    }
  }
  for (size_t i = 0; i < schema_.size(); ++i)
    if (schema_[i].nullable) cols_[i]->null.resize(total, 0);
  deleted_.resize(total, 0);
  n_ = int(total);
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

// Copies one value between tables, text cut or padded to the target, with
// the number check of the target. Memory only: the caller writes the record.
struct TableAccess {
  static void copyValue(Table& dst, Field df, int drec, const Table& src, Field sf, int srec) {
    Column& d = dst.col(df);
    const Column& s = src.col(sf);
    const size_t di = size_t(drec - 1), si = size_t(srec - 1);
    if (!d.null.empty()) d.null[di] = s.null.empty() ? 0 : s.null[si];
    if (d.kind == s.kind) {
      switch (d.kind) {
        case Kind::Text: {
          const char* from = s.text.data() + si * size_t(s.width);
          char* to = d.text.data() + di * size_t(d.width);
          if (codePageOf(dst.format_) == codePageOf(src.format_) || dst.def(df).binary || src.def(sf).binary) {
            size_t n = std::min(s.width, d.width);
            std::memcpy(to, from, n);
            std::memset(to + n, ' ', size_t(d.width) - n);
          } else {
            std::string utf8 = src.str(sf, srec);
            std::string enc = CodePage(codePageOf(dst.format_)).encode(utf8);
            size_t n = std::min(enc.size(), size_t(d.width));
            std::memcpy(to, enc.data(), n);
            std::memset(to + n, ' ', size_t(d.width) - n);
          }
          return;
        }
        case Kind::Number: {
          const FieldDef& dd = dst.def(df);
          const FieldDef& sd = src.def(sf);
          double v = s.number[si];
          if (dd.type == sd.type && dd.width == sd.width && dd.decimals == sd.decimals) d.number[di] = v;
          else d.number[di] = storedNumber(dst, dd, v);
          return;
        }
        case Kind::Day: d.day[di] = s.day[si]; return;
        case Kind::Stamp: d.stamp[di] = s.stamp[si]; return;
        case Kind::Logic: d.logic[di] = s.logic[si]; return;
        case Kind::Memo: d.memo[di] = s.memo[si]; return;
      }
    }
    // Different kinds: through a value, text cut to the target.
    Value v = src.get(sf, srec);
    std::unique_ptr<detail::Backing> keep = std::move(dst.backing_);
    try {
      if (d.kind == Kind::Text) v = dst.fit(df, toText(v));
      dst.set(df, drec, v);
    } catch (...) {
      dst.backing_ = std::move(keep);
      throw;
    }
    dst.backing_ = std::move(keep);
  }

  // The runs of consecutive record numbers in rows, as (index into rows,
  // length): matches of one league lie together, so most copies are a few
  // long blocks; a list in another order is many short ones.
  using Runs = std::vector<std::pair<size_t, size_t>>;
  static Runs runsOf(const std::vector<int>& rows) {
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
  template <class T> static void gather(T* to, const T* from, size_t width, const std::vector<int>& rows,
                                        const Runs& runs) {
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
  static void copyColumn(Table& dst, Field df, int first, const Table& src, Field sf, const std::vector<int>& rows,
                         const Runs& runs) {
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
            char* to = d.text.data() + base * dw;
            if (dw == sw) {
              gather(to, s.text.data(), dw, rows, runs);
              return;
            }
            for (int r : rows) {
              std::memcpy(to, s.text.data() + size_t(r - 1) * sw, n);
              if (dw > n) std::memset(to + n, ' ', dw - n);
              to += dw;
            }
            return;
          }
          break;
        case Kind::Number:
          if (dd.type == sd.type && dd.width >= sd.width && dd.decimals == sd.decimals) {
            gather(d.number.data() + base, s.number.data(), 1, rows, runs);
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

  static void writeRecords(Table& t, int first, int count) {
    if (t.backing_ && count > 0) t.backing_->appended(t, first, count);
  }

  static void truncate(Table& t, int n) {
    t.touch();
    for (auto& cp : t.cols_) {
      Column& c = *cp;
      switch (c.kind) {
        case Kind::Text: c.text.resize(size_t(n) * size_t(c.width)); break;
        case Kind::Number: c.number.resize(size_t(n)); break;
        case Kind::Day: c.day.resize(size_t(n)); break;
        case Kind::Stamp: c.stamp.resize(size_t(n)); break;
        case Kind::Logic: c.logic.resize(size_t(n)); break;
        case Kind::Memo: c.memo.resize(size_t(n)); break;
      }
      if (!c.null.empty()) c.null.resize(size_t(n));
    }
    int gone = 0;
    for (size_t i = size_t(n); i < t.deleted_.size(); ++i) gone += t.deleted_[i] != 0;
    t.deleted_.resize(size_t(n));
    t.deletedCount_ -= gone;
    t.n_ = n;
  }

  // Appends records of src in memory (all or none), then writes them.
  static int appendRows(Table& dst, const Table& src, const std::vector<int>& rows,
                        const std::vector<Field>& blank = {}) {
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
      for (auto [df, sf] : m.pairs) copyColumn(dst, df, first, src, sf, rows, runs);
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

  static void permuteColumn(Column& c, const std::vector<int>& order) {
    switch (c.kind) {
      case Kind::Text: {
        detail::ColumnVector<char> out(order.size() * size_t(c.width));
        for (size_t i = 0; i < order.size(); ++i)
          std::memcpy(out.data() + i * size_t(c.width), c.text.data() + size_t(order[i] - 1) * size_t(c.width), size_t(c.width));
        c.text.swap(out);
        break;
      }
      case Kind::Number: c.number = pick(c.number, order); break;
      case Kind::Day: c.day = pick(c.day, order); break;
      case Kind::Stamp: c.stamp = pick(c.stamp, order); break;
      case Kind::Logic: c.logic = pick(c.logic, order); break;
      case Kind::Memo: {
        std::vector<detail::MemoText> out(order.size());
        for (size_t i = 0; i < order.size(); ++i) out[i] = std::move(c.memo[size_t(order[i] - 1)]);
        c.memo.swap(out);
        break;
      }
    }
    if (!c.null.empty()) c.null = pick(c.null, order);
  }

  // Reorders or filters the records to `order` (record numbers), in memory.
  // The columns of a large table move on several threads: a sort of a list
  // of half a million wide rows moves a gigabyte.
  static void permute(Table& t, const std::vector<int>& order) {
    t.touch();
    size_t rowBytes = 0;
    for (const auto& cp : t.cols_) rowBytes += cp->kind == Kind::Text ? size_t(cp->width) : 8;
    unsigned threads = order.size() * rowBytes < (32u << 20) ? 1 : threadsUpTo(8);
    parallelFor(t.cols_.size(), threads, [&](size_t k) { permuteColumn(*t.cols_[k], order); });
    std::vector<uint8_t> del(order.size());
    int deleted = 0;
    for (size_t i = 0; i < order.size(); ++i) deleted += (del[i] = t.deleted_[size_t(order[i] - 1)]) != 0;
    t.deleted_.swap(del);
    t.deletedCount_ = deleted;
    t.n_ = int(order.size());
  }

  template <class V> static V pick(const V& v, const std::vector<int>& order) {
    V out(order.size());
    for (size_t i = 0; i < order.size(); ++i) out[i] = v[size_t(order[i] - 1)];
    return out;
  }

  // A whole-table change: done on a copy, written as a new file, then taken.
  template <class Change> static void rewrite(Table& t, Change change) {
    if (!t.backing_) {
      change(t);
      return;
    }
    t.writable();
    Table copy = t.snapshot();
    change(copy);
    // On a failure the backing refuses every later change: the files hold
    // the old table or the new one, and memory the old.
    t.backing_->rewrite(copy);
    std::unique_ptr<detail::Backing> b = std::move(t.backing_);
    t.cols_ = std::move(copy.cols_);
    t.deleted_ = std::move(copy.deleted_);
    t.n_ = copy.n_;
    t.deletedCount_ = copy.deletedCount_;
    t.backing_ = std::move(b);
    t.touch();
  }
};

int Table::append() {
  writable();
  growBy(1);
  if (backing_) {
    try {
      backing_->appended(*this, n_, 1);
    } catch (...) {
      // Memory follows the file: without the record on disk it is gone.
      TableAccess::truncate(*this, n_ - 1);
      throw;
    }
  }
  return n_;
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

int Table::appendFilled(const std::function<void(Table&, int)>& fill) {
  writable();
  Table record = emptyCopy(name_);
  const int r = record.append();
  fill(record, r);
  return appendRecord(record, r);
}

void Table::updateRecord(int rec, const std::function<void(Table&, int)>& fill) {
  check(rec);
  writable();
  Table changed = copyRows(name_, {rec});
  fill(changed, 1);
  Table old = copyRows(name_, {rec});
  auto copyBack = [&](const Table& from) {
    for (int i = 0; i < fieldCount(); ++i) TableAccess::copyValue(*this, Field{i}, rec, from, Field{i}, 1);
  };
  std::unique_ptr<detail::Backing> keep = std::move(backing_);
  copyBack(changed);
  backing_ = std::move(keep);
  touch();
  if (!backing_) return;
  try {
    backing_->writeRecord(*this, rec);
  } catch (...) {
    keep = std::move(backing_);
    copyBack(old);
    backing_ = std::move(keep);
    throw;
  }
}

int Table::appendRecord(const Table& src, int srcRec) {
  src.check(srcRec);
  return TableAccess::appendRows(*this, src, {srcRec}) ? n_ : 0;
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

void Table::remove(int rec) {
  check(rec);
  if (deleted_[size_t(rec - 1)]) return;
  writable();
  if (backing_) backing_->writeDeleted(rec, true);
  deleted_[size_t(rec - 1)] = 1;
  ++deletedCount_;
  touch();
}

void Table::recall(int rec) {
  check(rec);
  if (!deleted_[size_t(rec - 1)]) return;
  writable();
  if (backing_) backing_->writeDeleted(rec, false);
  deleted_[size_t(rec - 1)] = 0;
  --deletedCount_;
  touch();
}

void Table::pack() {
  if (deletedCount_ == 0 && !backing_) return;
  std::vector<int> keep = rows();
  TableAccess::rewrite(*this, [&](Table& t) { TableAccess::permute(t, keep); });
}

void Table::zap() {
  TableAccess::rewrite(*this, [](Table& t) { TableAccess::truncate(t, 0); });
}

void Table::replaceContent(const Table& src) {
  if (&src == this) {
    pack();
    return;
  }
  std::vector<int> rows = src.rows();
  TableAccess::rewrite(*this, [&](Table& t) {
    TableAccess::truncate(t, 0);
    TableAccess::appendRows(t, src, rows);
  });
}

namespace {
bool sameSchema(const Schema& a, const Schema& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const FieldDef& x, const FieldDef& y) {
    return x.name == y.name && x.type == y.type && x.width == y.width && x.decimals == y.decimals &&
           x.nullable == y.nullable && x.binary == y.binary;
  });
}
}  // namespace

void Table::replaceContent(Table&& src) {
  if (&src == this) {
    pack();
    return;
  }
  if (src.backing_ || src.deletedCount_ != 0 || codePageOf(src.format_) != codePageOf(format_) ||
      !sameSchema(src.schema_, schema_)) {
    replaceContent(static_cast<const Table&>(src));
    return;
  }
  writable();
  // The records go to the file as this table's: failures name it.
  src.name_ = name_;
  // On a failure the backing refuses every later change: the files hold
  // the old table or the new one, and memory the old.
  if (backing_) backing_->rewrite(src);
  cols_.swap(src.cols_);
  deleted_.swap(src.deleted_);
  std::swap(n_, src.n_);
  std::swap(deletedCount_, src.deletedCount_);
  touch();
  TableAccess::truncate(src, 0);
}

// ---- order and copies ----

std::vector<int> Table::sortedRows(const std::vector<SortKey>& keys) const { return sortedRows(keys, rows()); }

std::vector<int> Table::sortedRows(const std::vector<SortKey>& keys, const std::vector<int>& rowsIn) const {
  std::vector<int> out = rowsIn;
  if (keys.empty()) return out;
  // One date or number key (the common sorts of lists by date, by a
  // count): sorted as (key, position) pairs, which keeps ties in order.
  if (keys.size() == 1 && (col(keys[0].field).kind == Kind::Day || col(keys[0].field).kind == Kind::Number)) {
    const Column& c = col(keys[0].field);
    const bool down = keys[0].descending;
    std::vector<std::pair<double, int>> keyed(out.size());
    bool inOrder = true;
    for (size_t i = 0; i < out.size(); ++i) {
      const size_t at = size_t(out[i] - 1);
      const double k = c.kind == Kind::Day ? double(c.day[at]) : c.number[at];
      keyed[i] = {down ? -k : k, int(i)};
      if (i > 0 && keyed[i].first < keyed[i - 1].first) inOrder = false;
    }
    if (inOrder) return out;
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i) out[i] = rowsIn[size_t(keyed[i].second)];
    return out;
  }
  std::vector<const Column*> cs;
  for (const SortKey& k : keys) cs.push_back(&col(k.field));
  auto cmp = [&](int a, int b) {
    const size_t ia = size_t(a - 1), ib = size_t(b - 1);
    for (size_t k = 0; k < keys.size(); ++k) {
      const Column& c = *cs[k];
      int r = 0;
      switch (c.kind) {
        case Kind::Text:
          r = std::memcmp(c.text.data() + ia * size_t(c.width), c.text.data() + ib * size_t(c.width), size_t(c.width));
          break;
        case Kind::Number: r = c.number[ia] < c.number[ib] ? -1 : c.number[ia] > c.number[ib] ? 1 : 0; break;
        case Kind::Day: r = c.day[ia] < c.day[ib] ? -1 : c.day[ia] > c.day[ib] ? 1 : 0; break;
        case Kind::Stamp: r = c.stamp[ia] < c.stamp[ib] ? -1 : c.stamp[ib] < c.stamp[ia] ? 1 : 0; break;
        case Kind::Logic: r = c.logic[ia] - c.logic[ib]; break;
        case Kind::Memo: r = detail::memoText(c.memo[ia]).compare(detail::memoText(c.memo[ib])); break;
      }
      if (r != 0) return keys[k].descending ? r > 0 : r < 0;
    }
    return false;
  };
  std::stable_sort(out.begin(), out.end(), cmp);
  return out;
}

Table Table::sortedCopy(std::string name, const std::vector<SortKey>& keys) const {
  return copyRows(std::move(name), sortedRows(keys));
}

void Table::sort(const std::vector<SortKey>& keys) {
  std::vector<int> order = sortedRows(keys);
  TableAccess::rewrite(*this, [&](Table& t) { TableAccess::permute(t, order); });
}

void Table::reorder(const std::vector<int>& order) {
  std::vector<uint8_t> seen(size_t(n_), 0);
  bool whole = order.size() == size_t(n_);
  for (size_t i = 0; whole && i < order.size(); ++i) {
    const int r = order[i];
    whole = r >= 1 && r <= n_ && !seen[size_t(r - 1)];
    if (whole) seen[size_t(r - 1)] = 1;
  }
  if (!whole) throw Failure(err::InvalidArgument, "The new order of " + name_ + " does not name every record once");
  TableAccess::rewrite(*this, [&](Table& t) { TableAccess::permute(t, order); });
}

Table Table::copyRows(std::string name, const std::vector<int>& rowsIn) const {
  for (int r : rowsIn) check(r);
  // Same schema: the columns copy over directly.
  Table out(std::move(name), schema_, format_);
  const std::vector<int>& order = rowsIn;
  for (size_t i = 0; i < cols_.size(); ++i) {
    const Column& s = *cols_[i];
    Column& d = *out.cols_[i];
    switch (s.kind) {
      case Kind::Text:
        d.text.resize(order.size() * size_t(s.width));
        for (size_t k = 0; k < order.size(); ++k)
          std::memcpy(d.text.data() + k * size_t(s.width), s.text.data() + size_t(order[k] - 1) * size_t(s.width), size_t(s.width));
        break;
      case Kind::Number: d.number = TableAccess::pick(s.number, order); break;
      case Kind::Day: d.day = TableAccess::pick(s.day, order); break;
      case Kind::Stamp: d.stamp = TableAccess::pick(s.stamp, order); break;
      case Kind::Logic: d.logic = TableAccess::pick(s.logic, order); break;
      case Kind::Memo: d.memo = TableAccess::pick(s.memo, order); break;
    }
    if (!s.null.empty()) d.null = TableAccess::pick(s.null, order);
  }
  out.deleted_.assign(order.size(), 0);
  out.n_ = int(order.size());
  out.deletedCount_ = 0;
  return out;
}

Table Table::copyTo(std::string name, const std::vector<std::string>& fields, const std::vector<int>& rowsIn) const {
  std::vector<int> order = rowsIn.empty() ? rows() : rowsIn;
  if (fields.empty()) return copyRows(std::move(name), order);
  Schema schema;
  for (const std::string& f : fields) schema.push_back(def(field(f)));
  Table out(std::move(name), std::move(schema), format_);
  TableAccess::appendRows(out, *this, order);
  return out;
}

Table Table::snapshot() const {
  Table out(name_, schema_, format_);
  for (size_t i = 0; i < cols_.size(); ++i) *out.cols_[i] = *cols_[i];
  out.deleted_ = deleted_;
  out.n_ = n_;
  out.deletedCount_ = deletedCount_;
  return out;
}

void Table::detach() { backing_.reset(); }

void Table::sync() {
  if (backing_) backing_->sync();
}

}  // namespace zelkor
