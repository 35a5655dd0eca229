#pragma once
// The 30 saved filter slots of the Filters tab: named settings of the four
// tabs' boxes and spinners, in two tables of the data folder that are open
// only while a load or a save runs (their slots 750 and 751 are shared).
//
// - `filtersu` (slot 750): one row per kept control, `name` ("Page1.chkhome")
//   and the columns `v1`..`v30`, one per slot.
// - `filtersuname` (slot 751): row N names slot N; a table shorter than
//   that reads its missing rows as "Nothing here", and a save appends them.
//
// Rows reach the controls only through filterSlotControls(): an unknown
// or malformed row is skipped (one notice per load), a value is clamped
// into its control. A save writes both tables whole, atomically, values
// first; when the names cannot follow, the values go back, so a slot is
// either saved or as it was.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/context.h"
#include "data/store.h"
#include "upcoming/filters/filterterms.h"

namespace zelkor::upcoming {

namespace slot {
inline constexpr int filtersu = 750;
inline constexpr int filtersuname = 751;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view filtersu = "filtersu";
inline constexpr std::string_view filtersuname = "filtersuname";
}  // namespace tbl

inline constexpr int kFilterSlots = 30;
inline constexpr std::string_view kNeverSaved = "Nothing here";

Schema filtersuSchema();
Schema filtersunameSchema();
void registerFilterSlotLayouts(LayoutRegistry& registry);
// The tables as they ship: a row per kept control with its start value in
// every slot, and the 30 slots unnamed.
void fillShippedFilterSlots(Table& values, Table& names);

// The four tabs' controls, Place first.
using FilterTabsControls = std::array<FilterTabControls, kFilterTabs>;

// One control a slot keeps: a box, a spinner, the Place tab's table
// choice or an Odds line chooser, with its values and start value.
struct FilterSlotControl {
  enum class Kind { Box, Spinner, Choice, Line };
  std::string name;  // "Page1.chkhome"
  Kind kind = Kind::Box;
  FilterTab tab = FilterTab::Place;
  int index = 0;     // the box or spinner in its tab; a Line: its box
  double low = 0, high = 1;
  double start = 0;
  double clamp(double v) const { return v < low ? low : v > high ? high : v; }
  // The control's value in `c`, and `c` with the value set.
  double get(const FilterTabsControls& c) const;
  void set(FilterTabsControls& c, double v) const;
  // Enabled as the tabs stand: boxes and the table choice always, a
  // spinner or a line chooser while its box is ticked.
  bool enabled(const FilterTabsControls& c) const;
};
// Every box and spinner of the four tabs, then `Page1.optposition`,
// `Page3.cmbover` and `Page3.cmbunder`.
std::span<const FilterSlotControl> filterSlotControls();
std::optional<size_t> filterSlotControlOf(std::string_view name);

// The name of slot n (1-30), trimmed; nothing when the names table is
// missing.
std::optional<std::string> filterSlotName(TableStore& store, int n);

// `cmdload`: `c` (the tabs as the Resets left them) with slot n's values
// set on top, and the slot's name; nothing, after the message, when a
// table is missing. A table without its `name` field (a damaged or
// planted file) is refused, here and by the save, before anything
// changes (a Failure of the kind Refusal naming it).
struct LoadedSlot {
  std::string name;
  int skipped = 0;  // rows of no known control
};
std::optional<LoadedSlot> loadFilterSlot(Context& ctx, int n, FilterTabsControls& c);

// `cmdsave`: the enabled controls of `c` and the name into slot n, then
// "The filter has been saved."; false, after its message, when a table is
// missing, the name is refused, or the tables could not be written (the
// slot then keeps what it held).
bool saveFilterSlot(Context& ctx, int n, std::string_view name, const FilterTabsControls& c);

}  // namespace zelkor::upcoming
