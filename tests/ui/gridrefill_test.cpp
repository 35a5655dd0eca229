// A refill that keeps the binding and a header change that lays no row out
// again, each against the plain path it replaces: a second grid bound and
// changed the ordinary way shows the same pixels (as the window's backing
// store holds them, so a cell left unpainted would show), and the refill
// binds whenever anything but the declared fields changed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ui/gridview.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

std::vector<GridColumn> columns() { return uitest::teamsColumns("", 70); }

// What the window shows of `g` now, from its backing store.
QImage shown(GridView& g) {
  QApplication::processEvents();
  QWidget* w = g.window();
  const QImage all = w->screen()->grabWindow(w->winId()).toImage();
  return all.copy(QRect(g.mapTo(w, QPoint(0, 0)), g.size()));
}

// Two grids side by side in one window (so both share its active look).
struct Pair {
  Table table = uitest::teamsTable(300);
  QWidget window;
  GridView* fastGrid = new GridView(&window);
  GridView* plainGrid = new GridView(&window);
  GridView& fast = *fastGrid;
  GridView& plain = *plainGrid;
  TableView view;
  Pair() {
    view.table = &table;
    for (int rec = 1; rec <= table.recordCount(); rec += 2) view.rows.push_back(rec);
    window.resize(860, 270);
    int x = 0;
    for (GridView* g : {&fast, &plain}) {
      g->setGeometry(x, 0, 420, 260);
      g->setFocusPolicy(Qt::NoFocus);  // neither draws the focus frame
      x += 430;
      g->setColumns(columns());
      g->setFrozenColumns(2);
      g->bind(view);
      g->setCurrentRecord(view.rows[3]);
    }
    window.show();
    shown(fast);
  }
  void sameCurrent() {
    for (GridView* g : {&fast, &plain}) g->setCurrentRecord(view.rows[3]);
  }
};

TEST(GridRefill, KeepsTheBindingOnlyWhenNothingButTheDeclaredFieldsChanged) {
  struct Case {
    const char* name;
    std::function<void(Table&, TableView&)> change;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"nothing changed", [](Table&, TableView&) {}, true},
      {"a declared field rewritten",
       [](Table& t, TableView&) {
         for (int rec = 1; rec <= t.recordCount(); ++rec) t.setNum(t.field("puncte"), rec, rec % 7);
       },
       true},
      {"a declared field widened",
       [](Table& t, TableView&) { t.setNum(t.field("puncte"), 7, 99999); },
       true},
      {"another field too",
       [](Table& t, TableView&) {
         t.setNum(t.field("puncte"), 1, 0);
         t.setStr(t.field("nume"), 5, "Renamed");
       },
       false},
      {"other rows", [](Table&, TableView& v) { v.rows.erase(v.rows.begin() + 2); }, false},
      {"a record appended", [](Table& t, TableView&) { t.setStr(t.field("nume"), t.append(), "New"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pair p;
    c.change(p.table, p.view);
    EXPECT_EQ(p.fast.refill(p.view, {p.table.field("puncte"), p.table.field("medie")}), c.kept);
    p.plain.bind(p.view);
    p.sameCurrent();
    EXPECT_EQ(shown(p.fast), shown(p.plain));
    EXPECT_EQ(p.fast.columnWidth(2), p.plain.columnWidth(2));
  }
}

// Two refills in turn: what the first repainted counts as shown, so the
// second keeps the binding for its own field.
TEST(GridRefill, AKeptRefillCountsAsShown) {
  Pair p;
  p.table.setNum(p.table.field("puncte"), 1, 42);
  EXPECT_TRUE(p.fast.refill(p.view, {p.table.field("puncte")}));
  p.table.setNum(p.table.field("medie"), 1, 4.2);
  EXPECT_TRUE(p.fast.refill(p.view, {p.table.field("medie")}));
  p.plain.bind(p.view);
  p.sameCurrent();
  EXPECT_EQ(shown(p.fast), shown(p.plain));
}

TEST(GridRefill, AHeaderChangeShowsWhatTheModelsChangeShows) {
  const std::vector<std::function<void(GridColumn&)>> changes = {
      [](GridColumn& c) { c.caption = "2. Total"; },
      [](GridColumn& c) { c.headerBackground = QColor(255, 205, 155); },
      [](GridColumn& c) {
        c.caption.clear();
        c.headerBackground = QColor(155, 222, 255);
        c.headerForeground = Qt::black;
      },
      [](GridColumn& c) { c.foreground = [](const Table&, int rec) { return rec % 2 ? QColor(192, 192, 192) : QColor(); }; },
  };
  for (int column : {1, 3}) {
    Pair p;
    for (size_t k = 0; k < changes.size(); ++k) {
      SCOPED_TRACE("column " + std::to_string(column) + ", change " + std::to_string(k));
      p.fast.changeHeader(column, changes[k]);
      p.plain.tableModel().changeColumn(column, changes[k]);
      EXPECT_EQ(p.fast.model()->headerData(column, Qt::Horizontal), p.plain.model()->headerData(column, Qt::Horizontal));
      const QImage a = shown(p.fast), b = shown(p.plain);
      if (a != b && std::getenv("ZK_SHOT_DIR")) {
        a.save(QString(std::getenv("ZK_SHOT_DIR")) + QString("/fast-%1-%2.png").arg(column).arg(k));
        b.save(QString(std::getenv("ZK_SHOT_DIR")) + QString("/plain-%1-%2.png").arg(column).arg(k));
      }
      EXPECT_EQ(a, b);
    }
  }
}

}  // namespace
}  // namespace zelkor::ui
