// `frmbretim` in the real main window over the small generated folder,
// opened as the user opens it (the home page's custom-export button, the
// chooser's row, Yes): its caption and controls, the range list as the
// user changes the kind (entry 10 gone, "Select period" enabled under
// "Match export" only, the pickers shown only for it), the two refusals of
// a period with no file and the wait labels hidden, each kind exported and
// read back by python3-xlrd, the league work table in its slot while the
// window stands; a match export past a sheet's rows refused before the
// dialog and written as text; looks at 1366x768 and 1920x1080.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QRadioButton>
#include <QStandardItemModel>

#include <fstream>

#include "data/coretables.h"
#include "platform/text.h"
#include "private/bretim.h"
#include "private/screentables.h"
#include "private/ui/bretimwindow.h"
#include "private/ui/privateexport.h"
#include "private/ui/screentest.h"
#include "private/ui/waitlabels.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "support/testcontext.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

class BretimScreen : public ::testing::Test {
 protected:
  BretimScreen() : program("zk-bretim", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }
  zelkor::testing::ProgramWindow program;
};

std::vector<std::string> items(QComboBox* box) {
  std::vector<std::string> out;
  for (int i = 0; i < box->count(); ++i) out.push_back(box->itemText(i).toStdString());
  return out;
}

bool enabled(QComboBox* box, int index) {
  return qobject_cast<QStandardItemModel*>(box->model())->item(index)->isEnabled();
}

std::string header(const Schema& schema) {
  std::string out;
  for (const FieldDef& f : schema) out += (out.empty() ? "" : "|") + f.name;
  return out;
}

