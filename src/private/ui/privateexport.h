#pragma once
// The Export button of a customer screen's page: its table as an Excel 5
// spreadsheet through export/service, under the prompt "Excel file:", the
// name "ZelkorExport.xls" and the type XLS, the field names in the first
// row, then every record in table order, and "Seems to be OK!" (title
// "Export.", information icon) once written.
//
// - A cancel writes nothing and says nothing; an empty table gives the
//   header row alone.
// - Over the spreadsheet's limits (16,384 rows with the header, 256
//   columns) the export is refused with its count before the dialog and
//   the tab-separated text form offered; nothing is cut.
// - A write that fails says "Please be sure the file where you want to
//   export is not opened!" (error icon, title "Export") with its cause;
//   the screen, its rows and any old file stay as they were.

#include <string>
#include <vector>

#include "data/context.h"
#include "export/service.h"

namespace zelkor::privatescreens::ui {

// `fields`: the fields to write, in that order; all, in table order, when
// empty. `form`: the spreadsheet's form (an Excel 2.0 worksheet where a
// screen has always written one).
exporting::Outcome exportPrivateTable(Context& ctx, const Table& table, const std::vector<std::string>& fields = {},
                                      XlsFormat form = XlsFormat::Excel5);

}  // namespace zelkor::privatescreens::ui
