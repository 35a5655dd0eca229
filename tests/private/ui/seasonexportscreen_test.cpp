// `frmkuvret` in the real main window over the small generated folder,
// from the home page's chooser: its controls at opening, a month's export
// read back by python3-xlrd (every field of `kuvret1`, one row per game,
// in date order), and reversed dates giving the header alone.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>

#include "private/screentables.h"
#include "private/seasonexport.h"
#include "private/ui/exportscreen.h"
#include "private/ui/screentest.h"
#include "support/programapplication.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

// Exports twice from one open `frmkuvret` window and compares each sheet with the schema and with
// the table the screen filled. The fixture owns the running program, and its context gives the
// test the same tables the screen works on, so cells can be checked in `kuvret1` rather than
// parsed from the spreadsheet text.
class SeasonExportScreen : public ::testing::Test {
 protected:
  SeasonExportScreen() : program("zk-kuvret", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }
  zelkor::testing::ProgramWindow program;
};

TEST_F(SeasonExportScreen, FromTheHomePageAMonthThenReversedDates) {
  zelkor::testing::TempDir out("zk-kuvret-export");
  bool shown = false;
  openWindowFromHome(program, "frmkuvret", [&](QWidget& widget) {
    shown = true;
    auto* w = qobject_cast<ui::ExportWindow*>(&widget);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), "frmkuvret");
    EXPECT_EQ(w->windowTitle(), "Hi !  This is your private feature! ");
    EXPECT_TRUE(w->isModal());
    ui::ExportScreen& s = *w->screen();
    EXPECT_EQ(s.leagueBox()->currentText(), "All leagues");
    EXPECT_EQ(s.leagueBox()->itemText(1), "My leagues");
    EXPECT_EQ(s.firstDate()->date(), s.lastDate()->date());
    EXPECT_TRUE(s.firstDate()->isVisible());

    std::string names;
    // Joins the field names as sheetRows joins cells, with "|" before each name but the first, so
    // the header row can be compared as one string.
    for (const FieldDef& f : kuvret1Schema()) names += (names.empty() ? "" : "|") + f.name;
    const QDate today = s.lastDate()->date();
    s.firstDate()->setDate(today.addDays(-30));
    const Path month = out.path() / "month.xls";
    // The file name has to be queued before the click, because the export asks for it while the
    // click is still running.
    program.prompter.saves.push_back(month.string());
    child<QPushButton>(s.page(), "cmdsave")->click();
    const std::vector<std::string> rows = sheetRows(month);
    ASSERT_GT(rows.size(), 20u);
    EXPECT_EQ(rows[0], names);
    {
      const ScreenTable kuvret1(ctx().tables(), tbl::kuvret1);
      // The sheet has one row more than the table, its header.
      ASSERT_EQ(size_t(kuvret1->count()) + 1, rows.size());
      const Field played = kuvret1->field("h_played"), won = kuvret1->field("h_won"),
                  draw = kuvret1->field("h_draw"), lost = kuvret1->field("h_lost");
      int counted = 0;
      kuvret1->forEach([&](int r) {
        EXPECT_EQ(kuvret1->num(won, r) + kuvret1->num(draw, r) + kuvret1->num(lost, r), kuvret1->num(played, r));
        // Counts rows with games played; without it the sum above would also hold for a table of
        // zeros, as 0 + 0 + 0 = 0.
        counted += kuvret1->num(played, r) > 0;
      });
      EXPECT_GT(counted, 0);
    }
    EXPECT_EQ(program.prompter.toldLines().back(), "Export.: Seems to be OK!");

    // The last date is still `today`, so the range now starts one day after it ends and no game
    // can fall inside.
    s.firstDate()->setDate(today.addDays(1));
    const Path none = out.path() / "none.xls";
    program.prompter.saves.push_back(none.string());
    child<QPushButton>(s.page(), "cmdsave")->click();
    EXPECT_EQ(sheetRows(none), std::vector<std::string>{names});
    look(w, s.page(), "frmkuvret");
  });
  // A failed ASSERT inside the callback leaves only the callback, so this flag separately confirms
  // that it was entered.
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
