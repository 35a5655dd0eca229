// dBASE / FoxPro files.
//
// Invariants of the file side:
//  1. An open file-backed table and its file agree after every call that
//     returns: a changed value is written to its record at once, an append
//     grows the header's record count first and then writes the record.
//  2. A crash during an append leaves at most one trailing partial record;
//     the next open drops it and repairs the count. Any other disagreement
//     between the header and the file's size is a Failure.
//  3. Whole-file rewrites write a new table (and memo) file beside the old
//     one and rename it into place through AtomicGroup; an interrupted
//     rename is finished by the next open.
//  4. Memo blocks are only ever appended; a rewrite compacts them.

#include "data/dbf.h"
#include "platform/text.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

#include "data/codepage.h"
#include "data/numfmt.h"

namespace zelkor::detail {

namespace {

using Kind = Column::Kind;

constexpr int kBacklinkSize = 263;
constexpr char kEof = 0x1A;

uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint32_t be32(const unsigned char* p) { return uint32_t(p[3]) | uint32_t(p[2]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[0]) << 24; }
uint16_t be16(const unsigned char* p) { return uint16_t(p[1] | (p[0] << 8)); }
void putLe16(char* p, uint32_t v) { p[0] = char(v); p[1] = char(v >> 8); }
void putLe32(char* p, uint32_t v) { for (int i = 0; i < 4; ++i) p[i] = char(v >> (8 * i)); }
void putBe32(char* p, uint32_t v) { for (int i = 0; i < 4; ++i) p[i] = char(v >> (8 * (3 - i))); }
void putBe16(char* p, uint32_t v) { p[0] = char(v >> 8); p[1] = char(v); }

using text::lower;
using text::upper;

[[noreturn]] void malformed(const Path& p, const std::string& what) {
  throw Failure(err::NotATable, "The file " + p.string() + " is not a table: " + what);
}
[[noreturn]] void corrupted(const Path& p, const std::string& what) {
  throw Failure(err::TableCorrupted, "The table " + p.string() + " is damaged: " + what);
}

Path markerOf(const Path& dbf) { return Path(dbf.string() + ".swap"); }

bool isVfp(const TableFormat& f) { return f.kind == DbfKind::VisualFoxPro; }

bool hasMemo(const Schema& s) {
  for (const FieldDef& d : s)
    if (d.type == FieldType::Memo) return true;
  return false;
}

int memoWidth(const TableFormat& f) { return isVfp(f) ? 4 : 10; }

// The schema as it lies in a file of that format (memo pointer widths).
Schema schemaFor(const Schema& s, const TableFormat& f) {
  Schema out = s;
  for (FieldDef& d : out)
    if (d.type == FieldType::Memo) d.width = memoWidth(f);
  return out;
}

int blockSizeOf(const TableFormat& f) {
  if (f.kind == DbfKind::DBase3 || f.kind == DbfKind::DBase4) return 512;
  return f.memoBlockSize >= 1 && f.memoBlockSize <= 16384 ? f.memoBlockSize : 64;
}

}  // namespace

Path memoPathOf(const Path& dbf, const TableFormat& format) {
  Path p = dbf;
  bool dbt = format.kind == DbfKind::DBase3 || format.kind == DbfKind::DBase4;
  std::string ext = dbf.extension().string();
  bool upperCase = !ext.empty() && ext[1] >= 'A' && ext[1] <= 'Z';
  p.replace_extension(upperCase ? (dbt ? ".DBT" : ".FPT") : (dbt ? ".dbt" : ".fpt"));
  return p;
}

RecordLayout layoutOf(const Schema& schema, const TableFormat& format) {
  RecordLayout l;
  int offset = 1;
  int nullable = 0;
  for (const FieldDef& d : schema) {
    l.offsets.push_back(offset);
    offset += d.type == FieldType::Memo ? memoWidth(format) : d.width;
    l.nullBit.push_back(d.nullable && isVfp(format) ? nullable++ : -1);
  }
  if (nullable > 0) {
    l.nullFlagsOffset = offset;
    l.nullFlagsWidth = (nullable + 7) / 8;
    offset += l.nullFlagsWidth;
  }
  l.recordLength = offset;
  int fields = int(schema.size()) + (nullable > 0 ? 1 : 0);
  l.headerLength = 32 + 32 * fields + 1 + (isVfp(format) ? kBacklinkSize : 0);
  if (hasMemo(schema)) {
    switch (format.kind) {
      case DbfKind::DBase3: l.memo = RecordLayout::Memo::Dbt3; break;
      case DbfKind::DBase4: l.memo = RecordLayout::Memo::Dbt4; break;
      default: l.memo = RecordLayout::Memo::Fpt; break;
    }
  }
  return l;
}

namespace {

uint8_t versionByte(const TableFormat& f, bool memo) {
  switch (f.kind) {
    case DbfKind::DBase3: return memo ? 0x83 : 0x03;
    case DbfKind::DBase4: return memo ? 0x8B : 0x03;
    case DbfKind::FoxPro2: return memo ? 0xF5 : 0x03;
    case DbfKind::VisualFoxPro: return 0x30;
  }
  return 0x03;
}

std::string headerBytes(const Schema& schema, const TableFormat& format, const RecordLayout& l, uint32_t count) {
  std::string h(size_t(l.headerLength), '\0');
  char* p = h.data();
  bool memo = hasMemo(schema);
  p[0] = char(versionByte(format, memo));
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  p[1] = char(tm.tm_year >= 100 ? tm.tm_year - 100 : tm.tm_year);
  p[2] = char(tm.tm_mon + 1);
  p[3] = char(tm.tm_mday);
  putLe32(p + 4, count);
  putLe16(p + 8, uint32_t(l.headerLength));
  putLe16(p + 10, uint32_t(l.recordLength));
  p[28] = char(isVfp(format) && memo ? 0x02 : 0x00);
  p[29] = char(format.codePage);
  size_t at = 32;
  auto descriptor = [&](const std::string& name, char type, int offset, int width, int decimals, uint8_t flags) {
    char* d = p + at;
    std::string n = upper(name);
    std::memcpy(d, n.data(), std::min<size_t>(n.size(), 10));
    d[11] = type;
    if (isVfp(format)) putLe32(d + 12, uint32_t(offset));
    d[16] = char(width);
    d[17] = char(decimals);
    if (isVfp(format)) d[18] = char(flags);
    at += 32;
  };
  for (size_t i = 0; i < schema.size(); ++i) {
    const FieldDef& f = schema[i];
    int width = f.type == FieldType::Memo ? memoWidth(format) : f.width;
    uint8_t flags = uint8_t((f.nullable && isVfp(format) ? 0x02 : 0) | (f.binary ? 0x04 : 0));
    descriptor(f.name, char(f.type), l.offsets[i], width, f.decimals, flags);
  }
  if (l.nullFlagsOffset >= 0) descriptor("_NullFlags", '0', l.nullFlagsOffset, l.nullFlagsWidth, 0, 0x05);
  p[at] = 0x0D;
  if (isVfp(format)) std::memcpy(p + at + 1, format.backlink.data(), std::min<size_t>(format.backlink.size(), kBacklinkSize));
  return h;
}

// ---- memo files ----

// Appends memo blocks to a memo file image or file.
class MemoWriter {
 public:
  MemoWriter(RecordLayout::Memo kind, int blockSize, uint32_t nextBlock)
      : kind_(kind), blockSize_(kind == RecordLayout::Memo::Fpt ? blockSize : 512), next_(nextBlock) {}

