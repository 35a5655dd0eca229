// The streak filter exports in the real main window over the small
// generated folder: `frmrelvat` from the home page's chooser (its row and
// Yes), `frmexample03` from the home page's button "3". Their controls at
// opening, an export of 60 days read back by python3-xlrd (the games each
// condition set keeps, in date order), reversed dates giving the header
// row alone, a failed rewrite of `relvat` told with the last run's games
// kept, and a look at 1366x768 and 1920x1080.
#include <gtest/gtest.h>

#include <QDateEdit>

#include <sstream>

#include "data/coretables.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "private/relvat.h"
#include "private/screentables.h"
#include "private/streakfilter.h"
#include "private/ui/myfilterspage.h"
#include "private/ui/pageparts.h"
#include "private/ui/streakexportwindow.h"
#include "private/ui/screentest.h"
#include "support/faultyfiles.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

using ui::StreakExportVariant;
using ui::StreakExportWindow;

// A fixture object is built for each test, so every test starts from its own program window. Its
// open() reaches the screen by the route a user takes and runs the test's checks while the window
// stands, and engineGames() gives the list an export is measured against.
class StreakScreens : public ::testing::Test {
 protected:
  StreakScreens() : program("zk-relvat", {1366, 768}) {}
  // Looked up at each call instead of kept as a reference, so a test that has called
  // program.restart() asks the window that stands now.
  Context& ctx() { return program.window->context(); }

  // The two variants are reached differently, one by its window name alone and the other through
  // the button cmdpe03, but both end in the same callback. What act stores in the test's own
  // variables can be read once open() returns.
  void open(StreakExportVariant variant, std::function<void(StreakExportWindow&)> act) {
    // ASSERT_TRUE leaves only this lambda, so a window of another type fails the test and act is
    // never called with a null screen.
    auto run = [&](QWidget& w) {
      auto* screen = qobject_cast<StreakExportWindow*>(&w);
      ASSERT_TRUE(screen);
      act(*screen);
    };
    if (variant == StreakExportVariant::Screen) openWindowFromHome(program, "frmrelvat", run);
    else openExampleFromHome(program, "cmdpe03", "frmexample03", run);
  }

  // The engine's games for the page's choices under `conditions`.
  std::vector<std::string> engineGames(ui::MyFiltersPage& page, ui::StreakConditionSet conditions) {
    // The expected games come from the engine, fed with the dates and settings the page holds at
    // that moment, so no list of games has to be kept in the test. Call it after setting the
    // controls and before changing them again.
    const Table& m = ctx().tables().at(slot::meciuri);
    football::MatchIndex index;
    // The scope is fixed here and does not follow the page's league box, so the result can be
    // compared with an export only while that box is left at its opening entry.
    const LeagueScope scope = LeagueScope::of("9999", ctx().state());
    const std::vector<int> kept =
        streakExportGames(index, m, ui::fromQDate(page.firstDate()->date()), ui::fromQDate(page.lastDate()->date()),
                          scope, conditions(page.settings()), ctx().progress());
    // The engine answers with record numbers of meciuri, which mean nothing in the exported sheet.
    // They become trimmed match codes, in the engine's order, because the sheet is compared row by
    // row.
    std::vector<std::string> codes;
    for (int rec : kept) codes.emplace_back(text::trim(m.raw(m.field("codmeci"), rec)));
    return codes;
  }

  zelkor::testing::ProgramWindow program;
};

constexpr StreakExportVariant kBoth[] = {StreakExportVariant::Screen, StreakExportVariant::Example};
// The same text serves as the window's object name, the key for counting open windows and the stem
// of the export file.
const char* name(StreakExportVariant v) { return v == StreakExportVariant::Screen ? "frmrelvat" : "frmexample03"; }

