// The percentages windows in the real main window over the small generated
// folder: `frmkemro` from the home page's chooser (its row and Yes),
// `frmexample06` from the home page's button "6". Their controls at
// opening, the grid (the flag and 54 columns, 5 frozen, two-line headers,
// the twenty columns of figures never computed empty, Qt's model tester
// over it), "All current season" and a filter computed from the window, no
// row actions, and the export of every field read back by python3-xlrd.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "private/percentages.h"
#include "private/ui/percentageswindow.h"
#include "private/ui/screentest.h"
#include "support/programapplication.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

class PercentagesWindows : public ::testing::Test {
 protected:
  PercentagesWindows() : program("zk-kemro", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }

  void open(bool example, std::function<void(ui::PercentagesWindow&)> act) {
    if (!example) {
      openWindowFromHome(program, "frmkemro", [&](QWidget& w) {
        auto* screen = qobject_cast<ui::PercentagesWindow*>(&w);
        ASSERT_TRUE(screen);
        act(*screen);
      });
      return;
    }
    openExampleFromHome(program, "cmdpe06", "frmexample06", [&](QWidget& w) {
      auto* screen = qobject_cast<ui::PercentagesWindow*>(&w);
      ASSERT_TRUE(screen);
      act(*screen);
    });
  }
  static void choose(QComboBox* box, const char* item) { box->setCurrentIndex(box->findText(item)); }

  zelkor::testing::ProgramWindow program;
};

TEST_F(PercentagesWindows, BothOpenAtTheirDefaultsWithTheFiftyFiveColumnGrid) {
  for (const bool example : {false, true}) {
    SCOPED_TRACE(example ? "frmexample06" : "frmkemro");
    open(example, [&](ui::PercentagesWindow& w) {
      EXPECT_EQ(w.windowTitle().toStdString(), "Hi, this is your private filter!  ");
      EXPECT_TRUE(w.isModal());
      EXPECT_EQ(w.pgf()->tabText(0).toStdString(), "My filter 1");
      EXPECT_EQ(w.leagueBox()->currentText(), "All leagues");
      if (example) { EXPECT_EQ(w.leagueBox()->maxVisibleItems(), 25); }
      ASSERT_EQ(w.periodBox()->count(), 7);
      EXPECT_EQ(w.periodBox()->currentText(), "Next 3 days");
      EXPECT_EQ(w.periodBox()->itemText(6), "All current season");
      ASSERT_EQ(w.filterBox()->count(), 3);
      EXPECT_EQ(w.filterBox()->currentText(), "No filter");
      EXPECT_EQ(w.filterBox()->itemText(1), "1st half over 0.5 H+A >180");
      EXPECT_EQ(child<QLabel>(w.firstPage(), "lblfilter")->text(), "Filters:");
      EXPECT_FALSE(w.headToHeadButton());
      EXPECT_EQ(w.table()->count(), 0);
      const auto& columns = w.grid()->tableModel().columns();
      ASSERT_EQ(columns.size(), 55u);
      EXPECT_EQ(columns[4].caption, "Away team ");
      EXPECT_EQ(columns[33].caption, "Home   0 2.5");
      EXPECT_EQ(columns[54].caption, "Away >2 SH");
      EXPECT_EQ(w.grid()->objectName(), "grdmeciurikemro");
      EXPECT_EQ(w.grid()->frozenColumns(), 5);
      EXPECT_EQ(w.grid()->headerLines(), 2);
    });
  }
}

TEST_F(PercentagesWindows, AllCurrentSeasonAndAFilterFromTheWindowThenExportEveryField) {
  zelkor::testing::TempDir out("zk-kemro-export");
  for (const bool example : {false, true}) {
    SCOPED_TRACE(example ? "frmexample06" : "frmkemro");
    open(example, [&](ui::PercentagesWindow& w) {
      choose(w.periodBox(), "All current season");
      w.calculateButton()->click();
      const Table& t = *w.table();
      const int all = t.count();
      ASSERT_GT(all, 50);
      QAbstractItemModelTester tester(&w.grid()->tableModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
      const auto& model = w.grid()->tableModel();
      EXPECT_EQ(model.rowCount(), all);
      // The captions of figures never computed stand over empty cells.
      int empty = 0;
      for (size_t c = 0; c < model.columns().size(); ++c)
        if (model.columns()[c].field.name.empty() && !model.columns()[c].flags) {
          ++empty;
          EXPECT_EQ(model.data(model.index(0, int(c)), Qt::DisplayRole).toString(), "") << c;
        }
      EXPECT_EQ(empty, 20);
      EXPECT_NE(model.data(model.index(0, model.columnOf("gamesh")), Qt::DisplayRole).toString(), "");
      // The example measures the program's current season, the screen its
      // own: the two lists differ in the small folder's 2025.
      EXPECT_EQ(w.lastRun().listed, all);

      choose(w.filterBox(), "1st half over 0.5 H+A >180");
      w.calculateButton()->click();
      EXPECT_LT(t.count(), all);
      const Field h = t.field("gamesh"), a = t.field("gamesa");
      t.forEach([&](int r) {
        EXPECT_GT(t.num(h, r), 0);
        EXPECT_GT(t.num(a, r), 0);
      });

      const Path file = out.path() / (std::string(example ? "example" : "screen") + ".xls");
      program.prompter.saves.push_back(file.string());
      w.exportButton()->click();
      const std::vector<std::string> rows = sheetRows(file);
      ASSERT_EQ(rows.size(), size_t(t.count()) + 1);
      std::string names;
      for (const FieldDef& f : t.schema()) names += (names.empty() ? "" : "|") + f.name;
      EXPECT_EQ(rows[0], names);
    });
  }
}

TEST_F(PercentagesWindows, LookAt1366And1920) {
  open(false, [&](ui::PercentagesWindow& w) {
    choose(w.periodBox(), "Last 7 days");
    w.calculateButton()->click();
    look(&w, w.firstPage(), "frmkemro");
  });
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
