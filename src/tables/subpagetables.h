#pragma once
// The tables of the yield, form chart and goal-minute chart: the yield
// table `baze/yield` (a file of the data folder, emptied at every start,
// created from its layout when missing), the form chart's table
// `graficelo` (a work table in memory) and the slot of the goal-minute
// chart's table `graficgoals`, whose layout is the Goals page's. Their
// layouts are declared here and registered by the load step.

#include <string>
#include <string_view>

#include "data/store.h"
#include "data/table.h"

namespace zelkor::tables {

namespace slot {
inline constexpr int graficelo = 49;
inline constexpr int graficgoals = 50;
inline constexpr int yield = 397;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view graficelo = "graficelo";
inline constexpr std::string_view yield = "yield";
}  // namespace tbl

// ---- layouts ----
// yield: pl place, team, league "country-league", games counted, a yield in
// percent per standard market (yield1 team, yieldx draw, yield2 opponent,
// yieldo over, yieldu under, yieldgg both score, yieldng not both).
Schema yieldSchema();
// graficelo: one series per team position 1 to 98, `e01` to `e98`.
Schema graficeloSchema();
inline constexpr int kChartSeries = 98;
// "e" and the position in two digits.
std::string seriesColumn(int position);

void registerSubPageLayouts(LayoutRegistry& registry);
// Opens the yield and form chart tables in their slots as the load step
// does (emptied); for tests and benchmarks that build their own store.
void openSubPageTables(TableStore& store);

// yield: the fields by handle.
struct YieldFields {
  explicit YieldFields(const Table& t);
  Field pl, team, league, games;
  Field yields[7];  // in the order of the standard markets
};

}  // namespace zelkor::tables
