// My games, the Poisson calculator, its pair chooser and the daily
// suggestions, offscreen in the real main window over the small generated
// folder. Pictures at both screen sizes go under $ZK_GRAB_DIR.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "app/ui/homepage.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "betting/mygames.h"
#include "betting/suggestions.h"
#include "betting/ui/pairchooser.h"
#include "betting/ui/poissonwindow.h"
#include "data/coretables.h"
#include "platform/text.h"
#include "support/pictures.h"
#include "support/programwindow.h"
#include "betting/ui/whenopen.h"
#include "ui/windowregistry.h"

namespace zelkor::betting::uitest {
namespace {

using zelkor::testing::ProgramWindow;

// Drives the betting windows through their real controls and checks captions, tables and recorded
// prompts. A modal window holds its caller until it closes, so its script is armed with whenOpen
// before the open call, and results are read after that call. Controls are fetched by object name
// through child, which throws on a missing name instead of handing back null. Questions and save
// paths come from the program's prompter, which the test fills beforehand and reads afterwards.
template <class T> T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) throw std::runtime_error(std::string("no control ") + name);
  return c;
}

using zelkor::testing::whenOpen;

// The size hint is capped by the screen, then raised to the minimum hint, so a window too big for
// a screen is pictured at its minimum size. A hint of 1500x700 gives 1366x700 first and 1500x700
// on the second pass, if the minimum allows. The window keeps the last size.
void grab(QWidget* w, const std::string& name) {
  for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
    const QSize fit = w->sizeHint().boundedTo(size);
    w->resize(fit.expandedTo(w->minimumSizeHint()));
    QApplication::processEvents();
    testing::keepPicture(w->grab(), name + "_" + std::to_string(size.width()) + ".png");
  }
}

// GoogleTest builds a new fixture for each test, so each starts with its own ProgramWindow. The
// accessors return references into it, good only while the fixture lives.
class BettingWindows : public ::testing::Test {
 protected:
  BettingWindows() : program("zk-betwin", {1366, 768}) {}
  app::MainWindow& window() { return *program.window; }
  zelkor::ui::WindowRegistry& windows() { return window().windows(); }
  Context& ctx() { return window().context(); }
  ProgramWindow program;
};

// The calculators are not modal: both clicks return at once, so no script is needed and the second
// window can serve as the untouched control for the first.
TEST_F(BettingWindows, TheHomePoissonButtonOpensCalculatorsThatChangeApart) {
  auto* button = qobject_cast<QAbstractButton*>(window().navigation().home()->control("cmdPoisson"));
  ASSERT_TRUE(button);
  button->click();
  button->click();
  QApplication::processEvents();
  ASSERT_EQ(windows().openCount("frmpoisson"), 2);
  std::vector<ui::PoissonWindow*> calcs;
  // Both calculators share one registry name, so a lookup by name cannot tell them apart; they are
  // picked out of the application's top level widgets instead.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* c = qobject_cast<ui::PoissonWindow*>(w); c && c->isVisible()) calcs.push_back(c);
  ASSERT_EQ(calcs.size(), 2u);
  ui::PoissonWindow& first = *calcs[0];
  // The home mean is 1.8, and the 33.3% for no away goals checked below fits an away mean of 1.1
  // (e^-1.1 = 0.333). Independent Poisson goals with these means give a home win 53.8% of the
  // time, and the odds are the reciprocal: 1 / 0.538 = 1.86.
  EXPECT_EQ(child<QLabel>(&first, "lblphome")->text(), "53.8%");
  EXPECT_EQ(child<QLabel>(&first, "lblohome")->text(), "1.86");
  EXPECT_FALSE(first.windowFlags() & Qt::WindowMaximizeButtonHint);
  // A correction moves its caption and the figures, not the spinner.
  child<QSlider>(&first, "sliderhome")->setValue(20);
  child<QSlider>(&first, "slideraway")->setValue(-50);
  EXPECT_EQ(child<QLabel>(&first, "lblhome")->text(), "Home team   +20%");
  EXPECT_EQ(child<QLabel>(&first, "lblaway")->text(), "Away team  -50%");
  // The corrections scale the means: 1.8 x 1.20 = 2.16 and 1.1 x 0.50 = 0.55, which gives 74.7%
  // for a home win.
  EXPECT_EQ(child<QLabel>(&first, "lblphome")->text(), "74.7%");
  EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(&first, "spnhome")->value(), 1.8);
  child<QDoubleSpinBox>(&first, "spnaway")->setValue(0);
  // A mean of zero is allowed: e^0 = 1, so no away goals becomes certain, whatever the correction
  // still set on the slider.
  EXPECT_EQ(child<QLabel>(&first, "lblgoalsa0")->text(), "100%");
  // The other calculator kept its own figures.
  EXPECT_EQ(child<QLabel>(calcs[1], "lblphome")->text(), "53.8%");
  EXPECT_EQ(child<QLabel>(calcs[1], "lblgoalsa0")->text(), "33.3%");
  grab(calcs[1], "frmpoisson");
  // "Return " closes one of them.
  child<QPushButton>(&first, "cmdExit")->click();
  QApplication::processEvents();
  EXPECT_EQ(windows().openCount("frmpoisson"), 1);
  windows().close("frmpoisson");
}

