/*
 * Records a run-time error as a row in a table and builds the text report about it. appendErrorLog
 * goes through appendTo, and when the log cannot be used it moves that log away and tries once
 * more on a new one. The report side is independent of the table: ErrorReport gives nine lines,
 * reportEntry frames them, and appendReportFile adds the result to a file named by reportFilePath.
 */
#include "app/errorlog.h"

#include "data/shippedtables.h"

#include <algorithm>
#include <cstdio>

#include "app/text.h"
#include "data/table.h"

namespace zelkor::app {

// ---- the error log ----

Layout errorLogLayout() {
  Layout l;
  l.name = "erori";
  l.schema = eroriSchema();
  l.format.kind = DbfKind::VisualFoxPro;
  return l;
}

Path errorLogPath(const Path& eroriFolder) { return eroriFolder / "erori.dbf"; }

namespace {
void appendTo(Files& files, const Path& path, const Path& eroriFolder, Date day, const ErrorInfo& error);
}  // namespace

// Returns an empty string when the row went into the existing or a newly created log, and a
// sentence to show when a damaged log was replaced. A full disk, or a failure that leaves no log
// file, is thrown on to the caller.
std::string appendErrorLog(Files& files, const Path& eroriFolder, Date day, const ErrorInfo& error) {
  Path path = errorLogPath(eroriFolder);
  if (auto found = files.find(eroriFolder, "erori.dbf")) path = *found;
  try {
    appendTo(files, path, eroriFolder, day, error);
    return {};
  } catch (const Failure& f) {
    // A full disk takes the new log as well: that is the error to tell.
    if (f.number() == err::DiskFull || !files.exists(path)) throw;
    // Set aside, not deleted: the rows it still holds may be read.
    std::string aside = "erori_damaged_" + day.toDbf();
    // The first free name wins: erori_damaged_YYYYMMDD, then the same with _2, _3 and so on, so a
    // second damaged log on one day does not replace the first.
    for (int k = 2; files.exists(eroriFolder / (aside + ".dbf")); ++k)
      aside = "erori_damaged_" + day.toDbf() + "_" + std::to_string(k);
    files.rename(path, eroriFolder / (aside + ".dbf"));
    // The memo takes the same stem as its table, so the pair still belongs together. Both
    // spellings are tried because file names may be case-sensitive.
    for (const char* memo : {".fpt", ".FPT"})
      if (files.exists(Path(path).replace_extension(memo)))
        files.rename(Path(path).replace_extension(memo), eroriFolder / (aside + ".fpt"));
    // The old file has been renamed away, so this call creates a fresh table. A failure here is
    // not caught and reaches the caller.
    appendTo(files, errorLogPath(eroriFolder), eroriFolder, day, error);
    return "The error log " + path.filename().string() + " was damaged (" + f.message() + "); it was set aside as " +
           aside + ".dbf and a new one was started with this error.";
  }
}

namespace {
void appendTo(Files& files, const Path& path, const Path& eroriFolder, Date day, const ErrorInfo& error) {
  // An existing log keeps its own structure; the layout above matters only when the file is
  // created.
  Table log = [&] {
    if (files.exists(path)) return Table::open(files, path);
    files.createDirectories(eroriFolder);
    Layout l = errorLogLayout();
    return Table::create(files, path, l.schema, l.format);
  }();
  // The row is built in memory and appended in one write: a crash leaves
  // it whole or absent.
  log.appendFilled([&](Table& row, int r) {
    auto text = [&](std::string_view name, std::string_view value) {
      // A field the table lacks is skipped, so a log with fewer columns still gets its row.
      if (auto f = row.findField(name)) row.setStr(*f, r, row.fit(*f, value));
    };
    auto number = [&](std::string_view name, double value) {
      auto f = row.findField(name);
      if (!f) return;
      // A number too wide for the shipped field is kept as 0 rather than
      // losing the whole row.
      try {
        row.setNum(*f, r, value);
      } catch (const Failure&) {
        row.setNum(*f, r, 0);
      }
    };
    if (auto f = row.findField("dataerr")) row.setDate(*f, r, day);
    number("nrerr", error.number);
    text("mesajerr", error.message);
    text("coderr", error.statement);
    text("modulerr", error.procedure);
    number("linieerr", error.line);
  });
  log.sync();
}
}  // namespace

// ---- the report ----

std::string reportClock(const DateTime& t) {
  // Eight characters and the terminator fit the buffer; the remainder by 100 keeps the hour to two
  // digits.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour() % 100, t.minute(), t.second());
  return t.date.toDmy() + " " + buf;
}

// Exact numbers choose the text; any number not listed, 0 included, gets the general reinstall
// advice.
std::string adviceFor(int n) {
  switch (n) {
    case 1:
      return "One of the files is missing from the software's installation folder.! The software will "
             "try to recover the file after closing this window.\r"
             "If it does not fix the problem, please send me the error by clicking the SEND DATA button.";
    case 3:
      return "The software has no access to one of its files because it is used by other processes. "
             "Please check the antivirus or other security program to ensure that it does not block the "
             "software! \r"
             "Close the software then retry, but if it does not fix the problem, please send me the error "
             "by clicking the SEND DATA button.";
    case err::DiskFull:
      return "The disk that holds the software's folder is full, so the software cannot save its files. Please "
             "free some space on that disk, then start the software again.\r"
             "If it does not fix the problem, please send me the error by clicking the SEND DATA button.";
    case 1705:
      return "The software has no access to one of its files. Please check the antivirus or other "
             "security program to ensure that it does not block the software! \r"
             "Close the software then retry, but if it does not fix the problem, please send me the error "
             "by clicking the SEND DATA button.";
    default:
      return "After the software restart, there will be an attempt to recover your files and fix the "
             "problem. If this attempt doesn't work, please delete the old installation and then install "
             "the latest version from my site.\r"
             "Alternatively, you can try manually downloading and installing the latest updates from my "
             "website by creating an account in the VIP area.";
  }
}

namespace {
// The first n characters of UTF-8 text, never cutting a character.
std::string firstChars(std::string_view s, size_t n) {
  size_t chars = 0, i = 0;
  while (i < s.size() && chars < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length: 0xC3 >> 5 is 6, so 2 bytes; 0xE2 >> 4 is 14, so 3; 0xF0 >> 3
    // is 30, so 4. A stray continuation byte such as 0x80 counts as one character, so the loop
    // still moves on.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    i += len;
    ++chars;
  }
  // A character cut off at the end of the text can push i past the size, hence the min.
  return std::string(s.substr(0, std::min(i, s.size())));
}
}  // namespace

// Only the statement is shortened, to 200 characters; the other texts are just trimmed.
std::array<std::string, 9> ErrorReport::lines() const {
  return {
      "1. Your user code: " + trimmed(userCode),
      "2. Date and time: " + reportClock(when),
      "3. Error's number: " + std::to_string(error.number),
      "4. Error's message: " + trimmed(error.message),
      "5. What command caused the error: " + firstChars(trimmed(error.statement), 200),
      "6. Module where happened the error: " + trimmed(error.procedure),
      "7. Error happened at line number: " + std::to_string(error.line),
      "8. The software's version: " + trimmed(version),
      "9. Last update: " + trimmed(lastUpdate),
  };
}

std::string ErrorReport::advice() const { return adviceFor(error.number); }

// The leading and trailing line ends leave two blank lines between entries appended one after
// another.
std::string reportEntry(const std::array<std::string, 9>& lines, const DateTime& sentAt) {
  const std::string crlf = "\r\n", rule(27, '=');
  std::string out = crlf + rule + crlf + reportClock(sentAt) + crlf + rule;
  for (const std::string& l : lines) out += crlf + l;
  out += crlf + crlf;
  return out;
}

Path reportFilePath(const Path& workFolder, std::string_view userCode) {
  std::string name = trimmed(userCode);
  for (char& c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    // Control characters, path separators and the other characters that Windows forbids in names
    // become underscores, so a code "a/b" gives a_b.txt inside the work folder and not a
    // sub-folder.
    if (u < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
        c == '>' || c == '|')
      c = '_';
  }
  // An empty code gives _.txt, and a code made only of dots gets the underscore in front as well.
  if (name.empty() || name.find_first_not_of('.') == std::string::npos) name = "_" + name;
  return workFolder / (name + ".txt");
}

namespace {
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
  // An empty search text is found at every position, so the loop below would never end.
  if (what.empty()) return;
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + with.size()))
    text.replace(p, what.size(), with);
}
// A lone "/" is kept, which lets the caller recognise the root by its length of 1.
std::string withoutTrailingSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}
}  // namespace

// The work folder is handled before the home folder, since it may lie inside it: with home /home/u
// and work /home/u/app, replacing home first would turn the path into ~/app and the work folder
// would no longer match.
std::string withRelativePaths(std::string text, const Path& workFolder, std::string_view homeFolder) {
  const std::string work = withoutTrailingSlash(workFolder.lexically_normal().string());
  const std::string home = withoutTrailingSlash(std::string(homeFolder));
  // An empty path or the root is left alone; replacing "/" would damage every path in the text.
  if (work.size() > 1) {
    // The form with the slash goes first, so /opt/app/baze/x.dbf becomes baze/x.dbf; a bare
    // /opt/app then becomes a dot.
    replaceAll(text, work + "/", "");
    replaceAll(text, work, ".");
  }
  if (home.size() > 1) {
    replaceAll(text, home + "/", "~/");
  }
  return text;
}

// The whole file is read and written back with the entry at its end; a missing file starts empty.
void appendReportFile(Files& files, const Path& file, std::string_view entry) {
  std::string text = files.exists(file) ? files.readAll(file) : std::string();
  text += entry;
  files.writeAll(file, text);
}

}  // namespace zelkor::app
