#include "data/tableexport.h"

namespace zelkor {

void exportTable(Files& files, const Table& table, const Path& file, XlsFormat format) {
  XlsWriter w(files, file, format);
  std::vector<std::string> names;
  for (const FieldDef& d : table.schema()) names.push_back(d.name);
  w.header(names);
  std::vector<Cell> cells(names.size());
  table.forEach([&](int r) {
    for (int i = 0; i < table.fieldCount(); ++i) {
      const Field f{i};
      Cell& c = cells[size_t(i)];
      if (table.isNull(f, r)) {
        c = Cell::empty();
        continue;
      }
      switch (table.def(f).type) {
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Integer:
        case FieldType::Double:
        case FieldType::Currency: c = Cell::of(table.num(f, r)); break;
        case FieldType::Date: c = Cell::of(table.date(f, r)); break;
        case FieldType::DateTime: c = Cell::of(table.dateTime(f, r)); break;
        case FieldType::Logical: c = Cell::flag(table.flag(f, r)); break;
        case FieldType::Character:
        case FieldType::Memo: c = Cell::of(table.str(f, r)); break;
      }
    }
    w.row(cells);
  });
  w.commit();
}

}  // namespace zelkor
