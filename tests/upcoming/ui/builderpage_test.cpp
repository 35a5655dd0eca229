// The value-column builders in the real main window: which user actions
// run the engine in manual and automatic mode, the side Refresh with
// "Calculate all columns", and the figures of columns built by clicks
// against the engine's figures under settings written by hand.

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <memory>

#include "app/navigation.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/upcominglist.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "ui/spinbox.h"
#include "upcoming/engine.h"
#include "upcoming/settings.h"
#include "upcoming/ui/builders/builderpanel.h"
#include "upcoming/ui/builders/rangetabs.h"
#include "upcoming/ui/builders/valuebuilders.h"
#include "upcoming/ui/configurationbar.h"
#include "upcoming/ui/highlight/highlightframe.h"
#include "ui/gridview.h"
#include "upcoming/ui/panels/selectedpanel.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_upcoming_ui"));

using upcoming::ui::BuilderPanel;
using upcoming::ui::UpcomingPage;

class BuilderPage : public ::testing::Test {
 protected:
  BuilderPage() : program("zk-builders", QSize(1366, 768)), window(program.window), clock(program.clock) {
    window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
    page().afterRun.push_back([this](const RunOutcome& out) { outcomes.push_back(out); });
  }
  UpcomingPage& page() { return *static_cast<UpcomingPage*>(window->pgfMain()->page(app::PageFrame::Upcoming)); }
  upcoming::ui::ValueBuilders& builders() { return *page().builders(); }
  BuilderPanel& panel(bool home) { return *builders().panel(home); }
  ProgramState& state() { return window->context().state(); }
  Table& list() { return window->context().tables().at(slot::meciuriupcoming); }
  int runs() { return page().startRuns(); }
  void automatic() {
    state().upcoming.vpupcomingrefresh = 1;
    builders().sync();
  }
  void option(bool home, int n) { panel(home).options[size_t(n - 1)]->click(); }
  void pick(QComboBox* c, int position) {
    c->setCurrentIndex(position - 1);
    emit c->activated(position - 1);
  }
  upcoming::ui::RangePage& range(bool home) { return builders().rangeTabs()->range[home ? 0 : 1]; }
  void choose(QButtonGroup* g, int id) { g->button(id)->click(); }

  zelkor::testing::ProgramWindow program;
  std::unique_ptr<app::MainWindow>& window;
  zelkor::testing::FixedClock& clock;
  std::vector<RunOutcome> outcomes;
};

TEST_F(BuilderPage, ManualModeNeverRunsTheEngine) {
  const int before = runs();
  panel(true).valueSwitch->click();
  panel(true).slot->setValue(2);
  panel(true).plusMinus->click();
  option(true, 7);
  panel(true).sideLabel->setEnabled(true);
  QTest::mouseClick(panel(false).sideLabel, Qt::LeftButton);
  choose(range(true).scope, 4);
  EXPECT_EQ(runs(), before);
  EXPECT_EQ(state().upcomingColumns.vpcolumnsh, "11000");
  EXPECT_EQ(state().upcomingColumns.vpcolumnsa, "10000");
  EXPECT_FALSE(page().grid()->isColumnHidden(61));  // grid column 62 shows
  EXPECT_EQ(page().grid()->tableModel().columns()[61].caption, "2. O");
  EXPECT_EQ(page().grid()->tableModel().columns()[61].headerBackground, QColor(255, 205, 155));
}

TEST_F(BuilderPage, AutomaticModeRunsOncePerUserClick) {
  panel(true).valueSwitch->click();
  panel(true).slot->setValue(2);
  panel(true).plusMinus->click();
  automatic();
  EXPECT_FALSE(panel(true).refresh->isEnabled());
  for (int n : {7, 8, 21, 25, 1}) {
    const int before = runs();
    option(true, n);
    EXPECT_EQ(runs(), before + 1) << "option " << n;
  }
  int before = runs();
  panel(true).slot->setValue(1);  // a stored column shown again
  EXPECT_EQ(runs(), before + 1);
  before = runs();
  pick(builders().rangeTabs()->odds[0].odds1x2, 3);
  range(true).addLastSeason->click();
  EXPECT_EQ(runs(), before) << "odds choosers and the box never run";
  EXPECT_EQ(outcomes.back().homeComputed, true);
}

