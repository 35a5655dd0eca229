// `frmbrask` in the real main window over the small generated folder,
// opened as the user opens it (the home page's custom-export button, the
// chooser's row, Yes): its caption and look, the four tabs, the season
// combo hiding and showing the last-games option with its values kept,
// each page's export read back by python3-xlrd, a cancelled dialog that
// keeps the rows and a second export after it, the window open after
// each export and closed by Cancel, and looks at 1366x768 and 1920x1080
// (pictures under $ZK_GRAB_DIR).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QTabWidget>

#include "data/coretables.h"
#include "private/brask.h"
#include "private/screentables.h"
#include "private/ui/braskwindow.h"
#include "private/ui/screentest.h"
#include "private/ui/waitlabels.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

class BraskScreen : public ::testing::Test {
 protected:
  BraskScreen() : program("zk-brask", {1366, 768}) {
    // The team-list season 18 lies before the small folder's seasons:
    // every team keeps its division of 24 at 18 (and at 17).
    Table& echipe = ctx().tables().at(zelkor::slot::echipe);
    const Field sezoane = echipe.field("sezoane");
    echipe.forEach([&](int r) {
      std::string s = echipe.str(sezoane, r);
      s[17] = s[23];
      s[16] = s[23];
      echipe.setStr(sezoane, r, s);
    });
  }
  Context& ctx() { return program.window->context(); }
  // The number of teams listed at 18 in every league.
  int listedTeams() {
    const Table& e = ctx().tables().at(zelkor::slot::echipe);
    const Field s = e.field("sezoane");
    return e.countIf([&](int r) { return e.str(s, r)[17] != '0'; });
  }
  zelkor::testing::ProgramWindow program;
};

// The exported sheet's first row and its count of data rows.
std::pair<std::string, size_t> sheet(const Path& file) {
  const std::vector<std::string> rows = sheetRows(file);
  return {rows.empty() ? "" : rows[0], rows.empty() ? 0 : rows.size() - 1};
}

