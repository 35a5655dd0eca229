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
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

using zelkor::testing::ProgramWindow;
using zelkor::testing::whenOpen;

template <class T> T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) throw std::runtime_error(std::string("no control ") + name);
  return c;
}

// The rows of a spreadsheet's first sheet, cells joined by "|".
std::vector<std::string> sheetRows(const Path& file) {
  int status = 0;
  const std::string out = zelkor::testing::runOutput(
      "/usr/bin/python3 -c \"import sys, xlrd; s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
      "[print('|'.join(str(c.value) for c in s.row(i))) for i in range(s.nrows)]\" '" +
          file.string() + "' 2>&1",
      &status);
  EXPECT_EQ(status, 0) << out;
  std::vector<std::string> rows;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}

void click(QWidget* page, const char* name) { child<QPushButton>(page, name)->click(); }

int rows(QWidget* page) { return child<zelkor::ui::GridView>(page, "grdTableStatistic")->tableModel().rowCount(); }

// Every control of a page shows whole at the window's size.
void expectWhole(QWidget* page, const std::string& where) {
  for (QWidget* c : page->findChildren<QWidget*>()) {
    if (!c->isVisible() || qobject_cast<zelkor::ui::GridView*>(c->parentWidget())) continue;
    if (!qobject_cast<QLabel*>(c) && !qobject_cast<QPushButton*>(c) && !qobject_cast<QComboBox*>(c) &&
        !qobject_cast<QCheckBox*>(c) && !qobject_cast<QAbstractSpinBox*>(c))
      continue;
    EXPECT_GE(c->width() + 1, c->minimumSizeHint().width()) << where << ": " << c->objectName().toStdString();
    const QRect inPage(c->mapTo(page, QPoint(0, 0)), c->size());
    EXPECT_TRUE(page->rect().contains(inPage)) << where << ": " << c->objectName().toStdString() << " outside";
  }
}

void look(QWidget* w, QWidget* page, const std::string& name) {
  for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
    w->setWindowState(Qt::WindowNoState);
    w->resize(size);
    QApplication::processEvents();
    expectWhole(page, name + " at " + std::to_string(size.width()));
    zelkor::testing::keepPicture(w->grab(), name + "_" + std::to_string(size.width()) + ".png");
  }
}

