/*
 * Saves an error report, then tries to upload it behind a cancellable window, and turns each
 * outcome into a result value. Saving comes first because its job says which file was written and
 * whether an upload is possible.
 */
#include "app/ui/reportsender.h"

#include "app/reportupload.h"
#include "app/ui/transferdialog.h"

namespace zelkor::app {

ReportSent sendErrorReport(Context& ctx, QWidget* parent, const std::array<std::string, 9>& lines) {
  ReportJob job;
  try {
    job = saveReport(ctx, lines, ctx.clock().now());
  } catch (const std::exception& e) {
    // The warning may throw as well; that error is dropped so the caller still gets NotSaved.
    try {
      ctx.prompter().warn(std::string("The report could not be saved: ") + e.what());
    } catch (...) {
    }
    return ReportSent::NotSaved;
  } catch (...) {
    return ReportSent::NotSaved;
  }
  if (!job.upload) {
    // Nothing could be tried: the user has to know where the report is.
    try {
      ctx.prompter().info("The report was saved in the file " + job.file.string() +
                          ".\nSending it is not available without an account on the server; please send that "
                          "file to the support.");
    } catch (...) {
    }
    return ReportSent::SavedOnly;
  }
  try {
    Transfer& transfer = ctx.transfer();
    TransferDialog wait("Error", "Sending the report...", parent);
    std::exception_ptr failure =
        wait.run([&transfer, job](const TransferOptions& options) {
          // The captured job is const inside the lambda, so a copy takes the options handed in by
          // the dialog.
          ReportJob j = job;
          j.options = options;
          uploadReport(transfer, j);
        },
                 job.options);
    // An upload error arrives here as a value, not as a throw, and ends without a message.
    if (failure) return ReportSent::SavedOnly;
    ctx.prompter().tell(Icon::Warning, kReportSentTitle, kReportSent);
    return ReportSent::Uploaded;
  } catch (...) {
    return ReportSent::SavedOnly;
  }
}

}  // namespace zelkor::app
