#pragma once
// The game lists of the result pages and the filter catalogue:
// - `upsetsgrid` (slot 120) and `filtersgrid` (slot 121) hold copies of
//   match records. Both have one layout: the twenty fields their grids show
//   by position, then every other field of the match record (each with the
//   match table's name, type and width), then the row flag `flag` and the
//   result mark `rezultat`. Every start empties them, so they live in memory.
// - `customfilters` (slot 122), the catalogue of the predefined result
//   filters: one record per filter, shipped with the data; record N is
//   filter N, whose name begins with N in its first three characters.
// The exports of the current view read these layouts as well as the pages.

#include <string_view>

#include "data/store.h"
#include "data/table.h"

namespace zelkor {

namespace slot {
inline constexpr int upsetsgrid = 120;
inline constexpr int filtersgrid = 121;
inline constexpr int customfilters = 122;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view upsetsgrid = "upsetsgrid";
inline constexpr std::string_view filtersgrid = "filtersgrid";
inline constexpr std::string_view customfilters = "customfilters";
}  // namespace tbl

// The fields the grids show, in their order (`elohomedif`, `eloawaydif`
// the rating change of each side through the game).
inline constexpr int kGameListShown = 20;
inline constexpr std::string_view kGameListShownFields[kGameListShown] = {
    "sezonul", "datameci", "etapa",  "txtechipa1", "txtechipa2", "scor1",      "scor2",    "scorp1",     "scorp2", "cotaa",
    "cotae",   "cotad",    "cotao",  "cotau",      "elohomeo",   "elohomedif", "eloawayo", "eloawaydif", "formah", "formaa"};

Schema gameListSchema();
// customfilters the filter catalogue: name "NNN title", user author, descriere description, privat private.
Schema customfiltersSchema();

// Declares both game lists (memory only) and the catalogue (a file of baze,
// created empty when the data folder lacks it).
void registerGameListLayouts(LayoutRegistry& registry);

// Handles of a game list.
// flag row flag, rezultat result mark, elohomedif/eloawaydif rating changes.
struct GameListFields {
  explicit GameListFields(const Table& t);
  Field codmeci, sezonul, datameci, orameci, etapa, stare, codechipa1, codechipa2;
  Field scor1, scor2, scorp1, scorp2, cotaa, cotae, cotad, cotao, cotau;
  Field elohomeo, eloawayo, elohomen, eloawayn, elohomedif, eloawaydif, flag, rezultat;
};

struct FilterCatalogueFields {
  explicit FilterCatalogueFields(const Table& t);
  Field name, user, descriere, privat;
};

}  // namespace zelkor
