#pragma once
// The advanced goals window over the real main window and the small
// generated folder (1 March 2025): the window made as the registry makes
// it, with the host the main window fills, and the user's gestures on it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "advancedgoals/tables.h"
#include "advancedgoals/ui/agswindow.h"
#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/marketspanel.h"
#include "app/ui/shownrows.h"
#include "data/coretables.h"
#include "platform/text.h"
#include "support/modelfailures.h"
#include "support/programwindow.h"
#include "ui/gridview.h"

namespace zelkor::advancedgoals::uitest {

using zelkor::testing::ModelFailures;

class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture() : pw("zk-advancedgoals-ui", QSize(1366, 768)) {}
  ~WindowFixture() override { EXPECT_TRUE(failures.seen.isEmpty()) << failures.seen.join("\n").toStdString(); }

  Context& ctx() { return pw.window->context(); }
  // A window as the registry makes it, shown beside the main window.
  std::unique_ptr<ui::AgsWindow> open(std::string code = "9999999999") {
    ui::AgsWindowArgs a;
    a.code = std::move(code);
    auto w = std::make_unique<ui::AgsWindow>(ctx(), app::agsHost(*pw.window), a, pw.window.get());
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    return w;
  }
  // A window after a run of its opening conditions, whose games grid shows
  // more than `moreGamesThan` games.
  std::unique_ptr<ui::AgsWindow> calculated(int moreGamesThan = -1) {
    auto w = open();
    EXPECT_TRUE(w->calculate());
    EXPECT_GT(w->gamesGrid().model()->rowCount(), moreGamesThan);
    return w;
  }
  template <class T>
  static T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    EXPECT_TRUE(c) << name;
    return c;
  }
  // The user picks entry `position` (1-based) of a list.
  static void choose(QWidget* w, const char* list, int position) {
    auto* c = child<QComboBox>(w, list);
    c->setCurrentIndex(position - 1);
    emit c->activated(position - 1);
  }
  static int position(QWidget* w, const char* list) { return child<QComboBox>(w, list)->currentIndex() + 1; }
  // The user clicks option `n` (1-based) of an option group.
  static void option(QWidget* w, const char* group, int n) {
    child<QRadioButton>(w, (std::string(group) + "_" + std::to_string(n)).c_str())->click();
  }
  static void click(QWidget* w, const char* button) { child<QAbstractButton>(w, button)->click(); }
  static QString text(QWidget* w, const char* label) { return child<QLabel>(w, label)->text(); }
  // The user types into a box (replacing its text) and leaves it.
  static void type(QWidget* w, const char* box, const QString& value) {
    auto* e = child<QLineEdit>(w, box);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, value);
  }
  static QVariant cell(zelkor::ui::GridView* g, int row, int column, int role = Qt::DisplayRole) {
    return g->model()->index(row, column).data(role);
  }
  // A press on the cell at (row, column) of a grid.
  static void press(zelkor::ui::GridView* g, int row, int column) {
    const QRect cellRect = g->visualRect(g->model()->index(row, column));
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, cellRect.center());
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, cellRect.center());
  }
  // The markets grid's row of a market (by `market0`), -1 none.
  static int rowOf(ui::AgsWindow& w, const char* name) {
    zelkor::ui::GridView* m = w.markets().marketsGrid();
    const Table* t = m->tableModel().table();
    for (int row = 0; row < m->model()->rowCount(); ++row)
      if (text::trim(t->str(t->field("market0"), m->tableModel().recordAt(row))) == name) return row;
    return -1;
  }
  // The source entry of a league code, 1-based.
  int leagueEntry(std::string_view code) {
    const Table& c = ctx().tables().at(zelkor::slot::campionate);
    const auto codes = leagueCodesOf(c);
    for (size_t i = 0; i < codes.size(); ++i)
      if (codes[i] == code) return kFirstLeaguePosition + int(i);
    ADD_FAILURE() << code;
    return 0;
  }
  Table& games() { return ctx().tables().at(slot::goalspage3); }
  Table& markets() { return ctx().tables().at(slot::goalspage7); }

  ModelFailures failures;
  zelkor::testing::ProgramWindow pw;
};

}  // namespace zelkor::advancedgoals::uitest
