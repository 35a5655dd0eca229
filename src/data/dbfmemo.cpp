// Memo files: their header, and memos written and read. dbfmemo.h shows
// the bytes.

#include "data/dbfmemo.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_map>

#include "data/codepage.h"
#include "data/dbfcommon.h"

namespace zelkor::detail {

// The buffer starts as zeros and is filled by readSome, so a field the file is too short to hold
// stays 0 and takes its default below. 22 bytes are enough: the block size at offset 20 is the
// last field used.
MemoHeader readMemoHeader(RecordLayout::Memo kind, File& file) {
  unsigned char h[22] = {0};
  file.readSome(0, h, sizeof h);
  MemoHeader out;
  switch (kind) {
    // A stored 0 means single-byte blocks here; taking 1 also keeps the division below from
    // dividing by zero.
    case RecordLayout::Memo::Fpt: out.blockSize = be16(h + 6) ? be16(h + 6) : 1; break;
    case RecordLayout::Memo::Dbt4: out.blockSize = le16(h + 20) ? le16(h + 20) : 512; break;
    case RecordLayout::Memo::Dbt3:
    case RecordLayout::Memo::None: out.blockSize = 512; break;
  }
  const uint64_t size = std::max<uint64_t>(file.size(), uint64_t(kMemoHeaderSize));
  const uint64_t bs = uint64_t(out.blockSize);
  // Rounds up to a whole block: with 64-byte blocks a file of 1000 bytes gives (1000 + 63) / 64 =
  // 16, byte 1024, and an empty file counts as 512 bytes and gives 8. A result capped at
  // UINT32_MAX makes block() refuse the next memo instead of wrapping.
  out.nextBlock = uint32_t(std::min<uint64_t>((size + bs - 1) / bs, UINT32_MAX));
  return out;
}

int blockSizeOf(const TableFormat& f) {
  if (f.kind == DbfKind::DBase3 || f.kind == DbfKind::DBase4) return 512;
  // A block size outside 1 to 16384 falls back to 64.
  return f.memoBlockSize >= 1 && f.memoBlockSize <= 16384 ? f.memoBlockSize : 64;
}

Path memoPathOf(const Path& dbf, const TableFormat& format) {
  Path p = dbf;
  bool dbt = format.kind == DbfKind::DBase3 || format.kind == DbfKind::DBase4;
  std::string ext = dbf.extension().string();
  // ext[0] is the dot, so the first letter after it decides the case of the whole new extension:
  // ".Dbf" gives ".FPT".
  bool upperCase = !ext.empty() && ext[1] >= 'A' && ext[1] <= 'Z';
  p.replace_extension(upperCase ? (dbt ? ".DBT" : ".FPT") : (dbt ? ".dbt" : ".fpt"));
  return p;
}

// ---- writing ----

MemoWriter::MemoWriter(RecordLayout::Memo kind, MemoHeader header, Path path)
    : kind_(kind), blockSize_(header.blockSize), next_(header.nextBlock), path_(std::move(path)) {}

// The returned bytes belong at blockNo x block size. next_ advances only after both checks pass,
// so a memo that is refused uses up no block numbers.
std::string MemoWriter::block(std::string_view data, bool binary, uint32_t& blockNo) {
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
      // This length counts the 8 bytes before the data but not the two end marks: a memo of 100
      // bytes stores 108, and MemoReader takes the 8 off again. The .fpt length above counts the
      // data alone.
      putLe32(b.data() + 4, uint32_t(data.size() + 8));
      b.append(data);
      b.push_back(0x1F);  // readers that ignore the length stop here
      b.push_back(0x1F);
      break;
    }
    case RecordLayout::Memo::None: break;
  }
  // Rounds up in 64 bits: 100 bytes of .fpt data with their 8-byte head need (108 + 63) / 64 = 2
  // blocks of 64, so b grows to 128 bytes below.
  const uint64_t blocks = (uint64_t(b.size()) + uint64_t(blockSize_) - 1) / uint64_t(blockSize_);
  if (uint64_t(next_) * uint64_t(blockSize_) < uint64_t(kMemoHeaderSize))
    corrupted(path_, "a memo would be written over the memo file's header");
  if (uint64_t(next_) + blocks > UINT32_MAX)
    throw Failure(err::General, "The memo file " + path_.string() +
                                    " cannot grow any further: it holds the most blocks its format allows");
  b.resize(size_t(blocks) * size_t(blockSize_), '\0');
  next_ += uint32_t(blocks);
  return b;
}

