// The upcoming grid driven through what a user did when its columns
// vanished: a fresh start at 1366x768 with the league tree shown, the home
// builder's switch and its Refresh, "Expand <>", "Collapse <>", Refresh
// again, the tree shown again. After every step the team columns show at
// their widths, the frozen rows stand in line with the others, and a click
// right of the frozen part highlights that row in both parts (as painted)
// without moving the grid sideways; the rows above the grid fit; a row of
// the virtual league (66) shows its flag.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/navigation.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/upcominglist.h"
#include "support/programwindow.h"
#include "upcoming/ui/builders/builderpanel.h"
#include "upcoming/ui/builders/valuebuilders.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

using upcoming::ui::UpcomingPage;

// Grid column numbers and the widths the page gives them.
const std::vector<std::pair<int, int>> kTeamColumns = {{5, 140}, {19, 52}, {6, 140}, {20, 52}};

class GridDrive : public ::testing::Test {
 protected:
  GridDrive() : program("zk-griddrive", QSize(1366, 768)), window(program.window) {}
  UpcomingPage& page() { return *static_cast<UpcomingPage*>(window->pgfMain()->page(app::PageFrame::Upcoming)); }
  zelkor::ui::GridView& grid() { return *page().grid(); }
  void click(const char* name) {
    auto* b = window->findChild<QPushButton*>(name);
    ASSERT_TRUE(b) << name;
    b->click();
  }

  void checkGrid() {
    zelkor::ui::GridView& g = grid();
    QTableView* frozen = g.frozenView();
    for (const auto& [number, width] : kTeamColumns) {
      EXPECT_FALSE(g.isColumnHidden(number - 1)) << "column " << number;
      EXPECT_EQ(g.columnWidth(number - 1), width) << "column " << number;
    }
    for (int c = 0; c < g.model()->columnCount(); ++c) {
      if (g.isColumnHidden(c)) continue;
      EXPECT_GT(g.columnWidth(c), 0) << "column " << c + 1;
    }
    ASSERT_GT(g.model()->rowCount(), 4);
    const auto rowTop = [&](QTableView* v, int row) {
      return v->viewport()->mapTo(&g, QPoint(0, v->rowViewportPosition(row))).y();
    };
    EXPECT_EQ(frozen->horizontalHeader()->height(), g.horizontalHeader()->height());
    EXPECT_EQ(rowTop(frozen, 3), rowTop(&g, 3));

    // A click right of the frozen part, on the fourth row.
    const int row = 3;
    const int x = frozen->width() + 12;
    const int sideways = g.horizontalScrollBar()->value();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(x, g.rowViewportPosition(row) + g.rowHeight(row) / 2));
    QApplication::processEvents();
    EXPECT_EQ(g.currentRecord(), g.tableModel().recordAt(row));
    EXPECT_EQ(g.horizontalScrollBar()->value(), sideways);
    const QColor highlight = g.palette().color(QPalette::Active, QPalette::Highlight);
    const auto lit = [&](QTableView* v, int r, int px) {
      const QColor c = v->viewport()->grab().toImage().pixelColor(px, v->rowViewportPosition(r) + 1);
      return std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
                 std::abs(c.blue() - highlight.blue()) <= 30;
    };
    EXPECT_TRUE(lit(frozen, row, 2)) << "frozen part";
    EXPECT_TRUE(lit(&g, row, frozen->width() + 2)) << "main part";
    EXPECT_FALSE(lit(frozen, row - 1, 2)) << "frozen part, the row above";
    EXPECT_FALSE(lit(&g, row - 1, frozen->width() + 2)) << "main part, the row above";
  }

  // Every button, label and box of the rows above the grid lies inside the
  // page and is as wide as its text.
  void checkRowsFit() {
    const QRect inside = page().rect();
    const int gridTop = grid().mapTo(&page(), QPoint(0, 0)).y();
    for (QWidget* w : page().findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&page()) || w->mapTo(&page(), QPoint(0, 0)).y() >= gridTop) continue;
      QString text;
      int frame = 4;  // a button's or a box's own edges
      if (auto* b = qobject_cast<QPushButton*>(w)) text = b->text().replace("&&", "&");
      else if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
      else if (auto* l = qobject_cast<QLabel*>(w)) text = l->text(), frame = 0;
      else continue;
      SCOPED_TRACE(w->objectName().toStdString() + " \"" + text.toStdString() + "\"");
      const QRect r(w->mapTo(&page(), QPoint(0, 0)), w->size());
      EXPECT_TRUE(inside.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
      EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(text) + frame);
    }
  }

  zelkor::testing::ProgramWindow program;
  std::unique_ptr<app::MainWindow>& window;
};

TEST_F(GridDrive, TheReportedSequenceKeepsEveryColumnAndOneRowHighlighted) {
  window->navigation().navigation().cmdPreview();
  QApplication::processEvents();
  ASSERT_TRUE(window->findChild<QWidget*>("cmdhide")->isVisible());
  upcoming::ui::BuilderPanel& home = *page().builders()->panel(true);
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"the H switch", [&] { home.valueSwitch->click(); }},
      {"its Refresh", [&] { home.refresh->click(); }},
      {"Expand <>", [&] { click("cmdextend1"); }},
      {"Collapse <>", [&] { click("cmdextend1"); }},
      {"Refresh", [&] { home.refresh->click(); }},
      {"the leagues shown again", [&] { click("cmdhide"); }},
      {"Refresh", [&] { home.refresh->click(); }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    step();
    QApplication::processEvents();
    checkGrid();
  }
  // The chosen match's sample labels are written: the rows still fit.
  EXPECT_TRUE(page().homeGames()->text().contains("games")) << page().homeGames()->text().toStdString();
  checkRowsFit();
}

TEST_F(GridDrive, TheVirtualLeagueShowsItsFlag) {
  const Path flags = window->context().folders().flags;
  ASSERT_TRUE(window->context().files().find(flags, "66.png").has_value());
  window->navigation().navigation().cmdPreview();
  QApplication::processEvents();
  Table& list = window->context().tables().at(slot::meciuriupcoming);
  zelkor::ui::GridView& g = grid();
  ASSERT_GT(g.model()->rowCount(), 2);
  const int rec = g.tableModel().recordAt(1);
  list.setStr(list.field("codsteag"), rec, "66");
  g.tableModel().recordChanged(rec);
  QApplication::processEvents();
  EXPECT_TRUE(g.model()->index(1, 0).data(zelkor::ui::TableModel::PictureRole).isValid());
  // The cell holds a picture: many of its pixels are not the background.
  QTableView* frozen = g.frozenView();
  const QRect cell = frozen->visualRect(g.model()->index(1, 0));
  const QImage shot = frozen->viewport()->grab(cell).toImage();
  const QColor back = shot.pixelColor(0, 0);
  int painted = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) painted += shot.pixelColor(x, y) != back;
  EXPECT_GT(painted, cell.width() * cell.height() / 4);
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