TEST_F(BretimScreen, FromTheHomePageRangesRefusalsAndBothKinds) {
  zelkor::testing::TempDir out("zk-bretim-export");
  bool shown = false;
  openWindowFromHome(program, "frmbretim", [&](QWidget& widget) {
    shown = true;
    auto* w = qobject_cast<ui::BretimWindow*>(&widget);
    ASSERT_TRUE(w);
    w->setPause(0);
    EXPECT_EQ(w->windowTitle(), "Hi !  This is your private feature! ");
    EXPECT_TRUE(w->isModal());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    ui::ExportScreen& s = *w->screen();
    EXPECT_EQ(child<QLabel>(s.page(), "Label1")->text().toStdString(), "Select the league then click EXPORT button!");
    EXPECT_TRUE(ctx().tables().isOpen(slotOf(tbl::bretim2))) << "the league work table stands with the window";

    // The range list at opening and after each change of the kind.
    QComboBox* range = s.seasonBox();
    EXPECT_EQ(items(range), bretimRangeItems(false));
    EXPECT_EQ(range->count(), 10);
    EXPECT_FALSE(enabled(range, 2));
    EXPECT_TRUE(w->kindButton(BretimKind::Table)->isChecked());
    EXPECT_FALSE(s.firstDate()->isVisible());
    range->setCurrentIndex(5);
    w->kindButton(BretimKind::Match)->click();
    EXPECT_EQ(items(range), bretimRangeItems(true));
    EXPECT_EQ(range->currentIndex(), 0) << "set to Today";
    EXPECT_TRUE(enabled(range, 2));
    range->setCurrentIndex(2);
    EXPECT_TRUE(s.firstDate()->isVisible());
    EXPECT_TRUE(s.lastDate()->isVisible());
    range->setCurrentIndex(3);
    EXPECT_FALSE(s.firstDate()->isVisible());
    w->kindButton(BretimKind::Table)->click();
    EXPECT_EQ(range->count(), 9) << "entry 10 gone";
    EXPECT_FALSE(enabled(range, 2));
    w->kindButton(BretimKind::Match)->click();

    // The two refusals of a period: no file, and no label that says work
    // goes on once nothing does.
    range->setCurrentIndex(2);
    struct Refusal {
      QDate first, last;
      const char* message;
    };
    // Untouched pickers hold today.
    const Date today = ctx().clock().today();
    EXPECT_EQ(s.firstDate()->date(), QDate(today.year(), today.month(), today.day()));
    EXPECT_EQ(s.lastDate()->date(), s.firstDate()->date());
    const Refusal refusals[] = {
        {QDate(), QDate(), "Info: Please use this feature only in the past."},
        {QDate(2025, 3, 1), QDate(2025, 3, 1), "Info: Please use this feature only in the past."},
        {QDate(2023, 12, 31), QDate(2024, 1, 1), "Info: The period must be in the same year!"},
    };
    for (const Refusal& r : refusals) {
      if (r.first.isValid()) {
        s.firstDate()->setDate(r.first);
        s.lastDate()->setDate(r.last);
      }
      program.prompter.saves.push_back((out.path() / "refused.xls").string());
      const size_t before = program.prompter.prompts.size();
      click(s.page(), "cmdsave");
      ASSERT_EQ(program.prompter.prompts.size(), before + 1) << r.message;
      EXPECT_EQ(program.prompter.prompts.back().line(), r.message);
      EXPECT_EQ(program.prompter.prompts.back().icon, Icon::Stop);
      EXPECT_FALSE(s.waitLabels()->waitLabel()->isVisible());
      EXPECT_FALSE(s.waitLabels()->progressLabel()->isVisible());
      EXPECT_FALSE(std::filesystem::exists(out.path() / "refused.xls"));
      EXPECT_FALSE(ctx().tables().isOpen(slotOf(tbl::bretim1)));
      program.prompter.saves.clear();
    }

    // A match export of one league's season 23, read back.
    s.leagueBox()->setCurrentIndex(2);
    range->setCurrentIndex(3);
    const Path matches = out.path() / "matches.xls";
    program.prompter.saves.push_back(matches.string());
    click(s.page(), "cmdsave");
    EXPECT_EQ(program.prompter.prompts.back().line(), "Export.: Seems to be OK!");
    EXPECT_FALSE(s.waitLabels()->waitLabel()->isVisible());
    std::vector<std::string> rows = sheetRows(matches);
    ASSERT_GT(rows.size(), 10u);
    EXPECT_EQ(rows[0], header(bretim1Schema()));
    EXPECT_NE(rows[1].find("England|Premier League|"), std::string::npos) << rows[1];

    // A table export of every league of season 23.
    w->kindButton(BretimKind::Table)->click();
    s.leagueBox()->setCurrentIndex(0);
    range->setCurrentIndex(3);
    const Path tables = out.path() / "tables.xls";
    program.prompter.saves.push_back(tables.string());
    click(s.page(), "cmdsave");
    EXPECT_EQ(program.prompter.prompts.back().line(), "Export.: Seems to be OK!");
    rows = sheetRows(tables);
    ASSERT_GT(rows.size(), 10u);
    EXPECT_EQ(rows[0], header(bretimSchema()));
    EXPECT_EQ(rows[1].substr(0, 5), "Eng1|");
    {
      const ScreenTable matchRows(ctx().tables(), tbl::bretim1);
      EXPECT_EQ(size_t(matchRows->count()), sheetRows(matches).size() - 1) << "the other kind keeps its rows";
    }
    // One league: the work table holds its away table.
    s.leagueBox()->setCurrentIndex(2);
    range->setCurrentIndex(3);
    const Path one = out.path() / "one.xls";
    program.prompter.saves.push_back(one.string());
    click(s.page(), "cmdsave");
    rows = sheetRows(one);
    ASSERT_GT(rows.size(), 10u);
    const Table& work = ctx().tables().at(slotOf(tbl::bretim2));
    ASSERT_EQ(size_t(work.count()), rows.size() - 1);
    const std::string lastTeam = std::string(text::trim(work.str(work.field("echipa"), work.count())));
    EXPECT_NE(rows.back().find("|Eng1|" + lastTeam + "|"), std::string::npos) << rows.back();
    EXPECT_TRUE(w->isVisible());

    look(w, s.page(), "frmbretim");
  });
  EXPECT_TRUE(shown);
  EXPECT_FALSE(ctx().tables().isOpen(slotOf(tbl::bretim2))) << "closed with the window";
  EXPECT_EQ(program.prompter.askedLines().front(), "Let me know please.: Do you want to acccess your private export?");
}

// Past a sheet's 16,383 rows the match export is refused with its count
// before the dialog and the text form is offered; nothing is cut.
TEST(BretimLimit, SeventeenThousandGamesAsText) {
  zelkor::testing::TestContext w("zk-bretim-limit");
  w.open();
  const Table layout("bretim1", bretim1Schema());
  CustomerRows rows(layout);
  const Field result = rows.field("result"), date = rows.field("date");
  for (int i = 0; i < 17000; ++i) {
    const int r = rows.add();
    rows.setText(result, r, "2-1");
    rows.table().setDate(date, r, Date::fromYmd(2023, 1, 1).addDays(i % 200));
  }
  const Path file = w.dir() / "matches.txt";
  w.prompter.answers.push_back(true);
  w.prompter.saves.push_back(file.string());
  ui::exportPrivateTable(w.ctx(), rows.table());
  ASSERT_EQ(w.prompter.askedLines().size(), 1u);
  EXPECT_NE(w.prompter.askedLines().front().find("17"), std::string::npos) << w.prompter.askedLines().front();
  ASSERT_EQ(w.prompter.prompts.size(), 3u) << "the question, then the dialog, then the notice";
  EXPECT_EQ(w.prompter.prompts[1].kind, "save");
  std::ifstream in(file.string());
  int lines = 0;
  std::string last;
  for (std::string line; std::getline(in, line);) ++lines, last = line;
  EXPECT_EQ(lines, 17001);
  EXPECT_NE(last.find("2-1"), std::string::npos) << last;
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