  uint32_t nextBlock() const { return next_; }

  // The bytes of one memo, padded to whole blocks; advances the next block.
  std::string block(std::string_view data, bool binary, uint32_t& blockNo) {
    blockNo = next_;
    std::string b;
    switch (kind_) {
      case RecordLayout::Memo::Fpt: {
        b.resize(8);
        putBe32(b.data(), binary ? 0 : 1);
        putBe32(b.data() + 4, uint32_t(data.size()));
        b.append(data);
        break;
      }
      case RecordLayout::Memo::Dbt3:
        b.append(data);
        b.push_back(kEof);
        b.push_back(kEof);
        break;
      case RecordLayout::Memo::Dbt4: {
        b.resize(8);
        b[0] = char(0xFF); b[1] = char(0xFF); b[2] = 0x08; b[3] = 0x00;
        putLe32(b.data() + 4, uint32_t(data.size() + 8));
        b.append(data);
        b.push_back(0x1F);  // readers that ignore the length stop here
        b.push_back(0x1F);
        break;
      }
      case RecordLayout::Memo::None: break;
    }
    size_t blocks = (b.size() + size_t(blockSize_) - 1) / size_t(blockSize_);
    b.resize(blocks * size_t(blockSize_), '\0');
    next_ += uint32_t(blocks);
    return b;
  }

  std::string header() const {
    std::string h(512, '\0');
    switch (kind_) {
      case RecordLayout::Memo::Fpt:
        putBe32(h.data(), next_);
        putBe16(h.data() + 6, uint32_t(blockSize_));
        break;
      case RecordLayout::Memo::Dbt3:
        putLe32(h.data(), next_);
        h[16] = 0x03;
        break;
      case RecordLayout::Memo::Dbt4:
        putLe32(h.data(), next_);
        putLe16(h.data() + 20, uint32_t(blockSize_));
        break;
      case RecordLayout::Memo::None: break;
    }
    return h;
  }

  // The next-block number's place and bytes in the header.
  void nextBlockBytes(char out[4]) const {
    if (kind_ == RecordLayout::Memo::Fpt) putBe32(out, next_);
    else putLe32(out, next_);
  }

  int blockSize() const { return blockSize_; }
  uint32_t firstBlock() const { return uint32_t((512 + blockSize_ - 1) / blockSize_); }

 private:
  RecordLayout::Memo kind_;
  int blockSize_;
  uint32_t next_;
};

struct MemoReader {
  RecordLayout::Memo kind = RecordLayout::Memo::None;
  int blockSize = 512;
  uint64_t size = 0;
  File* file = nullptr;
  Path path;

  // The memo at a block; binary tells whether it is text.
  std::string read(uint32_t block, bool& binary) const {
    binary = false;
    if (block == 0) return {};
    uint64_t off = uint64_t(block) * uint64_t(blockSize);
    if (off >= size) corrupted(path, "a memo pointer (block " + std::to_string(block) + ") lies outside the memo file");
    switch (kind) {
      case RecordLayout::Memo::Fpt: {
        unsigned char h[8];
        if (off + 8 > size) corrupted(path, "a memo block is cut short");
        file->read(off, h, 8);
        uint32_t type = be32(h), len = be32(h + 4);
        if (off + 8 + len > size) corrupted(path, "a memo runs past the end of the memo file");
        std::string data(len, '\0');
        file->read(off + 8, data.data(), len);
        binary = type != 1;
        return data;
      }
      case RecordLayout::Memo::Dbt4: {
        unsigned char h[8];
        if (off + 8 > size) corrupted(path, "a memo block is cut short");
        file->read(off, h, 8);
        if (h[0] == 0xFF && h[1] == 0xFF) {
          uint32_t len = le32(h + 4);
          len = len >= 8 ? len - 8 : 0;
          if (off + 8 + len > size) corrupted(path, "a memo runs past the end of the memo file");
          std::string data(len, '\0');
          file->read(off + 8, data.data(), len);
          return data;
        }
        [[fallthrough]];  // a dBASE III block in a dBASE IV file
      }
      case RecordLayout::Memo::Dbt3: {
        std::string data;
        char buf[512];
        for (uint64_t at = off; at < size; at += 512) {
          size_t n = file->readSome(at, buf, sizeof buf);
          if (n == 0) break;
          const char* end = static_cast<const char*>(std::memchr(buf, kEof, n));
          if (end) {
            data.append(buf, size_t(end - buf));
            return data;
          }
          data.append(buf, n);
        }
        return data;
      }
      case RecordLayout::Memo::None: break;
    }
    return {};
  }
};

// ---- values in records ----

struct Codec {
  const Schema& schema;
  const RecordLayout& layout;
  TableFormat format;
  CodePage tableCp;  // code page of the table in memory
  CodePage fileCp;   // code page of the file

