// The second rating-and-yield screen `frmtessin` in the real main window
// over the small generated folder (release 25): opened from the home
// page's custom-export button through the chooser's row, its three pages
// calculated, the Calculate highlight after each kind of change, a header
// sort exported in its order, the two-line header, exports read back by
// python3-xlrd, and a look at both screen sizes (pictures under
// $ZK_GRAB_DIR).
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTabWidget>

#include "data/coretables.h"
#include "private/screentables.h"
#include "private/ui/h2hratingpage.h"
#include "private/ui/screentest.h"
#include "private/ui/tessinyieldpage.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

QColor buttonColour(QWidget* page) { return child<QPushButton>(page, "cmdCalculate")->palette().color(QPalette::Button); }

void keyOn(QWidget* w, Qt::Key key) {
  w->setFocus();
  QTest::keyClick(w, key);
}

class TessinScreen : public ::testing::Test {
 protected:
  TessinScreen() : program("zk-tessin", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }
  zelkor::testing::ProgramWindow program;
};

TEST_F(TessinScreen, FromTheHomePageTheThreePagesCalculateAndExport) {
  zelkor::testing::TempDir out("zk-tessin-export");
  const Path yieldFile = out.path() / "yield.xls", ratingFile = out.path() / "rating.xls",
             h2hFile = out.path() / "h2h.xls";
  const QColor highlighted(80, 143, 130), normal(212, 208, 200);
  openScreenFromHome(program, "frmtessin", [&](ui::RatingYieldWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Hi, this is your private export!  ");
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    QTabWidget* pgf = w.pgf();
    ASSERT_EQ(pgf->count(), 3);
    EXPECT_EQ(pgf->tabText(0), "My yield");
    EXPECT_EQ(pgf->tabText(2), "H2H rating system");
    QWidget *one = w.page(0), *two = w.page(1), *three = w.page(2);
    ASSERT_TRUE(w.sevenYieldPage());
    EXPECT_FALSE(w.yieldPage());

    // Page 1 opens on its start values, Calculate highlighted.
    auto* season = child<QComboBox>(one, "cmbseason");
    ASSERT_EQ(season->count(), 11);
    EXPECT_EQ(season->currentText(), "Season 2024/2025");
    EXPECT_EQ(season->itemText(6), "Season 2018/2019");
    EXPECT_EQ(season->itemText(10), "Last 5 seasons");
    EXPECT_EQ(child<QComboBox>(one, "cmbtara")->maxVisibleItems(), 20);
    EXPECT_EQ(child<QComboBox>(one, "cmbmarket")->count(), 7);
    EXPECT_EQ(child<QComboBox>(one, "cmbperiod")->count(), 17);
    EXPECT_EQ(child<zelkor::ui::SpinBox>(one, "spngames")->value(), 0);
    EXPECT_EQ(child<zelkor::ui::SpinBox>(one, "spngames1")->value(), 100);
    EXPECT_EQ(buttonColour(one), highlighted);
    EXPECT_EQ(rows(one), 0);

    // Each kind of change: the market and the venue empty the list only,
    // every other choice asks for a Calculate again.
    click(one, "cmdCalculate");
    const int all = rows(one);
    EXPECT_GT(all, 20);
    EXPECT_EQ(buttonColour(one), normal);
    struct Change {
      const char* control;
      Qt::Key key;
      bool highlights;
    };
    const Change changes[] = {{"cmbmarket", Qt::Key_Down, false}, {"cmbvenue", Qt::Key_Down, false},
                              {"spnyield", Qt::Key_Up, true},     {"cmbperiod", Qt::Key_Down, true},
                              {"cmbtara", Qt::Key_Down, true},    {"cmbseason", Qt::Key_Down, true},
                              {"spngames1", Qt::Key_Down, true}};
    for (const Change& c : changes) {
      SCOPED_TRACE(c.control);
      keyOn(child<QWidget>(one, c.control), c.key);
      EXPECT_EQ(rows(one), 0);
      EXPECT_EQ(buttonColour(one), c.highlights ? highlighted : normal);
      click(one, "cmdCalculate");
      EXPECT_EQ(buttonColour(one), normal);
    }
    // Back to every league, the current season, all months, both venues.
    for (const char* box : {"cmbtara", "cmbseason", "cmbperiod", "cmbvenue", "cmbmarket"})
      keyOn(child<QComboBox>(one, box), Qt::Key_Home);
    click(one, "cmdCalculate");
    EXPECT_GT(rows(one), 0);

    // The yield captions wrap over the header's two lines, in both parts.
    auto* grid = child<zelkor::ui::GridView>(one, "grdTableStatistic");
    EXPECT_EQ(grid->headerLines(), 2);
    EXPECT_GE(grid->horizontalHeader()->height(), 2 * grid->horizontalHeader()->fontMetrics().lineSpacing());
    EXPECT_EQ(grid->frozenView()->horizontalHeader()->minimumHeight(), grid->horizontalHeader()->minimumHeight());
    look(&w, one, "frmtessin_yield");

    // "Team" sorts ascending, "pl" numbered again; the export keeps the order.
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    const Table& tessin = ctx().tables().at(slotOf("tessin"));
    const Field team = tessin.field("team"), pl = tessin.field("pl");
    ASSERT_GT(tessin.count(), 1);
    EXPECT_EQ(grid->currentRecord(), 1);
    for (int r = 2; r <= tessin.count(); ++r) {
      EXPECT_LE(tessin.raw(team, r - 1), tessin.raw(team, r));
      EXPECT_EQ(tessin.num(pl, r), r);
    }
    program.prompter.saves.push_back(yieldFile.string());
    click(one, "cmdexport");
    const std::vector<std::string> sheet = sheetRows(yieldFile);
    ASSERT_EQ(sheet.size(), size_t(tessin.count()) + 1);
    EXPECT_EQ(sheet[0], "pl|team|league|games|yield1|yieldx|yield2|yieldo|yieldu|yieldgg|yieldng");
    auto placeAndTeam = [](const std::string& row) { return row.substr(0, row.find('|', row.find('|') + 1)); };
    EXPECT_EQ(placeAndTeam(sheet[1]), "1.0|" + tessin.str(team, 1));
    EXPECT_EQ(placeAndTeam(sheet.back()), std::to_string(tessin.count()) + ".0|" + tessin.str(team, tessin.count()));

    // Page 2: eight seasons, the first current; its tables lack the yield.
    pgf->setCurrentIndex(1);
    auto* seasons2 = child<QComboBox>(two, "cmbseason");
    ASSERT_EQ(seasons2->count(), 8);
    EXPECT_EQ(seasons2->currentText(), "Season 2024/2025");
    EXPECT_EQ(seasons2->itemText(7), "Season 2017/2018");
    click(two, "cmdCalculate");
    EXPECT_GT(rows(two), 20);
    program.prompter.saves.push_back(ratingFile.string());
    click(two, "cmdexport");
    const std::vector<std::string> rated = sheetRows(ratingFile);
    ASSERT_EQ(rated.size(), size_t(rows(two)) + 1);
    EXPECT_EQ(rated[0], "pl|team|league|games|tsr|tsotr|tgr|pdo|bposs|xtgr|lb");
    look(&w, two, "frmtessin_rating");

    // Page 3: the first league's teams of season 25, the table's six rows.
    pgf->setCurrentIndex(2);
    auto* league = child<QComboBox>(three, "cmbtara");
    keyOn(league, Qt::Key_Down);
    const std::string code = league->currentData().toString().toStdString();
    const std::vector<H2HTeam> listed = h2hTeamList(ctx().tables().at(slot::echipe), code, 25);
    ASSERT_GE(listed.size(), 2u);
    auto* home = child<QComboBox>(three, "Combo1");
    auto* away = child<QComboBox>(three, "Combo2");
    EXPECT_EQ(home->count(), int(listed.size()));
    EXPECT_EQ(home->currentText().toStdString(), listed[0].name);
    EXPECT_EQ(away->currentText().toStdString(), listed[1].name);
    click(three, "cmdCalculate");
    program.prompter.saves.push_back(h2hFile.string());
    click(three, "cmdexport");
    const std::vector<std::string> h2h = sheetRows(h2hFile);
    ASSERT_EQ(h2h.size(), 7u);
    EXPECT_EQ(h2h[0].substr(0, 20), "season|gamesh|tsrh|t");
    EXPECT_EQ(h2h[1].substr(0, 17), "Season 2018/2019|");
    look(&w, three, "frmtessin_h2h");
  });
  for (const char* name : {"tessin", "tessin0", "tessin1", "tessin2"}) EXPECT_FALSE(ctx().tables().isOpen(slotOf(name)));
  EXPECT_FALSE(program.window->windows().isOpen("frmtessin"));
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
