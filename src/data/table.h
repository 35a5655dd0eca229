#pragma once
// The table engine: a table is a schema and columnar storage of its
// records, in memory, optionally backed by a dBASE/FoxPro file to which
// every change is written at once. What a file-backed table promises its
// file (write-through, appends, memos, whole-table rewrites and their
// marker, a table that refuses changes after a failed rewrite) stands as
// the numbered list at the top of dbf.cpp.
//
// - Fields are resolved once to a `Field` handle, then read and written by
//   handle. Record numbers start at 1 and count deleted records; deleted
//   records are invisible to scans, counts, copies and sorts, and leave the
//   table on pack().
// - Text is UTF-8 in the interface; in storage it stays in the table's code
//   page (cp1252 unless the file says otherwise), so a field keeps its byte
//   width. raw() gives the stored bytes for fast comparisons of codes.
// - Numbers are kept as narrow as their field allows (NumberStore), texts
//   of a memory table may be kept compact (TextStorage): every read gives
//   what was stored, bit for bit; loops read a column through
//   numberColumn() and textColumn().
// - Values follow the file's rules in memory too: a number is rounded to
//   its field's decimals, and a value too wide for its field is a Failure
//   naming the field, never a silent truncation (fit() cuts text on
//   purpose).

#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/date.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace zelkor {

// ---- schema ----
enum class FieldType : char {
  Character = 'C',
  Numeric = 'N',
  Float = 'F',
  Integer = 'I',   // 4-byte binary integer
  Double = 'B',    // 8-byte binary double (Visual FoxPro)
  Currency = 'Y',  // 8-byte integer, 4 implied decimals
  Date = 'D',
  DateTime = 'T',
  Logical = 'L',
  Memo = 'M',
};

struct FieldDef {
  std::string name;  // lower case, at most 10 characters
  FieldType type = FieldType::Character;
  int width = 1;     // bytes in the record
  int decimals = 0;
  bool nullable = false;  // has a bit in _NullFlags (Visual FoxPro)
  bool binary = false;    // no code-page translation (Visual FoxPro)
};

using Schema = std::vector<FieldDef>;

// Layout helpers: fixed widths are filled in.
FieldDef C(std::string name, int width);
FieldDef N(std::string name, int width, int decimals = 0);
FieldDef F(std::string name, int width, int decimals = 0);
FieldDef I(std::string name);
FieldDef B(std::string name, int decimals = 0);
FieldDef Y(std::string name);
FieldDef D(std::string name);
FieldDef T(std::string name);
FieldDef L(std::string name);
FieldDef M(std::string name);

// A resolved field. Valid for the table it came from and for tables of the
// same schema.
struct Field {
  int index = -1;
  explicit operator bool() const { return index >= 0; }
  friend bool operator==(Field, Field) = default;
};
// The handle every table of `schema` gives the field `name`, before any
// such table exists (a grid's rules made ahead of its binding); a Failure
// naming `layout` when it has no such field.
Field layoutField(const Schema& schema, std::string_view name, std::string_view layout);
// The definition of the field `name` of `schema` (a copy of it keeps the
// width and decimals); a Failure naming `layout` when it has no such field.
const FieldDef& layoutFieldDef(const Schema& schema, std::string_view name, std::string_view layout);

// The on-disk flavour of a table.
enum class DbfKind : uint8_t {
  DBase3,        // 0x03 / 0x83 with a .dbt memo
  DBase4,        // 0x03 / 0x8B with a .dbt memo of dBASE IV blocks
  FoxPro2,       // 0x03 / 0xF5 with a .fpt memo, 10-character memo pointers
  VisualFoxPro,  // 0x30, .fpt memo, 4-byte binary memo pointers, backlink
};

// How a memory table keeps its text fields. A table of a file is always
// Fixed; a memory table's copies (clone, copyRows, emptyCopy, a sorted
// copy) keep their table's storage.
enum class TextStorage : uint8_t {
  Fixed,    // the field's width of bytes a record, one block a field
  // Each distinct text once, a record holding its number; a field copied
  // from a table's field of the same width (appendRecords, appendFrom)
  // refers to that field's bytes instead. For work tables of many rows
  // whose texts repeat or copy another table's.
  Compact,
};

