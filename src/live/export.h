#pragma once
// What the live window writes when the user keeps what it shows: the
// columns, their source, the file names of a save and the collection's
// rule. The writes themselves go through the export service from the
// window (live/ui/livesaving.h), as every export of the program does.
//
// - Columns: the 24 fields of `kExportFields`, `league` ... `correctsco`,
//   under their field names; the collection's `time` is never written.
// - Source: with auto-save off, the live table as the grid shows it (its
//   order, its quick filter); with auto-save on, every collected row of
//   `meciuriliveexp`, whatever the grid shows.
// - Names: Save and the timed save write `Export/` + yymmddhhmmss + ".csv"
//   or ".xls"; a name already there gets "-2", "-3", ..., so two saves in
//   one second keep both files.
// - The collection: emptied only after a timed save whose file was
//   committed (as CSV when it passes a sheet's rows); a failed or refused
//   write keeps every row.
//
//   live::LiveExportSource src = live::exportSource(ctx.tables(), autoSave, gridRecords);
//   Path file = live::freeSaveName(files, ctx.folders().exports, clock.now(), xls);

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/store.h"
#include "data/table.h"
#include "platform/files.h"
#include "platform/date.h"

namespace zelkor::live {

// The 24 written fields, in their order.
std::span<const std::string_view> liveExportColumns();

// The rows an export or a save writes: a table and its records in order.
struct LiveExportSource {
  const Table* table = nullptr;
  std::vector<int> records;
  bool collection = false;  // meciuriliveexp
};
// `shown`: the live table's records as the grid lists them.
LiveExportSource exportSource(TableStore& store, bool autoSave, std::vector<int> shown);

// The question of the Export button (OK/Cancel, title "Export").
std::string exportQuestion(bool autoSave, bool xls);
// "ZelkorLiveStats.csv" or "ZelkorLiveStats.xls".
std::string_view exportProposedName(bool xls);

// yymmddhhmmss + ".csv" or ".xls".
std::string liveSaveName(const DateTime& now, bool xls);
// The save's file in `folder`: the name of `now`, or the first of its
// "-2", "-3", ... forms that no file has yet.
Path freeSaveName(Files& files, const Path& folder, const DateTime& now, bool xls);

// Every collected row gone (the timed save, after a committed write).
void emptyCollection(TableStore& store);

}  // namespace zelkor::live
