// The goal-timing export: the shown rows as an Excel 2.0 worksheet that
// xlrd (/usr/bin/python3) reads, the display values as shown; a cancel
// that writes nothing; and a write that fails at the file seam, which
// keeps the older file and the data folder as they were.

#include <fstream>
#include <map>
#include <sstream>

#include "support/faultyfiles.h"
#include "support/tempdir.h"
#include "windowfixture.h"

namespace zelkor::goaltiming::uitest {
namespace {

// Each test runs in the same order: exportTo() queues the save path, a click on cmdexport writes
// the file, and sheet() has Python read it back, so the check does not rest on the program's own
// reader.
class GoalTimingExport : public WindowFixture {
 protected:
  Path file() const { return pw.folder.work() / "out" / "ZelkorExport.xls"; }
  // The sheet as xlrd reads it: one line per row, cells joined by "|".
  std::vector<std::string> sheet() {
    // The script lands beside the export, so a test that counts the entries of "out" must not call
    // sheet() first.
    const Path script = pw.folder.work() / "out" / "read.py";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // Python opens the script.
    std::ofstream(script) << "import sys, xlrd\n"
                             "sh = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                             "for r in range(sh.nrows):\n"
                             "    print('|'.join(str(sh.cell_value(r, c)) for c in range(sh.ncols)))\n";
    // With stderr merged in, a Python error comes back as lines of the sheet and shows up in the
    // row count's failure message.
    std::istringstream out(
        zelkor::testing::runOutput("/usr/bin/python3 " + script.string() + " " + file().string() + " 2>&1"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(out, l);) lines.push_back(l);
    return lines;
  }
  // An empty cell in the middle is kept ("a||b" gives three), but an empty last one is dropped
  // ("a|" gives one), so a count of 22 also means that the last column holds something.
  static std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string c; std::getline(in, c, '|');) cells.push_back(c);
    return cells;
  }
  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> dataFolder() {
    // Keyed by name, so comparing two of these maps shows a file added, removed or changed.
    std::map<std::string, std::string> out;
    Files& files = ctx().files();
    for (const std::string& name : files.list(ctx().folders().baze))
      if (!files.isDirectory(ctx().folders().baze / name)) out[name] = files.readAll(ctx().folders().baze / name);
    return out;
  }
  // Only prepares the answer; the caller clicks. Clearing first makes the save question the front
  // prompt of that export.
  void exportTo() {
    std::filesystem::create_directories(file().parent_path());
    pw.prompter.clear();
    pw.prompter.saves = {file().string()};
  }
};

// Four leading columns and eighteen five-minute bands make 22 cells: cell 3 is totalgoals, cell 4
// m0005 and cell 5 m0610.
const char* const kHeader =
    "league|tip|totalgames|totalgoals|m0005|m0610|m1115|m1620|m2125|m2630|m3135|m3640|m4145|m4650|m5155|m5660|"
    "m6165|m6670|m7175|m7680|m8185|m8690";

TEST_F(GoalTimingExport, TheShownRowsAsAnExcel2Worksheet) {
  auto w = open();
  // "Total goals": only the "To" rows, with their display values.
  choose(w.get(), "cmbrows", 2);
  const int shown = w->bandGrid()->model()->rowCount();
  exportTo();
  click(w.get(), "cmdexport");
  EXPECT_EQ(pw.prompter.prompts.front().line(), "Excel file:: ZelkorExport.xls");
  EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{"Export.: Seems to be OK!"}));
  EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Information);
  // The length 2 is needed: without it the string would end at its zero byte and hold one
  // character.
  EXPECT_EQ(ctx().files().readAll(file()).substr(0, 2), std::string("\x09\x00", 2)) << "a BIFF2 BOF";
  std::vector<std::string> rows = sheet();
  ASSERT_EQ(int(rows.size()), shown + 1) << (rows.empty() ? "" : rows[0]);
  EXPECT_EQ(rows[0], kHeader);
  const Table& t = bands();
  for (int r = 1; r <= shown; ++r) {
    const std::vector<std::string> cells = split(rows[size_t(r)]);
    ASSERT_EQ(cells.size(), 22u);
    EXPECT_EQ(cells[0], w->bandGrid()->model()->index(r - 1, ui::TeamColumn).data().toString().toStdString());
    EXPECT_EQ(cells[1], "To");
    // Sheet row 0 is the header, so sheet row r is grid row r - 1; recordAt then gives its table
    // record, as the filter makes the two numberings differ.
    const int rec = w->bandGrid()->tableModel().recordAt(r - 1);
    EXPECT_EQ(std::stod(cells[3]), t.num(t.field("totalgoals"), rec));
    EXPECT_EQ(std::stod(cells[5]), t.num(t.field("m0610"), rec));
  }

  // "45": two values and sixteen 0s per row, under the five-minute names.
  option(w.get(), "optinterval", 5);
  exportTo();
  click(w.get(), "cmdexport");
  rows = sheet();
  ASSERT_EQ(int(rows.size()), shown + 1);
  EXPECT_EQ(rows[0], kHeader);
  for (size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string> cells = split(rows[r]);
    ASSERT_EQ(cells.size(), 22u);
    // With two intervals the bands split the whole match, so they must add up to the total: 9.0
    // and 11.0 need 20.0.
    EXPECT_EQ(std::stod(cells[4]) + std::stod(cells[5]), std::stod(cells[3])) << rows[r];
    for (size_t c = 6; c < 22; ++c) EXPECT_EQ(cells[c], "0.0") << rows[r];
  }
}

TEST_F(GoalTimingExport, ACancelWritesNothing) {
  auto w = open();
  // No save path is queued here, which the prompter answers as a cancel.
  pw.prompter.clear();
  click(w.get(), "cmdexport");
  EXPECT_EQ(pw.prompter.prompts.size(), 1u);  // the save question only
  EXPECT_TRUE(pw.prompter.toldLines().empty());
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(GoalTimingExport, AFailedWriteKeepsTheOlderFileAndTheDataFolder) {
  auto w = open();
  std::filesystem::create_directories(file().parent_path());
  ctx().files().writeAll(file(), "an older export");
  // Taken before the fault is set, through the real files.
  const std::map<std::string, std::string> before = dataFolder();
  zelkor::testing::FaultyFiles faulty(ctx().files());
  Files* real = ctx().services().files;
  // The window's export now goes through the failing wrapper; exportTo() makes its folder with
  // std::filesystem and so does not touch it.
  ctx().services().files = &faulty;
  faulty.failWrite(1);
  exportTo();
  click(w.get(), "cmdexport");
  // Put back before the checks, which read through ctx().files(), and before the local wrapper is
  // destroyed and leaves a dangling pointer.
  ctx().services().files = real;
  EXPECT_TRUE(faulty.failed());
  ASSERT_EQ(pw.prompter.toldLines().size(), 1u);
  EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Error);
  // rfind from position 0 tests the beginning only; whatever follows the line break is left open.
  EXPECT_EQ(pw.prompter.toldLines()[0].rfind("Export: Please be sure the file where you want to export is not opened!\n", 0),
            0u)
      << pw.prompter.toldLines()[0];
  EXPECT_EQ(ctx().files().readAll(file()), "an older export");
  EXPECT_EQ(ctx().files().list(file().parent_path()).size(), 1u) << "no temporary file left";
  EXPECT_EQ(dataFolder(), before);
  EXPECT_TRUE(w->isVisible());
}

}  // namespace
}  // namespace zelkor::goaltiming::uitest
