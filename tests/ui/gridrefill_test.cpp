// A refill that keeps the binding, a table rewritten under a bound grid and
// a header change that lays no row out again, each against the plain path
// it replaces: a second grid bound and changed the ordinary way shows the
// same pixels (as the window's backing store holds them, so a cell left
// unpainted would show), and the refill binds whenever it cannot tell what
// changed.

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

// The same with rules: the name's colour follows the points (declared),
// the date's follows `activ` (not declared: it counts as reading every
// field).
std::vector<GridColumn> ruledColumns() {
  std::vector<GridColumn> cols = columns();
  cols[1].background = [](const Table& t, int rec) {
    return t.num(t.field("puncte"), rec) > 50 ? QColor(240, 244, 72) : QColor();
  };
  cols[1].reads = std::vector<FieldRef>{"puncte"};
  cols[4].foreground = [](const Table& t, int rec) {
    return t.flag(t.field("activ"), rec) ? QColor(0, 0, 255) : QColor();
  };
  return cols;
}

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
  explicit Pair(std::vector<GridColumn> cols = columns()) {
    view.table = &table;
    for (int rec = 1; rec <= table.recordCount(); rec += 2) view.rows.push_back(rec);
    window.resize(860, 270);
    int x = 0;
    for (GridView* g : {&fast, &plain}) {
      g->setGeometry(x, 0, 420, 260);
      g->setFocusPolicy(Qt::NoFocus);  // neither draws the focus frame
      x += 430;
      g->setColumns(cols);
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

// A table rewritten under the bound grid (a run that paints its progress)
// against the plain unbind and bind: the same pixels, with no current row
// as a bind leaves it, and again once both choose the same row.
TEST(GridRewrite, ShowsWhatABindShowsAndBindsWhenItCannotTell) {
  struct Case {
    const char* name;
    std::function<void(Pair&)> rewrite;
    bool kept;
  };
  const auto every = [](Table& t, const char* field, const std::function<double(int)>& value) {
    for (int rec = 1; rec <= t.recordCount(); ++rec) t.setNum(t.field(field), rec, value(rec));
  };
  const std::vector<Case> cases = {
      {"nothing written", [](Pair&) {}, true},
      {"every field written again with its values",
       [](Pair& p) {
         Table& t = p.table;
         for (int rec = 1; rec <= t.recordCount(); ++rec)
           for (int i = 0; i < t.fieldCount(); ++i) t.set(Field{i}, rec, t.get(Field{i}, rec));
       },
       true},
      {"points changed: their column and the name coloured by them",
       [&](Pair& p) { every(p.table, "puncte", [](int rec) { return (rec * 37) % 100; }); }, true},
      {"a number wider than its column", [](Pair& p) { p.table.setNum(p.table.field("puncte"), 7, 99999); }, true},
      {"a field no column declares, read by a rule",
       [](Pair& p) {
         for (int rec = 1; rec <= p.table.recordCount(); rec += 3) p.table.setFlag(p.table.field("activ"), rec, true);
       },
       true},
      {"names and dates",
       [](Pair& p) {
         p.table.setStr(p.table.field("nume"), 5, "Renamed");
         p.table.setDate(p.table.field("data"), 7, Date::fromYmd(2030, 2, 3));
       },
       true},
      {"the table emptied and filled again alike",
       [](Pair& p) {
         Table copy = p.table.copyTo("copy");
         p.table.zap();
         p.table.appendFrom(copy);
       },
       true},
      {"other rows shown", [](Pair& p) { p.view.rows.erase(p.view.rows.begin() + 2); }, false},
      {"a record appended", [](Pair& p) { p.table.setStr(p.table.field("nume"), p.table.append(), "New"); }, false},
      {"painted while the table changed",
       [&](Pair& p) {
         every(p.table, "puncte", [](int) { return 1; });
         p.fast.viewport()->repaint();
         every(p.table, "puncte", [](int rec) { return rec % 90; });
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pair p(ruledColumns());
    p.fast.beginRewrite();
    p.plain.unbind();
    c.rewrite(p);
    const bool kept = p.fast.refillChanged(p.view);
    EXPECT_EQ(kept, c.kept);
    EXPECT_FALSE(p.fast.rewriting());
    if (kept) p.fast.letCurrentGo();
    p.plain.bind(p.view);
    EXPECT_EQ(p.fast.currentRecord(), 0);
    EXPECT_EQ(shown(p.fast), shown(p.plain));
    for (int column = 0; column < 6; ++column) EXPECT_EQ(p.fast.columnWidth(column), p.plain.columnWidth(column));
    p.sameCurrent();
    EXPECT_EQ(shown(p.fast), shown(p.plain));
  }
}

// Refills after a rewrite in turn (the steps after a run): each repaints
// what changed since the last, the rows standing.
TEST(GridRewrite, LaterRefillsRepaintWhatChangedSince) {
  Pair p(ruledColumns());
  p.fast.beginRewrite();
  p.table.setNum(p.table.field("puncte"), 1, 77);
  EXPECT_TRUE(p.fast.refillChanged(p.view));
  for (int rec : {3, 5}) {
    p.table.setNum(p.table.field("puncte"), rec, 88);
    p.table.setFlag(p.table.field("activ"), rec, true);
    EXPECT_TRUE(p.fast.refillChanged(p.view));
  }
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
