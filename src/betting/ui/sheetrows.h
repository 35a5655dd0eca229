#pragma once
// A table's records as spreadsheet rows: the named fields in their order,
// numbers and dates as such, texts trimmed.

#include <string>
#include <vector>

#include "data/table.h"
#include "export/service.h"

namespace zelkor::betting::ui {

// Writes the header of field names, then one row per record of `rows`.
void writeTableRows(exporting::Sheet& sheet, const Table& table, const std::vector<std::string>& fields,
                    const std::vector<int>& rows);

}  // namespace zelkor::betting::ui
