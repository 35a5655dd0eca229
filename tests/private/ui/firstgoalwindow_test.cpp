// The first-goal window `frmquilp` in the real main window over the small
// generated folder, from the home page's chooser: its controls at opening
// and their enabling, the team list after a league and after "All leagues",
// the panel's placeholders, captions and colours after a run, a window that
// keeps nothing, the grid, and the export of every field read back by
// python3-xlrd (also before any run).
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QSpinBox>
#include <QStyle>

#include <algorithm>
#include <vector>

#include "data/coretables.h"
#include "platform/text.h"
#include "private/firstgoal.h"
#include "private/ui/firstgoalwindow.h"
#include "private/ui/screentest.h"
#include "support/programapplication.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

using F = FirstGoalFigure;

// Googletest builds a new fixture for each test, so each one starts its own program window and
// reaches the screen through the home page, as a user would.
class FirstGoalWindowScreen : public ::testing::Test {
 protected:
  FirstGoalWindowScreen() : program("zk-quilp", {1366, 768}) {}

  // The cast yields null for a window of another class, and the ASSERT then leaves the lambda
  // before act could dereference it. A failed ASSERT inside act likewise ends only act: the
  // statements after open() in a test would still run.
  void open(std::function<void(ui::FirstGoalWindow&)> act) {
    openWindowFromHome(program, "frmquilp", [&](QWidget& w) {
      auto* screen = qobject_cast<ui::FirstGoalWindow*>(&w);
      ASSERT_TRUE(screen);
      act(*screen);
    });
  }
  static QSpinBox* spin(ui::FirstGoalWindow& w, const char* name) { return child<QSpinBox>(w.firstPage(), name); }

  zelkor::testing::ProgramWindow program;
};

TEST_F(FirstGoalWindowScreen, OpensAtItsDefaultsWithThePlaceholders) {
  open([&](ui::FirstGoalWindow& w) {
    QWidget* p = w.firstPage();
    // The comparison is exact, so the two trailing blanks belong to the title; the same holds for
    // the blank that ends the "Away team " caption below.
    EXPECT_EQ(w.windowTitle().toStdString(), "Hi, this is your private export!  ");
    EXPECT_EQ(w.pgf()->tabText(0).toStdString(), "My filters 1");
    EXPECT_FALSE(w.periodBox());
    EXPECT_EQ(w.teamBox()->count(), 1);
    EXPECT_EQ(w.teamBox()->currentText(), "All teams");
    EXPECT_FALSE(w.teamBox()->isEnabled());
    EXPECT_EQ(w.scorerGroup()->checkedId(), 0);
    EXPECT_EQ(w.scorerGroup()->button(0)->text(), "H or  A");
    EXPECT_EQ(spin(w, "spnmin1")->value(), 1);
    EXPECT_EQ(spin(w, "spnmin2")->value(), 15);
    EXPECT_EQ(spin(w, "spnmin3")->value(), 90);
    EXPECT_EQ(spin(w, "spnrankh2")->value(), 24);
    for (const char* name : {"spnscor1", "spnscor2", "spnmin3", "spnrankh1", "spnranka2"})
      EXPECT_FALSE(spin(w, name)->isEnabled()) << name;
    EXPECT_FALSE(child<QLabel>(p, "lblminute")->isEnabled());
    EXPECT_FALSE(child<QLabel>(p, "lblrankh")->isEnabled());
    EXPECT_EQ(w.totalLabel()->text().toStdString(), "Statistics:     0 games.");
    // Until a run the captions show a fixed 999 (100%), not a count. A run that keeps nothing
    // shows zeros instead, so the two states can be told apart.
    EXPECT_EQ(w.figureLabel(F::Home)->text().toStdString(), "Home win:  999 (100%)");
    EXPECT_EQ(w.figureLabel(F::DrawHt)->text().toStdString(), "Draw:  999 (100%)");
    EXPECT_EQ(w.figureLabel(F::Under15Ht)->text().toStdString(), "1.5 ht :  999 (100%)");
    EXPECT_EQ(w.figureLabel(F::CsOther)->text().toStdString(), "Oth. :  999 (100%)");
    EXPECT_EQ(w.figureLabel(F::NextAway)->text().toStdString(), "Away team :  999 (100%)");
    EXPECT_FALSE(w.figureLabel(F::NextHome)->isEnabled());
    EXPECT_FALSE(child<QLabel>(p, "lblnext")->isEnabled());
    const auto& columns = w.grid()->tableModel().columns();
    // ASSERT rather than EXPECT, because the lines below index columns 7 and 19 and would read
    // past the end of a shorter list.
    ASSERT_EQ(columns.size(), 21u);
    EXPECT_EQ(columns[7].caption, "Away team ");
    EXPECT_EQ(columns[19].caption, "Result");
    EXPECT_EQ(w.grid()->objectName(), "grdmeciuriquilp");
    EXPECT_EQ(w.grid()->frozenColumns(), 9);
    EXPECT_EQ(w.table()->count(), 0);

    // The check boxes enable their parts; disabled spinners keep their values.
    child<QCheckBox>(p, "chkscore")->setChecked(true);
    EXPECT_TRUE(spin(w, "spnmin3")->isEnabled());
    EXPECT_TRUE(child<QLabel>(p, "lblminute")->isEnabled());
    // 45 differs from the opening value 90, so finding it after the box is cleared shows that
    // disabling does not reset the spinner.
    spin(w, "spnmin3")->setValue(45);
    child<QCheckBox>(p, "chkscore")->setChecked(false);
    EXPECT_FALSE(spin(w, "spnmin3")->isEnabled());
    EXPECT_EQ(spin(w, "spnmin3")->value(), 45);
    child<QCheckBox>(p, "chkrank")->setChecked(true);
    EXPECT_TRUE(spin(w, "spnranka1")->isEnabled());
    EXPECT_TRUE(child<QLabel>(p, "lblranka")->isEnabled());
  });
}

