// The filters' exchange file: xlrd reads what we save, a workbook that
// xlwt wrote loads, a round trip keeps every filter, and each kind of bad
// row or header is refused with the table's file unchanged.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "rating/ratingfilter.h"
#include "rating/ratingfilterset.h"
#include "rating/ratingfiltersfile.h"
#include "support/tempdir.h"

namespace zelkor::rating {
namespace {

using zelkor::testing::TempDir;

// Checks the exchange file against other software: Python's xlrd reads what saveFiltersFile
// writes, and xlwt builds the workbooks that loadFiltersFile reads. Folder gives each test its own
// directory, table file and script runner, while kHeader and row() supply the Python text of a
// workbook. Loading replaces the whole table and reports in two ways: a bad header or row comes
// back as a fault with its place, and a file that is no workbook throws. These are the league
// codes that the loader is told to accept.
const std::vector<std::string> kCodes = {"0101", "0201"};

// Every code but 9999 gets the English league's name, so name and code need not belong together.
SavedFilter sample(const std::string& code, const std::string& bet, bool active) {
  SavedFilter s;
  s.league = code == "9999" ? "All leagues" : "England-Premier";
  s.codleague = code;
  s.codsteag = code.substr(0, 2);
  s.bet = bet;
  s.probabilityLow = 45, s.probabilityHigh = 80;
  s.oddsLow = 1.55, s.oddsHigh = 12.5;
  s.value = "value";
  s.minValue = 15;
  s.gameType = "AT big favourite";
  s.trust = 250;
  s.active = active;
  return s;
}

// The order of the members matters: the table needs the directory and the file layer when it is
// built, and members are destroyed in reverse, so the table closes before either goes.
struct Folder {
  TempDir dir{"ratingfiltersfile"};
  std::unique_ptr<Files> files = makeRealFiles();
  Table filters = Table::create(*files, dir / "filterrating.dbf", filterratingSchema());

