// The Upcoming page in the real main window: the first visit through the
// toolbar's button, the grid's rows, columns and order, drags, the frozen
// part, the colour reset and the header tooltips.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <memory>

#include "app/layouts.h"
#include "app/navigation.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/programapplication.h"
#include "ui/tooltiplabel.h"
#include "upcoming/columns.h"
#include "upcoming/ui/upcomingpage.h"
#include "upcoming/upcominglist.h"

namespace zelkor::upcoming::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_upcoming_ui"));

using upcoming::ui::UpcomingPage;

demodata::Options demoOptions() {
  demodata::Options o;
  o.today = Date::fromYmd(2025, 3, 1);
  o.declareLayouts = [](LayoutRegistry& r) { app::registerAllLayouts(r); };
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
