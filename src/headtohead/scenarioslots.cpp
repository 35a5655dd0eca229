/*
 * Keeps a scenario container's control values as named slots in two tables: a slot is one column
 * of the values table and one row of the names table. Saving and loading find both places through
 * slotRow and slotColumn, and match a values row to its control by the name stored in that row, so
 * the order of the rows does not matter. Both handlers open the two tables before they change
 * anything, and stop with a message when one does not open.
 */
#include "headtohead/scenarioslots.h"

#include <algorithm>

#include "data/coretables.h"
#include "platform/text.h"

namespace zelkor::headtohead {

using football::Side;

namespace {

constexpr std::string_view kBroken = "Something is wrong. The operation is not possible. Please update your copy.";
constexpr std::string_view kCannotSave = "Something is wrong. Saving is not possible. Please update your copy.";

// A row past the end of the table counts as unnamed instead of being read: with 3 rows stored, row
// 16 (away slot 1) gives the placeholder.
std::string nameAt(const Table& names, int row) {
  if (row > names.recordCount()) return std::string(kUnnamedSlot);
  return std::string(text::trim(names.str(names.field("name"), row)));
}

}  // namespace

Schema scenarioValuesSchema() {
  Schema s{C("name", 20)};
  // These column names must stay equal to what slotColumn builds, or the slots cannot be found.
  for (const char side : {'h', 'a'})
    for (int n = 1; n <= kScenarioSlots; ++n) s.push_back(N(std::string(1, side) + std::to_string(n), 4));
  return s;
}

Schema scenarioNamesSchema() { return {C("name", 40)}; }

void registerScenarioSlotLayouts(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::filtersh2h), scenarioValuesSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::filtersh2hname), scenarioNamesSchema(), freeFormat(), false});
}

// Valid slots are 1 to 15. A home slot 16 would land on row 16, which is away slot 1.
int slotRow(Side side, int n) { return side == Side::Home ? n : kScenarioSlots + n; }
std::string slotColumn(Side side, int n) { return (side == Side::Home ? "h" : "a") + std::to_string(n); }

std::optional<std::string> scenarioSlotName(TableStore& store, Side side, int n) {
  OpenFor names(store, slot::filtersh2hname, tbl::filtersh2hname);
  if (!names) return std::nullopt;
  return nameAt(names.get(), slotRow(side, n));
}

std::optional<std::string> loadScenarioSlot(Context& ctx, Side side, int n, ScenarioOptions& o) {
  TableStore& store = ctx.tables();
  OpenFor values(store, slot::filtersh2h, tbl::filtersh2h);
  if (!values) {
    ctx.prompter().tell(Icon::Stop, "Saving", kBroken);
    return std::nullopt;
  }
  OpenFor names(store, slot::filtersh2hname, tbl::filtersh2hname);
  if (!names) {
    ctx.prompter().tell(Icon::Stop, "Saving", kCannotSave);
    return std::nullopt;
  }
  const std::string name = nameAt(names.get(), slotRow(side, n));
  const auto controls = football::scenarioControls();
  const Field nameField = values->field("name"), column = values->field(slotColumn(side, n));
  for (int rec : values->rows()) {
    const std::optional<size_t> c = football::savedControlOf(controls, values->str(nameField, rec));
    if (!c) continue;
    // A control whose row is absent keeps the value the caller passed in.
    o.values[*c] = controls[*c].clamp(values->num(column, rec));
  }
  return name;
}

bool saveScenarioSlot(Context& ctx, Side side, int n, std::string_view name, const ScenarioOptions& o) {
  TableStore& store = ctx.tables();
  OpenFor values(store, slot::filtersh2h, tbl::filtersh2h);
  if (!values) {
    ctx.prompter().tell(Icon::Stop, "Saving", kCannotSave);
    return false;
  }
  OpenFor names(store, slot::filtersh2hname, tbl::filtersh2hname);
  if (!names) {
    ctx.prompter().tell(Icon::Stop, "Saving", kCannotSave);
    return false;
  }
  const std::string_view trimmed = text::trim(name);
  // The placeholder is refused as a name because a slot saved under it would look free.
  if (trimmed.empty() || trimmed == kUnnamedSlot) {
    ctx.prompter().tell(Icon::Stop, "Saving", "Please give a name to this filter.");
    return false;
  }
  Table& t = names.get();
  const Field nameField = t.field("name");
  // Saving away slot 2 into an empty names table appends 17 rows; the first 16 keep the
  // placeholder and row 17 then takes the name.
  const int row = slotRow(side, n);
  while (t.recordCount() < row) t.setStr(nameField, t.append(), std::string(kUnnamedSlot));
  t.setStr(nameField, row, std::string(trimmed));
  const auto controls = football::scenarioControls();
  const Field controlName = values->field("name"), column = values->field(slotColumn(side, n));
  for (int rec : values->rows()) {
    const std::optional<size_t> c = football::savedControlOf(controls, values->str(controlName, rec));
    if (c) values->setNum(column, rec, o.values[*c]);
  }
  ctx.prompter().tell(Icon::Information, "Save filter.", "The filter has been saved.");
  return true;
}

}  // namespace zelkor::headtohead
