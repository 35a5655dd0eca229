// The grid widget: frozen leading columns follow the main view, header
// clicks reach the page, a refill keeps what the user set; and sequences of
// what pages and users do to a grid with a frozen part, checked after every
// step.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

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

// A press of any button in either part names the record and the column;
// a press beside the rows names nothing.
TEST_F(GridViewTest, APressInEitherPartNamesItsCell) {
  std::vector<std::pair<int, int>> pressed;
  QObject::connect(&grid, &GridView::cellPressed, [&](int rec, int c) { pressed.emplace_back(rec, c); });
  grid.verticalScrollBar()->setValue(20);
  QApplication::processEvents();
  auto at = [&](QTableView* view, int row, int column, Qt::MouseButton button) {
    const QPoint p = view->visualRect(grid.model()->index(row, column)).center();
    QTest::mousePress(view->viewport(), button, {}, p);
    QTest::mouseRelease(view->viewport(), button, {}, p);
  };
  at(grid.frozenView(), 21, 1, Qt::LeftButton);
  at(&grid, 22, 3, Qt::RightButton);
  at(&grid, 23, 2, Qt::MiddleButton);
  EXPECT_EQ(pressed, (std::vector<std::pair<int, int>>{{22, 1}, {23, 3}, {24, 2}}));
  grid.unbind();
  QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, QPoint(250, 20));
  EXPECT_EQ(pressed.size(), 3u);
}

// Paint events per widget, while counting.
struct PaintCount : QObject {
  std::map<const QObject*, int> paints;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints[watched];
    return false;
  }
  int of(const QObject* w) const {
    auto it = paints.find(w);
    return it == paints.end() ? 0 : it->second;
  }
};

// The whole order put back (the page's standard order) repaints the cells
// and captions of both parts, which changed places, and neither scroll bar
// (nor the window beneath them): the columns only moved.
TEST_F(GridViewTest, AnOrderPutBackRepaintsTheCellsAndNotTheScrollBars) {
  // As the upcoming page has it: columns the user may drag, one of them
  // hidden, and a frozen part of three places.
  grid.setColumnsMovable(true);
  grid.setColumnHidden(3, true);
  grid.setFrozenColumns(3);
  QApplication::processEvents();
  ASSERT_TRUE(grid.horizontalScrollBar()->isVisible());
  ASSERT_TRUE(grid.verticalScrollBar()->isVisible());
  std::vector<int> standard(18);
  std::iota(standard.begin(), standard.end(), 0);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    grid.moveColumn(1, 8);  // the frozen part takes another column
    QApplication::processEvents();
    ASSERT_TRUE(grid.frozenView()->isColumnHidden(1));
    PaintCount count;
    qApp->installEventFilter(&count);
    grid.setDisplayOrder(standard);
    QApplication::processEvents();
    qApp->removeEventFilter(&count);
    EXPECT_EQ(grid.displayOrder(), standard);
    EXPECT_FALSE(grid.frozenView()->isColumnHidden(1));
    EXPECT_FALSE(grid.frozenView()->isColumnHidden(2));
    EXPECT_TRUE(grid.frozenView()->isColumnHidden(4));
    EXPECT_EQ(grid.frozenView()->width(), 3 * 90 + 1);
    EXPECT_GE(count.of(grid.viewport()), 1);
    EXPECT_GE(count.of(grid.frozenView()->viewport()), 1);
    EXPECT_GE(count.of(grid.horizontalHeader()->viewport()), 1);
    EXPECT_EQ(count.of(grid.horizontalScrollBar()), 0);
    EXPECT_EQ(count.of(grid.verticalScrollBar()), 0);
    EXPECT_EQ(count.of(&grid), 0);
  }
}

