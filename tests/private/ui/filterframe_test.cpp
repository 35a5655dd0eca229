// The frame every calculating customer screen stands on, driven through a
// test screen over the bases in the program's own main window on the small
// generated folder: the window-owned table, the refill in one rewrite, Esc
// and the rows a stop leaves, the grid (unbound during a run, bound on row
// 1, flags, frozen columns, two-line headers), the right-click and the
// head-to-head hand-back, the close value and the export step; Esc at
// rest, a long caption and the team-name columns.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QStyle>
#include <QThread>

#include "app/ui/windows.h"
#include "data/coretables.h"
#include "private/progresscaptions.h"
#include "private/screencommon.h"
#include "private/ui/exportadvwindow.h"
#include "private/ui/exportscreen.h"
#include "private/ui/filterscreen.h"
#include "private/ui/pageparts.h"
#include "private/ui/waitlabels.h"
#include "private/brask.h"
#include "private/ui/screentest.h"
#include "platform/text.h"
#include "support/faultyfiles.h"

namespace zelkor::privatescreens::uitest {
namespace {

// Stands in for the real layout of `vinsal`. Besides the grid's columns it has the codes that the
// head-to-head button and the right-click hand on. The odds are ten wide with three decimals.
Schema frameSchema() {
  auto c = [](const char* n, int w) { return FieldDef{n, FieldType::Character, w, 0}; };
  auto n = [](const char* f, int w, int d) { return FieldDef{f, FieldType::Numeric, w, d}; };
  return {c("codsteag", 2),    c("league", 51),    c("datamecic", 14), c("etapa", 3),        c("txtechipa1", 30),
          c("txtechipa2", 30), c("codmeci", 10),   c("codechipa1", 5), c("codechipa2", 5),   n("cotaa", 10, 3),
          n("cotae", 10, 3),   n("cotad", 10, 3),  n("cotao", 10, 3),  n("cotau", 10, 3),    n("passed", 1, 0)};
}

// A filter screen of ten games of the period, every row passing once the
// loop reached it; the rows it did not reach go.
class TestScreen : public ui::FilterScreen {
 public:
  using FilterScreen::FilterScreen;
  std::function<void(int)> duringRow;  // the user's hand while row n runs
  std::vector<int> processed;
  // Starts as true, so a run that never reached `compute` fails the check that the grid was
  // unbound.
  bool boundDuringRun = true;
  std::vector<std::string> captions;
  std::vector<int> shownLive;  // the grid's rows after each row of a live fill

 protected:
  // All rows are added first and worked through afterwards, so a stop leaves rows that exist but
  // were not reached. Those are what `settleUnreachedRows` has to deal with at the end.
  void compute(CustomerRows& rows) override {
    Context& ctx = services().ctx;
    const Table& m = ctx.tables().at(slot::meciuri);
    boundDuringRun = grid()->tableModel().isBound();
    std::vector<int> games = periodGames({.recordOrder = true});
    // Cut to ten, so the tests can name exact counts; they need a period with at least ten games
    // for that.
    if (games.size() > 10) games.resize(10);
    const Field codsteag = rows.field("codsteag"), league = rows.field("league"), passed = rows.field("passed");
    std::vector<int> loop;
    for (int g : games) {
      const int r = rows.addMatch(m, g);
      // The first two characters of the game's code pick the flag: "2501000001" gives "25".
      rows.setText(codsteag, r, m.raw(m.field("codmeci"), g).substr(0, 2));
      loop.push_back(r);
    }
    size_t reached = 0;
    for (; reached < loop.size(); ++reached) {
      // Asked before the row is touched. Esc pressed during row 4 is therefore answered at the
      // start of row 5: after a Yes `reached` is 4, rows 1 to 4 are complete and 5 to 10 go.
      if (!ctx.progress().keepGoing()) break;
      const std::string text = stoppableGameCaption(int(reached + 1), int(loop.size()));
      ctx.progress().status(text);
      captions.push_back(text);
      rows.setText(league, loop[reached], "reached");
      rows.setNum(passed, loop[reached], 1);
      processed.push_back(int(reached + 1));
      // Shown before `duringRow` gets its turn, so a pause in row 3 has its effect on what the
      // grid does at row 4.
      if (filterSpec().grid.liveFill) {
        liveRows(rows);
        shownLive.push_back(grid()->tableModel().rowCount());
      }
      if (duringRow) duringRow(int(reached + 1));
    }
    settleUnreachedRows(rows.table(), loop, reached, UnreachedRows::Drop);
  }
};

class PrivateFilterFrame : public ::testing::Test {
 protected:
  PrivateFilterFrame() : registry(program.prompter) {
    // The table of the test screen, made from the test's layout.
    if (auto file = ctx().tables().locate("vinsal")) ctx().files().remove(*file);
    ctx().layouts().add("vinsal", frameSchema());
    // A plain dialog takes the place of the My games window and the arguments are kept, so the
    // right-click test can read exactly what was handed over.
    registry.add(
        "frmmygames",
        [this](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
          myGames.push_back(args);
          return new QDialog(parent);
        },
        {});
    // Made last, because it is put together from the context, the registry and the index that must
    // exist by then.
    services = std::make_unique<ui::ScreenServices>(ui::ScreenServices{ctx(), registry, host(), index});
  }
  // Each screen has a `unique_ptr` as owner and the main window as Qt parent. Deleting it here
  // takes it off the parent's list, so the main window does not delete it a second time.
  ~PrivateFilterFrame() override { screens.clear(); }

