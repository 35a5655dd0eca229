#pragma once
// The database exports of the data export page: `cmdexport` (the match
// database by league, season or date range and column) and
// `cmdexportfelk` (the customer's variant, sorted, with each played
// match's form tables in `felk`).
//
// Both read the match table through the league-and-season index and build
// their own memory tables: the Tables page's `lmeciuri` is never touched.
// A failure of a write stays here (the export's message, the data folder
// as it was); `felk` and `meciuri_felk` are new files that replace the
// old ones together, all or nothing, once both are whole, made from their
// declared layouts and written a block of rows at a time
// (data/tablestream.h), so the export's memory does not grow with the
// database; the file is written from `felk`'s records as the file holds
// them, a chunk at a time (Sheet::tableFile), begun as soon as they are
// whole, before the tables are committed and the dialog asks its name
// (FileAhead), and taken only once both are in place and a name chosen.
// The text forms encode their rows on several threads.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "export/selection.h"
#include "export/service.h"
#include "football/matchindex.h"
#include "football/teamrecord.h"

namespace zelkor::exporting {

namespace tbl {
inline constexpr std::string_view felk = "felk";
inline constexpr std::string_view meciuriFelk = "meciuri_felk";
}  // namespace tbl

// `meciuri_felk`: the match fields the exports write, `country` and the
// goal figures. `felk`: the same, then the form fields (fewer than 256
// columns in all, so a workbook holds it).
Schema meciuriFelkSchema();
Schema felkSchema();
void registerExportLayouts(LayoutRegistry& registry);

// The output fields of the database export by column box, in the order of
// the file; box 0 is always written, and `alwaysFields` close every row.
struct OutGroup {
  int box;
  std::vector<std::string_view> fields;
};
const std::vector<OutGroup>& outGroups();
const std::vector<std::string_view>& alwaysFields();
// The export's conventions: the file's name and format, its notices.
ExportJob databaseJob(const DataSelection& s, Prompter& prompter);

// A team's goals before a match (`gsh`, `gch`, `gsa`, `gca`).
struct GoalFigures {
  double homeScored = 0, homeConceded = 0, awayScored = 0, awayConceded = 0;
  friend bool operator==(const GoalFigures&, const GoalFigures&) = default;
};

// The rows of the database export before anything is computed.
struct DatabaseRows {
  std::vector<int> rows;     // match records going out, in table order
  std::vector<int> history;  // the records the goal figures count (before the date filter)
};

class DatabaseExporter {
 public:
  explicit DatabaseExporter(Context& ctx);

  // `cmdexport.Click`.
  ExportResult exportDatabase(const DataSelection& s);
  // `cmdexportfelk.Click`.
  ExportResult exportFelk(const DataSelection& s);

  // ---- the steps, for the tests and the benchmark ----
  DatabaseRows databaseRows(const DataSelection& s);
  // The customer export's history (`meciuri_felk`: after the league filter,
  // the played and date-range filters) and its rows (then the seasons,
  // sorted by the page's list).
  DatabaseRows felkRows(const DataSelection& s);
  // The goal figures of `rows` over the played games of `history`;
  // nullopt when the poll stopped the pass.
  std::optional<std::vector<GoalFigures>> goalFigures(const std::vector<int>& rows, const std::vector<int>& history,
                                                      const DataSelection& s, StopPoll* poll);
  football::MatchIndex& index() { return index_; }
  // The rows of the customer tables made, written and let go at a time
  // (5120 unless set, which keeps the export's peak within 300 MB above
  // the loaded program with its blocks in flight and the text file made
  // beside them; the tests make it small to cross blocks).
  void setBlockRows(size_t rows) { blockRows_ = rows < 1 ? 1 : rows; }

 private:
  const Table& matches();
  std::vector<int> leagueRows(const DataSelection& s, bool seasons);

  Context& ctx_;
  football::MatchIndex index_;
  size_t blockRows_;
};

}  // namespace zelkor::exporting
