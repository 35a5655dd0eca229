#pragma once
// What an export writes: columns, each a heading and the value of a row,
// over the rows a page shows. Most columns are fields of the source table
// under their own names; a few are made by the export (a country name, a
// rating, a kick-off in the user's zone, the goal-minute lists).

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/table.h"
#include "export/service.h"
#include "platform/xls.h"

namespace zelkor::exporting {

struct OutColumn {
  OutColumn(std::string h, std::function<Cell(int rec)> v) : heading(std::move(h)), value(std::move(v)) {}
  // Field f of t read at the record itself: the sheet writes it directly.
  OutColumn(std::string h, const Table& t, Field f)
      : heading(std::move(h)), value([&t, f](int rec) { return cellOf(t, f, rec); }), source(&t), field(f) {}

  // A made text cell given as a view into storage that outlives the
  // export (valid until the next call): the text forms write it without
  // making a cell.
  static OutColumn ofText(std::string h, std::function<std::string_view(int rec)> t) {
    OutColumn c(std::move(h), [t](int rec) { return Cell::of(t(rec)); });
    c.text = std::move(t);
    return c;
  }

  std::string heading;
  std::function<Cell(int rec)> value;
  std::function<std::string_view(int rec)> text;  // set by ofText()
  const Table* source = nullptr;  // set for a field of a table
  Field field;
};
// A field of `t` under its own name or `heading`. Failure naming the field
// when the table has none of that name.
OutColumn fieldColumn(const Table& t, std::string_view field, std::string heading = "");
std::vector<OutColumn> fieldColumns(const Table& t, const std::vector<std::string_view>& fields);

// The header row (when the sheet has one) and one row per record.
void writeRows(Sheet& sheet, const std::vector<OutColumn>& columns, const std::vector<int>& rows);
// Its two halves, for rows written a block at a time: the headings, and
// the columns as the sheet takes them (a stored field resolved once).
std::vector<std::string> headingsOf(const std::vector<OutColumn>& columns);
std::vector<SheetColumn> sheetColumns(const std::vector<OutColumn>& columns);

// A whole number zero-padded to `width` digits ("07", "0101"), as the
// exports' index runs, field names and league codes write them.
std::string padded(int n, int width = 2);

// A flag field of a list (1 = set), whatever its type.
bool flagSet(const Table& t, Field f, int rec);

// Lookups of the small core tables, built once per export.
class CoreLookups {
 public:
  CoreLookups(const Table& campionate, const Table& echipe);
  // `tara` of the first league whose code begins with `flagCode`; "" when
  // none does.
  std::string countryOf(std::string_view flagCode) const;
  // `rating` of the team of that code, 0 when there is none.
  double ratingOf(std::string_view teamCode) const;
  // `sezoane` of the team, "" when there is none.
  std::string seasonsOf(std::string_view teamCode) const;

 private:
  std::vector<std::pair<std::string, std::string>> leagues_;  // (cod, tara), record order
  struct Team {
    double rating;
    std::string sezoane;
  };
  std::unordered_map<std::string, Team> teams_;
};

}  // namespace zelkor::exporting