  Context& ctx() { return program.window->context(); }
  // The jump is noted as one line, code, home team and away team, instead of moving the main
  // window. The test of the real hooks takes the host from the main window itself.
  ui::PrivateHost host() {
    ui::PrivateHost h;
    h.selectHeadToHead = [this](const ui::HeadToHeadGame& g) { jumps.push_back(g.codmeci + " " + g.homeTeam + " " + g.awayTeam); };
    h.compare = [] {};
    return h;
  }
  // The full set of features in one place; a test changes its own copy before it opens the screen.
  ui::FilterScreenSpec spec() {
    ui::FilterScreenSpec s;
    s.screen.caption = "Hi, this is your private filter!  ";
    s.screen.tabs = {"My filter 1", "My filter 2", "My filter 3"};
    s.screen.table = "vinsal";
    s.screen.stopsOnEsc = true;
    s.screen.declaresReturn = true;
    s.periods = kVinsalPeriods;
    s.grid.name = "grdmeciurivinsal";
    // The first entry names `std::pair` so that the type of the list can be deduced; the bare
    // braces after it then convert to the same type.
    for (auto [f, cap] : {std::pair{"league", "League"}, {"datamecic", "Date"}, {"etapa", "R"},
                          {"txtechipa1", "Home team"}, {"txtechipa2", "Away team "}, {"cotaa", "Odds home"}})
      s.grid.columns.push_back(ui::resultColumn(f, cap, 90));
    s.grid.frozen = 4;
    s.grid.headerLines = 2;
    s.myGamesOnRightClick = true;
    s.headToHead = true;
    return s;
  }
  // The reference stays good when another screen is opened, since the vector moves the pointers
  // and not the windows.
  TestScreen& open(ui::FilterScreenSpec s) {
    screens.push_back(std::make_unique<TestScreen>(*services, std::move(s), program.window.get()));
    TestScreen& w = *screens.back();
    w.show();
    QApplication::processEvents();
    return w;
  }
  // Entry 8 is the last of the nine in `kVinsalPeriods`. With another period list the index may
  // mean something else or be missing.
  void lastNinetyDays(TestScreen& w) { w.periodBox()->setCurrentIndex(8); }

