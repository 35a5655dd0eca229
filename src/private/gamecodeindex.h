#pragma once
// The game-code index of the export screens: the record of a game by its
// code `codmeci`, the first visible record of each code (what a seek on
// the code finds), for the fixture data a per-game screen reads from the
// game's own record. Built on first use and again whenever the match
// table's version moved; the screens keep one for the session.
//
//   GameCodeIndex codes;
//   const int rec = codes.find(meciuri, "0101230001");  // 0 when none

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/table.h"

namespace zelkor::privatescreens {

class GameCodeIndex {
 public:
  // The first visible record whose trimmed `codmeci` is the trimmed code;
  // 0 when none.
  int find(const Table& matches, std::string_view code);
  // Builds now, when stale.
  void sync(const Table& matches);

 private:
  const Table* table_ = nullptr;
  uint64_t version_ = 0;
  // Codes of digits only by their value, sorted (value, record); any other
  // code by its text.
  std::vector<std::pair<uint64_t, int>> byValue_;
  std::unordered_map<std::string, int> byText_;
};

}  // namespace zelkor::privatescreens
