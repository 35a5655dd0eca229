#pragma once
// Page 1's Export for a single customer: the rating shown becomes two rows
// of `imbrek` (tables.h), which keeps every pair exported since it was
// last emptied; the window then writes the whole table as a spreadsheet
// through the program's export service.
//
// The first row holds the match's day, the home team, its shares of 0 to
// 6 goals, the result ("2-1 (1-0)" for a played match, else one blank),
// 1X2 with fair prices, the under and over lines 0.5 to 4.5, the three
// likeliest correct scores (equal ones in record order) and the sample
// size; the second the away team and its shares. The names come from the
// window's state, not from the caption (which carries the score).
//
// The market figures are read from `rating` by record number: rows 3-5,
// 8-17 and 62-87 must bear their markets' names, or the export is refused
// naming the first wrong row, before anything is written.

#include <array>
#include <string>

#include "data/store.h"
#include "data/table.h"
#include "platform/date.h"
#include "ratingmaker/state.h"

namespace zelkor::ratingmaker {

struct CustomerRow {
  Date date;  // empty on the second row
  std::string team;
  std::array<double, 7> goals{};  // percent
  std::string result;
  double home = 0, oddsHome = 0, draw = 0, oddsDraw = 0, away = 0, oddsAway = 0;
  std::array<double, 5> under{}, over{};
  std::array<std::string, 3> scores;
  std::array<double, 3> percents{};
  int games = 0;
};

struct CustomerRows {
  CustomerRow first, second;
};

// The two rows of the state's rating; a `rating` whose rows do not bear
// their markets' names is a Failure naming the first wrong row.
CustomerRows buildExportRows(const RatingMakerState& state, const Table& rating);

// `imbrek` created from its layout when its file is missing, so the
// export can open it.
void ensureCustomerTable(TableStore& store);
// The pair appended, one write each.
void appendExportRows(Table& imbrek, const CustomerRows& rows);
// "Delete all previous records": every row but the last `keep`, as one
// rewrite.
void keepLastRows(Table& imbrek, int keep);

}  // namespace zelkor::ratingmaker
