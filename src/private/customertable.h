#pragma once
// The rows of a customer table, built in memory and put into the shipped
// table in one rewrite:
//
//   CustomerRows rows(*brask1);                    // an empty memory table of its layout
//   const int r = rows.addMatch(meciuri, rec);     // the match fields taken by name
//   rows.setText(league, r, name);                 // cut to the field's width
//   rows.setNum(gHome, r, h);                      // rounded to the field's decimals
//   rows.setPercent(gHome25p, r, count, h);        // 100 x count / games, 0 without games
//   rows.putInto(*brask1);                         // one replaceContent
//
// The customer table itself stands in its own slot of the private range
// (ScreenTable) while an export runs; a file missing from the data folder
// is created from its layout. The rows reach it before the save dialog,
// so a cancelled dialog keeps them; a rewrite that fails leaves the old
// table whole (the engine's atomic rewrite).

#include <string_view>
#include <vector>

#include "data/table.h"

namespace zelkor::privatescreens {

class CustomerRows {
 public:
  // An empty memory table with the schema of `layout`.
  explicit CustomerRows(const Table& layout);

  Table& table() { return rows_; }
  const Table& table() const { return rows_; }
  Field field(std::string_view name) const { return rows_.field(name); }
  int count() const { return rows_.count(); }

  // A blank row; its number.
  int add() { return rows_.append(); }
  // A row holding the fields record `rec` of `matches` shares with the
  // layout by name.
  int addMatch(const Table& matches, int rec) { return rows_.appendRecord(matches, rec); }
  // The same for every record of `recs`, in that order, in one append (the
  // fields matched once): the number of the first new row.
  int addMatches(const Table& matches, const std::vector<int>& recs) {
    const int first = rows_.recordCount() + 1;
    rows_.appendRecords(matches, recs);
    return first;
  }

  void setText(Field f, int row, std::string_view text) { rows_.setStr(f, row, rows_.fit(f, text)); }
  void setNum(Field f, int row, double v) { rows_.setNum(f, row, v); }
  void setPercent(Field f, int row, int count, int games);

  // Replaces the customer table's records by these rows in one rewrite.
  void putInto(Table& customer);

 private:
  Table rows_;
};

}  // namespace zelkor::privatescreens
