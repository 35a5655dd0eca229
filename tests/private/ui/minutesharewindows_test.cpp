// The minute-window share windows in the real main window over the small
// generated folder: `frmjuvet` from the home page's chooser, `frmexample04`
// from the home page's button "4". Their controls at opening, the date
// pickers and odds spinners, the grids, a run from the window, the date
// sort sequence across a Calculate, the exports read back by python3-xlrd,
// and a look at both screen sizes.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QTabBar>

#include "private/minuteshare.h"
#include "private/ui/minutesharewindow.h"
#include "private/ui/screentest.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

// Both windows are the same class, MinuteShareWindow, so one fixture and mostly the same checks
// serve them. A flag named `example` picks the window and the values that differ.
class MinuteShareWindows : public ::testing::Test {
 protected:
  MinuteShareWindows() : program("zk-juvet", {1366, 768}) {}

  // Both ways of opening hand over a plain QWidget, so the cast to the window's class is done here
  // once. `run` holds `act` by reference and must therefore be called before this function
  // returns.
  void open(bool example, std::function<void(ui::MinuteShareWindow&)> act) {
    auto run = [&](QWidget& w) {
      auto* screen = qobject_cast<ui::MinuteShareWindow*>(&w);
      // The cast gives null for a window of another class; the ASSERT then leaves before `act`
      // would dereference it.
      ASSERT_TRUE(screen);
      act(*screen);
    };
    if (example) openExampleFromHome(program, "cmdpe04", "frmexample04", run);
    else openWindowFromHome(program, "frmjuvet", run);
  }
  // Items are found by their text, since the two windows' period boxes differ in length. For a
  // text that is not there findText() gives -1, and the ASSERT stops before setCurrentIndex(-1)
  // would clear the box. The caller goes on after such a failure.
  static void choose(QComboBox* box, const char* item) {
    const int i = box->findText(item);
    ASSERT_GE(i, 0) << item;
    box->setCurrentIndex(i);
  }

  zelkor::testing::ProgramWindow program;
};

TEST_F(MinuteShareWindows, BothOpenAtTheirDefaults) {
  for (const bool example : {false, true}) {
    // The trace adds the window's name to any failure below, as the same lines run for both.
    SCOPED_TRACE(example ? "frmexample04" : "frmjuvet");
    open(example, [&](ui::MinuteShareWindow& w) {
      QWidget* p = w.firstPage();
      EXPECT_EQ(w.windowTitle().toStdString(),
                example ? "Hi, this is your private export no.4" : "Hi, this is your private filter!  ");
      EXPECT_TRUE(w.isModal());
      if (example) {
        EXPECT_EQ(w.pgf()->count(), 1);
        EXPECT_FALSE(w.pgf()->tabBar()->isVisible());
      } else {
        EXPECT_EQ(w.pgf()->tabText(2).toStdString(), "My filter 3");
      }
      EXPECT_EQ(w.leagueBox()->currentText(), "All leagues");
      EXPECT_EQ(w.periodBox()->count(), example ? 5 : 6);
      EXPECT_EQ(w.periodBox()->currentText(), "Next 3 days");
      // This reads the last item of each box: index 4 of five for the example, index 5 of six for
      // the other.
      EXPECT_EQ(w.periodBox()->itemText(example ? 4 : 5), example ? "Select" : "Last 7 days");
      EXPECT_EQ(child<QComboBox>(p, "cmbvenue")->currentText(), "Home and away for both teams");
      EXPECT_TRUE(child<QCheckBox>(p, "chkhome")->isChecked());
      EXPECT_TRUE(child<QCheckBox>(p, "chkaway")->isChecked());
      EXPECT_EQ(child<QComboBox>(p, "cmblessh")->currentText(), "less than");
      EXPECT_EQ(child<QComboBox>(p, "cmblinea")->currentText(), "2.5");
      EXPECT_EQ(child<QSpinBox>(p, "spnpercenth")->value(), 75);
      EXPECT_EQ(child<QSpinBox>(p, "spnpercenta")->value(), 70);
      // The example opens with this box checked, which is why the tests that want the unfiltered
      // rows uncheck it before Calculate.
      EXPECT_EQ(child<QCheckBox>(p, "chkkeep")->isChecked(), example);
      if (example) {
        EXPECT_EQ(child<QSpinBox>(p, "spnminuteh")->value(), 1);
        EXPECT_EQ(child<QSpinBox>(p, "spnminuteh2")->value(), 90);
        EXPECT_EQ(child<QSpinBox>(p, "spnminutea2")->value(), 90);
      } else {
        EXPECT_EQ(child<QSpinBox>(p, "spnminuteh")->value(), 80);
        EXPECT_EQ(child<QSpinBox>(p, "spnminutea")->value(), 80);
        // findChild() gives null for a missing widget, and here that is the wanted result: this
        // window has no upper minute for the home side and no odds filter.
        EXPECT_FALSE(p->findChild<QSpinBox*>("spnminuteh2"));
        EXPECT_FALSE(p->findChild<QComboBox*>("cmbodds"));
      }
      const auto& columns = w.grid()->tableModel().columns();
      ASSERT_EQ(columns.size(), example ? 25u : 23u);  // the flag counted
      EXPECT_EQ(columns[3].caption, "Date");
      EXPECT_EQ(columns[7].caption, "Perc. H");
      EXPECT_EQ(columns.back().caption, "Fo");
      if (example) {
        EXPECT_EQ(columns[17].caption, "Goals Home");
        EXPECT_EQ(columns[20].caption, "Place");
      }
      EXPECT_EQ(w.grid()->objectName(), "grdmeciurijuvet");
      EXPECT_EQ(w.grid()->frozenColumns(), 11);
      EXPECT_EQ(w.grid()->headerLines(), 1);
      EXPECT_EQ(w.table()->count(), 0);
    });
  }
}