struct TableFormat {
  DbfKind kind = DbfKind::VisualFoxPro;
  uint8_t codePage = 0x03;   // language driver byte: 0x03 = cp1252
  std::string backlink;      // Visual FoxPro: the database container's path
  int memoBlockSize = 64;    // .fpt block size; .dbt uses 512
  TextStorage texts = TextStorage::Fixed;  // in memory only; files are fixed
};

// A field value of any type, for generic copies and conditions.
using Value = std::variant<std::monostate, double, std::string, Date, DateTime, bool>;

struct SortKey {
  Field field;
  bool descending = false;
};

struct OpenOptions {
  bool readOnly = false;
  bool exclusive = false;   // an OS lock that other processes see
  // Given, a memo that cannot be read (its pointer outside the memo file,
  // the memo cut short or overlapping others, the memo file missing) opens
  // empty instead of refusing the table, and the records holding one are
  // listed here in record order; opened for writing, their pointers are
  // cleared in the file at once (a missing memo file made anew, empty), so
  // that no later memo lands where they point. Filled by the open, not
  // kept. Left null, such a table is refused as damaged (or its memo file
  // as missing).
  std::vector<int>* unreadableMemos = nullptr;
  // Given with unreadableMemos: set to whether it was the memo file itself
  // that was missing (made anew or read empty), not a memo in it.
  bool* memoFileMissing = nullptr;
};