// open blocks until the dialog closes and then carries the choice: 2 for the scored pair, 1 for
// the total pair, 0 when nothing was chosen.
TEST_F(BettingWindows, ThePairChooserReturnsTheChosenPair) {
  struct Case {
    const char* name;
    std::function<void(QDialog*)> act;
    int result;
  };
  // Enter is pressed without touching an option and yields 2, so the scored pair must be the one
  // preselected. The close box has to count as Cancel.
  const Case cases[] = {
      {"Enter confirms the scored pair", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); }, 2},
      {"the total pair",
       [](QDialog* d) {
         child<QAbstractButton>(d, "option1")->click();
         child<QPushButton>(d, "cmdsave")->click();
       },
       1},
      {"Cancel", [](QDialog* d) { child<QPushButton>(d, "cmdcancel")->click(); }, 0},
      {"the close box", [](QDialog* d) { d->close(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Capturing the loop variable by reference holds because open, in the same turn of the loop,
    // returns only after the script has closed the dialog.
    whenOpen(windows(), "frmpoissonratingv", [&](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), "Poisson from RatingV");
      EXPECT_EQ(child<QLabel>(w, "lblGame")->text(), "Alpha - Beta");
      // Figures are padded to six characters, so 0.0 becomes " 0.000" and two blanks follow the
      // dash, while 10.0 fills the width. The first two numbers passed to open are the total pair,
      // the last two the scored pair.
      EXPECT_EQ(child<QAbstractButton>(w, "option1")->text(),
                "Total goals scored in games played by the Home/Away:10.000 -  0.000");
      EXPECT_EQ(child<QAbstractButton>(w, "option2")->text(), "Total goals scored only by the Home/Away: 1.250 -  0.875");
      // The contents are the same in each case, so one case takes the pictures, before its action
      // closes the dialog.
      if (std::string(c.name) == "Cancel") grab(w, "frmpoissonratingv");
      c.act(static_cast<QDialog*>(w));
    });
    const auto r = windows().open("frmpoissonratingv",
                                  {"0101250001", "Alpha", "Beta", "01001", "01002", 10.0, 0.0, 1.25, 0.875});
    // An empty value also converts to 0, the result of Cancel, so the status has to be checked
    // before the number means anything.
    ASSERT_EQ(r.status, zelkor::ui::OpenResult::Status::Closed);
    EXPECT_EQ(r.value.toInt(), c.result);
  }
}