TEST_F(FirstGoalWindowScreen, TheTeamListFollowsTheLeague) {
  open([&](ui::FirstGoalWindow& w) {
    // These are the program's live tables, not copies. The edits to the teams must come before a
    // league is chosen, because choosing it fills the team list.
    const Table& leagues = program.window->context().tables().at(slot::campionate);
    Table& teams = program.window->context().tables().at(slot::echipe);
    // Records count from 1. The first two leagues are expected at entries 4 and 5 of the league
    // box, with entry 0 standing for all leagues.
    const std::string first = leagues.str(leagues.field("cod"), 1), second = leagues.str(leagues.field("cod"), 2);
    // The small folder's clubs have no season 19: give a few of the first
    // league's country that division there.
    const Field code = teams.field("codechipa"), sezoane = teams.field("sezoane");
    int given = 0;
    teams.forEach([&](int r) {
      // The first two characters of a club's code and of a league's code give the country. The
      // return skips only this record; forEach still visits the rest, which the cap of eight then
      // turns away.
      if (given == 8 || teams.str(code, r).substr(0, 2) != first.substr(0, 2)) return;
      std::string s = teams.str(sezoane, r);
      // The string holds one character per season, so season 19 sits at index 18. Padding with '0'
      // guarantees that the index exists even for a short or empty value. With a league code
      // ending in '1', the club gets '1' there.
      s.resize(60, '0');
      s[18] = first.back();
      teams.setStr(sezoane, r, s);
      ++given;
    });
    w.leagueBox()->setCurrentIndex(4);
    ASSERT_EQ(w.leagueCode(), first);
    EXPECT_TRUE(w.teamBox()->isEnabled());
    EXPECT_EQ(w.teamBox()->currentText(), "All teams");
    const auto firstTeams = firstGoalTeams(teams, first);
    // Guards firstTeams[0] below and makes sure the comparison runs on a real list, which the
    // clubs edited above provide.
    ASSERT_GT(firstTeams.size(), 5u);
    // The extra one is the "All teams" entry, which keeps index 0 and pushes the first club to
    // index 1.
    EXPECT_EQ(w.teamBox()->count(), int(firstTeams.size()) + 1);
    EXPECT_EQ(w.teamBox()->itemText(1).toStdString(), firstTeams[0].name);
    w.leagueBox()->setCurrentIndex(5);
    ASSERT_EQ(w.leagueCode(), second);
    const auto secondTeams = firstGoalTeams(teams, second);
    // Going straight from one league to another must replace the clubs: if they were appended, the
    // count would also include those of the first league.
    EXPECT_EQ(w.teamBox()->count(), int(secondTeams.size()) + 1);
    if (!secondTeams.empty()) {
      EXPECT_EQ(w.teamBox()->itemText(1).toStdString(), secondTeams[0].name);
    }
    EXPECT_EQ(w.teamBox()->currentText(), "All teams");
    w.teamBox()->setCurrentIndex(1);
    // With no clubs in the second league there is no entry 1 to select, and the options must then
    // carry an empty team code.
    EXPECT_EQ(w.options().team, secondTeams.empty() ? "" : secondTeams[0].code);
    w.leagueBox()->setCurrentIndex(0);
    EXPECT_EQ(w.teamBox()->count(), 1);
    EXPECT_FALSE(w.teamBox()->isEnabled());
  });
}

