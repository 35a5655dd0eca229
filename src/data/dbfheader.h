#pragma once
// The header of a table file: what the first bytes say about the records.
//
// A table file is a header, the records, and an end-of-file byte. Numbers
// are little-endian.
//
//   Offset  Size  Meaning
//   ------  ----  -------------------------------------------------------
//      0      1   Kind: 0x03 no memo; 0x83 dBASE III with a .dbt memo;
//                 0x8B, 0x8E dBASE IV with a .dbt memo; 0xF5, 0xFB FoxPro
//                 with a .fpt memo; 0x30-0x32 Visual FoxPro. With 0x02-0x04
//                 the memo file found beside the table tells the kind.
//      1      3   Day of the last change: year - 1900 (modulo 100), month,
//                 day.
//      4      4   Number of records, deleted ones included.
//      8      2   Header length: the offset of the first record.
//     10      2   Record length: the deletion flag byte and every field.
//     12     16   Reserved.
//     28      1   Table flags (Visual FoxPro: 0x02 the table has a memo).
//     29      1   Language driver: the code page of the text (0x03 cp1252).
//     30      2   Reserved.
//     32   32*n   One descriptor per field (below), in record order;
//                 Visual FoxPro adds one for the _NullFlags field.
//   32+32n    1   0x0D: the end of the field list.
//   33+32n  263   Visual FoxPro only: the database container's path
//                 (the backlink), NUL-padded.
//
//   Field descriptor (32 bytes):
//      0     11   Name, upper case, NUL-padded (10 characters at most).
//     11      1   Type: C N F I B Y D T L M, or '0' for _NullFlags.
//     12      4   Visual FoxPro: the field's offset within the record.
//     16      1   Width in bytes.
//     17      1   Decimals.
//     18      1   Visual FoxPro flags: 0x02 accepts .NULL., 0x04 binary
//                 (no code-page translation).
//     19     13   Reserved.
//
//   Record (record length bytes, from the header length on): a deletion
//   flag (' ' or '*'), then each field's bytes; _NullFlags holds one bit per
//   nullable field, in field order. After the last record: 0x1A.

#include <cstdint>
#include <string>
#include <vector>

#include "data/table.h"

namespace zelkor::detail {

// Bytes of the Visual FoxPro backlink after the field list.
constexpr int kBacklinkSize = 263;

// Where each field lies in a record, and the memo file's kind.
struct RecordLayout {
  int headerLength = 0;
  int recordLength = 0;
  std::vector<int> offsets;    // per field, after the deletion flag byte
  int nullFlagsOffset = -1;    // the _NullFlags field, when there is one
  int nullFlagsWidth = 0;
  std::vector<int> nullBit;    // per field: its bit in _NullFlags, or -1
  enum class Memo { None, Dbt3, Dbt4, Fpt } memo = Memo::None;
};

// What a header says.
struct Header {
  TableFormat format;
  Schema schema;
  RecordLayout layout;
  uint32_t count = 0;
};

// Record layout of a schema in a format.
RecordLayout layoutOf(const Schema& schema, const TableFormat& format);
// The schema as it lies in a file of that format (memo pointer widths).
Schema schemaFor(const Schema& s, const TableFormat& f);
// Reads and checks a header; the memo files found beside the table decide
// the kind of a plain 0x03 file. A header that cannot describe the file is
// a Failure (err::NotATable) naming it.
Header readHeader(File& file, const Path& path, bool memoFpt, bool memoDbt);
// The header of a new file holding `count` records.
std::string headerBytes(const Schema& schema, const TableFormat& format, const RecordLayout& l, uint32_t count);

}  // namespace zelkor::detail