// The window is opened twice with the same arguments: the first script adds the game, the second
// must find its choices restored from the saved row and then empties the list.
TEST_F(BettingWindows, MyGamesSavesReopensAndRemovesAll) {
  Table& m = ctx().tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const std::string code(text::trim(m.raw(f.codmeci, 1)));
  const QVariantList args{QString::fromStdString(code), "Premier L", "01/03/25 15:00", "12", "Alpha", "Beta",
                          " 1.800", " 3.400", " 4.000", " 1.900", " 1.900"};
  whenOpen(windows(), "frmmygames", [&](QWidget* w) {
    EXPECT_EQ(child<QLabel>(w, "lblstatus")->text(), "The game selected will be added on My Games list.");
    EXPECT_FALSE(child<QPushButton>(w, "cmdremove")->isEnabled());
    child<QCheckBox>(w, "chkhome")->click();
    EXPECT_TRUE(child<QComboBox>(w, "cmbah")->isEnabled());
    child<QComboBox>(w, "cmbah")->setCurrentText("-0.75");
    // Under and over exclude each other: ticking over must clear under, with no click on under
    // itself.
    child<QCheckBox>(w, "chkunder")->click();
    child<QCheckBox>(w, "chkover")->click();
    EXPECT_FALSE(child<QCheckBox>(w, "chkunder")->isChecked());
    // Draw takes the handicap box back.
    child<QCheckBox>(w, "chkdraw")->click();
    EXPECT_FALSE(child<QCheckBox>(w, "chkhome")->isChecked());
    EXPECT_FALSE(child<QComboBox>(w, "cmbah")->isEnabled());
    child<QCheckBox>(w, "chkhome")->click();
    // The handicap is chosen again because draw has cleared home and disabled the box in between.
    child<QComboBox>(w, "cmbah")->setCurrentText("-0.75");
    // One part too many is refused and everything stays.
    child<QCheckBox>(w, "chkgg")->click();
    // Home, over and gg together make the saved text too long. The refusal must leave the window
    // open with its ticks, so that unticking gg alone is enough for the next save to pass.
    child<QPushButton>(w, "cmdsave")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(program.prompter.prompts.back().text, "The string is too long for one game!");
    child<QCheckBox>(w, "chkgg")->click();
    grab(w, "frmmygames");
    child<QPushButton>(w, "cmdsave")->click();
  });
  windows().open("frmmygames", args);
  Table& games = ctx().tables().at(slot::mygames);
  ASSERT_EQ(games.count(), 1);
  // The text joins the parts with a blank: home with its handicap, then over with its goal line.
  // The script never sets the goal line, so 2.50 is what the box held by itself.
  EXPECT_EQ(games.str(games.field("verif"), 1), "H-0.75 O2.50");

  whenOpen(windows(), "frmmygames", [&](QWidget* w) {
    EXPECT_EQ(child<QLabel>(w, "lblstatus")->text(), "The game selected exist in My Games list already.");
    EXPECT_TRUE(child<QCheckBox>(w, "chkhome")->isChecked());
    EXPECT_EQ(child<QComboBox>(w, "cmbah")->currentText(), "-0.75");
    EXPECT_TRUE(child<QCheckBox>(w, "chkover")->isChecked());
    EXPECT_EQ(child<QComboBox>(w, "cmbou")->currentText(), "2.50");
    child<QCheckBox>(w, "chkremoveall")->click();
    EXPECT_EQ(child<QPushButton>(w, "cmdremove")->text(), "Remove all games");
    child<QPushButton>(w, "cmdremove")->click();
  });
  windows().open("frmmygames", args);
  // The title proves that a prompt came, and the empty table that the removal went ahead, though
  // the test queued no answer.
  EXPECT_EQ(program.prompter.prompts.back().title, "Remove all.");
  EXPECT_EQ(games.count(), 0);
}

// The checks run from a timer, so a window that failed to open would skip them silently; the seen
// flag turns that into a failure.
TEST_F(BettingWindows, TheSuggestionsWindowFromTheHomePage) {
  bool seen = false;
  whenOpen(windows(), "frmtoday", [&](QWidget* w) {
    seen = true;
    auto* list = child<QListWidget>(w, "lsttoday");
    EXPECT_EQ(w->windowTitle(), "Suggestions for today ");
    // The start empties today's two tables and no server answers here.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Sorry, not suggestions for today, yet.");
    EXPECT_FALSE(child<QPushButton>(w, "cmdexport")->isVisible());
    EXPECT_FALSE(child<QComboBox>(w, "cmbrange")->isVisible());
    child<QPushButton>(w, "cmdAccumulator")->click();
    // The accumulator message differs from the earlier one only by its trailing blank, which is
    // what shows that the list was filled anew.
    EXPECT_EQ(list->item(0)->text(), "Sorry, not suggestions for today, yet. ");

    child<QPushButton>(w, "cmdarchive")->click();
    EXPECT_EQ(ctx().state().windows.vparchive, 1);
    EXPECT_TRUE(child<QPushButton>(w, "cmdexport")->isVisible());
    EXPECT_FALSE(child<QPushButton>(w, "cmdexportacc")->isVisible());
    // A failed ASSERT leaves only this lambda, not the test; whenOpen then finds the dialog still
    // showing, reports it and rejects it.
    ASSERT_GT(list->count(), 1);
    EXPECT_NE(list->item(0)->text().indexOf(", min odds  1: "), -1) << list->item(0)->text().toStdString();
    EXPECT_EQ(list->currentItem()->text(), QString(250, '-'));
    int won = 0;
    // Each won line carries true in its user data, and true adds 1. At least one is required
    // below, or the later comparison of colours would hold with nothing to compare.
    for (int i = 0; i < list->count(); ++i) won += list->item(i)->data(Qt::UserRole).toBool();
    EXPECT_GT(won, 0);
    // A click never takes a won line's colour away.
    list->setCurrentRow(0);
    list->clearSelection();
    int stillWon = 0;
    // A won line is known by a background other than the default brush. Equal counts mean that
    // selecting and clearing a row cost no line its colour.
    for (int i = 0; i < list->count(); ++i) stillWon += list->item(i)->background() != QBrush();
    EXPECT_EQ(stillWon, won);
    EXPECT_TRUE(child<QLabel>(w, "lblgames")->text().startsWith("Total games: "));
    grab(w, "frmtoday");

    // Between two dates shows the pickers; the accumulator archive falls back.
    auto* range = child<QComboBox>(w, "cmbrange");
    range->setCurrentIndex(6);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is sent by hand to run the window's reaction.
    emit range->activated(6);
    EXPECT_TRUE(child<QWidget>(w, "date1")->isVisible());
    child<QPushButton>(w, "cmdaccarhive")->click();
    EXPECT_EQ(ctx().state().windows.vparchive, 2);
    EXPECT_EQ(range->currentText(), "Last 30 days");
    EXPECT_FALSE(child<QWidget>(w, "date1")->isVisible());
    EXPECT_FALSE(child<QWidget>(w, "lblgames")->isVisible());
    EXPECT_EQ(child<QLabel>(w, "lblbetswon")->text(), "Bets won: ");
    EXPECT_TRUE(list->count() > 1);
    child<QPushButton>(w, "cmdcancel")->click();
  });
  child<QPushButton>(window().navigation().home(), "cmdtoday")->click();
  // The script refers to locals of this test, so the test waits for it to run before leaving them.
  ASSERT_TRUE(testing::waitFor([&] { return seen; }, 20000));
}

