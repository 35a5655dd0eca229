#pragma once
// The two game lists of the head-to-head page: `meciurigridh2hhome` (slot
// 41, the home side) and `meciurigridh2haway` (slot 42, the away side),
// one row per game of the side's team as the side's last load left it.
// Work tables in memory: every start empties them and each load of a side
// refills its own.
//
// The games grids show fields 1 to 114 by position, so these come first
// and in this order: season, date, round, the two names (with the extra
// data appended), the goals of the minute window and the half-time goals,
// the fifteen prices, then the goal markers `g01` to `g90` of the strips.
// The fields that the filters, marks and strips read follow, and last the
// full-time goals `scorft1` and `scorft2`, on which the profit is settled
// whatever the minute window.

#include <array>
#include <string>
#include <string_view>

#include "data/store.h"
#include "data/table.h"
#include "football/score.h"

namespace zelkor::headtohead {

namespace slot {
inline constexpr int meciurigridh2hhome = 41;
inline constexpr int meciurigridh2haway = 42;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view meciurigridh2hhome = "meciurigridh2hhome";
inline constexpr std::string_view meciurigridh2haway = "meciurigridh2haway";
}  // namespace tbl

// The list of a side: slot 41 for the home side, 42 for the away side.
inline int listSlot(football::Side side) {
  return side == football::Side::Home ? slot::meciurigridh2hhome : slot::meciurigridh2haway;
}

inline constexpr int kGridFields = 114;  // fields shown by the games grids
inline constexpr int kMinuteFields = 90;
// A name with the longest extra data (" (ppp/ppp)") has room.
inline constexpr int kNameWidth = 40;

// The layout of both lists.
Schema gameListSchema();
// Declares both as memory-only work tables.
void registerHeadToHeadLayouts(LayoutRegistry& registry);
// Opens (and empties) both in their slots, as the load step does; for
// tests and benchmarks that build their own store.
void openHeadToHeadWorkTables(TableStore& store);

// "g01" ... "g90".
std::string minuteFieldName(int minute);

// ---- field handles ----
// meciurigridh2h… game list: rezultat result mark, g01-g90 goal markers, scorft full-time goals.
struct GameListFields {
  explicit GameListFields(const Table& t);
  Field sezonul, datameci, etapa, txtechipa1, txtechipa2, scor1, scor2, scorp1, scorp2;
  Field cotaa, cotae, cotad, cotao0, cotau0, cotao1, cotau1, cotao, cotau, cotao3, cotau3, cotao4, cotau4, gg, ng;
  std::array<Field, kMinuteFields> minutes;  // g01 ... g90
  Field codmeci, codechipa1, codechipa2, stare, mgolh, mgola, elohomeo, eloawayo, rezultat;
  Field scorft1, scorft2;
};

}  // namespace zelkor::headtohead