TEST_F(StreakScreens, BothOpenAtTheirDefaultsWithoutHoldingRelvat) {
  struct Spinner {
    const char* name;
    int low, high, start;
  };
  // Each row gives the lowest, highest and starting value: spnhome1goals must run from 0 to 15 and
  // stand at 7. Both variants are held to the same thirteen rows.
  const Spinner spinners[] = {
      {"spnhome1goals", 0, 15, 7},  {"spnhome1games", 0, 10, 3},  {"spnhome2games1", 0, 15, 2},
      {"spnhome2games2", 0, 15, 3}, {"spnhome3games", 0, 10, 3},  {"spnaway1goals", 0, 10, 7},
      {"spnaway1games", 0, 15, 3},  {"spnaway2goals", 0, 10, 2},  {"spnaway3games1", 0, 15, 2},
      {"spnaway3games2", 0, 15, 3}, {"spnaway4games1", 0, 15, 2}, {"spnaway4games2", 0, 15, 3},
      {"spnaway5games", 0, 10, 3},
  };
  for (const StreakExportVariant v : kBoth) {
    SCOPED_TRACE(name(v));
    open(v, [&](StreakExportWindow& w) {
      EXPECT_EQ(w.objectName().toStdString(), name(v));
      EXPECT_EQ(w.windowTitle().toStdString(), "Hi ! This is your private feature! ");
      EXPECT_TRUE(w.isModal());
      EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
      EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
      EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
      QWidget* page = w.findChild<QWidget*>("Page1");
      ASSERT_TRUE(page);
      QComboBox* league = w.filtersPage()->leagueBox();
      EXPECT_EQ(league->currentText(), "All leagues");
      EXPECT_EQ(league->itemText(1), "My leagues");
      const Table& leagues = ctx().tables().at(slot::campionate);
      // Two fixed entries stand before the leagues, so 30 leagues would make 32 entries, the last
      // at index 31.
      EXPECT_EQ(league->count(), 2 + leagues.count());
      // Entries count from 0 and table records from 1, so entry 2 belongs to record 1. The code
      // must close the text after a space, since the choice of a league is read from there.
      EXPECT_TRUE(league->itemText(2).endsWith(" " + ui::qs(text::trim(leagues.raw(leagues.field("cod"), 1)))))
          << league->itemText(2).toStdString();
      // Both dates start on the same day, which is why the other tests move only the first one to
      // widen or reverse the range.
      for (QDateEdit* d : {w.filtersPage()->firstDate(), w.filtersPage()->lastDate()})
        EXPECT_EQ(d->date(), QDate(2025, 3, 1));
      for (const Spinner& s : spinners) {
        auto* b = child<zelkor::ui::SpinBox>(page, s.name);
        EXPECT_EQ(b->minimum(), s.low) << s.name;
        EXPECT_EQ(b->maximum(), s.high) << s.name;
        EXPECT_EQ(b->value(), s.start) << s.name;
      }
      EXPECT_EQ(child<QPushButton>(page, "cmdsave")->text(), "Export");
      EXPECT_EQ(child<QPushButton>(page, "cmdcancel")->text(), "Cancel");
      EXPECT_FALSE(child<QLabel>(page, "lblwait")->isVisible());
      EXPECT_FALSE(ctx().tables().isOpen(slotOf(tbl::relvat))) << "relvat is held only during a run";
    });
    EXPECT_EQ(program.window->windows().openCount(name(v)), 0) << "Cancel closes the window";
  }
}

TEST_F(StreakScreens, SixtyDaysExportedWithEachConditionSet) {
  zelkor::testing::TempDir out("zk-relvat-export");
  // Filled inside the callbacks and compared after both windows are done: index 0 for Screen,
  // index 1 for Example.
  std::vector<std::string> kept[2];
  for (const StreakExportVariant v : kBoth) {
    SCOPED_TRACE(name(v));
    open(v, [&](StreakExportWindow& w) {
      ui::MyFiltersPage& page = *w.filtersPage();
      // Sixty days before 1 March 2025 is 31 December 2024; the last date stays at 1 March.
      page.firstDate()->setDate(QDate(2025, 3, 1).addDays(-60));
      const std::vector<std::string> expected = engineGames(
          page, v == StreakExportVariant::Screen ? &myFiltersConditions : &exampleStreakConditions);
      // With nothing expected, a sheet holding only its header would pass the comparisons below.
      ASSERT_FALSE(expected.empty());
      const Path file = out.path() / (std::string(name(v)) + ".xls");
      // The path must be queued before the click, because the save question is answered during it.
      program.prompter.saves.push_back(file.string());
      program.prompter.clear();
      click(w.findChild<QWidget*>("Page1"), "cmdsave");
      EXPECT_EQ(program.prompter.toldLines().back(), "Export.: Seems to be OK!");
      EXPECT_FALSE(ctx().tables().isOpen(slotOf(tbl::relvat)));
      const std::vector<std::string> rows = sheetRows(file);
      ASSERT_EQ(rows.size(), expected.size() + 1);
      // A separate table built from the schema supplies names and positions, so relvat itself need
      // not be open after the run.
      const Table layout("relvat", relvatSchema());
      std::string names;
      for (const FieldDef& f : layout.schema()) names += (names.empty() ? "" : "|") + f.name;
      EXPECT_EQ(rows[0], names);
      // The sheet's columns follow the schema, as the header check shows, so the field's index is
      // also its cell position, counted from 0.
      const size_t code = size_t(layout.field("codmeci").index);
      for (size_t i = 0; i < expected.size(); ++i) {
        std::vector<std::string> cells;
        // Splitting with getline drops an empty last cell: "a|b|" gives two cells, not three. The
        // size is therefore checked before the code's cell is read.
        std::istringstream in(rows[i + 1]);
        for (std::string c; std::getline(in, c, '|');) cells.push_back(c);
        ASSERT_GT(cells.size(), code);
        EXPECT_EQ(cells[code], expected[i]) << "row " << i + 1;
      }
      kept[v == StreakExportVariant::Screen ? 0 : 1] = expected;
    });
  }
  EXPECT_NE(kept[0], kept[1]) << "the two sets keep other games";
}

