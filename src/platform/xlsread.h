#pragma once
// Reading a spreadsheet (Excel 97 back to Excel 5 workbooks): the first
// sheet, cells by position. Text comes back in UTF-8, numbers as numbers,
// cells with a date format as dates.
//
// The file comes from outside and the library that parses it is not ours:
// damaged workbooks have crashed it and made it claim millions of cells. So
// the program never parses one in its own process. readFirstSheet() runs
// the reader program `zelkor-sheetreader` (beside the program's own
// executable) as a child with a memory and a time limit, and takes the
// sheet back over a pipe in a small format of its own that it checks as it
// reads. A child that crashes, runs out of memory or time, or answers
// nonsense is a Failure naming the file; the program goes on.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/xls.h"

namespace zelkor {

// The largest sheet the reader takes: as many rows and columns as the
// older formats can hold.
inline constexpr int kMaxSheetRows = 65536;
inline constexpr int kMaxSheetColumns = 256;

struct Sheet {
  int rows = 0;
  int columns = 0;

  // The cell at a 0-based position; an empty cell outside the sheet.
  const Cell& at(int row, int column) const;
  // The cell as text: numbers without needless decimals, dates dd/mm/yyyy.
  std::string text(int row, int column) const;
  // Sets a cell inside the sheet (empty cells take no room).
  void set(int row, int column, Cell cell);
  // The cells that are not empty, row after row.
  size_t filled() const { return cells_.size(); }

 private:
  std::vector<std::pair<uint32_t, Cell>> cells_;  // by position row * columns + column
};

struct SheetReadOptions {
  int seconds = 30;      // the child is killed after this long
  // The child's memory, and the most it may send back. The parsing library
  // takes some 24 bytes for every cell the sheet claims, so the largest
  // sheet asks for 400 MB.
  int memoryMb = 1024;
  Path program = {};     // the reader; empty: zelkor-sheetreader beside this program
};

// The first sheet of the workbook at `path`. Failure (err::FileMissing when
// there is no file, err::NotATable when it is not a workbook we can read, or
// the reader gave up on it).
Sheet readFirstSheet(const Path& path, const SheetReadOptions& options = {});

// ---- the reader's own side ----
// What the child does: the first sheet read in this process, its stated
// size checked against the caps before anything is allocated for it.
Sheet readFirstSheetHere(const Path& path);
// The sheet or the failure as the child sends it, and back.
std::string encodeSheet(const Sheet& sheet);
std::string encodeSheetFailure(int number, std::string_view message);
// Failure when the bytes are not a whole, well-formed answer.
Sheet decodeSheet(std::string_view bytes, const Path& path);

}  // namespace zelkor
