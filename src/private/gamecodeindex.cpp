#include "private/gamecodeindex.h"

#include "platform/text.h"

namespace zelkor::privatescreens {

void GameCodeIndex::sync(const Table& matches) {
  if (table_ == &matches && version_ == matches.version()) return;
  records_.clear();
  records_.reserve(size_t(matches.count()));
  const Field code = matches.field("codmeci");
  matches.forEach([&](int r) { records_.try_emplace(std::string(text::trim(matches.raw(code, r))), r); });
  table_ = &matches;
  version_ = matches.version();
}

int GameCodeIndex::find(const Table& matches, std::string_view code) {
  sync(matches);
  const auto it = records_.find(std::string(text::trim(code)));
  return it == records_.end() ? 0 : it->second;
}

}  // namespace zelkor::privatescreens