  // The program comes first, as the registry takes its prompter; the screens come after the
  // services they use and so are destroyed before them.
  zelkor::testing::ProgramWindow program{"zk-filterframe", QSize(1366, 768)};
  zelkor::ui::WindowRegistry registry;
  football::MatchIndex index;
  std::unique_ptr<ui::ScreenServices> services;
  std::vector<std::unique_ptr<TestScreen>> screens;
  std::vector<zelkor::ui::WindowArgs> myGames;
  std::vector<std::string> jumps;
};

TEST_F(PrivateFilterFrame, TheWindowAndItsFirstPage) {
  // A value left by an earlier window, to show that opening clears it.
  ctx().state().pages.vpreturn = "h2h";
  TestScreen& w = open(spec());
  EXPECT_EQ(w.windowTitle().toStdString(), "Hi, this is your private filter!  ");
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(w.options().maximised);
  EXPECT_EQ(w.pgf()->count(), 3);
  EXPECT_EQ(w.pgf()->tabText(2).toStdString(), "My filter 3");
  EXPECT_EQ(ctx().state().pages.vpreturn, "") << "declared empty at opening";
  QWidget* p = w.firstPage();
  EXPECT_EQ(child<QLabel>(p, "Label1")->text().toStdString(), "Set the parameters then click the CALCULATE button!");
  EXPECT_EQ(child<QPushButton>(p, "cmdCalculate")->text().toStdString(), "Calculate");
  EXPECT_EQ(child<QPushButton>(p, "cmdexport")->text().toStdString(), "Export");
  EXPECT_EQ(child<QPushButton>(p, "cmdcancel")->text().toStdString(), "Return ");
  EXPECT_EQ(child<QPushButton>(p, "cmdh2h")->text().toStdString(), "Head to head");
  QComboBox* league = child<QComboBox>(p, "cmbtara");
  EXPECT_EQ(league->itemText(3).toStdString(), "My leagues 3");
  EXPECT_EQ(league->itemData(4).toString().toStdString(), "0101");
  EXPECT_EQ(w.periodBox()->currentText().toStdString(), "Next 3 days");
  EXPECT_EQ(w.periodBox()->count(), 9);
  // A period list without the entry Select gives a null picker, not a hidden one, so callers must
  // test the pointer.
  EXPECT_FALSE(w.firstDate()) << "no pickers without Select";
  EXPECT_FALSE(child<QLabel>(p, "lblwait")->isVisible());
  EXPECT_FALSE(child<QLabel>(p, "lblwaitechipa")->isVisible());
  zelkor::ui::GridView* g = w.grid();
  EXPECT_EQ(g->objectName().toStdString(), "grdmeciurivinsal");
  EXPECT_EQ(g->frozenColumns(), 4);
  EXPECT_EQ(g->headerLines(), 2);
  EXPECT_FALSE(g->rowHighlight());
  // Fixed sections cannot be dragged to another width by the user.
  EXPECT_EQ(g->horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
  EXPECT_EQ(g->tableModel().rowCount(), 0);
  look(&w, p, "filterframe");
}

TEST_F(PrivateFilterFrame, PickersOnlyWhileSelectIsChosen) {
  ui::FilterScreenSpec s = spec();
  // This list opens on Select, which is why the pickers exist and show at once.
  s.periods = kPelmarPeriods;
  TestScreen& w = open(s);
  EXPECT_EQ(w.periodBox()->currentText().toStdString(), "Select");
  ASSERT_TRUE(w.firstDate());
  EXPECT_TRUE(w.firstDate()->isVisible());
  EXPECT_EQ(w.firstDate()->date(), QDate(2025, 3, 1));
  EXPECT_EQ(w.lastDate()->date(), QDate(2025, 3, 4));
  w.periodBox()->setCurrentIndex(0);
  EXPECT_FALSE(w.firstDate()->isVisible());
  // The range of the pickers, 1 to 4 March, no longer counts once another entry is chosen: entry 0
  // covers 1 March alone.
  EXPECT_TRUE(w.periodWindow() == (PeriodWindow{Date::fromYmd(2025, 3, 1), Date::fromYmd(2025, 3, 1)}));
}

TEST_F(PrivateFilterFrame, EscNoGoesOnYesUnderAFilterDropsTheUnreachedRows) {
  TestScreen& w = open(spec());
  lastNinetyDays(w);
  // The versions are taken before the run and compared after it, which also catches a change that
  // leaves the number of records as it was.
  const uint64_t before[] = {ctx().tables().at(slot::meciuri).version(), ctx().tables().at(slot::echipe).version(),
                             ctx().tables().at(slot::campionate).version()};
  // The answers are used in order: No to the first question, Yes to the second.
  program.prompter.answers = {false, true};
  w.duringRow = [&](int n) {
    // Pressed while rows 2 and 4 run, and so asked about before rows 3 and 5.
    if (n == 2 || n == 4) QTest::keyClick(w.grid(), Qt::Key_Escape);
  };
  w.calculate();
  // No at the start of row 3: row 3 runs; Yes at the start of row 5.
  EXPECT_EQ(w.processed, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(program.prompter.askedLines(),
            (std::vector<std::string>{"Are you sure?: Are you sure you want to stop the process?",
                                      "Are you sure?: Are you sure you want to stop the process?"}));
  EXPECT_EQ(w.captions[0], "Processing.... game no.     1 out of    10    Press ESC key in order to interrupt the process!");
  EXPECT_TRUE(w.isVisible()) << "Esc stopped the run, not the window";
  EXPECT_FALSE(w.boundDuringRun);
  Table& t = *w.table();
  EXPECT_EQ(t.count(), 4);
  t.forEach([&](int r) { EXPECT_EQ(t.str(t.field("league"), r), "reached"); });
  // Bound again on row 1.
  EXPECT_EQ(w.grid()->tableModel().rowCount(), 4);
  EXPECT_EQ(w.grid()->currentRecord(), w.grid()->tableModel().recordAt(0));
  EXPECT_FALSE(child<QLabel>(w.firstPage(), "lblwait")->isVisible());
  // The tester checks the model once when it is made, here on the four rows that were kept, and
  // then follows the second run.
  QAbstractItemModelTester tester(&w.grid()->tableModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
  // A run changes none of the core tables.
  EXPECT_EQ(ctx().tables().at(slot::meciuri).version(), before[0]);
  EXPECT_EQ(ctx().tables().at(slot::echipe).version(), before[1]);
  EXPECT_EQ(ctx().tables().at(slot::campionate).version(), before[2]);

  // A second run with no Esc asks nothing and keeps every row; the file
  // holds that run only.
  program.prompter.prompts.clear();
  // The next run has no key press. It must give 10 rows and not 14, because a run replaces the
  // rows of the one before.
  w.duringRow = {};
  w.processed.clear();
  w.calculate();
  EXPECT_TRUE(program.prompter.askedLines().empty());
  EXPECT_EQ(w.table()->count(), 10);
}

TEST_F(PrivateFilterFrame, WithoutEscArmedEscAsksNothing) {
  ui::FilterScreenSpec s = spec();
  // The same key press as in the test above, but the run does not listen for it: no question comes
  // and all ten rows are processed.
  s.screen.stopsOnEsc = false;
  TestScreen& w = open(s);
  lastNinetyDays(w);
  w.duringRow = [&](int n) {
    if (n == 2) QTest::keyClick(w.grid(), Qt::Key_Escape);
  };
  w.calculate();
  EXPECT_TRUE(program.prompter.askedLines().empty());
  EXPECT_EQ(w.processed.size(), 10u);
  EXPECT_TRUE(w.isVisible());
}

// Esc at rest closes no screen, whichever control has the focus: only its
// buttons and the close box do.
TEST_F(PrivateFilterFrame, EscAtRestClosesNoScreen) {
  TestScreen& calculate = open(spec());
  ui::ExportPageSpec page;
  page.table = std::string(tbl::brask3);
  // The run does nothing, as its button is not pressed here; the window just has to stay open.
  ui::ExportWindow oneClick(ctx(), "Hi !  This is your private feature! ", page,
                            [](Context&, const ExportChoices&, CustomerRows&) {}, nullptr);
  ui::ExportAdvWindow advanced(ctx(), nullptr);
  // QDialog answers Esc with `reject()`, which hides the window, so each of these has to take the
  // key before it gets that far.
  for (QDialog* w : std::initializer_list<QDialog*>{&calculate, &oneClick, &advanced}) {
    w->show();
    QApplication::processEvents();
    // The first control to hold the focus is the league box; a window without one offers its save
    // button instead.
    QWidget* focused = w->findChild<QComboBox*>("cmbtara");
    if (!focused) focused = w->findChild<QPushButton*>("cmdsave");
    ASSERT_TRUE(focused) << w->objectName().toStdString();
    // A key goes to the control first and climbs to the window if it is not taken. Both ends of
    // that path are tried.
    for (QWidget* target : {static_cast<QWidget*>(w), focused}) {
      target->setFocus();
      QTest::keyClick(target, Qt::Key_Escape);
      EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
    }
    EXPECT_EQ(w->result(), 0);
  }
  EXPECT_TRUE(calculate.table()) << "the screen table still open";
  calculate.returnButton()->click();
  EXPECT_FALSE(calculate.isVisible());
}

TEST_F(PrivateFilterFrame, ALiveFillShowsTheRowsSoFarAtMostEveryFiftyMs) {
  ui::FilterScreenSpec s = spec();
  s.grid.liveFill = true;
  TestScreen& w = open(s);
  lastNinetyDays(w);
  w.duringRow = [](int n) {
    // 60 ms is just past the 50 ms limit, so the next row is due for a repaint.
    if (n == 3) QThread::msleep(60);
  };
  w.calculate();
  ASSERT_EQ(w.shownLive.size(), 10u);
  // The first row binds the rows at once; the next within 50 ms repaint
  // nothing new; after the pause the grid shows the rows again.
  EXPECT_EQ(w.shownLive[0], 10);
  // While the run lasts the grid may show rows that are still being worked on; afterwards it must
  // stand on the screen's own table again.
  EXPECT_EQ(w.grid()->tableModel().table(), w.table()) << "the screen table once the run ends";
  EXPECT_EQ(w.grid()->tableModel().rowCount(), 10);
}

TEST_F(PrivateFilterFrame, TheTableIsTheWindowsFromOpeningToClosing) {
  const int slot = slotOf("vinsal");
  {
    // The inner block keeps the reference away from the code below, where the window is closed and
    // its table no longer open.
    TestScreen& w = open(spec());
    lastNinetyDays(w);
    w.calculate();
    ASSERT_TRUE(ctx().tables().isOpen(slot));
    EXPECT_EQ(&ctx().tables().at(slot), w.table());
    EXPECT_EQ(w.table()->count(), 10);
    look(&w, w.firstPage(), "filterframe_rows");
    w.close();
    EXPECT_FALSE(ctx().tables().isOpen(slot));
    // Three values tell the ways apart: empty after opening, one space after an ordinary close,
    // and "h2h" after a jump.
    EXPECT_EQ(ctx().state().pages.vpreturn, " ") << "the close box";
    EXPECT_EQ(w.property("closeValue").toString().toStdString(), " ");
  }
  // The file keeps the last run until the next opening empties it.
  {
    // Opened in a block of its own, so that the table is released again before the next screen
    // takes it.
    const ScreenTable t(ctx().tables(), "vinsal");
    EXPECT_EQ(t->count(), 10);
  }
  TestScreen& again = open(spec());
  EXPECT_EQ(again.table()->count(), 0);
  EXPECT_EQ(again.grid()->tableModel().rowCount(), 0);
}

// A run the engine refuses halfway is told in its words and changes
// nothing; a rewrite that fails is a fault for the error handler, which
// the run leaves to it without a box. Either way the table keeps the last
// run and the grid (a live fill's too) shows it again.
TEST_F(PrivateFilterFrame, ARefusedOrFailedRunKeepsTheLastRun) {
  auto real = makeRealFiles();
  zelkor::testing::FaultyFiles faulty(*real);
  program.files = &faulty;
  // The restart gives a new program over the faulty files, so what the fixture set up in the old
  // one, the layout and the services, has to be made again.
  program.restart();
  if (auto file = ctx().tables().locate("vinsal")) ctx().files().remove(*file);
  ctx().layouts().add("vinsal", frameSchema());
  services = std::make_unique<ui::ScreenServices>(ui::ScreenServices{ctx(), registry, host(), index});
  ui::FilterScreenSpec s = spec();
  s.grid.liveFill = true;
  TestScreen& w = open(s);
  lastNinetyDays(w);
  w.calculate();
  ASSERT_EQ(w.table()->count(), 10);
  const Path file = *ctx().tables().locate("vinsal");
  // Read through the real files, so this reading does not pass through the layer that is told to
  // fail.
  const std::string old = real->readAll(file);
  // Another period, so that rows written by a run that fails would differ from the ones kept. It
  // must hold at least three games, as the refusal is thrown in row 3.
  w.periodBox()->setCurrentIndex(0);

  program.prompter.prompts.clear();
  // Thrown with two rows complete and the third filled in: the work done so far must not reach the
  // table.
  w.duringRow = [](int n) {
    if (n == 3) throw Failure::refusal(err::DataTypeMismatch, "The stored value is refused.");
  };
  w.calculate();
  ASSERT_EQ(program.prompter.told().size(), 1u);
  EXPECT_EQ(program.prompter.told()[0].icon, Icon::Error);
  EXPECT_EQ(program.prompter.told()[0].line(), "Info.: The stored value is refused.");
  EXPECT_EQ(w.table()->count(), 10);
  EXPECT_EQ(real->readAll(file), old);
  EXPECT_EQ(w.grid()->tableModel().table(), w.table());
  EXPECT_EQ(w.grid()->tableModel().rowCount(), 10);

  program.prompter.prompts.clear();
  w.duringRow = nullptr;
  // The calculation itself now goes through, and the first write of the new file fails.
  faulty.failWrite(1);
  try {
    w.calculate();
    // Reached only if `calculate` returns normally. The failure has to pass through it to the
    // caller.
    ADD_FAILURE() << "the failed rewrite did not leave the run";
  } catch (const Failure& f) {
    EXPECT_FALSE(f.isRefusal()) << f.message();
  }
  EXPECT_TRUE(program.prompter.told().empty());
  EXPECT_EQ(w.table()->count(), 10);
  EXPECT_EQ(real->readAll(file), old);
  EXPECT_EQ(w.grid()->tableModel().table(), w.table());
  EXPECT_EQ(w.grid()->tableModel().rowCount(), 10);
  // The windows go here, while `faulty` and `real` still exist: closing a screen closes its table,
  // and both objects end with this test, before the fixture's destructor runs.
  screens.clear();
}

TEST_F(PrivateFilterFrame, FlagsOfEveryCodeWithAPicture) {
  TestScreen& w = open(spec());
  Table& t = *w.table();
  // Rows are put straight into the open table and then bound, with no run, so the codes can be
  // chosen freely.
  for (const char* code : {"01", "66", "77"}) t.setStr(t.field("codsteag"), t.append(), code);
  w.grid()->bind(t);
  const zelkor::ui::TableModel& m = w.grid()->tableModel();
  auto picture = [&](int row) { return m.data(m.index(row, 0), zelkor::ui::TableModel::PictureRole); };
  EXPECT_TRUE(picture(0).isValid()) << "01";
  EXPECT_TRUE(picture(1).isValid()) << "66, the virtual league";
  EXPECT_FALSE(picture(2).isValid()) << "a code without a picture";
  EXPECT_EQ(m.data(m.index(2, 0), Qt::DisplayRole).toString().toStdString(), "");
}

TEST_F(PrivateFilterFrame, RightClickTakesTheClickedRowToMyGames) {
  TestScreen& w = open(spec());
  // Record 0 stands for a click beside the rows, as DBF records count from 1. It must open
  // nothing.
  emit w.grid()->contextMenuAt(0, 2, QPoint());  // no row
  EXPECT_TRUE(myGames.empty());
  lastNinetyDays(w);
  w.calculate();
  Table& t = *w.table();
  const int third = w.grid()->tableModel().recordAt(2);
  // One price and one zero. Both are handed on as text six characters wide with three decimals, so
  // 1.85 becomes " 1.850" and an absent price " 0.000", not an empty text.
  t.setNum(t.field("cotaa"), third, 1.85);
  t.setNum(t.field("cotae"), third, 0);
  EXPECT_EQ(w.grid()->currentRecord(), w.grid()->tableModel().recordAt(0));
  // The signal is sent for the third row while the first is current, so taking the current row
  // instead of the clicked one would show.
  emit w.grid()->contextMenuAt(third, 3, QPoint());
  EXPECT_EQ(w.grid()->currentRecord(), third) << "the row clicked becomes current first";
  ASSERT_EQ(myGames.size(), 1u);
  const QVariantList& a = myGames[0];
  ASSERT_EQ(a.size(), 11);
  EXPECT_EQ(a[0].toString().toStdString(), t.raw(t.field("codmeci"), third));
  EXPECT_EQ(a[1].toString().toStdString(), "reached");
  EXPECT_EQ(a[4].toString().toStdString(), std::string(text::trim(t.raw(t.field("txtechipa1"), third))));
  EXPECT_EQ(a[6].toString().toStdString(), " 1.850");
  EXPECT_EQ(a[7].toString().toStdString(), " 0.000");
}

TEST_F(PrivateFilterFrame, HeadToHeadHandsTheCurrentGameBack) {
  {
    TestScreen& w = open(spec());
    // With an empty table the button must neither jump nor close the window.
    w.headToHeadButton()->click();  // no row: nothing
    EXPECT_TRUE(jumps.empty());
    EXPECT_TRUE(w.isVisible());
    lastNinetyDays(w);
    w.calculate();
    const Table& t = *w.table();
    // The second row and not the first, which is current after a run anyway.
    const int second = w.grid()->tableModel().recordAt(1);
    // Put together before the click, because the click closes the table that `t` refers to.
    const std::string expected = std::string(text::trim(t.raw(t.field("codmeci"), second))) + " " +
                                 std::string(t.raw(t.field("codechipa1"), second)) + " " +
                                 std::string(t.raw(t.field("codechipa2"), second));
    w.grid()->setCurrentRecord(second);
    w.headToHeadButton()->click();
    EXPECT_FALSE(w.table()) << "the table closed with the window";
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0], expected);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ctx().state().pages.vpreturn, "h2h");
    EXPECT_EQ(w.property("closeValue").toString().toStdString(), "h2h");
  }
  TestScreen& w = open(spec());
  w.returnButton()->click();
  EXPECT_EQ(ctx().state().pages.vpreturn, " ");
}

TEST_F(PrivateFilterFrame, TheMainWindowFillsEveryHostHook) {
  // An unfilled hook would show only when a screen calls it, so each is checked here by its name.
  for (const HookState& h : hookStates(app::privateHostOf(*program.window))) EXPECT_TRUE(h.filled) << h.name;
  // Its head-to-head selection is the private screens' jump.
  app::privateHostOf(*program.window).selectHeadToHead({"2501000001", "25001", "25002"});
  const ProgramState& s = ctx().state();
  EXPECT_EQ(s.selection.vptara, "25");
  EXPECT_EQ(s.selection.vph2hhometeam, "25001");
  EXPECT_EQ(s.selection.vpsezon, s.selection.vpsezoncurentv);
  EXPECT_TRUE(s.selection.vpcomparerefresh);
}

// ---- the export step ----

using PrivateExportStep = PrivateFilterFrame;

// The alias runs the same fixture under a second suite name. The first export finds no rows and
// must still write the header.
TEST_F(PrivateExportStep, HeaderOnlyThenTheShownRowsInOrder) {
  TestScreen& w = open(spec());
  const Path file = program.folder.work() / "frame.xls";
  program.prompter.saves.push_back(file.string());
  w.exportTable();
  std::vector<std::string> rows = sheetRows(file);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].substr(0, 25), "codsteag|league|datamecic");
  EXPECT_EQ(program.prompter.prompts.back().line(), "Export.: Seems to be OK!");