// A sort of the bound rows in place keeps what the user set (widths, a
// hidden column, the place sideways), lets the current row go as a
// bind's reset does, shows the new order and fits a column whose numbers
// the sort widened, and repaints the cells of both parts without the
// scroll bars. A view of other rows is bound instead.
TEST_F(GridViewTest, ASortInPlaceKeepsTheColumnsAndTheScroll) {
  const TableView view{&table, table.rows()};
  grid.bind(view);
  grid.setColumnWidth(4, 140);
  grid.setColumnWidth(2, 10);  // narrower than its numbers: a bind widens it
  grid.setColumnHidden(3, true);
  QApplication::processEvents();
  grid.horizontalScrollBar()->setValue(60);
  grid.setCurrentRecord(30);
  QApplication::processEvents();
  int changes = 0;
  QObject::connect(&grid, &GridView::currentRecordChanged, &grid, [&] { ++changes; });
  const Field nume = table.field("nume"), puncte = table.field("puncte");
  std::vector<int> reversed(size_t(table.recordCount()));
  std::iota(reversed.rbegin(), reversed.rend(), 1);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const int narrow = grid.columnWidth(2);
    PaintCount count;
    qApp->installEventFilter(&count);
    grid.beginReorder();
    table.reorder(reversed);
    if (round == 1) table.setNum(puncte, 7, 99999);  // a sort's key written
    EXPECT_TRUE(grid.endReorder(view));
    QApplication::processEvents();
    qApp->removeEventFilter(&count);
    EXPECT_EQ(grid.currentRecord(), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(grid.columnWidth(4), 140);
    EXPECT_TRUE(grid.isColumnHidden(3));
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 60);
    if (round == 1) {
      EXPECT_GT(grid.columnWidth(2), narrow);
    }
    const QAbstractItemModel& m = *grid.model();
    EXPECT_EQ(m.data(m.index(0, 1)).toString().toStdString(), table.str(nume, 1));
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), round == 0 ? "Team 400" : "Team 1");
    EXPECT_GE(count.of(grid.viewport()), 1);
    EXPECT_GE(count.of(grid.frozenView()->viewport()), 1);
    if (round == 0) {  // a column widened moves the sideways bar
      EXPECT_EQ(count.of(grid.horizontalScrollBar()), 0);
      EXPECT_EQ(count.of(grid.verticalScrollBar()), 0);
    }
  }
  grid.setCurrentRecord(5);
  EXPECT_EQ(changes, 1);
  const TableView half{&table, std::vector<int>(view.rows.begin(), view.rows.begin() + 200)};
  grid.beginReorder();
  EXPECT_FALSE(grid.endReorder(half));
  EXPECT_EQ(grid.model()->rowCount(), 200);
}

// The grid's own drawing of its cells against the item delegate's (the
// style's way, cell by cell) over the same rows: every pixel alike, for
// plain cells, cells with colours, fonts and alignments, check boxes, the
// highlighted row, the current cell with the focus, and text or a box too
// wide for its cell.
TEST(GridPaint, EveryCellLooksAsTheItemDelegateDrawsIt) {
  Table table = uitest::teamsTable(60);
  std::vector<GridColumn> cols = uitest::teamsColumns("", 70);
  cols[1].width = 40;  // names elided
  cols[2].background = [](const Table&, int rec) { return rec % 3 == 0 ? QColor(255, 200, 0) : QColor(); };
  cols[2].foreground = [](const Table&, int rec) { return rec % 2 == 0 ? QColor(0, 0, 200) : QColor(); };
  cols[3].bold = [](const Table&, int rec) { return rec % 4 == 0; };
  cols[3].align = Qt::AlignHCenter | Qt::AlignVCenter;
  cols[4].font = QFont("Monospace", 7);
  cols[4].align = Qt::AlignRight | Qt::AlignTop;
  cols[5].format.checkBox = true;
  cols[5].foreground = [](const Table&, int rec) { return rec % 5 == 0 ? QColor(200, 0, 0) : QColor(); };
  cols[5].background = [](const Table&, int rec) { return rec % 3 == 1 ? QColor(220, 255, 220) : QColor(); };
  cols.push_back(cols[5]);  // a box too wide for its cell, and one on the left
  cols.back().width = 12;
  cols.push_back(cols[5]);
  cols.back().align = Qt::AlignLeft | Qt::AlignVCenter;
  GridView grid;
  grid.resize(640, 400);
  grid.setColumns(cols);
  grid.setFrozenColumns(1);
  grid.bind(table);
  grid.show();
  QApplication::processEvents();
  auto shot = [&] {
    QApplication::processEvents();
    return std::pair{grid.viewport()->grab().toImage(), grid.frozenView()->viewport()->grab().toImage()};
  };
  auto sameAsTheItemDelegate = [&](const char* what) {
    SCOPED_TRACE(what);
    const auto ours = shot();
    std::vector<QAbstractItemDelegate*> kept;
    QStyledItemDelegate plain;
    for (int c = 0; c < int(cols.size()); ++c) {
      kept.push_back(grid.itemDelegateForColumn(c));
      grid.setItemDelegateForColumn(c, &plain);
      grid.frozenView()->setItemDelegateForColumn(c, &plain);
    }
    const auto theirs = shot();
    for (int c = 0; c < int(cols.size()); ++c) {
      grid.setItemDelegateForColumn(c, kept[size_t(c)]);
      grid.frozenView()->setItemDelegateForColumn(c, kept[size_t(c)]);
    }
    ASSERT_EQ(ours.first.size(), theirs.first.size());
    int differ = 0;
    for (int y = 0; y < ours.first.height(); ++y)
      for (int x = 0; x < ours.first.width(); ++x) differ += ours.first.pixel(x, y) != theirs.first.pixel(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_TRUE(ours.second == theirs.second);
  };
  sameAsTheItemDelegate("no current row");
  grid.setCurrentRecord(4);
  sameAsTheItemDelegate("a highlighted row");
  grid.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
  grid.setFocus();
  ASSERT_TRUE(grid.hasFocus());
  grid.setCurrentIndex(grid.model()->index(6, 2));
  sameAsTheItemDelegate("the current cell with the focus");
}

// A row chosen repaints the rows it leaves and takes, in both parts; the
// headers, which show no selection, stay as they are.
TEST_F(GridViewTest, ARowChosenRepaintsItsRowsNotTheHeaders) {
  for (int rec : {7, 3, 1, 12}) {
    SCOPED_TRACE(rec);
    PaintCount count;
    qApp->installEventFilter(&count);
    grid.setCurrentRecord(rec);
    QApplication::processEvents();
    qApp->removeEventFilter(&count);
    EXPECT_EQ(grid.currentRecord(), rec);
    EXPECT_GE(count.of(grid.viewport()), 1);
    EXPECT_GE(count.of(grid.frozenView()->viewport()), 1);
    EXPECT_EQ(count.of(grid.horizontalHeader()->viewport()), 0);
    EXPECT_EQ(count.of(grid.frozenView()->horizontalHeader()->viewport()), 0);
  }
  // A header click still reaches the page.
  int clicked = -1;
  QObject::connect(&grid, &GridView::headerClicked, &grid, [&](int logical) { clicked = logical; });
  QHeaderView* h = grid.horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(3) + 5, 5));
  EXPECT_EQ(clicked, 3);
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

