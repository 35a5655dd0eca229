#pragma once
// Memo files: the long texts of memo fields, in blocks of a file beside the
// table, each record holding the number of its memo's first block (0: no
// memo). A memo starts at byte block x block size.
//
// FoxPro and Visual FoxPro .fpt (numbers big-endian):
//
//   Offset  Size  Meaning
//   ------  ----  -------------------------------------------------------
//      0      4   Next free block: where the next memo goes.
//      4      2   Reserved.
//      6      2   Block size in bytes (0 counts single bytes).
//      8    504   Reserved.
//   A memo: 4 bytes type (1 text; 0 and 2 binary), 4 bytes length, the
//   data, padding to a whole block.
//
// dBASE III .dbt (numbers little-endian; blocks of 512 bytes):
//
//      0      4   Next free block.
//     16      1   0x03.
//   A memo: the data, ended by 0x1A (this program writes two).
//
// dBASE IV .dbt (numbers little-endian):
//
//      0      4   Next free block.
//     20      2   Block size in bytes (0 means 512).
//   A memo: FF FF 08 00, 4 bytes length counting these 8 bytes, the data
//   (this program ends it with 1F 1F for readers that ignore the length).
//
// In every kind the header fills the first 512 bytes: the first memo lies
// in the first whole block after them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/dbfheader.h"

namespace zelkor::detail {

// Bytes of a memo file's header.
constexpr int kMemoHeaderSize = 512;

// What a memo file's header says, and where the next memo goes.
struct MemoHeader {
  // The first whole block after the file's end (and after the header):
  // the header's own next free block is not trusted, since one pointing
  // before the end would overwrite memos and one past it (or near 2^32)
  // would make the block numbers wrap.
  uint32_t nextBlock = 0;
  int blockSize = 512;
};

// Reads the header of a memo file of that kind; a file shorter than its
// header reads as zeros.
MemoHeader readMemoHeader(RecordLayout::Memo kind, File& file);
// The block size of a new memo file of that format.
int blockSizeOf(const TableFormat& f);
// Memo file of a table file: .fpt or .dbt beside it, in the letter case of
// the table's extension.
Path memoPathOf(const Path& dbf, const TableFormat& format);

// Makes memo blocks for a memo file image or file.
class MemoWriter {
 public:
  MemoWriter(RecordLayout::Memo kind, MemoHeader header, Path path);

  uint32_t nextBlock() const { return next_; }
  int blockSize() const { return blockSize_; }
  // The first block after the header.
  uint32_t firstBlock() const { return uint32_t((kMemoHeaderSize + blockSize_ - 1) / blockSize_); }

  // The bytes of one memo, padded to whole blocks; its block number goes to
  // blockNo and the next free block advances. A memo that would take the
  // file past the last block number the format has is a Failure, and so
  // is one that would land inside the header.
  std::string block(std::string_view data, bool binary, uint32_t& blockNo);
  // A whole header for the blocks made so far.
  std::string header() const;
  // The next free block as its 4 bytes at offset 0 of the header.
  void nextBlockBytes(char out[4]) const;

 private:
  RecordLayout::Memo kind_;
  int blockSize_;
  uint32_t next_;
  Path path_;
};

// Reads the memos that the records point at (memoBlocks[field][record],
// 0 for none) into the memo columns. Each block is read once, and the
// records that point at one block share its text. A memo is bounded by
// its file: one ended by a mark rather than a length stops at the next
// memo a record points at, and memos that together are longer than the
// file overlap, which is a Failure naming it.
//
// With `unreadable`, such damage is no Failure: a memo that cannot be read
// (or whose text would overlap the memos read before it) is empty, and
// each record pointing at one is listed by its field index and record
// number, in record order.
struct UnreadableMemo {
  int field = 0;
  int record = 0;
};
void readMemos(const Header& h, File& memo, const Path& memoPath, const MemoHeader& mh,
               std::vector<std::unique_ptr<Column>>& cols, const std::vector<std::vector<uint32_t>>& memoBlocks, int n,
               std::vector<UnreadableMemo>* unreadable = nullptr);

}  // namespace zelkor::detail
