// The rating-and-yield screen `frmmarvok` in the real main window over the
// small generated folder: opened from the home page's custom-export button
// through the chooser and its question, both pages calculated, a change on
// page 1 emptying page 1 only, exports read back by python3-xlrd, the
// screen kept closed when a table does not open, and a look at both screen
// sizes (pictures under $ZK_GRAB_DIR).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/ui/homepage.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/screenchooser.h"
#include "betting/ui/whenopen.h"
#include "data/coretables.h"
#include "private/screentables.h"
#include "private/ui/myratingpage.h"
#include "private/ui/myyieldpage.h"
#include "private/ui/ratingyieldwindow.h"
#include "private/ui/waitlabels.h"
#include "support/pictures.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "support/tempdir.h"
#include "private/ui/screentest.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

using zelkor::testing::ProgramWindow;
using zelkor::testing::whenOpen;

// Focus is set first, then a key event is sent, so a box changes the way it does under a user's
// hand. A combo box reports such a change through its `activated` signal too, which a plain
// setCurrentIndex() does not raise.
void keyOn(QWidget* w, Qt::Key key) {
  w->setFocus();
  QTest::keyClick(w, key);
}

// Googletest builds this fixture anew for each test, so each one starts with its own main window
// and context. The accessors reach through `program.window`, so what they return must not outlive
// the fixture.
class MarvokScreen : public ::testing::Test {
 protected:
  MarvokScreen() : program("zk-marvok", {1366, 768}) {}
  app::MainWindow& window() { return *program.window; }
  zelkor::ui::WindowRegistry& windows() { return window().windows(); }
  Context& ctx() { return window().context(); }
  // `act` runs while the screen is open. Checks written after this call count on the screen having
  // closed again by the time it returns.
  void openFromHome(std::function<void(ui::RatingYieldWindow&)> act) {
    openScreenFromHome(program, "frmmarvok", std::move(act));
  }
  ProgramWindow program;
};

