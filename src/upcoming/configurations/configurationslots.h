#pragma once
// The saved configurations in the settings store: a slot's nine rows read
// as stored (leading blanks kept, since the rows are read by position),
// written all or none, and exchanged as a CSV file.
//
// The CSV file: the header `nume,valoare` without quotes; one line per row
// of the slot in the store's order, `"key" + XEXPX","value"` with trailing
// blanks dropped and leading blanks kept; the closing line
// `"ExportUpcomingTest",""`; CR LF line ends, cp1252. A quote inside a
// value is doubled, so a file without one keeps that layout byte for byte.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/settings.h"
#include "platform/files.h"
#include "upcoming/configurations/configuration.h"

namespace zelkor::upcoming {

using SlotRows = std::array<std::optional<std::string>, kConfigurationRows>;

// Rows 1-9 of slot `slot` (1-99), each without its trailing blanks;
// nullopt for a missing row.
SlotRows readSlot(const SettingsStore& settings, int slot);
// Whether row 1 exists; the name the box shows ("Default" without one).
bool slotInUse(const SettingsStore& settings, int slot);
std::string slotName(const SettingsStore& settings, int slot);

// Several settings rows changed in one whole-table rewrite, so a failure
// leaves the store as it was and never some of them: each change, in
// order, updates its key's row or adds one, or, without a value, deletes
// every row of the key. Keys and values are checked before anything is
// written.
struct SettingChange {
  std::string key;
  std::optional<std::string> value;
};
void writeSettingsTogether(SettingsStore& settings, std::span<const SettingChange> changes);

// The nine rows written together, in the order 1, 3, 2, 4, 5, 6, 7, 8, 9
// (new rows are added in that order). A Failure leaves the store as it was.
void writeSlot(SettingsStore& settings, int slot, const std::array<std::string, kConfigurationRows>& rows);
// The slot's rows replaced by `rows` in one step: a missing row leaves none.
void replaceSlot(SettingsStore& settings, int slot, const SlotRows& rows);

// ---- CSV exchange ----
inline constexpr std::string_view kExportTag = "XEXPX";
inline constexpr std::string_view kClosingKey = "ExportUpcomingTest";
inline constexpr size_t kCsvLimitKilobytes = 64;

// The file of slot `slot`, as bytes (cp1252). The store is only read.
std::string configurationCsv(const SettingsStore& settings, int slot);
// Writes it atomically: a Failure leaves any old file whole.
void writeConfigurationCsv(Files& files, const Path& target, const SettingsStore& settings, int slot);

// A file read and checked whole before anything changes. It holds the
// header, rows keyed `upcomingcontrols` + row digit + two digits + the tag
// in any letter case (each row digit once, values of at most 250
// characters) and the closing row; rows 1 and 2 are there and the rows
// decode. `rows` are the rows for the target slot.
struct CsvImport {
  SlotRows rows;
  std::string problem;  // empty when the file is good
  bool ok() const { return problem.empty(); }
};
CsvImport readConfigurationCsv(std::string_view bytes, size_t limitKilobytes = kCsvLimitKilobytes);

// The file read, checked and, when good, put into slot `slot` in one step;
// the problem otherwise, with the store left row for row as it was.
std::string importConfigurationCsv(SettingsStore& settings, int slot, std::string_view bytes,
                                   size_t limitKilobytes = kCsvLimitKilobytes);

inline constexpr std::string_view kCorruptCsv = "The file is corrupted and it can not be imported!.";

}  // namespace zelkor::upcoming