namespace detail {
// Column buffers whose elements a plain resize(n) leaves unset, so that a
// load touches each page once, on the thread that decodes into it;
// resize(n, value) sets them as usual.
void* columnAllocate(size_t bytes);
void columnFree(void* p, size_t bytes);

template <class T>
struct ColumnAllocator {
  using value_type = T;
  ColumnAllocator() = default;
  template <class U> ColumnAllocator(const ColumnAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(columnAllocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { columnFree(p, n * sizeof(T)); }
  template <class U> void construct(U* p) { ::new (static_cast<void*>(p)) U; }
  template <class U, class... A> void construct(U* p, A&&... a) { ::new (static_cast<void*>(p)) U(std::forward<A>(a)...); }
  template <class U> bool operator==(const ColumnAllocator<U>&) const { return true; }
};

template <class T> using ColumnVector = std::vector<T, ColumnAllocator<T>>;

// A memo's text, shared between the records that hold the same text: the
// records of a file may point at one memo block, and copies of records
// share their memos. Null is the empty memo.
using MemoText = std::shared_ptr<const std::string>;
inline const std::string& memoText(const MemoText& m) {
  static const std::string empty;
  return m ? *m : empty;
}

// Storage of a number field's values. A Numeric or Float field at most 9
// wide (and every Integer field) keeps each value as the whole number k of
// its smallest unit, value = k / 10^decimals: 16 bits for fields at most 4
// wide (scores, counts), 32 bits up to 9 (prices, ratings); wider fields,
// Double and Currency keep doubles. A value that is no such k (a foreign
// file's extra decimals, a negative zero) stays exact beside the column
// under a mark that no k of the width reaches, so every read gives back the
// very double that was stored.
class NumberStore {
 public:
  enum class Rep : uint8_t { Wide, Short, Int };
  NumberStore();
  explicit NumberStore(const FieldDef& d);
  NumberStore(NumberStore&&) noexcept;
  NumberStore& operator=(NumberStore&&) noexcept;
  NumberStore(const NumberStore&);  // the values; no wide copy
  NumberStore& operator=(const NumberStore&);
  ~NumberStore();

  Rep rep() const { return rep_; }
  size_t size() const { return n_; }
  // A narrow column's whole numbers, value = k / 10^decimals() (the mark
  // below where the value is spilled), null for another kind: for writers
  // that encode them without making doubles.
  static constexpr int16_t kShortMark = INT16_MIN;
  static constexpr int32_t kIntMark = INT32_MIN;
  const int16_t* shortValues() const { return rep_ == Rep::Short ? short_.data() : nullptr; }
  const int32_t* intValues() const { return rep_ == Rep::Int ? int_.data() : nullptr; }
  int decimals() const { return decimals_; }
  double operator[](size_t i) const {
    switch (rep_) {
      case Rep::Short: {
        const int16_t k = short_[i];
        if (k == kShortMark) [[unlikely]] return spilled(i);
        return decimals_ ? double(k) / scale_ : double(k);
      }
      case Rep::Int: {
        const int32_t k = int_[i];
        if (k == kIntMark) [[unlikely]] return spilled(i);
        return decimals_ ? double(k) / scale_ : double(k);
      }
      case Rep::Wide: break;
    }
    return wide_[i];
  }
  // Stores v (a value as the field stores it) at i; safe from several
  // threads at once for different i.
  void put(size_t i, double v);
  // The same for many: element recs[k] - 1 takes values[k], in order.
  void putRecords(std::span<const int> recs, const double* values);
  // New elements unset (the caller sets them), or zero.
  void resize(size_t n);
  void resizeZero(size_t n);
  // The elements at the record numbers of order, in that order.
  NumberStore picked(const std::vector<int>& order) const;
  // Elements [base, base + rows.size()) take src's at the record numbers
  // of rows; runs are the stretches of consecutive rows.
  void gather(size_t base, const NumberStore& src, const std::vector<int>& rows,
              const std::vector<std::pair<size_t, size_t>>& runs);
  // Every value as a double: a narrow column's wide copy, made at the first
  // call and then kept in step with every change until the column goes.
  const double* wide() const;
  // Bytes held per record (the wide copy included), for the benchmarks.
  size_t bytesPerRecord() const;

 private:
  struct Spills;
  inline void putOne(size_t i, double v);
  double spilled(size_t i) const;
  void spill(size_t i, double v);
  void unspill(size_t i);
  void syncMirror(size_t from, size_t to);

  Rep rep_ = Rep::Wide;
  int decimals_ = 0;
  double scale_ = 1;
  double limit_ = 0;  // |k| below it fits
  size_t n_ = 0;
  ColumnVector<double> wide_;
  ColumnVector<int16_t> short_;
  ColumnVector<int32_t> int_;
  std::unique_ptr<Spills> spills_;
  mutable std::unique_ptr<ColumnVector<double>> mirror_;
};

// Storage of a text field's values: each element is exactly the field's
// width of padded bytes in the table's code page, in one of three forms.
// - Fixed: width bytes an element in one block. The block is shared by
//   the copies of the column and by the compact columns that refer to it,
//   and never changes while it is shared: a write, a growth or a cut of a
//   shared block first takes a block of its own, so a column that refers
//   to it keeps the texts it was given, and outlives the table it came
//   from (shared ownership).
// - Pooled: each distinct text once, in chunks that never move, and an
//   element the number of its text (4 bytes); number 0 is the blank text.
//   A pool is shared by copies of the column until one of them adds a text.
// - Borrowed: the element of another Fixed block, of the same width, that
//   each element is (the map shared by the columns copied in one call):
//   nothing a record but the map. A write or a growth first turns the
//   column Pooled.
// A compact store (a table's TextStorage::Compact) starts Pooled and
// borrows where a whole column is copied from one of the same width; a
// fixed one stays Fixed. Readers of one store may run on several threads;
// a writer is alone with it, as with every column.
class TextStore {
 public:
  enum class Rep : uint8_t { Fixed, Pooled, Borrowed };
  struct Block {
    ColumnVector<char> bytes;
  };
  using RowMap = std::shared_ptr<const ColumnVector<int32_t>>;
  // Distinct texts of one width, each at an address that never changes.
  class Pool {
   public:
    explicit Pool(size_t width);
    Pool(const Pool&);
    Pool& operator=(const Pool&) = delete;
    const char* at(uint32_t id) const {
      size_t chunk, offset;
      if (id < kFirst) {
        chunk = 0, offset = id;
      } else if (id < (uint32_t(1) << shift_)) {
        const int b = std::bit_width(id);
        chunk = size_t(b - kFirstShift), offset = id - (uint32_t(1) << (b - 1));
      } else {
        chunk = size_t(shift_ - kFirstShift) + (id >> shift_), offset = id & ((uint32_t(1) << shift_) - 1);
      }
      return chunks_[chunk].get() + offset * width_;
    }
    // The number of the text `bytes` (width bytes), added when new.
    uint32_t find(const char* bytes, uint32_t hash) const;  // kNone when absent
    // Brings the lines find() reads first into the cache: a long list of
    // texts is looked up a batch at a time, each batch's lines asked for
    // before the first of them is read.
    void prefetch(uint32_t hash) const;
    void prefetchText(uint32_t hash) const;
    uint32_t add(const char* bytes, uint32_t hash);
    uint32_t count() const { return count_; }
    size_t bytesHeld() const;
    static constexpr uint32_t kNone = UINT32_MAX;

   private:
    // Chunks of 16, 16, 32, 64, ... texts up to 2^shift_, then 2^shift_ each
    // (about 64 KB): a column of few texts holds little, one of many
    // wastes at most a chunk.
    static constexpr int kFirstShift = 4;
    static constexpr uint32_t kFirst = 1u << kFirstShift;
    size_t chunkSize(size_t chunk) const;
    void place(uint64_t slot);
    void grow();
    size_t width_;
    int shift_;
    uint32_t count_ = 0;
    size_t capacity_ = 0;  // texts the chunks take
    std::vector<std::unique_ptr<char[]>> chunks_;
    // Open addressing: a text's hash in the high half, its number + 1 in
    // the low half; 0 is free.
    std::vector<uint64_t> slots_;
  };
  // The maps of one call that copies or reorders several columns, so that
  // the borrowed columns of a table share one map again.
  class RowMaps {
   public:
    RowMap get(const void* from, const std::function<RowMap()>& make);
   private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
  };

  TextStore();
  TextStore(int width, bool compact);
  TextStore(const TextStore&);
  TextStore& operator=(const TextStore&);
  TextStore(TextStore&&) noexcept;
  TextStore& operator=(TextStore&&) noexcept;
  ~TextStore();

  Rep rep() const { return rep_; }
  bool compact() const { return compact_; }
  size_t size() const { return n_; }
  size_t width() const { return w_; }
  std::string_view operator[](size_t i) const {
    switch (rep_) {
      case Rep::Fixed: break;
      case Rep::Pooled: return {pool_->at(ids_[i]), w_};
      case Rep::Borrowed: return {from_ + size_t(map_[i]) * w_, w_};
    }
    return {fixed_ + i * w_, w_};
  }
  // Fixed: the block's bytes (null for an empty column); null otherwise.
  const char* fixedBytes() const { return rep_ == Rep::Fixed ? fixed_ : nullptr; }
  // Fixed: the bytes to write in place, the block this column's alone.
  char* writableBytes();
  // Element i takes `bytes`: width bytes, padded.
  void put(size_t i, const char* bytes);
  // Element recs[k] - 1 takes the k-th run of width bytes of `bytes`.
  void putMany(const int* recs, size_t count, const char* bytes);
  // New elements unset (a Fixed column's; the caller sets them) or blank.
  void resize(size_t n);
  void resizeBlank(size_t n);
  // The elements at the record numbers of order, in that order.
  TextStore picked(const std::vector<int>& order, RowMaps* maps = nullptr) const;
  // Elements [base, base + rows.size()) take src's (of the same width) at
  // the record numbers of rows; runs are the stretches of consecutive
  // rows. A compact column that is wholly these elements borrows them
  // from a Fixed or Borrowed src (the map from `maps` when given).
  void gather(size_t base, const TextStore& src, const std::vector<int>& rows,
              const std::vector<std::pair<size_t, size_t>>& runs, RowMaps* maps = nullptr);
  // Fixed storage for readers of contiguous bytes (Table::chars).
  void makeFixed();
  // Fixed: the block's bytes become `bytes` (as many as it holds); the old
  // ones come back when the block was this column's alone, else none.
  ColumnVector<char> replaceBytes(ColumnVector<char> bytes);
  // What the column holds itself: a Fixed block, a Pooled column's numbers
  // and pool; a Borrowed map is told apart (mapBytes), since the columns
  // of a call share it.
  size_t bytesHeld() const;
  const void* map() const { return rep_ == Rep::Borrowed ? map_ : nullptr; }
  size_t mapBytes() const { return rep_ == Rep::Borrowed ? rows_->size() * sizeof(int32_t) : 0; }

 private:
  void setFixed(std::shared_ptr<Block> block);
  void setPooled(std::shared_ptr<Pool> pool, ColumnVector<uint32_t> ids);
  void setBorrowed(std::shared_ptr<const Block> source, RowMap rows);
  void makePooled();
  uint32_t intern(const char* bytes);
  uint32_t intern(const char* bytes, uint32_t hash);
  void recache();

  Rep rep_ = Rep::Fixed;
  bool compact_ = false;
  size_t w_ = 0;
  size_t n_ = 0;
  // Fixed
  std::shared_ptr<Block> block_;
  const char* fixed_ = nullptr;
  // Pooled
  std::shared_ptr<Pool> pool_;
  ColumnVector<uint32_t> ids_;
  uint32_t last_ = 0;  // the text last written, tried first by the next write
  // Borrowed
  std::shared_ptr<const Block> source_;
  RowMap rows_;
  const char* from_ = nullptr;
  const int32_t* map_ = nullptr;
};

// Storage of one field: exactly one of the vectors is used, by kind.
struct Column {
  enum class Kind : uint8_t { Text, Number, Day, Stamp, Logic, Memo };
  Kind kind = Kind::Text;
  int width = 0;
  TextStore text;                  // Text
  NumberStore number;              // Number
  ColumnVector<int32_t> day;       // Day: Julian day numbers
  ColumnVector<DateTime> stamp;    // Stamp
  ColumnVector<int8_t> logic;      // Logic: 0 false, 1 true, 2 blank
  std::vector<MemoText> memo;      // Memo: UTF-8 (binary memos as stored)
  ColumnVector<uint8_t> null;      // nullable fields: 1 = null
  uint64_t changed = 0;            // the table's stamp at this field's last write
};
class Backing;
struct KeptValue;
}  // namespace detail

// A number field's values for fast loops, element [rec - 1], read from the
// column's own storage (no copy). It stays valid, and shows every later
// change, for the life of the table it came from.
class NumberColumn {
 public:
  NumberColumn() = default;
  explicit NumberColumn(const detail::NumberStore* store) : store_(store) {}
  template <class I>
  double operator[](I i) const {
    static_assert(std::is_integral_v<I>);
    return (*store_)[size_t(i)];
  }
  explicit operator bool() const { return store_ != nullptr; }
  // The column's storage, for writers that take a narrow column's whole
  // numbers (NumberStore::shortValues()).
  const detail::NumberStore* store() const { return store_; }

