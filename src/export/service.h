#pragma once
// The conventions every export of the program follows, as one object:
// 1. an optional OK/Cancel question (warning icon, title "Export");
// 2. the spreadsheet format's limits checked before the dialog: a larger
//    export is refused with its count, and a text form offered where one
//    exists; nothing is ever truncated;
// 3. the save-file question with the export's prompt, its "Zelkor..." name
//    and type; an empty answer ends the export silently and releases any
//    scratch copy the export made;
// 4. the write, atomically, through XlsWriter or DelimitedWriter: a failed
//    write leaves any old file whole (or the rename into place of the
//    file written ahead, FileAhead below, where there is one);
// 5. on a failure of the write, the export's failure text (by default
//    "Please be sure the file where you want to export is not opened!";
//    error icon, title "Export") with the cause on a second line;
// 6. the export's own success notice, when it has one.

#include <functional>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/table.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/xls.h"

namespace zelkor {
class TableFileReader;
}

namespace zelkor::exporting {

enum class Format { Xls, Csv, Txt };

// A field's value as a cell: numbers as numbers, dates as dates, logicals
// as TRUE/FALSE, text without its padding.
Cell cellOf(const Table& t, Field f, int rec);

// A field of a table resolved once for writing many of its records: its
// type and its stored values.
struct StoredField {
  StoredField(const Table& table, Field field);
  const Table* t;
  Field f;
  FieldType type;
  TextColumn chars;      // Character: the padded bytes of each record, whatever the storage
  int width = 0;
  NumberColumn numbers;  // numeric types, read in place (no wide copy of a narrow column)
};

// One column of a bulk write: a stored field, or a cell made per record.
// A made text cell may come as a view instead (`text`, valid until the next
// call), which the text forms write without making a cell: the same bytes
// as a cell of that text.
struct SheetColumn {
  std::optional<StoredField> field;
  std::function<Cell(int rec)> made;
  std::function<std::string_view(int rec)> text;
};

// Rows handed to the export's writer, whatever the format.
class Sheet {
 public:
  virtual ~Sheet() = default;
  virtual void row(const std::vector<Cell>& cells) = 0;
  // The header row; nothing when the file has none.
  void header(const std::vector<std::string>& names);
  void setHeaderRow(bool on) { headerRow_ = on; }

  // A row cell by cell, for large exports: each cell, then endRow(). A
  // field of a table goes out as its cellOf() would; the text forms write
  // it from the stored value without making a cell.
  virtual void put(const Cell& cell) { pending_.push_back(cell); }
  virtual void putField(const StoredField& f, int rec) { pending_.push_back(cellOf(*f.t, f.f, rec)); }
  virtual void endRow();
  // One row per record of `recs`, a cell per column: what put(),
  // putField() and endRow() would write, record by record. The text form
  // reads the stored values in blocks of records, column by column: a
  // table's columns all begin on the same boundary, so reading one value
  // of every column per record makes each read a miss of the caches.
  virtual void records(const std::vector<SheetColumn>& columns, const std::vector<int>& recs);
  // The same rows, which the text forms encode a block at a time on
  // several threads (the bytes are those of records()): for columns whose
  // made cells may be asked for from any thread, of tables no one changes
  // meanwhile.
  virtual void recordsInParallel(const std::vector<SheetColumn>& columns, const std::vector<int>& recs) {
    records(columns, recs);
  }
  // A table file whole: its field names as the header row, then a row per
  // record (deleted ones left out), every field in order, as the file's
  // blocks of `blockRows` records read back would give them to
  // recordsInParallel(). Here that is what it does, a block at a time; the
  // text forms make the same bytes from the records' bytes, number fields
  // without reading them as numbers, and write while they read. `in` is
  // read from its first record on.
  virtual void tableFile(TableFileReader& in, int blockRows);

