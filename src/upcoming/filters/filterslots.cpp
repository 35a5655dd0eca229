/*
 * Maps every control of the filter tabs to one row of a values table, found by control name, and
 * every slot to one numbered column of it; a second table holds the slot names by row number. A
 * single list of controls, built once from the tab layouts, drives the shipped rows, loading and
 * saving alike. Loading pushes a column through the controls' set, and saving pulls the enabled
 * ones through get into copies that then replace both tables. Because rows are matched by name,
 * their order in the file does not matter.
 */
#include "upcoming/filters/filterslots.h"

#include <cmath>

#include "data/coretables.h"
#include "data/storednumber.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

constexpr std::string_view kCannotLoad = "Something is wrong. The operation is not possible. Please update your copy.";
constexpr std::string_view kCannotSave = "Something is wrong. Saving is not possible. Please update your copy.";

std::vector<FilterSlotControl> build() {
  using K = FilterSlotControl::Kind;
  std::vector<FilterSlotControl> out;
  for (FilterTab tab : kAllFilterTabs) {
    const FilterTabLayout& l = filterTabLayout(tab);
    const std::string page = std::string(l.object) + ".";
    for (size_t i = 0; i < l.boxes.size(); ++i)
      out.push_back({page + std::string(l.boxes[i].name), K::Box, tab, int(i), 0, 1, 0});
    for (size_t i = 0; i < l.spinners.size(); ++i) {
      const FilterSpinner& s = l.spinners[i];
      out.push_back({page + std::string(s.name), K::Spinner, tab, int(i), s.typedLow, s.typedHigh, s.start});
    }
  }
  // So that a loaded slot filters the fields of the one saved.
  out.push_back({"Page1.optposition", K::Choice, FilterTab::Place, 0, 1, 2, 1});
  const FilterTabLayout& odds = filterTabLayout(FilterTab::Odds);
  // The index kept is that of the box, not a count of choosers, since reading, setting and
  // enabling a line all go through its box.
  for (size_t i = 0; i < odds.boxes.size(); ++i)
    if (!odds.boxes[i].lineChooser.empty())
      out.push_back({"Page3." + std::string(odds.boxes[i].lineChooser), K::Line, FilterTab::Odds, int(i), 1, 5,
                     double(kStartLine)});
  return out;
}

// The box a spinner belongs to.
int boxOf(FilterTab tab, int spinner) {
  const FilterTabLayout& l = filterTabLayout(tab);
  for (size_t i = 0; i < l.boxes.size(); ++i)
    if (l.boxes[i].spinner1 == spinner || l.boxes[i].spinner2 == spinner) return int(i);
  // No box uses this spinner; enabled() then reports it as off and saving leaves its stored number
  // alone.
  return -1;
}

int& lineOf(FilterTabControls& t, int box) {
  return filterTabLayout(FilterTab::Odds).boxes[size_t(box)].lineChooser == "cmbover" ? t.overLine : t.underLine;
}

// The `name` field of a slot table; a table without it (a damaged or
// planted file) is refused, naming it.
Field nameField(const Table& t) { return requiredField(t, "name", "The saved filters (" + t.name() + ")"); }

// The name of row `row`; kNeverSaved for a row the table lacks, or when
// it keeps no names.
std::string nameAt(const Table& names, int row) {
  // Tolerates a table without the name column, unlike nameField: showing a slot's name falls back
  // to the never-saved text, while loading and saving call nameField first and refuse.
  const std::optional<Field> name = names.findField("name");
  if (!name || row < 1 || row > names.recordCount()) return std::string(kNeverSaved);
  return std::string(text::trim(names.str(*name, row)));
}

std::string column(int n) { return "v" + std::to_string(n); }

}  // namespace

double FilterSlotControl::get(const FilterTabsControls& c) const {
  const FilterTabControls& t = c[size_t(tab)];
  switch (kind) {
    case Kind::Box: return t.ticked[size_t(index)] ? 1 : 0;
    case Kind::Spinner: return t.values[size_t(index)];
    case Kind::Choice: return t.placeTable;
    // The cast only lets the one lineOf serve both directions; the reference is read here and
    // nothing is changed.
    case Kind::Line: return lineOf(const_cast<FilterTabControls&>(t), index);
  }
  return 0;
}

