// The live statistics window in the real main window over the small
// generated folder (1 March 2025): opening and closing, activation, the
// grid's colours, sorts, alerts and forms, the panel's controls and the
// refresh timer. No live-score server is set up, so today's refresh reads
// no file and runs at once; the downloads' suite serves the file through a
// fake transfer that waits for its cue.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/ui/homepage.h"
#include "app/ui/morepopup.h"
#include "app/ui/navigationui.h"
#include "app/ui/picturebutton.h"
#include "live/livetables.h"
#include "live/refresh.h"
#include "live/ui/livecontrols.h"
#include "live/ui/livegrid.h"
#include "live/ui/livewindow.h"
#include "platform/transfer.h"
#include "support/livefile.h"
#include "support/netfolder.h"
#include "support/programwindow.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::live::uitest {
namespace {

using zelkor::testing::waitFor;

// Drives the live statistics window inside the real main window. A test opens it from the toolbar,
// waits until its first activation is over, then works the panel's controls or writes straight
// into the live games table, and reads the result back through the grid's model. The helpers look
// the window up afresh at each call, so they follow it through a close and a reopening, but most
// need it open. Grid rows and table records are numbered apart: recordAt() leads from a shown row
// to its record.
class LiveWindowFixture : public ::testing::Test {
 protected:
  LiveWindowFixture() : pw("zk-live-window", QSize(1366, 768)) {}
  // Closing asks a question, so a yes goes in front of answers the test left unused. The window
  // has to go here, while pw and the main window it belongs to still live.
  ~LiveWindowFixture() override {
    if (ui::LiveWindow* w = window()) {
      pw.prompter.answers.push_front(true);
      w->close();
      QApplication::processEvents();
    }
  }

  Context& ctx() { return pw.window->context(); }
  // Null while no such window is open, or when the name belongs to a widget of another type. The
  // tests use that as the sign that a close has gone through.
  ui::LiveWindow* window() {
    return qobject_cast<ui::LiveWindow*>(pw.window->windows().find("frmlivestats"));
  }
  // The More popup's "Live" button, as the toolbar offers it.
  void clickToolbar() {
    pw.window->navigation().popup()->button("cmdlive")->click();
    QApplication::processEvents();
  }
  // Opened from the toolbar, its first activation done.
  ui::LiveWindow* open() {
    clickToolbar();
    ui::LiveWindow* w = window();
    EXPECT_TRUE(w);
    if (!w) return nullptr;
    // Both conditions are needed: just after the click the window is not yet busy, so waiting for
    // the end of the work alone could succeed before the first activation has begun.
    EXPECT_TRUE(waitFor([&] { return w->activations() >= 1 && !w->busy(); }));
    return w;
  }
  // Does not check window(), so it may only be called while the window is open. The same holds for
  // model().
  ui::LiveControls* c() { return window()->controls(); }
  Table& games() { return liveGames(ctx().tables()); }
  zelkor::ui::TableModel& model() { return window()->grid()->tableModel(); }
  QVariant cell(int row, int column, int role = Qt::DisplayRole) { return model().data(model().index(row, column), role); }
  // A cell without a brush comes out as black, the colour of a default QBrush, and so fails any
  // comparison with the light colours expected here.
  QColor background(int row, int column) { return cell(row, column, Qt::BackgroundRole).value<QBrush>().color(); }
  // The user types into a spinner and ends the editing.
  static void type(QSpinBox* s, const QString& text) {
    // The text is selected first so that the typed figure replaces the old one instead of joining
    // it. Enter ends the editing, which is when the spinner brings a figure outside its range back
    // to a limit.
    s->setFocus();
    s->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(s->findChild<QLineEdit*>(), text);
    QTest::keyClick(s->findChild<QLineEdit*>(), Qt::Key_Enter);
  }
  // Picks a date of the window: past, today or later.
  void pickDate(Date d) { c()->date0->setDate(QDate(d.year(), d.month(), d.day())); }
  // A played day of the folder with games in "All leagues".
  Date pastDayWithGames() {
    // Goes back from yesterday, at most 29 days, and leaves the window on the day it finds. Four
    // rows are asked for because the colour test needs four games. The row count is read straight
    // after the date is set, so this relies on the list being rebuilt within that call.
    for (int back = 1; back < 30; ++back) {
      pickDate(ctx().clock().today().addDays(-back));
      if (model().rowCount() >= 4) return ctx().clock().today().addDays(-back);
    }
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
    // an empty date returned. Callers notice it through their own checks of the row count.
    ADD_FAILURE() << "no past day with games";
    return {};
  }
  // A snapshot in the order of display. Tests keep it so they can still reach a game's record
  // after a filter has taken its row away.
  std::vector<int> shownRecords() {
    std::vector<int> out;
    for (int r = 0; r < model().rowCount(); ++r) out.push_back(model().recordAt(r));
    return out;
  }