// The run's closing steps: the highlight's refresh after a computed column
// chooses the first row and computes its match; the filter reset after it
// keeps that row, so the figures shown are the current row's and the next
// click computes the match once, in its run. A run that computes no column
// leaves no row chosen and the Statistics tab empty.
TEST_F(BuilderPage, ARunKeepsTheRowItsHighlightChose) {
  int chosen = 0;
  const auto choose = page().zzupcomingselected;
  page().zzupcomingselected = [&] {
    ++chosen;
    choose();
  };
  ASSERT_TRUE(page().selectedPanel()->refreshOnClick());
  page().run(0);
  EXPECT_EQ(page().grid()->currentRecord(), 0);
  EXPECT_EQ(page().selectedPanel()->totalGames()->text(), "");
  EXPECT_EQ(chosen, 0);

  panel(true).valueSwitch->click();
  automatic();
  for (int n : {7, 8}) {
    chosen = 0;
    option(true, n);
    ASSERT_FALSE(page().filter().view().rows.empty());
    EXPECT_EQ(page().grid()->currentRecord(), page().filter().view().rows.front()) << "option " << n;
    EXPECT_NE(page().selectedPanel()->totalGames()->text(), "") << "option " << n;
    EXPECT_EQ(chosen, 1) << "option " << n;
  }
}

TEST_F(BuilderPage, CalculateAllRunsEveryHomeColumnWithArgumentOne) {
  panel(true).valueSwitch->click();
  panel(false).valueSwitch->click();
  panel(true).slot->setValue(3);
  panel(true).plusMinus->click();
  builders().calculateAll = true;
  outcomes.clear();
  state().upcoming.vpmultiselection = true;
  panel(true).refresh->click();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[0].homeColumn, 1);
  EXPECT_EQ(outcomes[1].homeColumn, 3);
  for (const RunOutcome& o : outcomes) {
    EXPECT_TRUE(o.homeComputed);
    EXPECT_FALSE(o.awayComputed);
  }
  EXPECT_FALSE(state().upcoming.vpmultiselection);
  EXPECT_EQ(page().grid()->tableModel().columns()[62].headerBackground, QColor(255, 128, 0));
}

// A column whose option changed shows grey text until it is computed:
// home column 1 too, whose pale text would be invisible on white.
TEST_F(BuilderPage, NotComputedColumnShowsGreyTextUntilComputed) {
  panel(true).valueSwitch->click();
  option(true, 7);
  QAbstractItemModel* m = page().grid()->model();
  ASSERT_GT(m->rowCount(), 0);
  const auto text = [&](int column) { return m->index(0, column).data(Qt::ForegroundRole).value<QColor>(); };
  EXPECT_EQ(text(6), QColor(192, 192, 192));
  EXPECT_NE(text(7), QColor(192, 192, 192)) << "the away column 1 was not touched";
  panel(true).refresh->click();
  EXPECT_NE(text(6), QColor(192, 192, 192));
}

// The saved configurations' table-copy box keeps the list's values when
// an option changes; without it the column is zeroed.
TEST_F(BuilderPage, TheTableCopyBoxKeepsTheValuesOfAChangedColumn) {
  panel(true).valueSwitch->click();
  ASSERT_GT(list().recordCount(), 0);
  const Field value = list().field("home_val");
  list().setNum(value, 1, 5);
  page().configurations()->tableBox()->setChecked(true);
  option(true, 7);
  EXPECT_EQ(list().num(value, 1), 5);
  page().configurations()->tableBox()->setChecked(false);
  option(true, 8);
  EXPECT_EQ(list().num(value, 1), 0);
}