TEST_F(MinuteShareWindows, ThePickersShowUnderSelectAndTheOddsSpinnersUnderAMarket) {
  open(true, [&](ui::MinuteShareWindow& w) {
    QWidget* p = w.firstPage();
    ASSERT_TRUE(w.firstDate());
    EXPECT_FALSE(w.firstDate()->isVisible());
    choose(w.periodBox(), "Select");
    EXPECT_TRUE(w.firstDate()->isVisible());
    EXPECT_TRUE(w.lastDate()->isVisible());
    choose(w.periodBox(), "Next 7 days");
    EXPECT_FALSE(w.firstDate()->isVisible());
    // "Select" is chosen a second time to show that the pickers come back after having been
    // hidden.
    choose(w.periodBox(), "Select");
    EXPECT_TRUE(w.firstDate()->isVisible());

    auto* odds = child<QComboBox>(p, "cmbodds");
    auto* low = child<QDoubleSpinBox>(p, "spnodds1");
    auto* high = child<QDoubleSpinBox>(p, "spnodds2");
    ASSERT_EQ(odds->count(), 16);
    EXPECT_EQ(odds->currentText(), "Odds filter...");
    EXPECT_EQ(odds->itemText(15), "Under 4.5 odds");
    EXPECT_FALSE(low->isEnabled());
    EXPECT_FALSE(high->isEnabled());
    EXPECT_DOUBLE_EQ(low->value(), 1.00);
    EXPECT_DOUBLE_EQ(high->value(), 3.00);
    choose(odds, "GG odds");
    EXPECT_TRUE(low->isEnabled());
    EXPECT_TRUE(high->isEnabled());
    // The position counts from 1: the unfiltered "Odds filter..." gives 1, as checked below, so 7
    // means the seventh item of the list.
    EXPECT_EQ(w.options().oddsPosition, 7);
    choose(odds, "Odds filter...");
    EXPECT_FALSE(low->isEnabled());
    EXPECT_EQ(w.options().oddsPosition, 1);
  });
}

