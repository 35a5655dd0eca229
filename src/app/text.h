#pragma once
// Small text helpers of the start-up and error paths.

#include <string>
#include <string_view>

namespace zelkor::app {

// Without blanks (spaces, tabs, line ends) at both ends.
inline std::string trimmed(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

inline std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// The number right-aligned in `width` characters.
inline std::string rightAligned(long n, int width) {
  std::string s = std::to_string(n);
  return s.size() >= size_t(width) ? s : std::string(size_t(width) - s.size(), ' ') + s;
}

}  // namespace zelkor::app
