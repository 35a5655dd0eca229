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

#include <algorithm>
#include <cstring>

#include "data/codepage.h"
#include "data/dbfcommon.h"
#include "data/dbfheader.h"
#include "data/dbfmemo.h"
#include "data/dbfrecord.h"
#include "platform/text.h"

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
    }
  }
  static void attach(Table& t, std::unique_ptr<detail::Backing> b) { t.backing_ = std::move(b); }
  static void setFormat(Table& t, TableFormat f) { t.format_ = std::move(f); }
};

}  // namespace zelkor

namespace zelkor::detail {

namespace {

using Kind = Column::Kind;
using text::lower;

Path markerOf(const Path& dbf) { return Path(dbf.string() + ".swap"); }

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
    MemoWriter w(layout_.memo, MemoHeader{nextMemo_, memoBlockSize_});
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
      nextMemo_ = readMemoHeader(layout_.memo, *memo_).nextBlock;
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
      reader.blockSize = readMemoHeader(h.layout.memo, *memoFile).blockSize;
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
    MemoHeader mh = readMemoHeader(h.layout.memo, *memoRw);
    nextBlock = mh.nextBlock;
    blockSize = h.layout.memo == RecordLayout::Memo::Fpt ? mh.blockSize : 512;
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
    MemoWriter probe(layout.memo, MemoHeader{0, blockSizeOf(format)});
    memoWriter.emplace(layout.memo, MemoHeader{probe.firstBlock(), blockSizeOf(format)});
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