// A league's entry selects by the code at the end of its text, wherever
// the entry stands.
TEST_F(StreakScreens, ALeagueEntrySelectsTheCodeAtTheEndOfItsText) {
  zelkor::testing::TempDir out("zk-relvat-league");
  open(StreakExportVariant::Example, [&](StreakExportWindow& w) {
    ui::MyFiltersPage& page = *w.filtersPage();
    // This reaches back to 1 November 2024, a wider range that gives the chosen leagues more games
    // to match.
    page.firstDate()->setDate(QDate(2025, 3, 1).addDays(-120));
    // Thresholds at 0 keep every game whose teams have earlier games.
    for (const char* n : {"spnhome1goals", "spnhome2games1", "spnaway1goals", "spnaway2goals", "spnaway3games1",
                          "spnaway4games1"})
      child<zelkor::ui::SpinBox>(w.findChild<QWidget*>("Page1"), n)->setValue(0);
    QComboBox* league = page.leagueBox();
    // The first league, one further down and the last are tried, so a choice that worked only by
    // position would show.
    for (int entry : {2, 7, league->count() - 1}) {
      SCOPED_TRACE(league->itemText(entry).toStdString());
      league->setCurrentIndex(entry);
      // A text ending in 0101 gives 0101, and each kept game's codmeci must then begin with 0101.
      const std::string code = league->itemText(entry).right(4).toStdString();
      const std::vector<int> kept = page.keptGames();
      const Table& m = ctx().tables().at(slot::meciuri);
      for (int rec : kept) EXPECT_EQ(m.raw(m.field("codmeci"), rec).substr(0, 4), code);
      // A league of the small folder with games in the range keeps some.
      if (entry == 2) { EXPECT_FALSE(kept.empty()); }
    }
  });
}

TEST_F(StreakScreens, ReversedDatesWriteTheHeaderAlone) {
  zelkor::testing::TempDir out("zk-relvat-empty");
  open(StreakExportVariant::Example, [&](StreakExportWindow& w) {
    // The last date is still 1 March, so the range ends a day before it starts and no game can
    // fall in it.
    w.filtersPage()->firstDate()->setDate(QDate(2025, 3, 2));
    const Path file = out.path() / "empty.xls";
    program.prompter.saves.push_back(file.string());
    program.prompter.clear();
    click(w.findChild<QWidget*>("Page1"), "cmdsave");
    EXPECT_EQ(program.prompter.toldLines().back(), "Export.: Seems to be OK!");
    EXPECT_EQ(sheetRows(file).size(), 1u);
  });
}

// A failed rewrite is a fault: no box of the page's own, it goes on to
// the error handler, and `relvat` keeps the last run's games.
TEST_F(StreakScreens, AFailedRewriteOfRelvatKeepsTheLastRun) {
  auto real = makeRealFiles();
  zelkor::testing::FaultyFiles faulty(*real);
  // The fixture has already started the program on other files, so the replacement takes a restart
  // to reach the window under test.
  program.files = &faulty;
  program.restart();
  zelkor::testing::TempDir out("zk-relvat-fault");
  open(StreakExportVariant::Screen, [&](StreakExportWindow& w) {
    QWidget* page = w.findChild<QWidget*>("Page1");
    w.filtersPage()->firstDate()->setDate(QDate(2025, 3, 1).addDays(-60));
    // This first run succeeds and leaves the relvat that the failed one must not disturb.
    program.prompter.saves.push_back((out.path() / "first.xls").string());
    click(page, "cmdsave");
    const Path file = *ctx().tables().locate(std::string(tbl::relvat));
    // Read through the real files, past the faulty layer, both here and after the failure.
    const std::string old = real->readAll(file);
    ASSERT_FALSE(old.empty());

    program.prompter.clear();
    // The range differs from the first run's, so a rewrite that did go through could be told from
    // the old content.
    w.filtersPage()->firstDate()->setDate(QDate(2025, 3, 1).addDays(-30));
    // Armed only now, since an earlier call would strike the first export.
    faulty.failWrite(1);
    try {
      click(page, "cmdsave");
      ADD_FAILURE() << "the failed rewrite stayed in the page";
    } catch (const Failure& f) {
      EXPECT_FALSE(f.isRefusal()) << f.message();
    }
    EXPECT_TRUE(program.prompter.told().empty());
    // A save question would mean the export had gone on after the rewrite failed.
    for (const auto& prompt : program.prompter.prompts) EXPECT_NE(prompt.kind, "save") << "no save dialog";
    EXPECT_EQ(real->readAll(file), old) << "relvat holds the last run's games";
    EXPECT_FALSE(ctx().tables().isOpen(slotOf(tbl::relvat)));
  });
}

TEST_F(StreakScreens, LookAt1366And1920) {
  // The loop covers the variants only; the screen sizes are left to look().
  for (const StreakExportVariant v : kBoth)
    open(v, [&](StreakExportWindow& w) { look(&w, w.findChild<QWidget*>("Page1"), name(v)); });
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
