#include "tables/subpagetables.h"

#include <cstdio>

#include "data/coretables.h"
#include "data/slots.h"
#include "football/markets.h"

namespace zelkor::tables {

namespace {
int widthOf(const Schema& s, std::string_view name) {
  for (const FieldDef& d : s)
    if (d.name == name) return d.width;
  return 30;
}
}  // namespace

// Names as the team and league tables hold them; yields of -100 up to a
// few thousand percent with two decimals.
Schema yieldSchema() {
  const int league = widthOf(campionateSchema(), "tara") + 1 + widthOf(campionateSchema(), "denumire");
  Schema s = {N("pl", 4), C("team", widthOf(echipeSchema(), "nume")), C("league", league), N("games", 4)};
  for (football::StandardMarket m : football::kAllStandardMarkets)
    s.push_back(N(std::string(football::standardMarketInfo(m).yieldField), 9, 2));
  return s;
}

std::string seriesColumn(int position) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "e%02d", position);
  return buf;
}

// Ratings of five digits, as the match table holds them; the statistics
// are smaller.
Schema graficeloSchema() {
  Schema s;
  for (int p = 1; p <= kChartSeries; ++p) s.push_back(N(seriesColumn(p), 5));
  return s;
}

void registerSubPageLayouts(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::yield), yieldSchema(), freeFormat(), false});
  registry.add(std::string(tbl::graficelo), graficeloSchema(), true);
}

void openSubPageTables(TableStore& store) {
  for (int n : {slot::graficelo, slot::yield})
    if (const SlotEntry* e = slotEntry(n)) openStartSlot(store, *e);
}

YieldFields::YieldFields(const Table& t)
    : pl(t.field("pl")), team(t.field("team")), league(t.field("league")), games(t.field("games")) {
  for (football::StandardMarket m : football::kAllStandardMarkets)
    yields[football::indexOf(m) - 1] = t.field(football::standardMarketInfo(m).yieldField);
}

}  // namespace zelkor::tables
