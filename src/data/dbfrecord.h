#pragma once
// Records: field values to and from their bytes in a record.
//
//   Type  Bytes  Stored as
//   ----  -----  -----------------------------------------------------
//   C     width  text in the file's code page, padded with blanks
//   N F   width  a decimal number right-aligned in blanks (all blanks: 0)
//   I       4    32-bit integer, little-endian
//   B       8    IEEE double, little-endian
//   Y       8    64-bit integer, ten-thousandths
//   D       8    YYYYMMDD (blanks: no date)
//   T       8    Julian day and milliseconds since midnight, 4 bytes each
//   L       1    T/t/Y/y true, F/f/N/n false, anything else blank
//   M     4|10   the memo's first block: binary in Visual FoxPro, else ten
//                digits right-aligned (blanks: no memo)

#include <cstdint>
#include <memory>
#include <vector>

#include "data/codepage.h"
#include "data/dbfheader.h"

namespace zelkor::detail {

// Encodes values of a table into records of a file.
struct Codec {
  const Schema& schema;
  const RecordLayout& layout;
  TableFormat format;
  CodePage tableCp;  // code page of the table in memory
  CodePage fileCp;   // code page of the file

  bool sameCp() const { return tableCp.number() == fileCp.number(); }

  // Encodes field i of record rec (its memo's block given) into dst.
  void encodeField(const Table& t, const Column& c, size_t i, int rec, char* dst, uint32_t memoBlock) const;
  void encodeNullFlags(const std::vector<const Column*>& cols, int rec, char* dst) const;
  // Memos are UTF-8 in memory; binary ones go out as they are.
  std::string memoBytes(const Column& c, size_t i, int rec) const;
};

std::vector<const Column*> columnsOf(const std::vector<std::unique_ptr<Column>>& cols);

// Decodes the n records of a file from record `first` on (0 the file's
// first) into the columns and deletion flags, from their element 0; a
// memo field gives its block numbers in memoBlocks[field]. Large tables
// decode on several threads.
void decodeAll(const Header& h, File& file, std::vector<std::unique_ptr<Column>>& cols, std::vector<uint8_t>& deleted,
               std::vector<std::vector<uint32_t>>& memoBlocks, int n, int first = 0);

}  // namespace zelkor::detail
