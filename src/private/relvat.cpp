#include "private/relvat.h"

#include <string>

#include "data/coretables.h"

namespace zelkor::privatescreens {

Schema relvatSchema() { return meciuriSchema(); }

void registerRelvatLayout(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::relvat), relvatSchema(), freeFormat(), false});
}

void fillRelvat(Table& relvat, const Table& matches, const std::vector<int>& games) {
  relvat.zap();
  if (!games.empty()) relvat.appendRecords(matches, games);
}

}  // namespace zelkor::privatescreens