  zelkor::testing::ProgramWindow pw;
};

// The suites: the window's life, its grid, its panel, its refresh timer.
class LiveWindow : public LiveWindowFixture {};
class LiveGrid : public LiveWindowFixture {};
class LivePanel : public LiveWindowFixture {};
class LiveTimer : public LiveWindowFixture {};

// ---- LiveWindow ----

TEST_F(LiveWindow, OpensOnceAtATimeAndAgainAfterEitherClose) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  ProgramState& s = ctx().state();
  EXPECT_EQ(w->windowTitle(), "Zelkor Live Stats");
  EXPECT_EQ(s.windows.vplivegames, 1);
  EXPECT_EQ(w->pages()->tabText(0), "Live Games");
  EXPECT_EQ(w->pages()->tabText(1), "Advanced Live Stats");
  EXPECT_EQ(w->findChild<QLabel*>("lblunderconstruction")->text(), "Under construction");
  // A second click while the window is open must only tell the user so, and the count of open
  // windows stays at one.
  clickToolbar();
  ASSERT_FALSE(pw.prompter.prompts.empty());
  EXPECT_NE(pw.prompter.prompts.back().text.find("Live Games Window is open!"), std::string::npos);
  EXPECT_EQ(pw.window->windows().openCount("frmlivestats"), 1);

  // Return answered No stays; Yes closes.
  pw.prompter.clear();
  // Answers are used up in order: the first click on the button gets No and the window stays, the
  // second gets Yes.
  pw.prompter.answers = {false, true};
  c()->cmdcancel->click();
  ASSERT_TRUE(window());
  c()->cmdcancel->click();
  EXPECT_EQ(pw.prompter.askedLines(), (std::vector<std::string>{"Close.: Are you sure you want to close this window?",
                                                                "Close.: Are you sure you want to close this window?"}));
  ASSERT_TRUE(waitFor([&] { return s.windows.vplivegames == 0 && !window(); }));
  // The live games table goes with the window, so a reference from games() must be fetched again
  // after a reopening.
  EXPECT_FALSE(ctx().tables().find(slot::meciurilive));

  // From the home page; the close box asks the same.
  auto* home = pw.window->navigation().home()->findChild<QToolButton*>("cmdlivestats");
  ASSERT_TRUE(home);
  home->click();
  // The count is 1 again and not 2, which shows that this is a new window and not the old one
  // brought back.
  ASSERT_TRUE(waitFor([&] { return window() && window()->activations() == 1 && !window()->busy(); }));
  pw.prompter.clear();
  // No answer is queued here, yet the window is expected to close, so the test leans on the
  // prompter's reply when it has none prepared.
  window()->close();
  EXPECT_EQ(pw.prompter.askedLines().size(), 1u);
  EXPECT_TRUE(waitFor([&] { return s.windows.vplivegames == 0 && !window(); }));
}

TEST_F(LiveWindow, AutoSaveNotExportedAsksOkCancelAndCancelKeepsTheTimers) {
  // Auto save on in the saved panel, nothing exported since.
  zelkor::live::LivePanel p;
  p.chkautosave = 1;
  // Must come before open(), since the panel takes its saved defaults while the window opens.
  ctx().settings().settingswrite(std::string(kLiveDefaultKey), *panelText(p));
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  // Five seconds here and a minute for the saving are long enough for both timers to be still
  // waiting when the refused close is checked.
  w->armTimer(5000);
  w->setSaveInterval(60000);
  pw.prompter.answers = {false};
  w->close();
  ASSERT_EQ(pw.prompter.okCancelLines().size(), 1u);
  EXPECT_EQ(pw.prompter.okCancelLines()[0],
            "Close.: You did not export data saved.\n\nIf you want to export your data click CANCEL then EXPORT.");
  ASSERT_TRUE(window());
  EXPECT_TRUE(w->findChild<QTimer*>("TimerRefresh")->isActive());
  EXPECT_TRUE(w->findChild<QTimer*>("TimerSave")->isActive());
  // With the export marked as done, the same close asks the plain yes or no question instead of
  // the OK and Cancel one.
  ctx().state().live.vpexportsaved = 1;
  pw.prompter.clear();
  w->close();
  EXPECT_EQ(pw.prompter.askedLines().size(), 1u);
  EXPECT_TRUE(waitFor([&] { return !window(); }));
}

TEST_F(LiveWindow, AReturnFromTheMainWindowReloadsTheDefaultsButItsOwnBoxesDoNot) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // 120 differs from the saved default of 75, so the value alone tells later whether the defaults
  // were loaded again.
  type(c()->spnELO, "120");
  EXPECT_EQ(c()->spnELO->value(), 120);
  EXPECT_TRUE(ctx().state().live.vpgamestoday);

  pw.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pw.window.get()));
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  ASSERT_TRUE(waitFor([&] { return w->activations() == 2 && !w->busy(); }));
  EXPECT_EQ(c()->spnELO->value(), 75);
  EXPECT_FALSE(ctx().state().live.vpgamestoday);  // the list was rebuilt
  // The second activation has to run a whole refresh: the rows it counted are the rows now in the
  // table.
  EXPECT_EQ(w->runner().lastCounts().rows, games().count());

  // A box of the window's own takes the focus and gives it back.
  pw.prompter.whileAsking = [] {
    QDialog box;
    box.show();
    box.activateWindow();
    (void)QTest::qWaitForWindowActive(&box);
    box.close();
  };
  // The box's closing gives the focus back, as the desktop does.
  pw.prompter.answers = {true};
  c()->chkcorrectscore->click();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // Something that must not happen cannot be waited for, so a wrongly started activation gets 100
  // ms to show up in the count, which must stay at 2.
  QTest::qWait(100);
  EXPECT_EQ(w->activations(), 2);
  EXPECT_TRUE(c()->chkcorrectscore->isChecked());
  // The fixture's destructor closes the window and so asks again. The hook must be gone by then,
  // or it would open its box once more.
  pw.prompter.whileAsking = {};
}

