/*
 * Ties the customer screens' tables to fixed slots, registers their layouts and holds an opened
 * table for the lifetime of a ScreenTable. The constructor turns the name into a slot through
 * slotOf, asks the store what is in that slot, then either shares that table or opens its own. The
 * generation noted at opening tells the destructor whether the slot still belongs to this object.
 * Slots and layouts are kept apart, so a new table needs both a row in kSlots and a layout
 * registered under the same name.
 */
#include "private/screentables.h"

#include <array>
#include <string>

#include "data/coretables.h"
#include "data/slots.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "private/brask.h"
#include "private/comingexports.h"
#include "private/firstgoal.h"
#include "private/minuteshare.h"
#include "private/bretim.h"
#include "private/expectedtotal.h"
#include "private/oddsaverage.h"
#include "private/parametersets.h"
#include "private/percentages.h"
#include "private/ratingyieldtables.h"
#include "private/relvat.h"
#include "private/rounds.h"
#include "private/seasonexport.h"
#include "private/sotvalue.h"
#include "private/venuerecords.h"

namespace zelkor::privatescreens {

namespace {

// The table name has to be lower case, because slotOf lowers the name it is asked for and then
// compares it exactly.
struct TableSlot {
  std::string_view table;
  int slot;
};

// One slot per table name; a screen that adds a table adds its row here.
constexpr std::array kSlots = {
    TableSlot{tbl::marvok, kPrivateSlotFirst},
    TableSlot{tbl::marvok0, kPrivateSlotFirst + 1},
    TableSlot{tbl::marvok1, kPrivateSlotFirst + 2},
    TableSlot{tbl::marvok2, kPrivateSlotFirst + 3},
    TableSlot{tbl::tessin, kPrivateSlotFirst + 4},
    TableSlot{tbl::tessin0, kPrivateSlotFirst + 5},
    TableSlot{tbl::tessin1, kPrivateSlotFirst + 6},
    TableSlot{tbl::tessin2, kPrivateSlotFirst + 7},
    TableSlot{tbl::relvat, kPrivateSlotFirst + 8},
    TableSlot{tbl::brask, kPrivateSlotFirst + 9},
    TableSlot{tbl::brask1, kPrivateSlotFirst + 10},
    TableSlot{tbl::brask3, kPrivateSlotFirst + 11},
    TableSlot{tbl::pirol, kPrivateSlotFirst + 20},
    TableSlot{tbl::dwint, kPrivateSlotFirst + 21},
    TableSlot{tbl::farnel, kPrivateSlotFirst + 22},
    TableSlot{tbl::hadrix, kPrivateSlotFirst + 23},
    TableSlot{tbl::gossup, kPrivateSlotFirst + 24},
    // `frmbretim`: its two customer tables and the league work table.
    TableSlot{tbl::bretim, kPrivateSlotFirst + 25},
    TableSlot{tbl::bretim1, kPrivateSlotFirst + 26},
    TableSlot{tbl::bretim2, kPrivateSlotFirst + 27},
    // The tables of the match-filter and export screens built on the
    // calculate-screen base (ui/calculatescreen.h), reserved at once so
    // that each screen only declares its layout: their slots never move.
    TableSlot{"vinsal", kPrivateSlotFirst + 40},
    TableSlot{"kemro", kPrivateSlotFirst + 41},
    TableSlot{"juvet", kPrivateSlotFirst + 42},
    TableSlot{"quilp", kPrivateSlotFirst + 43},
    TableSlot{"pelmar", kPrivateSlotFirst + 44},
    TableSlot{"falzo", kPrivateSlotFirst + 45},
    TableSlot{"kuvret1", kPrivateSlotFirst + 46},
    TableSlot{"sorb", kPrivateSlotFirst + 47},
    TableSlot{"ostrug", kPrivateSlotFirst + 48},
    TableSlot{"ulbrot", kPrivateSlotFirst + 49},
    TableSlot{"ulbrotm", kPrivateSlotFirst + 50},
    TableSlot{"ulbrots", kPrivateSlotFirst + 51},
};
// Tests the last row alone, so the row with the highest slot has to stay at the end for this to
// cover the whole array.
static_assert(kSlots.back().slot <= kPrivateSlotLast);

}  // namespace

void registerPrivateLayouts(LayoutRegistry& registry) {
  registerRatingYieldLayouts(registry);
  registerRelvatLayout(registry);
  registerBraskLayouts(registry);
  registerComingExportLayouts(registry);
  registerSorbLayout(registry);
  registerBretimLayouts(registry);
  registry.add(Layout{std::string(tbl::vinsal), vinsalSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::kemro), kemroSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::juvet), juvetSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::quilp), quilpSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::ostrug), ostrugSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::kuvret1), kuvret1Schema(), freeFormat(), false});
  registerSotLayouts(registry);
  registry.add(Layout{std::string(tbl::pelmar), pelmarSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::falzo), falzoSchema(), freeFormat(), false});
}

// Scans kSlots without regard to the case of the argument: "Vinsal" finds "vinsal" and gives
// kPrivateSlotFirst + 40. An unknown name throws, so a ScreenTable with such a name fails before
// it touches the store.
int slotOf(std::string_view table) {
  const std::string wanted = text::lower(table);
  for (const TableSlot& s : kSlots)
    if (s.table == wanted) return s.slot;
  throw Failure(err::NotFound, "The table " + std::string(table) + " has no slot of the customer screens", {},
                "privatescreens::slotOf");
}

// The members are initialised in their declared order, and slot_ has to come before table_, which
// is looked up by it.
ScreenTable::ScreenTable(TableStore& store, std::string_view name, bool empty)
    : store_(store), slot_(slotOf(name)), table_(store.find(slot_)) {
  // A table of another name in the slot is not shared: it goes on to open, just as an empty slot
  // does.
  if (table_ && text::lower(table_->name()) == text::lower(name)) {
    // Another window holds it (the examples' launcher holds `quilp` while
    // `frmquilp` opens): shared, never closed from under its holder.
    owned_ = false;
    // The other holder works on this same Table object, so it sees the rows disappear too.
    if (empty) table_->zap();
    return;
  }
  // Read after the opening, so that the number belongs to this opening and not to what was in the
  // slot before.
  table_ = &store.open(slot_, name, empty);
  generation_ = store.generation(slot_);
}

// A shared table is left to its holder; generation_ then stays 0 and is not consulted.
ScreenTable::~ScreenTable() {
  if (owned_) store_.closeIfStill(slot_, generation_);
}

}  // namespace zelkor::privatescreens