// The fit measures each number in the font its cell is drawn in: bold where
// a rule makes the cell bold (the widest number may be the bold one), and
// a column's own font, bold too where its font rule says so.
TEST(GridViewNumbers, ANumberFitsInTheFontItIsDrawnIn) {
  Table t("t", {N("plain", 10, 2), N("bold", 10, 2), N("own", 10, 2), N("ownbold", 10, 2)});
  GridView grid;
  QFont large = grid.font();
  large.setPointSize(20);
  std::vector<GridColumn> cols;
  for (const char* f : {"plain", "bold", "own", "ownbold"}) {
    GridColumn c;
    c.field = f;
    c.caption = f;
    c.width = 20;
    cols.push_back(c);
  }
  // The first record, the widest number, is drawn bold.
  cols[1].bold = [](const Table&, int rec) { return rec == 1; };
  cols[2].font = large;
  cols[3].font = large;
  cols[3].cellFont = [](const Table&, int rec) { return CellFont{0, rec == 1, false}; };
  grid.setColumns(cols);
  grid.resize(900, 200);
  grid.show();
  const int margin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
  for (const double widest : {4444444.44, 88888.88}) {
    SCOPED_TRACE(widest);
    grid.unbind();
    t.zap();
    for (const double v : {widest, 1.5}) {
      const int r = t.append();
      for (int c = 0; c < 4; ++c) t.setNum(Field{c}, r, v);
    }
    grid.bind(t);
    QApplication::processEvents();
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 2; ++r) {
        const QModelIndex i = grid.model()->index(r, c);
        const QVariant f = i.data(Qt::FontRole);
        const QFont font = f.isValid() ? f.value<QFont>() : grid.font();
        const QString text = i.data().toString();
        EXPECT_LE(QFontMetrics(font, &grid).horizontalAdvance(text) + margin, grid.columnWidth(c))
            << cols[size_t(c)].caption.toStdString() << " " << text.toStdString();
      }
  }
}

}  // namespace
}  // namespace zelkor::ui

namespace zelkor::ui {
namespace {

// A grid with a frozen part played through sequences of what pages and
// users do to it. After every step: each shown column has the width it was
// given, the frozen part shows the same width for its columns and nothing
// else, both parts have one header height and row height with their rows
// in line, and a click in either part makes that row current and paints
// it highlighted in both parts without moving the grid sideways.
class GridSequences : public ::testing::Test {
 protected:
  using Step = std::pair<const char*, std::function<void()>>;

