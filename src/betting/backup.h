#pragma once
// The bets backup and restore of the tracker's toolbar.
//
// Backup: the tables are synced, a fresh archive of exactly
// baze/mybets.dbf, baze/mybets.fpt and baze/accounts.dbf (with their
// relative paths) is built in a temporary file and replaces
// mybetsbackup.7z in the program folder only when complete; it is then
// copied atomically to the file the user chose.
//
// Restore, all or nothing: the archive's three expected entries are staged
// (links, absolute paths, ".." and any other entry refuse the archive),
// each must open as a table with the expected fields and its memo
// pointers inside its memo, and one FileSwap replaces the three files,
// the old ones kept aside until it commits. The report says what was
// restored, or why nothing was.

#include <string>

#include "data/context.h"

namespace zelkor::betting {

inline constexpr const char* kBackupArchive = "mybetsbackup.7z";

struct RestoreOutcome {
  bool restored = false;
  int bets = 0, accounts = 0;
  std::string why;  // when not restored; empty when the user stopped it
};

// The toolbar's Backup, questions and notices included.
void backupBets(Context& ctx);
// The archive alone (no questions): mybetsbackup.7z built afresh. Failure
// on any error, the old archive then unchanged.
Path writeBackupArchive(Context& ctx);

// The toolbar's Restore. The bets tables' slots are reopened afterwards.
RestoreOutcome restoreBets(Context& ctx);
// The restore of one archive, without questions.
RestoreOutcome restoreFrom(Context& ctx, const Path& archive);

}  // namespace zelkor::betting
