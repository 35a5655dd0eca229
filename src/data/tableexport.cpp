/*
 * Turns fields into typed cells and streams the visible records through one XlsWriter, header
 * first and commit last.
 */
#include "data/tableexport.h"

namespace zelkor {

Cell tableCell(const Table& table, Field f, int rec) {
  // setNull leaves the old value in the column, so without this test a null would export it.
  if (table.isNull(f, rec)) return Cell::empty();
  switch (table.def(f).type) {
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::Double:
    case FieldType::Currency: return Cell::of(table.num(f, rec));
    case FieldType::Date: return Cell::of(table.date(f, rec));
    case FieldType::DateTime: return Cell::of(table.dateTime(f, rec));
    // A blank logical holds 2 and flag() is true only for 1, so it exports as FALSE.
    case FieldType::Logical: return Cell::flag(table.flag(f, rec));
    case FieldType::Character:
    case FieldType::Memo: break;
  }
  return Cell::of(table.str(f, rec));
}

void exportTable(Files& files, const Table& table, const Path& file, XlsFormat format) {
  XlsWriter w(files, file, format);
  std::vector<std::string> names;
  for (const FieldDef& d : table.schema()) names.push_back(d.name);
  w.header(names);
  // One buffer serves all rows: each record overwrites every cell, so nothing carries over.
  std::vector<Cell> cells(names.size());
  table.forEach([&](int r) {
    for (int i = 0; i < table.fieldCount(); ++i) {
      cells[size_t(i)] = tableCell(table, Field{i}, r);
    }
    w.row(cells);
  });
  w.commit();
}

}  // namespace zelkor
