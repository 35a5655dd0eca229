// The head-to-head page in the real main window: entry by the compare
// button and by a jump, the teams by code, Refresh, the grids' rules and
// the colour reset.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidgetItem>

#include <cstdlib>
#include <memory>
#include <utility>

#include "app/jumps.h"
#include "app/layouts.h"
#include "app/ui/leaguetreeview.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "data/coretables.h"
#include "headtohead/gamelist.h"
#include "headtohead/ui/gamesgrid.h"
#include "headtohead/ui/headtoheadpage.h"
#include "headtohead/ui/teamcombo.h"
#include "platform/text.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "pagefixture.h"

namespace zelkor::headtohead::uitest {
namespace {

TEST_F(HeadToHeadPageTest, CompareAfterALeagueShowsTheFirstTwoTeamsAndLoadsOnlyOnRefresh) {
  clickNode("01_1_25");
  compare();
  EXPECT_EQ(window->pgfMain()->activePage(), app::PageFrame::H2h);
  TeamCombo* home = page().combo(Side::Home);
  TeamCombo* away = page().combo(Side::Away);
  ASSERT_GE(home->count(), 2);
  EXPECT_EQ(home->currentText(), home->itemText(0));
  EXPECT_EQ(away->currentText(), away->itemText(1));
  for (int i = 1; i < home->count(); ++i) EXPECT_LE(home->itemText(i - 1).compare(home->itemText(i), Qt::CaseInsensitive), 0);
  EXPECT_EQ(rows(Side::Home), 0);
  EXPECT_EQ(rows(Side::Away), 0);
  EXPECT_EQ(page().panel(Side::Home).lblprofit->text(), "0");

  QTest::mouseClick(page().refreshButton(), Qt::LeftButton);
  EXPECT_GT(rows(Side::Home), 0);
  EXPECT_GT(rows(Side::Away), 0);
  EXPECT_EQ(state().selection.vph2hhometeam, home->codeAt(0).toStdString());
  EXPECT_EQ(state().selection.vph2hawayteam, away->codeAt(1).toStdString());
  EXPECT_EQ(page().panel(Side::Home).lblprofit->text().right(1), "%");

  // A second visit without a new selection changes nothing.
  const int shown = rows(Side::Home);
  compare();
  EXPECT_EQ(rows(Side::Home), shown);
}

TEST_F(HeadToHeadPageTest, AJumpLoadsBothSidesAndANewLeagueThenLoadsAtOnce) {
  clickNode("01_1_25");
  const app::JumpGame game = someGame("0101");
  app::headToHeadJump(state(), game);
  compare();
  EXPECT_EQ(page().combo(Side::Home)->currentText().toStdString(), nameOf(game.homeTeam));
  EXPECT_EQ(page().combo(Side::Away)->currentText().toStdString(), nameOf(game.awayTeam));
  EXPECT_GT(rows(Side::Home), 0);
  EXPECT_GT(rows(Side::Away), 0);
  EXPECT_EQ(state().selection.vph2hhometeam, game.homeTeam);
  EXPECT_EQ(page().innerFrame()->currentIndex(), 0);

  // The jump's flag stays: a new league and compare load the first two teams.
  clickNode("01_2_25");
  compare();
  TeamCombo* home = page().combo(Side::Home);
  EXPECT_EQ(home->currentText(), home->itemText(0));
  EXPECT_GT(rows(Side::Home), 0);
  EXPECT_EQ(state().selection.vph2hhometeam, home->codeAt(0).toStdString());
}

TEST_F(HeadToHeadPageTest, ACupJumpShowsTheTeamsWithoutItemsAndLoadsThemByCode) {
  const Table& m = ctx().tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  if (m.locate([&](int r) { return m.raw(f.codmeci, r).substr(0, 2) == "90"; }) == 0)
    GTEST_SKIP() << "no cup games in the folder";
  const app::JumpGame game = someGame("9001");
  app::headToHeadJump(state(), game);
  compare();
  EXPECT_EQ(page().combo(Side::Home)->count(), 0);
  EXPECT_EQ(page().combo(Side::Home)->currentText().toStdString(), nameOf(game.homeTeam));
  EXPECT_GT(rows(Side::Home), 0);
  EXPECT_EQ(state().selection.vph2hhometeam, game.homeTeam);
  EXPECT_EQ(state().selection.vph2hawayteam, game.awayTeam);
}

TEST_F(HeadToHeadPageTest, AllCountriesKeepTwoTeamsOfOneNameApart) {
  // Give the second team of league 0102 the name of the first of 0101.
  Table& t = ctx().tables().at(zelkor::slot::echipe);
  const TeamFields f(t);
  const app::JumpGame a = someGame("0101"), b = someGame("0102");
  const int ra = t.locate([&](int r) { return text::trim(t.raw(f.codechipa, r)) == a.homeTeam; });
  const int rb = t.locate([&](int r) { return text::trim(t.raw(f.codechipa, r)) == b.homeTeam; });
  t.setStr(f.nume, rb, t.str(f.nume, ra));
  state().selection.vptara = "99";
  state().selection.vpalegerecorecta = true;
  state().pages.vph2h = false;
  state().selection.vph2hhometeam = b.homeTeam;  // the second of the name
  state().selection.vph2hawayteam = a.homeTeam;
  compare();
  TeamCombo* home = page().combo(Side::Home);
  EXPECT_EQ(home->currentText(), page().combo(Side::Away)->currentText());
  QTest::mouseClick(page().refreshButton(), Qt::LeftButton);
  EXPECT_EQ(state().selection.vph2hhometeam, b.homeTeam);
  EXPECT_EQ(state().selection.vph2hawayteam, a.homeTeam);
  // Picking either item of that name takes its own team.
  const int first = home->findText(home->currentText());
  for (int i = first; i < home->count() && home->itemText(i) == home->itemText(first); ++i) {
    home->setCurrentIndex(i);
    QTest::mouseClick(page().refreshButton(), Qt::LeftButton);
    EXPECT_EQ(state().selection.vph2hhometeam, home->codeAt(i).toStdString());
  }
  // A typed name that no team has gives an empty side, without a message.
  home->setEditText("No such club");
  QTest::mouseClick(page().refreshButton(), Qt::LeftButton);
  EXPECT_EQ(rows(Side::Home), 0);
  EXPECT_EQ(state().selection.vph2hhometeam, "");
}

TEST_F(HeadToHeadPageTest, GridsShowTheirColumnsAndRulesAndTakeNewColours) {
  clickNode("01_1_25");
  app::headToHeadJump(state(), someGame("0101"));
  compare();
  zelkor::ui::GridView* g = page().grid(Side::Home);
  QAbstractItemModelTester tester(g->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  ASSERT_EQ(g->model()->columnCount(), 114);
  EXPECT_EQ(g->frozenColumns(), 9);
  EXPECT_EQ(g->columnWidth(24), 4);
  EXPECT_EQ(g->horizontalHeader()->height(), 17);
  EXPECT_EQ(g->model()->headerData(33, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(149, 139, 119));
  EXPECT_EQ(g->model()->headerData(34, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(212, 208, 200));
  EXPECT_EQ(g->model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Home team");
  // Each half shows the frozen columns and the first market columns.
  EXPECT_LT(g->columnsWidth(0, 12), g->viewport()->width());

  // Rows marked won take the new won colour at once.
  const Table& list = ctx().tables().at(slot::meciurigridh2hhome);
  const GameListFields lf(list);
  int wonRow = -1;
  for (int row = 0; row < g->model()->rowCount() && wonRow < 0; ++row)
    if (list.num(lf.rezultat, g->tableModel().recordAt(row)) == 1) wonRow = row;
  ASSERT_GE(wonRow, 0);
  state().colours.vpcolourhomewin = "RGB(10,20,30)";
  window->resetColours();
  EXPECT_EQ(g->model()->index(wonRow, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(10, 20, 30));
  EXPECT_EQ(g->model()->rowCount(), list.recordCount());
}

// The highlighted row of the home grid is framed by a line of one pixel,
// in its frozen part and beside it, after clicks in either part; the away
// grid's is not.
TEST_F(HeadToHeadPageTest, TheHomeGridFramesItsHighlightedRow) {
  clickNode("01_1_25");
  app::headToHeadJump(state(), someGame("0101"));
  compare();
  for (Side side : {Side::Home, Side::Away}) {
    SCOPED_TRACE(side == Side::Home ? "home" : "away");
    zelkor::ui::GridView* g = page().grid(side);
    ASSERT_GT(g->model()->rowCount(), 6);
    QTableView* frozen = g->frozenView();
    for (auto [part, row] : {std::pair<QTableView*, int>{frozen, 2}, {g, 5}}) {
      const int x = part == frozen ? 10 : frozen->width() + 10;
      QTest::mouseClick(part->viewport(), Qt::LeftButton, {}, QPoint(x, part->rowViewportPosition(row) + 8));
      QApplication::processEvents();
      ASSERT_EQ(g->currentRecord(), g->tableModel().recordAt(row));
      const QColor line = g->palette().color(QPalette::Text);
      for (QTableView* v : {frozen, static_cast<QTableView*>(g)}) {
        const QImage shot = v->viewport()->grab().toImage();
        const int top = v->rowViewportPosition(row);
        const int bottom = top + v->rowHeight(row) - 2;  // above the grid line
        const int at = v == frozen ? frozen->width() / 2 : frozen->width() + 40;
        const bool framed = side == Side::Home;
        EXPECT_EQ(shot.pixelColor(at, top) == line, framed) << (v == frozen ? "frozen" : "main") << " top";
        EXPECT_EQ(shot.pixelColor(at, bottom) == line, framed) << (v == frozen ? "frozen" : "main") << " bottom";
        EXPECT_NE(shot.pixelColor(at, top + 3), line);  // the highlight inside
      }
      // The frame's left side stands at the row's first cell only.
      const QImage still = frozen->viewport()->grab().toImage();
      EXPECT_EQ(still.pixelColor(0, frozen->rowViewportPosition(row) + 6) == line, side == Side::Home);
    }
  }
}

TEST_F(HeadToHeadPageTest, LooksRightAtBothScreenSizes) {
  clickNode("01_1_25");
  app::headToHeadJump(state(), someGame("0101"));
  compare();
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    window->resize(size);
    QApplication::processEvents();
    for (Side side : {Side::Home, Side::Away}) {
      zelkor::ui::GridView* g = page().grid(side);
      // The nine frozen columns and the three result prices stand in view.
      EXPECT_LT(g->columnsWidth(0, 12), g->viewport()->width()) << size.width();
      EXPECT_TRUE(page().panel(side).lblprofit->isVisible());
    }
    keepShot("h2h_" + std::to_string(size.width()));
  }
  // The strips, scrolled into view beside the frozen columns.
  for (Side side : {Side::Home, Side::Away}) {
    zelkor::ui::GridView* g = page().grid(side);
    g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
  }
  QApplication::processEvents();
  keepShot("h2h_strips");
}

}  // namespace
}  // namespace zelkor::headtohead::uitest
