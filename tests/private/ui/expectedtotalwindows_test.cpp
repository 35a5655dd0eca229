// The expected-total windows in the real main window over the small
// generated folder: `frmostrug` from the home page's chooser (its row and
// Yes), `frmexample05` from the home page's button "5". Their controls at
// opening, a Calculate over a fortnight, the colours by `c`, `c1` and
// `c2`, the date sort across a Calculate, the flagged rows exported in the
// present order (18 and 23 columns, read back by python3-xlrd), the streak
// page's run into `relvat` leaving `ostrug` and the grid alone, and its
// Return closing the window.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QKeyEvent>
#include <QRadioButton>

#include "data/coretables.h"
#include "platform/text.h"
#include "private/expectedtotal.h"
#include "private/relvat.h"
#include "private/screentables.h"
#include "private/ui/expectedtotalwindow.h"
#include "private/ui/myfilterspage.h"
#include "private/ui/screentest.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

// gtest builds this fixture anew for each test, so a queued answer, a return value or an open
// window of one test does not reach the next. The tests get at the screens through `open`, which
// goes by the home page.
class ExpectedTotalWindows : public ::testing::Test {
 protected:
  ExpectedTotalWindows() : program("zk-ostrug", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }

  // The checks run inside `act`, while the window is still open; code after `open` sees what the
  // closed window left behind. The ASSERT in `run` leaves just that lambda: a window of another
  // type fails the test and `act` is not called.
  void open(bool example, std::function<void(ui::ExpectedTotalWindow&)> act) {
    auto run = [&](QWidget& w) {
      auto* screen = qobject_cast<ui::ExpectedTotalWindow*>(&w);
      ASSERT_TRUE(screen);
      act(*screen);
    };
    if (example) openExampleFromHome(program, "cmdpe05", "frmexample05", run);
    else openWindowFromHome(program, "frmostrug", run);
  }
  // A fortnight of the small folder's games that ends today.
  void fortnight(ui::ExpectedTotalWindow& w) {
    // The range hangs on the last day the window itself chose, not on the clock. With a last day
    // of 4 March 2025 the first becomes 18 February 2025.
    const QDate today = w.lastDay()->date();
    w.firstDay()->setDate(today.addDays(-14));
  }

  zelkor::testing::ProgramWindow program;
};