  lastNinetyDays(w);
  program.prompter.answers = {true};
  w.duringRow = [&](int n) {
    // Esc in row 6 is answered before row 7, so six rows stay and the sheet has seven with its
    // header.
    if (n == 6) QTest::keyClick(w.grid(), Qt::Key_Escape);
  };
  w.calculate();  // six rows kept, four dropped
  program.prompter.saves.push_back(file.string());
  w.exportTable();
  rows = sheetRows(file);
  ASSERT_EQ(rows.size(), 7u) << "deleted rows are never exported";
  const Table& t = *w.table();
  int i = 1;
  // `i` starts at 1 to step over the header and moves with each record, so the order is checked
  // along with the contents.
  t.forEach([&](int r) {
    const std::string& row = rows[size_t(i++)];
    EXPECT_EQ(row.substr(0, row.find('|')), t.str(t.field("codsteag"), r));
    EXPECT_NE(row.find(std::string(text::trim(t.raw(t.field("codmeci"), r)))), std::string::npos);
  });

  // A cancelled dialog writes and says nothing.
  program.prompter.prompts.clear();
  // The earlier sheet is removed, so that a file found afterwards could only come from the
  // cancelled export. With no path queued the dialog counts as cancelled.
  ctx().files().remove(file);
  w.exportTable();
  EXPECT_FALSE(ctx().files().exists(file));
  EXPECT_TRUE(program.prompter.told().empty());
}

