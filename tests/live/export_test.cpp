// What the live window writes: the save names by the clock and their free
// forms, the Export question by source and format, the columns and the
// source of each state of the auto-save box.

#include <gtest/gtest.h>

#include <algorithm>

#include "live/export.h"
#include "live/livetables.h"
#include "support/testcontext.h"

namespace zelkor::live::testing {
namespace {

TEST(LiveExportNames, SaveNamesFollowTheClockAndNeverReplaceAFile) {
  struct Case {
    const char* name;
    DateTime at;
    bool xls;
    const char* file;
  };
  // Times are milliseconds since midnight: (9 * 3600 + 5 * 60 + 7) * 1000 is 09:05:07, which with
  // 1 March 2025 gives 250301090507, two digits for each part. The extra 999 ms of the second case
  // must be dropped, as rounding up would move the name into the next year.
  const Case cases[] = {
      {"PaddedFields", {Date::fromYmd(2025, 3, 1), (9 * 3600 + 5 * 60 + 7) * 1000}, false, "250301090507.csv"},
      {"LastSecondOfTheYear", {Date::fromYmd(2009, 12, 31), (23 * 3600 + 59 * 60 + 59) * 1000 + 999}, true,
       "091231235959.xls"},
      {"Midnight", {Date::fromYmd(2030, 1, 2), 0}, false, "300102000000.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(liveSaveName(c.at, c.xls), c.file);
  }

  // Real files are used because a name counts as taken only when a file of that name is in the
  // folder.
  zelkor::testing::TestContext tc("zk-live-names");
  Files& files = tc.realFiles();
  const Path folder = tc.dir() / "Export";
  files.createDirectories(folder);
  const DateTime at{Date::fromYmd(2025, 3, 1), 12 * 3600 * 1000};
  std::vector<std::string> names;
  // Each name is written to disk before the next one is asked for. The clock value stays the same,
  // so without the write all three rounds would get 250301120000.csv; with it the second gets -2
  // and the third -3.
  for (int i = 0; i < 3; ++i) {
    const Path p = freeSaveName(files, folder, at, false);
    names.push_back(p.filename().string());
    files.writeAll(p, "x");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"250301120000.csv", "250301120000-2.csv", "250301120000-3.csv"}));
  // The other format's name is free still.
  EXPECT_EQ(freeSaveName(files, folder, at, true).filename(), "250301120000.xls");
}

TEST(LiveExportSource, QuestionsColumnsAndTheSourceOfEachState) {
  // The first argument chooses between the current table and the saved data, the second between
  // CSV and Excel. The texts are compared letter for letter.
  EXPECT_EQ(exportQuestion(false, false), "This option will export the curent table to a CSV file!");
  EXPECT_EQ(exportQuestion(false, true), "This option will export the curent table to an Excel file!");
  EXPECT_EQ(exportQuestion(true, false), "This option will export the data saved to a CSV file!");
  EXPECT_EQ(exportQuestion(true, true), "This option will export the data saved to an Excel file!");
  EXPECT_EQ(exportProposedName(true), "ZelkorLiveStats.xls");
  const auto cols = liveExportColumns();
  ASSERT_EQ(cols.size(), 24u);
  EXPECT_EQ(cols.front(), "league");
  EXPECT_EQ(cols.back(), "correctsco");
  // find() returns end() when nothing matches, so this holds only while "time" is left out of the
  // exported columns.
  EXPECT_EQ(std::find(cols.begin(), cols.end(), "time"), cols.end());

  zelkor::testing::TestContext tc("zk-live-source");
  Context& ctx = tc.open();
  registerLiveLayouts(ctx.layouts());
  openLiveTables(ctx.tables());
  Table& games = ctx.tables().at(slot::meciurilive);
  Table& saved = ctx.tables().at(slot::meciuriliveexp);
  // The two tables get different row counts, four and two, so that a source taken from the wrong
  // one shows.
  games.appendBlank(4);
  saved.appendBlank(2);
  // Off: the grid's records as it lists them; on: every collected row.
  const LiveExportSource off = exportSource(ctx.tables(), false, {3, 1});
  EXPECT_EQ(off.table, &games);
  EXPECT_EQ(off.records, (std::vector<int>{3, 1}));
  // The same list {3, 1} is passed again but must be ignored here: the saved table has two rows,
  // and record numbers start at 1, so the result is {1, 2}.
  const LiveExportSource on = exportSource(ctx.tables(), true, {3, 1});
  EXPECT_EQ(on.table, &saved);
  EXPECT_EQ(on.records, (std::vector<int>{1, 2}));
  // Emptying the collection clears the saved rows and must leave the four listed games alone.
  emptyCollection(ctx.tables());
  EXPECT_EQ(saved.count(), 0);
  EXPECT_EQ(games.count(), 4);
}

}  // namespace
}  // namespace zelkor::live::testing
