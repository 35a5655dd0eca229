#pragma once
// A memo pointer past the end of its memo file, as a memo file cut short
// (a copy broken off, a disk that filled) leaves a table: the record's
// pointer is rewritten in the table file, found by the field's descriptor
// in the header, as a 4-byte number (Visual FoxPro) or ten digits.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace zelkor::testing {

inline void pointMemoPastItsFile(Files& files, const Path& dbf, std::string_view field, int rec, uint32_t block) {
  std::string bytes = files.readAll(dbf);
  auto le16 = [&](size_t at) { return size_t(uint8_t(bytes[at])) | size_t(uint8_t(bytes[at + 1])) << 8; };
  const size_t header = le16(8), record = le16(10);
  size_t offset = 1, width = 0;
  for (size_t d = 32; d + 32 <= header && bytes[d] != '\r'; d += 32) {
    std::string name;
    for (size_t i = 0; i < 11 && bytes[d + i]; ++i) name += char(std::tolower(uint8_t(bytes[d + i])));
    if (name == field) {
      width = uint8_t(bytes[d + 16]);
      break;
    }
    offset += uint8_t(bytes[d + 16]);
  }
  ASSERT_TRUE(width == 4 || width == 10) << field;
  const size_t at = header + size_t(rec - 1) * record + offset;
  if (width == 4) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char(block >> (8 * i));
  } else {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%10u", block);
    bytes.replace(at, 10, digits);
  }
  files.writeAll(dbf, bytes);
}

}  // namespace zelkor::testing
