#pragma once
// One customer's private export, offered by the upcoming page's two
// recalculating buttons: eight engine runs over the coming three days
// with fixed settings (the export modes of `vpexportwessa`), the first
// four collected into `wessa_fhg`, the last four into `wessa_shg`, each
// then saved as a spreadsheet.
//
// - Later runs are matched to a table's rows by game code, not by place:
//   a run that lists one game fewer (midnight passed) leaves that game's
//   values at 0 instead of shifting every later row.
// - Esc or a refused run ends the export with "The private export was
//   stopped." and no file; a fault goes on to the error handler;
//   `vpexportwessa` is 0 again however the export ends.
// - With confirmations off the offer is not asked and counts as No.

#include <functional>

#include "data/context.h"
#include "upcoming/engine.h"

namespace zelkor::exporting {

// Slots of the two tables while the export runs.
inline constexpr int kWessaFhgSlot = 610, kWessaShgSlot = 611;
void registerPrivateExportLayouts(LayoutRegistry& registry);

struct PrivateExportHost {
  // One engine run of both sides (the page's `run(0)`), with the mode
  // already in `vpexportwessa`.
  std::function<upcoming::RunOutcome()> run;
  // Only for the export REFRESH! starts: the four custom columns hidden
  // and `chkcustom` unticked with its change, run when neither side has a
  // value column. Empty for the short "Refresh".
  std::function<void()> hideCustomColumns;
  bool fromRefreshAll = false;
};

enum class PrivateExportEnd {
  Declined,   // No (or confirmations off): the caller recalculates as usual
  Finished,   // both files written
  Cancelled,  // a save dialog cancelled: the files written so far stay
  Stopped,    // Esc, a refused run or a failure: no file
  WriteFailed,
};

// `zzwessa`: the question, the eight runs, the two files. Anything but
// Declined means the export took over the recalculation.
PrivateExportEnd offerPrivateExport(Context& ctx, const PrivateExportHost& host);

inline constexpr std::string_view kPrivateExportTitle = "Private export.";
inline constexpr std::string_view kPrivateExportStopped = "The private export was stopped.";

}  // namespace zelkor::exporting
