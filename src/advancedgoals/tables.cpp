#include "advancedgoals/tables.h"

#include "data/coretables.h"
#include "data/shippedtables.h"

namespace zelkor::advancedgoals {

void registerAdvancedGoalsLayouts(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::agsexcluded), agsexcludedSchema(), freeFormat(), false});
}

std::vector<football::ExclusionRule> storedRules(TableStore& store) {
  if (const Table* open = store.find(slot::agsexcluded)) return football::exclusionRulesOf(*open);
  const auto path = store.locate(tbl::agsexcluded);
  if (!path) return {};
  OpenOptions readOnly;
  readOnly.readOnly = true;
  return football::exclusionRulesOf(Table::open(store.files(), *path, readOnly));
}

}  // namespace zelkor::advancedgoals
