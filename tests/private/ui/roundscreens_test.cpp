// The round-by-round exports in the real main window over the small
// generated folder: `frmsorb` from the home page's chooser (its row and
// Yes), `frmexample02` from the home page's button "2". Their controls at
// opening; Calculate equal to the engine's rows, twice (the screen lists
// them twice, the example once); every input's change emptying the grid;
// the separator rows show no text; the export read back by python3-xlrd;
// past a sheet's rows the tab-separated text form read back by Python's
// csv module; a look at 1366x768 and 1920x1080.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>

#include "data/coretables.h"
#include "platform/text.h"
#include "private/rounds.h"
#include "private/screentables.h"
#include "private/ui/roundswindow.h"
#include "private/ui/screentest.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

using ui::RoundsVariant;
using ui::RoundsWindow;

// Tests that hold for both windows loop over this pair; the few that need one window's own
// behaviour name the variant directly.
constexpr RoundsVariant kBoth[] = {RoundsVariant::Screen, RoundsVariant::Example};
// The returned text is the window's object name, and it also labels failure traces and the screen
// looks.
const char* name(RoundsVariant v) { return v == RoundsVariant::Screen ? "frmsorb" : "frmexample02"; }

// A row of `sorb` as text: league, date, season, round, team, counts.
std::string rowText(const Table& t, int rec) {
  // Every field is written in schema order and closed with a bar, so two rows compare equal only
  // when all their fields do. Character values lose their padding and numbers are cut to whole
  // ones, which suits the counts held here: 3.0 becomes "3|".
  std::string s;
  for (const FieldDef& f : t.schema()) {
    const Field h = t.field(f.name);
    s += (f.type == FieldType::Character ? std::string(text::trim(t.raw(h, rec)))
          : f.type == FieldType::Date    ? t.date(h, rec).toDmy()
                                         : std::to_string(int(t.num(h, rec)))) +
         "|";
  }
  return s;
}

// Keeps the table's own order and any repeated rows, so comparing two results also checks sequence
// and duplicates.
std::vector<std::string> tableRows(const Table& t) {
  std::vector<std::string> out;
  t.forEach([&](int r) { out.push_back(rowText(t, r)); });
  return out;
}

// GoogleTest builds the fixture anew for each test, so each one gets its own program window. The
// two variants opened in a loop within one test share that window and its context.
class RoundScreens : public ::testing::Test {
 protected:
  RoundScreens() : program("zk-sorb", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }

  // The callback runs while the window is open, so whatever needs the window or its table belongs
  // inside it. An ASSERT that fails in there leaves only the lambda; the test carries on after
  // open returns.
  void open(RoundsVariant variant, std::function<void(RoundsWindow&)> act) {
    auto run = [&](QWidget& w) {
      auto* screen = qobject_cast<RoundsWindow*>(&w);
      ASSERT_TRUE(screen);
      act(*screen);
    };
    if (variant == RoundsVariant::Screen) openWindowFromHome(program, "frmsorb", run);
    else openExampleFromHome(program, "cmdpe02", "frmexample02", run);
  }

  // The engine's rows for the window's options.
  std::vector<std::string> engineRows(const RoundsWindow& w) {
    // The expected rows are collected apart from the window's table, starting from an empty table
    // of the same layout. The options are read from the controls at the moment of the call, so set
    // the inputs first.
    const Table layout("sorb", sorbSchema());
    CustomerRows rows(layout);
    roundByRound(ctx().tables().at(slot::meciuri), ctx().tables().at(slot::echipe),
                 ctx().tables().at(slot::campionate), w.options(), rows, ctx().progress());
    return tableRows(rows.table());
  }

  zelkor::testing::ProgramWindow program;
};

