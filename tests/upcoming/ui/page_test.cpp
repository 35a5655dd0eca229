// The Upcoming page in the real main window: the first visit through the
// toolbar's button, the grid's rows, columns and order, drags, the frozen
// part, the colour reset and the header tooltips.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/navigation.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/upcominglist.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/programapplication.h"
#include "ui/tooltiplabel.h"
#include "ui/windowregistry.h"
#include "upcoming/grid/columns.h"
#include "upcoming/panels/toolstrip.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_upcoming_ui"));

using upcoming::ui::UpcomingPage;

demodata::Options demoOptions() {
  demodata::Options o;
  o.today = Date::fromYmd(2025, 3, 1);
  return o;
}

class UpcomingPageTest : public ::testing::Test {
 protected:
  UpcomingPageTest() : folder(zelkor::testing::smallDemoTemplate(demoOptions()), "zk-upui") {
    prompter.answer = true;
    clock.tick = 1;
    app::MainWindowOptions o;
    o.work = folder.work();
    o.prompter = &prompter;
    o.clock = &clock;
    o.quit = [](int) {};
    window = std::make_unique<app::MainWindow>(o);
    if (!window->load()) throw std::runtime_error("the demo folder did not load");
    window->init();
    window->resize(1366, 768);
    window->show();
    QApplication::processEvents();
  }
  UpcomingPage& page() { return *static_cast<UpcomingPage*>(window->pgfMain()->page(app::PageFrame::Upcoming)); }
  Table& list() { return window->context().tables().at(slot::meciuriupcoming); }
  void visit() {
    window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
  }
  std::vector<int> shownOrder() {
    std::vector<int> out;
    for (int logical : page().grid()->displayOrder()) out.push_back(logical + 1);
    return out;
  }
  int position(int number) { return page().grid()->horizontalHeader()->visualIndex(number - 1) + 1; }

  zelkor::testing::FolderCopy folder;
  zelkor::testing::ScriptedPrompter prompter;
  zelkor::testing::FixedClock clock{Date::fromYmd(2025, 3, 1)};
  std::unique_ptr<app::MainWindow> window;
};

TEST_F(UpcomingPageTest, FirstVisitRestoresAndComputesOnce) {
  EXPECT_EQ(page().startRuns(), 0);
  visit();
  EXPECT_EQ(page().startRuns(), 1);
  EXPECT_EQ(window->pgfMain()->activePage(), app::PageFrame::Upcoming);
  // The grid's rows are the list's rows, in stored order.
  const auto& model = page().grid()->tableModel();
  ASSERT_EQ(model.rowCount(), list().count());
  for (int row = 0; row < model.rowCount(); ++row) EXPECT_EQ(model.recordAt(row), list().rows()[size_t(row)]);
  EXPECT_EQ(page().totalGames()->text().toStdString(), totalGamesText(list().count()));
  // Start columns and order.
  const auto start = startOrder();
  EXPECT_EQ(shownOrder(), std::vector<int>(start.begin(), start.end()));
  for (int k = 1; k <= kColumns; ++k) {
    const auto& s = window->context().state();
    EXPECT_EQ(page().grid()->isColumnHidden(k - 1),
              !startVisible(k, s.upcoming.vphidecolumns, s.upcomingColumns.vpcolumnsh, s.upcomingColumns.vpcolumnsa))
        << k;
  }
  visit();
  EXPECT_EQ(page().startRuns(), 1);
}

TEST_F(UpcomingPageTest, DragsSortsAndTheStandardOrder) {
  visit();
  zelkor::ui::GridView* grid = page().grid();
  const int resultAt = position(14), markAt = position(51);
  grid->moveColumn(13, 70);
  grid->moveColumn(50, 60);
  EXPECT_EQ(position(14), resultAt);
  EXPECT_EQ(position(51), markAt);
  grid->moveColumn(4, 80);  // "Home team" to the far right
  EXPECT_EQ(position(5), 81);
  // The frozen overlay mirrors the move.
  EXPECT_EQ(grid->frozenView()->horizontalHeader()->visualIndex(4), 80);
  emit grid->headerClicked(1);  // "League"
  EXPECT_EQ(position(5), 8);
  const auto standard = standardOrder();
  EXPECT_EQ(shownOrder(), std::vector<int>(standard.begin(), standard.end()));
}