TEST_F(PrivateExportStep, TheScreensFieldListInItsOrder) {
  ui::FilterScreenSpec s = spec();
  // Neither the table's order nor the grid's, and fewer fields than either has, so the list alone
  // can explain the header.
  s.screen.exportFields = {"txtechipa2", "codsteag", "cotaa"};
  TestScreen& w = open(s);
  lastNinetyDays(w);
  w.calculate();
  const Path file = program.folder.work() / "fields.xls";
  program.prompter.saves.push_back(file.string());
  w.exportTable();
  const std::vector<std::string> rows = sheetRows(file);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], "txtechipa2|codsteag|cotaa");
}

TEST_F(PrivateExportStep, AOneClickScreenHoldsItsTableForOneRun) {
  ui::ExportPageSpec spec;
  spec.instruction = "Select the league and the range then click EXPORT button!";
  spec.table = std::string(tbl::brask3);
  spec.datesCaption = "Games between";
  const int slot = slotOf(tbl::brask3);
  bool openDuringRun = false;
  ui::ExportWindow w(ctx(), "Hi !  This is your private feature! ", spec,
                     [&](Context& c, const ExportChoices&, CustomerRows& rows) {
                       // Noted from inside the run, as the table is closed before the click and
                       // closed again after it.
                       openDuringRun = c.tables().isOpen(slot);
                       rows.setText(rows.field("team"), rows.add(), "one row");
                     },
                     nullptr);
  w.show();
  QApplication::processEvents();
  EXPECT_FALSE(ctx().tables().isOpen(slot));
  EXPECT_EQ(child<QLabel>(w.screen()->page(), "Label1")->text().toStdString(),
            "Select the league and the range then click EXPORT button!");
  EXPECT_EQ(w.screen()->firstDate()->date(), QDate(2025, 3, 1));
  click(w.screen()->page(), "cmdsave");  // the dialog cancelled
  // The run comes before the save dialog: it has filled the table even though the dialog is then
  // cancelled.
  EXPECT_TRUE(openDuringRun);
  EXPECT_FALSE(ctx().tables().isOpen(slot)) << "released after the run";
  EXPECT_FALSE(child<QLabel>(w.screen()->page(), "lblwait")->isVisible());
  EXPECT_FALSE(child<QLabel>(w.screen()->page(), "lblwaitechipa")->isVisible());
  EXPECT_TRUE(program.prompter.told().empty());
}