std::string MemoWriter::header() const {
  // Bytes not set below stay zero, so writing this over an existing header clears its reserved
  // bytes. It holds next_ as it is now, so call it after the last block().
  std::string h(size_t(kMemoHeaderSize), '\0');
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

void MemoWriter::nextBlockBytes(char out[4]) const {
  // The byte order must match header(): big-endian for .fpt, little-endian for the others.
  if (kind_ == RecordLayout::Memo::Fpt) putBe32(out, next_);
  else putLe32(out, next_);
}

// ---- reading ----

namespace {

// Borrows the file, which must outlive it. The bounds checks use the size taken when the reader
// was made.
struct MemoReader {
  RecordLayout::Memo kind = RecordLayout::Memo::None;
  int blockSize = 512;
  uint64_t size = 0;
  File* file = nullptr;
  Path path;

  // The memo at a block (not 0); binary tells whether it is text. A memo
  // ended by a mark stops at `limit` at the latest.
  std::string read(uint32_t block, bool& binary, uint64_t limit) const {
    // Only .fpt blocks carry a type. Memos of the other kinds stay false here, and readMemos goes
    // by the field's own binary flag.
    binary = false;
    uint64_t off = uint64_t(block) * uint64_t(blockSize);
    if (off >= size) corrupted(path, "a memo pointer (block " + std::to_string(block) + ") lies outside the memo file");
    switch (kind) {
      case RecordLayout::Memo::Fpt: {
        unsigned char h[8];
        if (off + 8 > size) corrupted(path, "a memo block is cut short");
        file->read(off, h, 8);
        uint32_t type = be32(h), len = be32(h + 4);
        // Checked before the string is allocated, so a damaged length cannot ask for more memory
        // than the file has bytes.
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
          // A length below 8 cannot even cover the head; it reads as an empty memo instead of
          // wrapping to a huge number.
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
        // Without a stored length, the next memo's start or the file's end is the only bound if
        // the mark is missing.
        const uint64_t end = std::min(limit, size);
        for (uint64_t at = off; at < end; at += sizeof buf) {
          size_t n = file->readSome(at, buf, size_t(std::min<uint64_t>(sizeof buf, end - at)));
          if (n == 0) break;
          const char* mark = static_cast<const char*>(std::memchr(buf, kEof, n));
          if (mark) {
            data.append(buf, size_t(mark - buf));
            return data;
          }
          data.append(buf, n);
        }
        // Without its mark the memo ran into the padding before the next
        // block: zeros, which are no text.
        while (!data.empty() && data.back() == '\0') data.pop_back();
        return data;
      }
      case RecordLayout::Memo::None: break;
    }
    return {};
  }
};

}  // namespace

void readMemos(const Header& h, File& memo, const Path& memoPath, const MemoHeader& mh,
               std::vector<std::unique_ptr<Column>>& cols, const std::vector<std::vector<uint32_t>>& memoBlocks, int n,
               std::vector<UnreadableMemo>* unreadable) {
  const MemoReader reader{h.layout.memo, mh.blockSize, memo.size(), &memo, memoPath};
  // Every block a record points at, in file order.
  std::vector<uint32_t> starts;
  // Blocks of all memo fields go into one list, because the memo that follows in the file may
  // belong to another field.
  for (const std::vector<uint32_t>& blocks : memoBlocks)
    for (uint32_t b : blocks)
      if (b) starts.push_back(b);
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());

  // One entry per block, shared by the records that point at it. An empty or lost memo leaves
  // bytes null.
  struct Read {
    MemoText bytes;  // as stored
    bool binary = false;
    bool lost = false;  // damaged, read as empty
    MemoText text;   // decoded, once a text field asks
  };
  std::unordered_map<uint32_t, Read> done;
  uint64_t total = 0;
  CodePage cp(codePageOfDriver(h.format.codePage));
  for (size_t i = 0; i < h.schema.size(); ++i) {
    if (h.schema[i].type != FieldType::Memo) continue;
    Column& c = *cols[i];
    for (int r = 0; r < n; ++r) {
      const uint32_t b = memoBlocks[i][size_t(r)];
      if (b == 0) {
        c.memo[size_t(r)] = nullptr;
        continue;
      }
      auto [it, fresh] = done.try_emplace(b);
      Read& m = it->second;
      if (fresh) {
        auto next = std::upper_bound(starts.begin(), starts.end(), b);
        // For starts 1, 4 and 9 with blocks of 512 bytes, the memo at block 1 may run to byte
        // 2048; the one at 9 may run to the file's end.
        uint64_t limit = next == starts.end() ? reader.size : uint64_t(*next) * uint64_t(mh.blockSize);
        std::string data;
        try {
          data = reader.read(b, m.binary, limit);
          // Only fresh blocks add to total, so records sharing a memo do not count as overlap.
          if (total + data.size() > reader.size) corrupted(memoPath, "its memos overlap");
        } catch (const Failure& f) {
          // Other failures are passed on even when the caller wants a list.
          if (!unreadable || f.number() != err::TableCorrupted) throw;
          data.clear();
          m.lost = true;
        }
        total += data.size();
        if (!data.empty()) m.bytes = std::make_shared<const std::string>(std::move(data));
      }
      // Outside the fresh branch, so that each record sharing the lost block is listed, not just
      // the first. Record numbers start at 1.
      if (m.lost) unreadable->push_back({int(i), r + 1});
      if (m.binary || h.schema[i].binary || !m.bytes) {
        c.memo[size_t(r)] = m.bytes;
      } else {
        // The decoded text is kept apart from the raw bytes because a binary field and a text
        // field may point at the same block.
        if (!m.text) m.text = std::make_shared<const std::string>(cp.decode(*m.bytes));
        c.memo[size_t(r)] = m.text;
      }
    }
  }
  // The loops above go field by field. A stable sort on the record alone keeps the field order
  // within each record.
  if (unreadable)
    std::stable_sort(unreadable->begin(), unreadable->end(),
                     [](const UnreadableMemo& a, const UnreadableMemo& b) { return a.record < b.record; });
}

}  // namespace zelkor::detail
