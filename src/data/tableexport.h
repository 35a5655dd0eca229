#pragma once
// A table written out whole as a spreadsheet, as the exports of a view do:
// the field names as the header row, then every visible record in table
// order, numbers as numbers, dates as dates, logicals as TRUE/FALSE and
// text without its padding. The file is written atomically (xls.h): a
// file that cannot be written is a Failure and any old file stays.

#include "data/table.h"
#include "platform/xls.h"

namespace zelkor {

void exportTable(Files& files, const Table& table, const Path& file, XlsFormat format = XlsFormat::Excel5);
// One field of a record as such a spreadsheet shows it.
Cell tableCell(const Table& table, Field f, int rec);

}  // namespace zelkor