// A sort moves the list's records: the first row is record 1 again after
// each, yet it is another match, so the chosen match is chosen anew each
// time; the grid shows the list's new order and keeps its place sideways.
TEST_F(UpcomingPageTest, EachSortChoosesTheFirstRowAnew) {
  visit();
  zelkor::ui::GridView* grid = page().grid();
  ASSERT_GT(list().count(), 2);
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum() / 2);
  const int sideways = grid->horizontalScrollBar()->value();
  std::vector<int> chosen;
  QObject::connect(grid, &zelkor::ui::GridView::currentRecordChanged, grid, [&](int rec) { chosen.push_back(rec); });
  const Field code = list().field("codmeci");
  std::vector<std::string> firsts;
  for (int click = 0; click < 3; ++click) {
    SCOPED_TRACE(click);
    chosen.clear();
    emit grid->headerClicked(8);  // "1": by the home price, down then up
    QApplication::processEvents();
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(grid->currentRecord(), 1);
    const auto& model = grid->tableModel();
    ASSERT_EQ(model.rowCount(), list().count());
    for (int row = 0; row < model.rowCount(); ++row) ASSERT_EQ(model.recordAt(row), list().rows()[size_t(row)]);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), sideways);
    firsts.push_back(list().str(code, 1));
  }
  EXPECT_NE(firsts[0], firsts[1]);
}

TEST_F(UpcomingPageTest, TheFrozenPartStaysWhileScrollingSideways) {
  visit();
  zelkor::ui::GridView* grid = page().grid();
  ASSERT_GT(grid->frozenShown(), 0);
  EXPECT_LE(grid->frozenView()->width(), grid->viewport()->width() * 3 / 5 + 2);
  const QRect before = grid->frozenView()->geometry();
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
  QApplication::processEvents();
  EXPECT_EQ(grid->frozenView()->geometry(), before);
  EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0);
}

TEST_F(UpcomingPageTest, ANewHighlightColourShowsAtOnce) {
  visit();
  ASSERT_GT(list().count(), 0);
  const int rec = list().rows().front();
  list().setFlag(list().field("selectat1"), rec, true);
  window->context().state().colours.vpcolourhighlight2 = "RGB( 10, 20, 30)";
  window->resetColours();
  const auto& model = page().grid()->tableModel();
  const QModelIndex cell = model.index(model.rowOf(rec), 6);
  EXPECT_EQ(model.data(cell, Qt::BackgroundRole).value<QColor>(), QColor(10, 20, 30));
}

TEST_F(UpcomingPageTest, HeaderTooltipsUseOneLabel) {
  visit();
  zelkor::ui::GridView* grid = page().grid();
  QWidget* w = grid->window();
  emit grid->headerLeft(1);  // "League" before any tooltip: nothing made
  EXPECT_EQ(zelkor::ui::toolTipLabel(w), nullptr);
  emit grid->headerEntered(4, QPoint(300, 200));  // "Home team": nothing
  EXPECT_EQ(zelkor::ui::toolTipLabel(w), nullptr);
  emit grid->headerEntered(8, QPoint(300, 200));  // "1"
  QLabel* label = zelkor::ui::toolTipLabel(w);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "The current odds for Home Team Win.");
  EXPECT_EQ(label->pos(), QPoint(300, 215));
  EXPECT_TRUE(label->isVisible());
  emit grid->headerLeft(8);
  EXPECT_FALSE(label->isVisible());
  emit grid->headerEntered(10, QPoint(340, 200));  // "2"
  EXPECT_EQ(label->text(), "The current odds for Away team win.");
  EXPECT_EQ(w->findChildren<QLabel*>("lblToolTipText").size(), 1);
}

