/*
 * Decides what an export writes and under which name. `exportSource` pairs a table with the record
 * numbers to write, and those numbers mean something only together with that table. `freeSaveName`
 * builds on `liveSaveName` and probes the folder until a name is free.
 */
#include "live/export.h"

#include <cstdio>

#include "live/livetables.h"

namespace zelkor::live {

std::span<const std::string_view> liveExportColumns() { return kExportFields; }

LiveExportSource exportSource(TableStore& store, bool autoSave, std::vector<int> shown) {
  LiveExportSource s;
  s.collection = autoSave;
  if (autoSave) {
    s.table = &store.at(slot::meciuriliveexp);
    s.records = s.table->rows();
  } else {
    s.table = &store.at(slot::meciurilive);
    s.records = std::move(shown);
  }
  return s;
}

std::string exportQuestion(bool autoSave, bool xls) {
  return std::string(autoSave ? "This option will export the data saved" : "This option will export the curent table") +
         (xls ? " to an Excel file!" : " to a CSV file!");
}

std::string_view exportProposedName(bool xls) { return xls ? "ZelkorLiveStats.xls" : "ZelkorLiveStats.csv"; }

std::string liveSaveName(const DateTime& now, bool xls) {
  char buf[32];
  // Each part is padded to two digits: 5 March 2024, 14:07:09 gives "240305140709.csv", so names
  // within a century sort by time.
  std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d%02d%s", now.date.year() % 100, now.date.month(),
                now.date.day(), now.hour(), now.minute(), now.second(), xls ? ".xls" : ".csv");
  return buf;
}

Path freeSaveName(Files& files, const Path& folder, const DateTime& now, bool xls) {
  const std::string name = liveSaveName(now, xls);
  Path p = folder / name;
  // Both extensions have four characters with the dot, so a taken "240305140709.csv" becomes
  // "240305140709-2.csv".
  const std::string stem = name.substr(0, name.size() - 4), ext = name.substr(name.size() - 4);
  for (int n = 2; files.exists(p); ++n) p = folder / (stem + "-" + std::to_string(n) + ext);
  return p;
}

void emptyCollection(TableStore& store) { store.at(slot::meciuriliveexp).zap(); }

}  // namespace zelkor::live