TEST_F(LiveWindow, AWindowThatFailsWhileBuiltLeavesTheFlagDown) {
  // Registers a maker under the window's own name that throws, so the next click on the toolbar
  // button fails in the middle of opening.
  pw.window->windows().add(
      "frmlivestats", [](QWidget*, const zelkor::ui::WindowArgs&) -> QWidget* { throw Failure(err::General, "broken"); },
      {false, true, false, true});
  // click() runs its slots directly and not through the event loop, so the exception reaches the
  // test.
  EXPECT_ANY_THROW(clickToolbar());
  // The flag is 1 while the window is open. Left up after a failed opening, it would speak of a
  // window that does not exist.
  EXPECT_EQ(ctx().state().windows.vplivegames, 0);
}

TEST_F(LiveWindow, AtTheSmallScreenEveryTextFitsItsPlace) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  // Maximised on a screen of 1366 by 768, below the title and above a task bar.
  w->showNormal();
  w->resize(1366, 740);
  // A window cannot be made narrower than its layout allows, so a larger minimum would make it
  // wider than the screen and the measurements below would prove nothing.
  EXPECT_LE(w->minimumSizeHint().width(), 1366);
  pastDayWithGames();
  Table& g = games();
  const LiveFields f(g);
  const std::vector<int> recs = shownRecords();
  ASSERT_FALSE(recs.empty());
  // A kick-off's state; three likeliest scores of a large sample.
  football::ScoreGrid finals;
  for (auto [h, a] : {std::pair{1, 0}, {2, 1}, {1, 1}}) finals.addScore(h, a);
  // Long texts are written straight into the record, and recordChanged() below tells the view,
  // which cannot notice a write to the table by itself.
  g.setStr(f.state, recs[0], "Scheduled 23:30");
  g.setStr(f.correctsco, recs[0], correctScoreText(finals, 2000, StatsDisplay::Odds));
  model().recordChanged(recs[0]);
  w->showRefreshing(true);
  // 12 * 3600000 is 43,200,000 milliseconds, twelve hours into 28 February.
  w->showUpdateFail(notUpdatedText(DateTime{Date::fromYmd(2025, 2, 28), 12 * 3600000}, ctx().clock().today()));
  zelkor::live::LivePanel p;
  p.optstats = 3;
  p.cmbhandicap = 11;  // A -2
  w->showCaptions(captionsOf(p));
  // Lets the layout take in the new texts and the labels just shown before any width is measured.
  QApplication::processEvents();

  const QFontMetrics fm = w->grid()->fontMetrics();
  for (int column : {ui::kStateColumn, ui::kCorrectScoresColumn}) {
    const QString text = cell(0, column).toString().trimmed();
    SCOPED_TRACE(text.toStdString());
    ASSERT_FALSE(text.isEmpty());
    // The column needs six pixels beyond the bare text, as the cell does not give its whole width
    // to the letters.
    EXPECT_GE(w->grid()->columnsWidth(column, 1), fm.horizontalAdvance(text) + 6);
  }
  // Every row of the quick filters on one line, whole.
  for (QListWidget* list : {c()->lstfilter, c()->lstfilter2})
    for (int i = 0; i < list->count(); ++i) {
      const QListWidgetItem* item = list->item(i);
      SCOPED_TRACE(item->text().toStdString());
      const QRect r = list->visualItemRect(item);
      // A row lower than two lines of text cannot have been wrapped. The width check after it
      // makes sure that the single line is not cut either.
      EXPECT_LT(r.height(), 2 * list->fontMetrics().height());
      EXPECT_LE(list->fontMetrics().horizontalAdvance(item->text()), list->viewport()->width() - 4);
    }
  // The figures' meaning beside the refresh's state, neither cut.
  for (const char* name : {"lblinfotop", "lbloverunderinfo", "lblupdate", "lblupdatefail"}) {
    const QLabel* l = w->findChild<QLabel*>(name);
    ASSERT_TRUE(l) << name;
    SCOPED_TRACE(l->text().toStdString());
    EXPECT_TRUE(l->isVisible());
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << name;
  }
}

// ---- LiveGrid ----

