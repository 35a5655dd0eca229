#pragma once
// The Apply of the update panel (`cmdApply.Click`): the files that the update
// check left waiting in updates/fupdateu.dbf are fetched, checked and
// installed as one group, or nothing changes.
//
// Three steps, so that the downloads run on a worker thread while the
// window paints and the shared tables stay open:
//   1. beginApply() (window's thread): `Tipupdate` read again, both
//      manifests read and closed again, every row checked, a fresh staging
//      folder under `updates`.
//   2. fetchUpdates() (any thread): each row in table order fetched once
//      (an archive that several rows name too), its size held to
//      `filesize`, an archived row taken flat from its archive, every
//      database file opened as a table with its memo file. The archives
//      are extracted and their tables checked beside the next downloads;
//      it throws the problem that one step after another would meet first,
//      once every step under way has stopped; only the staging folder has
//      been written.
//   3. finishApply() (window's thread): after a failure the staging folder
//      and the downloaded manifest go, and nothing else; after a success
//      the install runs with the shared tables closed: one FileSwap puts
//      the database files, the new versions of what was installed or kept
//      as a program file (baze/fupdate.dbf) and `Lastupdate`
//      (baze/settings.dbf) into baze, all or nothing, after the program
//      files have moved into `updates` (they are kept there, never run).
//      The tables are opened again either way.
//
// Names from the server decide where files go, so a database row must
// name a table directly in baze, not one of the user's own tables (the
// backup set) nor the program's manifest or lock; a program file stays
// inside `updates` and never replaces the downloaded manifest.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/context.h"
#include "data/manifest.h"
#include "platform/archiver.h"
#include "platform/transfer.h"

namespace zelkor::settings {

inline constexpr int kApplyLocalSlot = 97;   // baze/fupdate.dbf
inline constexpr int kApplyServerSlot = 98;  // updates/fupdateu.dbf

namespace applytext {
inline constexpr std::string_view warningTitle = "Do not interrupt!";
inline constexpr std::string_view warning = "Do not interrupt the update procedure!\nThis might take few minutes.";
inline constexpr std::string_view missingTitle = "Attention !";
inline constexpr std::string_view localMissing = "Important files are missing, please reinstall!";
inline constexpr std::string_view serverMissing = "Important files are missing!";
inline constexpr std::string_view downloading = "Downloading updates...";
inline constexpr std::string_view extracting = "Extracting...";
inline constexpr std::string_view allOk = "Everything seems to be OK...";
inline constexpr std::string_view restartTitle = "Please wait!";
inline constexpr std::string_view restart =
    "A software restart is needed!\n\nZelkor software will be closed in 10 seconds. After the software's "
    "shut-down, please run the software to apply the new files!\n\nAfter an update, do not start the software "
    "using the TaskBar shortcut!";
inline constexpr std::string_view stopped = "The update was stopped. Nothing was changed.";
// The manual update.
inline constexpr std::string_view manualNote =
    "If there are problems using the update procedure, download the updates manually!";
inline constexpr std::string_view manualStep1 = "1. Go to the updates page. After you click the button, the software closes!";
inline constexpr std::string_view manualStep2 = "2. Run the update program!";
inline constexpr std::string_view manualStep3 = "3. Open the ZELKOR software!";
inline constexpr std::string_view manualButton = "Go to Zelkor System DOWNLOAD page";
inline constexpr std::string_view manualQuestion =
    "If you click this button a software restart is needed!\n\nAfter the software's shut-down, please run the "
    "update to apply the new files!";
}  // namespace applytext

struct ApplyOptions {
  Timeouts timeouts{600, 600};
  TransferLimits limits{};  // each download: an hour at most, 1 KB/s over a minute
  ExtractLimits extract{};
  // A download without a size in the manifest may hold at most this much.
  uint64_t downloadLimitKb = 2 * kLargestShippedTableKb;
  int noticeSeconds = 10;   // the restart notice closes by itself after this
  // Each archive extracted, and its tables checked, on a thread of its own
  // while the next files download; false: one step after another.
  bool overlap = true;
};

// One file to fetch from the server, once, for the rows that need it.
struct UpdateFetch {
  std::string remote;          // the transfer name: the archive or the file
  bool archived = false;
  uint64_t size = 0;           // `filesize` of its rows; 0 when none gives one
  std::vector<size_t> rows;    // indexes into ApplyJob::rows
};

struct ApplyJob {
  int tipupdate = 2;           // the transport read again at the start
  FtpServer server;            // host and mode of that transport
  std::vector<ManifestRow> rows;   // the waiting rows that are fetched, in table order
  std::vector<UpdateFetch> fetches;
  Path staging;                // fresh, under updates
  ApplyOptions options;
  std::string lastUpdate;      // `vplastupdatecar`, for `Lastupdate`

  // Where a row's checked file waits in staging: database files under the
  // name of their destination, program files under `fsursa`.
  Path stagedFile(size_t row) const;
  // The destination's file name in baze (database rows).
  static std::string destinationName(const ManifestRow& row);
};

// Status texts of the fetch, as they change (called on its thread).
using ApplyStatus = std::function<void(const std::string& text)>;

// "Downloading files..." and the transfer name up to its first ".", then
// the row's number and the count, each right-aligned in two characters:
// "Downloading files...meciuri ( 2 out of 14)". A name without a "." shows
// nothing of itself.
std::string downloadStatus(std::string_view transferName, int row, int rows);

// ---- step 1 ----
struct ApplyStart {
  enum class Outcome {
    Ready,
    ManifestMissing,  // the box was shown; nothing changed and nothing more happens
    Refused,          // a row may not be applied: finish as a failure with `problem`
  };
  Outcome outcome = Outcome::Ready;
  ApplyJob job;
  std::string problem;
};
ApplyStart beginApply(Context& ctx, const ApplyOptions& options = {});

// ---- step 2 ----
// `transfer` options bring the cancel token and the progress of each
// download (the page's bar). Throws TransferFailure or Failure.
void fetchUpdates(const ApplyJob& job, Transfer& transfer, Files& files, Archiver& archiver,
                  const TransferOptions& transferOptions, const ApplyStatus& status);

// ---- step 3 ----
struct ApplyResult {
  enum class Outcome {
    Stopped,    // a manifest was missing: nothing happened
    Failed,     // nothing was installed
    Cancelled,  // the user stopped the downloads: nothing was installed
    Installed,  // the program ends after the restart notice
  };
  Outcome outcome = Outcome::Failed;
  std::string status;              // the panel's status line
  std::string error;               // why it failed, for the panel's error label
  bool home = false;               // the home page is shown (after a failure)
  std::string notice;              // the restart notice, with what was not installed
  std::vector<std::string> installed;     // destinations replaced in baze
  std::vector<std::string> notInstalled;  // database rows whose destination does not exist
  std::vector<std::string> programFiles;  // kept in updates
};
// `failure` is fetchUpdates()'s exception, null when it succeeded.
ApplyResult finishApply(Context& ctx, const ApplyJob& job, std::exception_ptr failure);
// A refused start, finished as a failure.
ApplyResult refuseApply(Context& ctx, const ApplyStart& start);

// The whole Apply on this thread, without the warning and the restart
// notice (tests, benchmarks).
ApplyResult applyUpdates(Context& ctx, const ApplyOptions& options = {}, const CancelToken* cancel = nullptr,
                    const TransferProgress& progress = {});

}  // namespace zelkor::settings