  bool sameCp() const { return tableCp.number() == fileCp.number(); }

  // Encodes field i of record rec (memo pointers given) into dst.
  void encodeField(const Table& t, const Column& c, size_t i, int rec, char* dst, uint32_t memoBlock) const {
    const FieldDef& d = schema[i];
    const size_t r = size_t(rec - 1);
    const int w = d.type == FieldType::Memo ? memoWidth(format) : d.width;
    bool null = !c.null.empty() && c.null[r];
    switch (d.type) {
      case FieldType::Character: {
        const char* src = c.text.data() + r * size_t(c.width);
        if (sameCp() || d.binary) {
          std::memcpy(dst, src, size_t(w));
        } else {
          std::string s = fileCp.encode(tableCp.decode(std::string_view(src, size_t(c.width))));
          size_t n = std::min(s.size(), size_t(w));
          std::memcpy(dst, s.data(), n);
          std::memset(dst + n, ' ', size_t(w) - n);
        }
        return;
      }
      case FieldType::Numeric:
      case FieldType::Float:
        if (null) { std::memset(dst, ' ', size_t(w)); return; }
        if (!numfmt::format(c.number[r], w, d.decimals, dst))
          throw Failure(err::NumericOverflow, "The value of field " + d.name + " of table " + t.name() + " does not fit its width");
        return;
      case FieldType::Integer: putLe32(dst, uint32_t(int32_t(c.number[r]))); return;
      case FieldType::Double: std::memcpy(dst, &c.number[r], 8); return;
      case FieldType::Currency: {
        int64_t v = int64_t(std::llround(c.number[r] * 10000.0));
        std::memcpy(dst, &v, 8);
        return;
      }
      case FieldType::Date: {
        std::string s = Date::fromJulian(c.day[r]).toDbf();
        std::memcpy(dst, s.data(), 8);
        return;
      }
      case FieldType::DateTime: {
        const DateTime& dt = c.stamp[r];
        putLe32(dst, uint32_t(dt.date.julian()));
        putLe32(dst + 4, uint32_t(dt.date.empty() ? 0 : dt.ms));
        return;
      }
      case FieldType::Logical: {
        int8_t v = c.logic[r];
        dst[0] = null ? ' ' : v == 1 ? 'T' : v == 0 ? 'F' : ' ';
        return;
      }
      case FieldType::Memo:
        if (isVfp(format)) {
          putLe32(dst, memoBlock);
        } else if (memoBlock == 0) {
          std::memset(dst, ' ', size_t(w));
        } else {
          char buf[16];
          std::snprintf(buf, sizeof buf, "%10u", memoBlock);
          std::memcpy(dst, buf, 10);
        }
        return;
    }
  }

  void encodeNullFlags(const std::vector<const Column*>& cols, int rec, char* dst) const {
    if (layout.nullFlagsOffset < 0) return;
    char* flags = dst + layout.nullFlagsOffset;
    std::memset(flags, 0, size_t(layout.nullFlagsWidth));
    for (size_t i = 0; i < schema.size(); ++i) {
      int bit = layout.nullBit[i];
      if (bit < 0) continue;
      const Column& c = *cols[i];
      if (!c.null.empty() && c.null[size_t(rec - 1)]) flags[bit / 8] = char(flags[bit / 8] | (1 << (bit % 8)));
    }
  }

  // Memos are UTF-8 in memory; binary ones go out as they are.
  std::string memoBytes(const Column& c, size_t i, int rec) const {
    const std::string& m = c.memo[size_t(rec - 1)];
    if (schema[i].binary) return m;
    return fileCp.encode(m);
  }
};

std::vector<const Column*> columnsOf(const std::vector<std::unique_ptr<Column>>& cols) {
  std::vector<const Column*> out;
  for (const auto& c : cols) out.push_back(c.get());
  return out;
}

}  // namespace

}  // namespace zelkor::detail

namespace zelkor {

// Table internals that the file side reads and fills.
struct DbfAccess {
  static std::vector<std::unique_ptr<detail::Column>>& cols(Table& t) { return t.cols_; }
  static const std::vector<std::unique_ptr<detail::Column>>& cols(const Table& t) { return t.cols_; }
  static const std::vector<uint8_t>& deleted(const Table& t) { return t.deleted_; }
  // Room for n records whose values the caller sets (a load): the
  // buffers are not cleared first.
  static void fillUnset(Table& t, int n) {
    for (auto& cp : t.cols_) {
      detail::Column& c = *cp;
      switch (c.kind) {
        case detail::Column::Kind::Text: c.text.resize(size_t(n) * size_t(c.width)); break;
        case detail::Column::Kind::Number: c.number.resize(size_t(n)); break;
        case detail::Column::Kind::Day: c.day.resize(size_t(n)); break;
        case detail::Column::Kind::Stamp: c.stamp.resize(size_t(n)); break;
        case detail::Column::Kind::Logic: c.logic.resize(size_t(n)); break;
        case detail::Column::Kind::Memo: c.memo.resize(size_t(n)); break;
      }
    }
    for (size_t i = 0; i < t.schema_.size(); ++i)
      if (t.schema_[i].nullable) t.cols_[i]->null.resize(size_t(n), 0);
    t.deleted_.assign(size_t(n), 0);
    t.n_ = n;
    t.deletedCount_ = 0;
    t.touch();
  }
  static std::vector<uint8_t>& deletedFlags(Table& t) { return t.deleted_; }
  static void countDeleted(Table& t) {
    int d = 0;
    for (uint8_t f : t.deleted_) d += f != 0;
    t.deletedCount_ = d;
  }
  static void markDeleted(Table& t, int rec) {
    if (!t.deleted_[size_t(rec - 1)]) {
      t.deleted_[size_t(rec - 1)] = 1;
      ++t.deletedCount_;
      t.touch();
    }
  }
  static void attach(Table& t, std::unique_ptr<detail::Backing> b) { t.backing_ = std::move(b); }
  static void setFormat(Table& t, TableFormat f) { t.format_ = std::move(f); }
};

}  // namespace zelkor