 private:
  const detail::NumberStore* store_ = nullptr;
};

// A text field's values for fast loops, element [rec - 1]: the field's
// width of padded bytes, as raw() gives them, read from the column's own
// storage (no copy) whatever its form. It stays valid, and shows every
// later change, for the life of the table it came from; a view it gives
// stays valid until that element is written or the table changes shape.
class TextColumn {
 public:
  TextColumn() = default;
  explicit TextColumn(const detail::TextStore* store) : store_(store) {}
  template <class I>
  std::string_view operator[](I i) const {
    static_assert(std::is_integral_v<I>);
    return (*store_)[size_t(i)];
  }
  explicit operator bool() const { return store_ != nullptr; }
  size_t width() const { return store_->width(); }

 private:
  const detail::TextStore* store_ = nullptr;
};

class Table {
 public:
  // ---- making tables ----
  // A table in memory only (work and scratch tables).
  Table(std::string name, Schema schema, TableFormat format = {});
  ~Table();
  Table(Table&&) noexcept;
  Table& operator=(Table&&) noexcept;
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // Opens a .dbf (with its memo file) for reading and write-through.
  static Table open(Files& files, const Path& dbf, OpenOptions options = {});
  // Creates an empty file-backed table, replacing any file of that name.
  static Table create(Files& files, const Path& dbf, Schema schema, TableFormat format = {});
  // Writes the visible records to a new file (atomically); this table is
  // not changed and stays where it was. A whole file without memos is
  // encoded a round of 256 KB batches at a time on up to eight threads once
  // it passes 4 MB (the bytes are those of the one-thread encoder; a
  // failure is the first failing batch's), each round's bytes handed to the
  // system's writeback before the rename's sync and written on a thread of
  // their own while the next round is encoded. A table far larger than it
  // need be in memory at once is written and read a block at a time
  // instead (data/tablestream.h).
  void saveAs(Files& files, const Path& dbf) const;
  void saveAs(Files& files, const Path& dbf, const TableFormat& format) const;
  // The same schema and visible records, in memory.
  Table clone(std::string name) const;
  // An empty memory table of the same schema.
  Table emptyCopy(std::string name) const;

