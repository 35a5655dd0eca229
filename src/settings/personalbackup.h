#pragma once
// The backup and the restore of the user's own tables (the "Backup &
// Restore " tab): the 36 files of the backup set (settings/backupset.h) in
// one 7z archive, and back.
//
// Backup: the five personal slots are closed, a fresh archive of the
// set's files that exist (entries `baze/<file>`, in the set's order) is
// written through a temporary file and committed as `zelkorbackup.7z` in
// the program folder, the slots are opened again, and the archive is
// copied (atomically) to the place the user chooses. A failure leaves the
// old archive and the old file at that place; a cancelled question says
// nothing.
//
// Restore: the chosen archive is read before anything is closed. Only the
// entries `baze/<file>` of the set are taken (letter case ignored), each
// staged and checked (a table must open with its memo file; a memo file
// comes with its table; the settings store must have `nume` and
// `valoare`). The acceptable files replace those of baze as one FileSwap
// and those of baze_bak as a second one, with every slot that holds a
// file of the set closed meanwhile; the settings are then read into the
// program state again. Anything else in the archive is listed and left.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"

namespace zelkor::settings {

inline constexpr std::string_view kWorkingArchive = "zelkorbackup.7z";
// An entry larger than this is no table of the user's.
inline constexpr uint64_t kRestoreEntryLimitKb = 256 * 1024;

namespace backuptext {
inline constexpr std::string_view note =
    "You may use this feature to backup then restore the personalised files of the software.";
inline constexpr std::string_view savePrompt = "Save the file:";
inline constexpr std::string_view offeredName = "zelkorbackupfile.7z";
inline constexpr std::string_view okTitle = "Info.";
inline constexpr std::string_view ok = "All seems to be OK!";
inline constexpr std::string_view failedTitle = "Error.";
inline constexpr std::string_view failed = "Something happened and the backup operation has been aborted.";
inline constexpr std::string_view openPrompt = "Restore the file:";
inline constexpr std::string_view openButton = "Restore";
inline constexpr std::string_view openTitle = "Restore your files.";
inline constexpr std::string_view restored = "All seems to be OK!\n\nPlease RESTART the software to reload your all parameters!";
inline constexpr std::string_view nothing = "Nothing was restored";
}  // namespace backuptext

// ---- backup ----
struct BackupResult {
  enum class Outcome { Saved, Cancelled, Failed };
  Outcome outcome = Outcome::Failed;
  std::vector<std::string> files;  // entries of the archive, in order
  std::string target;              // where the copy went
  std::string problem;
};

// The archive alone: `zelkorbackup.7z` made anew with the five personal
// slots closed, and opened again after; the entries written. Throws
// Failure (the old archive is then as it was).
std::vector<std::string> writePersonalArchive(Context& ctx);

// `cmdbackup.Click`: the archive, the save question, the copy and the
// closing message.
BackupResult backupPersonalTables(Context& ctx);

// ---- restore ----
struct RestoreResult {
  enum class Outcome { Restored, Cancelled, Nothing, Failed };
  Outcome outcome = Outcome::Nothing;
  std::vector<std::string> restored;  // names in baze, in the set's order
  std::vector<std::string> refused;   // "entry: why"
  std::string problem;                // why nothing was restored, or what went wrong after
  bool backupUpdated = false;         // baze_bak holds the restored files too
};

// Restores from `archive` and tells the outcome through the prompter.
RestoreResult restoreFromArchive(Context& ctx, const std::string& archive);
// `cmdrestore.Click`: the open question, then restoreFromArchive().
RestoreResult restorePersonalTables(Context& ctx);

}  // namespace zelkor::settings