TEST_F(MinuteShareWindows, TheDateSortNewestOldestNewestAcrossACalculate) {
  open(true, [&](ui::MinuteShareWindow& w) {
    QWidget* p = w.firstPage();
    choose(w.periodBox(), "Next 7 days");
    // Without the filter the run leaves more rows, and the order check needs several days and
    // kick-offs to compare.
    child<QCheckBox>(p, "chkkeep")->setChecked(false);
    w.calculateButton()->click();
    // `t` refers to the window's own table, so `check` also sees the rows of the second Calculate.
    const Table& t = *w.table();
    ASSERT_GT(t.count(), 10);
    // The tester follows the model's signals from here to the end of the lambda, through the sorts
    // and the second Calculate. In Warning mode it logs a broken model rule and does not abort the
    // program.
    QAbstractItemModelTester tester(&w.grid()->tableModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(w.grid()->tableModel().rowCount(), t.count());
    const Field day = t.field("datameci"), kick = t.field("orameci");
    // The rows' days in the grid's order, and each day's kick-offs in order.
    auto check = [&](bool newest) {
      // The record numbers are gathered in the order forEach() visits them, so neighbours in
      // `rows` are neighbours in the current sort.
      std::vector<int> rows;
      t.forEach([&](int r) { rows.push_back(r); });
      for (size_t i = 1; i < rows.size(); ++i) {
        const Date a = t.date(day, rows[i - 1]), b = t.date(day, rows[i]);
        // Within one day the kick-offs rise whichever way the days run. Newest first, the 12th and
        // the 11th with two games each read: 12th early, 12th late, 11th early, 11th late.
        if (a == b) {
          EXPECT_LE(t.str(kick, rows[i - 1]), t.str(kick, rows[i]));
        } else {
          EXPECT_TRUE(newest ? b < a : a < b) << i;
        }
      }
      EXPECT_EQ(w.grid()->tableModel().rowCount(), t.count());
    };
    // Column 3 is the "Date" column. The signal is emitted directly, so the result does not depend
    // on where the header lies on the screen.
    emit w.grid()->headerClicked(3);
    check(true);
    emit w.grid()->headerClicked(3);
    check(false);
    emit w.grid()->headerClicked(1);  // another header sorts nothing
    check(false);
    // The rows stood oldest first before this run, so the next click on the date header is due to
    // give newest first.
    w.calculateButton()->click();
    emit w.grid()->headerClicked(3);
    check(true);
  });
}

TEST_F(MinuteShareWindows, ARunFromTheWindowAndTheExportsOfTheirFields) {
  zelkor::testing::TempDir out("zk-juvet-export");
  for (const bool example : {false, true}) {
    SCOPED_TRACE(example ? "frmexample04" : "frmjuvet");
    open(example, [&](ui::MinuteShareWindow& w) {
      QWidget* p = w.firstPage();
      choose(w.periodBox(), example ? "Next 7 days" : "Last 7 days");
      child<QCheckBox>(p, "chkkeep")->setChecked(false);
      w.calculateButton()->click();
      const Table& t = *w.table();
      // The number is copied because `t` changes with the second run, which is compared with it
      // below.
      const int all = t.count();
      ASSERT_GT(all, 10);
      EXPECT_EQ(w.lastRun().rated, all);
      // Every reached row has its league text; shares lie within 0-100.
      const Field league = t.field("league"), h = t.field("percenth");
      t.forEach([&](int r) {
        EXPECT_NE(t.str(league, r), "");
        EXPECT_GE(t.num(h, r), 0);
        EXPECT_LE(t.num(h, r), 100);
      });
      child<QCheckBox>(p, "chkkeep")->setChecked(true);
      w.calculateButton()->click();
      // The checked box can only take rows away. Equal counts are allowed, since all the rows may
      // pass.
      EXPECT_LE(t.count(), all);

      // The two windows share one folder, so each gets its own file name and the second export
      // cannot be mistaken for the first.
      const Path file = out.path() / (std::string(example ? "example" : "screen") + ".xls");
      program.prompter.saves.push_back(file.string());
      w.exportButton()->click();
      const std::vector<std::string> rows = sheetRows(file);
      // `t` now holds the rows of the filtered run, so the file must match those and not the
      // larger count in `all`.
      ASSERT_EQ(rows.size(), size_t(t.count()) + 1);
      // The example writes 25 fields and the other window 23; the two more are `goalsh` and
      // `goalsa`, placed after `scorp2`.
      EXPECT_EQ(rows[0], example ? "league|sezonul|datamecic|etapa|txtechipa1|place1|percenth|txtechipa2|place2|"
                                   "percenta|cotaa|cotae|cotad|cotao|cotau|scor1|scor2|scorp1|scorp2|goalsh|goalsa|"
                                   "elohomeo|eloawayo|formah|formaa"
                                 : "league|sezonul|datamecic|etapa|txtechipa1|place1|percenth|txtechipa2|place2|"
                                   "percenta|cotaa|cotae|cotad|cotao|cotau|scor1|scor2|scorp1|scorp2|elohomeo|"
                                   "eloawayo|formah|formaa");
    });
  }
}

TEST_F(MinuteShareWindows, LookAt1366And1920) {
  for (const bool example : {false, true})
    open(example, [&](ui::MinuteShareWindow& w) {
      // "Select" brings up the date pickers, so the example's picture includes them.
      choose(w.periodBox(), example ? "Select" : "Last 7 days");
      w.calculateButton()->click();
      look(&w, w.firstPage(), example ? "frmexample04" : "frmjuvet");
    });
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