  // ---- what it is ----
  const std::string& name() const { return name_; }
  const Schema& schema() const { return schema_; }
  const TableFormat& format() const { return format_; }
  int fieldCount() const { return int(schema_.size()); }
  bool onDisk() const { return backing_ != nullptr; }
  // The bytes its records hold in memory, for the benchmarks: every
  // column's own storage (a number column's wide copy included, another
  // table's texts that a compact column refers to not).
  size_t bytesHeld() const;
  Path path() const;  // empty for memory tables
  // A stamp of the records: every change of a record (a value set, an
  // append, a removal or recall, a pack, zap, sort or other rewrite) moves
  // it, and no two tables, nor two states of one table, show the same
  // stamp, so a table reopened in another's place differs too. Indexes
  // over a table keep the stamp they were built at and compare it.
  uint64_t version() const { return version_; }
  // A stamp of one field's values: it moves with every write of that field
  // and with every change of the records as a whole (append, removal,
  // pack, sort, rewrite), but not with writes of other fields.
  uint64_t fieldVersion(Field f) const {
    if (f.index < 0 || f.index >= int(cols_.size())) badField(f);
    return std::max(structure_, cols_[size_t(f.index)]->changed);
  }

  Field field(std::string_view name) const;               // Failure err::NotFound
  std::optional<Field> findField(std::string_view name) const;
  const FieldDef& def(Field f) const { return schema_.at(size_t(f.index)); }

