#pragma once
// Spreadsheet writers: an Excel 5 workbook (BIFF5 records in the OLE2
// stream "Book", text in cp1252 with its CODEPAGE record) and an Excel 2.0
// worksheet (BIFF2 records in a plain file). Both hold one sheet.
//
// Rows are collected as they come and the file is written by commit()
// through an AtomicFile: a failure leaves any old file intact. A file that
// cannot be written is a Failure (the export windows then ask the user to
// close the file in the other program).
//
// Limits of the formats: 16384 rows and 256 columns (more is a Failure
// before anything is written), 255 characters a text cell (longer text is
// cut). Dates are numbers with a day/month/year format, as spreadsheet
// programs keep them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date.h"
#include "platform/files.h"

namespace zelkor {

// One cell value, shared by the writers and the reader.
struct Cell {
  enum class Kind { Empty, Number, Text, Date, DateTime, Bool };
  Kind kind = Kind::Empty;
  double number = 0;   // Number; Bool as 0 or 1
  std::string text;    // Text, UTF-8
  DateTime when;       // Date (ms 0) and DateTime

  static Cell empty() { return {}; }
  static Cell of(double v) { Cell c; c.kind = Kind::Number; c.number = v; return c; }
  static Cell of(std::string_view s) { Cell c; c.kind = Kind::Text; c.text = std::string(s); return c; }
  static Cell of(const char* s) { return of(std::string_view(s)); }
  static Cell of(Date d) { Cell c; c.kind = d.empty() ? Kind::Empty : Kind::Date; c.when.date = d; return c; }
  static Cell of(DateTime t) { Cell c; c.kind = t.empty() ? Kind::Empty : Kind::DateTime; c.when = t; return c; }
  static Cell flag(bool b) { Cell c; c.kind = Kind::Bool; c.number = b ? 1 : 0; return c; }
};

enum class XlsFormat {
  Excel5,  // BIFF5 workbook in an OLE2 file
  Excel2,  // BIFF2 worksheet
};

class XlsWriter {
 public:
  static constexpr int maxRows = 16384;
  static constexpr int maxColumns = 256;
  static constexpr size_t maxText = 255;

  XlsWriter(Files& files, Path target, XlsFormat format = XlsFormat::Excel5, std::string sheetName = "Sheet1");
  ~XlsWriter();
  XlsWriter(const XlsWriter&) = delete;
  XlsWriter& operator=(const XlsWriter&) = delete;

  // Appends the next row (the first call writes row 1). Failure past the
  // format's limits.
  void row(const std::vector<Cell>& cells);
  // A row of text cells, e.g. the field names.
  void header(const std::vector<std::string>& names);
  int rows() const { return rows_; }
  // Builds the file and renames it into place. Failure when it cannot be
  // written.
  void commit();

 private:
  void cell(int r, int c, const Cell& v);

  Files& files_;
  Path target_;
  XlsFormat format_;
  std::string sheetName_;
  std::string cells_;  // the sheet's cell records
  int rows_ = 0;
  int columns_ = 0;
};

// Excel's day number (1900 date system) of a date and back.
double excelSerial(Date d);
double excelSerial(const DateTime& t);
DateTime fromExcelSerial(double serial);

}  // namespace zelkor