TEST_F(ExpectedTotalWindows, BothOpenAtTheirDefaults) {
  zelkor::testing::TempDir out("zk-ostrug-empty");
  for (const bool example : {false, true}) {
    SCOPED_TRACE(example ? "frmexample05" : "frmostrug");
    // Seeded with a value, so that the empty string expected after opening can come from nothing
    // but the opening itself.
    ctx().state().pages.vpreturn = "h2h";
    open(example, [&](ui::ExpectedTotalWindow& w) {
      EXPECT_EQ(w.windowTitle().toStdString(), "Hi, this is your private filter!  ");
      EXPECT_TRUE(w.isModal());
      EXPECT_EQ(ctx().state().pages.vpreturn, "");
      // The example window has the first page alone and so a null `streakPage()`. The count is
      // asserted before the tab texts are read by index.
      ASSERT_EQ(w.pgf()->count(), example ? 1 : 2);
      EXPECT_EQ(w.pgf()->tabText(0).toStdString(), "My export");
      if (!example) { EXPECT_EQ(w.pgf()->tabText(1).toStdString(), "My export 2"); }
      EXPECT_EQ(bool(w.streakPage()), !example);
      EXPECT_EQ(w.leagueBox()->currentText(), "All leagues");
      EXPECT_EQ(w.leagueBox()->itemText(3), "My leagues 3");
      EXPECT_DOUBLE_EQ(w.totalSpinner()->value(), 3.5);
      EXPECT_DOUBLE_EQ(w.powerSpinner()->value(), 3.7);
      EXPECT_DOUBLE_EQ(w.totalSpinner()->maximum(), 10);
      EXPECT_DOUBLE_EQ(w.powerSpinner()->singleStep(), 0.1);
      EXPECT_EQ(w.homeAwayOption()->checkedId(), 1);
      EXPECT_EQ(w.homeAwayOption()->button(2)->text(), "Only home/away games (home vs away)");
      EXPECT_EQ(w.firstDay()->date(), w.lastDay()->date());
      EXPECT_EQ(w.table()->count(), 0);
      const auto& columns = w.grid()->tableModel().columns();
      // Asserted, because the checks below index up to 20 and a shorter list would be read past
      // its end.
      ASSERT_EQ(columns.size(), 21u);
      EXPECT_EQ(columns[4].caption, "R");
      EXPECT_EQ(columns[7].caption, "Result");
      EXPECT_EQ(columns[14].caption, "SPPH+ SPPA");
      EXPECT_EQ(columns[20].caption, "Received Away");
      EXPECT_EQ(w.grid()->objectName(), "grdmeciuri");
      // Reversed dates list nothing; the export then writes the header row alone.
      w.firstDay()->setDate(w.lastDay()->date().addDays(1));
      // With the first day one day after the last, the run must end normally with an empty table
      // rather than swap the dates or fail.
      w.calculateButton()->click();
      EXPECT_EQ(w.table()->count(), 0);
      // Both passes share one folder. A name of its own for each keeps the second pass from
      // reading the sheet the first one wrote.
      const Path file = out.path() / (std::string(example ? "example" : "screen") + "-empty.xls");
      // The path is queued before the click because the save dialog takes its answer from this
      // list while the click is still running.
      program.prompter.saves.push_back(file.string());
      w.exportButton()->click();
      const std::vector<std::string> sheet = sheetRows(file);
      ASSERT_EQ(sheet.size(), 1u);
      EXPECT_EQ(sheet[0].substr(0, 15), "country|league|");
      EXPECT_EQ(program.prompter.toldLines().back(), "Export.: Seems to be OK!");
    });
    EXPECT_EQ(ctx().state().pages.vpreturn, "") << "closed without an answer";
  }
}

