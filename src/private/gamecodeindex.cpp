#include "private/gamecodeindex.h"

#include <algorithm>
#include <optional>

#include "platform/text.h"

namespace zelkor::privatescreens {

namespace {

// The key of a code of 1 to 17 digits.
std::optional<uint64_t> valueOf(std::string_view code) {
  if (code.empty() || code.size() > 17) return std::nullopt;
  uint64_t v = 0;
  for (char c : code) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + uint64_t(c - '0');
  }
  // Leading zeros make codes of other lengths equal in value: the length
  // goes into the key's top bits.
  return v | uint64_t(code.size()) << 59;
}

}  // namespace

void GameCodeIndex::sync(const Table& matches) {
  if (table_ == &matches && version_ == matches.version()) return;
  byValue_.clear();
  byText_.clear();
  byValue_.reserve(size_t(matches.count()));
  const Field code = matches.field("codmeci");
  matches.forEach([&](int r) {
    const std::string_view c = text::trim(matches.raw(code, r));
    if (const auto v = valueOf(c)) byValue_.emplace_back(*v, r);
    else byText_.try_emplace(std::string(c), r);
  });
  // By value, then record: the first record of a code comes first.
  std::ranges::sort(byValue_);
  table_ = &matches;
  version_ = matches.version();
}

int GameCodeIndex::find(const Table& matches, std::string_view code) {
  sync(matches);
  code = text::trim(code);
  if (const auto v = valueOf(code)) {
    const auto it = std::ranges::lower_bound(byValue_, std::pair<uint64_t, int>{*v, 0});
    return it != byValue_.end() && it->first == *v ? it->second : 0;
  }
  const auto it = byText_.find(std::string(code));
  return it == byText_.end() ? 0 : it->second;
}

}  // namespace zelkor::privatescreens
