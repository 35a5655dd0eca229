#pragma once
// The saved scenario slots: 15 named sets of a scenario container's
// controls per side, in two tables of the data folder that are open only
// while a handler uses them.
//
// - `filtersh2h` (slot 750): one row per stored control, `name` and the
//   columns `h1`..`h15` (home slots) and `a1`..`a15` (away slots).
// - `filtersh2hname` (slot 751): row N names home slot N, row 15 + N
//   away slot N; a table shorter than that reads its missing rows as
//   "Nothing here", and a save appends the rows it needs.
//
// Rows reach the controls only through football::scenarioControls(): an
// unknown name is skipped and a value outside its control's range is
// clamped into it.

#include <optional>
#include <string>
#include <string_view>

#include "data/context.h"
#include "data/store.h"
#include "football/score.h"
#include "headtohead/scenarios.h"

namespace zelkor::headtohead {

namespace slot {
inline constexpr int filtersh2h = 750;
inline constexpr int filtersh2hname = 751;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view filtersh2h = "filtersh2h";
inline constexpr std::string_view filtersh2hname = "filtersh2hname";
}  // namespace tbl

inline constexpr int kScenarioSlots = 15;
inline constexpr std::string_view kUnnamedSlot = "Nothing here";

Schema scenarioValuesSchema();
Schema scenarioNamesSchema();
void registerScenarioSlotLayouts(LayoutRegistry& registry);

// The row of the names table and the column of the values table of slot n.
int slotRow(football::Side side, int n);
std::string slotColumn(football::Side side, int n);

// The name of slot n, trimmed; nothing when the names table is missing.
std::optional<std::string> scenarioSlotName(TableStore& store, football::Side side, int n);

// `cmdload`: the slot's name (for `edtfiltersu`) with `o` set from its
// column; nothing, after the message, when a table is missing.
std::optional<std::string> loadScenarioSlot(Context& ctx, football::Side side, int n, ScenarioOptions& o);
// `cmdsave`: stores `o` and the name in slot n and says so; false, after
// the message, when a table is missing or the name is blank or
// "Nothing here" (then nothing is written).
bool saveScenarioSlot(Context& ctx, football::Side side, int n, std::string_view name, const ScenarioOptions& o);

}  // namespace zelkor::headtohead