TEST_F(RoundScreens, BothOpenAtTheirDefaultsWithSorbEmpty) {
  const char* const headers[] = {"League", "Date",  "S.",     "R.",     "Team",      "G.",        "Won", "Draw",
                                 "Lost",   "Over",  "Under",  "BTTS Y", "BTTS N",    "Scored >1", "Conceded>1"};
  for (const RoundsVariant v : kBoth) {
    SCOPED_TRACE(name(v));
    open(v, [&](RoundsWindow& w) {
      EXPECT_EQ(w.objectName().toStdString(), name(v));
      EXPECT_EQ(w.windowTitle().toStdString(), "Hi, this is your private export!  ");
      EXPECT_TRUE(w.isModal());
      ASSERT_EQ(w.pgf()->count(), 3);
      EXPECT_EQ(w.pgf()->tabText(0).toStdString(), "My export - rounds");
      EXPECT_EQ(w.pgf()->tabText(1).toStdString(), "My export  no.2");
      EXPECT_EQ(w.pgf()->tabText(2).toStdString(), "My export no. 3");
      QComboBox* league = w.leagueBox();
      EXPECT_EQ(league->currentText(), "All leagues");
      EXPECT_EQ(league->itemText(6), "My teams 3");
      // Seven fixed entries, indexes 0 to 6, come before one entry per league record. That is why
      // the other tests pick index 7 for a real league and 8 for the one after it.
      EXPECT_EQ(league->count(), 7 + ctx().tables().at(slot::campionate).count());
      if (v == RoundsVariant::Example) { EXPECT_EQ(league->maxVisibleItems(), 25); }
      const bool example = v == RoundsVariant::Example;
      // Counting back to 2010/2011 gives 13 entries from 2022/2023 and 15 from 2024/2025. The
      // latter start follows from n = 25: 1999 + 25 and 2000 + 25.
      ASSERT_EQ(w.seasonBox()->count(), example ? 15 : 13);
      // The example's first entry names the release's current season.
      const int n = ctx().state().selection.vpsezoncurentnr;
      EXPECT_EQ(w.seasonBox()->currentText(),
                example ? QString("Season %1/%2").arg(1999 + n).arg(2000 + n) : QString("Season 2022/2023"));
      if (example) { EXPECT_EQ(n, 25) << "the small folder's release"; }
      if (!example || n == 25) { EXPECT_EQ(w.seasonBox()->itemText(w.seasonBox()->count() - 1), "Season 2010/2011"); }
      ASSERT_EQ(w.venueBox()->count(), 3);
      EXPECT_EQ(w.venueBox()->currentText(), "Home & Away");
      EXPECT_EQ(w.venueBox()->itemText(2), "Away");
      EXPECT_FALSE(w.lastBox()->isChecked());
      EXPECT_EQ(w.lastBox()->text(), "Only last games:");
      // Only the first pair is spelled out; its type is deduced for the list and the two braced
      // ones convert to it.
      for (auto [s, start] : {std::pair{w.firstRound(), 1}, {w.lastRound(), 50}, {w.lastSpinner(), 6}}) {
        EXPECT_EQ(s->minimum(), 1);
        EXPECT_EQ(s->maximum(), 50);
        EXPECT_EQ(s->value(), start);
      }
      const auto& columns = w.grid()->tableModel().columns();
      ASSERT_EQ(columns.size(), 15u);
      for (size_t i = 0; i < 15; ++i) EXPECT_EQ(columns[i].caption.toStdString(), headers[i]);
      EXPECT_EQ(w.grid()->objectName(), "grdTableStatistic");
      ASSERT_TRUE(w.table());
      EXPECT_EQ(w.table()->count(), 0);
      EXPECT_TRUE(ctx().tables().isOpen(slotOf(tbl::sorb)));
    });
    // Checked after open returns, because inside the callback the table is still expected to be
    // open.
    EXPECT_FALSE(ctx().tables().isOpen(slotOf(tbl::sorb))) << "closed with the window";
  }
}