namespace zelkor::detail {

namespace {

// ---- the write-through backing ----

class FileBacking : public Backing {
 public:
  FileBacking(Files& files, Path path, TableFormat format, Schema schema, OpenOptions options)
      : files_(files), path_(std::move(path)), format_(std::move(format)), schema_(std::move(schema)),
        options_(options), layout_(layoutOf(schema_, format_)) {}

  void attach(std::unique_ptr<File> dbf, std::unique_ptr<File> memo, uint32_t nextMemoBlock, int memoBlockSize) {
    dbf_ = std::move(dbf);
    memo_ = std::move(memo);
    nextMemo_ = nextMemoBlock;
    memoBlockSize_ = memoBlockSize;
  }

  Path path() const override { return path_; }

  void writeField(const Table& t, Field f, int rec) override {
    writable();
    const auto& cols = DbfAccess::cols(t);
    const Column& c = *cols[size_t(f.index)];
    Codec codec = codecFor(t);
    uint32_t block = 0;
    if (c.kind == Kind::Memo) block = writeMemo(codec, c, size_t(f.index), rec);
    const FieldDef& d = schema_[size_t(f.index)];
    int w = d.type == FieldType::Memo ? memoWidth(format_) : d.width;
    char buf[256];
    codec.encodeField(t, c, size_t(f.index), rec, buf, block);
    dbf_->write(recordOffset(rec) + uint64_t(layout_.offsets[size_t(f.index)]), buf, size_t(w));
    if (layout_.nullBit[size_t(f.index)] >= 0) {
      std::vector<char> rec0(size_t(layout_.recordLength));
      codec.encodeNullFlags(columnsOf(cols), rec, rec0.data());
      dbf_->write(recordOffset(rec) + uint64_t(layout_.nullFlagsOffset), rec0.data() + layout_.nullFlagsOffset,
                  size_t(layout_.nullFlagsWidth));
    }
  }

  void writeDeleted(int rec, bool deleted) override {
    writable();
    char c = deleted ? '*' : ' ';
    dbf_->write(recordOffset(rec), &c, 1);
  }

  void appended(const Table& t, int first, int count) override {
    writable();
    // The count first: a crash before the records are complete leaves a
    // partial last record, which the next open drops.
    char cnt[4];
    putLe32(cnt, uint32_t(first - 1 + count));
    dbf_->write(4, cnt, 4);
    Codec codec = codecFor(t);
    const auto& cols = DbfAccess::cols(t);
    std::vector<const Column*> cs = columnsOf(cols);
    const size_t len = size_t(layout_.recordLength);
    const int batch = std::max(1, int((1 << 20) / len));
    std::vector<char> buf;
    for (int at = first; at < first + count; at += batch) {
      int n = std::min(batch, first + count - at);
      buf.assign(size_t(n) * len + 1, ' ');
      for (int k = 0; k < n; ++k) encodeRecord(codec, t, cs, at + k, buf.data() + size_t(k) * len);
      bool last = at + n == first + count;
      if (last) buf[size_t(n) * len] = kEof;
      dbf_->write(recordOffset(at), buf.data(), size_t(n) * len + (last ? 1 : 0));
    }
  }

  void rewrite(const Table& t) override {
    writable();
    std::vector<int> all(size_t(t.recordCount()));
    for (size_t i = 0; i < all.size(); ++i) all[i] = int(i + 1);
    // The old handles go first: the new files take their names.
    bool exclusive = options_.exclusive;
    dbf_.reset();
    memo_.reset();
    writeDbf(files_, path_, t, format_, all);
    reopen(exclusive);
  }

  void sync() override {
    if (options_.readOnly) return;
    dbf_->sync();
    if (memo_) memo_->sync();
  }

 private:
  void writable() const {
    if (options_.readOnly)
      throw Failure(err::AccessDenied, "The table " + path_.string() + " is open for reading only");
  }

  uint64_t recordOffset(int rec) const {
    return uint64_t(layout_.headerLength) + uint64_t(rec - 1) * uint64_t(layout_.recordLength);
  }

  Codec codecFor(const Table& t) const {
    return Codec{schema_, layout_, format_, CodePage(codePageOfDriver(t.format().codePage)),
                 CodePage(codePageOfDriver(format_.codePage))};
  }

  void encodeRecord(const Codec& codec, const Table& t, const std::vector<const Column*>& cs, int rec, char* dst) {
    dst[0] = t.isDeleted(rec) ? '*' : ' ';
    for (size_t i = 0; i < schema_.size(); ++i) {
      uint32_t block = 0;
      if (cs[i]->kind == Kind::Memo) block = writeMemo(codec, *cs[i], i, rec);
      codec.encodeField(t, *cs[i], i, rec, dst + layout_.offsets[i], block);
    }
    codec.encodeNullFlags(cs, rec, dst);
  }

