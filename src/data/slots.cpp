/*
 * Opens, closes and reopens the shared table slots by one constant map. At start, openSlotGroup
 * takes a list of slot numbers, looks each one up in the map and passes its row to openStartSlot,
 * which chooses between a work-table and a kept-table opening. Around an update, zzclosetables and
 * then zzopentables walk the map itself. The open tables belong to the TableStore passed in;
 * nothing is remembered here between calls.
 */
#include "data/slots.h"

#include <array>

namespace zelkor {

namespace {

using S = StartAction;
using R = ReopenAction;

// A slot that the load step is to open needs its number in kFirst or kSecond besides its row here;
// slots 89, 130 and 400 are in neither list. As an example of a row, slot 125 starts with
// baze/oddsupd, is closed for an update and comes back holding baze/oddslast.
constexpr std::array kMap = {
    SlotEntry{1, "meciuri", false, S::Open, R::Open, {}, true},
    SlotEntry{2, "echipe", false, S::Open, R::Open, {}, true},
    SlotEntry{3, "evenimente", false, S::Open, R::Open, {}, true},
    SlotEntry{4, "campionate", false, S::Open, R::Open, {}, true},
    SlotEntry{5, "jucatori", false, S::Open, R::Open, {}, true},
    SlotEntry{31, "clsgridtables", false, S::Empty, R::Open, {}, false},
    SlotEntry{32, "meciurigridtables", false, S::Empty, R::Open, {}, false},
    SlotEntry{33, "clsgridtables2", false, S::Empty, R::Open, {}, false},
    SlotEntry{34, "meciurigridtables2", false, S::Empty, R::Open, {}, false},
    SlotEntry{35, "clsgridtables3", false, S::Empty, R::Open, {}, false},
    SlotEntry{36, "meciurigridtables3", false, S::Empty, R::Open, {}, false},
    SlotEntry{37, "meciuriupcoming", false, S::Empty, R::Open, {}, false},
    SlotEntry{38, "tablestatistics", false, S::Empty, R::Open, {}, false},
    SlotEntry{39, "grdjucatori", false, S::Empty, R::Open, {}, false},
    SlotEntry{40, "grdplayersmeciuri", false, S::Empty, R::Open, {}, false},
    SlotEntry{41, "meciurigridh2hhome", false, S::Empty, R::Empty, {}, false},
    SlotEntry{42, "meciurigridh2haway", false, S::Empty, R::Empty, {}, false},
    SlotEntry{43, "settings", false, S::Open, R::Open, {}, true},
    SlotEntry{44, "grdh2hplayershome", false, S::Empty, R::Empty, {}, false},
    SlotEntry{45, "grdh2hplayersaway", false, S::Empty, R::Empty, {}, false},
    SlotEntry{46, "meciurirating", false, S::Empty, R::Empty, {}, false},
    SlotEntry{47, "filterrating", false, S::Open, R::Open, {}, false},
    SlotEntry{48, "ratingarchive", false, S::Open, R::Open, {}, false},
    SlotEntry{49, "graficelo", false, S::Empty, R::Open, {}, false},
    SlotEntry{50, "graficgoals", false, S::Empty, R::Open, {}, false},
    SlotEntry{51, "lmeciuri", false, S::Empty, R::Leave, {}, false},
    SlotEntry{52, "lechipe", false, S::Empty, R::Leave, {}, false},
    SlotEntry{53, "levenimente", false, S::Empty, R::Leave, {}, false},
    // The live list: each score refresh opens it for its own handler.
    SlotEntry{89, "liveadv", false, S::None, R::Leave, {}, false},
    SlotEntry{101, "clsgridtablesa", false, S::Empty, R::Empty, {}, false},
    SlotEntry{102, "clsgridtablesb", false, S::Empty, R::Open, {}, false},
    SlotEntry{103, "clsgridtablesc", false, S::Empty, R::Open, {}, false},
    SlotEntry{104, "clsgridtablesd", false, S::Empty, R::Open, {}, false},
    SlotEntry{105, "clsgridtablese", false, S::Empty, R::Open, {}, false},
    SlotEntry{106, "clsgridtablesf", false, S::Empty, R::Open, {}, false},
    SlotEntry{107, "clsgridtablesg", false, S::Empty, R::Open, {}, false},
    SlotEntry{108, "clsgridtablesh", false, S::Empty, R::Open, {}, false},
    SlotEntry{111, "meciurigridtablesab", false, S::Empty, R::Open, {}, false},
    SlotEntry{112, "meciurigridtablesa", false, S::Empty, R::Open, {}, false},
    SlotEntry{113, "meciurigridtablesb", false, S::Empty, R::Open, {}, false},
    SlotEntry{120, "upsetsgrid", false, S::Empty, R::Open, {}, false},
    SlotEntry{121, "filtersgrid", false, S::Empty, R::Open, {}, false},
    SlotEntry{122, "customfilters", false, S::Open, R::Open, {}, false},
    SlotEntry{123, "alerts", false, S::Maintain, R::Open, {}, false},
    SlotEntry{124, "graficodds", false, S::Open, R::Open, {}, false},
    SlotEntry{125, "baze/oddsupd", true, S::Maintain, R::Other, "baze/oddslast", false},
    SlotEntry{126, "graficstats", false, S::Open, R::Open, {}, false},
    SlotEntry{127, "grdgoals", false, S::Open, R::Open, {}, false},
    SlotEntry{128, "mygames", false, S::Open, R::Open, {}, false},
    SlotEntry{129, "similar", false, S::Empty, R::Open, {}, false},
    SlotEntry{130, "baze/odds", true, S::None, R::Open, {}, false},
    SlotEntry{131, "baze/alerts1", true, S::Open, R::Open, {}, false},
    SlotEntry{302, "baze/ratingv", true, S::Empty, R::Open, {}, false},
    SlotEntry{303, "baze/ratingv1", true, S::Empty, R::Open, {}, false},
    SlotEntry{397, "baze/yield", true, S::Empty, R::Open, {}, false},
    SlotEntry{398, "baze/upcomingfilters", true, S::Open, R::Leave, {}, false},
    SlotEntry{400, "baze/start.dbf", true, S::Lock, R::Leave, {}, true},
    SlotEntry{600, "baze/langres", true, S::Open, R::Open, {}, false},
    SlotEntry{601, "baze/poisson", true, S::Open, R::Open, {}, false},
    SlotEntry{1001, "baze/meciuricrt", true, S::Fill, R::Open, {}, false},
};

// The order is not numeric: 1001 comes straight after 1, and 52 and 53 come straight after 2 and
// 3. Each number must have a row in kMap, or openSlotGroup throws on reaching it.
constexpr std::array kFirst = {1,  1001, 51, 2,  52, 3,  53, 4,  5,  31,  32,  33,  34,  35,
                               36, 37,   38, 39, 40, 41, 42, 302, 303, 397, 398, 43};
constexpr std::array kSecond = {44,  45,  46,  47,  48,  49,  50,  101, 102, 103, 104, 105, 106, 107,
                                108, 111, 112, 113, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129,
                                131, 600, 601};

// Judged by the start action alone, so slot 31 still counts as a work table in zzopentables, where
// its reopen action is Open.
bool isWorkTable(const SlotEntry& s) { return s.start == S::Empty; }

// A work table is opened in its declared layout: in memory when its owner
// declared it memory-only, which work tables emptied at every start are.
void openWork(TableStore& store, int slot, std::string_view table, bool empty) {
  const Layout* layout = store.layouts().find(table);
  // Without a layout the slot is only reserved, even if a file of that name exists. The load goes
  // on, and TableStore::at names the table if the slot is used.
  if (!layout) {
    store.reserve(slot, table);
    return;
  }
  store.open(slot, table, empty);
}

void openKept(TableStore& store, const SlotEntry& s, std::string_view table, bool empty) {
  // Checked first because store.open creates a missing file from its layout, which would hide the
  // loss of a shipped table behind a blank one.
  if (s.shipped && !store.locate(table))
    throw Failure(err::FileMissing, "File " + store.pathFor(table).string() + " does not exist.");
  // With neither file nor layout store.open would throw, so a table that is not shipped leaves its
  // slot reserved instead.
  if (!store.locate(table) && !store.layouts().find(table)) {
    store.reserve(s.slot, table);
    return;
  }
  store.open(s.slot, table, empty);
}

}  // namespace

std::span<const SlotEntry> slotMap() { return kMap; }

// The pointer leads into the constant map and stays valid for the whole run. A number without a
// row, such as 2000, gives null.
const SlotEntry* slotEntry(int slot) {
  for (const SlotEntry& s : kMap)
    if (s.slot == slot) return &s;
  return nullptr;
}

std::span<const int> firstSlotGroup() { return kFirst; }
std::span<const int> secondSlotGroup() { return kSecond; }

void openStartSlot(TableStore& store, const SlotEntry& s) {
  switch (s.start) {
    case S::Empty: openWork(store, s.slot, s.table, true); break;
    case S::Open:
    case S::Maintain: openKept(store, s, s.table, false); break;
    // Filled anew by its maintenance step, which rewrites it once and only
    // when its content changes: not emptied here.
    case S::Fill: openKept(store, s, s.table, false); break;
    case S::Lock:
    case S::None: break;
  }
}

void openSlotGroup(TableStore& store, std::span<const int> slots) {
  for (int n : slots) {
    const SlotEntry* s = slotEntry(n);
    // Slots opened earlier in the list stay open when this throws.
    if (!s) throw Failure(err::InvalidArgument, "Table slot " + std::to_string(n) + " is not in the slot map");
    openStartSlot(store, *s);
  }
}

// Slots marked Leave, such as 51 to 53, keep their tables through the update. Closing an empty
// slot does nothing, and slots outside the map are not touched.
void zzclosetables(TableStore& store) {
  for (const SlotEntry& s : kMap)
    if (s.reopen != R::Leave) store.close(s.slot);
}

void zzopentables(TableStore& store) {
  for (const SlotEntry& s : kMap) {
    std::string_view table = s.reopen == R::Other ? s.reopenTable : s.table;
    bool empty = s.reopen == R::Empty;
    switch (s.reopen) {
      case R::Leave: break;
      case R::Open:
      case R::Empty:
      case R::Other:
        // The reopen action decides the table and the emptying, the start action the way of
        // opening. Slot 31 gets its rows back if its layout is memory-only, because the store
        // keeps such tables across a close; slot 41 is emptied again.
        if (isWorkTable(s)) openWork(store, s.slot, table, empty);
        else openKept(store, s, table, empty);
        break;
    }
  }
}

}  // namespace zelkor