TEST_F(FirstGoalWindowScreen, ARunSetsTheCaptionsAndColoursAndAnEmptyWindowSetsZeros) {
  zelkor::testing::TempDir out("zk-quilp-export");
  open([&](ui::FirstGoalWindow& w) {
    // Before any run the export holds the field names alone.
    const Path before = out.path() / "before.xls";
    // The answer to the save prompt is queued before the click, because click() runs its handlers
    // before it returns.
    program.prompter.saves.push_back(before.string());
    w.exportButton()->click();
    std::string names;
    // Joins the field names in the form sheetRows gives a row, with the bar before every name but
    // the first: a, b, c become "a|b|c".
    for (const FieldDef& f : w.table()->schema()) names += (names.empty() ? "" : "|") + f.name;
    EXPECT_EQ(sheetRows(before), std::vector<std::string>{names});

    // The small folder holds few games of the screen's seasons: the whole game.
    spin(w, "spnmin2")->setValue(90);
    w.calculateButton()->click();
    // The reference is taken once and read again after the second run, so the window has to refill
    // this same table and not put another in its place.
    const Table& t = *w.table();
    const FirstGoalFigures& f = w.lastRun().figures;
    ASSERT_GT(f.total, 20);
    EXPECT_EQ(t.count(), f.total);
    // The tester checks the model now and again on its change signals. It stays alive through the
    // second run, so emptying the grid is covered too; in this mode it reports through Qt
    // warnings, not as test failures.
    QAbstractItemModelTester tester(&w.grid()->tableModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(w.grid()->tableModel().rowCount(), f.total);
    EXPECT_EQ(w.totalLabel()->text().toStdString(), totalGamesCaption(f.total));
    EXPECT_EQ(f.count(F::Under05), 0);
    EXPECT_EQ(f.count(F::Over05), f.total);
    for (int i = 0; i < kFirstGoalFigures; ++i) {
      const F x = F(i);
      QLabel* l = w.figureLabel(x);
      EXPECT_EQ(l->text().toStdString(), firstGoalCaption(x, f));
      const double pct = f.percent(x);
      const QColor c = l->palette().color(QPalette::WindowText);
      // The first threshold reached decides, and each bound belongs to the higher colour: 70 is
      // green, 65 orange, 50 yellow, 49.9 black. Bold starts at the lowest threshold, so every
      // coloured caption is bold.
      const QColor want = pct >= 70 ? QColor(0, 128, 0) : pct >= 60 ? QColor(255, 128, 64)
                          : pct >= 50                  ? QColor(255, 255, 0)
                                                       : QColor(0, 0, 0);
      EXPECT_EQ(c, want) << firstGoalLabel(x).name;
      EXPECT_EQ(l->font().bold(), pct >= 50) << firstGoalLabel(x).name;
    }
    // Over 0.5 is every kept game: 100 %, green and bold.
    EXPECT_TRUE(w.figureLabel(F::Over05)->font().bold());

    const Path file = out.path() / "quilp.xls";
    program.prompter.saves.push_back(file.string());
    w.exportButton()->click();
    const std::vector<std::string> rows = sheetRows(file);
    ASSERT_EQ(rows.size(), size_t(t.count()) + 1);
    EXPECT_EQ(rows[0], names);

    // From 20 to 10 is an empty range, so no game can qualify whatever the folder holds.
    spin(w, "spnmin1")->setValue(20);
    spin(w, "spnmin2")->setValue(10);
    w.calculateButton()->click();
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(w.totalLabel()->text().toStdString(), "Statistics:     0 games.");
    // With a total of zero the percentage must still come out as 0.00, with no division by zero
    // showing in the caption.
    EXPECT_EQ(w.figureLabel(F::Home)->text().toStdString(), "Home win:     0 ( 0.00%)");
    // This label was bold and green after the first run, so the second run has to clear the old
    // style as well as the text.
    EXPECT_FALSE(w.figureLabel(F::Over05)->font().bold());
    EXPECT_EQ(w.figureLabel(F::Over05)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  });
}

// The team names as wide as the folder's longest (held to a quarter of
// the grid) and whole on hover, with the nine columns that stay in place:
// all nine at 1920; at 1366, where the frozen part's cap (GridView) holds
// fewer, the wider names take no frozen column that the declared 140 px
// would have kept.
TEST_F(FirstGoalWindowScreen, TeamNamesWholeBesideTheNineFrozenColumns) {
  open([&](ui::FirstGoalWindow& w) {
    spin(w, "spnmin2")->setValue(90);
    w.calculateButton()->click();
    zelkor::ui::GridView* g = w.grid();
    const zelkor::ui::TableModel& m = g->tableModel();
    ASSERT_GT(m.rowCount(), 20);
    ASSERT_EQ(g->frozenColumns(), 9);
    // The games kept are national sides: the first one's home side gets
    // the folder's widest club name.
    const Table& teams = program.window->context().tables().at(slot::echipe);
    std::string widest;
    teams.forEach([&](int r) {
      const std::string name(text::trim(teams.raw(teams.field("nume"), r)));
      // Width is measured in pixels, since in a proportional font the name with the most letters
      // need not be the widest. On a tie the earlier name stays.
      if (g->fontMetrics().horizontalAdvance(QString::fromStdString(name)) >
          g->fontMetrics().horizontalAdvance(QString::fromStdString(widest)))
        widest = name;
    });
    // recordAt translates grid row 0 into its record number in the table, since rows and records
    // are numbered separately.
    w.table()->setStr(w.table()->field("txtechipa1"), m.recordAt(0), widest);
    // The blank space on each side of a cell's text, counted twice below: with a margin of 3, a
    // name 150 px wide needs 156.
    const int textMargin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    for (int width : {1366, 1920}) {
      SCOPED_TRACE(width);
      w.setWindowState(Qt::WindowNoState);
      w.resize(width, width == 1366 ? 768 : 1080);
      // Lets the pending resize and layout events run, so that the widths read below belong to the
      // new size.
      QApplication::processEvents();
      int wider = 0;
      for (const char* field : {"txtechipa1", "txtechipa2"}) {
        const int column = m.columnOf(field);
        ASSERT_GE(column, 0);
        // For a viewport of 1300 px the quarter is 325: a longest name of 210 gives 210, one of
        // 400 is held to 325, and one of 100 is raised to 140.
        EXPECT_EQ(g->columnWidth(column), std::max(140, std::min(w.longestTeamName(), g->viewport()->width() / 4)));
        for (int row = 0; row < m.rowCount(); ++row) {
          const QString name = m.data(m.index(row, column), Qt::DisplayRole).toString().trimmed();
          EXPECT_EQ(m.data(m.index(row, column), Qt::ToolTipRole).toString(), name);
          const int needed = g->fontMetrics().horizontalAdvance(name) + 2 * textMargin;
          EXPECT_LE(needed, g->columnWidth(column)) << name.toStdString();
          // Adds one for each name that would not fit the declared width. The check after the
          // loops needs at least one, or the comparison with 140 px would prove nothing.
          wider += needed > 140;
        }
      }
      EXPECT_GT(wider, 0) << "the folder has names wider than 140 px";
      const int frozen = g->frozenShown();
      if (width == 1920) {
        EXPECT_EQ(frozen, 9);
      }
      // The same grid with the declared widths holds no more.
      std::vector<int> kept;
      for (const char* field : {"txtechipa1", "txtechipa2"}) {
        kept.push_back(g->columnWidth(m.columnOf(field)));
        g->setColumnWidth(m.columnOf(field), 140);
      }
      // Setting the count again after changing widths makes the grid work out anew how many frozen
      // columns fit.
      g->setFrozenColumns(9);
      EXPECT_EQ(g->frozenShown(), frozen);
      for (const char* field : {"txtechipa1", "txtechipa2"}) {
        // Widths are put back in the order they were saved, taken from the front, so each column
        // gets its own again before the next window size.
        g->setColumnWidth(m.columnOf(field), kept.front());
        kept.erase(kept.begin());
      }
      g->setFrozenColumns(9);
    }
  });
}

TEST_F(FirstGoalWindowScreen, LookAt1366And1920) {
  open([&](ui::FirstGoalWindow& w) {
    // Runs with the opening filters, minutes 1 to 15, so the pictures show the panel with computed
    // captions in place of the placeholders.
    w.calculateButton()->click();
    look(&w, w.firstPage(), "frmquilp");
  });
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