// Both screens with columns on both sides: the captions of the option
// buttons and of the Range tab show whole; with ZK_SHOT_DIR set the
// window is saved there.
TEST_F(BuilderPage, CaptionsShowWholeOnBothScreens) {
  panel(true).valueSwitch->click();
  option(true, 15);
  panel(false).valueSwitch->click();
  option(false, 21);
  pick(builders().toggle(), 2);
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    window->resize(size);
    QApplication::processEvents();
    for (bool home : {true, false})
      for (QPushButton* b : panel(home).options) {
        EXPECT_GE(b->width() + 2, b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
      }
    for (QAbstractButton* b : range(true).scope->buttons()) {
      EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
    }
    EXPECT_GT(page().grid()->width(), page().width() / 2) << size.width();
    if (const char* dir = std::getenv("ZK_SHOT_DIR"))
      window->grab().save(QString(dir) + "/builders-" + QString::number(size.width()) + ".png");
  }
}

// An option click on a computed column zeroes it without binding the grid
// again when its rows stand: what the window then shows of the grid is
// what a plain rebind shows. With the column's highlight on, its flags
// change too and the click binds, as ever.
TEST_F(BuilderPage, AnOptionClickShowsWhatARebindShows) {
  window->resize(1920, 1080);
  panel(true).valueSwitch->click();
  panel(true).refresh->click();
  ASSERT_GT(page().grid()->model()->rowCount(), 0);
  zelkor::ui::GridView& grid = *page().grid();
  const auto shown = [&] {
    QApplication::processEvents();
    const QImage all = window->screen()->grabWindow(window->winId()).toImage();
    return all.copy(QRect(grid.mapTo(window.get(), QPoint(0, 0)), grid.size()));
  };
  const Field value = list().field("home_val");
  const auto valueColumn = [&] {
    for (int r = 0; r < grid.model()->rowCount(); ++r)
      if (list().num(value, grid.tableModel().recordAt(r)) != 0) return false;
    return true;
  };
  for (bool highlight : {false, true}) {
    SCOPED_TRACE(highlight ? "highlight on" : "highlight off");
    if (highlight) {
      panel(true).refresh->click();
      auto& side = page().highlightFrame()->side(true, 1);
      side.chk->setEnabled(true);
      side.cmbvalue->setCurrentIndex(1);
      side.chk->click();
    }
    grid.setCurrentRecord(grid.tableModel().recordAt(2));
    shown();
    option(true, highlight ? 8 : 7);
    EXPECT_TRUE(valueColumn());
    const QImage fast = shown();
    const int current = grid.currentRecord();
    const int scrolled = grid.verticalScrollBar()->value();
    page().rebindGrid();
    grid.setCurrentRecord(current);
    grid.verticalScrollBar()->setValue(scrolled);
    EXPECT_EQ(fast, shown());
  }
}

// After a run its closing steps keep a binding of the same rows over an
// unchanged list: the grid the run leaves shows what a plain rebind shows.
TEST_F(BuilderPage, ARunShowsWhatARebindShows) {
  window->resize(1920, 1080);
  panel(true).valueSwitch->click();
  automatic();
  zelkor::ui::GridView& grid = *page().grid();
  const auto shown = [&] {
    QApplication::processEvents();
    const QImage all = window->screen()->grabWindow(window->winId()).toImage();
    return all.copy(QRect(grid.mapTo(window.get(), QPoint(0, 0)), grid.size()));
  };
  for (int n : {7, 8, 21}) {
    SCOPED_TRACE(n);
    const int before = runs();
    option(true, n);
    ASSERT_EQ(runs(), before + 1);
    ASSERT_GT(grid.model()->rowCount(), 0);
    const QImage fast = shown();
    const int current = grid.currentRecord();
    const int scrolled = grid.verticalScrollBar()->value();
    page().rebindGrid();
    grid.setCurrentRecord(current);
    grid.verticalScrollBar()->setValue(scrolled);
    const QImage plain = shown();
    if (fast != plain && std::getenv("ZK_SHOT_DIR")) {
      fast.save(QString(std::getenv("ZK_SHOT_DIR")) + QString("/rebind-fast-%1.png").arg(n));
      plain.save(QString(std::getenv("ZK_SHOT_DIR")) + QString("/rebind-plain-%1.png").arg(n));
    }
    EXPECT_EQ(fast, plain);
  }
}

