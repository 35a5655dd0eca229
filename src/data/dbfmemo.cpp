// Memo files: their header, and memos written and read. dbfmemo.h shows
// the bytes.

#include "data/dbfmemo.h"

#include <cstring>

#include "data/dbfcommon.h"

namespace zelkor::detail {

MemoHeader readMemoHeader(RecordLayout::Memo kind, File& file) {
  unsigned char h[22] = {0};
  file.readSome(0, h, sizeof h);
  MemoHeader out;
  switch (kind) {
    case RecordLayout::Memo::Fpt:
      out.nextBlock = be32(h);
      out.blockSize = be16(h + 6) ? be16(h + 6) : 1;
      break;
    case RecordLayout::Memo::Dbt4:
      out.nextBlock = le32(h);
      out.blockSize = le16(h + 20) ? le16(h + 20) : 512;
      break;
    case RecordLayout::Memo::Dbt3:
    case RecordLayout::Memo::None:
      out.nextBlock = le32(h);
      out.blockSize = 512;
      break;
  }
  return out;
}

int blockSizeOf(const TableFormat& f) {
  if (f.kind == DbfKind::DBase3 || f.kind == DbfKind::DBase4) return 512;
  return f.memoBlockSize >= 1 && f.memoBlockSize <= 16384 ? f.memoBlockSize : 64;
}

Path memoPathOf(const Path& dbf, const TableFormat& format) {
  Path p = dbf;
  bool dbt = format.kind == DbfKind::DBase3 || format.kind == DbfKind::DBase4;
  std::string ext = dbf.extension().string();
  bool upperCase = !ext.empty() && ext[1] >= 'A' && ext[1] <= 'Z';
  p.replace_extension(upperCase ? (dbt ? ".DBT" : ".FPT") : (dbt ? ".dbt" : ".fpt"));
  return p;
}

// ---- writing ----

MemoWriter::MemoWriter(RecordLayout::Memo kind, MemoHeader header)
    : kind_(kind), blockSize_(kind == RecordLayout::Memo::Fpt ? header.blockSize : 512), next_(header.nextBlock) {}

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

std::string MemoWriter::header() const {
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
  if (kind_ == RecordLayout::Memo::Fpt) putBe32(out, next_);
  else putLe32(out, next_);
}

// ---- reading ----

std::string MemoReader::read(uint32_t block, bool& binary) const {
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

}  // namespace zelkor::detail
