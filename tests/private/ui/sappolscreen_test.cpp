// The extended rating-and-yield screen `frmsappol` in the real main window
// over the small generated folder: opened from the home page's
// custom-export button through the chooser's row and its question, every
// page at once, work in all three pages (page 1's fifteen markets, page
// 2's market filter and yield column, page 3's typed teams on the
// release's seasons), the program's own tables and state as before, a
// second opening empty again, exports read back by python3-xlrd, and a
// look at both screen sizes (pictures under $ZK_GRAB_DIR).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <map>

#include "data/coretables.h"
#include "data/slots.h"
#include "private/screentables.h"
#include "private/ui/ratingyieldwindow.h"
#include "private/ui/screentest.h"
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

void keyOn(QWidget* w, Qt::Key key) {
  w->setFocus();
  QTest::keyClick(w, key);
}

class SappolScreen : public ::testing::Test {
 protected:
  SappolScreen() : program("zk-sappol", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }
  void openFromHome(std::function<void(ui::RatingYieldWindow&)> act) {
    openScreenFromHome(program, "frmsappol", std::move(act));
  }
  // The version of every table open outside the screens' own slots.
  std::map<int, uint64_t> otherTables() {
    std::map<int, uint64_t> out;
    for (int slot : ctx().tables().openSlots())
      if (slot < kPrivateSlotFirst || slot > kPrivateSlotLast) out[slot] = ctx().tables().at(slot).version();
    return out;
  }
  // What the screen reads of the program's state, and a few of its neighbours.
  std::string state() {
    const ProgramState& s = ctx().state();
    std::string out = s.selection.vptara + "|" + s.selection.vpliga + "|" + s.selection.vpsezon + "|" +
                      std::to_string(s.selection.vpsezoncurentnr) + "|" + s.selection.vph2hhometeam + "|" +
                      s.selection.vph2hawayteam;
    for (const std::string& l : s.lists.vpmyleagues) out += "|" + l;
    for (const std::string& l : s.lists.vpmyteams) out += "|" + l;
    return out;
  }
  ProgramWindow program;
};

std::vector<std::string> captionsOf(const Table& t) {
  std::vector<std::string> c;
  t.forEach([&](int r) { c.push_back(t.str(t.field("season"), r)); });
  return c;
}

