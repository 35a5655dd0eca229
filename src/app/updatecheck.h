#pragma once
// The update check: the server's manifest `fupdateu.dbf` against the local
// manifest `baze/fupdate.dbf`, one row per file with its version.
//
// Two paths share the comparison. The manual check (`zzupdates`, run by
// the Update button) leaves the rows that wait in `updates/fupdateu.dbf`
// for the Apply and reports on the update panel `cntregistered`; the
// first-activation check only shows or hides the home page's notice and
// deletes the downloaded manifest.
//
// Each path comes in three steps so that the download can run on a worker
// thread while the window keeps working: begin...() on the window's thread
// reads the state, fetchManifest() is the only step that touches the
// network, and finish...() compares the tables on the window's thread.
//
// - A row the local manifest lacks is added to it with version 0: only the
//   Apply, which installs the file, records its version, so a file that
//   was never applied is offered again by the next check.
// - Names from the server decide where the Apply writes. A row whose
//   `fsursa` or `fdestin` is not a plain name or a relative path inside the
//   program folder, or whose `ftransp` is not a plain name, is refused: it
//   never waits, is left out of the work list and is reported.

#include <optional>
#include <string>
#include <vector>

#include "data/context.h"
#include "data/manifest.h"
#include "platform/transfer.h"

namespace zelkor::app {

inline constexpr int kServerManifestSlot = 99;
inline constexpr int kLocalManifestSlot = 98;

// ---- the update panel `cntregistered` ----
struct UpdatePanelState {
  bool visible = false;        // hidden at design; the check shows it
  std::string lblchecking;
  std::string lblerror;
  bool errorShown = false;     // `lblerror` is hidden at design
  bool applyEnabled = false;   // `cmdApply`
  bool checking = false;       // a download is under way (Esc or Cancel stops it)
};

// ---- the manual check ----
struct ManualCheckJob {
  FtpServer server;            // the user's account on `vpsiteurl`
  Path target;                 // updates/fupdateu.dbf
  TransferOptions options;     // 600 s connect and response time-outs
  UpdatePanelState panel;      // the panel while the download runs
};

struct ManualCheckResult {
  enum class Outcome {
    Failed,        // the download failed (no account, no connection, refused login, ...)
    Cancelled,     // the user stopped the download
    Missing,       // no manifest after the download
    NotReduced,    // the rows that do not wait could not be removed
    NothingNew,
    Waiting,
  };
  Outcome outcome = Outcome::Failed;
  UpdatePanelState panel;
  int waiting = 0;             // rows left in updates/fupdateu.dbf
  int programFiles = 0;        // of kind "1"
  int databaseFiles = 0;       // of kind "2"
  std::vector<std::string> added;    // names added to the local manifest (version 0)
  std::vector<std::string> refused;  // "name: reason"
  bool runApply = false;       // confirmations are off: the Apply runs at once
};

// Steps before the download: the panel prepared, `vptipupdate` 5.
ManualCheckJob beginManualCheck(Context& ctx);
// Everything after it; `failure` is the download's, null when it
// succeeded. Shows the check's message boxes through the prompter (a
// download that was not tried for want of an account or a host shows its
// reason on the panel only) and sets
// `vplastupdatecar`. A missing local manifest is a Failure (the error
// handler's).
ManualCheckResult finishManualCheck(Context& ctx, const TransferFailure* failure);
// The whole check on this thread (tests, and callers that may wait).
ManualCheckResult zzupdates(Context& ctx, const CancelToken* cancel = nullptr);

// ---- the first-activation check ----
enum class UpdateNotice {
  Unchanged,  // nothing to compare, or the check failed: the labels stay as they are
  Hide,       // nothing waits: `lblupdating` and `lblsettings` hidden
  Show,       // `lblupdating` reads updatetext::available; both labels shown
};

struct FirstCheckJob {
  bool run = false;            // false after the first activation
  bool download = false;       // an account is set
  FtpServer server;
  Path target;
  TransferOptions options;
};

// Clears `vpfirsttimeupdateodds` and `vpfirsttimefocus` (so a second focus
// runs nothing while the download is under way); `run` false when the
// check ran already.
FirstCheckJob beginFirstCheck(Context& ctx);
// Compares whatever updates/fupdateu.dbf holds (this run's download or a
// manual check's of an earlier run) without adding rows, then deletes it
// and closes both slots. Reports nothing and never throws.
UpdateNotice finishFirstCheck(Context& ctx);

}  // namespace zelkor::app