// A run keeps the grid bound and repaints only what changed; the plain way
// unbinds it and binds it again. Played in turn from the same scrolled
// grid and chosen row, the same click leaves the same window: pixels,
// current row, scroll positions and the chosen match's labels.
TEST_F(BuilderPage, ARunKeepingTheGridBoundEndsAsThePlainRunEnds) {
  window->resize(1920, 1080);
  panel(true).valueSwitch->click();
  automatic();
  zelkor::ui::GridView& grid = *page().grid();
  option(true, 7);
  ASSERT_GT(grid.model()->rowCount(), 12);
  struct Seen {
    QImage window;
    int current, down, sideways;
    QString label1;
    bool operator==(const Seen&) const = default;
  };
  const auto click = [&](int n, bool keep) {
    page().keepBindingThroughRuns(keep);
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum() / 2);
    grid.horizontalScrollBar()->setValue(300);
    grid.setCurrentRecord(grid.tableModel().recordAt(9));
    QApplication::processEvents();
    const int before = runs();
    option(true, n);
    EXPECT_EQ(runs(), before + 1);
    QApplication::processEvents();
    Seen s{window->screen()->grabWindow(window->winId()).toImage(), grid.currentRecord(),
           grid.verticalScrollBar()->value(), grid.horizontalScrollBar()->value(),
           window->findChild<QLabel*>("label1")->text()};
    page().keepBindingThroughRuns(true);
    return s;
  };
  for (int n : {8, 21, 7, 8}) {
    SCOPED_TRACE(n);
    const Seen fast = click(n, true);
    const Seen plain = click(n, false);
    EXPECT_EQ(fast.current, plain.current);
    EXPECT_EQ(fast.down, plain.down);
    EXPECT_EQ(fast.sideways, plain.sideways);
    EXPECT_EQ(fast.label1, plain.label1);
    if (fast.window != plain.window && std::getenv("ZK_SHOT_DIR")) {
      fast.window.save(QString(std::getenv("ZK_SHOT_DIR")) + QString("/run-fast-%1.png").arg(n));
      plain.window.save(QString(std::getenv("ZK_SHOT_DIR")) + QString("/run-plain-%1.png").arg(n));
    }
    EXPECT_TRUE(fast.window == plain.window);
  }
}

// ---- figures against the engine ----

class BuilderOracle : public BuilderPage {
 protected:
  // The run's settings before any click: period, dates and program values
  // as the page starts; the sides are then written by hand.
  EngineSettings base() {
    EngineSettings s = EngineSettings::take(state(), startValues(state(), clock.today()));
    s.home = SideSettings{};
    s.away = SideSettings{};
    return s;
  }
  void expectListMatches(const EngineSettings& s, bool home, bool someSample = true) {
    Engine& engine = page().engine();
    const Table& t = list();
    const UpcomingFields f(t);
    int withSample = 0;
    ASSERT_GT(t.count(), 10);
    for (int r : t.rows()) {
      const ListedGame g = listedGame(t, f, r, t.date(f.datameci, r));
      const GameFigures want = engine.computeGame(s, g, home, !home);
      const SideFigures& side = home ? want.home : want.away;
      SCOPED_TRACE(g.code);
      EXPECT_EQ(int(t.num((home ? f.homeGames : f.awayGames)[0], r)), side.games);
      EXPECT_NEAR(t.num((home ? f.homeValue : f.awayValue)[0], r), side.value, 1e-9);
      withSample += side.games > 0;
    }
    if (someSample) {
      EXPECT_GT(withSample, 0) << "every sample empty proves nothing";
    }
  }
  void homeOn(int option) {
    panel(true).valueSwitch->click();
    this->option(true, option);
  }
};