TEST_F(SappolScreen, FromTheHomePageEveryPageWorksAndTheProgramIsAsBefore) {
  zelkor::testing::TempDir out("zk-sappol-export");
  const Path yieldFile = out.path() / "yield.xls", ratingFile = out.path() / "rating.xls",
             h2hFile = out.path() / "h2h.xls";
  // Page 1's roster season 21 and page 3's lists of 19 lie before the
  // small folder's seasons: every team keeps its division of 23 in 21 (22
  // in 20) and of 25 in 19 (24 in 18).
  Table& echipe = ctx().tables().at(zelkor::slot::echipe);
  const Field sezoane = echipe.field("sezoane");
  echipe.forEach([&](int r) {
    std::string s = echipe.str(sezoane, r);
    s[20] = s[22];
    s[19] = s[21];
    s[18] = s[24];
    s[17] = s[23];
    echipe.setStr(sezoane, r, s);
  });
  const std::map<int, uint64_t> tablesBefore = otherTables();
  const std::string stateBefore = state();
  const int S = ctx().state().selection.vpsezoncurentnr;
  ASSERT_EQ(S, 25);

  openFromHome([&](ui::RatingYieldWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Hi, this is your private export!  ");
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QTabWidget* pgf = w.pgf();
    ASSERT_EQ(pgf->count(), 3);
    EXPECT_EQ(pgf->currentIndex(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pgf->isTabEnabled(i));
    EXPECT_EQ(pgf->tabText(0), "My yield");
    EXPECT_EQ(pgf->tabText(1), "My rating system");
    EXPECT_EQ(pgf->tabText(2), "H2H rating system");
    QWidget *one = w.page(0), *two = w.page(1), *three = w.page(2);

    // ---- My yield ----
    auto* market = child<QComboBox>(one, "cmbmarket");
    ASSERT_EQ(market->count(), 15);
    EXPECT_EQ(market->itemText(3), "Over 0.5");
    EXPECT_EQ(market->itemText(14), "NG");
    EXPECT_GE(market->maxVisibleItems(), 15);
    auto* season = child<QComboBox>(one, "cmbseason");
    ASSERT_EQ(season->count(), 5);
    EXPECT_EQ(season->itemText(0), "Season 2021/2022");
    EXPECT_EQ(season->itemText(4), "Season 2017/2018");
    EXPECT_EQ(child<zelkor::ui::SpinBox>(one, "spnyield")->minimum(), -100);
    EXPECT_EQ(child<zelkor::ui::SpinBox>(one, "spnlast")->maximum(), 25);
    // "Over 2.5" over season 23: every league's teams of 21.
    market->setCurrentIndex(7);
    click(one, "cmdCalculate");
    const int yields = rows(one);
    EXPECT_GT(yields, 20);
    const Table& marvok = ctx().tables().at(slotOf("marvok"));
    for (int r = 2; r <= marvok.count(); ++r)
      EXPECT_GE(marvok.num(marvok.field("yield"), r - 1), marvok.num(marvok.field("yield"), r));
    program.prompter.saves.push_back(yieldFile.string());
    click(one, "cmdexport");
    const std::vector<std::string> sheet = sheetRows(yieldFile);
    ASSERT_EQ(sheet.size(), size_t(yields) + 1);
    EXPECT_EQ(sheet[0], "pl|team|league|games|yield");
    auto* progressLine = child<QLabel>(one, "lblwaitechipa");
    EXPECT_EQ(progressLine->text(), "Processing...export the database to EXCEL");
    EXPECT_FALSE(progressLine->isVisible());
    // A user's change empties the page.
    keyOn(market, Qt::Key_Down);
    EXPECT_EQ(market->currentText(), "Under 2.5");
    EXPECT_EQ(rows(one), 0);
    click(one, "cmdCalculate");
    EXPECT_GT(rows(one), 0);

    // ---- My rating system ----
    pgf->setCurrentIndex(1);
    EXPECT_EQ(child<QComboBox>(two, "cmbseason")->currentText(), "Season 2022/2023");
    EXPECT_EQ(child<QComboBox>(two, "cmbmarket")->count(), 15);
    auto* grid = child<zelkor::ui::GridView>(two, "grdTableStatistic");
    ASSERT_EQ(grid->tableModel().columnCount(), 12);
    EXPECT_EQ(grid->tableModel().headerData(11, Qt::Horizontal).toString(), "Yield");
    EXPECT_EQ(grid->tableModel().headerData(7, Qt::Horizontal).toString(), "XTGR");
    click(two, "cmdCalculate");
    const int ratings = rows(two);
    EXPECT_GT(ratings, 20);
    const Table& shown = ctx().tables().at(slotOf("marvok1"));
    const Field team = shown.field("team");
    for (int r = 2; r <= shown.count(); ++r) EXPECT_LE(shown.str(team, r - 1), shown.str(team, r));
    // The "Yield" header does not sort; "TSR" does.
    QHeaderView* header = grid->horizontalHeader();
    auto clickHeader = [&](int column) {
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                        QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    clickHeader(11);
    for (int r = 2; r <= shown.count(); ++r) EXPECT_LE(shown.str(team, r - 1), shown.str(team, r));
    grid->horizontalScrollBar()->setValue(0);
    QApplication::processEvents();
    clickHeader(4);
    for (int r = 2; r <= shown.count(); ++r)
      EXPECT_GE(shown.num(shown.field("tsr"), r - 1), shown.num(shown.field("tsr"), r));
    // A low bound above its high bound empties the list; back, the rows
    // return by name without a Calculate.
    auto* tsrLow = child<zelkor::ui::SpinBox>(two, "spntsr1");
    auto* tsrHigh = child<zelkor::ui::SpinBox>(two, "spntsr2");
    tsrHigh->setFocus();
    tsrHigh->selectAll();
    QTest::keyClicks(tsrHigh, "0");
    QTest::keyClick(tsrHigh, Qt::Key_Enter);
    keyOn(tsrLow, Qt::Key_Up);
    EXPECT_EQ(rows(two), 0);
    keyOn(tsrLow, Qt::Key_Down);
    tsrHigh->setFocus();
    tsrHigh->selectAll();
    QTest::keyClicks(tsrHigh, "100");
    QTest::keyClick(tsrHigh, Qt::Key_Enter);
    EXPECT_EQ(rows(two), ratings);
    for (int r = 2; r <= shown.count(); ++r) EXPECT_LE(shown.str(team, r - 1), shown.str(team, r));
    // Hidden columns are exported too.
    child<QCheckBox>(two, "chkspr")->click();
    EXPECT_TRUE(grid->isColumnHidden(4));
    program.prompter.saves.push_back(ratingFile.string());
    click(two, "cmdexport");
    const std::vector<std::string> rated = sheetRows(ratingFile);
    ASSERT_EQ(rated.size(), size_t(ratings) + 1);
    EXPECT_EQ(rated[0], "pl|team|league|games|tsr|tsotr|tgr|pdo|bposs|xtgr|lb|yield");
    look(&w, two, "frmsappol_rating");
    // The games threshold empties both tables.
    keyOn(child<zelkor::ui::SpinBox>(two, "spngames"), Qt::Key_Up);
    EXPECT_EQ(rows(two), 0);
    EXPECT_TRUE(ctx().tables().at(slotOf("marvok0")).empty());
    pgf->setCurrentIndex(0);
    look(&w, one, "frmsappol_yield");

    // ---- H2H rating system ----
    pgf->setCurrentIndex(2);
    const Table& h2h = ctx().tables().at(slotOf("marvok2"));
    EXPECT_EQ(captionsOf(h2h), (std::vector<std::string>{"Season 2024/2025", "Season 2023/2024", "Season 2022/2023",
                                                          "Season 2021/2022", "H2H last games", "League last games"}));
    auto* league = child<QComboBox>(three, "cmbtara");
    auto* home = child<QComboBox>(three, "Combo1");
    auto* away = child<QComboBox>(three, "Combo2");
    EXPECT_TRUE(home->isEditable());
    keyOn(league, Qt::Key_Down);  // the first league
    ASSERT_GE(home->count(), 2);
    // Team lists of 19 (the folder's 21 moved there too): chosen items.
    const QString first = home->itemText(0), second = home->itemText(1);
    click(three, "cmdCalculate");
    EXPECT_EQ(captionsOf(h2h)[4], "H2H last  3 games");
    const double gamesOfRow1 = h2h.num(h2h.field("gamesh"), 1);
    EXPECT_GT(gamesOfRow1, 0);
    // Typed names, as the user writes them: a change resets, Calculate
    // rates the same pair.
    home->lineEdit()->selectAll();
    QTest::keyClicks(home->lineEdit(), " " + second + " ");
    EXPECT_EQ(captionsOf(h2h)[4], "H2H last games");
    away->lineEdit()->selectAll();
    QTest::keyClicks(away->lineEdit(), first);
    click(three, "cmdCalculate");
    EXPECT_EQ(captionsOf(h2h)[4], "H2H last  3 games");
    EXPECT_GT(h2h.num(h2h.field("gamesh"), 1) + h2h.num(h2h.field("gamesa"), 1), 0);
    // A name no roster holds leaves its half as it was.
    keyOn(child<QSpinBox>(three, "spnlast"), Qt::Key_Up);
    home->lineEdit()->selectAll();
    QTest::keyClicks(home->lineEdit(), "Nobody United");
    click(three, "cmdCalculate");
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(h2h.num(h2h.field("gamesh"), r), 0);
    EXPECT_EQ(captionsOf(h2h)[5], "League last  4 games");
    program.prompter.saves.push_back(h2hFile.string());
    click(three, "cmdexport");
    const std::vector<std::string> h2hSheet = sheetRows(h2hFile);
    ASSERT_EQ(h2hSheet.size(), 7u);
    EXPECT_EQ(h2hSheet[1].substr(0, 17), "Season 2024/2025|");
    look(&w, three, "frmsappol_h2h");
  });
  EXPECT_EQ(program.prompter.askedLines().back(), "Let me know please.: Hi!\n\nDo you want to run your own feature?");
  for (const char* name : {"marvok", "marvok0", "marvok1", "marvok2"}) EXPECT_FALSE(ctx().tables().isOpen(slotOf(name)));
  EXPECT_EQ(otherTables(), tablesBefore);
  EXPECT_EQ(state(), stateBefore);

  // A second opening: empty grids, zero figures, the captions of S.
  openFromHome([&](ui::RatingYieldWindow& w) {
    EXPECT_EQ(rows(w.page(0)), 0);
    EXPECT_EQ(rows(w.page(1)), 0);
    const Table& h2h = ctx().tables().at(slotOf("marvok2"));
    double sum = 0;
    h2h.forEach([&](int r) {
      for (int f = 1; f < h2h.fieldCount(); ++f) sum += std::abs(h2h.num(Field{f}, r));
    });
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(captionsOf(h2h)[0], "Season 2024/2025");
    EXPECT_EQ(captionsOf(h2h)[4], "H2H last games");
  });
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