  static std::vector<GridColumn> columns(int widthStep) {
    std::vector<GridColumn> cols;
    const char* fields[] = {"nume", "puncte", "medie", "data", "activ", "codsteag", "nume"};
    for (int rep = 0; rep < 2; ++rep)
      for (const char* f : fields) {
        GridColumn c;
        c.field = f;
        c.caption = QString("%1 %2").arg(f).arg(rep);
        c.width = 60 + widthStep * int(cols.size() % 5);
        cols.push_back(c);
      }
    return cols;
  }
  // Each sequence starts on a grid of its own.
  void SetUp() override {
    grid = std::make_unique<GridView>();
    highlighted = true;
    grid->resize(700, 320);
    declare(columns(10));
    grid->setFrozenColumns(5);
    grid->bind(table);
    grid->show();
    QApplication::processEvents();
  }
  void declare(std::vector<GridColumn> cols) {
    widths.clear();
    for (const GridColumn& c : cols) widths.push_back(c.width);
    grid->setColumns(std::move(cols));
  }
  void refill(int rows) {
    grid->unbind();
    table = uitest::teamsTable(rows);
    grid->bind(table);
  }
  void hide(int column, bool on) { grid->setColumnHidden(column, on); }
  void widen(QHeaderView* header, int column, int width) {
    header->resizeSection(column, width);
    widths[size_t(column)] = width;
  }
  void colourHeader(int column, bool bigger) {
    grid->tableModel().changeColumn(column, [&](GridColumn& c) {
      c.headerBackground = QColor(255, 128, 0);
      if (bigger) {
        QFont f = grid->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.4);
        c.font = f;
      }
    });
  }

  void play(const std::vector<Step>& steps) {
    for (const auto& [name, step] : steps) {
      SCOPED_TRACE(name);
      step();
      QApplication::processEvents();
      checkParts();
    }
  }

  void checkParts() {
    QTableView* frozen = grid->frozenView();
    const int still = grid->frozenShown();
    ASSERT_GT(still, 0);
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
      if (grid->isColumnHidden(c)) {
        EXPECT_TRUE(frozen->isColumnHidden(c)) << c;
        continue;
      }
      EXPECT_EQ(grid->columnWidth(c), widths[size_t(c)]) << "column " << c;
      const bool frozenHere = grid->horizontalHeader()->visualIndex(c) < still;
      EXPECT_EQ(frozen->isColumnHidden(c), !frozenHere) << "column " << c;
      if (frozenHere) {
        EXPECT_EQ(frozen->columnWidth(c), widths[size_t(c)]) << "column " << c;
      }
    }
    EXPECT_EQ(frozen->horizontalHeader()->height(), grid->horizontalHeader()->height());
    EXPECT_EQ(frozen->rowHeight(0), grid->rowHeight(0));
    const auto rowTop = [&](QTableView* v, int row) { return v->viewport()->mapTo(grid.get(), QPoint(0, v->rowViewportPosition(row))).y(); };
    EXPECT_EQ(rowTop(frozen, 3), rowTop(grid.get(), 3));
    clickAndLook(frozen, 3, 4);
    clickAndLook(grid.get(), 5, grid->frozenView()->width() + 6);
  }
  // A click on a cell the right edge of a narrow grid cuts; a view
  // scrolls to a clicked cell only after the double-click time, so the
  // check waits for it.
  void clickAtTheEdge() {
    grid->resize(420, 320);
    QApplication::processEvents();
    int edge = 0;  // the last column's right edge, or the viewport's
    for (int c = 0; c < grid->model()->columnCount(); ++c)
      if (!grid->isColumnHidden(c)) edge = std::max(edge, grid->columnViewportPosition(c) + grid->columnWidth(c));
    const int doubleClick = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(20);
    clickAndLook(grid.get(), 6, std::min(edge, grid->viewport()->width()) - 3, 300);
    QApplication::setDoubleClickInterval(doubleClick);
    // The keyboard does move it sideways, to the cell it goes to.
    const int sideways = grid->horizontalScrollBar()->value();
    for (int i = 0; i < 3; ++i) QTest::keyClick(grid.get(), Qt::Key_Right);
    EXPECT_GT(grid->horizontalScrollBar()->value(), sideways);
    EXPECT_GE(grid->visualRect(grid->currentIndex()).left(), grid->frozenView()->width() - 1);
    EXPECT_LE(grid->visualRect(grid->currentIndex()).right(), grid->viewport()->width());
  }