  // ---- records ----
  int recordCount() const { return n_; }         // deleted ones included
  int count() const { return n_ - deletedCount_; }  // visible records
  bool empty() const { return count() == 0; }
  bool isDeleted(int rec) const { check(rec); return deleted_[size_t(rec - 1)] != 0; }

  template <class F> void forEach(F&& f) const {
    for (int r = 1; r <= n_; ++r)
      if (!deleted_[size_t(r - 1)]) f(r);
  }
  template <class P> int countIf(P&& p) const {
    int c = 0;
    forEach([&](int r) { if (p(r)) ++c; });
    return c;
  }
  template <class P> double sumIf(Field f, P&& p) const {
    double s = 0;
    forEach([&](int r) { if (p(r)) s += num(f, r); });
    return s;
  }
  template <class P> std::vector<int> select(P&& p) const {
    std::vector<int> out;
    forEach([&](int r) { if (p(r)) out.push_back(r); });
    return out;
  }
  // The first visible record from `from` on that satisfies p; 0 if none.
  template <class P> int locate(P&& p, int from = 1) const {
    for (int r = from < 1 ? 1 : from; r <= n_; ++r)
      if (!deleted_[size_t(r - 1)] && p(r)) return r;
    return 0;
  }
  std::vector<int> rows() const;  // visible record numbers, in order

  // ---- reading values ----
  double num(Field f, int rec) const {             // N F I B Y; blank = 0
    check(rec);
    const detail::Column& c = col(f);
    if (c.kind != detail::Column::Kind::Number) badType(f, "a number");
    return c.number[size_t(rec - 1)];
  }
  std::string str(Field f, int rec) const;        // C and M; trailing blanks removed
  std::string_view raw(Field f, int rec) const {  // C: the stored bytes, padded
    check(rec);
    const detail::Column& c = col(f);
    if (c.kind != detail::Column::Kind::Text) badType(f, "a text");
    return c.text[size_t(rec - 1)];
  }
  Date date(Field f, int rec) const;              // D, or the day of a T
  DateTime dateTime(Field f, int rec) const;      // T, or a D at midnight
  bool flag(Field f, int rec) const;              // L: true only for "T"/"Y"
  bool isNull(Field f, int rec) const;
  Value get(Field f, int rec) const;
  // The value as text for display and exports: numbers as the file writes
  // them (trimmed), dates dd/mm/yyyy, logicals "T"/"F".
  std::string text(Field f, int rec) const;

  // Column access for fast loops: element [rec - 1].
  NumberColumn numberColumn(Field f) const;  // N F I B Y
  // The same as doubles in memory: for a narrow column (see NumberStore) a
  // wide copy of 8 bytes a record, made at the first call and kept for the
  // table's life; loops over large tables take numberColumn().
  const double* numbers(Field f) const;     // N F I B Y
  TextColumn textColumn(Field f) const;     // C
  // C: width bytes per record, contiguous. A compact column (TextStorage)
  // is turned into fixed-width storage first, for the table's life, which
  // costs what its storage saves: loops take textColumn(). Not while other
  // threads read the table.
  const char* chars(Field f) const;
  const int32_t* days(Field f) const;       // D: Julian day numbers (0 = empty)

