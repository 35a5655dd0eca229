// The table engine in memory: opening and layout. Here a schema is
// checked and its columns laid out, tables are made (in memory, opened
// from a file or created as one, copied), fields are found by name, and
// every state of a table gets its stamp. The file side is dbf.cpp; the
// rest of the memory side has a file for each concern:
//  - tablerecords.cpp: the values of one record, read and written by
//    field handle, and one record appended, changed, removed or recalled;
//  - tablebulk.cpp: bulk writes, many values or records in one call;
//  - tablerewrite.cpp: whole-table rewrites, and the order of the sorts;
//  - tablecommon.h: what these files share.
//
// Invariants, numbered across those files and each stated once where it is
// kept: 1 here, 2 and 3 (stored values, write-through) in tablerecords.cpp,
// 4 (rewrites renamed into place) in tablerewrite.cpp.
//  1. Every column holds exactly n_ values and deleted_ n_ flags; record r
//     is element r - 1 everywhere.

#include "data/table.h"
#include "platform/text.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "data/dbf.h"
#include "data/tablecommon.h"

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

Field layoutField(const Schema& schema, std::string_view name, std::string_view layout) {
  for (size_t i = 0; i < schema.size(); ++i)
    if (sameName(schema[i].name, name)) return Field{int(i)};
  throw Failure(err::NotFound, "The table " + std::string(layout) + " has no field " + std::string(name));
}

const FieldDef& layoutFieldDef(const Schema& schema, std::string_view name, std::string_view layout) {
  return schema[size_t(layoutField(schema, name, layout).index)];
}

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

std::unique_ptr<Column> makeColumn(const FieldDef& d, bool compactTexts) {
  auto c = std::make_unique<Column>();
  c->kind = kindOf(d.type);
  c->width = d.width;
  if (c->kind == Kind::Number) c->number = detail::NumberStore(d);
  if (c->kind == Kind::Text) c->text = detail::TextStore(d.width, compactTexts);
  return c;
}
}  // namespace

namespace {
// Field handles are resolved by the hundred, so a name (at most 10
// characters) is kept padded with zeros to 15 bytes (the string's own
// terminating zero the 16th) and compared as two words.
std::string keyText(std::string_view lowerName) {
  std::string k(15, '\0');
  std::memcpy(k.data(), lowerName.data(), std::min(lowerName.size(), k.size()));
  return k;
}
struct NameKey {
  uint64_t high = 0, low = 0;
  static NameKey of(const char* sixteen) {
    NameKey k;
    std::memcpy(&k.high, sixteen, 8);
    std::memcpy(&k.low, sixteen + 8, 8);
    return k;
  }
  static NameKey of(const std::string& padded) { return of(padded.c_str()); }
  bool operator<(const NameKey& o) const { return high != o.high ? high < o.high : low < o.low; }
  bool operator==(const NameKey& o) const { return high == o.high && low == o.low; }
};
}  // namespace

Table::Table(std::string name, Schema schema, TableFormat format)
    : name_(std::move(name)), schema_(std::move(schema)), format_(std::move(format)) {
  checkSchema(name_, schema_);
  for (const FieldDef& d : schema_) cols_.push_back(makeColumn(d, format_.texts == TextStorage::Compact));
  // Each name is kept as its key (a longer one is never looked up:
  // findField refuses it).
  for (size_t i = 0; i < schema_.size(); ++i)
    if (schema_[i].name.size() <= 10) byName_.emplace_back(keyText(schema_[i].name), int(i));
  std::sort(byName_.begin(), byName_.end(),
            [](const auto& a, const auto& b) { return NameKey::of(a.first) < NameKey::of(b.first); });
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

size_t Table::bytesHeld() const {
  size_t b = deleted_.capacity();
  std::vector<const void*> maps;  // a map that borrowed columns share, once
  for (const auto& cp : cols_) {
    const Column& c = *cp;
    const size_t n = size_t(n_);
    switch (c.kind) {
      case Kind::Text:
        b += c.text.bytesHeld();
        if (const void* m = c.text.map(); m && std::find(maps.begin(), maps.end(), m) == maps.end()) {
          maps.push_back(m);
          b += c.text.mapBytes();
        }
        break;
      case Kind::Number: b += c.number.bytesPerRecord() * n; break;
      case Kind::Day: b += c.day.capacity() * sizeof(int32_t); break;
      case Kind::Stamp: b += c.stamp.capacity() * sizeof(DateTime); break;
      case Kind::Logic: b += c.logic.capacity(); break;
      case Kind::Memo:
        b += c.memo.capacity() * sizeof(detail::MemoText);
        for (const detail::MemoText& m : c.memo)
          if (m) b += m->capacity();
        break;
    }
    b += c.null.capacity();
  }
  return b;
}

// ---- schema ----

std::optional<Field> Table::findField(std::string_view name) const {
  // Names are stored in lower case and have at most 10 characters.
  if (name.empty() || name.size() > 10) return std::nullopt;
  char buf[16] = {};
  for (size_t i = 0; i < name.size(); ++i) buf[i] = text::lowerAscii(name[i]);
  const NameKey key = NameKey::of(buf);
  auto it = std::lower_bound(byName_.begin(), byName_.end(), key,
                             [](const std::pair<std::string, int>& e, const NameKey& k) { return NameKey::of(e.first) < k; });
  if (it != byName_.end() && NameKey::of(it->first) == key) return Field{it->second};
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

// ---- copies ----

Table Table::copyRows(std::string name, const std::vector<int>& rowsIn) const {
  for (int r : rowsIn) check(r);
  // Same schema: the columns copy over directly.
  Table out(std::move(name), schema_, format_);
  const std::vector<int>& order = rowsIn;
  detail::TextStore::RowMaps maps;  // borrowed columns share one map again
  for (size_t i = 0; i < cols_.size(); ++i) {
    const Column& s = *cols_[i];
    Column& d = *out.cols_[i];
    switch (s.kind) {
      case Kind::Text: d.text = s.text.picked(order, &maps); break;
      case Kind::Number: d.number = s.number.picked(order); break;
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

// ---- file maintenance ----

void Table::detach() { backing_.reset(); }

void Table::sync() {
  if (backing_) backing_->sync();
}

}  // namespace zelkor
