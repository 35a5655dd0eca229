// The grid's two-line header: both parts (the frozen one too) as tall as
// two lines of the header's font, captions wrapping instead of cut, the
// rows of both parts in line; kept through a sequence of refills, frozen
// counts and sizes; one line again when asked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>

#include "ui/gridview.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

std::vector<GridColumn> columns() { return uitest::teamsColumns("Yield (%) ", 70); }

void expectLines(GridView& grid, int lines, const std::string& after) {
  SCOPED_TRACE(after);
  QApplication::processEvents();
  QHeaderView* main = grid.horizontalHeader();
  QHeaderView* frozen = grid.frozenView()->horizontalHeader();
  const int twoLines = 2 * main->fontMetrics().lineSpacing();
  EXPECT_EQ(main->textElideMode(), Qt::ElideNone);  // wrapped, never cut to "..."
  if (lines == 2) {
    EXPECT_GE(main->height(), twoLines);
    EXPECT_TRUE(main->defaultAlignment() & Qt::TextWordWrap);
    EXPECT_TRUE(frozen->defaultAlignment() & Qt::TextWordWrap);
  } else {
    EXPECT_LT(main->height(), twoLines);
    EXPECT_FALSE(main->defaultAlignment() & Qt::TextWordWrap);
  }
  if (grid.frozenView()->isVisible()) {
    EXPECT_EQ(frozen->height(), main->height());
    // The first row starts at the same height in both parts.
    EXPECT_EQ(grid.frozenView()->viewport()->mapTo(&grid, QPoint(0, 0)).y(), grid.viewport()->mapTo(&grid, QPoint(0, 0)).y());
  }
}

TEST(GridHeader, TwoLinesInBothPartsThroughASequence) {
  Table table = uitest::teamsTable(50);
  Table other = uitest::teamsTable(5);
  GridView grid;
  grid.resize(420, 300);
  grid.setColumns(columns());
  grid.setFrozenColumns(2);
  grid.bind(table);
  grid.show();
  expectLines(grid, 1, "one line at first");
  grid.setHeaderLines(2);
  EXPECT_EQ(grid.headerLines(), 2);
  expectLines(grid, 2, "two lines");
  grid.unbind();
  grid.bind(other);
  expectLines(grid, 2, "a refill");
  grid.setFrozenColumns(3);
  expectLines(grid, 2, "another frozen count");
  grid.resize(900, 400);
  expectLines(grid, 2, "wider");
  grid.setColumnHidden(1, true);
  grid.setColumnHidden(1, false);
  expectLines(grid, 2, "a column hidden and shown");
  grid.setColumns(columns());
  grid.bind(table);
  expectLines(grid, 2, "columns declared again");
  grid.setHeaderLines(1);
  expectLines(grid, 1, "one line again");
}

}  // namespace
}  // namespace zelkor::ui