TEST_F(LiveGrid, RowAndCellColoursFollowTheRow) {
  ASSERT_TRUE(open());
  pastDayWithGames();
  Table& g = games();
  const LiveFields f(g);
  const std::vector<int> recs = shownRecords();
  ASSERT_GE(recs.size(), 4u);
  const int goals[4] = {1, 0, 3, 2};
  const QColor rows[4] = {QColor(0, 255, 0), QColor(240, 240, 240), QColor(250, 250, 250), QColor(255, 255, 255)};
  // The goal field picks the colour of the whole row: 1 gives green, 0 the darker grey, 3 the
  // lighter grey and 2 white.
  for (int i = 0; i < 4; ++i) g.setNum(f.goal, recs[size_t(i)], goals[i]);
  // Calculated 3.00 against 3.45 and 2.60 with percents 10 and 50.
  g.setNum(f.valhome, recs[0], valueFlag(3.45, 3.00, 10, 50));
  // 3.45 is 15% above 3.00 and 2.60 about 13% below it, so both differences lie between 10 and 50.
  // The first turns the home cell blue, the second red.
  g.setNum(f.valhome, recs[1], valueFlag(2.60, 3.00, 10, 50));
  g.setNum(f.scor1, recs[2], 2);
  g.setNum(f.scor2, recs[2], 1);
  // The score of 2-1 makes the home team bold as the leader, while this flag tints the away team's
  // cell. The two marks do not depend on each other.
  g.setNum(f.highlighta, recs[2], 1);
  g.setStr(f.r1, recs[3], "1");
  g.setFlag(f.selectat2, recs[3], true);
  // The fields were written behind the model's back, so the grid is bound to the table again
  // before its cells are read.
  window()->runner().rebind();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(background(i, ui::kLeagueColumn), rows[i]);
  }
  EXPECT_EQ(background(0, ui::kHomeColumn), QColor(200, 200, 255));
  EXPECT_EQ(background(1, ui::kHomeColumn), QColor(255, 200, 200));
  EXPECT_TRUE(cell(2, ui::kHomeTeamColumn, Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(cell(2, ui::kAwayTeamColumn, Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(background(2, ui::kAwayTeamColumn), QColor(196, 255, 196));
  EXPECT_EQ(background(3, ui::kRedHomeColumn), QColor(255, 170, 170));
  EXPECT_EQ(background(3, ui::kRedAwayColumn), QColor(255, 255, 255));
  EXPECT_EQ(cell(3, ui::kSameScoreColumn, Qt::ForegroundRole).value<QBrush>().color(), QColor(21, 21, 170));
  EXPECT_EQ(model().headerData(ui::kSameScoreColumn, Qt::Horizontal).toString(), "Games with same score/min");
}

TEST_F(LiveGrid, HeaderSortsAlertsAndFormsPlayedInSequence) {
  ASSERT_TRUE(open());
  // Watches the model's signals and indexes through all the filtering, sorting and editing below,
  // and aborts at the first inconsistency.
  QAbstractItemModelTester tester(&model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  pastDayWithGames();
  Table& g = games();
  const LiveFields f(g);
  std::vector<int> recs = shownRecords();
  const int n = int(recs.size());
  ASSERT_GE(n, 4);
  // Home values: the first game has none, the others rise; the last game
  // leads 2-0 and the one before 3-0.
  for (int i = 0; i < n; ++i) {
    // -1000 stands for a game without a home value. After the sort it must be the last row, below
    // every real value.
    g.setNum(f.homeval, recs[size_t(i)], i == 0 ? -1000 : i);
    g.setNum(f.scor1, recs[size_t(i)], 0);
    g.setNum(f.scor2, recs[size_t(i)], 0);
  }
  g.setNum(f.scor1, recs[size_t(n - 1)], 2);
  g.setNum(f.scor1, recs[size_t(n - 2)], 3);
  // The minutes are opened to 0 to 91 so that the minute range does not drop the leader. Of the
  // two leading games only the 2-0 passes the filter; the 3-0 shows that a lead of exactly two is
  // meant.
  c()->spnmin1->setValue(0);
  c()->spnmin2->setValue(91);
  c()->lstfilter->setCurrentRow(4);  // "Home team is ahead by 2 g"
  ASSERT_EQ(model().rowCount(), 1);
  // The game is remembered by its code and not by its record number, so the check holds wherever
  // the sort puts its record.
  const std::string leader = g.str(f.codmeci, model().recordAt(0));

  window()->headerClicked(ui::kHomeColumn);
  EXPECT_EQ(ctx().state().live.vpsortmeciurilive, 5);
  ASSERT_EQ(model().rowCount(), 1);  // the filter stays
  EXPECT_EQ(g.str(f.codmeci, model().recordAt(0)), leader);
  c()->lstfilter->setCurrentRow(0);  // "All games" lists the hidden ones again
  ASSERT_EQ(model().rowCount(), n);
  // Highest value first. With five games the values read 4, 3, 2, 1 and then -1000 for the game
  // that has none.
  for (int r = 1; r < n - 1; ++r) EXPECT_GE(g.num(f.homeval, model().recordAt(r - 1)), g.num(f.homeval, model().recordAt(r)));
  EXPECT_EQ(g.num(f.homeval, model().recordAt(n - 1)), -1000);

  // "A" three times: all, none, all again.
  for (const bool set : {true, false, true}) {
    window()->headerClicked(ui::kAlertColumn);
    for (int r = 0; r < model().rowCount(); ++r) EXPECT_EQ(g.flag(f.beepAlert, model().recordAt(r)), set) << r;
    EXPECT_STREQ(window()->alertHeaderState(), set ? "All" : "None");
  }

  // Forms: chosen, typed, cleared, refused.
  const QModelIndex form = model().index(0, ui::kFormHomeColumn);
  const int rec = model().recordAt(0);
  // The cases run in order on one cell, and the refused ones depend on that: "abc" and "250" must
  // leave the "100%" stored just before them. A figure is stored four characters wide, so 95
  // becomes " 95%". Above 100 gets mark 1 and green, below it mark 2 and red, and 100 itself no
  // mark.
  struct Case {
    const char* typed;
    bool taken;
    const char* stored;
    int mark;
    QColor colour;
  } cases[] = {{"150%", true, "150%", 1, QColor(170, 255, 170)},
               {"95", true, " 95%", 2, QColor(255, 170, 170)},
               {"100%", true, "100%", 0, QColor(255, 255, 255)},
               {"abc", false, "100%", 0, QColor(255, 255, 255)},
               {"250", false, "100%", 0, QColor(255, 255, 255)}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    EXPECT_EQ(model().setData(form, QString(k.typed)), k.taken);
    EXPECT_EQ(g.str(f.formhome, rec), k.stored);
    EXPECT_EQ(int(g.num(f.formhomev, rec)), k.mark);
    // State 2 gives the row a white ground, so a form without a mark shows plain white.
    g.setNum(f.goal, rec, 2);
    EXPECT_EQ(background(0, ui::kFormHomeColumn), k.colour);
  }
  // The alert box is the kit's own check box, written through.
  EXPECT_TRUE(model().setData(model().index(0, ui::kAlertColumn), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_FALSE(g.flag(f.beepAlert, rec));
}

TEST_F(LiveGrid, TheDateModesEnableTheirControlsAndTheFinalScore) {
  ASSERT_TRUE(open());
  const Date today = ctx().clock().today();
  // The days are a past one, a later one and today. Today comes last so that choosing it is a
  // change of date: the date box sends its signal only when the date differs.
  struct Mode {
    int days, vpcurrentdate;
    bool minute, score, finalScore;
  } modes[] = {{-3, -1, true, false, true}, {2, 1, true, true, false}, {0, 0, false, false, false}};
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.days);
    // Puts a figure in the box so that the 0 expected after the date change proves a reset.
    // Setting it from code works even while the box is disabled.
    c()->spnscor1date->setValue(3);
    pickDate(today.addDays(m.days));
    EXPECT_EQ(ctx().state().live.vpcurrentdate, m.vpcurrentdate);
    EXPECT_EQ(c()->spnmindate->isEnabled(), m.minute);
    EXPECT_EQ(c()->lblmindate->isEnabled(), m.minute);
    EXPECT_EQ(c()->spnscor1date->isEnabled(), m.score);
    EXPECT_EQ(c()->spnscor2date->isEnabled(), m.score);
    EXPECT_EQ(window()->grid()->isColumnHidden(ui::kFinalScoreColumn), !m.finalScore);
    EXPECT_EQ(c()->spnscor1date->value(), 0);
    EXPECT_EQ(c()->lstfilter->currentRow(), 0);
    EXPECT_FALSE(ctx().state().live.vpgamestoday);  // refreshed at once
  }
}

// ---- LivePanel ----

TEST_F(LivePanel, SpinnersPresetsAndTheInformationLines) {
  ASSERT_TRUE(open());
  auto* info = window()->findChild<QLabel*>("lblinfotop");
  auto* overUnder = window()->findChild<QLabel*>("lbloverunderinfo");
  EXPECT_TRUE(info->isVisibleTo(window()));
  // The spinner keeps 5 to 500: 3 is raised to 5, 600 lowered to 500, and 77 stays as typed.
  for (auto [typed, kept] : {std::pair{"3", 5}, {"600", 500}, {"77", 77}}) {
    type(c()->spnELO, typed);
    EXPECT_EQ(c()->spnELO->value(), kept) << typed;
  }
  for (auto [option, minute] : {std::pair{4, 15}, {5, 45}, {1, 90}}) {
    c()->optstats->button(option)->click();
    EXPECT_EQ(c()->spnminute->value(), minute) << option;
  }
  c()->cmdrefresh->click();
  ASSERT_TRUE(waitFor([&] { return !window()->busy(); }));
  // The information lines explain the figures in the grid. Once a setting differs from the one
  // those figures were made with, the lines are hidden, and they come back with the new text after
  // the next refresh.
  c()->cmbhandicap->setCurrentIndex(1);  // "H -1"
  EXPECT_FALSE(info->isVisibleTo(window()));
  EXPECT_FALSE(overUnder->isVisibleTo(window()));
  c()->cmdrefresh->click();
  ASSERT_TRUE(waitFor([&] { return !window()->busy(); }));
  EXPECT_TRUE(info->isVisibleTo(window()));
  EXPECT_TRUE(overUnder->isVisibleTo(window()));
  EXPECT_TRUE(info->text().endsWith(" Home teams have -1 goals handicap.")) << info->text().toStdString();
}

TEST_F(LivePanel, ALeagueRowRefreshesAtOnceWithAutoRefreshOff) {
  ASSERT_TRUE(open());
  pastDayWithGames();
  const std::string country = games().str(games().field("codsteag"), model().recordAt(0));
  int item = 0;
  // The first four characters of a game's code name its league. The loop finds the list item with
  // that code; 0 means none was found, as the check below relies on.
  for (int i = kFirstLeagueItem; i <= kLeagueItems; ++i)
    if (leagueCodeOfItem(leagueItem(i)) == games().str(games().field("codmeci"), model().recordAt(0)).substr(0, 4))
      item = i;
  ASSERT_GT(item, 0);
  ASSERT_FALSE(c()->chkautorefresh->isChecked());
  c()->cmbtara->setCurrentIndex(item - 1);
  // QComboBox sends activated() only when a user chooses, not on setCurrentIndex(), so the test
  // sends it itself. Items count from 1 and the box's rows from 0, hence the minus one.
  emit c()->cmbtara->activated(item - 1);
  ASSERT_TRUE(waitFor([&] { return !window()->busy(); }));
  ASSERT_GT(model().rowCount(), 0);
  EXPECT_EQ(window()->runner().lastCounts().rows, model().rowCount());
  for (int r = 0; r < model().rowCount(); ++r) EXPECT_EQ(games().str(games().field("codsteag"), model().recordAt(r)), country);
}

TEST_F(LivePanel, QuickFiltersOddsBandsAndTheCorrectScoreQuestion) {
  ASSERT_TRUE(open());
  pastDayWithGames();
  Table& g = games();
  const LiveFields f(g);
  const std::vector<int> recs = shownRecords();
  ASSERT_GE(recs.size(), 3u);
  for (int r : recs) g.setNum(f.minut, r, 60);
  // At 2.10 and 2.25 the odds are 0.15 apart and the game counts as balanced; at 2.00 and 2.30
  // they are 0.30 apart and it does not.
  g.setNum(f.cotaa, recs[0], 2.10);
  g.setNum(f.cotad, recs[0], 2.25);
  g.setNum(f.cotaa, recs[1], 2.00);
  g.setNum(f.cotad, recs[1], 2.30);
  g.setNum(f.minut, recs[2], 45);
  g.setFlag(f.beepAlert, recs[2], true);
  c()->lstfilter2->setCurrentRow(8);  // "Balanced game"
  std::vector<int> shown = shownRecords();
  EXPECT_NE(std::find(shown.begin(), shown.end(), recs[0]), shown.end());
  EXPECT_EQ(std::find(shown.begin(), shown.end(), recs[1]), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), recs[2]), shown.end());  // its alert is set
  c()->lstfilter2->setCurrentRow(0);
  // The range now starts at 46, which leaves out the game at minute 45, but its alert keeps it in
  // the list.
  c()->spnmin1->setValue(46);
  shown = shownRecords();
  EXPECT_EQ(shown.size(), recs.size());  // 60 in the range; 45 kept by its alert
  g.setFlag(f.beepAlert, recs[2], false);
  // Changing the upper minute makes the filter run again, now with the alert off, and the game at
  // 45 drops out of 46 to 90.
  c()->spnmin2->setValue(90);
  shown = shownRecords();
  EXPECT_EQ(std::find(shown.begin(), shown.end(), recs[2]), shown.end());
  // A separator row changes nothing.
  const size_t before = shownRecords().size();
  c()->lstfilter->setCurrentRow(1);
  EXPECT_EQ(shownRecords().size(), before);

  // The odds bands keep their order and change no row.
  zelkor::ui::DoubleSpinBox* odds[4] = {c()->spnodds1, c()->spnodds2, c()->spnodds11, c()->spnodds12};
  auto values = [&] {
    std::vector<double> v;
    for (auto* s : odds) v.push_back(s->value());
    return v;
  };
  // Does what the fixture's type() does, which cannot be used here because it takes a QSpinBox.
  auto typeOdds = [](zelkor::ui::DoubleSpinBox* s, const char* text) {
    s->setFocus();
    s->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(s->findChild<QLineEdit*>(), text);
    QTest::keyClick(s->findChild<QLineEdit*>(), Qt::Key_Enter);
  };
  // The four boxes must never fall from left to right. Raising the first to 2.00 pulls up the
  // second and third, while the fourth stays at 2.30, already above.
  typeOdds(odds[0], "2.00");
  EXPECT_EQ(values(), (std::vector<double>{2.00, 2.00, 2.00, 2.30}));
  // The same rule from the other end: lowering the last box to 1.50 pulls the three before it down
  // to 1.50.
  typeOdds(odds[3], "1.50");
  EXPECT_EQ(values(), (std::vector<double>{1.50, 1.50, 1.50, 1.50}));
  EXPECT_DOUBLE_EQ(ctx().state().live.vpspnodds12, 1.50);
  EXPECT_EQ(shownRecords().size(), before);

  pw.prompter.clear();
  // False stands for Cancel, after which the box must be unticked again although the click had
  // ticked it.
  pw.prompter.answers = {false};
  c()->chkcorrectscore->click();
  EXPECT_EQ(pw.prompter.okCancelLines(),
            (std::vector<std::string>{"Info.: This option may lead to a long calculation.\n\nAre you sure?"}));
  EXPECT_FALSE(c()->chkcorrectscore->isChecked());
}

TEST(LivePanelCaptions, TheTimeZoneCaption) {
  // The offset is the zone less 13, so 1 gives -12, 8 gives -5 and 23 gives +10. The padding
  // differs by sign: a single digit has its space before a minus but after a plus.
  for (auto [zone, caption] : {std::pair{13, "Time zone: GMT  0"}, {1, "Time zone: GMT -12"}, {8, "Time zone: GMT  -5"},
                               {18, "Time zone: GMT + 5"}, {23, "Time zone: GMT +10"}})
    EXPECT_EQ(ui::timeZoneCaption(zone), caption) << zone;
}

TEST_F(LivePanel, HelpButtonsOnlyWhileTheSettingAsksForThem) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(c()->Command1->isVisibleTo(w));
  pw.prompter.clear();
  c()->Command2->click();
  ASSERT_EQ(pw.prompter.told().size(), 1u);
  EXPECT_EQ(pw.prompter.told()[0].title, "Info.");
  EXPECT_TRUE(c()->chkgoalssequence->isVisibleTo(w));
  EXPECT_FALSE(c()->chkgoalssequence->isEnabled());
  EXPECT_FALSE(c()->cmbteam->isVisibleTo(w));
  ctx().state().options.vphelpbutton = 0;
  // A panel on its own is enough for this check. isVisibleTo() tells whether a button would appear
  // if the panel were shown, so the panel itself is never displayed.
  ui::LiveControls panel(false);
  EXPECT_FALSE(panel.Command1->isVisibleTo(&panel));
  EXPECT_FALSE(panel.Command2->isVisibleTo(&panel));
}

// ---- LiveTimer ----

TEST_F(LiveTimer, AutoRefreshArmsTheRefreshLengthPlusThreeSeconds) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  EXPECT_EQ(c()->chkautorefresh->text(), "Autorefresh is OFF");
  // The refresh measures its length with this clock, so a step of 7000 makes it last exactly 7000
  // ms however fast it really runs.
  pw.clock.tick = 7000;  // each reading of the clock moves it on
  c()->chkautorefresh->click();
  ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
  pw.clock.tick = 1;
  EXPECT_EQ(c()->chkautorefresh->text(), "Autorefresh is ON");
  // 7000 ms for the refresh and 3000 on top. Another reading of the clock between the start and
  // the end of the measurement would change this figure.
  EXPECT_EQ(w->refreshInterval(), 10000);
  EXPECT_TRUE(w->findChild<QTimer*>("TimerRefresh")->isActive());
  c()->chkautorefresh->click();
  EXPECT_EQ(w->refreshInterval(), 0);
  EXPECT_FALSE(w->findChild<QTimer*>("TimerRefresh")->isActive());
}

