#include "live/history.h"

#include <algorithm>

namespace zelkor::live {

bool LiveHistory::update(const Table& matches) {
  const bool moved = matches_ != &matches || !summary_.current(matches);
  matches_ = &matches;
  summary_.update(matches);
  pool_.sync(matches);
  // The league cells come with the first question; ask it now, so that a
  // rebuild is all paid here.
  pool_.count(matches, "0000", Date(), 0, 0, 0);
  return moved;
}

std::vector<int> LiveHistory::leagueGames(std::string_view code, Date before) {
  std::vector<int> out;
  forEachGame(code, before, 0, 0, 1e9, [&](int rec) { out.push_back(rec); });
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace zelkor::live
