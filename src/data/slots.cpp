#include "data/slots.h"

#include <array>

namespace zelkor {

namespace {

using S = StartAction;
using R = ReopenAction;

constexpr std::array kMap = {
    SlotSpec{1, "meciuri", false, S::Open, R::Open, {}, true},
    SlotSpec{2, "echipe", false, S::Open, R::Open, {}, true},
    SlotSpec{3, "evenimente", false, S::Open, R::Open, {}, true},
    SlotSpec{4, "campionate", false, S::Open, R::Open, {}, true},
    SlotSpec{5, "jucatori", false, S::Open, R::Open, {}, true},
    SlotSpec{31, "clsgridtables", false, S::Empty, R::Open, {}, false},
    SlotSpec{32, "meciurigridtables", false, S::Empty, R::Open, {}, false},
    SlotSpec{33, "clsgridtables2", false, S::Empty, R::Open, {}, false},
    SlotSpec{34, "meciurigridtables2", false, S::Empty, R::Open, {}, false},
    SlotSpec{35, "clsgridtables3", false, S::Empty, R::Open, {}, false},
    SlotSpec{36, "meciurigridtables3", false, S::Empty, R::Open, {}, false},
    SlotSpec{37, "meciuriupcoming", false, S::Empty, R::Open, {}, false},
    SlotSpec{38, "tablestatistics", false, S::Empty, R::Open, {}, false},
    SlotSpec{39, "grdjucatori", false, S::Empty, R::Open, {}, false},
    SlotSpec{40, "grdplayersmeciuri", false, S::Empty, R::Open, {}, false},
    SlotSpec{41, "meciurigridh2hhome", false, S::Empty, R::Empty, {}, false},
    SlotSpec{42, "meciurigridh2haway", false, S::Empty, R::Empty, {}, false},
    SlotSpec{43, "settings", false, S::Open, R::Open, {}, true},
    SlotSpec{44, "grdh2hplayershome", false, S::Empty, R::Empty, {}, false},
    SlotSpec{45, "grdh2hplayersaway", false, S::Empty, R::Empty, {}, false},
    SlotSpec{46, "meciurirating", false, S::Empty, R::Empty, {}, false},
    SlotSpec{47, "filterrating", false, S::Open, R::Open, {}, false},
    SlotSpec{48, "ratingarchive", false, S::Open, R::Open, {}, false},
    SlotSpec{49, "graficelo", false, S::Empty, R::Open, {}, false},
    SlotSpec{50, "graficgoals", false, S::Empty, R::Open, {}, false},
    SlotSpec{51, "lmeciuri", false, S::Empty, R::Leave, {}, false},
    SlotSpec{52, "lechipe", false, S::Empty, R::Leave, {}, false},
    SlotSpec{53, "levenimente", false, S::Empty, R::Leave, {}, false},
    SlotSpec{101, "clsgridtablesa", false, S::Empty, R::Empty, {}, false},
    SlotSpec{102, "clsgridtablesb", false, S::Empty, R::Open, {}, false},
    SlotSpec{103, "clsgridtablesc", false, S::Empty, R::Open, {}, false},
    SlotSpec{104, "clsgridtablesd", false, S::Empty, R::Open, {}, false},
    SlotSpec{105, "clsgridtablese", false, S::Empty, R::Open, {}, false},
    SlotSpec{106, "clsgridtablesf", false, S::Empty, R::Open, {}, false},
    SlotSpec{107, "clsgridtablesg", false, S::Empty, R::Open, {}, false},
    SlotSpec{108, "clsgridtablesh", false, S::Empty, R::Open, {}, false},
    SlotSpec{111, "meciurigridtablesab", false, S::Empty, R::Open, {}, false},
    SlotSpec{112, "meciurigridtablesa", false, S::Empty, R::Open, {}, false},
    SlotSpec{113, "meciurigridtablesb", false, S::Empty, R::Open, {}, false},
    SlotSpec{120, "upsetsgrid", false, S::Empty, R::Open, {}, false},
    SlotSpec{121, "filtersgrid", false, S::Empty, R::Open, {}, false},
    SlotSpec{122, "customfilters", false, S::Open, R::Open, {}, false},
    SlotSpec{123, "alerts", false, S::Maintain, R::Open, {}, false},
    SlotSpec{124, "graficodds", false, S::Open, R::Open, {}, false},
    SlotSpec{125, "baze/oddsupd", true, S::Maintain, R::Other, "baze/oddslast", false},
    SlotSpec{126, "graficstats", false, S::Open, R::Open, {}, false},
    SlotSpec{127, "grdgoals", false, S::Open, R::Open, {}, false},
    SlotSpec{128, "mygames", false, S::Open, R::Open, {}, false},
    SlotSpec{129, "similar", false, S::Empty, R::Open, {}, false},
    SlotSpec{130, "baze/odds", true, S::None, R::Open, {}, false},
    SlotSpec{131, "baze/alerts1", true, S::Open, R::Open, {}, false},
    SlotSpec{302, "baze/ratingv", true, S::Empty, R::Open, {}, false},
    SlotSpec{303, "baze/ratingv1", true, S::Empty, R::Open, {}, false},
    SlotSpec{397, "baze/yield", true, S::Empty, R::Open, {}, false},
    SlotSpec{398, "baze/upcomingfilters", true, S::Open, R::Leave, {}, false},
    SlotSpec{400, "baze/start.dbf", true, S::Lock, R::Leave, {}, true},
    SlotSpec{600, "baze/langres", true, S::Open, R::Open, {}, false},
    SlotSpec{601, "baze/poisson", true, S::Open, R::Open, {}, false},
    SlotSpec{1001, "baze/meciuricrt", true, S::Fill, R::Open, {}, false},
};

constexpr std::array kFirst = {1,  1001, 51, 2,  52, 3,  53, 4,  5,  31,  32,  33,  34,  35,
                               36, 37,   38, 39, 40, 41, 42, 302, 303, 397, 398, 43};
constexpr std::array kSecond = {44,  45,  46,  47,  48,  49,  50,  101, 102, 103, 104, 105, 106, 107,
                                108, 111, 112, 113, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129,
                                131, 600, 601};

bool isWorkTable(const SlotSpec& s) { return s.start == S::Empty; }

// A work table is opened in its declared layout: in memory when its owner
// declared it memory-only, which work tables emptied at every start are.
void openWork(TableStore& store, int slot, std::string_view table, bool empty) {
  const Layout* layout = store.layouts().find(table);
  if (!layout) {
    store.reserve(slot, table);
    return;
  }
  store.open(slot, table, empty);
}

void openKept(TableStore& store, const SlotSpec& s, std::string_view table, bool empty) {
  if (s.shipped && !store.locate(table))
    throw Failure(err::FileMissing, "File " + store.pathFor(table).string() + " does not exist.");
  if (!store.locate(table) && !store.layouts().find(table)) {
    store.reserve(s.slot, table);
    return;
  }
  store.open(s.slot, table, empty);
}

}  // namespace

std::span<const SlotSpec> slotMap() { return kMap; }

const SlotSpec* slotSpec(int slot) {
  for (const SlotSpec& s : kMap)
    if (s.slot == slot) return &s;
  return nullptr;
}

std::span<const int> firstSlotGroup() { return kFirst; }
std::span<const int> secondSlotGroup() { return kSecond; }

void openStartSlot(TableStore& store, const SlotSpec& s) {
  switch (s.start) {
    case S::Empty: openWork(store, s.slot, s.table, true); break;
    case S::Open:
    case S::Maintain: openKept(store, s, s.table, false); break;
    case S::Fill: openKept(store, s, s.table, true); break;
    case S::Lock:
    case S::None: break;
  }
}

void openSlotGroup(TableStore& store, std::span<const int> slots) {
  for (int n : slots) {
    const SlotSpec* s = slotSpec(n);
    if (!s) throw Failure(err::InvalidArgument, "Table slot " + std::to_string(n) + " is not in the slot map");
    openStartSlot(store, *s);
  }
}

void zzclosetables(TableStore& store) {
  for (const SlotSpec& s : kMap)
    if (s.reopen != R::Leave) store.close(s.slot);
}

void zzopentables(TableStore& store) {
  for (const SlotSpec& s : kMap) {
    std::string_view table = s.reopen == R::Other ? s.reopenTable : s.table;
    bool empty = s.reopen == R::Empty;
    switch (s.reopen) {
      case R::Leave: break;
      case R::Open:
      case R::Empty:
      case R::Other:
        if (isWorkTable(s)) openWork(store, s.slot, table, empty);
        else openKept(store, s, table, empty);
        break;
    }
  }
}

}  // namespace zelkor
