#pragma once
// The end of the program without its window: the tables closed (the
// single-instance lock last), the scratch tables of the working folder
// deleted, the copy of baze into baze_bak, and "1" stored under the
// settings key `NormalSD`.
//
// The lock is held until the copy and the settings write are done, so a
// second start cannot open the data folder while it is being copied.

#include <string>
#include <string_view>
#include <vector>

#include "app/backup.h"
#include "data/context.h"

namespace zelkor::app {

// The scratch tables of the working folder that the exit deletes (names
// compared whatever their letter case).
const std::vector<std::string_view>& scratchTables();
// Deletes those that exist; returns how many.
int deleteScratchTables(Files& files, const Path& workFolder);

// Closes every table and the container but the single-instance lock.
void closeAllButLock(Context& ctx);

struct ExitReport {
  BackupResult backup;
  bool settingsWritten = false;
  std::vector<std::string> problems;  // anything that did not work
};

// Steps 3 to 8 of the exit: every table closed (the lock stays), scratch
// tables deleted, baze copied to baze_bak, NormalSD written; then the lock
// is released. Nothing here throws: a step that fails is noted and the
// exit goes on.
ExitReport finishExit(Context& ctx);

// NormalSD = "1" in baze/settings.dbf, opened on its own in slot 43.
void writeNormalShutdown(Context& ctx);

}  // namespace zelkor::app
