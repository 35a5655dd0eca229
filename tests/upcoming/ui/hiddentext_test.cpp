// The upcoming grid's cells that show nothing, in the real main window: a
// price of 0, the match statistics of a game without statistics and the
// last-five codes have no text at all (the display text and the grid's own
// drawing agree), so the highlighted row shows nothing there either, drawn
// the grid's fast way or the style's way for the focused cell.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/upcominglist.h"
#include "support/pictures.h"
#include "support/programwindow.h"
#include "upcoming/ui/panels/lastfivebar.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

using upcoming::ui::UpcomingPage;
using Sets = std::vector<std::pair<const char*, double>>;

class HiddenText : public ::testing::Test {
 protected:
  HiddenText() : program("zk-uphidden", QSize(1366, 768)), window(program.window) {
    window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
  }
  UpcomingPage& page() { return *static_cast<UpcomingPage*>(window->pgfMain()->page(app::PageFrame::Upcoming)); }
  zelkor::ui::GridView& grid() { return *page().grid(); }
  Table& list() { return window->context().tables().at(slot::meciuriupcoming); }
  // The values of a record, told to the grid as the page tells a change.
  void put(int rec, const Sets& sets) {
    for (const auto& [field, value] : sets) list().setNum(list().field(field), rec, value);
    grid().tableModel().recordChanged(rec);
  }

  zelkor::testing::ProgramWindow program;
  std::unique_ptr<app::MainWindow>& window;
};

TEST_F(HiddenText, WhatMustNotShowHasNoText) {
  struct Case {
    const char* name;
    Sets sets;
    int column;
    QString shown;
  };
  // Every case starts from a played game's possession and prices.
  const Sets played = {{"ballph", 55}, {"ballpa", 45}, {"cotaa", 1.8}, {"gg", 1.7}, {"suth0", 12}, {"wdlh1", 0}};
  const std::vector<Case> cases = {
      {"a price of 0", {{"cotaa", 0}}, 9, ""},
      {"a price of 1", {{"cotaa", 1}}, 9, "1.000"},
      {"a goal price of 0", {{"gg", 0}}, 60, ""},
      {"a statistic of a game without statistics", {{"ballph", 0}, {"ballpa", 0}}, 22, ""},
      {"a statistic with one side's possession", {{"ballph", 0}}, 22, "12"},
      {"a statistic of 0 of a played game", {{"suth0", 0}}, 22, "0"},
      {"a last-five win", {{"wdlh1", 1}}, 72, ""},
      {"a last-five without data", {}, 72, ""},
  };
  const auto& model = grid().tableModel();
  ASSERT_GT(model.rowCount(), 0);
  const int rec = model.recordAt(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put(rec, played);
    put(rec, c.sets);
    const QModelIndex cell = model.index(0, c.column - 1);
    EXPECT_EQ(cell.data().toString().toStdString(), c.shown.toStdString());
    zelkor::ui::TableModel::CellLook look;
    ASSERT_TRUE(model.look(cell, look));
    EXPECT_EQ(look.text.toStdString(), c.shown.toStdString());
  }
}

// The highlighted row over a game of the virtual league without prices or
// statistics: each hidden cell is the highlight and nothing else, drawn
// the fast way (selected) and the style's way (the current cell, focused).
TEST_F(HiddenText, TheHighlightedRowShowsNoHiddenZero) {
  page().lastFive()->kinds()->setCurrentIndex(2);  // W/D/L: the ten columns shown
  page().lastFive()->recompute();
  for (QPushButton* b : page().findChildren<QPushButton*>())
    if (b->text() == "More markets") b->click();  // the columns of the goal lines
  zelkor::ui::GridView& g = grid();
  ASSERT_FALSE(g.isColumnHidden(71));
  ASSERT_FALSE(g.isColumnHidden(51));
  ASSERT_GT(g.model()->rowCount(), 2);
  const int row = 1, rec = g.tableModel().recordAt(row);
  put(rec, {{"cotaa", 0}, {"cotao0", 0}, {"ballph", 0}, {"ballpa", 0}, {"suth0", 12}, {"wdlh1", 1}});
  g.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(g.window()));
  g.setCurrentRecord(rec);
  QApplication::processEvents();

  const QColor highlight = g.palette().color(QPalette::Active, QPalette::Highlight);
  // The cell scrolled into sight beside the frozen part, then every pixel
  // of it read as painted.
  auto cellPixels = [&](int column) {
    const QModelIndex i = g.model()->index(row, column - 1);
    QScrollBar* across = g.horizontalScrollBar();
    const int frozen = g.frozenView()->width();
    for (int v = across->minimum(); v <= across->maximum(); ++v) {
      across->setValue(v);
      const QRect r = g.visualRect(i);
      if (r.left() >= frozen && r.right() < g.viewport()->width()) break;
    }
    QApplication::processEvents();
    const QRect r = g.visualRect(i);
    EXPECT_GE(r.left(), frozen);
    return g.viewport()->grab(r).toImage();
  };
  // The pixels that are not the highlight.
  auto notHighlight = [&](const QImage& shot) {
    int other = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) other += shot.pixelColor(x, y) != highlight;
    return other;
  };
  // The style fills the focused cell with a shade of the highlight from
  // top to bottom inside a frame of its own: an empty cell is one colour
  // along each line inside the frame. The pixels that are not.
  auto notPlainLines = [&](const QImage& shot) {
    int other = 0;
    for (int y = 1; y < shot.height() - 1; ++y)
      for (int x = 2; x < shot.width() - 1; ++x) other += shot.pixel(x, y) != shot.pixel(1, y);
    return other;
  };
  for (int column : {9, 52, 22, 72}) {
    SCOPED_TRACE(column);
    g.clearFocus();
    EXPECT_EQ(notHighlight(cellPixels(column)), 0) << "selected";
    g.setFocus();
    ASSERT_TRUE(g.hasFocus());
    g.selectionModel()->setCurrentIndex(g.model()->index(row, column - 1), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(g.currentRecord(), rec);
    const QImage focused = cellPixels(column);
    EXPECT_EQ(notPlainLines(focused), 0) << "focused";
    const QColor middle = focused.pixelColor(focused.width() / 2, focused.height() / 2);
    EXPECT_LE(std::abs(middle.red() - highlight.red()) + std::abs(middle.green() - highlight.green()) +
                  std::abs(middle.blue() - highlight.blue()),
              12)
        << middle.name().toStdString();
  }
  zelkor::testing::keepPicture(window->grab(), "upcoming-hidden-zeros.png");
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
