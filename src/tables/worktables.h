#pragma once
// The work tables of the standings: the filtered games, goal events and
// teams of the selection, the standings and the games list. All live in
// memory: every start empties them and each refresh refills them. Their
// layouts are declared here and registered with the store by the load
// step; field handles are resolved once per table for the loops.

#include <string_view>
#include <vector>

#include "data/coretables.h"
#include "data/store.h"
#include "data/table.h"
#include "platform/services.h"

namespace zelkor::tables {

namespace slot {
inline constexpr int clsgridtables = 31;
inline constexpr int meciurigridtables = 32;
inline constexpr int lmeciuri = 51;
inline constexpr int lechipe = 52;
inline constexpr int levenimente = 53;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view clsgridtables = "clsgridtables";
inline constexpr std::string_view meciurigridtables = "meciurigridtables";
inline constexpr std::string_view lmeciuri = "lmeciuri";
inline constexpr std::string_view lechipe = "lechipe";
inline constexpr std::string_view levenimente = "levenimente";
}  // namespace tbl

// ---- layouts ----
// Every field of the match record, as the match table defines it, the
// four statistic texts and the game's record number in the match table
// (a standings refresh fills all but unreadMatchFields()).
Schema lmeciuriSchema();
Schema levenimenteSchema();  // the goal-event record
Schema lechipeSchema();      // the team record and the group flag `verif`
// The three blocks first, in the order of the standings grid's 33 columns,
// then the codes, differences, zones, highlights and flags.
Schema clsgridtablesSchema();
// The games grid's 26 columns first, then the fields the colours and the
// team click read.
Schema meciurigridtablesSchema();

// Declares the five layouts, and those of the statistic and group tables
// (subtables.h), as memory-only work tables.
void registerTablesLayouts(LayoutRegistry& registry);
// Opens (and empties) those work tables in their slots, as the load step
// does; for tests and benchmarks that build their own store.
void openTablesWorkTables(TableStore& store);

// Appends the records of `src` (matched by name, the fields `blank` of
// `dst` left blank) in blocks, asking the stop check between them, so that
// a copy of a large selection answers Esc promptly; it always copies them
// all.
void appendInBlocks(Table& dst, const Table& src, const std::vector<int>& rows, StopPoll* poll,
                    const std::vector<Field>& blank = {});

// The fields of `lmeciuri` that no reader of the Tables page's games
// needs: the twelve streak strings and the two goal-minute strings (the
// page counts minutes from the goal events). A standings refresh leaves
// them blank, which halves what it copies; the layout keeps them for the
// pages that fill the table themselves.
std::vector<Field> unreadMatchFields(const Table& lmeciuri);

// ---- field handles ----
// `lmeciuri`: the match fields and the statistic texts.
// lmeciuri the selection's matches (l: list); ballp possession, sutt on target, sut shots, cor corners as texts;
// recmeci the record of the game in `meciuri` (0: not copied from it).
struct WorkMatchFields : MatchFields {
  explicit WorkMatchFields(const Table& t);
  Field ballp, sutt, sut, cor, recmeci;
};

// lechipe the selection's teams; verif the group flag.
struct WorkTeamFields : TeamFields {
  explicit WorkTeamFields(const Table& t);
  Field verif;
};

// `clsgridtables`.
// clsgridtables standings: loc place, mj mc me mp played won drawn lost, gm gp scored conceded, pct points.
struct StandingsFields {
  explicit StandingsFields(const Table& t);
  // Total block.
  Field loc, echipa, codechipa, mj, mc, me, mp, gm, gp, gol, pct;
  // Home block.
  Field loch, echipah, codechipah, mjh, mch, meh, mph, gmh, gph, golh, pcth;
  // Away block.
  Field loca, echipaa, codechipaa, mja, mca, mea, mpa, gma, gpa, gola, pcta;
  Field loc_h, verifhome, verifaway;
  Field hightotal, highhome, highaway, selectata;
  Field rezultath, rezultata, rezultathh, rezultatah, rezultatha, rezultataa;
};

// `meciurigridtables`.
// meciurigridtables games list: elohomedif/eloawaydif rating change, rezultat result mark, elo1/elo2 swing flags.
struct GamesListFields {
  explicit GamesListFields(const Table& t);
  Field sezonul, datameci, etapa, txtechipa1, txtechipa2, scor1, scor2, scorp1, scorp2;
  Field cotaa, cotae, cotad, cotao, cotau, gg, ng;
  Field elohomeo, elohomedif, eloawayo, eloawaydif, formah, formaa;
  Field ballp, sutt, sut, cor;
  Field codmeci, codechipa1, codechipa2, stare, elohomen, eloawayn;
  Field rezultat, rezultatp, elo1, elo2;
};

}  // namespace zelkor::tables