  // ---- writing values (written through to the file) ----
  void setNum(Field f, int rec, double v);
  void setStr(Field f, int rec, std::string_view utf8);
  void setDate(Field f, int rec, Date d);
  void setDateTime(Field f, int rec, DateTime t);
  void setFlag(Field f, int rec, bool v);
  void setNull(Field f, int rec, bool isNull = true);
  void set(Field f, int rec, const Value& v);  // converts between kinds
  // Many records at once, for loops over large tables: field f of record
  // recs[i] takes values[i], each checked as setNum checks it (a value too
  // wide stops the call before anything changes).
  void setNums(Field f, std::span<const int> recs, std::span<const double> values);
  // The same for several fields of the same records: fields[j] of record
  // recs[i] takes columns[j][i]. Every value of every field is checked
  // before any is stored (a value too wide is the Failure of the first
  // such field); a large call checks and stores the fields on several
  // threads.
  void setNums(std::span<const Field> fields, std::span<const int> recs,
               std::span<const std::span<const double>> columns);
  // The same for fields that each take records of their own: writes[j]'s
  // field of record writes[j].recs[i] takes writes[j].values[i]. Checked
  // and stored as above, each value worked out once.
  struct NumberWrite {
    Field field;
    std::span<const int> recs;
    std::span<const double> values;
  };
  void setNums(std::span<const NumberWrite> writes);
  // Text field f of record recs[i] takes the i-th run of the field's width
  // in `bytes`: plain ASCII, blank-padded by the caller.
  void setTexts(Field f, std::span<const int> recs, std::string_view bytes);
  // The same for several text fields, each with records of its own: every
  // field's bytes are checked before any is stored (the first field in the
  // given order that fails is the one told); a large call checks and
  // stores the fields on several threads.
  struct TextWrite {
    Field field;
    std::span<const int> recs;
    std::string_view bytes;
  };
  void setTexts(std::span<const TextWrite> writes);
  // `utf8` cut to the field's width (the encoded bytes), on purpose.
  std::string fit(Field f, std::string_view utf8) const;

  // ---- changing records ----
  int append();                          // a blank record; its number
  // `count` blank records in one write (a file-backed table writes them
  // as append() does, all or none); the first one's number.
  int appendBlank(int count);
  // One record whose values `fill` sets on a blank record in memory
  // (through the handles of this table), appended in one write: a crash
  // leaves the whole record or none, never a blank or half-filled one. A
  // Failure inside fill appends nothing. Its number.
  int appendFilled(const std::function<void(Table& record, int rec)>& fill);
  // Several fields of record `rec` changed together: `fill` sets them on a
  // copy of the record (through the handles of this table), and the record
  // is written in one write, its new memos first. A crash leaves the old
  // record or the new one, never a mix; a Failure inside fill or in the
  // write leaves the record as it was.
  void updateRecord(int rec, const std::function<void(Table& record, int rec)>& fill);
  // Several records changed together, with the same promise: `fill` sets
  // their fields on a copy whose record k is recs[k - 1] (through the
  // handles of this table), and the records are written in one step. A
  // crash leaves them all old or all new; a Failure inside fill or in the
  // write leaves them as they were. Consecutive records (in that order)
  // are one write; any others go through a rewrite of the whole file that
  // keeps every record at its number, deleted ones flagged. Each record
  // once, else a Failure before anything changes.
  void updateRecords(const std::vector<int>& recs, const std::function<void(Table& records)>& fill);
  // Several records flagged deleted together, in one step as
  // updateRecords writes them: a crash leaves all flagged or none.
  void removeRecords(const std::vector<int>& recs);
  // Appends one record of `src` matching fields by name; text is cut or
  // padded to the target width, a number too wide for its target is a
  // Failure naming the field.
  int appendRecord(const Table& src, int srcRec);
  // The given records of src, in that order, matched by name. A compact
  // text field that a whole column copies from a field of the same width
  // refers to that field's bytes, by shared ownership, so the copy
  // outlives its source; a shared block is never changed (a write, a
  // growth or a cut first takes a block of its own).
  int appendRecords(const Table& src, const std::vector<int>& rows);
  // The same, leaving the fields `blank` of this table blank (fields that
  // none of its readers needs).
  int appendRecords(const Table& src, const std::vector<int>& rows, const std::vector<Field>& blank);
  // Every visible record of src (that satisfies keep), matched by name.
  int appendFrom(const Table& src);
  int appendFrom(const Table& src, const std::function<bool(int)>& keep);
  void remove(int rec);                  // mark deleted
  void recall(int rec);
  void pack();                           // drop deleted records
  void zap();                            // drop every record
  // Replaces every record by the visible records of src (same schema
  // names), as one whole-table rewrite.
  void replaceContent(const Table& src);
  // The same from a table made for it: when src has this table's schema
  // and code page and no deleted records, its columns are taken rather
  // than copied, and src is left empty.
  void replaceContent(Table&& src);

