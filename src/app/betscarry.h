#pragma once
// The bets tables carried over to a newer structure at start: when a
// release ships `mybetsnew.dbf` (with its memo) or `myaccountsnew.dbf`,
// the user's rows move into the new structure, fields matched by name.
//
// Order, so that no crash loses a bet:
// 1. The old files are copied aside (`mybetsold.dbf`/`.fpt`) as one atomic
//    group, unless an aside copy is already there: then an earlier start
//    was cut short, and the carry-over is redone from that copy.
// 2. The new table is built in memory from the new structure and the aside
//    rows and written over `mybets.dbf` (and its memo) atomically.
// 3. The new-structure files are removed, and the aside copy last, once
//    the new table is complete.

#include "platform/files.h"

namespace zelkor::app {

struct CarryOver {
  std::string table;     // "mybets"
  std::string incoming;  // "mybetsnew"
  std::string aside;     // "mybetsold"
};

// The two carry-overs of the bets tracker, in their order.
const CarryOver& betsCarryOver();
const CarryOver& accountsCarryOver();

// Runs one carry-over in `baze`; nothing happens without its new file.
// Returns whether the table was rebuilt.
bool carryOver(Files& files, const Path& baze, const CarryOver& c);
// Both, as the load step does.
void carryOverBets(Files& files, const Path& baze);

}  // namespace zelkor::app
