#pragma once
// The copy of the data folder `baze` in `baze_bak`, made at every normal
// end, and the way back to it after a run-time error.
//
// 1. A new backup is built in `baze_bak.new`, starting from the old
//    backup's files (a file that left baze stays in the backup) and then
//    every file of baze, but for a table that does not open (its header
//    against its size, its memo pointers inside its memo file): that one
//    keeps its old copy, and the result says so. Stale temporaries of the
//    atomic writer are never copied. A file whose bytes are those of its
//    old backup copy is not written again: the new backup takes that file
//    as a second name (a hard link, `Files::hardLink`, where the file
//    system has them; else a copy), so an unchanged table costs a read,
//    and removing the old backup frees nothing the new one holds. That is
//    safe because backup files are never changed in place, and never
//    shared with baze, whose tables are. The files of a folder are compared and
//    copied side by side on a few threads, each its own atomic copy, so
//    the folder ends the same whatever order they finish in. Only a
//    complete copy is renamed `baze_bak.ready`; the swap then moves the
//    old backup to `baze_bak.old`, the ready one to `baze_bak`, and
//    removes the old one (its files side by side too).
// 2. recoverBackup() finishes or undoes a swap that a crash interrupted:
//    a ready copy is complete and takes the place; an unfinished
//    `baze_bak.new` is removed; an old copy comes back when there is no
//    other. So a kill at any moment leaves one usable backup.
// 3. The restore after an error puts the backup back all or nothing: the
//    backup's files are copied into a staging folder beside baze, then one
//    FileSwap moves the current files of the set by rename into a folder
//    named by date and time (`baze_aside_YYYYMMDD_HHMMSS`) and the staged
//    ones into baze. A failure anywhere leaves baze as it was and says so.
//    The newest two aside folders are kept.

#include <string>
#include <vector>

#include "data/context.h"
#include "platform/date.h"
#include "platform/files.h"

namespace zelkor::app {

struct BackupResult {
  bool ok = true;
  std::string message;  // why the backup failed; the old one was kept
  // Tables of baze that did not open and kept their older copy in the
  // backup: "name: why".
  std::vector<std::string> kept;
};

// Finishes or undoes an interrupted swap (see above). Cheap when there is
// nothing to do.
void recoverBackup(Files& files, const Folders& folders);

// baze -> baze_bak through the temporary folder and the swap. A failure
// leaves the old backup as it was and says why.
BackupResult backupData(Files& files, const Folders& folders);

// ---- after a run-time error ----
inline constexpr int kAsidesKept = 2;

// The folder name an aside folder made at `now` gets.
std::string asideName(const DateTime& now);
// A name of that kind that no folder has yet (a second one within the same
// second gets "-2", and so on).
Path freshAsideFolder(Files& files, const Folders& folders, const DateTime& now);
// The aside folders of the working folder, newest first.
std::vector<Path> asideFolders(Files& files, const Folders& folders);
// Removes all but the newest kAsidesKept aside folders.
void pruneAsideFolders(Files& files, const Folders& folders);

struct RestoreResult {
  bool restored = false;
  int files = 0;         // files put back
  std::string message;   // why nothing was put back
};

// Whether baze_bak holds a copy to go back to (a folder with files in it;
// the empty folder of a new installation is none).
bool hasBackup(Files& files, const Folders& folders);

// Puts every file of baze_bak in place of the file of the same name (letter
// case ignored) in baze, all or nothing; the files replaced go into
// `aside`, a fresh folder beside baze that is kept. Files of baze that the
// backup lacks stay, and so do the names in `keep` (the held
// single-instance lock). Nothing happens without a backup.
RestoreResult restoreBackup(Files& files, const Folders& folders, const Path& aside,
                            const std::vector<std::string>& keep = {});

// Copies a folder and everything in it (each file atomically).
void copyFolder(Files& files, const Path& from, const Path& to);

}  // namespace zelkor::app
