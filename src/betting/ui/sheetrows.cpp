/*
 * Copies chosen records of a table to a sheet, looking the fields up once by name and then reading
 * the records through those handles.
 */
#include "betting/ui/sheetrows.h"

#include "platform/text.h"

namespace zelkor::betting::ui {

void writeTableRows(exporting::Sheet& sheet, const Table& table, const std::vector<std::string>& fields,
                    const std::vector<int>& rows) {
  sheet.header(fields);
  std::vector<Field> fs;
  for (const std::string& f : fields) fs.push_back(table.field(f));
  std::vector<Cell> cells;
  for (int r : rows) {
    cells.clear();
    for (Field f : fs) {
      const Value v = table.get(f, r);
      // The type held by the value picks the cell's type; whatever is neither number, Date nor
      // DateTime goes out as the table's own text, trimmed.
      if (const double* d = std::get_if<double>(&v)) cells.push_back(Cell::of(*d));
      else if (const Date* dt = std::get_if<Date>(&v)) cells.push_back(Cell::of(*dt));
      else if (const DateTime* t = std::get_if<DateTime>(&v)) cells.push_back(Cell::of(*t));
      else cells.push_back(Cell::of(std::string(text::trim(table.str(f, r)))));
    }
    sheet.row(cells);
  }
}

}  // namespace zelkor::betting::ui