 private:
  bool headerRow_ = true;
  std::vector<Cell> pending_;
};

// The fields `names` of `t`, in that order: their names as the header row,
// then one row per record of `recs` (read as Sheet::records reads them).
void writeFields(Sheet& sheet, const Table& t, std::span<const std::string_view> names, const std::vector<int>& recs);

// A number as the text forms write it, the way "%.10g" writes it; `out`
// holds at least 32 characters. Whole numbers and numbers of up to four
// decimals (every value a field of up to four decimals holds) are written
// digit by digit, the rest by the formatter.
std::string_view numberText(double v, char* out);
// The same text for k / 10^decimals (decimals 0 to 4, |k| below 2^53),
// the value of a narrow number column, from k itself.
std::string_view scaledNumberText(int64_t k, int decimals, char* out);
// The same text for the bytes of a number field of that width (blanks, a
// sign, digits and a point, as the tables write numbers): numberText() of
// the number they read as, without reading it. False for any other bytes
// and for a number numberText() would give to the formatter (more than ten
// digits, more than four decimals): the caller reads those.
bool fieldNumberText(const char* field, int width, char* out, size_t& length);

struct ExportJob {
  Format format = Format::Xls;
  // The spreadsheet form: an Excel 5 workbook, or the Excel 2.0 worksheet
  // of the exports that have always written one (the goal-timing table).
  XlsFormat xlsFormat = XlsFormat::Excel5;
  std::string question;      // asked first when not empty
  std::string proposedName;  // "ZelkorMyBets.xls"
  std::string failureText = "Please be sure the file where you want to export is not opened!";
  std::string noticeTitle;   // the success notice; none when the text is empty
  std::string noticeText;
  Icon noticeIcon = Icon::Information;
  bool textFormAllowed = false;  // over the spreadsheet's limits, offer textForm
  Format textForm = Format::Txt;  // the text form offered: tab text, or CSV
  int rows = 0;     // data rows, the header row not counted
  int columns = 0;
  bool withHeader = true;      // the spreadsheet and CSV forms
  bool txtHeader = true;       // the tab-separated text form
  bool compactDates = false;   // text forms: dates as YYYYMMDD
  std::function<void(Sheet&)> write;
  // Releases the export's scratch copy (a working table made for it): run
  // once however the export ends, written, cancelled, refused or failed.
  std::function<void()> release;
  // Runs once the file is chosen, before the write (a notice that the
  // write may take a while).
  std::function<void()> beforeWrite;
};

enum class Outcome { Written, Cancelled, Refused, Failed };

struct ExportResult {
  Outcome outcome = Outcome::Cancelled;
  Path file;
};

// A job's file written ahead, on a thread of its own, while the export
// goes on to its question and dialog: an export that makes tables of its
// own first starts its file as soon as what the file reads is whole, so
// that the disk takes the tables and the file at once, and the user's
// time in the dialog is not lost. The file goes to a hidden temporary
// file of `dir` (one the next start sweeps away if the program is killed),
// in the format the job writes once any question is answered; nothing is
// started for a job its limits refuse, nor when the folder's file system
// has less than `room` bytes free (what the file may take, so that it
// never takes the room of a file the export must write). The job's
// release and beforeWrite are not run by it.
class FileAhead {
 public:
  FileAhead(Files& files, ExportJob job, const Path& dir, uint64_t room);
  // Waits for the write, and removes the file unless it was taken.
  ~FileAhead();
  FileAhead(const FileAhead&) = delete;
  FileAhead& operator=(const FileAhead&) = delete;
  // Waits for the write; when it succeeded in `format`, renames the file
  // over `to` (replacing any file there, then syncing its folder) and
  // returns true. False, with `to` untouched, when the write failed, was
  // of another format or the rename could not be made (another file
  // system): the caller writes the file as it would have without it.
  bool moveTo(const Path& to, Format format);

 private:
  Files& files_;
  Path scratch_;
  Format format_ = Format::Txt;
  std::future<void> writing_;
  bool written_ = false, taken_ = false;
  void wait();
};

// Runs one export through the conventions above; with a file written
// ahead, the chosen name takes it when it can.
ExportResult runExport(Prompter& prompter, Files& files, ExportJob job, FileAhead* ahead = nullptr);

// The write step alone (4. above), with no question, no dialog and no
// message, for a file the program names itself: the job's format to
// `path`, atomically. A Failure when the rows or columns pass the
// spreadsheet's limits (nothing written, nothing cut) or when the write
// fails (any old file whole). The job's release is not run.
void writeJob(Files& files, const ExportJob& job, const Path& path);
// The spreadsheet limits a job passes, as the text the export shows;
// empty when the job fits (or its format has no limits).
std::string limitText(const ExportJob& job);

// A job that writes a table whole: the field names as the header row, then
// every visible record as data/tableexport.h shows a record. The table
// must outlive the job.
ExportJob tableJob(const Table& t, std::string proposedName);

// Runs a whole export so that a failure before its write (a list that is
// not open, a value that does not fit a scratch table) stays here: the
// export says so (error icon, title "Export") and nothing else changes.
void guarded(Prompter& prompter, const std::function<void()>& run);

// The prompt of the save dialog and the file type of a format.
const char* promptOf(Format f);     // "Excel file:", "CSV file:", "Txt file:"
const char* extensionOf(Format f);  // "XLS", "CSV", "TXT"

}  // namespace zelkor::exporting
