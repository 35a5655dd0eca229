#pragma once
// Reading a spreadsheet (Excel 97 back to Excel 5 workbooks): the first
// sheet, cells by position. Text comes back in UTF-8, numbers as numbers,
// cells with a date format as dates.

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/xls.h"

namespace zelkor {

struct Sheet {
  int rows = 0;
  int columns = 0;
  std::vector<Cell> cells;  // rows x columns, row after row

  // The cell at a 0-based position; an empty cell outside the sheet.
  const Cell& at(int row, int column) const;
  // The cell as text: numbers without needless decimals, dates dd/mm/yyyy.
  std::string text(int row, int column) const;
};

// The first sheet of the workbook at `path`. Failure (err::FileMissing when
// there is no file, err::NotATable when it is not a workbook we can read).
Sheet readFirstSheet(const Path& path);

}  // namespace zelkor
