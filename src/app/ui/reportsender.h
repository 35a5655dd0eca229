#pragma once
// "Send data " of the error report window: the entry goes into the local
// report file, the whole file goes to the error-report server while a small
// window with Cancel waits, and a successful upload is acknowledged. A
// failed upload shows nothing (the next sending carries the file again);
// without an account nothing is tried, and the user is told where the
// file is.
// Nothing here lets an error escape: the program is already ending.

#include <array>
#include <string>

#include "data/context.h"

class QWidget;

namespace zelkor::app {

enum class ReportSent {
  Uploaded,   // the thank-you box was shown
  SavedOnly,  // the upload failed, was cancelled or had no account
  NotSaved,   // the local file could not be written (the user was told)
};

ReportSent sendErrorReport(Context& ctx, QWidget* parent, const std::array<std::string, 9>& lines);

}  // namespace zelkor::app