TEST_F(BraskScreen, FromTheHomePageFourPagesExport) {
  zelkor::testing::TempDir out("zk-brask-export");
  bool shown = false;
  openWindowFromHome(program, "frmbrask", [&](QWidget& widget) {
    shown = true;
    auto* w = qobject_cast<ui::BraskWindow*>(&widget);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Hi Brask!");
    EXPECT_TRUE(w->isModal());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* pgf = child<QTabWidget>(w, "pgfbrask");
    ASSERT_EQ(pgf->count(), 4);
    const char* tabs[] = {"FHG", "SHG", "Morvane 1", "Morvane 2"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(pgf->tabText(i).toStdString(), tabs[i]);
      EXPECT_EQ(child<QLabel>(w->page(i), "Label1")->text().toStdString(),
                "Select the season and the leagues then click EXPORT button!");
      EXPECT_EQ(child<QPushButton>(w->page(i), "cmdsave")->text(), "Export");
    }
    ui::ExportScreen& fhg = *w->screen(0);
    // The season combo and the last-games option.
    EXPECT_EQ(fhg.seasonBox()->count(), 4);
    EXPECT_TRUE(fhg.lastBox()->isVisible());
    fhg.lastBox()->setChecked(true);
    fhg.lastSpinner()->setValue(5);
    fhg.seasonBox()->setCurrentIndex(2);
    EXPECT_FALSE(fhg.lastBox()->isVisible());
    EXPECT_FALSE(fhg.lastSpinner()->isVisible());
    fhg.seasonBox()->setCurrentIndex(0);
    EXPECT_TRUE(fhg.lastBox()->isVisible());
    EXPECT_TRUE(fhg.lastBox()->isChecked());
    EXPECT_EQ(fhg.lastSpinner()->value(), 5);
    EXPECT_FALSE(w->screen(2)->seasonBox());
    EXPECT_EQ(w->screen(2)->nextSpinner()->value(), 3);
    EXPECT_EQ(w->screen(2)->nextSpinner()->maximum(), 7);

    // Each page's export, read back.
    const std::pair<const char*, std::string_view> pages[] = {
        {"fhg.xls", tbl::brask}, {"shg.xls", tbl::brask}, {"m1.xls", tbl::brask1}, {"m2.xls", tbl::brask3}};
    for (int i = 0; i < 4; ++i) {
      pgf->setCurrentIndex(i);
      const Path file = out.path() / pages[i].first;
      program.prompter.saves.push_back(file.string());
      click(w->page(i), "cmdsave");
      ASSERT_TRUE(w->isVisible()) << "the window stays for the next export";
      EXPECT_FALSE(w->screen(i)->waitLabels()->waitLabel()->isVisible());
      EXPECT_EQ(program.prompter.prompts.back().line(), "Export.: Seems to be OK!");
      const auto [header, rows] = sheet(file);
      std::string fields;
      for (const FieldDef& f : i == 2 ? brask1Schema() : i == 3 ? brask3Schema() : braskSchema())
        fields += (fields.empty() ? "" : "|") + f.name;
      EXPECT_EQ(header, fields) << pages[i].first;
      if (i == 2) {
        EXPECT_GT(rows, 0u);
      } else {
        EXPECT_EQ(rows, size_t(listedTeams())) << pages[i].first;
      }
      EXPECT_FALSE(ctx().tables().isOpen(slotOf(pages[i].second))) << "the table closes after the export";
    }

    // A cancelled dialog keeps the rows; a second export runs whole.
    pgf->setCurrentIndex(2);
    w->screen(2)->nextSpinner()->setValue(0);
    click(w->page(2), "cmdsave");
    EXPECT_EQ(program.prompter.prompts.back().kind, "save");
    EXPECT_TRUE(w->isVisible());
    {
      const ScreenTable brask1(ctx().tables(), tbl::brask1);
      const Date today = ctx().clock().today();
      const Field d = brask1->field("datameci");
      EXPECT_EQ(brask1->countIf([&](int r) { return brask1->date(d, r) != today; }), 0) << "today's games only";
    }
    w->screen(2)->nextSpinner()->setValue(7);
    const Path again = out.path() / "again.xls";
    program.prompter.saves.push_back(again.string());
    click(w->page(2), "cmdsave");
    EXPECT_GT(sheet(again).second, sheet(out.path() / "m1.xls").second);
    EXPECT_TRUE(w->isVisible());

    for (int i = 0; i < 4; ++i) {
      pgf->setCurrentIndex(i);
      look(w, w->page(i), std::string("frmbrask_") + std::to_string(i + 1));
    }
    // Cancel closes the window at once.
    click(w->page(3), "cmdcancel");
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(program.prompter.askedLines().front(), "Let me know please.: Do you want to export your own files?");
}

// The one-page window base as the later export screens use it: a style
// combo, the date pickers hidden until shown, the choices read back, and
// a member's run whose rows reach its table before a cancelled dialog.
TEST_F(BraskScreen, TheOnePageWindowBase) {
  ui::ExportPageSpec spec;
  spec.instruction = "Select the league and the range then click EXPORT button!";
  spec.table = std::string(tbl::brask3);
  spec.nextDays = true;
  spec.seasonLabel = "Data range:";
  spec.styles = {"Home vs Away", "All games - home&away"};
  spec.datesCaption = "Games between";
  spec.datesShown = false;
  spec.leagueText = LeagueText::NameAndCode;
  ExportChoices seen;
  ui::ExportWindow w(ctx(), "Hi !  This is your private feature! ", spec,
                     [&](Context& c, const ExportChoices& choices, CustomerRows& rows) {
                       seen = choices;
                       c.progress().status("Processing game no 1 out of 1");
                       rows.setText(rows.field("team"), rows.add(), "one row");
                     },
                     nullptr);
  w.show();
  QApplication::processEvents();
  ui::ExportScreen& s = *w.screen();
  EXPECT_EQ(w.windowTitle(), "Hi !  This is your private feature! ");
  EXPECT_FALSE(s.lastBox()) << "no last-games option unless asked";
  EXPECT_EQ(s.styleBox()->count(), 2);
  EXPECT_FALSE(s.firstDate()->isVisible());
  s.showDates(true);
  EXPECT_TRUE(s.firstDate()->isVisible());
  EXPECT_EQ(s.firstDate()->date(), QDate(2025, 3, 1));
  EXPECT_EQ(s.leagueBox()->itemText(2).toStdString(), "England-Premier League 0101");
  s.leagueBox()->setCurrentIndex(2);
  s.styleBox()->setCurrentIndex(1);
  s.seasonBox()->setCurrentIndex(3);
  s.nextSpinner()->setValue(6);
  click(s.page(), "cmdsave");  // no file chosen: a cancel
  EXPECT_EQ(seen.leagueCode, "0101");
  EXPECT_EQ(seen.style, 1);
  EXPECT_EQ(seen.season, SeasonChoice::All);
  EXPECT_EQ(seen.nextDays, 6);
  EXPECT_EQ(seen.first, Date::fromYmd(2025, 3, 1));
  EXPECT_TRUE(w.isVisible());
  {
    const ScreenTable t(ctx().tables(), tbl::brask3);
    ASSERT_EQ(t->count(), 1);
    EXPECT_EQ(t->str(t->field("team"), 1), "one row");
  }
  click(s.page(), "cmdcancel");
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
