#include "private/relvat.h"

#include <string>

#include "data/coretables.h"
#include "private/customertable.h"

namespace zelkor::privatescreens {

Schema relvatSchema() { return meciuriSchema(); }

void registerRelvatLayout(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::relvat), relvatSchema(), freeFormat(), false});
}

void fillRelvat(Table& relvat, const Table& matches, const std::vector<int>& games) {
  // Built in memory and put in one rewrite: a write that fails leaves the
  // last run's games whole.
  CustomerRows rows(relvat);
  if (!games.empty()) rows.addMatches(matches, games);
  rows.putInto(relvat);
}

}  // namespace zelkor::privatescreens