// After a run that computed the home value column: its header strong on
// black text; the away one (not computed) keeps the style's. A column
// that showed counts shows the engine's figures again.
TEST_F(UpcomingPageTest, AComputedColumnsHeaderAndItsCountsFlag) {
  visit();
  auto& state = window->context().state();
  state.upcoming.vpnumber(1, true) = 1;
  state.upcoming.vpnumber(1, false) = 1;
  page().beforeRun = nullptr;  // the controls as the test sets them, not the builders'
  page().controls().home.value = true;
  const RunOutcome out = page().run(1);
  ASSERT_TRUE(out.homeComputed);
  ASSERT_FALSE(out.awayComputed);
  const auto& model = page().grid()->tableModel();
  EXPECT_EQ(model.headerData(kHomeValueColumns[0] - 1, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
            QColor(255, 128, 0));
  EXPECT_EQ(model.headerData(kHomeValueColumns[0] - 1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
            QColor(Qt::black));
  EXPECT_FALSE(model.headerData(kAwayValueColumns[0] - 1, Qt::Horizontal, Qt::BackgroundRole).isValid());
  EXPECT_EQ(state.upcoming.vpnumber(1, true), 0);
  EXPECT_EQ(state.upcoming.vpnumber(1, false), 1);
  EXPECT_EQ(page().numbersButton()->text(), "Numbers");
  EXPECT_EQ(page().numbersChooser()->currentText(), "ALL");
}

// The counts switch on the shown list: the value column shows the counts
// and then the engine's figures exactly, the rows and the current row
// standing, with or without a filter.
TEST_F(UpcomingPageTest, TheCountsSwitchThereAndBack) {
  visit();
  window->context().state().upcomingColumns.vpcolumnsh = "10000";
  page().valueColumnsVisible();
  page().beforeRun = nullptr;  // the controls as the test sets them, not the builders'
  page().controls().home.value = true;
  ASSERT_TRUE(page().run(1).homeComputed);
  const auto& model = page().grid()->tableModel();
  const int column = kHomeValueColumns[0] - 1;
  ASSERT_GT(model.rowCount(), 1);
  auto texts = [&] {
    std::vector<QString> out;
    for (int row = 0; row < model.rowCount(); ++row) out.push_back(model.data(model.index(row, column)).toString());
    return out;
  };
  for (bool filtered : {false, true}) {
    SCOPED_TRACE(filtered);
    if (filtered) {
      const int hidden = list().rows().back();
      page().filter().install([hidden](const Table&, int rec) { return rec != hidden; });
      page().grid()->bind(page().filter().view());
    }
    const std::vector<QString> figures = texts();
    const int rows = model.rowCount();
    const int current = model.recordAt(1);
    page().grid()->setCurrentRecord(current);
    page().countsClicked();
    EXPECT_EQ(page().numbersButton()->text(), "%");
    EXPECT_EQ(window->context().state().upcoming.vpnumber(1, true), 1);
    EXPECT_EQ(model.rowCount(), rows);
    EXPECT_EQ(page().grid()->currentRecord(), current);
    page().countsClicked();
    EXPECT_EQ(page().numbersButton()->text(), "Numbers");
    EXPECT_EQ(texts(), figures);
    EXPECT_EQ(page().grid()->currentRecord(), current);
  }
}

// A filter that reads the values is evaluated again at each switch: the
// grid shows the rows it passes now, counts or figures.
TEST_F(UpcomingPageTest, TheCountsSwitchRefiltersAConditionOnTheValues) {
  visit();
  window->context().state().upcomingColumns.vpcolumnsh = "10000";
  page().valueColumnsVisible();
  page().beforeRun = nullptr;  // the controls as the test sets them, not the builders'
  page().controls().home.value = true;
  ASSERT_TRUE(page().run(1).homeComputed);
  const Field value = UpcomingFields(list()).homeValue[0];
  std::vector<double> figures;
  for (int rec : list().rows()) figures.push_back(list().num(value, rec));
  std::sort(figures.begin(), figures.end());
  const double middle = figures[figures.size() / 2];
  page().filter().install([value, middle](const Table& t, int rec) { return t.num(value, rec) >= middle; });
  page().grid()->bind(page().filter().view());
  const auto& model = page().grid()->tableModel();
  auto shown = [&] {
    std::vector<int> out;
    for (int row = 0; row < model.rowCount(); ++row) out.push_back(model.recordAt(row));
    return out;
  };
  const std::vector<int> before = shown();
  page().countsClicked();
  EXPECT_EQ(shown(), page().filter().view().rows);
  EXPECT_NE(shown(), before);
  page().countsClicked();
  EXPECT_EQ(shown(), before);
}

// Shown value slots keep the caption a builder gave them; hidden slots
// read "Home"/"Away".
TEST_F(UpcomingPageTest, ValueColumnCaptionsFollowTheirFlags) {
  visit();
  auto& model = page().grid()->tableModel();
  for (int number : {kHomeValueColumns[1], kAwayValueColumns[1], kHomeValueColumns[2]})
    model.setCaption(number - 1, "X%");
  window->context().state().upcomingColumns.vpcolumnsh = "11000";
  window->context().state().upcomingColumns.vpcolumnsa = "1";  // short: the rest hidden
  page().valueColumnsVisible();
  auto caption = [&](int number) { return model.headerData(number - 1, Qt::Horizontal).toString(); };
  EXPECT_EQ(caption(kHomeValueColumns[1]), "X%");
  EXPECT_FALSE(page().grid()->isColumnHidden(kHomeValueColumns[1] - 1));
  EXPECT_EQ(caption(kHomeValueColumns[2]), "Home");
  EXPECT_TRUE(page().grid()->isColumnHidden(kHomeValueColumns[2] - 1));
  EXPECT_EQ(caption(kAwayValueColumns[1]), "Away");
  EXPECT_TRUE(page().grid()->isColumnHidden(kAwayValueColumns[1] - 1));
  EXPECT_FALSE(page().grid()->isColumnHidden(kAwayValueColumns[0] - 1));
}

// Esc during the walk, answered Yes: the grid shows the list again.
TEST_F(UpcomingPageTest, AStoppedRunBindsTheGridAgain) {
  visit();
  ASSERT_GT(list().count(), 1);
  window->longRun().setPollInterval(0);
  // Esc once the walk is under way, as the user presses it.
  struct EscOnce : QObject {
    app::MainWindow* w;
    bool sent = false;
    bool eventFilter(QObject*, QEvent*) override {
      if (!sent && w->longRun().running()) {
        sent = true;
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
      }
      return false;
    }
  } esc;
  esc.w = window.get();
  qApp->installEventFilter(&esc);
  prompter.answers = {true};
  const RunOutcome out = page().run(0);
  qApp->removeEventFilter(&esc);
  EXPECT_EQ(out.end, RunOutcome::End::Stopped);
  EXPECT_TRUE(page().grid()->tableModel().isBound());
  EXPECT_EQ(page().grid()->tableModel().rowCount(), list().count());
}

// "M" on: strong header, green frame, its buttons; off: every row unpicked,
// a filtered-out one too, and the current row kept.
TEST_F(UpcomingPageTest, TheMultiSelectionSwitch) {
  visit();
  ASSERT_GT(list().count(), 2);
  zelkor::ui::GridView* grid = page().grid();
  const auto& model = grid->tableModel();
  auto header = [&] { return model.headerData(50, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(); };
  EXPECT_EQ(header(), QColor(255, 100, 100));
  emit grid->headerClicked(50);
  EXPECT_TRUE(window->context().state().upcoming.vpmultiselection);
  EXPECT_EQ(header(), QColor(100, 255, 100));
  EXPECT_TRUE(page().findChild<QPushButton*>("cmdall")->isEnabled());
  EXPECT_NE(page().selectFrame()->styleSheet().indexOf("rgb(0,128,0)"), -1);

  const Field mark = list().field("lineselect");
  const std::vector<int> rows = list().rows();
  for (int rec : rows) list().setFlag(mark, rec, true);
  const int hidden = rows.front();
  page().filter().install([hidden](const Table&, int rec) { return rec != hidden; });
  grid->unbind();
  grid->bind(page().filter().view());
  grid->setCurrentRecord(rows[1]);
  emit grid->headerClicked(50);
  EXPECT_FALSE(window->context().state().upcoming.vpmultiselection);
  EXPECT_EQ(header(), QColor(255, 100, 100));
  EXPECT_FALSE(page().findChild<QPushButton*>("cmdall")->isEnabled());
  for (int rec : rows) EXPECT_FALSE(list().flag(mark, rec)) << rec;
  EXPECT_EQ(grid->currentRecord(), rows[1]);
  EXPECT_EQ(model.rowOf(hidden), -1);
}

// "UpcomingStart" 2: the options are restored to the controls that
// registered, and nothing is computed.
TEST_F(UpcomingPageTest, AFirstVisitWithoutTheStartRun) {
  window->context().state().upcoming.vpupcomingstart = 2;
  std::vector<RestoreStep> applied;
  page().restoreTargets().add("cntsettings.cmbadvanced", [&](const RestoreStep& s) { applied.push_back(s); });
  visit();
  EXPECT_EQ(page().startRuns(), 0);
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].does, RestoreStep::Does::Position);
  visit();
  EXPECT_EQ(applied.size(), 1u);
}

// The tool strip: help notes while help buttons are on, the true odds of
// the current row, the odds export and the slot delete through the saved
// configurations' spinner.
TEST_F(UpcomingPageTest, TheToolStrip) {
  visit();
  auto& state = window->context().state();
  for (const char* name : {"Command1", "Command5", "Command6"})
    EXPECT_EQ(page().toolButton(name)->isVisible(), state.options.vphelpbutton == 1) << name;
  page().toolButton("Command5")->click();
  ASSERT_FALSE(prompter.told().empty());
  EXPECT_EQ(prompter.told().back().title, "Info.");
  EXPECT_EQ(prompter.told().back().text, kPoissonHelp);
  state.options.vphelpbutton = 0;
  page().hide();
  page().show();
  EXPECT_FALSE(page().toolButton("Command6")->isVisible());
  EXPECT_FALSE(page().toolButton("cmdtrueodds")->isVisible());

  ASSERT_GT(list().count(), 0);
  const int rec = list().rows().front();
  page().grid()->setCurrentRecord(rec);
  page().toolButton("cmdoddsexport")->click();
  EXPECT_NE(prompter.toldLines().back().find("not available"), std::string::npos);

  // The true-odds window gets the row's 21 arguments (a stand-in window
  // here: the real one is modal).
  zelkor::ui::WindowArgs got;
  window->windows().add("frmtrueodds", [&](QWidget*, const zelkor::ui::WindowArgs& args) {
    got = args;
    return new QWidget;
  });
  page().toolButton("cmdtrueodds")->click();
  ASSERT_EQ(got.size(), 21);
  const auto expected = trueOddsArguments(list(), rec);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(got[i].toString().toStdString(), expected[size_t(i)]) << i;
  window->windows().close("frmtrueodds");

  // The slot delete.
  QPushButton* del = page().toolButton("cmddelete");
  EXPECT_FALSE(del->isEnabled());
  for (const std::string& key : slotKeys(7)) window->context().settings().settingswrite(key, "x");
  int spinner = 7;
  page().savedSlot = [&] { return spinner; };
  page().setSavedSlot = [&](int v) {
    spinner = v;
    page().savedSlotShown(v);
  };
  page().savedSlotShown(7);
  EXPECT_TRUE(del->isEnabled());
  prompter.answers = {true};
  del->click();
  for (const std::string& key : slotKeys(7)) EXPECT_FALSE(window->context().settings().settingsread(key).found);
  EXPECT_EQ(prompter.toldLines().back(), "Deleted: Position has been deleted!");
  EXPECT_EQ(spinner, 0);
  EXPECT_FALSE(del->isEnabled());
}

// Both screen sizes after the first visit; with ZK_SHOT_DIR set, each is
// saved there as a PNG to look at.
TEST_F(UpcomingPageTest, FitsBothScreens) {
  visit();
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    window->resize(size);
    QApplication::processEvents();
    zelkor::ui::GridView* grid = page().grid();
    // The grid keeps most of the page and its header shows whole.
    EXPECT_GT(grid->height(), page().height() / 2) << size.width();
    EXPECT_GE(grid->horizontalHeader()->height(), grid->fontMetrics().height());
    EXPECT_LE(page().refreshButton()->geometry().right(), page().width());
    if (const char* dir = std::getenv("ZK_SHOT_DIR"))
      window->grab().save(QString(dir) + "/upcoming-" + QString::number(size.width()) + ".png");
  }
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
