#pragma once
// The main window's load step without its window: the single-instance
// lock, the program-wide state, the bets carry-over, the shared tables in
// their slots around the settings read, and the three maintenance steps of
// the start (the current-season copy, the alert codes, the order of the
// odds-change log), then the user's own team names.
//
// Right after the lock, before any table opens, the instance that holds it
// finishes what a kill left half done: the backup's swap
// (recoverBackup), a swap of tables in baze (FileSwap::recover: a restore
// or an update), then the sweep of the atomic writer's stale temporaries.
// The version text is set first, so an error report of the start names it.
//
// Progress texts go to the splash through LoadHooks; a closed splash
// simply ignores them. A table that cannot be opened is a Failure naming
// its file, which the caller hands to the error handler.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/context.h"
#include "data/release.h"

namespace zelkor::app {

struct LoadHooks {
  std::function<void(const std::string&)> splashText;  // shows the label
  std::function<void()> splashHide;
};

// ---- the whole step ----
// Runs the load step in its order. False when the lock was refused: the
// lock message has been shown and every table is closed again.
bool loadStep(Context& ctx, const LoadHooks& hooks, std::string_view caption);

// ---- its parts ----
// Opens baze/start.dbf with an OS lock into slot 400; false when another
// process holds the lock. A lock table that is missing or does not open is
// no sign of another instance: it is a Failure naming the file, as for
// every damaged core table, and the error path may put it back.
bool takeInstanceLock(Context& ctx);
// The OS lock on baze/start.dbf alone, the file created empty when it is
// missing: what the error path holds to restore the data folder when the
// lock table itself was missing or damaged. Null when another process
// holds the lock or the file cannot be opened.
std::unique_ptr<File> lockDataFolder(Files& files, const Folders& folders);
bool holdsInstanceLock(const Context& ctx);
void releaseInstanceLock(Context& ctx);
// The file name of the lock table, left alone by restores while held.
inline constexpr std::string_view kLockFile = "start.dbf";

// Every shipped table (and the container) must be in baze; the first one
// missing is a Failure naming its file.
void checkShippedTables(TableStore& store);

// The release constants as the program-wide state holds them.
Release releaseOf(const ProgramState& state);

// Slot 1001 receives the matches of slot 1 that belong to the current
// season of their league; returns how many.
int currentSeasonCopy(TableStore& store, const Release& release);
// Alert rows of slot 123 with an old one-digit yes/no code (1 or 2) get
// the two-digit code of full time; returns the records changed.
int convertAlertCodes(TableStore& store);
// The alert tables padded to ten records (noted in the error log), then
// the codes converted; returns the records converted.
int prepareAlertTables(Context& ctx);
// Slot 125 in ascending `timeodd` order, each row once; true when the
// table had to be rewritten.
bool orderOddsLog(TableStore& store);
// The user's own team names of baze/echipeuser applied to slots 1 and 2;
// returns the teams renamed. A failure ends the renames silently.
int applyTeamRenames(TableStore& store, const std::function<void(const std::string&)>& splashText);

}  // namespace zelkor::app