void FilterSlotControl::set(FilterTabsControls& c, double v) const {
  FilterTabControls& t = c[size_t(tab)];
  // Stored numbers come from a file, so they are limited before being rounded or turned into an
  // int.
  v = clamp(v);
  switch (kind) {
    // The fraction is dropped, so a stored 0.9 leaves the box unticked and only 1 ticks it.
    case Kind::Box: t.ticked[size_t(index)] = std::trunc(v) != 0; break;
    case Kind::Spinner: {
      const FilterSpinner& s = filterTabLayout(tab).spinners[size_t(index)];
      // Decimal spinners keep hundredths, as many as the table's columns hold: 1.256 becomes 1.26.
      t.values[size_t(index)] = s.decimals == 0 ? std::round(v) : std::round(v * 100) / 100;
      break;
    }
    case Kind::Choice: t.placeTable = int(std::lround(v)); break;
    case Kind::Line: lineOf(t, index) = int(std::lround(v)); break;
  }
}

// Decides what a save overwrites: a spinner or line counts only while its box is ticked, and boxes
// and the place choice always do.
bool FilterSlotControl::enabled(const FilterTabsControls& c) const {
  const FilterTabControls& t = c[size_t(tab)];
  switch (kind) {
    case Kind::Box:
    case Kind::Choice: return true;
    case Kind::Spinner: {
      const int box = boxOf(tab, index);
      return box >= 0 && t.ticked[size_t(box)];
    }
    case Kind::Line: return t.ticked[size_t(index)];
  }
  return false;
}

std::span<const FilterSlotControl> filterSlotControls() {
  // Built on the first call and kept for the whole run, so the span and the indexes from
  // filterSlotControlOf stay valid.
  static const std::vector<FilterSlotControl> table = build();
  return table;
}

std::optional<size_t> filterSlotControlOf(std::string_view name) {
  const std::string_view trimmed = text::trim(name);
  const auto table = filterSlotControls();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].name == trimmed) return i;
  return std::nullopt;
}

Schema filtersuSchema() {
  Schema s{C("name", 30)};
  for (int n = 1; n <= kFilterSlots; ++n) s.push_back(N(column(n), 8, 2));
  return s;
}

Schema filtersunameSchema() { return {C("name", 40)}; }

void registerFilterSlotLayouts(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::filtersu), filtersuSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::filtersuname), filtersunameSchema(), freeFormat(), false});
}

void fillShippedFilterSlots(Table& values, Table& names) {
  const Field name = values.field("name");
  for (const FilterSlotControl& c : filterSlotControls()) {
    const int r = values.append();
    values.setStr(name, r, c.name);
    // Every slot starts from the controls' start values, so loading one that was never saved sets
    // the tabs to those.
    for (int n = 1; n <= kFilterSlots; ++n) values.setNum(values.field(column(n)), r, c.start);
  }
  for (int r = 1; r <= kFilterSlots; ++r) names.setStr(names.field("name"), names.append(), std::string(kNeverSaved));
}

std::optional<std::string> filterSlotName(TableStore& store, int n) {
  OpenFor names(store, slot::filtersuname, tbl::filtersuname);
  if (!names) return std::nullopt;
  return nameAt(names.get(), n);
}

