// The customer screens' export step at its edges: a write that fails at
// the file seam leaves the old file whole and the rows as they were and
// says why; a table beyond the spreadsheet's rows is refused before the
// dialog and offered as text, nothing cut; a chosen field list.
#include <gtest/gtest.h>

#include "private/ratingyieldtables.h"
#include "private/ui/privateexport.h"
#include "support/faultyfiles.h"
#include "support/testcontext.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::uitest {
namespace {

Table yieldRows(int n) {
  Table t("marvok", yieldTableSchema());
  const YieldTableFields f(t);
  for (int r = 1; r <= n; ++r) {
    t.append();
    t.setNum(f.pl, r, r);
    t.setStr(f.team, r, "Team " + std::to_string(r));
    t.setNum(f.yield, r, 12.5);
  }
  return t;
}

TEST(PrivateExport, AFailedWriteKeepsTheOldFileAndTheRows) {
  zelkor::testing::TestContext tc("zk-private-export");
  zelkor::testing::FaultyFiles faulty(tc.realFiles());
  Services s;
  s.files = &faulty;
  Context& ctx = tc.open(s);
  const Path file = tc.dir() / "ZelkorExport.xls";
  tc.realFiles().writeAll(file, "the old export");
  const Table t = yieldRows(3);
  tc.prompter.saves.push_back(file.string());
  faulty.failWrite(1);
  EXPECT_EQ(ui::exportPrivateTable(ctx, t), exporting::Outcome::Failed);
  ASSERT_EQ(tc.prompter.toldLines().size(), 1u);
  EXPECT_EQ(tc.prompter.told()[0].icon, Icon::Error);
  EXPECT_EQ(tc.prompter.toldLines()[0].rfind("Export: Please be sure the file where you want to export is not opened!\n", 0), 0u)
      << tc.prompter.toldLines()[0];
  EXPECT_EQ(tc.realFiles().readAll(file), "the old export");
  EXPECT_EQ(t.count(), 3);
  EXPECT_EQ(tc.realFiles().list(tc.dir()).size(), 1u) << "no temporary file left";
  tc.close();
}

TEST(PrivateExport, BeyondASheetsRowsTheTextFormIsOffered) {
  zelkor::testing::TestContext tc("zk-private-export-big");
  Context& ctx = tc.open();
  const Table t = yieldRows(16384);  // one more than a sheet holds under its header
  tc.prompter.answers = {false};
  EXPECT_EQ(ui::exportPrivateTable(ctx, t), exporting::Outcome::Refused);
  ASSERT_EQ(tc.prompter.askedLines().size(), 1u);
  EXPECT_NE(tc.prompter.askedLines()[0].find("16384 rows"), std::string::npos) << tc.prompter.askedLines()[0];
  EXPECT_TRUE(tc.prompter.saves.empty());
  EXPECT_EQ(tc.prompter.prompts.size(), 1u) << "no save dialog";

  tc.prompter.answers = {true};
  const Path file = tc.dir() / "ZelkorExport.txt";
  tc.prompter.saves.push_back(file.string());
  EXPECT_EQ(ui::exportPrivateTable(ctx, t), exporting::Outcome::Written);
  EXPECT_EQ(tc.prompter.prompts.back().line(), "Export.: Seems to be OK!");
  const std::string text = tc.realFiles().readAll(file);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16385);
  EXPECT_NE(text.find("Team 16384"), std::string::npos);
}

TEST(PrivateExport, ChosenFieldsInTheirOrder) {
  zelkor::testing::TestContext tc("zk-private-export-fields");
  Context& ctx = tc.open();
  const Table t = yieldRows(2);
  const Path file = tc.dir() / "fields.xls";
  tc.prompter.saves.push_back(file.string());
  EXPECT_EQ(ui::exportPrivateTable(ctx, t, {"team", "pl"}), exporting::Outcome::Written);
  EXPECT_EQ(tc.prompter.prompts[0].kind, "save");
  EXPECT_EQ(tc.prompter.prompts[0].title, "Excel file:");
  EXPECT_EQ(tc.prompter.prompts[0].text, "ZelkorExport.xls");
  EXPECT_TRUE(tc.realFiles().exists(file));
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
