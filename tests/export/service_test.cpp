// The export conventions: the question, the limits before the dialog, a
// silent cancel, the failure with its cause, the notice.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "export/service.h"
#include "platform/failure.h"
#include "support/fakes.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

using namespace zelkor;
using namespace zelkor::exporting;

namespace {

ExportJob job(int rows, int columns = 2) {
  ExportJob j;
  j.proposedName = "ZelkorThings.xls";
  j.noticeTitle = "Export.";
  j.noticeText = "Seems to be OK";
  j.rows = rows;
  j.columns = columns;
  j.write = [rows, columns](exporting::Sheet& s) {
    std::vector<std::string> names;
    for (int c = 0; c < columns; ++c) names.push_back("f" + std::to_string(c));
    s.header(names);
    for (int r = 0; r < rows; ++r) s.row(std::vector<Cell>(size_t(columns), Cell::of(double(r))));
  };
  return j;
}

TEST(ExportService, TheConventionsInTurn) {
  auto files = makeRealFiles();
  zelkor::testing::TempDir dir("exportsvc");
  zelkor::testing::ScriptedPrompter p;

  // Cancelled question, then cancelled dialog: nothing written, nothing said.
  ExportJob asked = job(3);
  asked.question = "Export these?";
  p.answers.push_back(false);
  EXPECT_EQ(runExport(p, *files, asked).outcome, Outcome::Cancelled);
  EXPECT_EQ(runExport(p, *files, job(3)).outcome, Outcome::Cancelled);
  EXPECT_TRUE(p.toldLines().empty());

  // Written and announced.
  p.saves.push_back((dir / "a.xls").string());
  EXPECT_EQ(runExport(p, *files, job(3)).outcome, Outcome::Written);
  EXPECT_EQ(p.toldLines().back(), "Export.: Seems to be OK");
  EXPECT_TRUE(files->exists(dir / "a.xls"));

  // A write that fails names its cause on the second line.
  p.saves.push_back((dir / "no folder" / "b.xls").string());
  EXPECT_EQ(runExport(p, *files, job(3)).outcome, Outcome::Failed);
  const std::string failed = p.toldLines().back();
  EXPECT_EQ(failed.rfind("Export: Please be sure the file where you want to export is not opened!\n", 0), 0u)
      << failed;
  EXPECT_GT(failed.size(), std::string("Export: Please be sure the file where you want to export is not opened!\n").size());

  // Over the limits: refused before the dialog, or offered as text.
  p.clear();
  EXPECT_EQ(runExport(p, *files, job(16384)).outcome, Outcome::Refused);
  EXPECT_NE(p.toldLines().back().find("16384 rows"), std::string::npos);
  ExportJob big = job(16384);
  big.textFormAllowed = true;
  p.answers.push_back(true);
  p.saves.push_back((dir / "big.txt").string());
  EXPECT_EQ(runExport(p, *files, big).outcome, Outcome::Written);
  const std::string text = files->readAll(dir / "big.txt");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16385);
  EXPECT_EQ(runExport(p, *files, job(16383)).outcome, Outcome::Cancelled);  // at the limit: the dialog comes
}

TEST(ExportService, AFailedWriteLeavesTheOldFileAndTheDataFolderAsTheyWere) {
  auto real = makeRealFiles();
  zelkor::testing::TempDir dir("exportfail");
  real->createDirectories(dir / "data");
  real->writeAll(dir / "data" / "meciuri.dbf", "the tables");
  real->writeAll(dir / "old.xls", "an older export");
  // Each step of the atomic write fails in turn: the write of the new
  // copy, its sync, the rename over the old file.
  const std::vector<std::pair<const char*, std::function<void(zelkor::testing::FaultyFiles&)>>> steps = {
      {"write", [](zelkor::testing::FaultyFiles& f) { f.failWritesFrom(1); }},
      {"sync", [](zelkor::testing::FaultyFiles& f) { f.failSync(1); }},
      {"rename", [](zelkor::testing::FaultyFiles& f) { f.failRename(1); }},
  };
  for (const auto& [step, fail] : steps) {
    SCOPED_TRACE(step);
    zelkor::testing::FaultyFiles files(*real);
    fail(files);
    zelkor::testing::ScriptedPrompter p;
    p.saves.push_back((dir / "old.xls").string());
    EXPECT_EQ(runExport(p, files, job(500, 6)).outcome, Outcome::Failed);
    ASSERT_EQ(p.told().size(), 1u);
    EXPECT_EQ(p.told()[0].icon, Icon::Error);
    EXPECT_EQ(p.toldLines()[0].rfind("Export: Please be sure the file where you want to export is not opened!\n", 0), 0u);
    EXPECT_EQ(real->readAll(dir / "old.xls"), "an older export");
    std::vector<std::string> left = real->list(dir.path());  // no temporary file stays behind
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"data", "old.xls"}));
    EXPECT_EQ(real->list(dir / "data"), std::vector<std::string>{"meciuri.dbf"});
    EXPECT_EQ(real->readAll(dir / "data" / "meciuri.dbf"), "the tables");
  }
}

TEST(ExportService, TheScratchCopyIsReleasedOnceHoweverTheExportEnds) {
  auto files = makeRealFiles();
  zelkor::testing::TempDir dir("exportrelease");
  zelkor::testing::ScriptedPrompter p;
  struct Case {
    const char* name;
    int rows;
    std::optional<std::string> save;
    Outcome outcome;
  } cases[] = {{"cancelled", 3, std::nullopt, Outcome::Cancelled},
               {"blank name", 3, std::string("  "), Outcome::Cancelled},
               {"refused", 20000, std::nullopt, Outcome::Refused},
               {"failed", 3, (dir / "none" / "x.xls").string(), Outcome::Failed},
               {"written", 3, (dir / "x.xls").string(), Outcome::Written}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int released = 0;
    ExportJob j = job(c.rows);
    j.release = [&released] { ++released; };
    if (c.save) p.saves.push_back(*c.save);
    EXPECT_EQ(runExport(p, *files, j).outcome, c.outcome);
    EXPECT_EQ(released, 1);
  }
}

}  // namespace

namespace {

TEST(ExportService, AFailureBeforeTheWriteIsToldAndStaysHere) {
  zelkor::testing::ScriptedPrompter p;
  guarded(p, [] { throw Failure(err::NoTable, "Table slot 38 (tablestatistics) is not open"); });
  EXPECT_EQ(p.toldLines(), std::vector<std::string>{
                               "Export: The export could not be made.\nTable slot 38 (tablestatistics) is not open"});
  EXPECT_EQ(p.told()[0].icon, Icon::Error);
}

}  // namespace
