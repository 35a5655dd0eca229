#pragma once
// The settings of the value columns by name: the 21 integer fields of one
// column over ProgramState's `vpvaluesh` / `vpvaluesa`, their start values,
// the side reset, and each field's range. Every writer of a record goes
// through set(), which refuses a value outside the field's range with a
// Failure and leaves the record as it was, so a bad value never reaches the
// engine or a saved configuration.

#include <array>
#include <string_view>

#include "data/programstate.h"

namespace zelkor::upcoming {

using ValueRecord = ProgramState::UpcomingColumns::ValueColumn;

// Field numbers 1-21, as the records and the saved configurations count.
enum class ValueField {
  Option = 1,
  ScoredMode,
  GoalLine,
  Opponents,
  EloTolerance,
  PercentOfFullTime,
  YieldOutcome,
  Handicap,
  Custom1,
  Custom2,
  Seasons,
  LastSeasons,
  LastGames,
  AddLastSeason,
  Venue,
  MatchPart,
  MinuteFrom,
  MinuteTo,
  Reserved19,
  Reserved20,
  GoalsCounted,
};

struct FieldRange {
  std::string_view name;
  int low = 0, high = 0;
};

// Name and range of field f.
const FieldRange& fieldRange(ValueField f);

// The record at start and the first ten fields a side reset writes.
inline constexpr ValueRecord kValueRecordStart = ProgramState::UpcomingColumns::kValueColumnStart;
inline constexpr std::array<int, 10> kSideReset = {1, 1, 6, 1, 75, 0, 1, 1, 17, 7};

// The five records of one side, named.
class ValueColumns {
 public:
  ValueColumns(ProgramState& state, bool home);

  bool home() const { return home_; }
  int get(int column, ValueField f) const;
  // Refuses a value outside the field's range (a refusal, InvalidArgument;
  // a stored or typed value) and fails on a column outside 1-5 (a fault of
  // the caller); the record is then unchanged.
  void set(int column, ValueField f, int value);
  const ValueRecord& record(int column) const;

  // Fields 1-10 of all five records (side switched off).
  void resetSide();
  // Fields 1-10 of record 1 only (side switched on).
  void resetFirst();

  // The column flags "00000" .. "11111" and the restore flag.
  std::string& flags() { return *flags_; }
  const std::string& flags() const { return *flags_; }
  bool exists(int column) const;
  void setExists(int column, bool on);
  int& restoreFlag() { return *restore_; }

 private:
  std::array<ValueRecord, 5>* records_;
  std::string* flags_;
  int* restore_;
  bool home_;
};

}  // namespace zelkor::upcoming

namespace zelkor {
class Table;
}

namespace zelkor::upcoming {

// The list's field of value column k of a side (`home_val`, `away_val_3`).
std::string valueFieldName(bool home, int column);
// Value column k of a side set to 0 on every record of the list, whatever
// filter shows it (the caller lifts its filter around the call).
void zeroValueColumn(Table& list, bool home, int column);
// `customh`, `customa`, `custom3`, `custom4` set to 0 on every record.
void zeroCustomColumns(Table& list);
// Whether a record holds a custom value other than 0 (the zeroing would
// change something).
bool holdsCustomValues(const Table& list);

}  // namespace zelkor::upcoming