TEST_F(MarvokScreen, FromTheHomePageBothPagesCalculateAndExport) {
  zelkor::testing::TempDir out("zk-marvok-export");
  const Path yieldFile = out.path() / "yield.xls", ratingFile = out.path() / "rating.xls",
             emptyFile = out.path() / "empty.xls";
  openFromHome([&](ui::RatingYieldWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Hi, this is your private export!  ");
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QTabWidget* pgf = w.pgf();
    // A failed ASSERT returns from this lambda alone; the checks after openFromHome() still run.
    // It stands here because the lines below use the tabs by index.
    ASSERT_EQ(pgf->count(), 3);
    EXPECT_EQ(pgf->tabText(0), "My yield");
    EXPECT_EQ(pgf->tabText(1), "My rating system");
    EXPECT_EQ(pgf->tabText(2), "H2H rating system");
    QWidget *one = w.page(0), *two = w.page(1);
    EXPECT_EQ(child<QComboBox>(one, "cmbtara")->count(), 7 + ctx().tables().at(zelkor::slot::campionate).count());
    EXPECT_EQ(child<QComboBox>(one, "cmbseason")->currentText(), "Season 2022/2023");
    EXPECT_EQ(child<QComboBox>(two, "cmbseason")->currentText(), "Season 2021/2022");
    EXPECT_EQ(child<QCheckBox>(one, "chklast")->text(), "Only last                  games");
    EXPECT_FALSE(child<QLabel>(one, "lblwait")->isVisible());

    // Page 1: every league, season 2022/2023, "Won".
    click(one, "cmdCalculate");
    const int yields = rows(one);
    EXPECT_GT(yields, 20);
    EXPECT_FALSE(child<QLabel>(one, "lblwait")->isVisible());
    EXPECT_FALSE(child<QLabel>(one, "lblwaitechipa")->isVisible());
    // Page 2 on the same season.
    pgf->setCurrentIndex(1);
    // Page 2 opened on "Season 2021/2022", so its box has to be moved before its run covers the
    // season page 1 used.
    child<QComboBox>(two, "cmbseason")->setCurrentIndex(0);
    click(two, "cmdCalculate");
    // The count is kept for later: page 1's change must leave it as it is, `marvok1` must hold as
    // many records, and the export must have that many rows plus the header.
    const int ratings = rows(two);
    EXPECT_GT(ratings, 20);
    look(&w, two, "frmmarvok_rating");
    // Page 1 has to be the current tab again, since a widget on a hidden tab page answers false to
    // isVisible() and the wait label check below would fail.
    pgf->setCurrentIndex(0);
    look(&w, one, "frmmarvok_yield");
    {
      // How the wait labels read while a run stands.
      const ui::WaitLabels::Shown shown = w.yieldPage()->waitLabels()->show(ctx());
      // `shown` lives to the end of this block, so the status text is set while the labels are up,
      // and the picture is taken before they are released.
      ctx().progress().status("England-Premier League.   Processing team no 7 out of 20");
      ctx().progress().keepGoing();
      EXPECT_TRUE(child<QLabel>(one, "lblwait")->isVisible());
      expectWhole(one, "wait labels");
      zelkor::testing::keepPicture(w.grab(), "frmmarvok_wait.png");
    }

    // A user's change of page 1's market empties page 1 only; Calculate fills it again.
    auto* market = child<QComboBox>(one, "cmbmarket");
    market->setFocus();
    // One step down from "Won" gives "Draw". No Calculate follows before the row counts are read,
    // so the zero comes from the change itself.
    QTest::keyClick(market, Qt::Key_Down);
    EXPECT_EQ(market->currentText(), "Draw");
    EXPECT_EQ(rows(one), 0);
    EXPECT_EQ(rows(two), ratings);
    click(one, "cmdCalculate");
    EXPECT_GT(rows(one), 0);

    // Page 2: sorted by TSR, one column hidden; the export keeps both.
    auto* grid = child<zelkor::ui::GridView>(two, "grdTableStatistic");
    QHeaderView* header = grid->horizontalHeader();
    // The click goes to the header's viewport, which is the widget that receives mouse events. It
    // lands 5 pixels inside the left edge of section 4 and halfway down; sectionViewportPosition()
    // already allows for sideways scrolling.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(4) + 5, header->height() / 2));
    child<QCheckBox>(two, "chkpdo")->click();
    EXPECT_TRUE(grid->isColumnHidden(9));
    // This is a reference to the open table, not a copy, so the later checks through `shown` see
    // each new order without fetching it again.
    const Table& shown = ctx().tables().at(slotOf("marvok1"));
    ASSERT_EQ(shown.count(), ratings);
    const Field tsr = shown.field("tsr"), team = shown.field("team");
    // Records count from 1, so the loop starts at 2 and compares each record with the one before
    // it. Equal values pass, as the order only has to be non-increasing.
    for (int r = 2; r <= shown.count(); ++r) EXPECT_GE(shown.num(tsr, r - 1), shown.num(tsr, r));
    // The file name is queued before the click because the export asks for it during the click.
    // One name serves one export; with the queue empty the question counts as cancelled.
    program.prompter.saves.push_back(ratingFile.string());
    click(two, "cmdexport");
    const std::vector<std::string> sheet = sheetRows(ratingFile);
    ASSERT_EQ(sheet.size(), size_t(ratings) + 1);
    // `pdo` is still among the twelve names although its column was hidden above: hiding changes
    // the grid, not the file.
    EXPECT_EQ(sheet[0], "pl|team|league|games|tsr|tsotr|tgr|pdo|bposs|xtgr|lb|yield");
    // "1.0|" takes four characters, so the search for the next bar starts at 4 and finds the end
    // of the team name. With a seven-letter team the bar is at 11, and the first 11 characters are
    // the place and the team. The place reads "1.0" because xlrd returns numbers as floats.
    EXPECT_EQ(sheet[1].substr(0, sheet[1].find('|', 4)), "1.0|" + shown.str(team, 1));
    EXPECT_EQ(program.prompter.toldLines().back(), "Export.: Seems to be OK!");

    // A range step lists the teams by name again, without a Calculate.
    auto* low = child<zelkor::ui::SpinBox>(two, "spntsr1");
    low->setFocus();
    QTest::keyClick(low, Qt::Key_Up);
    EXPECT_EQ(low->value(), 1);
    // The order has turned from falling `tsr` to rising team name, which shows that the step
    // rebuilt the list and did not just filter the sorted one.
    for (int r = 2; r <= shown.count(); ++r) EXPECT_LE(shown.str(team, r - 1), shown.str(team, r));

    program.prompter.saves.push_back(yieldFile.string());
    click(one, "cmdexport");
    EXPECT_EQ(sheetRows(yieldFile).size(), size_t(rows(one)) + 1);
    // An empty page gives the header row alone; a cancel writes nothing.
    market->setFocus();
    // Another step of the market box empties page 1 as before, which gives the export below a page
    // without rows.
    QTest::keyClick(market, Qt::Key_Down);
    program.prompter.saves.push_back(emptyFile.string());
    click(one, "cmdexport");
    EXPECT_EQ(sheetRows(emptyFile), (std::vector<std::string>{"pl|team|league|games|yield"}));
    // The count of messages is taken just before the cancelled export, so an unchanged count means
    // that neither success nor failure was reported.
    const size_t told = program.prompter.toldLines().size();
    click(one, "cmdexport");  // no name: cancelled
    EXPECT_EQ(program.prompter.toldLines().size(), told);
  });
  EXPECT_EQ(program.prompter.askedLines().back(),
            "Let me know please.: Hi!\n\nDo you want to export your own private export?");
  // The unload closed the screen's tables.
  for (const char* name : {"marvok", "marvok0", "marvok1", "marvok2"}) EXPECT_FALSE(ctx().tables().isOpen(slotOf(name)));
  EXPECT_FALSE(windows().isOpen("frmmarvok"));
}