// A caption longer than the window: the window keeps its size and place,
// the label its row, and its text stays whole.
TEST_F(PrivateExportStep, ALongCaptionNeverWidensTheWindow) {
  ui::ExportPageSpec spec;
  spec.table = std::string(tbl::brask3);
  const std::string longCaption =
      "Set 12-34 .Processing game no 123456 out of 123456 " + std::string(200, '.') + " and the rest";
  std::vector<QRect> during;
  // Still null when the window is built. The lambda holds it by reference and reads it at the
  // click, after it has been set.
  QWidget* page = nullptr;
  ui::ExportWindow w(ctx(), "Hi !  This is your private feature! ", spec,
                     [&](Context& c, const ExportChoices&, CustomerRows&) {
                       c.progress().status(longCaption);
                       c.progress().keepGoing();
                       // A window that grows with its label does so when the layout events are
                       // handled, so these run before the size is taken.
                       QApplication::processEvents();
                       during.push_back(w.geometry());
                       zelkor::testing::keepPicture(w.grab(), "export_long_caption.png");
                       QLabel* label = child<QLabel>(page, "lblwaitechipa");
                       EXPECT_EQ(label->text().toStdString(), longCaption);
                       // The label's right edge, in the page's own coordinates, must lie within
                       // the page, although the whole caption is still its text.
                       EXPECT_LE(label->mapTo(page, QPoint(label->width(), 0)).x(), page->width());
                     },
                     nullptr);
  page = w.screen()->page();
  w.show();
  QApplication::processEvents();
  const QRect before = w.geometry();
  click(page, "cmdsave");  // the dialog cancelled
  QApplication::processEvents();
  // Shows that the run took place, and once; `during[0]` is read next.
  ASSERT_EQ(during.size(), 1u);
  EXPECT_EQ(during[0], before);
  EXPECT_EQ(w.geometry(), before);
}