  // ---- copies and order ----
  // Visible records in the order of the keys; stable, so ties keep record
  // order.
  std::vector<int> sortedRows(const std::vector<SortKey>& keys) const;
  std::vector<int> sortedRows(const std::vector<SortKey>& keys, const std::vector<int>& rows) const;
  Table sortedCopy(std::string name, const std::vector<SortKey>& keys) const;
  // Re-sorts this table: the sorted records replace its content.
  void sort(const std::vector<SortKey>& keys);
  // Puts the records in `order`, which names every record once (deleted
  // ones too); anything else is a Failure before anything changes.
  void reorder(const std::vector<int>& order);
  // A memory table with the named fields (all when empty) and the given
  // records (all visible when empty), in that order.
  Table copyTo(std::string name, const std::vector<std::string>& fields = {},
               const std::vector<int>& rows = {}) const;
  Table copyRows(std::string name, const std::vector<int>& rows) const;

  // ---- file maintenance ----
  // Drops the link to the file: the table goes on in memory only.
  void detach();
  // Flushes the file's buffers to disk.
  void sync();

 private:
  friend struct TableAccess;
  friend struct DbfAccess;
  void check(int rec) const {
    if (rec < 1 || rec > n_) badRecord(rec);
  }
  [[noreturn]] void badRecord(int rec) const;
  [[noreturn]] void badType(Field f, const char* wanted) const;
  const detail::Column& col(Field f) const {
    if (f.index < 0 || f.index >= int(cols_.size())) badField(f);
    return *cols_[size_t(f.index)];
  }
  detail::Column& col(Field f) {
    if (f.index < 0 || f.index >= int(cols_.size())) badField(f);
    return *cols_[size_t(f.index)];
  }
  [[noreturn]] void badField(Field f) const;
  void touch();  // a new version stamp, for the records as a whole
  void touchField(Field f);  // a new version stamp, for one field's values
  // Throws, before anything changes, when the file may not be written.
  void writable() const;
  // The value of a field of a record as it stands, kept by a setter before
  // it changes it (nothing for a table without a file).
  detail::KeptValue kept(Field f, int rec) const;
  // Writes the changed value through; when the file refuses it, `old` goes
  // back into memory before the failure goes on.
  void writeField(Field f, int rec, const detail::KeptValue& old);
  void growBy(int n, const std::vector<bool>* unset = nullptr);
  // The records recs, changed in memory, reach the file in one step (see
  // updateRecords); when they cannot, `undo` puts memory back first.
  void writeTogether(const std::vector<int>& recs, bool flagsOnly, const std::function<void()>& undo);
  void checkDistinct(const std::vector<int>& recs) const;
  Table snapshot() const;  // a memory copy of every record, deleted ones too

  std::string name_;
  Schema schema_;
  TableFormat format_;
  std::vector<std::unique_ptr<detail::Column>> cols_;
  std::vector<uint8_t> deleted_;
  int n_ = 0;
  int deletedCount_ = 0;
  std::unique_ptr<detail::Backing> backing_;
  uint64_t version_ = 0;
  uint64_t structure_ = 0;  // the stamp of the last change not tied to one field
  // The field names in order, for field(): loops resolve many handles.
  std::vector<std::pair<std::string, int>> byName_;
};

// A row filter over a table, for grids: the records shown, in their order.
struct TableView {
  const Table* table = nullptr;
  std::vector<int> rows;
  int size() const { return int(rows.size()); }
};

// Case-insensitive field-name comparison, as xBase names are matched.
bool sameName(std::string_view a, std::string_view b);

}  // namespace zelkor