TEST_F(ExpectedTotalWindows, ColoursSortAndExportOfTheFlaggedRows) {
  zelkor::testing::TempDir out("zk-ostrug-export");
  for (const bool example : {false, true}) {
    SCOPED_TRACE(example ? "frmexample05" : "frmostrug");
    open(example, [&](ui::ExpectedTotalWindow& w) {
      fortnight(w);
      w.totalSpinner()->setValue(2.5);
      w.powerSpinner()->setValue(2.0);
      w.calculateButton()->click();
      const Table& t = *w.table();
      // The colour and sort loops below compare nothing on an empty table and next to nothing on a
      // short one, so a fair number of rows is required first.
      ASSERT_GT(t.count(), 20);
      // The tester lives to the end of the lambda and so watches the model through the sorts and
      // the second Calculate too. In Warning mode it logs a breach, as gtest would not see a
      // QtTest failure.
      QAbstractItemModelTester tester(&w.grid()->tableModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
      const auto& model = w.grid()->tableModel();
      ASSERT_EQ(model.rowCount(), t.count());
      EXPECT_EQ(w.grid()->currentRecord(), model.recordAt(0));
      const int totalCol = model.columnOf("total"), powerCol = model.columnOf("spph_sppa"),
                teamCol = model.columnOf("hometeam");
      const Field c = t.field("c"), c1 = t.field("c1"), c2 = t.field("c2");
      int flagged = 0, onlyFirst = 0;
      for (int row = 0; row < model.rowCount(); ++row) {
        // A grid row is not a table record: after a sort, row 0 may show record 17. The model
        // gives the record, and the flags are read from there.
        const int rec = model.recordAt(row);
        auto colour = [&](int col) { return model.data(model.index(row, col), Qt::BackgroundRole).value<QColor>(); };
        auto green = [](bool on) { return on ? QColor(182, 250, 131) : QColor(255, 255, 255); };
        EXPECT_EQ(colour(teamCol), green(t.num(c, rec) == 1));
        EXPECT_EQ(colour(totalCol), green(t.num(c1, rec) == 1));
        EXPECT_EQ(colour(powerCol), green(t.num(c2, rec) == 1));
        flagged += t.num(c, rec) == 1;
        // Rows with `c1` set and `c2` clear show that the two cells are coloured apart: there the
        // total is green and the power cell white. Without such a row, a grid that painted both
        // from one flag could pass.
        onlyFirst += t.num(c1, rec) == 1 && t.num(c2, rec) == 0;
      }
      EXPECT_GT(flagged, 0);
      EXPECT_GT(onlyFirst, 0);

      // The date sort: ascending, descending, then after a Calculate ascending again.
      const Field datameci = t.field("datameci"), orameci = t.field("orameci");
      // A DBF date is year, month and day in eight digits, so comparing the joined text compares
      // time: 20250301 comes before 20250302, and the hour decides only within one day.
      auto key = [&](int rec) { return t.date(datameci, rec).toDbf() + t.str(orameci, rec); };
      auto sorted = [&](bool ascending) {
        for (int row = 1; row < model.rowCount(); ++row) {
          const std::string a = key(model.recordAt(row - 1)), b = key(model.recordAt(row));
          // Equal keys pass in both directions, so games that start at the same time may stand in
          // either order.
          if (ascending ? a > b : a < b) return false;
        }
        return true;
      };
      const int dateCol = model.columnOf("date");
      emit w.grid()->headerClicked(dateCol);
      EXPECT_TRUE(sorted(true));
      emit w.grid()->headerClicked(dateCol);
      EXPECT_TRUE(sorted(false));
      EXPECT_EQ(w.grid()->currentRecord(), model.recordAt(0));
      w.calculateButton()->click();
      EXPECT_TRUE(w.nextSortAscending());
      emit w.grid()->headerClicked(dateCol);
      EXPECT_TRUE(sorted(true));
      // This click leaves the grid descending, and that is the order the export below is taken in.
      emit w.grid()->headerClicked(dateCol);
      EXPECT_TRUE(sorted(false));

      // The export: the flagged rows in the grid's order.
      const Path file = out.path() / (std::string(example ? "example" : "screen") + ".xls");
      program.prompter.saves.push_back(file.string());
      w.exportButton()->click();
      const std::vector<std::string> rows = sheetRows(file);
      // `flagged` was counted before the second Calculate. Dates and limits have not changed
      // since, so the count still holds; the extra row is the header.
      ASSERT_EQ(rows.size(), size_t(flagged) + 1);
      const auto& fields = example ? std::vector<std::string_view>(kExample05ExportFields.begin(),
                                                                   kExample05ExportFields.end())
                                   : std::vector<std::string_view>(kOstrugExportFields.begin(),
                                                                   kOstrugExportFields.end());
      std::string names;
      for (std::string_view f : fields) names += (names.empty() ? "" : "|") + std::string(f);
      EXPECT_EQ(rows[0], names);
      // Read after the last sort, so that the order matches the sheet's and `order[i]` belongs to
      // sheet row i + 1.
      const std::vector<int> order = flaggedRows(t);
      const Field home = t.field("hometeam");
      for (size_t i = 0; i < order.size(); ++i) {
        const std::string& line = rows[i + 1];
        size_t at = 0;
        // Three steps past a separator put `at` on the fourth cell. In "A|B|2025|Home|x" it goes
        // 0, 2, 4, 9, and the text up to the next bar is "Home". Both field lists must therefore
        // keep `hometeam` fourth.
        for (int k = 0; k < 3; ++k) at = line.find('|', at) + 1;
        EXPECT_EQ(line.substr(at, line.find('|', at) - at), text::trim(t.str(home, order[i]))) << i;
      }
    });
  }
}

TEST_F(ExpectedTotalWindows, EscAndYesKeepTheRowsNotReachedEmptyAndUnflagged) {
  open(true, [&](ui::ExpectedTotalWindow& w) {
    fortnight(w);
    // With both limits at 0, the total of 0 in an empty row is not below its limit. A run that
    // judged the rows it had not reached could then flag them, which the check of `c` would show.
    w.totalSpinner()->setValue(0);
    w.powerSpinner()->setValue(0);
    program.prompter.answers = {true};
    // Delivered while the run polls, after Esc is armed.
    QCoreApplication::postEvent(w.grid(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // Posted events wait in the queue until the run processes events; sent ones would arrive
    // before the click. Qt owns a posted event and deletes it, hence the bare `new`.
    QCoreApplication::postEvent(w.grid(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    w.calculateButton()->click();
    EXPECT_EQ(program.prompter.askedLines(),
              std::vector<std::string>{"Are you sure?: Are you sure you want to stop the process?"});
    ASSERT_TRUE(w.lastRun().stopped);
    const Table& t = *w.table();
    ASSERT_EQ(t.count(), w.lastRun().listed);
    // At least one row must be left unreached, or the loop below would check nothing.
    ASSERT_LT(w.lastRun().reached, t.count());
    const Field league = t.field("league"), total = t.field("total"), c = t.field("c");
    int r = 0;
    t.forEach([&](int rec) {
      // Skips the rows the run finished. With `reached` at 2, the calls with r = 0 and 1 return
      // and the checks start at the third row.
      if (r++ < w.lastRun().reached) return;
      EXPECT_EQ(t.str(league, rec), "");
      EXPECT_EQ(t.num(total, rec), 0);
      EXPECT_EQ(t.num(c, rec), 0);
    });
    EXPECT_TRUE(w.isVisible());
  });
}

TEST_F(ExpectedTotalWindows, TheStreakPageWritesRelvatAndLeavesThePageOneAlone) {
  zelkor::testing::TempDir out("zk-ostrug-relvat");
  open(false, [&](ui::ExpectedTotalWindow& w) {
    fortnight(w);
    w.calculateButton()->click();
    // Table and grid are counted before the streak run, to be compared after it: both runs live in
    // one window but must not share rows.
    const int rows = w.table()->count();
    ASSERT_GT(rows, 0);
    const int gridRows = w.grid()->tableModel().rowCount();
    ui::MyFiltersPage* p = w.streakPage();
    ASSERT_TRUE(p);
    // The streak page has dates of its own. Its range starts 30 days before page one's, that is 44
    // days before the last day.
    p->firstDate()->setDate(w.firstDay()->date().addDays(-30));
    // `findChild` gives null for a name the page lacks and the call through it would crash, so a
    // spinner renamed on the page must be renamed here as well.
    for (const char* name : {"spnhome1goals", "spnaway1goals", "spnhome2games1", "spnaway3games1", "spnaway4games1",
                             "spnaway2goals"})
      w.page(1)->findChild<zelkor::ui::SpinBox*>(name)->setValue(0);
    const Path file = out.path() / "relvat.xls";
    program.prompter.saves.push_back(file.string());
    child<QPushButton>(w.page(1), "cmdsave")->click();
    const std::vector<std::string> sheet = sheetRows(file);
    ASSERT_GT(sheet.size(), 1u);
    const ScreenTable relvat(ctx().tables(), tbl::relvat);
    // The table holds the games without a header, the sheet one header row more: 12 records make
    // 13 rows.
    EXPECT_EQ(size_t(relvat->count()) + 1, sheet.size());
    EXPECT_EQ(w.table()->count(), rows);
    EXPECT_EQ(w.grid()->tableModel().rowCount(), gridRows);
    EXPECT_EQ(child<QPushButton>(w.page(1), "cmdcancel")->text(), "Return");
    child<QPushButton>(w.page(1), "cmdcancel")->click();
    EXPECT_FALSE(w.isVisible());
  });
}

TEST_F(ExpectedTotalWindows, LookAt1366And1920) {
  open(false, [&](ui::ExpectedTotalWindow& w) {
    fortnight(w);
    w.calculateButton()->click();
    look(&w, w.firstPage(), "frmostrug");
    // Qt shows just the current page of a tab widget, so the second page must be made current
    // before its picture is taken.
    w.pgf()->setCurrentIndex(1);
    look(&w, w.page(1), "frmostrug_page2");
  });
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
