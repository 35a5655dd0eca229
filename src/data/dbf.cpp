// dBASE / FoxPro files.
//
// Invariants of the file side (the one statement of them; every writer of
// a table file keeps them):
//  1. An open file-backed table and its file agree after every call that
//     returns, with no save step: a changed value is written to its record
//     at once; an append writes its records (and memos) after the last
//     counted record, syncs them, and only then writes the header's new
//     record count; if the count cannot be written the old one goes back.
//     Every change is checked before memory changes.
//  2. Whatever lies after the counted records is an append that did not
//     finish: the next open drops it. A count one too high (a single append
//     of a writer that grew the count first) is repaired too; any other
//     disagreement between the header and the file's size is a Failure.
//  3. A change of several fields of one record is one record write
//     (Table::updateRecord): the fields are set on a copy, the record's new
//     memos are synced, and the record goes to the file in one write; a
//     write that fails part-way puts the old bytes back. Several records
//     changed or flagged deleted together (updateRecords, removeRecords)
//     keep the same promise for all of them: consecutive records are one
//     write, any others one rewrite (4) that keeps every record at its
//     number, deleted ones flagged.
//  4. Whole-file rewrites (pack, zap, sort, replacing the content) write a
//     new table (and memo) file beside the old one and rename them into
//     place as one group through AtomicGroup and its marker "t.dbf.swap";
//     two tables written together (`felk`, `meciuri_felk`) share one group.
//     An interrupted rename is finished by the next open that may write
//     (one that may not reads the files as the rename would leave them),
//     and a memo file it lists for removal goes only when the table then
//     declares no memo. A marker is replayed only when every name in it is
//     a bare file name of its own folder belonging to its table (or to one
//     whose own marker names it as its group), its temporaries are named as
//     our writer names them, a removal stands beside the rename of its
//     table, and nothing is a link; any other marker is refused whole,
//     naming it, with nothing changed.
//  5. A table whose rewrite failed (or whose count could not be put back)
//     refuses every later change with a Failure naming it until it is
//     opened again, so memory and file never part ways silently.
//  6. Memo blocks are only ever added after the memo file's end, whatever
//     its header's "next free block" says, in the block size its header
//     gives, and a memo is synced before a record points at it; a rewrite
//     compacts them. Records that share a memo in memory (they pointed at
//     one block, or were copied from one record) share one block in a
//     rewritten file and in the records of one append: since a changed memo
//     always gets a new block, sharing stays safe. A rewrite first checks
//     that the disk holds the new files beside the old ones, an append that
//     it holds the new records and memos, and without the room each leaves
//     the table as it was.
//  7. Nothing else is synced during a session: only the records of an
//     append before their count, a memo before the record that points at
//     it, and a rewrite's temporaries before their rename (the folder after
//     it). A power cut can cost the last changes (values written, an append
//     whose count did not reach the disk), never a table that does not
//     open: the count never counts records that are not on disk, a memo
//     pointer never points past its memo file, and a rewrite is either the
//     old table or the new one.

#include "data/dbf.h"
#include "data/tablestream.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <future>
#include <unordered_map>
#include <unordered_set>

#include "data/codepage.h"
#include "data/dbfcommon.h"
#include "data/dbfheader.h"
#include "data/dbfmemo.h"
#include "data/dbfrecord.h"
#include "data/numfmt.h"
#include "platform/parallel.h"
#include "platform/safepath.h"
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
        case detail::Column::Kind::Text: c.text.resize(size_t(n)); break;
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

using Kind = Column::Kind;
using text::lower;

Path markerOf(const Path& dbf) { return Path(dbf.string() + ".swap"); }

// A recovery removes a memo file only when its table, as the renames left
// it, declares no memo field: the one case our writer removes one (the
// table written anew without memos). A table that cannot be read keeps it.
AtomicGroup::MayRemove memoRemoval(Files& files) {
  return [&files](const Path&, const Path& table) {
    try {
      const std::unique_ptr<File> f = files.open(table, Access::Read);
      return readHeader(*f, table, false, false).layout.memo == RecordLayout::Memo::None;
    } catch (const Failure&) {
      return false;
    }
  };
}

// The bytes of an empty memo file of the table's layout.
std::string emptyMemoFile(RecordLayout::Memo kind, const TableFormat& format, const Path& memoPath) {
  const MemoWriter probe(kind, MemoHeader{0, blockSizeOf(format)}, memoPath);
  return MemoWriter(kind, MemoHeader{probe.firstBlock(), blockSizeOf(format)}, memoPath).header();
}