TEST_F(LiveTimer, EscDuringAnAutomaticRefreshAndATickDuringItsQuestion) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  pastDayWithGames();
  ASSERT_GT(model().rowCount(), 1);
  int refreshes = 0;
  QObject::connect(&w->runner(), &ui::LiveRefreshRunner::finished, [&] { ++refreshes; });
  // Starts as true, so the test also fails if the question never comes and the hook never runs.
  bool tickStarted = true;
  pw.prompter.whileAsking = [&] {
    w->tick();
    tickStarted = refreshes > 1;
  };
  pw.prompter.answers = {true};  // yes, stop
  // Posted before the click, so the key is already in the queue when the refresh handles its
  // events. Qt takes over the event and deletes it.
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  c()->chkautorefresh->click();
  ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
  pw.prompter.whileAsking = {};
  ASSERT_EQ(pw.prompter.askedLines().size(), 1u);
  EXPECT_EQ(pw.prompter.askedLines()[0], "Are you sure?: Are you sure you want to stop the process?");
  EXPECT_FALSE(tickStarted);
  // A stopped refresh still reports its end, and only once. A second report would come from the
  // tick made during the question.
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(c()->chkautorefresh->isChecked());
  EXPECT_EQ(c()->chkautorefresh->text(), "Autorefresh is OFF");
  EXPECT_EQ(w->refreshInterval(), 0);
}

