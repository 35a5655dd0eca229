// The grid widget: frozen leading columns follow the main view, header
// clicks reach the page, a refill keeps what the user set.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include "ui/gridview.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

std::vector<GridColumn> wideColumns() {
  std::vector<GridColumn> cols;
  const char* fields[] = {"codsteag", "nume", "puncte", "medie", "data", "activ"};
  for (int rep = 0; rep < 3; ++rep)
    for (const char* f : fields) {
      GridColumn c;
      c.field = f;
      c.caption = QString(f).toUpper();
      c.width = 90;
      cols.push_back(c);
    }
  return cols;
}

class GridViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.resize(500, 300);
    grid.setColumns(wideColumns());
    grid.setFrozenColumns(2);
    grid.bind(table);
    grid.show();
    QApplication::processEvents();
  }
  Table table = uitest::teamsTable(400);
  GridView grid;
};

TEST_F(GridViewTest, FrozenColumnsFollowTheVerticalScrollAndStayOnTheLeft) {
  QTableView* frozen = grid.frozenView();
  ASSERT_TRUE(frozen->isVisible());
  EXPECT_FALSE(frozen->isColumnHidden(1));
  EXPECT_TRUE(frozen->isColumnHidden(2));
  EXPECT_EQ(frozen->width(), 2 * 90 + 1);

  grid.verticalScrollBar()->setValue(150);
  QApplication::processEvents();
  EXPECT_EQ(frozen->verticalScrollBar()->value(), 150);
  EXPECT_EQ(frozen->rowAt(0), grid.rowAt(0));
  EXPECT_EQ(grid.rowAt(0), 150);

  // The wheel over the frozen part moves the main view too.
  frozen->verticalScrollBar()->setValue(20);
  EXPECT_EQ(grid.verticalScrollBar()->value(), 20);

  // Sideways only the main view moves.
  grid.horizontalScrollBar()->setValue(300);
  QApplication::processEvents();
  EXPECT_EQ(frozen->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(frozen->columnViewportPosition(0), 0);
  EXPECT_LT(grid.columnViewportPosition(0), 0);
}

TEST_F(GridViewTest, WidthsAreSyncedBothWaysAndKeptAcrossARefill) {
  QTableView* frozen = grid.frozenView();
  grid.setColumnWidth(1, 140);
  EXPECT_EQ(frozen->columnWidth(1), 140);
  EXPECT_EQ(frozen->width(), 90 + 140 + 1);
  frozen->horizontalHeader()->resizeSection(0, 60);
  EXPECT_EQ(grid.columnWidth(0), 60);
  grid.setColumnHidden(5, true);
  grid.setColumnHidden(3, true);  // a number column

  grid.unbind();
  table.zap();
  for (int i = 0; i < 10; ++i) table.append();
  grid.bind(table);
  EXPECT_EQ(grid.columnWidth(0), 60);
  EXPECT_EQ(grid.columnWidth(1), 140);
  EXPECT_EQ(frozen->columnWidth(1), 140);
  EXPECT_TRUE(grid.isColumnHidden(5));
  EXPECT_TRUE(frozen->isColumnHidden(2));
  // Hidden across refills, a column comes back at its width, not at the
  // width of its numbers.
  grid.bind(table);
  grid.setColumnHidden(3, false);
  EXPECT_EQ(grid.columnWidth(3), 90);

  // New columns bring their declared widths.
  grid.setColumns(wideColumns());
  EXPECT_EQ(grid.columnWidth(1), 90);
  EXPECT_FALSE(grid.isColumnHidden(5));
}

TEST_F(GridViewTest, SelectionIsSharedAndSignalsNameTheRecord) {
  std::vector<int> headers, current;
  QObject::connect(&grid, &GridView::headerClicked, [&](int c) { headers.push_back(c); });
  QObject::connect(&grid, &GridView::currentRecordChanged, [&](int r) { current.push_back(r); });
  emit grid.horizontalHeader()->sectionClicked(4);
  emit grid.frozenView()->horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(headers, (std::vector<int>{4, 1}));

  grid.setCurrentRecord(37);
  EXPECT_EQ(grid.currentRecord(), 37);
  ASSERT_FALSE(current.empty());
  EXPECT_EQ(current.back(), 37);
  EXPECT_EQ(grid.frozenView()->selectionModel(), grid.selectionModel());
  EXPECT_TRUE(grid.frozenView()->selectionModel()->isRowSelected(36, {}));
  // The current cell is never left under the frozen part.
  EXPECT_GE(grid.visualRect(grid.currentIndex()).left(), 2 * 90);
}

TEST_F(GridViewTest, NoFrozenColumnsHidesTheOverlay) {
  grid.setFrozenColumns(0);
  EXPECT_FALSE(grid.frozenView()->isVisible());
  grid.setFrozenColumns(50);  // more than there are: as many as the cap lets stand
  EXPECT_TRUE(grid.frozenView()->isVisible());
  EXPECT_FALSE(grid.frozenView()->isColumnHidden(0));
  // Capped to about 60 % of the viewport, so something always scrolls.
  EXPECT_LE(grid.frozenView()->width(), grid.viewport()->width() * 3 / 5 + 1);
}

}  // namespace
}  // namespace zelkor::ui

namespace zelkor::ui {
namespace {

// A number column is at least as wide as its widest number, at every
// refill: a narrow declared width is only the least.
TEST(GridViewNumbers, ColumnsWidenToTheirWidestNumberAndNothingIsCut) {
  Table t("t", {N("loc", 6), N("pct", 7), N("cota", 7, 3), C("nume", 10)});
  GridView grid;
  std::vector<GridColumn> cols;
  for (const char* f : {"loc", "pct", "cota", "nume"}) {
    GridColumn c;
    c.field = f;
    c.caption = f;
    c.width = 20;
    cols.push_back(c);
  }
  grid.setColumns(cols);
  grid.resize(400, 200);
  grid.show();
  auto fill = [&](double loc, double pct, double cota) {
    grid.unbind();
    t.zap();
    for (int i = 0; i < 3; ++i) {
      const int r = t.append();
      t.setNum(t.field("loc"), r, i == 2 ? loc : i + 1);
      t.setNum(t.field("pct"), r, i == 1 ? pct : 3);
      t.setNum(t.field("cota"), r, i == 0 ? cota : 1.5);
      t.setStr(t.field("nume"), r, "Long name");
    }
    grid.bind(t);
    QApplication::processEvents();
  };
  auto uncut = [&] {
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) {
        const QString text = grid.model()->index(r, c).data().toString();
        EXPECT_LE(grid.fontMetrics().horizontalAdvance(text) + 4, grid.columnWidth(c)) << c << " " << text.toStdString();
      }
  };
  fill(1001, 3456, 12.5);
  uncut();
  EXPECT_EQ(grid.columnWidth(3), 20);  // text columns keep their width
  const int wide = grid.columnWidth(1);
  fill(123456, -12345, 101.25);
  uncut();
  EXPECT_GT(grid.columnWidth(1), wide);
  EXPECT_EQ(grid.columnsWidth(0, 2), grid.columnWidth(0) + grid.columnWidth(1));
}

}  // namespace
}  // namespace zelkor::ui
