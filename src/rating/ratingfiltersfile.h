#pragma once
// The exchange file of the saved rating filters: an Excel 5 workbook whose
// first sheet holds a header row of 18 lower-case field names and then one
// row per filter in table order (the memo `steag` is not written).
//
// A load reads the columns by position. The header must read "league" in
// column 1 and "gametype" in column 10, exactly. Every row is checked
// before anything changes: a market and a game type of the lists,
// probabilities 1-100 in whole numbers, odds 1.00-10.00 and 1.00-15.00, a
// least value 0-100 in steps of 5, a trust 0-500, a league code of
// `campionate` (or "9999") with its country code, a value flag "value" or
// blank, and an active flag that reads as true or false. The backtest
// columns are never taken.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/table.h"
#include "platform/xls.h"
#include "platform/xlsread.h"
#include "rating/ratingfilterset.h"

namespace zelkor::rating {

inline constexpr int kFilterFileColumns = 18;
// The header row: "league", "activ", "bet", ... "codsteag", "codleague".
const std::vector<std::string>& filterFileHeader();
// One data row of the file for filter `rec`.
std::vector<Cell> filterFileRow(const Table& filters, int rec);
// The whole file (header and rows) written atomically to `target`.
void saveFiltersFile(Files& files, const Path& target, const Table& filters);

// Where a load found its first fault: 1-based row and column of the sheet.
struct FilterFileFault {
  int row = 0, column = 0;
  std::string field;  // the column's header name; empty for the header row
};

// The filters of a sheet, or the first fault. The league codes are those
// of `campionate` (`leagueCodes`).
std::variant<std::vector<SavedFilter>, FilterFileFault> filtersOfSheet(const Sheet& sheet,
                                                                        const std::vector<std::string>& leagueCodes);

// The filters of the workbook at `path`, or the first fault; Failure when
// the file is no workbook that can be read.
std::variant<std::vector<SavedFilter>, FilterFileFault> readFiltersFile(const Path& path,
                                                                         const std::vector<std::string>& leagueCodes,
                                                                         const SheetReadOptions& options = {});
// "Load filters from file" after its questions: the first sheet of the
// workbook at `path` read, every row checked, then every filter replaced
// in one rewrite. The first fault, with the table unchanged; Failure when
// the file is no workbook that can be read.
std::optional<FilterFileFault> loadFiltersFile(Table& filters, const Path& path,
                                               const std::vector<std::string>& leagueCodes,
                                               const SheetReadOptions& options = {});

// "Something is wrong with this file!" and, for a row, where.
std::string filterFileFaultText(const FilterFileFault& fault);
inline constexpr std::string_view kFilterFileRefused = "Something is wrong with this file!";

}  // namespace zelkor::rating