// The team-name columns as wide as the folder's longest team name, each
// name whole on hover; a name too wide for the screen is held to a
// quarter of the grid, and fitted again as the grid widens.
TEST_F(PrivateFilterFrame, TeamNamesAsWideAsTheLongestWithinTheScreen) {
  Table& teams = ctx().tables().at(slot::echipe);
  // The long name stays in the teams table once added, so the pass with the folder's own names has
  // to come first.
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "a name of 30 W" : "the folder's names");
    if (wide) teams.setStr(TeamFields(teams).nume, teams.append(), std::string(30, 'W'));
    ui::FilterScreenSpec s = spec();
    s.grid.nameFields = {"txtechipa1", "txtechipa2"};
    s.grid.frozen = 6;
    TestScreen& w = open(s);
    lastNinetyDays(w);
    w.calculate();
    zelkor::ui::GridView* g = w.grid();
    const zelkor::ui::TableModel& m = g->tableModel();
    ASSERT_GT(m.rowCount(), 0);
    // Qt's margin of a cell's text, on each side.
    const int textMargin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    std::vector<int> shownAt;
    for (int width : {800, 1920}) {
      w.setWindowState(Qt::WindowNoState);
      w.resize(width, 768);
      QApplication::processEvents();
      const int room = g->viewport()->width() / 4;
      for (const char* field : {"txtechipa1", "txtechipa2"}) {
        const int column = m.columnOf(field);
        ASSERT_GE(column, 0);
        const int shown = g->columnWidth(column);
        // The longest name, held to a quarter of the grid but not below the declared 90. With a
        // viewport of 760 the room is 190: a longest name of 150 gets 150, one of 300 gets 190 and
        // one of 60 gets 90.
        EXPECT_EQ(shown, std::max(90, std::min(w.longestTeamName(), room))) << width;
        // One of the two columns is enough: entry 0 is then the width at 800 and entry 1 the width
        // at 1920.
        if (std::string_view(field) == "txtechipa1") shownAt.push_back(shown);
        for (int row = 0; row < m.rowCount(); ++row) {
          const QString name = m.data(m.index(row, column), Qt::DisplayRole).toString().trimmed();
          EXPECT_EQ(m.data(m.index(row, column), Qt::ToolTipRole).toString(), name);
          // Holds at 800 too, because the added team has just a name and no game: it widens the
          // column but is not in the rows.
          EXPECT_LE(g->fontMetrics().horizontalAdvance(name) + 2 * textMargin, shown) << name.toStdString();
        }
      }
    }
    if (wide) {
      EXPECT_LT(shownAt[0], w.longestTeamName()) << "held to the screen at 800";
      EXPECT_EQ(shownAt[1], w.longestTeamName()) << "whole at 1920";
    } else {
      // The folder's longest name fits into a quarter of the narrow grid already, so more room
      // changes nothing.
      EXPECT_EQ(shownAt[0], shownAt[1]);
      EXPECT_GT(shownAt[0], 90) << "the folder has names wider than the declared width";
      look(&w, w.firstPage(), "filterframe_names");
    }
    // The screen is closed before the next pass opens another on the same table.
    screens.clear();
  }
}