std::optional<LoadedSlot> loadFilterSlot(Context& ctx, int n, FilterTabsControls& c) {
  TableStore& store = ctx.tables();
  OpenFor values(store, slot::filtersu, tbl::filtersu);
  if (!values) {
    ctx.prompter().tell(Icon::Stop, "Saving", kCannotLoad);
    return std::nullopt;
  }
  LoadedSlot out;
  {
    // The names are opened and checked before any control is set, so a failure here leaves the
    // tabs as they were.
    OpenFor names(store, slot::filtersuname, tbl::filtersuname);
    if (!names) {
      ctx.prompter().tell(Icon::Stop, "Saving", kCannotLoad);
      return std::nullopt;
    }
    nameField(names.get());
    out.name = nameAt(names.get(), n);
  }
  const Table& t = values.get();
  const auto table = filterSlotControls();
  const Field controlName = nameField(t);
  const std::optional<Field> col = t.findField(column(n));
  t.forEach([&](int rec) {
    const std::optional<size_t> k = filterSlotControlOf(t.str(controlName, rec));
    // A missing slot column makes every value NAN, so each row is skipped and no control changes.
    const double v = col ? t.num(*col, rec) : NAN;
    if (!k || !std::isfinite(v)) {
      ++out.skipped;
      return;
    }
    table[*k].set(c, v);
  });
  if (out.skipped > 0)
    ctx.prompter().tell(Icon::Information, "Load filter.",
                        std::to_string(out.skipped) +
                            " rows of the saved filters name no control of the Filters tab and were skipped.");
  return out;
}

bool saveFilterSlot(Context& ctx, int n, std::string_view name, const FilterTabsControls& c) {
  TableStore& store = ctx.tables();
  OpenFor values(store, slot::filtersu, tbl::filtersu);
  if (!values) {
    ctx.prompter().tell(Icon::Stop, "Saving", kCannotSave);
    return false;
  }
  OpenFor names(store, slot::filtersuname, tbl::filtersuname);
  if (!names) {
    ctx.prompter().tell(Icon::Stop, "Saving", kCannotSave);
    return false;
  }
  const std::string_view trimmed = text::trim(name);
  // A name starting with the never-saved text is refused too, because that text marks an unused
  // slot.
  if (trimmed.empty() || trimmed.starts_with(kNeverSaved)) {
    ctx.prompter().tell(Icon::Stop, "Saving", "Please give a name to this filter.");
    return false;
  }
  // Both tables are written whole from changed copies: each rewrite is
  // the old file or the new one.
  Table& v = values.get();
  Table& t = names.get();
  nameField(v), nameField(t);  // a damaged table is refused before anything changes
  // Taken before anything is written, since it is what the values table goes back to if writing
  // the names fails.
  const Table oldValues = v.copyTo("filtersu_old");
  Table newValues = v.copyTo("filtersu_new");
  Table newNames = t.copyTo("filtersuname_new");
  const auto table = filterSlotControls();
  const Field controlName = nameField(newValues);
  const std::optional<Field> col = newValues.findField(column(n));
  if (!col) {
    ctx.prompter().tell(Icon::Stop, "Saving", kCannotSave);
    return false;
  }
  newValues.forEach([&](int rec) {
    const std::optional<size_t> k = filterSlotControlOf(newValues.str(controlName, rec));
    // Controls that are not enabled keep the number the slot already had, so saving with a box
    // unticked does not lose its earlier spinner values.
    if (k && table[*k].enabled(c)) newValues.setNum(*col, rec, table[*k].get(c));
  });
  // Slot n is row n, so missing rows are added first: with 2 rows and n = 5, rows 3 to 5 get the
  // never-saved text and row 5 then takes the new name.
  const Field slotName = nameField(newNames);
  while (newNames.recordCount() < n) newNames.setStr(slotName, newNames.append(), std::string(kNeverSaved));
  newNames.setStr(slotName, n, std::string(trimmed));
  try {
    v.replaceContent(newValues);
    try {
      t.replaceContent(newNames);
    } catch (const Failure&) {
      // Values and names must change together, so the old values are put back before the failure
      // goes on to the outer handler, which tells the user.
      v.replaceContent(oldValues);
      throw;
    }
  } catch (const Failure& f) {
    ctx.prompter().tell(Icon::Stop, "Saving", "The filter could not be saved: " + f.message());
    return false;
  }
  ctx.prompter().tell(Icon::Information, "Save filter.", "The filter has been saved.");
  return true;
}

}  // namespace zelkor::upcoming
