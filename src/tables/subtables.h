#pragma once
// The work tables of the statistic tables and the group tables: each a
// table of one row per team beside the list of the games behind it. All
// live in memory (every start empties them) and each refresh rebuilds them
// whole; the layouts are declared here and registered with the others by
// registerTablesLayouts().

#include <string_view>

#include "data/store.h"
#include "data/table.h"

namespace zelkor::tables {

namespace slot {
inline constexpr int clsgridtables2 = 33;
inline constexpr int meciurigridtables2 = 34;
inline constexpr int clsgridtables3 = 35;
inline constexpr int meciurigridtables3 = 36;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view clsgridtables2 = "clsgridtables2";
inline constexpr std::string_view meciurigridtables2 = "meciurigridtables2";
inline constexpr std::string_view clsgridtables3 = "clsgridtables3";
inline constexpr std::string_view meciurigridtables3 = "meciurigridtables3";
}  // namespace tbl

// ---- layouts ----
// The statistic table: the grid's six columns first, then the team's code
// (blank on the "Average team" row). The values keep two decimals.
Schema clsgridtables2Schema();
// The group table: the grid's eleven columns first, then the difference,
// the code ("Group1" / "Group2" on the two rows of the groups) and the
// clicked row's flag.
Schema clsgridtables3Schema();
// The games list of either sub-page: the grid's nine columns first, then
// the fields the click and the colours read. Match fields keep the match
// table's definitions.
Schema subGamesSchema();

void registerSubTablesLayouts(LayoutRegistry& registry);
void openSubWorkTables(TableStore& store);

// ---- field handles ----
// clsgridtables2 statistic table: loc place (0 the average row), echipa name, column3 games, column4-6 values.
struct StatisticTableFields {
  explicit StatisticTableFields(const Table& t);
  Field loc, echipa, column3, column4, column5, column6, codechipa;
};

// clsgridtables3 group table: mj mc me mp played won drawn lost, gm gp scored conceded, pct points,
// rezultath/rezultata the clicked club's result at home / away against the row, gol difference, selectata clicked.
struct GroupTableFields {
  explicit GroupTableFields(const Table& t);
  Field loc, echipa, mj, mc, me, mp, gm, gp, pct, rezultath, rezultata, gol, codechipa, selectata;
};

// meciurigridtables2 / meciurigridtables3 games: rezultat the clicked club's result mark.
struct SubGamesFields {
  explicit SubGamesFields(const Table& t);
  Field sezonul, datameci, etapa, txtechipa1, txtechipa2, scor1, scor2, scorp1, scorp2;
  Field codmeci, codechipa1, codechipa2, stare, rezultat;
};

// The label of the average row of the statistic table.
inline constexpr std::string_view kAverageTeam = "Average team";
// The labels (and codes) of the two rows of the groups.
inline constexpr std::string_view kGroup1 = "Group1";
inline constexpr std::string_view kGroup2 = "Group2";

}  // namespace zelkor::tables