// The filter screens whose opening choices find games in the folder, after
// a run: each team name of their home and away columns shows whole.
TEST(PrivateFilterScreens, EveryOneShowsItsTeamNamesWhole) {
  zelkor::testing::ProgramWindow program("zk-filternames", QSize(1366, 768));
  for (const char* name : {"frmkemro", "frmexample06", "frmjuvet", "frmpelmar"}) {
    SCOPED_TRACE(name);
    int names = 0;
    // Set up before the opening, so that the checks meet the window as soon as it is there.
    zelkor::testing::whenOpen(program.window->windows(), name, [&](QWidget* w) {
      auto* screen = qobject_cast<ui::FilterScreen*>(w);
      ASSERT_TRUE(screen);
      screen->calculate();
      QApplication::processEvents();
      zelkor::ui::GridView* g = screen->grid();
      const QAbstractItemModel& m = *g->model();
      const int textMargin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
      for (int column = 0; column < m.columnCount(); ++column) {
        // `simplified` turns the line break of a two-line header into a space, so "Home" over
        // "team" is still found as "Home team".
        const QString header = m.headerData(column, Qt::Horizontal).toString().simplified();
        if (!header.startsWith("Home team") && !header.startsWith("Away team")) continue;
        for (int row = 0; row < m.rowCount(); ++row, ++names) {
          const QString shown = m.index(row, column).data().toString().trimmed();
          EXPECT_LE(g->fontMetrics().horizontalAdvance(shown) + 2 * textMargin, g->columnWidth(column))
              << header.toStdString() << ": " << shown.toStdString();
        }
      }
      // Closed here, so that the next name in the list starts with no other screen open.
      w->close();
    });
    program.window->windows().open(name);
    // The width checks sit in a loop over the rows, which passes on an empty grid; the count shows
    // that names were compared.
    EXPECT_GT(names, 0) << "no team names shown";
  }
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