TEST_F(RoundScreens, CalculateTwiceAddsOnTheScreenAndRefillsOnTheExample) {
  for (const RoundsVariant v : kBoth) {
    SCOPED_TRACE(name(v));
    open(v, [&](RoundsWindow& w) {
      w.leagueBox()->setCurrentIndex(7);  // the first league
      w.lastRound()->setValue(6);
      // Taken before the first click, so the same list serves as the yardstick for both runs.
      const std::vector<std::string> expected = engineRows(w);
      ASSERT_GT(expected.size(), 10u);
      w.calculateButton()->click();
      EXPECT_EQ(tableRows(*w.table()), expected);
      // Attached after the first fill, so it follows the model through the second Calculate; in
      // this mode Qt logs what it finds instead of aborting.
      QAbstractItemModelTester tester(&w.grid()->tableModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
      EXPECT_EQ(w.grid()->tableModel().rowCount(), int(expected.size()));
      w.calculateButton()->click();
      std::vector<std::string> twice = expected;
      // The second run must follow the first as a whole block, not interleaved: rows A, B become
      // A, B, A, B on the screen and stay A, B on the example.
      if (v == RoundsVariant::Screen) twice.insert(twice.end(), expected.begin(), expected.end());
      EXPECT_EQ(tableRows(*w.table()), twice);
      EXPECT_EQ(w.grid()->tableModel().rowCount(), int(twice.size()));
    });
  }
}

TEST_F(RoundScreens, EveryInputsChangeEmptiesTheGrid) {
  // Each action must really alter a value, or no change signal is sent. The targets therefore
  // differ from the starting values set below: 8 against 7, 1 against 0, 6 to 7, 1 to 2. The last
  // round starts at its maximum of 50, so it steps down to 49.
  const std::pair<const char*, std::function<void(RoundsWindow&)>> changes[] = {
      {"league", [](RoundsWindow& w) { w.leagueBox()->setCurrentIndex(8); }},
      {"season", [](RoundsWindow& w) { w.seasonBox()->setCurrentIndex(1); }},
      {"venue", [](RoundsWindow& w) { w.venueBox()->setCurrentIndex(1); }},
      {"check box", [](RoundsWindow& w) { w.lastBox()->click(); }},
      {"last games", [](RoundsWindow& w) { w.lastSpinner()->stepBy(1); }},
      {"first round", [](RoundsWindow& w) { w.firstRound()->stepBy(1); }},
      {"last round", [](RoundsWindow& w) { w.lastRound()->stepBy(-1); }},
  };
  open(RoundsVariant::Screen, [&](RoundsWindow& w) {
    for (const auto& [what, change] : changes) {
      SCOPED_TRACE(what);
      // Back to the first league at the defaults, then a Calculate.
      w.leagueBox()->setCurrentIndex(7);
      w.seasonBox()->setCurrentIndex(0);
      w.venueBox()->setCurrentIndex(0);
      w.lastBox()->setChecked(false);
      w.lastSpinner()->setValue(6);
      w.firstRound()->setValue(1);
      w.lastRound()->setValue(50);
      // Has to come after the resets, since undoing the previous case's change empties the rows
      // too.
      w.calculateButton()->click();
      // Without rows in both the table and the model here, the zero counts after the change would
      // prove nothing.
      ASSERT_GT(w.table()->count(), 0);
      ASSERT_GT(w.grid()->tableModel().rowCount(), 0);
      change(w);
      EXPECT_EQ(w.table()->count(), 0);
      EXPECT_EQ(w.grid()->tableModel().rowCount(), 0);
    }
  });
}

TEST_F(RoundScreens, SeparatorRowsShowNothingAndTheExportWritesThem) {
  zelkor::testing::TempDir out("zk-sorb-export");
  open(RoundsVariant::Example, [&](RoundsWindow& w) {
    w.leagueBox()->setCurrentIndex(7);
    w.lastRound()->setValue(3);
    w.calculateButton()->click();
    const Table& t = *w.table();
    const auto& model = w.grid()->tableModel();
    const Field league = t.field("league");
    int separators = 0, teams = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
      // Grid rows count from 0 while table records count from 1, so the model translates between
      // them.
      const int rec = model.recordAt(row);
      const bool empty = text::trim(t.raw(league, rec)).empty();
      (empty ? separators : teams) += 1;
      // A date and three counts. The counts are the telling ones, as a separator stores 0 in them
      // and must still show nothing.
      for (int col : {1, 5, 9, 14}) {
        // No text on a separator row, so a highlighted one shows none either.
        const QString shown = model.data(model.index(row, col), Qt::DisplayRole).toString();
        // Works both ways: a team row must show text in these columns, even where its count is 0.
        EXPECT_EQ(shown.isEmpty(), empty) << "row " << row << " column " << col;
      }
    }
    EXPECT_GT(teams, 0);
    // Separators come three to a block, so any other remainder means a block was closed short.
    EXPECT_EQ(separators % 3, 0);
    EXPECT_GE(separators, 3);

    const Path file = out.path() / "sorb.xls";
    program.prompter.saves.push_back(file.string());
    program.prompter.clear();
    w.exportButton()->click();
    EXPECT_EQ(program.prompter.toldLines().back(), "Export.: Seems to be OK!");
    const std::vector<std::string> rows = sheetRows(file);
    // One line of field names plus one per record, separators included.
    ASSERT_EQ(rows.size(), size_t(t.count()) + 1);
    std::string names;
    for (const FieldDef& f : t.schema()) names += (names.empty() ? "" : "|") + f.name;
    EXPECT_EQ(rows[0], names);
    // The first block's three separator rows follow its teams: blank texts, 0 counts.
    const int firstEmpty = t.locate([&](int r) { return text::trim(t.raw(league, r)).empty(); });
    // Records start at 1, so a value above 1 means at least one team row precedes the separators.
    ASSERT_GT(firstEmpty, 1);
    // The field names take rows[0], so record r is found at rows[r] without a shift. The five
    // leading bars are the empty league, date, season, round and team cells; 0.0 is the first
    // count. Searching back from position 0 makes this a prefix test.
    EXPECT_EQ(rows[size_t(firstEmpty)].rfind("|||||0.0|", 0), 0u) << rows[size_t(firstEmpty)];
  });
}

