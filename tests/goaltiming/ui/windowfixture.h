#pragma once
// The goal-timing window over the real main window and the small generated
// folder (1 March 2025): the window made as the registry makes it, and the
// user's gestures on it (a list entry chosen, an option clicked, a press on
// a grid cell), plus readers of what the grids show.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "goaltiming/bandtable.h"
#include "platform/text.h"
#include "goaltiming/ui/bandgrids.h"
#include "goaltiming/ui/goaltimingwindow.h"
#include "support/modelfailures.h"
#include "support/programwindow.h"
#include "ui/gridview.h"

namespace zelkor::goaltiming::uitest {

using zelkor::testing::ModelFailures;

class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture() : pw("zk-goaltiming-ui", QSize(1366, 768)) {}
  ~WindowFixture() override { EXPECT_TRUE(failures.seen.isEmpty()) << failures.seen.join("\n").toStdString(); }

  Context& ctx() { return pw.window->context(); }
  // A window as the toolbar opens it, shown beside the main window.
  std::unique_ptr<ui::GoalTimingWindow> open(ui::GoalTimingWindowOptions o = {}) {
    auto w = std::make_unique<ui::GoalTimingWindow>(ctx(), pw.window.get(), o);
    w->show();
    QApplication::processEvents();
    return w;
  }
  template <class T>
  static T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    EXPECT_TRUE(c) << name;
    return c;
  }
  // The user picks entry `index` (0-based) of a list.
  static void choose(QWidget* w, const char* list, int index) {
    auto* c = child<QComboBox>(w, list);
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  // The user clicks option `n` (1-based) of an option group.
  static void option(QWidget* w, const char* group, int n) {
    child<QRadioButton>(w, (std::string(group) + "_" + std::to_string(n)).c_str())->click();
  }
  static void click(QWidget* w, const char* button) { child<QAbstractButton>(w, button)->click(); }
  static QString text(QWidget* w, const char* label) { return child<QLabel>(w, label)->text(); }
  // A press of `button` on the cell at (row, column) of a grid.
  static void press(zelkor::ui::GridView* g, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
    const QRect cell = g->visualRect(g->model()->index(row, column));
    QTest::mousePress(g->viewport(), button, {}, cell.center());
    QTest::mouseRelease(g->viewport(), button, {}, cell.center());
  }

  Table& bands() { return bandTable(ctx()); }
  Table& next() { return nextGoalsTable(ctx()); }
  // `field` of every record of a table, trimmed, in record order.
  static std::vector<std::string> strings(const Table& t, const char* field) {
    std::vector<std::string> out;
    const Field f = t.field(field);
    t.forEach([&](int r) { out.emplace_back(text::trim(t.str(f, r))); });
    return out;
  }
  static std::vector<double> numbers(const Table& t, const char* field) {
    std::vector<double> out;
    const Field f = t.field(field);
    t.forEach([&](int r) { out.push_back(t.num(f, r)); });
    return out;
  }
  // The grid's cells of a role, row by row.
  static QVariant cell(zelkor::ui::GridView* g, int row, int column, int role = Qt::DisplayRole) {
    return g->model()->index(row, column).data(role);
  }

  ModelFailures failures;
  zelkor::testing::ProgramWindow pw;
};

}  // namespace zelkor::goaltiming::uitest
