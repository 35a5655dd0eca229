#pragma once
// What every part of the table file code shares: byte order, the
// end-of-file mark, the format's small rules, and the two ways a file is
// refused (not a table at all, or a table that is damaged).

#include <cstdint>
#include <string>

#include "data/table.h"
#include "platform/failure.h"

namespace zelkor::detail {

inline uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t le32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t be16(const unsigned char* p) { return uint16_t(p[1] | (p[0] << 8)); }
inline uint32_t be32(const unsigned char* p) {
  return uint32_t(p[3]) | uint32_t(p[2]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[0]) << 24;
}
inline void putLe16(char* p, uint32_t v) { p[0] = char(v); p[1] = char(v >> 8); }
inline void putLe32(char* p, uint32_t v) { for (int i = 0; i < 4; ++i) p[i] = char(v >> (8 * i)); }
inline void putBe16(char* p, uint32_t v) { p[0] = char(v >> 8); p[1] = char(v); }
inline void putBe32(char* p, uint32_t v) { for (int i = 0; i < 4; ++i) p[i] = char(v >> (8 * (3 - i))); }

// Ends a table file, and a dBASE III memo.
constexpr char kEof = 0x1A;

inline bool isVfp(const TableFormat& f) { return f.kind == DbfKind::VisualFoxPro; }

inline bool hasMemo(const Schema& s) {
  for (const FieldDef& d : s)
    if (d.type == FieldType::Memo) return true;
  return false;
}

// Bytes of a memo pointer in a record: binary in Visual FoxPro, ten digits
// elsewhere.
inline int memoWidth(const TableFormat& f) { return isVfp(f) ? 4 : 10; }
// Whether a memo pointer field of that width holds the block in binary
// (else in digits): files of other writers may have either width.
inline bool binaryMemoPointer(const TableFormat& f, int width) { return isVfp(f) && width == 4; }

[[noreturn]] inline void malformed(const Path& p, const std::string& what) {
  throw Failure(err::NotATable, "The file " + p.string() + " is not a table: " + what);
}
[[noreturn]] inline void corrupted(const Path& p, const std::string& what) {
  throw Failure(err::TableCorrupted, "The table " + p.string() + " is damaged: " + what);
}

}  // namespace zelkor::detail
