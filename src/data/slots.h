#pragma once
// The shared slot map: which table every shared slot holds, how the load
// step opens it, and how the pair zzclosetables / zzopentables release and
// take back the tables around an update.

#include <span>
#include <string_view>

#include "data/store.h"

namespace zelkor {

enum class StartAction {
  Empty,     // opened and emptied (a work table, in memory)
  Open,      // opened, rows kept
  Fill,      // opened, then refilled by the load step (written only when it changed)
  Maintain,  // opened, then maintained by the load step
  Lock,      // the single-instance lock, taken by the load step itself
  None,      // left closed at start
};

enum class ReopenAction {
  Open,   // opened, rows kept
  Empty,  // opened and emptied
  Leave,  // left alone (not closed by zzclosetables either)
  Other,  // another table is opened in the slot (reopenTable)
};

struct SlotEntry {
  int slot;
  std::string_view table;      // name, or path under the working folder
  bool byPath;
  StartAction start;
  ReopenAction reopen;
  std::string_view reopenTable;  // for ReopenAction::Other
  bool shipped;                  // the start stops when its file is missing
};

// The customer screens' tables, each table name in a slot of its own in
// this range (privatescreens::ScreenTable), open only while its screen
// stands: no other window's slot, so opening one never closes a table
// that another owner holds.
inline constexpr int kPrivateSlotFirst = 2000;
inline constexpr int kPrivateSlotLast = 2199;

std::span<const SlotEntry> slotMap();
const SlotEntry* slotEntry(int slot);

// The two groups of the load step, in their order of opening.
std::span<const int> firstSlotGroup();
std::span<const int> secondSlotGroup();

// Opens one slot as the load step does. A work table is a memory table of
// its declared layout; a table whose owner declared no layout leaves the
// slot reserved (empty, and naming the table when used).
void openStartSlot(TableStore& store, const SlotEntry& entry);
void openSlotGroup(TableStore& store, std::span<const int> slots);

// Releases the shared tables before an update overwrites their files.
void zzclosetables(TableStore& store);
// Takes them back after an update that did not end the program.
void zzopentables(TableStore& store);

}  // namespace zelkor