  std::string run(const std::string& script, const std::string& arg) {
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before Python starts. Error output is joined to the result, so a Python
    // traceback appears in the failed comparison.
    std::ofstream(dir / "peer.py") << script;
    return zelkor::testing::runOutput("/usr/bin/python3 " + (dir / "peer.py").string() + " " + arg + " 2>&1");
  }
  // Reads the file and not the open table, so a refused load that had already written something
  // would be seen.
  std::string tableBytes() { return files->readAll(dir / "filterrating.dbf"); }
  // A workbook written by xlwt from rows of Python literals.
  Path workbook(const std::string& rows) {
    // The rows are pasted into the script as source, so the Python type of each literal decides
    // the cell: quoted text gives a text cell, True a boolean and 30 a number.
    run("import sys, xlwt\nwb = xlwt.Workbook(encoding='utf-8')\nws = wb.add_sheet('f')\nrows = [" + rows +
            "]\nfor r, row in enumerate(rows):\n    for c, v in enumerate(row):\n        ws.write(r, c, v)\n"
            "wb.save(sys.argv[1])\n",
        (dir / "in.xls").string());
    return dir / "in.xls";
  }
};

// The header test overwrites character 2, the l of league after the bracket and quote, so this
// beginning has to stay as it is.
const char* const kHeader =
    "['league','activ','bet','probabilities','probabilities2','odds','odds2','value','minvalue','gametype',"
    "'nrmeciuri','games','won','lost','avgodd','profit','codsteag','codleague']";

std::string row(const std::string& bet = "Draw", double odds = 1.5, const std::string& code = "0101",
                const std::string& activ = "True", const std::string& gametype = "Balanced") {
  // activ goes in without quotes, so a caller can pass True, 0 or a text with quotes of its own.
  // The backtest columns, 7 games to 12.25 profit, are not zero, so that a load which took them
  // over would be noticed.
  return "['England-Premier', " + activ + ", '" + bet + "', 30, 40, " + std::to_string(odds) +
         ", 4.5, 'value', 10, '" + gametype + "', 100, 7, 50, 50, 3.1, 12.25, '" + code.substr(0, 2) + "', '" + code +
         "']";
}

TEST(RatingFiltersFile, XlrdReadsOurSaveWithItsEighteenHeadersAndValues) {
  Folder f;
  addFilter(f.filters, sample("0101", "Over 2.5", true));
  const int r = addFilter(f.filters, sample("9999", "Draw", false));
  // addFilter stores the row as active although the sample says false, so one flip gives the 0
  // expected below.
  flipActive(f.filters, r);
  f.filters.setNum(f.filters.field("games"), 1, 12);
  f.filters.setNum(f.filters.field("profit"), 1, -7.5);
  // steag is a field of the table but not one of the eighteen columns, so its text must not turn
  // up in the output.
  f.filters.setStr(f.filters.field("steag"), 1, "never written");
  saveFiltersFile(*f.files, f.dir / "out.xls", f.filters);
  const std::string out = f.run(R"(import sys, xlrd
sh = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
for r in range(sh.nrows):
    print('|'.join(str(sh.cell_value(r, c)) for c in range(sh.ncols)))
)",
                                (f.dir / "out.xls").string());
  // xlrd returns numeric cells as floats, hence 45.0. The codes keep their leading zero and so
  // must be text cells.
  EXPECT_EQ(out,
            "league|activ|bet|probabilities|probabilities2|odds|odds2|value|minvalue|gametype|nrmeciuri|games|won|"
            "lost|avgodd|profit|codsteag|codleague\n"
            "England-Premier|1|Over 2.5|45.0|80.0|1.55|12.5|value|15.0|AT big favourite|250.0|12.0|0.0|0.0|0.0|-7.5|"
            "01|0101\n"
            "All leagues|0|Draw|45.0|80.0|1.55|12.5|value|15.0|AT big favourite|250.0|0.0|0.0|0.0|0.0|0.0|99|9999\n");
}

TEST(RatingFiltersFile, AWorkbookFromXlwtLoadsAndARoundTripKeepsEveryFilter) {
  Folder f;
  // The second row has code 0201 under the name England-Premier and still loads: the code is
  // checked against the list, the name is not checked against the code.
  const Path in = f.workbook(std::string(kHeader) + ", " + row() + ", " + row("Home team win", 2, "0201", "0"));
  ASSERT_EQ(loadFiltersFile(f.filters, in, kCodes), std::nullopt);
  ASSERT_EQ(f.filters.count(), 2);
  const SavedFilter a = savedFilterOf(f.filters, 1), b = savedFilterOf(f.filters, 2);
  EXPECT_EQ(a.bet, "Draw");
  EXPECT_TRUE(a.active);
  EXPECT_EQ(a.probabilityLow, 30);
  EXPECT_EQ(a.oddsHigh, 4.5);
  EXPECT_EQ(a.gameType, "Balanced");
  EXPECT_EQ(b.codleague, "0201");
  EXPECT_FALSE(b.active);
  EXPECT_EQ(f.filters.num(f.filters.field("games"), 1), 0);  // the file's backtest is not taken
  EXPECT_EQ(f.filters.num(f.filters.field("profit"), 1), 0);

  // Save and load again: the same filters in the same order, backtest empty.
  f.filters.setNum(f.filters.field("profit"), 2, 33);
  saveFiltersFile(*f.files, f.dir / "again.xls", f.filters);
  Table copy = Table::create(*f.files, f.dir / "copy.dbf", filterratingSchema());
  ASSERT_EQ(loadFiltersFile(copy, f.dir / "again.xls", kCodes), std::nullopt);
  ASSERT_EQ(copy.count(), 2);
  for (int rec = 1; rec <= 2; ++rec) {
    const SavedFilter x = savedFilterOf(f.filters, rec), y = savedFilterOf(copy, rec);
    EXPECT_EQ(y.league, x.league);
    EXPECT_EQ(y.bet, x.bet);
    EXPECT_EQ(y.active, x.active);
    EXPECT_EQ(y.oddsLow, x.oddsLow);
    EXPECT_EQ(y.codsteag, x.codsteag);
    // Row 2 was saved with a profit of 33, so a 0 here shows that loading drops the backtest even
    // from our own file.
    EXPECT_EQ(copy.num(copy.field("profit"), rec), 0);
  }
}

TEST(RatingFiltersFile, AHeaderAloneEmptiesTheTable) {
  Folder f;
  addFilter(f.filters, sample("0101", "Draw", true));
  // No rows is a valid file, not a fault, and the filter added above must go, since loading
  // replaces and does not append.
  ASSERT_EQ(loadFiltersFile(f.filters, f.workbook(kHeader), kCodes), std::nullopt);
  EXPECT_EQ(f.filters.count(), 0);
}

// Rows and columns are counted from 1 with the header as row 1, so the first filter is row 2 and
// odds is column 6. A wrong header is reported as row 1, column 0. In the market case a good row
// precedes the bad one, so the whole file must be checked before the table is touched.
TEST(RatingFiltersFile, EveryBadRowOrHeaderIsRefusedWithTheTableUnchanged) {
  struct Case {
    const char* name;
    std::string rows;
    int row, column;
  } cases[] = {
      {"League with a capital", std::string(kHeader).replace(2, 1, "L") + ", " + row(), 1, 0},
      {"a market of no list", std::string(kHeader) + ", " + row() + ", " + row("Home"), 3, 3},
      {"odds of 20", std::string(kHeader) + ", " + row("Draw", 20), 2, 6},
      {"a league code of no league", std::string(kHeader) + ", " + row("Draw", 1.5, "9998"), 2, 18},
      {"an active flag of maybe", std::string(kHeader) + ", " + row("Draw", 1.5, "0101", "'maybe'"), 2, 2},
      {"a game type of no list", std::string(kHeader) + ", " + row("Draw", 1.5, "0101", "1", "Any"), 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder f;
    addFilter(f.filters, sample("0101", "Draw", true));
    const std::string before = f.tableBytes();
    const std::optional<FilterFileFault> fault = loadFiltersFile(f.filters, f.workbook(c.rows), kCodes);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->row, c.row);
    EXPECT_EQ(fault->column, c.column);
    EXPECT_EQ(f.tableBytes(), before);
    // rfind from position 0 can match only at the start, so this tests the opening words and
    // leaves the rest of the message free.
    EXPECT_EQ(filterFileFaultText(*fault).rfind("Something is wrong with this file!", 0), 0u);
  }
}

TEST(RatingFiltersFile, AFileThatIsNoWorkbookFails) {
  Folder f;
  f.files->writeAll(f.dir / "notes.xls", "league,activ\nnot a workbook\n");
  EXPECT_THROW(loadFiltersFile(f.filters, f.dir / "notes.xls", kCodes), Failure);
}

}  // namespace
}  // namespace zelkor::rating
