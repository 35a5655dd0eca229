#pragma once
// "Send data" of the error report: the report entry appended to the local
// report file (the user code followed by ".txt" in the working folder) and
// the whole file sent to the root folder of the error-report server.
//
// No password and no login ever reaches the file or the server: the entry
// and the text already in the file are cleaned of every secret the
// program keeps before the file is written, and the upload logs in apart
// from the address.

#include <array>
#include <string>
#include <string_view>

#include "data/context.h"
#include "platform/date.h"
#include "platform/transfer.h"

namespace zelkor::app {

inline constexpr std::string_view kReportSentTitle = "Error";
inline constexpr std::string_view kReportSent =
    "Thank you for your report.The error was sent successfully.\n"
    "I will try to fix it as soon as possible then return to you!\n"
    "Now, the software will be closed.";

// The upload account: the settings `ReportHost` and `ReportUser` (the
// login, name "@" domain) with the secret kSecretReportPassword; when
// `ReportUser` is missing or empty, the user's own account. Never throws:
// on the error path a broken settings table reads as no account.
FtpServer reportServer(Context& ctx);

struct ReportJob {
  Path file;             // the local report file
  std::string remote;    // its name, the name on the server
  bool upload = false;   // an account is set
  FtpServer server;
  TransferOptions options;
};

// Appends the entry for the nine report lines, sent at `sentAt`, to the
// report file (created when missing; the file is rewritten atomically), and
// gives the job of its upload. Throws Failure when the file cannot be
// written.
ReportJob saveReport(Context& ctx, const std::array<std::string, 9>& lines, const DateTime& sentAt);

// Sends the report file (any thread). Throws TransferFailure.
void uploadReport(Transfer& transfer, const ReportJob& job);

}  // namespace zelkor::app
