#pragma once
// Text conversion between a table's code page and UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelkor {

// The code page a dBASE language driver byte names; 1252 when it names
// none or one we do not know.
int codePageOfDriver(uint8_t driver);
// Unicode of bytes 0x80-0xFF of a code page, or nullptr when unknown.
const char16_t* codePageHigh(int codePage);

class CodePage {
 public:
  explicit CodePage(int codePage = 1252);
  int number() const { return number_; }
  // Bytes in the code page to UTF-8 (ASCII passes through unchanged).
  std::string decode(std::string_view bytes) const;
  void decodeAppend(std::string_view bytes, std::string& out) const;
  // UTF-8 to the code page; characters it cannot hold become '?'.
  std::string encode(std::string_view utf8) const;

 private:
  int number_;
  const char16_t* high_;
};

}  // namespace zelkor