  // Appends a memo block for the record's memo; its block number, or 0 for
  // an empty memo.
  uint32_t writeMemo(const Codec& codec, const Column& c, size_t i, int rec) {
    const std::string& text = c.memo[size_t(rec - 1)];
    if (text.empty()) return 0;
    if (!memo_) {
      // A table created without memo data still has its memo file.
      throw Failure(err::FileMissing, "The memo file of " + path_.string() + " is missing");
    }
    MemoWriter w(layout_.memo, memoBlockSize_, nextMemo_);
    uint32_t block = 0;
    std::string bytes = w.block(codec.memoBytes(c, i, rec), schema_[i].binary, block);
    memo_->write(uint64_t(block) * uint64_t(w.blockSize()), bytes.data(), bytes.size());
    char next[4];
    w.nextBlockBytes(next);
    memo_->write(0, next, 4);
    nextMemo_ = w.nextBlock();
    return block;
  }

  void reopen(bool exclusive) {
    dbf_ = files_.open(path_, Access::ReadWrite, exclusive ? Lock::Exclusive : Lock::None);
    if (layout_.memo != RecordLayout::Memo::None) {
      Path mp = memoPathOf(path_, format_);
      if (auto found = files_.find(path_.parent_path(), mp.filename().string())) mp = *found;
      memo_ = files_.open(mp, Access::ReadWrite);
      unsigned char h[8] = {0};
      memo_->readSome(0, h, 8);
      nextMemo_ = layout_.memo == RecordLayout::Memo::Fpt ? be32(h) : le32(h);
    }
  }