// The exports read back by a peer that no one here wrote.
std::string readBack(const Path& file) {
  // Prints the row count, the column count and the first and last header cells, parted by blanks,
  // as in "13 4 date result". The quotes around the path keep blanks in it from splitting the
  // argument.
  const std::string cmd = "/usr/bin/python3 -c \"import xlrd,sys; s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
                          "print(s.nrows, s.ncols, s.cell_value(0,0), s.cell_value(0, s.ncols-1))\" '" +
                          file.string() + "'";
  std::string out;
  // If the command cannot start, or the script fails before printing, the result is an empty
  // string, which the callers' comparisons reject.
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

TEST_F(BettingWindows, TheArchiveExports) {
  const Path dir = program.folder.work() / "Export";
  // The expected count is read straight from the archive table, and its slot is closed again
  // before the window opens.
  const int archiveRows = [&] {
    Table& t = ctx().tables().open(slot::suggestions, tbl::sel_arhiva);
    const int n = t.count();
    ctx().tables().close(slot::suggestions);
    return n;
  }();
  whenOpen(windows(), "frmtoday", [&](QWidget* w) {
    auto& p = program.prompter;
    child<QPushButton>(w, "cmdarchive")->click();
    // The answer and the save path are queued before the click, because the export asks for them
    // while the click is being handled.
    p.answers = {true};
    p.saves = {(dir / "stat.xls").string()};
    child<QPushButton>(w, "cmdexport")->click();
    // The compact layout: the second question answered No.
    child<QPushButton>(w, "cmdaccarhive")->click();
    p.answers = {true, false};
    p.saves = {(dir / "acc.xls").string()};
    child<QPushButton>(w, "cmdexportacc")->click();
    // A file that cannot be written: the message, nothing else.
    p.answers = {true};
    p.saves = {(dir / "missing" / "stat.xls").string()};
    // Goes back to the plain archive, the view in which cmdexport was seen to show, since the step
    // before left the accumulator archive open.
    child<QPushButton>(w, "cmdarchive")->click();
    child<QPushButton>(w, "cmdexport")->click();
    // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
    // the message may vary.
    EXPECT_EQ(p.prompts.back().text.rfind("Please be sure the file where you want to export is not opened!", 0), 0u)
        << p.prompts.back().text;
    child<QPushButton>(w, "cmdcancel")->click();
  });
  windows().open("frmtoday");
  // One header row comes on top of the records, across 23 columns from league to mcotau.
  EXPECT_EQ(readBack(dir / "stat.xls"), std::to_string(archiveRows + 1) + " 23 league mcotau\n");
  const std::string acc = readBack(dir / "acc.xls");
  // The blank before the 4 keeps a column count such as 14 from matching.
  EXPECT_NE(acc.find(" 4 date result"), std::string::npos) << acc;
  Table& compact = ctx().tables().open(slot::pirolacc, tbl::pirolacc);
  EXPECT_GT(compact.count(), 0);
  // The text before the first blank is the row count: 12 records must read back as 13 with the
  // header.
  EXPECT_EQ(acc.substr(0, acc.find(' ')), std::to_string(compact.count() + 1));
  ctx().tables().close(slot::pirolacc);
}

// The 21 texts the upcoming page passes for a coming match.
zelkor::ui::WindowArgs trueOddsArgs() {
  // Six texts describe the game and fifteen prices follow. The stray blanks around the team names
  // must be gone from the window title, and the 0.000 among the prices stands for a missing one.
  QVariantList a = {"ENG1-77", "Premier", "01/03/2025 15:00", "22", " Arsenal ", "Chelsea "};
  const char* prices[] = {" 2.000", " 3.400", " 4.000", "41.000", " 1.300", " 1.900", " 1.900", " 1.500",
                          " 2.600", " 0.000", " 1.200", " 2.100", " 2.100", " 1.800", " 2.000"};
  for (const char* p : prices) a.push_back(QString(p));
  return a;
}

TEST_F(BettingWindows, TrueOddsFromTheRegistryRecomputesTheChangedGroupOnly) {
  bool seen = false;
  whenOpen(windows(), "frmtrueodds", [&](QWidget* w) {
    seen = true;
    EXPECT_EQ(w->windowTitle(), "True odds for the game: Arsenal-Chelsea");
    auto text = [&](const char* name) { return child<QLabel>(w, name)->text(); };
    // The payout is 1 over the sum of the reciprocal prices: 1 / (1/2.0 + 1/3.4 + 1/4.0) = 1 /
    // 1.0441 = 95.77%.
    EXPECT_EQ(text("lblpayouthdl"), " 95.77%");
    // These fit a margin spread by price, 3p / (3 - mp) with m = 0.0441: 6 / 2.912 = 2.06, 10.2 /
    // 2.85 = 3.58 and 12 / 2.824 = 4.25. Dividing by the payout would give 2.09 for home instead.
    EXPECT_EQ(text("lblhome") + text("lbldraw") + text("lblaway"), " 2.06 3.58 4.25");
    EXPECT_EQ(text("lblpayout1"), " 95.00%");
    EXPECT_EQ(text("lblpayout2"), " 95.12%");
    EXPECT_EQ(text("lblpayout3"), "-");  // no over 3.5 price
    // A payout above 100% is shown as it is: two prices of 2.10 give 1 / (2 / 2.10) = 105%.
    EXPECT_EQ(text("lblpayout4"), "105.00%");
    // 41.000 is shown as it came.
    auto* over0 = child<QDoubleSpinBox>(w, "spnover0");
    EXPECT_EQ(over0->text(), "41.00");

    // Typed values count when the editing ends, held to 1-30.
    auto* over1 = child<QDoubleSpinBox>(w, "spnover1");
    const QString before0 = text("lblpayout0");
    struct Typed {
      const char* keys;
      double kept;
      const char* payout;
    } typed[] = {{"45", 30, "178.68%"}, {"0.50", 1, "-"}, {"1.50", 1.5, " 83.82%"}};
    // The partner price is 1.90. Typing 45 is held to 30, and 1 / (1/30 + 1/1.9) = 178.68%; 0.50
    // is raised to 1, which counts as no price; 1.50 gives 83.82%. Selecting all first makes the
    // keys replace the old text, and Return ends the edit.
    for (const Typed& t : typed) {
      over1->findChild<QLineEdit*>()->selectAll();
      QTest::keyClicks(over1->findChild<QLineEdit*>(), t.keys);
      QTest::keyClick(over1->findChild<QLineEdit*>(), Qt::Key_Return);
      EXPECT_DOUBLE_EQ(over1->value(), t.kept) << t.keys;
      EXPECT_EQ(text("lblpayout1"), t.payout) << t.keys;
    }
    // The other groups were left alone: 41 kept, its group unchanged.
    EXPECT_DOUBLE_EQ(over0->value(), 41);
    EXPECT_EQ(text("lblpayout0"), before0);
    EXPECT_EQ(text("lblpayouthdl"), " 95.77%");
    child<QPushButton>(w, "cmdreturn")->click();
  });
  const auto r = windows().open("frmtrueodds", trueOddsArgs());
  EXPECT_EQ(r.status, zelkor::ui::OpenResult::Status::Closed);
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace zelkor::betting::uitest