std::string megabytes(uint64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

// The memo blocks that the records `rows` take at most, each memo once as
// the writers share them: its text (never shorter than its stored bytes)
// and the block's own bytes, rounded up to whole blocks.
uint64_t memoBytesToWrite(const Table& t, std::span<const int> rows, uint64_t block) {
  uint64_t bytes = 0;
  std::unordered_set<const std::string*> seen;
  for (const auto& cp : DbfAccess::cols(t)) {
    const Column& c = *cp;
    if (c.kind != Kind::Memo) continue;
    for (int rec : rows) {
      const std::string& text = memoText(c.memo[size_t(rec - 1)]);
      if (text.empty() || !seen.insert(&text).second) continue;
      bytes += (uint64_t(text.size()) + 16 + block - 1) / block * block;
    }
  }
  return bytes;
}

// The block of each memo written in one call, by its text in memory and by
// whether it is stored as binary: records that share a memo share its block.
using WrittenMemos = std::unordered_map<const std::string*, uint32_t>[2];

// ---- the write-through backing ----

class FileBacking : public Backing {
 public:
  // The file's own layout, which other writers may have made otherwise
  // than ours (a longer header, a memo pointer of the other width).
  FileBacking(Files& files, Path path, TableFormat format, Schema schema, RecordLayout layout, OpenOptions options)
      : files_(files), path_(std::move(path)), format_(std::move(format)), schema_(std::move(schema)),
        options_(options), layout_(std::move(layout)) {}

  void attach(std::unique_ptr<File> dbf, std::unique_ptr<File> memo, Path memoPath, MemoHeader memoHeader) {
    dbf_ = std::move(dbf);
    memo_ = std::move(memo);
    memoPath_ = std::move(memoPath);
    memoHeader_ = memoHeader;
  }

  Path path() const override { return path_; }

  void checkWritable() const override {
    if (options_.readOnly)
      throw Failure(err::AccessDenied, "The table " + path_.string() + " is open for reading only");
    if (!refusal_.empty())
      throw Failure(err::AccessDenied, "The table " + path_.string() + " takes no more changes until it is opened again: " +
                                           refusal_);
  }

  void writeField(const Table& t, Field f, int rec) override {
    checkWritable();
    const auto& cols = DbfAccess::cols(t);
    const Column& c = *cols[size_t(f.index)];
    Codec codec = codecFor(t);
    uint32_t block = 0;
    if (c.kind == Kind::Memo) {
      block = writeMemo(codec, c, size_t(f.index), rec);
      // The memo reaches the disk before the record points at it.
      if (block) memo_->sync();
    }
    // The field's bytes and, for a nullable field, the record's null
    // flags: where each goes and what it holds now.
    struct Part {
      uint64_t at;
      std::string bytes, before;
    };
    std::vector<Part> parts;
    const int w = schema_[size_t(f.index)].width;
    char buf[256];
    codec.encodeField(t, c, size_t(f.index), rec, buf, block);
    parts.push_back({recordOffset(rec) + uint64_t(layout_.offsets[size_t(f.index)]), std::string(buf, size_t(w)), {}});
    if (layout_.nullBit[size_t(f.index)] >= 0) {
      std::vector<char> rec0(size_t(layout_.recordLength));
      codec.encodeNullFlags(columnsOf(cols), rec, rec0.data());
      parts.push_back({recordOffset(rec) + uint64_t(layout_.nullFlagsOffset),
                       std::string(rec0.data() + layout_.nullFlagsOffset, size_t(layout_.nullFlagsWidth)), {}});
    }
    // A write that fails part-way would leave a torn value: the old bytes
    // go back, or the table takes no more changes.
    for (Part& p : parts) {
      p.before.resize(p.bytes.size());
      dbf_->read(p.at, p.before.data(), p.before.size());
    }
    try {
      for (const Part& p : parts) dbf_->write(p.at, p.bytes.data(), p.bytes.size());
    } catch (const Failure& failure) {
      try {
        for (const Part& p : parts) dbf_->write(p.at, p.before.data(), p.before.size());
      } catch (const Failure&) {
        refusal_ = "field " + schema_[size_t(f.index)].name + " of record " + std::to_string(rec) +
                   " could not be written (" + failure.message() + ")";
      }
      throw;
    }
  }

  void writeDeleted(int rec, bool deleted) override {
    checkWritable();
    char c = deleted ? '*' : ' ';
    dbf_->write(recordOffset(rec), &c, 1);
  }

  void writeRecordRun(const Table& t, int first, int count) override {
    checkWritable();
    Codec codec = codecFor(t);
    std::vector<const Column*> cs = columnsOf(DbfAccess::cols(t));
    const size_t len = size_t(layout_.recordLength);
    std::vector<char> buf(size_t(count) * len, ' ');
    bool memos = false;
    for (int k = 0; k < count; ++k) memos |= encodeRecord(codec, t, cs, first + k, buf.data() + size_t(k) * len);
    if (memos) memo_->sync();
    overwrite(first, count, buf);
  }

  void writeDeletedRun(int first, int count, bool deleted) override {
    checkWritable();
    const size_t len = size_t(layout_.recordLength);
    std::vector<char> buf(size_t(count) * len);
    dbf_->read(recordOffset(first), buf.data(), buf.size());
    for (int k = 0; k < count; ++k) buf[size_t(k) * len] = deleted ? '*' : ' ';
    overwrite(first, count, buf);
  }

  void appended(const Table& t, int first, int count) override {
    checkWritable();
    // Refused before anything is written, the table and its files go on
    // as they were.
    checkRoomToAppend(t, first, count);
    const uint64_t oldEnd = recordOffset(first);
    try {
      writeRecords(t, first, count);
    } catch (...) {
      // The count still holds the old records: what was written after them
      // goes (the next open would drop it anyway).
      dropAfter(oldEnd);
      throw;
    }
    // The count last: until it is written the new records lie after the
    // table's end, where the next open drops them.
    char cnt[4];
    putLe32(cnt, uint32_t(first - 1 + count));
    try {
      dbf_->write(4, cnt, 4);
    } catch (const Failure& failure) {
      // A torn count would leave a table that does not open: the old one
      // goes back.
      try {
        putLe32(cnt, uint32_t(first - 1));
        dbf_->write(4, cnt, 4);
      } catch (const Failure&) {
        refusal_ = "its record count could not be written (" + failure.message() + ")";
        throw;
      }
      dropAfter(oldEnd);
      throw;
    }
  }

  void rewrite(const Table& t) override {
    checkWritable();
    std::vector<int> all(size_t(t.recordCount()));
    for (size_t i = 0; i < all.size(); ++i) all[i] = int(i + 1);
    // Refused before anything is written, the table goes on as it was.
    checkRoomFor(files_, path_, t, format_, all);
    // The old handles go first: the new files take their names.
    bool exclusive = options_.exclusive;
    dbf_.reset();
    memo_.reset();
    try {
      writeDbf(files_, path_, t, format_, all);
      reopen(exclusive);
    } catch (const Failure& failure) {
      // The files hold the old table or the new one, and memory the old:
      // nothing more is written until a new open tells which.
      dbf_.reset();
      memo_.reset();
      refusal_ = "it could not be rewritten (" + failure.message() + ")";
      throw;
    } catch (...) {
      dbf_.reset();
      memo_.reset();
      refusal_ = "it could not be rewritten";
      throw;
    }
  }

  void sync() override {
    if (options_.readOnly || !dbf_) return;
    dbf_->sync();
    if (memo_) memo_->sync();
  }

 private:
  // Records first..first+count-1 take `bytes` in one write. A write that
  // fails part-way would leave records of two versions: the old bytes go
  // back, or the table takes no more changes.
  void overwrite(int first, int count, const std::vector<char>& bytes) {
    std::vector<char> before(bytes.size());
    dbf_->read(recordOffset(first), before.data(), before.size());
    try {
      dbf_->write(recordOffset(first), bytes.data(), bytes.size());
    } catch (const Failure& failure) {
      try {
        dbf_->write(recordOffset(first), before.data(), before.size());
      } catch (const Failure&) {
        refusal_ = (count == 1 ? "record " + std::to_string(first)
                               : "records " + std::to_string(first) + " to " + std::to_string(first + count - 1)) +
                   " could not be written (" + failure.message() + ")";
      }
      throw;
    }
  }

  uint64_t recordOffset(int rec) const {
    return uint64_t(layout_.headerLength) + uint64_t(rec - 1) * uint64_t(layout_.recordLength);
  }

  Codec codecFor(const Table& t) const {
    return Codec{schema_, layout_, format_, CodePage(codePageOfDriver(t.format().codePage)),
                 CodePage(codePageOfDriver(format_.codePage))};
  }

  // A Failure (err::DiskFull) when the disk lacks the room for the records
  // first..first+count-1 and their memos.
  void checkRoomToAppend(const Table& t, int first, int count) {
    uint64_t need = uint64_t(count) * uint64_t(layout_.recordLength) + 1;
    if (memo_) {
      std::vector<int> rows(static_cast<size_t>(count));
      for (int k = 0; k < count; ++k) rows[size_t(k)] = first + k;
      need += memoBytesToWrite(t, rows, uint64_t(memoHeader_.blockSize));
    }
    const Path dir = path_.parent_path().empty() ? Path(".") : path_.parent_path();
    const uint64_t free = files_.freeSpace(dir);
    if (free >= need) return;
    throw Failure(err::DiskFull, "There is not enough free space on the disk of " + printableName(dir.string()) +
                                     " to add " + std::to_string(count) + (count == 1 ? " record" : " records") +
                                     " to the table " + printableName(path_.filename().string()) + " (" +
                                     megabytes(need) + " needed, " + megabytes(free) +
                                     " free); the table was left as it was.");
  }

  // Records first..first+count-1 and their memos, then the end-of-file
  // byte, all made durable: a power cut after the count is written finds
  // them whole. Records that share a memo share its one new block.
  void writeRecords(const Table& t, int first, int count) {
    Codec codec = codecFor(t);
    const auto& cols = DbfAccess::cols(t);
    std::vector<const Column*> cs = columnsOf(cols);
    const size_t len = size_t(layout_.recordLength);
    const int batch = std::max(1, int((1 << 20) / len));
    std::vector<char> buf;
    bool memos = false;
    WrittenMemos written;
    for (int at = first; at < first + count; at += batch) {
      int n = std::min(batch, first + count - at);
      buf.assign(size_t(n) * len + 1, ' ');
      for (int k = 0; k < n; ++k)
        memos |= encodeRecord(codec, t, cs, at + k, buf.data() + size_t(k) * len, &written);
      bool last = at + n == first + count;
      if (last) buf[size_t(n) * len] = kEof;
      dbf_->write(recordOffset(at), buf.data(), size_t(n) * len + (last ? 1 : 0));
    }
    if (memos) memo_->sync();
    dbf_->sync();
  }

  // Ends the file at `end` again after an append that failed; a failure
  // here leaves bytes after the count, which the next open drops.
  void dropAfter(uint64_t end) noexcept {
    try {
      char eof = kEof;
      dbf_->write(end, &eof, 1);
      dbf_->truncate(end + 1);
    } catch (...) {
    }
  }

  // True when a memo was written. With `written`, a memo already written
  // in the same call is pointed at, not written again.
  bool encodeRecord(const Codec& codec, const Table& t, const std::vector<const Column*>& cs, int rec, char* dst,
                    WrittenMemos* written = nullptr) {
    bool memos = false;
    dst[0] = t.isDeleted(rec) ? '*' : ' ';
    for (size_t i = 0; i < schema_.size(); ++i) {
      uint32_t block = 0;
      if (cs[i]->kind == Kind::Memo) {
        const MemoText& memo = cs[i]->memo[size_t(rec - 1)];
        if (!written || memoText(memo).empty()) {
          memos |= (block = writeMemo(codec, *cs[i], i, rec)) != 0;
        } else {
          auto [shared, fresh] = (*written)[schema_[i].binary ? 1 : 0].try_emplace(memo.get(), 0);
          if (fresh) {
            shared->second = writeMemo(codec, *cs[i], i, rec);
            memos = true;
          }
          block = shared->second;
        }
      }
      codec.encodeField(t, *cs[i], i, rec, dst + layout_.offsets[i], block);
    }
    codec.encodeNullFlags(cs, rec, dst);
    return memos;
  }

  // Appends a memo block for the record's memo; its block number, or 0 for
  // an empty memo. Memo blocks are only ever added after the file's end.
  uint32_t writeMemo(const Codec& codec, const Column& c, size_t i, int rec) {
    const std::string& text = memoText(c.memo[size_t(rec - 1)]);
    if (text.empty()) return 0;
    if (!memo_) {
      // A table created without memo data still has its memo file.
      throw Failure(err::FileMissing, "The memo file of " + path_.string() + " is missing");
    }
    MemoWriter w(layout_.memo, memoHeader_, memoPath_);
    uint32_t block = 0;
    std::string bytes = w.block(codec.memoBytes(c, i, rec), schema_[i].binary, block);
    memo_->write(uint64_t(block) * uint64_t(w.blockSize()), bytes.data(), bytes.size());
    char next[4];
    w.nextBlockBytes(next);
    memo_->write(0, next, 4);
    memoHeader_.nextBlock = w.nextBlock();
    return block;
  }

  // The rewritten files, laid out as ours are.
  void reopen(bool exclusive) {
    schema_ = schemaFor(schema_, format_);
    layout_ = layoutOf(schema_, format_);
    dbf_ = files_.open(path_, Access::ReadWrite, exclusive ? Lock::Exclusive : Lock::None);
    if (layout_.memo != RecordLayout::Memo::None) {
      Path mp = memoPathOf(path_, format_);
      Path dir = path_.parent_path().empty() ? Path(".") : path_.parent_path();
      if (auto found = files_.find(dir, mp.filename().string())) mp = *found;
      memo_ = files_.open(mp, Access::ReadWrite);
      memoPath_ = mp;
      memoHeader_ = readMemoHeader(layout_.memo, *memo_);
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
  Path memoPath_;
  MemoHeader memoHeader_;
  std::string refusal_;  // why the table takes no more changes
};

}  // namespace

// ---- opening ----

Table openDbf(Files& files, const Path& path, const OpenOptions& options) {
  Path dir = path.parent_path().empty() ? Path(".") : path.parent_path();
  std::string stem = path.stem().string();
  // An interrupted rewrite is finished by an open that may write; one that
  // may not changes nothing and reads each file from where the rewrite
  // left its new bytes.
  std::optional<AtomicGroup::Pending> pending;
  if (options.readOnly) pending = AtomicGroup::pending(files, markerOf(path));
  else AtomicGroup::recover(files, markerOf(path), memoRemoval(files));
  auto renamed = [&](const std::string& name) -> std::optional<Path> {
    if (pending)
      for (const auto& [target, temp] : pending->renames)
        if (lower(target.filename().string()) == lower(name)) return temp;
    return std::nullopt;
  };
  auto file = files.open(renamed(path.filename().string()).value_or(path),
                         options.readOnly ? Access::Read : Access::ReadWrite,
                         options.exclusive ? Lock::Exclusive : Lock::None);
  auto memoFile = [&](const std::string& ext) {
    std::optional<Path> p = renamed(stem + ext);
    return p ? p : files.find(dir, stem + ext);
  };
  auto fpt = memoFile(".fpt");
  auto dbt = memoFile(".dbt");
  Header h = readHeader(*file, path, fpt.has_value(), dbt.has_value());
  // A memo file the rewrite removes beside a table without memos is not
  // there for it (it tells the kind of a plain table).
  if (pending && h.layout.memo == RecordLayout::Memo::None && (fpt || dbt)) {
    auto removed = [&](const std::optional<Path>& p) {
      return p && std::any_of(pending->removals.begin(), pending->removals.end(), [&](const Path& r) {
               return lower(r.filename().string()) == lower(p->filename().string());
             });
    };
    if (removed(fpt)) fpt.reset();
    if (removed(dbt)) dbt.reset();
    h = readHeader(*file, path, fpt.has_value(), dbt.has_value());
  }

  // Header count against the file's size. Records are written before the
  // count that takes them in, so whatever lies after the counted records
  // is an append that never finished and goes; a count one too high is a
  // single append of an older writer that grew the count first.
  uint64_t size = file->size();
  const uint64_t hl = uint64_t(h.layout.headerLength), rl = uint64_t(h.layout.recordLength);
  uint64_t body = size - hl;
  uint64_t whole = body / rl;
  uint64_t count = h.count;
  bool repair = false;
  if (whole >= count) {
    // What follows the counted records is at most the end-of-file byte.
    uint64_t after = size - (hl + count * rl);
    if (after > 1 || (after == 1 && [&] {
          char c;
          file->read(hl + count * rl, &c, 1);
          return c != kEof;
        }()))
      repair = true;
  } else if (whole + 1 == count) {
    count = whole;
    repair = true;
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

  // The memo file, for reading and for the writes to come. A missing one
  // is refused, unless the opener takes damaged memos: then every memo the
  // records point at is lost, as an unreadable one is, and an open that
  // may write makes a new empty memo file at once for the memos to come.
  std::unique_ptr<File> memo;
  Path memoPath;
  MemoHeader mh;
  bool memoFileLost = false;
  if (h.layout.memo != RecordLayout::Memo::None) {
    std::optional<Path> mp = h.layout.memo == RecordLayout::Memo::Fpt ? fpt : dbt;
    if (!mp && !options.unreadableMemos)
      throw Failure(err::FileMissing, "The memo file of the table " + path.string() + " is missing");
    memoFileLost = !mp;
    if (!mp && !options.readOnly) {
      mp = memoPathOf(path, h.format);
      files.writeAll(*mp, emptyMemoFile(h.layout.memo, h.format, *mp));
    }
    if (mp) {
      memoPath = *mp;
      memo = files.open(memoPath, options.readOnly ? Access::Read : Access::ReadWrite);
      mh = readMemoHeader(h.layout.memo, *memo);
      h.format.memoBlockSize = mh.blockSize;
    }
  }

  Table t(lower(stem), h.schema, h.format);
  const int n = int(count);
  DbfAccess::fillUnset(t, n);
  auto& cols = DbfAccess::cols(t);
  std::vector<std::vector<uint32_t>> memoBlocks(h.schema.size());
  for (size_t i = 0; i < h.schema.size(); ++i)
    if (h.schema[i].type == FieldType::Memo) memoBlocks[i].resize(size_t(n));
  std::vector<UnreadableMemo> unreadable;
  if (n > 0) {
    decodeAll(h, *file, cols, DbfAccess::deletedFlags(t), memoBlocks, n);
    DbfAccess::countDeleted(t);
    if (memoFileLost) {
      for (int rec = 1; rec <= n; ++rec)
        for (size_t i = 0; i < memoBlocks.size(); ++i)
          if (!memoBlocks[i].empty() && memoBlocks[i][size_t(rec - 1)] != 0) unreadable.push_back({int(i), rec});
    } else if (memo) {
      readMemos(h, *memo, memoPath, mh, cols, memoBlocks, n, options.unreadableMemos ? &unreadable : nullptr);
    }
  }

  // Write-through from now on.
  OpenOptions kept = options;
  kept.unreadableMemos = nullptr;
  kept.memoFileMissing = nullptr;
  auto backing = std::make_unique<FileBacking>(files, path, h.format, h.schema, h.layout, kept);
  backing->attach(std::move(file), std::move(memo), memoPath, mh);
  FileBacking& written = *backing;
  DbfAccess::attach(t, std::move(backing));
  if (options.memoFileMissing) *options.memoFileMissing = memoFileLost;
  if (options.unreadableMemos) {
    options.unreadableMemos->clear();
    for (const UnreadableMemo& u : unreadable) {
      // The empty memo written over the damaged pointer: a memo appended
      // later can never be read as this record's.
      if (!options.readOnly) written.writeField(t, Field{u.field}, u.record);
      if (options.unreadableMemos->empty() || options.unreadableMemos->back() != u.record)
        options.unreadableMemos->push_back(u.record);
    }
  }
  return t;
}

// ---- writing a whole file ----

namespace {

// A narrow number column's values written from its whole numbers, without
// making doubles (formatScaled gives format()'s text); a spilled value, or
// one too wide for the field, goes the usual way, which tells the failure.
// False for any other column.
bool encodeScaled(const Codec& codec, const Table& t, const Column& c, size_t i, const int* rows, size_t count,
                  char* at, size_t len) {
  const FieldDef& d = codec.schema[i];
  if ((d.type != FieldType::Numeric && d.type != FieldType::Float) || c.kind != Kind::Number || !c.null.empty() ||
      c.number.decimals() != d.decimals)
    return false;
  auto encode = [&](const auto* values, auto mark) {
    for (size_t k = 0; k < count; ++k) {
      const auto v = values[rows[k] - 1];
      if (v == mark || !numfmt::formatScaled(v, d.width, d.decimals, at + k * len))
        codec.encodeField(t, c, i, rows[k], at + k * len, 0);
    }
  };
  if (const int16_t* s = c.number.shortValues())
    encode(s, NumberStore::kShortMark);
  else if (const int32_t* n = c.number.intValues())
    encode(n, NumberStore::kIntMark);
  else
    return false;
  return true;
}

// Records rows[0..count) of a table without memos into dst, field by
// field. Each thread works on its own copy of the codec: the caller's lies
// on a stack whose lines another thread writes.
void encodeBatch(const Codec& shared, const Table& t, const std::vector<const Column*>& cs, const int* rows,
                 size_t count, char* dst) {
  const Codec codec = shared;
  const size_t len = size_t(codec.layout.recordLength), fields = codec.schema.size();
  for (size_t k = 0; k < count; ++k) dst[k * len] = t.isDeleted(rows[k]) ? '*' : ' ';
  for (size_t i = 0; i < fields; ++i) {
    const Column& c = *cs[i];
    char* at = dst + codec.layout.offsets[i];
    if (encodeScaled(codec, t, c, i, rows, count, at, len)) continue;
    for (size_t k = 0; k < count; ++k) codec.encodeField(t, c, i, rows[k], at + k * len, 0);
  }
  for (size_t k = 0; k < count; ++k) codec.encodeNullFlags(cs, rows[k], dst + k * len);
}

// The records `rows` of a table without memos, from `at` on (which ends
// after them). Each batch is encoded field by field and kept small enough
// to stay in the cache while each field passes over it: each column is
// read in order, not one value of every column per record. A large table
// encodes a round of batches on several threads, then writes the round in
// one write; a failure is the one the first failing batch would give.
void writeRecordsWithoutMemos(File& out, uint64_t& at, const Codec& codec, const Table& t,
                              const std::vector<const Column*>& cs, const std::vector<int>& rows) {
  const size_t len = size_t(codec.layout.recordLength);
  const size_t batch = std::max<size_t>(1, (256u << 10) / len);
  const size_t batches = (rows.size() + batch - 1) / batch;
  const unsigned threads = rows.size() * len < (size_t(4) << 20) ? 1 : threadsUpTo(8);
  const size_t perRound = threads * 4;
  // Two buffers: a round is written (and handed to the writeback) on a
  // thread of its own while the next one is encoded, so the disk is kept
  // busy; the writes stay in file order, one at a time, and a failed
  // write is rethrown before the next one starts.
  std::vector<char> bufs[2];
  std::future<void> writing;
  auto finishWrite = [&] {
    if (writing.valid()) writing.get();
  };
  std::vector<std::exception_ptr> failures(perRound);
  for (size_t first = 0, turn = 0; first < batches; first += perRound, turn ^= 1) {
    const size_t round = std::min(perRound, batches - first);
    const size_t start = first * batch, n = std::min(round * batch, rows.size() - start);
    std::vector<char>& buf = bufs[turn];
    buf.resize(n * len);  // each batch blanks its own bytes on its thread
    parallelFor(round, threads, [&](size_t j) {
      const size_t from = (first + j) * batch;
      try {
        const size_t count = std::min(batch, rows.size() - from);
        char* dst = buf.data() + (from - start) * len;
        std::fill_n(dst, count * len, ' ');
        encodeBatch(codec, t, cs, rows.data() + from, count, dst);
      } catch (...) {
        failures[j] = std::current_exception();
      }
    });
    for (size_t j = 0; j < round; ++j)
      if (failures[j]) std::rethrow_exception(failures[j]);
    finishWrite();
    const uint64_t to = at;
    if (first + round < batches)
      writing = std::async(std::launch::async, [&out, &buf, to] {
        out.write(to, buf.data(), buf.size());
        out.startWriteback(to, buf.size());
      });
    else {
      out.write(to, buf.data(), buf.size());
      out.startWriteback(to, buf.size());
    }
    at += buf.size();
  }
  finishWrite();
}

}  // namespace

uint64_t bytesToWrite(const Table& t, const TableFormat& format, const std::vector<int>& rows) {
  const Schema schema = schemaFor(t.schema(), format);
  const RecordLayout layout = layoutOf(schema, format);
  uint64_t bytes = uint64_t(layout.headerLength) + uint64_t(rows.size()) * uint64_t(layout.recordLength) + 1;
  if (layout.memo == RecordLayout::Memo::None) return bytes;
  const uint64_t block = uint64_t(blockSizeOf(format));
  return bytes + uint64_t(kMemoHeaderSize) + block + memoBytesToWrite(t, rows, block);
}

void checkRoomFor(Files& files, const Path& path, const Table& t, const TableFormat& format,
                  const std::vector<int>& rows) {
  const Path dir = path.parent_path().empty() ? Path(".") : path.parent_path();
  const uint64_t need = bytesToWrite(t, format, rows), free = files.freeSpace(dir);
  if (free >= need) return;
  throw Failure(err::DiskFull, "There is not enough free space on the disk of " + printableName(dir.string()) +
                                   " to write the table " + printableName(path.filename().string()) + " again (" +
                                   megabytes(need) + " needed, " + megabytes(free) +
                                   " free); the table was left as it was.");
}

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
    MemoWriter probe(layout.memo, MemoHeader{0, blockSizeOf(format)}, memoPath);
    memoWriter.emplace(layout.memo, MemoHeader{probe.firstBlock(), blockSizeOf(format)}, memoPath);
  } else {
    // A memo file of another layout would be taken for this table's.
    for (const char* ext : {".fpt", ".dbt"})
      if (auto stale = files.find(dir, path.stem().string() + ext)) group.removeOnCommit(*stale);
  }
  std::string header = headerBytes(schema, format, layout, uint32_t(rows.size()));
  out.write(0, header.data(), header.size());

  const size_t len = size_t(layout.recordLength);
  uint64_t at = header.size();
  if (!memoWriter) {
    writeRecordsWithoutMemos(out, at, codec, t, cs, rows);
    char eof = kEof;
    out.write(at, &eof, 1);
    group.commit();
    return;
  }
  const size_t batch = std::max<size_t>(1, (4u << 20) / len);
  std::vector<char> buf;
  uint64_t memoAt = uint64_t(memoWriter->firstBlock()) * uint64_t(memoWriter->blockSize());
  std::string memoBuf;
  WrittenMemos written;
  for (size_t start = 0; start < rows.size(); start += batch) {
    size_t n = std::min(batch, rows.size() - start);
    buf.assign(n * len, ' ');
    for (size_t k = 0; k < n; ++k) {
      int rec = rows[start + k];
      char* dst = buf.data() + k * len;
      dst[0] = t.isDeleted(rec) ? '*' : ' ';
      for (size_t i = 0; i < schema.size(); ++i) {
        uint32_t block = 0;
        if (cs[i]->kind == Kind::Memo && !memoText(cs[i]->memo[size_t(rec - 1)]).empty()) {
          auto [shared, fresh] = written[schema[i].binary ? 1 : 0].try_emplace(cs[i]->memo[size_t(rec - 1)].get(), 0);
          if (fresh) {
            memoBuf += memoWriter->block(codec.memoBytes(*cs[i], i, rec), schema[i].binary, shared->second);
            if (memoBuf.size() >= (1u << 20)) {
              memoOut->write(memoAt, memoBuf.data(), memoBuf.size());
              memoAt += memoBuf.size();
              memoBuf.clear();
            }
          }
          block = shared->second;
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
  if (!memoBuf.empty()) memoOut->write(memoAt, memoBuf.data(), memoBuf.size());
  std::string mh = memoWriter->header();
  memoOut->write(0, mh.data(), mh.size());
  group.commit();
}

}  // namespace zelkor::detail

// ---- a file a block at a time (tablestream.h) ----

namespace zelkor {

using detail::Codec;
using detail::Column;

namespace {

[[noreturn]] void noMemos(const Path& dbf) {
  throw Failure(err::InvalidArgument,
                "The table " + printableName(dbf.filename().string()) + " has memo fields; it is written whole.");
}

bool sameLayout(const Schema& a, const Schema& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || a[i].type != b[i].type || a[i].width != b[i].width ||
        a[i].decimals != b[i].decimals || a[i].nullable != b[i].nullable || a[i].binary != b[i].binary)
      return false;
  return true;
}

}  // namespace

struct TableFileWriter::State {
  State(Files& f, Path p, Schema s, TableFormat fmt)
      : files(f), path(std::move(p)), schema(std::move(s)), format(std::move(fmt)),
        fileSchema(detail::schemaFor(schema, format)), layout(detail::layoutOf(fileSchema, format)) {}
  void finish() {
    if (finished) return;
    const char eof = detail::kEof;
    out->write(at, &eof, 1);
    const std::string header = detail::headerBytes(fileSchema, format, layout, uint32_t(count));
    out->write(0, header.data(), header.size());
    // A file that waits for another writer's commit goes to the disk now,
    // on its own writer's thread: the commit's sync then finds it there.
    if (lead) out->sync();
    finished = true;
  }
  Files& files;
  Path path;
  Schema schema;
  TableFormat format;
  Schema fileSchema;
  detail::RecordLayout layout;
  std::optional<AtomicGroup> ownGroup;  // unless the file joined another writer's
  AtomicGroup* group = nullptr;
  State* lead = nullptr;          // the writer whose commit renames this file
  std::vector<State*> joined;     // the writers whose files this one's commit renames
  bool joinedDropped = false;     // one of them went before it finished
  File* out = nullptr;
  uint64_t at = 0;
  int count = 0;
  bool finished = false, committed = false;
};

TableFileWriter::TableFileWriter(Files& files, Path dbf, Schema schema, TableFormat format)
    : TableFileWriter(files, std::move(dbf), std::move(schema), std::move(format), nullptr) {}

TableFileWriter::TableFileWriter(Files& files, Path dbf, Schema schema, TableFormat format, TableFileWriter& with)
    : TableFileWriter(files, std::move(dbf), std::move(schema), std::move(format), &with) {}

TableFileWriter::TableFileWriter(Files& files, Path dbf, Schema schema, TableFormat format, TableFileWriter* with)
    : s_(std::make_unique<State>(files, std::move(dbf), std::move(schema), std::move(format))) {
  if (s_->layout.memo != detail::RecordLayout::Memo::None) noMemos(s_->path);
  const Path dir = s_->path.parent_path().empty() ? Path(".") : s_->path.parent_path();
  // A rewrite that was cut short is finished before the file is written anew.
  AtomicGroup::recover(files, detail::markerOf(s_->path), detail::memoRemoval(files));
  if (with) {
    State& lead = *with->s_;
    if (lead.lead || lead.finished || s_->path.parent_path() != lead.path.parent_path())
      throw Failure(err::InvalidArgument, "The table " + printableName(s_->path.filename().string()) +
                                              " cannot be written together with " +
                                              printableName(lead.path.filename().string()) + ".");
    s_->group = lead.group;
    s_->group->cover(detail::markerOf(s_->path));
    s_->lead = &lead;
  } else {
    s_->group = &s_->ownGroup.emplace(files, detail::markerOf(s_->path));
  }
  // A memo file of another layout would be taken for this table's.
  for (const char* ext : {".fpt", ".dbt"})
    if (auto stale = files.find(dir, s_->path.stem().string() + ext)) s_->group->removeOnCommit(*stale);
  s_->out = &s_->group->add(s_->path);
  const std::string header = detail::headerBytes(s_->fileSchema, s_->format, s_->layout, 0);
  s_->out->write(0, header.data(), header.size());
  s_->at = header.size();
  if (s_->lead) s_->lead->joined.push_back(s_.get());
}

TableFileWriter::~TableFileWriter() {
  if (State* lead = s_->lead) {
    std::erase(lead->joined, s_.get());
    if (!s_->finished) lead->joinedDropped = true;
  }
  for (State* j : s_->joined) j->lead = nullptr;
}

int TableFileWriter::count() const { return s_->count; }

void TableFileWriter::append(const Table& block) {
  if (s_->finished) throw Failure(err::InvalidArgument, "The table " + printableName(s_->path.filename().string()) + " is already written.");
  if (!sameLayout(block.schema(), s_->schema))
    throw Failure(err::InvalidArgument, "The records of " + block.name() + " do not have the layout of the table " +
                                            printableName(s_->path.filename().string()) + ".");
  const std::vector<int> rows = block.rows();
  if (rows.empty()) return;
  if (uint64_t(s_->count) + rows.size() > uint64_t(INT32_MAX))
    throw Failure(err::InvalidArgument, "The table " + printableName(s_->path.filename().string()) + " would hold too many records.");
  const Codec codec{s_->fileSchema, s_->layout, s_->format,
                    CodePage(codePageOfDriver(block.format().codePage)),
                    CodePage(codePageOfDriver(s_->format.codePage))};
  detail::writeRecordsWithoutMemos(*s_->out, s_->at, codec, block, detail::columnsOf(DbfAccess::cols(block)), rows);
  s_->count += int(rows.size());
}

void TableFileWriter::finish() { s_->finish(); }

const Path& TableFileWriter::temporary() const { return s_->out->path(); }

void TableFileWriter::commit() {
  if (s_->committed) return;
  finish();
  if (s_->lead) return;  // its lead's commit renames it
  const bool whole = !s_->joinedDropped && std::all_of(s_->joined.begin(), s_->joined.end(),
                                                       [](const State* j) { return j->finished; });
  if (!whole)
    throw Failure(err::InvalidArgument, "The tables written with " + printableName(s_->path.filename().string()) +
                                            " are not whole; none was replaced.");
  s_->group->commit();
  s_->committed = true;
  for (State* j : s_->joined) j->committed = true;
}

struct TableFileReader::State {
  std::unique_ptr<File> file;
  detail::Header header;
  Path path;
  int next = 0;
  int count = 0;
  std::function<void(int end)> written;  // when following a writer
};

TableFileReader::TableFileReader(Files& files, const Path& dbf) : s_(std::make_unique<State>()) {
  const Path dir = dbf.parent_path().empty() ? Path(".") : dbf.parent_path();
  const std::string stem = dbf.stem().string();
  s_->path = dbf;
  s_->file = files.open(dbf, Access::Read);
  s_->header = detail::readHeader(*s_->file, dbf, files.find(dir, stem + ".fpt").has_value(),
                                  files.find(dir, stem + ".dbt").has_value());
  if (s_->header.layout.memo != detail::RecordLayout::Memo::None) noMemos(dbf);
  // Records beyond the count are an append that never finished, as an
  // open drops them; fewer records than counted is a damaged file.
  const uint64_t body = s_->file->size() - uint64_t(s_->header.layout.headerLength);
  if (body / uint64_t(s_->header.layout.recordLength) < s_->header.count)
    detail::corrupted(dbf, "the file holds fewer records than its header says");
  if (s_->header.count > uint32_t(INT32_MAX)) detail::corrupted(dbf, "too many records");
  s_->count = int(s_->header.count);
}

TableFileReader::~TableFileReader() = default;

const Schema& TableFileReader::schema() const { return s_->header.schema; }
int TableFileReader::count() const { return s_->count; }

void TableFileReader::follow(int count, std::function<void(int end)> written) {
  s_->count = count;
  s_->written = std::move(written);
}

bool TableFileReader::following() const { return bool(s_->written); }

bool TableFileReader::next(Table& block, int max) {
  const int n = std::min(std::max(max, 0), count() - s_->next);
  recordsAt(block, s_->next, n);
  if (n <= 0) return false;
  s_->next += n;
  return true;
}

void TableFileReader::checkRange(int first, int n) const {
  if (first < 0 || n > count() - first)
    throw Failure(err::InvalidArgument, "No such records in " + printableName(s_->path.filename().string()) + ".");
}

void TableFileReader::recordsAt(Table& block, int first, int n) const {
  block = Table(text::lower(s_->path.stem().string()), s_->header.schema, s_->header.format);
  if (n <= 0) return;
  checkRange(first, n);
  if (s_->written) s_->written(first + n);
  DbfAccess::fillUnset(block, n);
  std::vector<std::vector<uint32_t>> memoBlocks(s_->header.schema.size());
  detail::decodeAll(s_->header, *s_->file, DbfAccess::cols(block), DbfAccess::deletedFlags(block), memoBlocks, n,
                    first);
  DbfAccess::countDeleted(block);
}

const TableFormat& TableFileReader::format() const { return s_->header.format; }
size_t TableFileReader::recordLength() const { return size_t(s_->header.layout.recordLength); }
size_t TableFileReader::fieldOffset(size_t i) const { return size_t(s_->header.layout.offsets.at(i)); }
bool TableFileReader::hasNullFlags() const { return s_->header.layout.nullFlagsOffset >= 0; }

void TableFileReader::readRecords(int first, int n, char* dst) const {
  if (n <= 0) return;
  checkRange(first, n);
  if (s_->written) s_->written(first + n);
  const uint64_t len = uint64_t(s_->header.layout.recordLength);
  s_->file->read(uint64_t(s_->header.layout.headerLength) + uint64_t(first) * len, dst, size_t(uint64_t(n) * len));
}

}  // namespace zelkor
