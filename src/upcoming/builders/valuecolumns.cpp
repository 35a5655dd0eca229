/*
 * Gives checked access to the value-column settings of one side and clears the matching fields in
 * the list table. A ValueColumns object holds pointers into the ProgramState it was built from, so
 * changes land there at once and the state must outlive it. Columns and fields count from 1 and
 * are shifted by one when the arrays are indexed. The table functions at the end work on list
 * records and do not touch the settings.
 */
#include "upcoming/builders/valuecolumns.h"

#include <string>

#include "platform/failure.h"

namespace zelkor::upcoming {

namespace {

// Field 21 takes 1-3 only: the "Team" box stores 1 or 2, never 0, so the
// engine always has a whose-goals choice to count by.
constexpr std::array<FieldRange, 21> kRanges = {{
    {"option", 1, 29},          {"scoredMode", 1, 3},     {"goalLine", 1, 14},     {"opponents", 1, 3},
    {"eloTolerance", 0, 100},   {"percentOfFullTime", 0, 1}, {"yieldOutcome", 1, 5}, {"handicap", 1, 11},
    {"custom1", 1, 28},         {"custom2", 1, 28},       {"seasons", 1, 4},       {"lastSeasons", 0, 10},
    {"lastGames", 0, 90},       {"addLastSeason", 0, 1},  {"venue", 1, 3},         {"matchPart", 1, 4},
    {"minuteFrom", 1, 90},      {"minuteTo", 1, 90},      {"reserved19", 0, 99},   {"reserved20", 0, 99},
    {"goalsCounted", 1, 3},
}};

void checkColumn(int column) {
  if (column < 1 || column > 5)
    throw Failure(err::InvalidArgument, "Value column " + std::to_string(column) + " does not exist (1-5)");
}

}  // namespace

const FieldRange& fieldRange(ValueField f) { return kRanges[size_t(int(f) - 1)]; }

ValueColumns::ValueColumns(ProgramState& state, bool home)
    : records_(home ? &state.upcomingColumns.vpvaluesh : &state.upcomingColumns.vpvaluesa),
      flags_(home ? &state.upcomingColumns.vpcolumnsh : &state.upcomingColumns.vpcolumnsa),
      restore_(home ? &state.upcomingColumns.vpcreatecolh : &state.upcomingColumns.vpcreatecola),
      home_(home) {}

int ValueColumns::get(int column, ValueField f) const { return record(column)[size_t(int(f) - 1)]; }

const ValueRecord& ValueColumns::record(int column) const {
  checkColumn(column);
  return (*records_)[size_t(column - 1)];
}

void ValueColumns::set(int column, ValueField f, int value) {
  checkColumn(column);
  const FieldRange& r = fieldRange(f);
  // Both checks come before the write, so a refused value leaves the record unchanged.
  if (value < r.low || value > r.high)
    throw Failure::refusal(err::InvalidArgument,
                           std::string(r.name) + " " + std::to_string(value) + " is outside " + std::to_string(r.low) +
                               "-" + std::to_string(r.high),
                           "ValueColumns::set");
  (*records_)[size_t(column - 1)][size_t(int(f) - 1)] = value;
}

void ValueColumns::resetSide() {
  // Fields 11-21 keep their values. The constants are written without set(), so a change to
  // kSideReset must stay inside kRanges.
  for (auto& rec : *records_)
    for (size_t i = 0; i < kSideReset.size(); ++i) rec[i] = kSideReset[i];
}

void ValueColumns::resetFirst() {
  for (size_t i = 0; i < kSideReset.size(); ++i) (*records_)[0][i] = kSideReset[i];
}

bool ValueColumns::exists(int column) const {
  // A column outside 1-5 or a flag string too short for it answers false instead of failing.
  return column >= 1 && column <= 5 && flags_->size() >= size_t(column) && (*flags_)[size_t(column - 1)] == '1';
}

void ValueColumns::setExists(int column, bool on) {
  checkColumn(column);
  // A short flag string is padded first: "1" with column 3 switched on becomes "10000" and then
  // "10100".
  if (flags_->size() < 5) flags_->resize(5, '0');
  (*flags_)[size_t(column - 1)] = on ? '1' : '0';
}

}  // namespace zelkor::upcoming

#include <vector>

#include "data/table.h"

namespace zelkor::upcoming {

namespace {

// Only the records not already 0 are written: a column cleared by an
// earlier change costs a read.
void zeroField(Table& list, std::string_view name) {
  const zelkor::Field f = list.field(name);
  const int n = list.recordCount();
  std::vector<int> recs;
  for (int rec = 1; rec <= n; ++rec)
    if (list.num(f, rec) != 0) recs.push_back(rec);
  if (recs.empty()) return;
  // One zero for each record number gathered, as the two lists are passed to setNums() side by
  // side.
  const std::vector<double> zeros(recs.size(), 0.0);
  list.setNums(f, recs, zeros);
}

}  // namespace

std::string valueFieldName(bool home, int column) {
  checkColumn(column);
  std::string name = home ? "home_val" : "away_val";
  // Column 1 has no number in its name: "home_val", then "home_val_2" up to "home_val_5".
  if (column > 1) name += "_" + std::to_string(column);
  return name;
}

void zeroValueColumn(Table& list, bool home, int column) { zeroField(list, valueFieldName(home, column)); }

void zeroCustomColumns(Table& list) {
  for (const char* name : {"customh", "customa", "custom3", "custom4"}) zeroField(list, name);
}

bool holdsCustomValues(const Table& list) {
  // The same four fields and the same test as zeroCustomColumns(), so false means that call would
  // write nothing. The search stops at the first value found.
  for (const char* name : {"customh", "customa", "custom3", "custom4"}) {
    const zelkor::Field f = list.field(name);
    for (int rec = 1; rec <= list.recordCount(); ++rec)
      if (list.num(f, rec) != 0) return true;
  }
  return false;
}

}  // namespace zelkor::upcoming