// Past a sheet's 16,383 rows the export is refused with its count before
// the dialog and the tab-separated text form is offered; nothing is cut.
TEST_F(RoundScreens, PastASheetsRowsTheTextFormIsWrittenWhole) {
  zelkor::testing::TempDir out("zk-sorb-text");
  open(RoundsVariant::Screen, [&](RoundsWindow& w) {
    // The screen adds each Calculate below the last one.
    while (w.table()->count() <= 16383) {
      // The growth check below ends the test if a Calculate adds nothing; otherwise the loop would
      // never finish.
      const int before = w.table()->count();
      w.calculateButton()->click();
      ASSERT_GT(w.table()->count(), before);
    }
    const int n = w.table()->count();
    const Path file = out.path() / "sorb.txt";
    program.prompter.clear();
    // Accepts the offer of the text form; the path queued next answers the save dialog that
    // follows.
    program.prompter.answers = {true};
    program.prompter.saves.push_back(file.string());
    w.exportButton()->click();
    ASSERT_FALSE(program.prompter.askedLines().empty());
    EXPECT_NE(program.prompter.askedLines().front().find(std::to_string(n)), std::string::npos)
        << program.prompter.askedLines().front();
    int status = 0;
    // Prints three lines: the number of rows, the first row joined with bars, and the number of
    // cells in the last row. The doubled backslash reaches Python as its tab escape, and error
    // output is merged in so that a failed run explains itself.
    const std::string read = zelkor::testing::runOutput(
        "/usr/bin/python3 -c \"import csv, sys; r = list(csv.reader(open(sys.argv[1], newline=''), delimiter='\\t')); "
        "print(len(r)); print('|'.join(r[0])); print(len(r[-1]))\" '" +
            file.string() + "' 2>&1",
        &status);
    ASSERT_EQ(status, 0) << read;
    std::string names;
    for (const FieldDef& f : w.table()->schema()) names += (names.empty() ? "" : "|") + f.name;
    // With 16384 records the file must read as 16385 rows, and the last row must still have all 15
    // cells.
    EXPECT_EQ(read, std::to_string(n + 1) + "\n" + names + "\n15\n");
  });
}

TEST_F(RoundScreens, LookAt1366And1920) {
  for (const RoundsVariant v : kBoth)
    open(v, [&](RoundsWindow& w) {
      w.leagueBox()->setCurrentIndex(7);
      // Fills the grid first, so the look shows rows and not just headers.
      w.calculateButton()->click();
      look(&w, w.firstPage(), name(v));
    });
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