class MarvokScreen : public ::testing::Test {
 protected:
  MarvokScreen() : program("zk-marvok", {1366, 768}) {}
  app::MainWindow& window() { return *program.window; }
  zelkor::ui::WindowRegistry& windows() { return window().windows(); }
  Context& ctx() { return window().context(); }
  // The home page's custom-export button, the chooser's row of `frmmarvok`
  // and Yes to the question; `act` runs on the open screen.
  void openFromHome(std::function<void(ui::RatingYieldWindow&)> act) {
    whenOpen(windows(), "frmscreenchooser", [](QWidget* w) {
      auto* chooser = qobject_cast<app::ScreenChooser*>(w);
      ASSERT_TRUE(chooser);
      for (int i = 0; i < chooser->list()->count(); ++i)
        if (chooser->list()->item(i)->text() == "frmmarvok") chooser->choose(i + 1);
    });
    bool opened = false;
    whenOpen(windows(), "frmmarvok", [&](QWidget* w) {
      opened = true;
      auto* screen = qobject_cast<ui::RatingYieldWindow*>(w);
      ASSERT_TRUE(screen);
      act(*screen);
      if (screen->isVisible()) click(screen->page(0), "cmdcancel");
    });
    QWidget* home = window().findChild<QWidget*>("cmdHome");
    ASSERT_TRUE(home);
    QTest::mouseClick(home, Qt::LeftButton);
    auto* button = qobject_cast<QAbstractButton*>(window().navigation().home()->control("cmdexport"));
    ASSERT_TRUE(button);
    button->click();
    EXPECT_TRUE(opened);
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
    child<QComboBox>(two, "cmbseason")->setCurrentIndex(0);
    click(two, "cmdCalculate");
    const int ratings = rows(two);
    EXPECT_GT(ratings, 20);
    look(&w, two, "frmmarvok_rating");
    pgf->setCurrentIndex(0);
    look(&w, one, "frmmarvok_yield");
    {
      // How the wait labels read while a run stands.
      const ui::WaitLabels::Shown shown = w.yieldPage()->waitLabels()->show(ctx());
      ctx().progress().status("England-Premier League.   Processing team no 7 out of 20");
      ctx().progress().keepGoing();
      EXPECT_TRUE(child<QLabel>(one, "lblwait")->isVisible());
      expectWhole(one, "wait labels");
      zelkor::testing::keepPicture(w.grab(), "frmmarvok_wait.png");
    }

    // A user's change of page 1's market empties page 1 only; Calculate fills it again.
    auto* market = child<QComboBox>(one, "cmbmarket");
    market->setFocus();
    QTest::keyClick(market, Qt::Key_Down);
    EXPECT_EQ(market->currentText(), "Draw");
    EXPECT_EQ(rows(one), 0);
    EXPECT_EQ(rows(two), ratings);
    click(one, "cmdCalculate");
    EXPECT_GT(rows(one), 0);

    // Page 2: sorted by TSR, one column hidden; the export keeps both.
    auto* grid = child<zelkor::ui::GridView>(two, "grdTableStatistic");
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(4) + 5, header->height() / 2));
    child<QCheckBox>(two, "chkpdo")->click();
    EXPECT_TRUE(grid->isColumnHidden(9));
    const Table& shown = ctx().tables().at(slotOf("marvok1"));
    ASSERT_EQ(shown.count(), ratings);
    const Field tsr = shown.field("tsr"), team = shown.field("team");
    for (int r = 2; r <= shown.count(); ++r) EXPECT_GE(shown.num(tsr, r - 1), shown.num(tsr, r));
    program.prompter.saves.push_back(ratingFile.string());
    click(two, "cmdexport");
    const std::vector<std::string> sheet = sheetRows(ratingFile);
    ASSERT_EQ(sheet.size(), size_t(ratings) + 1);
    EXPECT_EQ(sheet[0], "pl|team|league|games|tsr|tsotr|tgr|pdo|bposs|xtgr|lb|yield");
    EXPECT_EQ(sheet[1].substr(0, sheet[1].find('|', 4)), "1.0|" + shown.str(team, 1));
    EXPECT_EQ(program.prompter.toldLines().back(), "Export.: Seems to be OK!");

    // A range step lists the teams by name again, without a Calculate.
    auto* low = child<zelkor::ui::SpinBox>(two, "spntsr1");
    low->setFocus();
    QTest::keyClick(low, Qt::Key_Up);
    EXPECT_EQ(low->value(), 1);
    for (int r = 2; r <= shown.count(); ++r) EXPECT_LE(shown.str(team, r - 1), shown.str(team, r));

    program.prompter.saves.push_back(yieldFile.string());
    click(one, "cmdexport");
    EXPECT_EQ(sheetRows(yieldFile).size(), size_t(rows(one)) + 1);
    // An empty page gives the header row alone; a cancel writes nothing.
    market->setFocus();
    QTest::keyClick(market, Qt::Key_Down);
    program.prompter.saves.push_back(emptyFile.string());
    click(one, "cmdexport");
    EXPECT_EQ(sheetRows(emptyFile), (std::vector<std::string>{"pl|team|league|games|yield"}));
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

TEST_F(MarvokScreen, ATableThatDoesNotOpenKeepsTheScreenClosed) {
  std::unique_ptr<Files> files = makeRealFiles();
  files->writeAll(ctx().folders().baze / "marvok1.dbf", "not a table");
  const zelkor::ui::OpenResult r = windows().open("frmmarvok");
  EXPECT_EQ(r.status, zelkor::ui::OpenResult::Status::Closed);
  ASSERT_FALSE(program.prompter.toldLines().empty());
  EXPECT_EQ(program.prompter.toldLines().back().rfind("Info.: The tables of this screen could not be opened.", 0), 0u)
      << program.prompter.toldLines().back();
  for (const char* name : {"marvok", "marvok0", "marvok1", "marvok2"}) EXPECT_FALSE(ctx().tables().isOpen(slotOf(name)));
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