  Files& files_;
  Path path_;
  TableFormat format_;
  Schema schema_;
  OpenOptions options_;
  RecordLayout layout_;
  std::unique_ptr<File> dbf_;
  std::unique_ptr<File> memo_;
  uint32_t nextMemo_ = 0;
  int memoBlockSize_ = 64;
};

// ---- reading a header ----

struct Header {
  TableFormat format;
  Schema schema;
  RecordLayout layout;
  uint32_t count = 0;
};

Header readHeader(File& file, const Path& path, bool memoFpt, bool memoDbt) {
  uint64_t size = file.size();
  if (size < 32) malformed(path, "the header is cut short (" + std::to_string(size) + " bytes)");
  unsigned char h[32];
  file.read(0, h, 32);
  Header out;
  uint8_t version = h[0];
  switch (version) {
    case 0x30: case 0x31: case 0x32: out.format.kind = DbfKind::VisualFoxPro; break;
    case 0xF5: case 0xFB: out.format.kind = DbfKind::FoxPro2; break;
    case 0x83: out.format.kind = DbfKind::DBase3; break;
    case 0x8B: case 0x8E: out.format.kind = DbfKind::DBase4; break;
    case 0x02: case 0x03: case 0x04:
      out.format.kind = memoFpt ? DbfKind::FoxPro2 : memoDbt ? DbfKind::DBase4 : DbfKind::DBase3;
      break;
    default: {
      char buf[8];
      std::snprintf(buf, sizeof buf, "0x%02X", version);
      malformed(path, std::string("unknown table kind ") + buf);
    }
  }
  out.count = le32(h + 4);
  int headerLength = le16(h + 8);
  int recordLength = le16(h + 10);
  out.format.codePage = h[29];
  if (headerLength < 33 || uint64_t(headerLength) > size)
    malformed(path, "the header length " + std::to_string(headerLength) + " does not fit the file");
  if (recordLength < 1) malformed(path, "the record length is 0");
  std::string bytes(size_t(headerLength), '\0');
  file.read(0, bytes.data(), bytes.size());
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
  bool vfp = out.format.kind == DbfKind::VisualFoxPro;
  int offset = 1;
  int at = 32;
  int nullFlagsOffset = -1, nullFlagsWidth = 0;
  std::vector<int> nullableIndex;  // schema index of each nullable field, in order
  std::vector<int> offsets;
  bool terminated = false;
  while (at + 1 <= headerLength) {
    if (p[at] == 0x0D) { terminated = true; break; }
    if (at + 32 > headerLength) break;
    const unsigned char* d = p + at;
    char nameBuf[12] = {0};
    std::memcpy(nameBuf, d, 11);
    std::string name = lower(std::string(nameBuf, strnlen(nameBuf, 11)));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    char type = char(d[11]);
    int width = d[16];
    int decimals = d[17];
    uint8_t flags = vfp ? d[18] : 0;
    at += 32;
    if (type == '0') {  // _NullFlags
      nullFlagsOffset = offset;
      nullFlagsWidth = width;
      offset += width;
      continue;
    }
    FieldDef f;
    f.name = name;
    f.width = width;
    f.decimals = decimals;
    f.nullable = vfp && (flags & 0x02);
    f.binary = vfp && (flags & 0x04);
    switch (type) {
      case 'C': f.type = FieldType::Character; f.decimals = 0; break;
      case 'N': f.type = FieldType::Numeric; break;
      case 'F': f.type = FieldType::Float; break;
      case 'I': f.type = FieldType::Integer; if (width != 4) malformed(path, "integer field " + name + " is not 4 bytes"); break;
      case 'B':
        if (!vfp) malformed(path, "field " + name + " is a binary memo, which this program does not read");
        f.type = FieldType::Double;
        if (width != 8) malformed(path, "double field " + name + " is not 8 bytes");
        break;
      case 'Y': f.type = FieldType::Currency; if (width != 8) malformed(path, "currency field " + name + " is not 8 bytes"); break;
      case 'D': f.type = FieldType::Date; if (width != 8) malformed(path, "date field " + name + " is not 8 bytes"); break;
      case 'T': f.type = FieldType::DateTime; if (width != 8) malformed(path, "date-time field " + name + " is not 8 bytes"); break;
      case 'L': f.type = FieldType::Logical; if (width != 1) malformed(path, "logical field " + name + " is not 1 byte"); break;
      case 'M':
        f.type = FieldType::Memo;
        if (width != 4 && width != 10) malformed(path, "memo field " + name + " has a width of " + std::to_string(width));
        break;
      default: {
        std::string shown = type >= 32 && type < 127 ? std::string(1, type) : "#" + std::to_string(int(uint8_t(type)));
        malformed(path, "field " + name + " has the type " + shown + ", which this program does not read");
      }
    }
    if (f.name.empty()) malformed(path, "a field has no name");
    if (f.type == FieldType::Character && (width < 1)) malformed(path, "text field " + name + " has no width");
    if ((f.type == FieldType::Numeric || f.type == FieldType::Float) && (width < 1 || width > 20 || decimals > width))
      malformed(path, "number field " + name + " has a bad width");
    if (f.nullable) nullableIndex.push_back(int(out.schema.size()));
    offsets.push_back(offset);
    offset += width;
    out.schema.push_back(std::move(f));
  }
  if (!terminated) malformed(path, "the field list is not terminated");
  if (out.schema.empty()) malformed(path, "it has no fields");
  if (offset != recordLength)
    malformed(path, "the fields add up to " + std::to_string(offset) + " bytes but a record has " + std::to_string(recordLength));
  if (vfp) {
    int backlinkAt = at + 1;
    if (backlinkAt < headerLength) {
      std::string link(bytes.data() + backlinkAt, size_t(std::min(kBacklinkSize, headerLength - backlinkAt)));
      link.resize(strnlen(link.data(), link.size()));
      out.format.backlink = link;
    }
  }
  out.layout.headerLength = headerLength;
  out.layout.recordLength = recordLength;
  out.layout.offsets = offsets;
  out.layout.nullFlagsOffset = nullFlagsOffset;
  out.layout.nullFlagsWidth = nullFlagsWidth;
  out.layout.nullBit.assign(out.schema.size(), -1);
  for (size_t k = 0; k < nullableIndex.size(); ++k) {
    if (nullFlagsOffset < 0 || int(k) >= nullFlagsWidth * 8) malformed(path, "a field accepts .NULL. but the table has no null flags");
    out.layout.nullBit[size_t(nullableIndex[k])] = int(k);
  }
  if (hasMemo(out.schema)) {
    switch (out.format.kind) {
      case DbfKind::DBase3: out.layout.memo = RecordLayout::Memo::Dbt3; break;
      case DbfKind::DBase4: out.layout.memo = RecordLayout::Memo::Dbt4; break;
      default: out.layout.memo = RecordLayout::Memo::Fpt; break;
    }
  }
  return out;
}

// ---- decoding records ----

int32_t parseDate(const char* p) {
  int v[8];
  for (int i = 0; i < 8; ++i) {
    if (p[i] < '0' || p[i] > '9') return 0;
    v[i] = p[i] - '0';
  }
  int y = v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3];
  int m = v[4] * 10 + v[5];
  int d = v[6] * 10 + v[7];
  return Date::fromYmd(y, m, d).julian();
}

uint32_t memoPointer(const Header& h, const char* p, int width);

// Decodes records [from, to), whose bytes start at `chunk`, into the
// columns; memo fields give their block numbers.
void decodeRange(const Header& h, const char* chunk, std::vector<std::unique_ptr<Column>>& cols,
                 std::vector<uint8_t>& deleted, std::vector<std::vector<uint32_t>>& memoBlocks, int from, int to) {
  const size_t len = size_t(h.layout.recordLength);
  const bool vfp = h.format.kind == DbfKind::VisualFoxPro;
  for (size_t i = 0; i < h.schema.size(); ++i) {
    const FieldDef& d = h.schema[i];
    Column& c = *cols[i];
    const size_t off = size_t(h.layout.offsets[i]);
    const char* p = chunk + off;
    switch (d.type) {
      case FieldType::Character: {
        // Some writers pad with NUL bytes: they read as blanks.
        const size_t w = size_t(c.width);
        char* dst = c.text.data() + size_t(from) * w;
        for (int r = from; r < to; ++r, p += len, dst += w)
          for (size_t k = 0; k < w; ++k) dst[k] = p[k] == 0 ? ' ' : p[k];
        break;
      }
      case FieldType::Numeric:
      case FieldType::Float:
        for (int r = from; r < to; ++r, p += len) c.number[size_t(r)] = numfmt::parse(p, d.width);
        break;
      case FieldType::Integer:
        for (int r = from; r < to; ++r, p += len) c.number[size_t(r)] = double(int32_t(le32(reinterpret_cast<const unsigned char*>(p))));
        break;
      case FieldType::Double:
        for (int r = from; r < to; ++r, p += len) {
          double v;
          std::memcpy(&v, p, 8);
          c.number[size_t(r)] = std::isfinite(v) ? v : 0;
        }
        break;
      case FieldType::Currency:
        for (int r = from; r < to; ++r, p += len) {
          int64_t v;
          std::memcpy(&v, p, 8);
          c.number[size_t(r)] = double(v) / 10000.0;
        }
        break;
      case FieldType::Date:
        for (int r = from; r < to; ++r, p += len) c.day[size_t(r)] = parseDate(p);
        break;
      case FieldType::DateTime:
        for (int r = from; r < to; ++r, p += len) {
          const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
          int32_t jd = int32_t(le32(u));
          int32_t ms = int32_t(le32(u + 4));
          if (jd <= 0 || jd > 5373484 || ms < 0 || ms >= 86400000) c.stamp[size_t(r)] = DateTime{};
          else c.stamp[size_t(r)] = DateTime{Date::fromJulian(jd), ms};
        }
        break;
      case FieldType::Logical:
        for (int r = from; r < to; ++r, p += len) {
          char v = *p;
          c.logic[size_t(r)] = (v == 'T' || v == 't' || v == 'Y' || v == 'y') ? 1 : (v == 'F' || v == 'f' || v == 'N' || v == 'n') ? 0 : 2;
        }
        break;
      case FieldType::Memo: {
        std::vector<uint32_t>& blocks = memoBlocks[i];
        for (int r = from; r < to; ++r, p += len) blocks[size_t(r)] = memoPointer(h, p, d.width);
        break;
      }
    }
    if (d.nullable && vfp) {
      int bit = h.layout.nullBit[i];
      const char* q = chunk + size_t(h.layout.nullFlagsOffset) + size_t(bit / 8);
      for (int r = from; r < to; ++r, q += len) c.null[size_t(r)] = (uint8_t(*q) >> (bit % 8)) & 1;
    }
  }
  const char* q = chunk;
  for (int r = from; r < to; ++r, q += len) deleted[size_t(r)] = *q == '*';
}

// Large tables decode in chunks on several threads, each reading its
// chunk into a buffer of its own small enough to stay in the cache while
// every field of its records is decoded.
void decodeAll(const Header& h, File& file, std::vector<std::unique_ptr<Column>>& cols, std::vector<uint8_t>& deleted,
               std::vector<std::vector<uint32_t>>& memoBlocks, int n) {
  const size_t len = size_t(h.layout.recordLength);
  const int chunk = std::max(1, int((256u << 10) / len));
  const int chunks = (n + chunk - 1) / chunk;
  unsigned threads = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 16u);
  if (uint64_t(n) * len < (8u << 20)) threads = 1;
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    std::vector<char> buf(size_t(chunk) * len);
    try {
      for (;;) {
        int k = next.fetch_add(1);
        if (k >= chunks) return;
        int from = k * chunk, to = std::min(n, from + chunk);
        file.read(uint64_t(h.layout.headerLength) + uint64_t(from) * len, buf.data(), size_t(to - from) * len);
        decodeRange(h, buf.data(), cols, deleted, memoBlocks, from, to);
      }
    } catch (...) {
      std::lock_guard<std::mutex> g(failureLock);
      if (!failure) failure = std::current_exception();
      next = chunks;
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < std::min<unsigned>(threads, unsigned(chunks)); ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

uint32_t memoPointer(const Header& h, const char* p, int width) {
  if (h.format.kind == DbfKind::VisualFoxPro && width == 4) return le32(reinterpret_cast<const unsigned char*>(p));
  uint32_t v = 0;
  for (int i = 0; i < width; ++i) {
    char c = p[i];
    if (c >= '0' && c <= '9') v = v * 10 + uint32_t(c - '0');
    else if (c != ' ' && c != 0) return 0;
  }
  return v;
}

}  // namespace

// ---- opening ----

Table openDbf(Files& files, const Path& path, const OpenOptions& options) {
  AtomicGroup::recover(files, markerOf(path));
  auto file = files.open(path, options.readOnly ? Access::Read : Access::ReadWrite,
                         options.exclusive ? Lock::Exclusive : Lock::None);
  Path dir = path.parent_path().empty() ? Path(".") : path.parent_path();
  std::string stem = path.stem().string();
  auto fpt = files.find(dir, stem + ".fpt");
  auto dbt = files.find(dir, stem + ".dbt");
  Header h = readHeader(*file, path, fpt.has_value(), dbt.has_value());

  // Header count against the file's size.
  uint64_t size = file->size();
  const uint64_t hl = uint64_t(h.layout.headerLength), rl = uint64_t(h.layout.recordLength);
  uint64_t body = size - hl;
  uint64_t whole = body / rl;
  uint64_t rest = body % rl;
  uint64_t count = h.count;
  bool repair = false;
  if (whole == count) {
    // Complete: what follows is at most the end-of-file byte, or a partial
    // record of an append that did not finish.
    if (rest > 1 || (rest == 1 && whole * rl + hl < size && [&] {
          char c;
          file->read(hl + whole * rl, &c, 1);
          return c != kEof;
        }()))
      repair = true;
  } else if (whole + 1 == count) {
    // The count grew but the last record was not written in full.
    count = whole;
    repair = true;
  } else if (whole == count + 1 && rest == 0) {
    // A last record without its end-of-file byte, or with the end byte
    // counted in: only when its first byte is a deletion flag can it be a
    // record; treat anything else as damage.
    corrupted(path, "the file holds " + std::to_string(whole) + " records but its header says " + std::to_string(h.count));
  } else {
    corrupted(path, "the file holds " + std::to_string(whole) + " records but its header says " + std::to_string(h.count));
  }
  if (count > uint64_t(INT32_MAX)) corrupted(path, "too many records");
  if (repair && !options.readOnly) {
    char cnt[4];
    putLe32(cnt, uint32_t(count));
    file->write(4, cnt, 4);
    char eof = kEof;
    file->write(hl + count * rl, &eof, 1);
    file->truncate(hl + count * rl + 1);
  }

  std::string name = lower(stem);
  Table t(name, h.schema, h.format);
  const int n = int(count);
  DbfAccess::fillUnset(t, n);
  auto& cols = DbfAccess::cols(t);
  std::vector<std::vector<uint32_t>> memoBlocks(h.schema.size());
  for (size_t i = 0; i < h.schema.size(); ++i)
    if (h.schema[i].type == FieldType::Memo) memoBlocks[i].resize(size_t(n));
  if (n > 0) {
    decodeAll(h, *file, cols, DbfAccess::deletedFlags(t), memoBlocks, n);
    DbfAccess::countDeleted(t);
    if (h.layout.memo != RecordLayout::Memo::None) {
      std::optional<Path> mp = h.layout.memo == RecordLayout::Memo::Fpt ? fpt : dbt;
      if (!mp) throw Failure(err::FileMissing, "The memo file of the table " + path.string() + " is missing");
      auto memoFile = files.open(*mp, Access::Read);
      MemoReader reader;
      reader.kind = h.layout.memo;
      reader.size = memoFile->size();
      reader.file = memoFile.get();
      reader.path = *mp;
      if (h.layout.memo == RecordLayout::Memo::Fpt) {
        unsigned char mh[8] = {0};
        memoFile->readSome(0, mh, 8);
        reader.blockSize = be16(mh + 6);
        if (reader.blockSize == 0) reader.blockSize = 1;  // block size 0 counts bytes
      } else if (h.layout.memo == RecordLayout::Memo::Dbt4) {
        unsigned char mh[22] = {0};
        memoFile->readSome(0, mh, 22);
        reader.blockSize = le16(mh + 20) ? le16(mh + 20) : 512;
      }
      CodePage cp(codePageOfDriver(h.format.codePage));
      for (size_t i = 0; i < h.schema.size(); ++i) {
        if (h.schema[i].type != FieldType::Memo) continue;
        Column& c = *cols[i];
        for (int r = 0; r < n; ++r) {
          bool binary = false;
          std::string data = reader.read(memoBlocks[i][size_t(r)], binary);
          c.memo[size_t(r)] = binary || h.schema[i].binary ? std::move(data) : cp.decode(data);
        }
      }
    }
  }

  // Write-through from now on.
  auto backing = std::make_unique<FileBacking>(files, path, h.format, h.schema, options);
  std::unique_ptr<File> memoRw;
  uint32_t nextBlock = 0;
  int blockSize = 512;
  if (h.layout.memo != RecordLayout::Memo::None) {
    std::optional<Path> mp = h.layout.memo == RecordLayout::Memo::Fpt ? fpt : dbt;
    if (!mp) throw Failure(err::FileMissing, "The memo file of the table " + path.string() + " is missing");
    memoRw = files.open(*mp, options.readOnly ? Access::Read : Access::ReadWrite);
    unsigned char mh[22] = {0};
    memoRw->readSome(0, mh, 22);
    if (h.layout.memo == RecordLayout::Memo::Fpt) {
      nextBlock = be32(mh);
      blockSize = be16(mh + 6) ? be16(mh + 6) : 1;
    } else {
      nextBlock = le32(mh);
      blockSize = 512;
    }
    // Never append over memo data a careless writer left past the pointer.
    uint64_t end = memoRw->size();
    uint32_t endBlock = uint32_t((end + uint64_t(blockSize) - 1) / uint64_t(blockSize));
    if (nextBlock < endBlock) nextBlock = endBlock;
    TableFormat f = h.format;
    f.memoBlockSize = blockSize;
    DbfAccess::setFormat(t, f);
  }
  backing->attach(std::move(file), std::move(memoRw), nextBlock, blockSize);
  DbfAccess::attach(t, std::move(backing));
  return t;
}

// ---- writing a whole file ----

void writeDbf(Files& files, const Path& path, const Table& t, const TableFormat& format, const std::vector<int>& rows) {
  const Schema schema = schemaFor(t.schema(), format);
  RecordLayout layout = layoutOf(schema, format);
  Codec codec{schema, layout, format, CodePage(codePageOfDriver(t.format().codePage)), CodePage(codePageOfDriver(format.codePage))};
  const auto& cols = DbfAccess::cols(t);
  std::vector<const Column*> cs = columnsOf(cols);

  AtomicGroup group(files, markerOf(path));
  File& out = group.add(path);
  Path memoPath = memoPathOf(path, format);
  Path dir = path.parent_path().empty() ? Path(".") : path.parent_path();
  File* memoOut = nullptr;
  std::optional<MemoWriter> memoWriter;
  if (layout.memo != RecordLayout::Memo::None) {
    if (auto existing = files.find(dir, memoPath.filename().string())) memoPath = *existing;
    memoOut = &group.add(memoPath);
    MemoWriter probe(layout.memo, blockSizeOf(format), 0);
    memoWriter.emplace(layout.memo, blockSizeOf(format), probe.firstBlock());
  } else {
    // A memo file of another layout would be taken for this table's.
    for (const char* ext : {".fpt", ".dbt"})
      if (auto stale = files.find(dir, path.stem().string() + ext)) group.removeOnCommit(*stale);
  }
  std::string header = headerBytes(schema, format, layout, uint32_t(rows.size()));
  out.write(0, header.data(), header.size());

  const size_t len = size_t(layout.recordLength);
  const size_t batch = std::max<size_t>(1, (4u << 20) / len);
  std::vector<char> buf;
  uint64_t at = header.size();
  uint64_t memoAt = memoWriter ? uint64_t(memoWriter->firstBlock()) * uint64_t(memoWriter->blockSize()) : 0;
  std::string memoBuf;
  for (size_t start = 0; start < rows.size(); start += batch) {
    size_t n = std::min(batch, rows.size() - start);
    buf.assign(n * len, ' ');
    for (size_t k = 0; k < n; ++k) {
      int rec = rows[start + k];
      char* dst = buf.data() + k * len;
      dst[0] = t.isDeleted(rec) ? '*' : ' ';
      for (size_t i = 0; i < schema.size(); ++i) {
        uint32_t block = 0;
        if (cs[i]->kind == Kind::Memo && !cs[i]->memo[size_t(rec - 1)].empty()) {
          std::string bytes = memoWriter->block(codec.memoBytes(*cs[i], i, rec), schema[i].binary, block);
          memoBuf += bytes;
          if (memoBuf.size() >= (1u << 20)) {
            memoOut->write(memoAt, memoBuf.data(), memoBuf.size());
            memoAt += memoBuf.size();
            memoBuf.clear();
          }
        }
        codec.encodeField(t, *cs[i], i, rec, dst + layout.offsets[i], block);
      }
      codec.encodeNullFlags(cs, rec, dst);
    }
    out.write(at, buf.data(), buf.size());
    at += buf.size();
  }
  char eof = kEof;
  out.write(at, &eof, 1);
  if (memoOut) {
    if (!memoBuf.empty()) memoOut->write(memoAt, memoBuf.data(), memoBuf.size());
    std::string mh = memoWriter->header();
    memoOut->write(0, mh.data(), mh.size());
  }
  group.commit();
}

}  // namespace zelkor::detail