  // A click on `row` at `x` in `part`; then the row is the grid's current
  // record and the one painted highlighted, in both parts, and the grid
  // did not move sideways.
  void clickAndLook(QTableView* part, int row, int x, int settleMs = 0) {
    QTableView* frozen = grid->frozenView();
    const int y = part->rowViewportPosition(row) + part->rowHeight(row) / 2;
    ASSERT_GE(part->columnAt(x), 0);
    const int sideways = grid->horizontalScrollBar()->value();
    QTest::mouseClick(part->viewport(), Qt::LeftButton, {}, QPoint(x, y));
    if (settleMs) QTest::qWait(settleMs);
    QApplication::processEvents();
    EXPECT_EQ(grid->currentRecord(), grid->tableModel().recordAt(row)) << (part == frozen ? "frozen" : "main");
    EXPECT_EQ(grid->horizontalScrollBar()->value(), sideways) << "x " << x;
    const QImage still = frozen->viewport()->grab().toImage();
    const QImage beside = grid->viewport()->grab().toImage();
    // The highlight, give or take the shade the style gives the focused
    // part and the current cell's frame.
    const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
    const auto lit = [&](const QImage& img, QTableView* v, int r, int px) {
      const QColor c = img.pixelColor(px, v->rowViewportPosition(r) + 1);
      return std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
                 std::abs(c.blue() - highlight.blue()) <= 30;
    };
    const int next = row + 1;
    EXPECT_EQ(lit(still, frozen, row, 2), highlighted) << "frozen part, row " << row;
    EXPECT_FALSE(lit(still, frozen, next, 2)) << "frozen part, row " << next;
    const int beyond = grid->frozenView()->width() + 2;
    EXPECT_EQ(lit(beside, grid.get(), row, beyond), highlighted) << "main part, row " << row;
    EXPECT_FALSE(lit(beside, grid.get(), next, beyond)) << "main part, row " << next;
  }
  // A grid that selects nothing: the click still moves the current row,
  // and neither part highlights one.
  void highlight(bool on) {
    grid->setSelectionMode(on ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    highlighted = on;
  }

  Table table = uitest::teamsTable(60);
  std::unique_ptr<GridView> grid;
  std::vector<int> widths;
  bool highlighted = true;
};

TEST_F(GridSequences, EveryColumnKeepsItsWidthAndBothPartsStayInLine) {
  auto enlarge = [this] { grid->resize(1500, 320); };
  auto collapse = [this] { grid->resize(420, 320); };
  const std::vector<std::pair<const char*, std::vector<Step>>> sequences = {
      {"enlarge, collapse, then a refill",
       {{"enlarge", enlarge}, {"collapse", collapse}, {"refill", [this] { refill(40); }},
        {"enlarge", enlarge}, {"refill", [this] { refill(70); }}}},
      {"columns hidden and shown across refills",
       {{"hide a frozen column", [this] { hide(1, true); }},
        {"collapse", collapse},
        {"refill", [this] { refill(50); }},
        {"show it", [this] { hide(1, false); }},
        {"enlarge", enlarge},
        {"hide a scrolling column", [this] { hide(8, true); }},
        {"refill", [this] { refill(60); }},
        {"show it", [this] { hide(8, false); }}}},
      {"widths changed by the user and by a refill with other widths",
       {{"widen a scrolling column", [this] { widen(grid->horizontalHeader(), 9, 130); }},
        {"narrow a frozen column in its part", [this] { widen(grid->frozenView()->horizontalHeader(), 2, 45); }},
        {"other columns", [this] { declare(columns(25)); grid->bind(table); }},
        {"collapse", collapse},
        {"enlarge", enlarge},
        {"refill", [this] { refill(30); }}}},
      {"coloured headers",
       {{"a taller header of the page's", [this] { grid->horizontalHeader()->setFixedHeight(grid->fontMetrics().height() + 8); }},
        {"a scrolling column's header coloured", [this] { colourHeader(10, false); }},
        {"refill", [this] { refill(45); }},
        {"a bigger caption beside the frozen part", [this] { colourHeader(11, true); }},
        {"a bigger caption in the frozen part", [this] { colourHeader(0, true); }},
        {"collapse", collapse},
        {"enlarge", enlarge}}},
      {"model resets while scrolled sideways",
       {{"scroll sideways", [this] { grid->horizontalScrollBar()->setValue(150); }},
        {"model reset", [this] { grid->bind(table); }},
        {"collapse", collapse},
        {"no row highlight", [this] { highlight(false); }},
        {"model reset", [this] { grid->bind(table); }},
        {"the highlight back", [this] { highlight(true); }},
        {"enlarge", enlarge}}},
  };
  for (const auto& [name, steps] : sequences) {
    SCOPED_TRACE(name);
    SetUp();
    play(steps);
    clickAtTheEdge();
  }
}

}  // namespace
}  // namespace zelkor::ui