TEST_F(BuilderOracle, OverWithTeamOverTheLastTenGamesFirstHalf) {
  EngineSettings s = base();
  homeOn(7);
  panel(true).teamBox->click();
  choose(range(true).scope, 4);
  range(true).lastGames->setValue(10);
  choose(range(true).venue, 2);
  choose(range(true).period, 1);
  panel(true).refresh->click();
  s.home.valueSwitch = true;
  s.home.option = 7;
  s.home.goalLine = 2.5;
  s.home.lineOwner = 2;
  s.home.seasonScope = 4;
  s.home.lastGames = 10;
  s.home.venueStyle = 2;
  s.home.halfMode = 1;
  // The engine gives over/under columns no sample yet; the list must
  // still agree with it row by row.
  expectListMatches(s, true, false);
}

TEST_F(BuilderOracle, ScoredAsGamesWithFt) {
  EngineSettings s = base();
  homeOn(4);
  choose(range(true).period, 1);
  QTest::mouseClick(panel(true).scored[1], Qt::LeftButton);
  panel(true).ftBox->click();
  panel(true).refresh->click();
  s.home.valueSwitch = true;
  s.home.option = 4;
  s.home.scoredMode = 2;
  s.home.ftShare = 1;
  s.home.halfMode = 1;
  expectListMatches(s, true);
}

TEST_F(BuilderOracle, CustomShotsTargetOverGoalsScored) {
  EngineSettings s = base();
  homeOn(21);
  EXPECT_EQ(panel(true).pair1->currentText(), "Shots target");
  EXPECT_EQ(panel(true).pair2->currentText(), "Goals scored");
  panel(true).refresh->click();
  s.home.valueSwitch = true;
  s.home.option = 21;
  s.home.custom1 = 17;
  s.home.custom2 = 7;
  s.home.passes = 2;
  expectListMatches(s, true);
}

TEST_F(BuilderOracle, YieldOnTheDrawAndHalfTimeFullTime) {
  {
    EngineSettings s = base();
    homeOn(22);
    pick(panel(true).yield, 2);
    panel(true).refresh->click();
    s.home.valueSwitch = true;
    s.home.option = 22;
    s.home.yieldType = 2;
    expectListMatches(s, true);
  }
  EngineSettings s = base();
  option(true, 23);
  pick(panel(true).pair1, 2);  // "X" at half time
  pick(panel(true).pair2, 1);  // "1" at full time
  panel(true).refresh->click();
  s.home.valueSwitch = true;
  s.home.option = 23;
  s.home.custom1 = 2;
  s.home.custom2 = 1;
  expectListMatches(s, true);
}

TEST_F(BuilderOracle, CorrectScoresAwayWithOwnRangeAndOdds) {
  EngineSettings s = base();
  panel(false).valueSwitch->click();
  option(false, 15);
  pick(panel(false).scoreList, 3);  // "1-0"
  pick(panel(false).scoreList, 7);  // "2-1"
  EXPECT_EQ(panel(false).scoreLabel->text(), "1-0 2-1 ");
  pick(builders().toggle(), 2);
  choose(range(false).scope, 4);
  range(false).lastGames->setValue(5);
  auto& odds = builders().rangeTabs()->odds[1];
  pick(odds.odds1x2, 5);
  EXPECT_TRUE(odds.from1x2->isEnabled());
  odds.from1x2->setValue(1.5);
  odds.to1x2->setValue(2.8);
  panel(false).refresh->click();
  s.ownSettings = true;
  s.away.valueSwitch = true;
  s.away.option = 15;
  s.away.scores = scoreSlots("1-0 2-1 ");
  s.away.seasonScope = 4;
  s.away.lastGames = 5;
  s.away.odds1x2 = 5;
  s.away.odds1x2From = 1.5;
  s.away.odds1x2To = 2.8;
  expectListMatches(s, false);
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
