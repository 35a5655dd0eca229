#pragma once
// The tables of the customer screens (the folder's guide: README.md).
// Every screen reads the shared match, team and league tables and writes
// only tables of its own: their layouts are registered here in one call,
// for the program and the demo generator alike, and each is held by a
// `ScreenTable` in a slot of the private range of data/slots.h that no
// other window takes, so opening one never closes another owner's table.

#include <cstdint>
#include <string_view>

#include "data/store.h"
#include "data/table.h"

namespace zelkor::privatescreens {

// Every layout of the customer screens' tables: each ships in the data
// folder and is created empty from its layout when its file is missing.
void registerPrivateLayouts(LayoutRegistry& registry);

// The slot of a screen table's name, in [kPrivateSlotFirst,
// kPrivateSlotLast]; a name without one is a Failure (err::NotFound).
int slotOf(std::string_view table);

// A screen's table in its slot for as long as the object stands.
class ScreenTable {
 public:
  // Opens the table of the data folder in its slot (`empty` zaps it). A
  // missing file is created from its layout; a file that does not open is
  // the store's Failure, and nothing stays open. A table that another
  // holder has open in its slot already is shared (and emptied when
  // `empty`), and stays open when this object ends.
  ScreenTable(TableStore& store, std::string_view name, bool empty = false);
  // Closes the slot it opened, unless another table was opened there since
  // (told by the store's generation, never by the table's address).
  ~ScreenTable();
  ScreenTable(const ScreenTable&) = delete;
  ScreenTable& operator=(const ScreenTable&) = delete;

  Table& get() const { return *table_; }
  Table& operator*() const { return *table_; }
  Table* operator->() const { return table_; }
  int slot() const { return slot_; }

 private:
  TableStore& store_;
  int slot_;
  Table* table_;
  std::uint64_t generation_ = 0;
  bool owned_ = true;
};

}  // namespace zelkor::privatescreens
