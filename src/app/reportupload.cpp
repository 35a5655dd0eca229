/*
 * Builds the error report's file and the job that sends it, in two separate steps. saveReport
 * picks the server, adds the new entry to the existing file and writes it; uploadReport later
 * hands the finished job to the transfer. The report is therefore on disk whether or not an upload
 * follows.
 */
#include "app/reportupload.h"

#include "app/errorlog.h"
#include "app/serveraccount.h"
#include "app/text.h"

#include <cstdlib>

namespace zelkor::app {

namespace {
// The user waits for the upload on the way out of the program.
constexpr Timeouts kTimeouts{30, 60};
constexpr TransferLimits kLimits{180, 30, 1};
}  // namespace

FtpServer reportServer(Context& ctx) {
  try {
    SettingsStore& settings = ctx.settings();
    const std::string login = trimmed(settings.settingsread("ReportUser").value);
    if (!login.empty()) {
      FtpServer s;
      std::string host = trimmed(settings.settingsread("ReportHost").value);
      // A blank host setting falls back to the site address in the state.
      setHostAndPort(s, host.empty() ? ctx.state().server.vpsiteurl : host);
      s.login = login;
      s.password = secretOf(ctx, kSecretReportPassword);
      return s;
    }
  } catch (const std::exception&) {
  }
  // Reached when no report login is set or when reading the settings threw. If the user's server
  // fails as well, an empty one is returned, so a report can still be saved.
  try {
    return userServer(ctx);
  } catch (const std::exception&) {
    return {};
  }
}

ReportJob saveReport(Context& ctx, const std::array<std::string, 9>& lines, const DateTime& sentAt) {
  ReportJob job;
  job.file = reportFilePath(ctx.folders().work, ctx.state().server.vpcoduser);
  job.remote = job.file.filename().string();
  job.server = reportServer(ctx);
  // uploadReport does not test this flag; its caller has to.
  job.upload = hasAccount(job.server);
  job.options.timeouts = kTimeouts;
  job.options.limits = kLimits;

  const SecretWords secrets = SecretWords::of(ctx);
  Files& files = ctx.files();
  std::string text = files.exists(job.file) ? files.readAll(job.file) : std::string();
  text += reportEntry(lines, sentAt);
  // Entries written before may hold what this one must not.
  const char* home = std::getenv("HOME");
  // The whole file is scrubbed, old entries included, and then its paths are shortened. An unset
  // HOME becomes an empty text, since a null pointer must not be turned into a string.
  text = withRelativePaths(secrets.scrub(std::move(text)), ctx.folders().work, home ? home : "");
  files.writeAll(job.file, text);
  return job;
}

void uploadReport(Transfer& transfer, const ReportJob& job) {
  transfer.upload(job.server, job.file, job.remote, job.options);
}

}  // namespace zelkor::app
