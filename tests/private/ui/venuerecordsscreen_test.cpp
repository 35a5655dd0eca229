// The venue-record filter `frmpelmar` in the real main window over the
// small generated folder, opened from the home page's chooser: its
// controls at opening, the 91-column grid, a run whose rows fill in as it
// goes, the 90-field export read back by python3-xlrd, and a look at both
// screen sizes.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDateEdit>

#include "private/ui/screentest.h"
#include "private/ui/venuerecordswindow.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

// Each test gets its own program window. The screen has a single route from the home page, and
// open() hands it to the test already cast to its type, or fails without calling the test's
// function.
class VenueRecordsScreen : public ::testing::Test {
 protected:
  VenueRecordsScreen() : program("zk-pelmar", {1366, 768}) {}
  void open(std::function<void(ui::VenueRecordsWindow&)> act) {
    openWindowFromHome(program, "frmpelmar", [&](QWidget& w) {
      auto* screen = qobject_cast<ui::VenueRecordsWindow*>(&w);
      ASSERT_TRUE(screen);
      act(*screen);
    });
  }
  // An item that is not in the box gives index -1, which clears the selection without failing
  // here, so a mistyped caption shows only in later checks.
  static void choose(QComboBox* box, const char* item) { box->setCurrentIndex(box->findText(item)); }
  zelkor::testing::ProgramWindow program;
};

TEST_F(VenueRecordsScreen, OpensAtItsDefaults) {
  // A leftover value is planted before the screen opens; without it the check for an empty
  // vpreturn could pass on a value that was never set.
  program.window->context().state().pages.vpreturn = "h2h";
  open([&](ui::VenueRecordsWindow& w) {
    EXPECT_EQ(w.windowTitle().toStdString(), "Hi, this is your private filter!  ");
    EXPECT_EQ(w.pgf()->count(), 1);
    EXPECT_EQ(w.pgf()->tabText(0).toStdString(), "My export");
    EXPECT_EQ(program.window->context().state().pages.vpreturn, "");
    ASSERT_EQ(w.periodBox()->count(), 6);
    EXPECT_EQ(w.periodBox()->currentText(), "Select");
    // The date field belongs to the Select entry and disappears once a named period is chosen.
    // isVisibleTo asks about the field relative to the window, whether or not the window itself is
    // on screen.
    EXPECT_TRUE(w.firstDate()->isVisibleTo(&w));
    choose(w.periodBox(), "Today");
    EXPECT_FALSE(w.firstDate()->isVisibleTo(&w));
    EXPECT_EQ(w.lastGamesSpinner()->value(), 10);
    EXPECT_EQ(w.eloSpinner()->value(), 75);
    EXPECT_EQ(w.eloSpinner()->singleStep(), 5);
    EXPECT_EQ(w.lastSeasonsSpinner()->value(), 5);
    EXPECT_EQ(w.seasonBox()->currentText(), "Last X seasons:");
    EXPECT_TRUE(w.homeEloBox()->isChecked());
    EXPECT_TRUE(w.awayEloBox()->isChecked());
    EXPECT_EQ(child<QLabel>(w.firstPage(), "lbldata")->text(), "Data for RatingV & Goals Stast");
    // These boxes must be ticked although the user cannot see them, so both states are checked.
    for (const char* hidden : {"optmain", "chkratingv", "chkgoalsstats"}) {
      QCheckBox* b = child<QCheckBox>(w.firstPage(), hidden);
      EXPECT_TRUE(b->isChecked()) << hidden;
      EXPECT_FALSE(b->isVisibleTo(&w)) << hidden;
    }
    EXPECT_EQ(w.grid()->objectName(), "grdmeciuri");
    const auto& columns = w.grid()->tableModel().columns();
    // The size is asserted first because the indexes below count from 0 and reach 90, the last of
    // 91.
    ASSERT_EQ(columns.size(), 91u);
    EXPECT_EQ(columns[6].caption, "Fi");
    EXPECT_EQ(columns[30].caption, "Home BTTS Y");
    EXPECT_EQ(columns[20].caption, "Odds Home");
    EXPECT_EQ(columns[90].caption, "U 1.5 (%)");
    EXPECT_EQ(w.grid()->frozenColumns(), 10);
    EXPECT_EQ(w.grid()->headerLines(), 2);
  });
}

TEST_F(VenueRecordsScreen, RowsFillInDuringTheRunThenExportTheNinetyFields) {
  zelkor::testing::TempDir out("zk-pelmar-export");
  open([&](ui::VenueRecordsWindow& w) {
    choose(w.periodBox(), "Next 10 days");
    int partial = 0;
    // Connected before the click, because the run takes place inside it. Resets that leave the
    // model empty are not counted, and a single filled one would be no proof of rows appearing
    // along the way.
    QObject::connect(&w.grid()->tableModel(), &QAbstractItemModel::modelReset, &w, [&] {
      if (w.grid()->tableModel().rowCount() > 0) ++partial;
    });
    w.calculateButton()->click();
    const Table& t = *w.table();
    ASSERT_GT(t.count(), 20);
    EXPECT_GT(partial, 1);  // shown while running, then bound on row 1
    EXPECT_EQ(w.lastRun().rated, w.lastRun().listed);
    // Attached after the run, so it examines the filled model. In Warning mode a broken model rule
    // is logged instead of ending the program.
    QAbstractItemModelTester tester(&w.grid()->tableModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // Sorted by country, league and home team.
    const Field country = t.field("country"), league = t.field("league");
    // It starts as two empty strings, which no key can precede, so the first record passes. Pairs
    // compare the country first and the league only within one country.
    std::pair<std::string, std::string> last;
    t.forEach([&](int r) {
      const std::pair<std::string, std::string> key{t.str(country, r), t.str(league, r)};
      EXPECT_LE(last, key);
      last = key;
    });
    // At least one game must have a validated value above zero, or the run could have listed games
    // without finding any records for them.
    int sampled = 0;
    t.forEach([&](int r) { sampled += t.num(t.field("validated"), r) > 0; });
    EXPECT_GT(sampled, 0);

    const Path file = out.path() / "pelmar.xls";
    program.prompter.saves.push_back(file.string());
    w.exportButton()->click();
    const std::vector<std::string> rows = sheetRows(file);
    ASSERT_EQ(rows.size(), size_t(t.count()) + 1);
    // The header is built from the export's own field list, not from the grid, whose 91 columns
    // are one more than the fields written.
    std::string names;
    for (const std::string& f : pelmarExportFields()) names += (names.empty() ? "" : "|") + f;
    EXPECT_EQ(rows[0], names);
    look(&w, w.firstPage(), "frmpelmar");
  });
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