TEST_F(LiveTimer, MyLeaguesStopsTheTimerMinimisesAndShowsTheSettings) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  // Armed by hand so that the interval of 0 checked below shows the timer was really stopped.
  w->armTimer(4000);
  pw.prompter.clear();
  c()->cmdmyleagues->click();
  ASSERT_EQ(pw.prompter.told().size(), 1u);
  EXPECT_EQ(pw.prompter.told()[0].text,
            "After will set your leagues, will find live window on the bottom left.\n\nJust maximized it.\n\n"
            "If it looks busy press ESC key then try again.");
  EXPECT_EQ(w->refreshInterval(), 0);
  EXPECT_TRUE(w->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(ctx().state().pages.vpbutonactiv, "Settings");
}

// ---- LiveDownloads ----

// The live-score server as the window's refresh meets it, on the refresh's
// worker thread: while `held`, each download waits for a cue; then it puts
// `lines` in place (set them between downloads), or fails as a server that
// does not answer.
class CuedServer : public Transfer {
 public:
  explicit CuedServer(Files& files) : Transfer(files), files_(files) {}
  // Runs on the worker thread, which is why the switches and counters are atomic. The lines are
  // not, so a test may only set them while no download is under way.
  uint64_t download(const FtpServer&, std::string_view, const Path& target, const DownloadOptions& o) override {
    ++started;
    // Looks for a cue or a cancel every 2 ms, so a held download can still be ended by cancelling
    // the refresh. The wait comes before the failure, so failing downloads can be held too.
    while (held && cues == 0) {
      if (o.cancel && o.cancel->cancelled()) throw TransferFailure(TransferError::Cancelled, "cancelled");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A cue is used up by the download it lets through, so one cue releases one download and the
    // next waits again.
    if (held) --cues;
    if (failing) throw TransferFailure(TransferError::Connect, "the server does not answer");
    zelkor::testing::writeLiveFile(files_, target, lines);
    return 1;
  }
  std::atomic<bool> held{false}, failing{true};
  std::atomic<int> started{0}, cues{0};
  std::vector<zelkor::testing::LiveLine> lines;

 private:
  Files& files_;
};

class LiveDownloads : public LiveWindowFixture {
 protected:
  // The services are copied here, before the body swaps in the fake ones, so that the destructor
  // can put the real ones back.
  LiveDownloads() : server(ctx().files()), kept(ctx().services()) {
    ctx().services().transfer = &server;
    ctx().services().secrets = &secrets;
    ctx().state().server.vpliveuser = "live@zelkor.test";
    ctx().state().server.vpsursalivegoals = "ftp://127.0.0.1/liveupdate.dbf";
  }
  // Runs before the fixture's destructor closes the window. The worker may still be inside the
  // server, which dies with this object, so it is released, cancelled and waited for first. The
  // real services then go back, because the main window outlives these members.
  ~LiveDownloads() override {
    server.held = false;
    if (ui::LiveWindow* w = window()) {
      w->runner().cancel();
      waitFor([&] { return !w->runner().running(); });
    }
    ctx().services().transfer = kept.transfer;
    ctx().services().secrets = kept.secrets;
  }
  std::string codeAt(int row) { return games().str(games().field("codmeci"), model().recordAt(row)); }
  int rowOf(const std::string& code) {
    for (int r = 0; r < model().rowCount(); ++r)
      if (codeAt(r) == code) return r;
    return -1;
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
  // after a timeout with the failure recorded.
  void waitForTheEnd() { ASSERT_TRUE(waitFor([&] { return !window()->busy(); })); }
  // A league of the list, as the user chooses it.
  void chooseLeague(int item) {
    c()->cmbtara->setCurrentIndex(item - 1);
    emit c()->cmbtara->activated(item - 1);
    waitForTheEnd();
  }
  static int itemOf(const std::string& league) {
    for (int i = kFirstLeagueItem; i <= kLeagueItems; ++i)
      if (leagueCodeOfItem(leagueItem(i)) == league) return i;
    return 0;
  }

  CuedServer server;
  zelkor::testing::net::MemorySecrets secrets;
  Services kept;
};

TEST_F(LiveDownloads, AGoalToldBeforeTheWindowClosedIsNotToldAgainWhileDownloadsFail) {
  using Tones = std::vector<std::pair<int, int>>;
  ASSERT_TRUE(open());
  ASSERT_GT(model().rowCount(), 0);
  const std::string goal = codeAt(0);
  const int itemOfGoal = itemOf(goal.substr(0, 4));
  int otherItem = 0;
  for (int i = kFirstLeagueItem; i <= kLeagueItems && !otherItem; ++i)
    if (i != itemOfGoal) otherItem = i;
  ASSERT_GT(itemOfGoal, 0);

  // A good download tells the goal: a green row and the beep.
  c()->chkbeep->click();
  server.lines = {{goal, "35 Goal", "1", "0"}};
  server.failing = false;
  c()->cmdrefresh->click();
  waitForTheEnd();
  ASSERT_GE(rowOf(goal), 0);
  EXPECT_EQ(background(rowOf(goal), ui::kLeagueColumn), QColor(0, 255, 0));
  EXPECT_EQ(pw.sound.tones, Tones({{1500, 300}}));

  // Opened again on another league, the server gone: the goal's league is
  // chosen with the beep ticked, and the last good file is read again.
  zelkor::live::LivePanel p;
  // The window opens again on another league, so the goal's game is not in its list at first and
  // appears only once its league is chosen.
  p.cmbtara = otherItem;
  ctx().settings().settingswrite(std::string(kLiveDefaultKey), *panelText(p));
  pw.prompter.answers = {true};
  window()->close();
  ASSERT_TRUE(waitFor([&] { return !window() && ctx().state().windows.vplivegames == 0; }));
  server.failing = true;
  pw.sound.tones.clear();
  ASSERT_TRUE(open());
  EXPECT_EQ(rowOf(goal), -1);
  // Ticked again because the panel saved above holds its default for the beep. Without it the
  // silence checked at the end would prove nothing.
  c()->chkbeep->click();
  chooseLeague(itemOfGoal);
  const QLabel* fail = window()->findChild<QLabel*>("lblupdatefail");
  EXPECT_TRUE(fail->text().startsWith("Live scores not updated since")) << fail->text().toStdString();
  const int row = rowOf(goal);
  ASSERT_GE(row, 0);
  EXPECT_EQ(cell(row, ui::kStateColumn).toString().trimmed(), "35 Goal");
  for (int r = 0; r < model().rowCount(); ++r) EXPECT_NE(background(r, ui::kLeagueColumn), QColor(0, 255, 0)) << r;
  // State 2 instead of 1: the goal is still known from the last good file, but counts as already
  // told, so the row is not green and no tone sounds.
  EXPECT_EQ(games().num(games().field("goal"), model().recordAt(row)), 2);
  EXPECT_EQ(pw.sound.tones, Tones());
}

TEST_F(LiveDownloads, ARowChosenDuringTheDownloadStaysChosen) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  ASSERT_GE(model().rowCount(), 3);
  const std::string before = w->currentGame();
  server.lines.clear();
  // Each game gets a minute of its own, from 10' upwards, and no score, so the download brings
  // something for every row.
  for (int r = 0; r < model().rowCount(); ++r) server.lines.push_back({codeAt(r), std::to_string(10 + r) + "'", "0", "0"});
  server.failing = false;
  server.held = true;
  // Opening the window has already used the server, so the new download is recognised by the count
  // going up and not by its value.
  const int started = server.started;
  c()->cmdrefresh->click();
  // Once the count has gone up, the worker is held inside the download. The click on the grid
  // below therefore falls in the middle of the refresh.
  ASSERT_TRUE(waitFor([&] { return server.started > started; }));
  ASSERT_TRUE(w->runner().running());

  zelkor::ui::GridView* grid = w->grid();
  // Takes row 2, or row 1 if row 2 is the current one, so that the click always chooses another
  // game.
  const int row = rowOf(before) == 2 ? 1 : 2;
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                    grid->visualRect(model().index(row, ui::kStateColumn)).center());
  const std::string chosen = w->currentGame();
  ASSERT_EQ(chosen, codeAt(row));
  ASSERT_NE(chosen, before);
  server.cues = 1;
  waitForTheEnd();
  EXPECT_TRUE(window()->findChild<QLabel*>("lblupdatefail")->isHidden());
  // The game is compared by its code, so the choice must survive even if the refresh moves it to
  // another row.
  EXPECT_EQ(w->currentGame(), chosen);
}

}  // namespace
}  // namespace zelkor::live::uitest
