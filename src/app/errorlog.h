#pragma once
// What the program keeps of a run-time error that no local handler caught:
// a row of the error log `erori/erori.dbf`, the nine lines of the error
// report with the advice that the error number calls for, and the report
// text that is appended to a file in the working folder when the user
// sends it.

#include <array>
#include <string>
#include <string_view>

#include "data/store.h"
#include "platform/date.h"
#include "platform/files.h"

namespace zelkor::app {

// The five facts the run time gives of an error.
struct ErrorInfo {
  int number = 0;
  std::string message;
  std::string statement;  // the failing statement, as far as it is known
  std::string procedure;  // where it happened
  int line = 0;
};

// ---- the error log ----
// dataerr D, nrerr N, mesajerr / coderr / modulerr C, linieerr N.
Layout errorLogLayout();
Path errorLogPath(const Path& eroriFolder);  // erori/erori.dbf
// Appends one row (texts cut to their fields). A missing log is created
// from its layout; fields the shipped log lacks are left out. A log that
// does not open or take the row is set aside under a dated name and a new
// one made from the layout takes the row; the returned sentence says so
// (empty when the log was fine). Throws only when even the new log cannot
// be written.
std::string appendErrorLog(Files& files, const Path& eroriFolder, Date day, const ErrorInfo& error);

// ---- the error report ----
struct ErrorReport {
  std::string userCode;      // vpcoduser
  DateTime when;             // date and time of the error
  ErrorInfo error;
  std::string version;       // vpsoftwareversion
  std::string lastUpdate;    // vplastupdate

  // The nine report lines, each its fixed text and its value.
  std::array<std::string, 9> lines() const;
  // The two sentences of advice for the error number, joined by a
  // carriage return.
  std::string advice() const;
};

std::string adviceFor(int errorNumber);
// "dd/mm/yyyy hh:mm:ss".
std::string reportClock(const DateTime& t);

// The entry appended to the report file at `sentAt`: a line break, 27
// equals signs, the date and time, 27 equals signs, the nine lines, two
// line breaks; CR LF throughout.
std::string reportEntry(const std::array<std::string, 9>& lines, const DateTime& sentAt);
// The report file of the working folder: the trimmed user code followed by
// ".txt". A code that is no plain file name (a folder part, "..", control
// characters) has those characters replaced, so the file stays in the
// working folder.
Path reportFilePath(const Path& workFolder, std::string_view userCode);
// The text with the paths of the program folder written relative to it
// ("baze/meciuri.dbf"), and those of the user's home folder from "~", so a
// report that leaves the machine does not name the user's folders.
std::string withRelativePaths(std::string text, const Path& workFolder, std::string_view homeFolder);
// Appends the entry to the file (created when missing); the whole file is
// rewritten atomically, so a crash leaves the old entries or the new set.
void appendReportFile(Files& files, const Path& file, std::string_view entry);

}  // namespace zelkor::app