// The page's table keeps six rows throughout. The captions of the last two tell its state: "last
// games" without a number after a reset, with the number of games after a Calculate. The test
// moves between the two states through the spinner, a team box and the league box.
TEST_F(MarvokScreen, TheH2HPageFromItsTab) {
  zelkor::testing::TempDir out("zk-marvok-h2h");
  const Path before = out.path() / "before.xls", after = out.path() / "after.xls";
  openFromHome([&](ui::RatingYieldWindow& w) {
    QTabBar* tabs = w.pgf()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    ASSERT_EQ(w.pgf()->currentIndex(), 2);
    QWidget* page = w.page(2);
    auto* league = child<QComboBox>(page, "cmbtara");
    auto* home = child<QComboBox>(page, "Combo1");
    auto* away = child<QComboBox>(page, "Combo2");
    EXPECT_EQ(league->count(), 1 + ctx().tables().at(zelkor::slot::campionate).count());
    EXPECT_EQ(league->itemText(0), "Please select");
    EXPECT_EQ(home->count(), 1);
    EXPECT_EQ(home->currentText(), "Please select");
    EXPECT_EQ(child<QLabel>(page, "lblwait")->isVisible(), false);
    EXPECT_EQ(page->findChild<QLabel*>("lblhint"), nullptr);
    const Table& h2h = ctx().tables().at(slotOf("marvok2"));
    const Field caption = h2h.field("season"), games = h2h.field("gamesh");
    // The captions are read from the table at each call, so one lambda serves before and after
    // every change. The vector counts from 0 and the records from 1: captions()[5] belongs to
    // record 6.
    auto captions = [&] {
      std::vector<std::string> c;
      h2h.forEach([&](int r) { c.push_back(h2h.str(caption, r)); });
      return c;
    };
    const std::vector<std::string> reset = {"Season 2018/2019", "Season 2017/2018", "Season 2016/2017",
                                            "Season 2015/2016", "H2H last games",   "League last games"};
    EXPECT_EQ(captions(), reset);
    // Export before any Calculate: the reset table.
    program.prompter.saves.push_back(before.string());
    click(page, "cmdexport");
    const std::vector<std::string> empty = sheetRows(before);
    ASSERT_EQ(empty.size(), 7u);
    // Row 0 of the sheet is the header, so index 5 is the fifth record. Its caption has 14
    // characters and the two "|0.0" cells 8 more, which makes the 22 compared.
    EXPECT_EQ(empty[5].substr(0, 22), "H2H last games|0.0|0.0");

    // No teams yet: told, nothing changes. The small folder's teams have
    // no division in season 19: England's first league lists none.
    program.prompter.clear();
    click(page, "cmdCalculate");
    keyOn(league, Qt::Key_Down);
    EXPECT_EQ(home->count(), 1);
    EXPECT_EQ(away->currentText(), "Please select");
    click(page, "cmdCalculate");
    // Two equal messages are expected: one from the click with no league chosen, one from the
    // click with a league whose team boxes are still empty.
    EXPECT_EQ(program.prompter.toldLines(),
              (std::vector<std::string>(2, "Incorrect selection: Please select the league and the both teams!")));
    EXPECT_EQ(captions(), reset);

    // Every team in season 19 where it is in 25: the league's teams in both
    // boxes, the first and the second chosen; Calculate, then a spinner
    // resets.
    Table& echipe = ctx().tables().at(zelkor::slot::echipe);
    const Field sezoane = echipe.field("sezoane");
    echipe.forEach([&](int r) {
      std::string s = echipe.str(sezoane, r);
      // Indexes count from 0, so 18 is season 19 and 24 is season 25. The text must have at least
      // 25 characters for this.
      s[18] = s[24];
      echipe.setStr(sezoane, r, s);
    });
    // The box already stands on the first league. Leaving it and coming back makes the page read
    // the teams again, now from the changed table.
    keyOn(league, Qt::Key_Up);
    keyOn(league, Qt::Key_Down);
    ASSERT_GE(home->count(), 2);
    EXPECT_EQ(home->count(), away->count());
    EXPECT_EQ(home->currentIndex(), 0);
    EXPECT_EQ(away->currentIndex(), 1);
    for (int i = 1; i < home->count(); ++i) EXPECT_LE(home->itemText(i - 1), home->itemText(i));
    click(page, "cmdCalculate");
    // The number is padded to two places, hence the two spaces before the 3.
    EXPECT_EQ(captions()[4], "H2H last  3 games");
    EXPECT_EQ(captions()[5], "League last  3 games");
    EXPECT_GT(h2h.num(games, 6), 0);
    EXPECT_EQ(rows(page), 6);
    EXPECT_EQ(child<zelkor::ui::GridView>(page, "grdTableStatistic")->currentRecord(), 1);
    EXPECT_FALSE(child<QLabel>(page, "Label4")->isVisible());
    program.prompter.saves.push_back(after.string());
    click(page, "cmdexport");
    EXPECT_EQ(sheetRows(after)[6].substr(0, 21), "League last  3 games|");
    // One step up takes the spinner from 3 to 4. The old result is dropped at once, and the next
    // Calculate shows the 4 in its caption.
    keyOn(child<QSpinBox>(page, "spnh2h"), Qt::Key_Up);
    EXPECT_EQ(captions(), reset);
    EXPECT_EQ(h2h.num(games, 6), 0);
    // A team box's change resets too; Calculate again, then "Please select".
    click(page, "cmdCalculate");
    EXPECT_EQ(captions()[4], "H2H last  4 games");
    keyOn(away, Qt::Key_Down);
    EXPECT_EQ(captions(), reset);
    click(page, "cmdCalculate");
    keyOn(league, Qt::Key_Up);
    EXPECT_EQ(home->count(), 1);
    EXPECT_EQ(away->currentText(), "Please select");
    EXPECT_EQ(captions(), reset);
    zelkor::testing::keepPicture(w.grab(), "frmmarvok_h2h.png");
  });
}

TEST_F(MarvokScreen, ATableThatDoesNotOpenKeepsTheScreenClosed) {
  std::unique_ptr<Files> files = makeRealFiles();
  // The damaged file must be in place before the open, which is when the screen's tables are read.
  files->writeAll(ctx().folders().baze / "marvok1.dbf", "not a table");
  const zelkor::ui::OpenResult r = windows().open("frmmarvok");
  EXPECT_EQ(r.status, zelkor::ui::OpenResult::Status::Closed);
  ASSERT_FALSE(program.prompter.toldLines().empty());
  // rfind() with position 0 can match at the start only, so this tests how the message begins and
  // leaves the rest of its text free.
  EXPECT_EQ(program.prompter.toldLines().back().rfind("Info.: The tables of this screen could not be opened.", 0), 0u)
      << program.prompter.toldLines().back();
  // All four tables are checked, not just the damaged one: a failed opening must not leave the
  // others open behind it.
  for (const char* name : {"marvok", "marvok0", "marvok1", "marvok2"}) EXPECT_FALSE(ctx().tables().isOpen(slotOf(name)));
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
