#pragma once
// Small text helpers used across the program: ASCII case folding (table,
// field and file names are matched whatever their case) and trimming of
// the blanks that fixed-width fields carry.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zelkor::text {

inline char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
inline char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

inline std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = lowerAscii(c);
  return out;
}

inline std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = upperAscii(c);
  return out;
}

inline bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

// Plain ASCII: the same bytes in every code page the tables use, so a
// text of them needs no conversion. Eight bytes at a time, as the bulk
// writes check long runs of texts: any high bit is a byte outside it.
inline bool isAscii(std::string_view s) {
  uint64_t high = 0;
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, s.data() + i, 8);
    high |= word;
  }
  for (; i < s.size(); ++i) high |= uint64_t(static_cast<unsigned char>(s[i]));
  return (high & 0x8080808080808080ull) == 0;
}

// Blanks (and the NUL bytes some writers pad with) at the ends.
inline bool isPad(char c) { return c == ' ' || c == '\0'; }

inline std::string_view trimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && isPad(s[n - 1])) --n;
  return s.substr(0, n);
}

inline std::string_view trimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && isPad(s[b])) ++b;
  return s.substr(b);
}

inline std::string_view trim(std::string_view s) { return trimLeft(trimRight(s)); }

}  // namespace zelkor::text
