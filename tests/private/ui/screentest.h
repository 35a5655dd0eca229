#pragma once
// What the customer screens' window tests share: controls by name, a
// spreadsheet read back by python3-xlrd, a page's grid rows, a look at
// both screen sizes (every control whole, pictures under $ZK_GRAB_DIR),
// and a screen opened as the user opens it, from the home page's
// custom-export button through the chooser's row and Yes to its question.
// Header only, for the test programs of tests/private/ui.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ui/homepage.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/screenchooser.h"
#include "betting/ui/whenopen.h"
#include "private/ui/ratingyieldwindow.h"
#include "support/pictures.h"
#include "support/programwindow.h"
#include "ui/gridview.h"

namespace zelkor::privatescreens::uitest {

template <class T> inline T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) throw std::runtime_error(std::string("no control ") + name);
  return c;
}

// The rows of a spreadsheet's first sheet, cells joined by "|".
inline std::vector<std::string> sheetRows(const Path& file) {
  int status = 0;
  const std::string out = zelkor::testing::runOutput(
      "/usr/bin/python3 -c \"import sys, xlrd; s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
      "[print('|'.join(str(c.value) for c in s.row(i))) for i in range(s.nrows)]\" '" +
          file.string() + "' 2>&1",
      &status);
  EXPECT_EQ(status, 0) << out;
  std::vector<std::string> rows;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}

inline void click(QWidget* page, const char* name) { child<QPushButton>(page, name)->click(); }

inline int rows(QWidget* page) { return child<zelkor::ui::GridView>(page, "grdTableStatistic")->tableModel().rowCount(); }

// Every control of a page shows whole at the window's size.
inline void expectWhole(QWidget* page, const std::string& where) {
  for (QWidget* c : page->findChildren<QWidget*>()) {
    if (!c->isVisible() || qobject_cast<zelkor::ui::GridView*>(c->parentWidget())) continue;
    if (!qobject_cast<QLabel*>(c) && !qobject_cast<QPushButton*>(c) && !qobject_cast<QComboBox*>(c) &&
        !qobject_cast<QCheckBox*>(c) && !qobject_cast<QAbstractSpinBox*>(c))
      continue;
    EXPECT_GE(c->width() + 1, c->minimumSizeHint().width()) << where << ": " << c->objectName().toStdString();
    const QRect inPage(c->mapTo(page, QPoint(0, 0)), c->size());
    EXPECT_TRUE(page->rect().contains(inPage)) << where << ": " << c->objectName().toStdString() << " outside";
  }
}

inline void look(QWidget* w, QWidget* page, const std::string& name) {
  for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
    w->setWindowState(Qt::WindowNoState);
    w->resize(size);
    QApplication::processEvents();
    expectWhole(page, name + " at " + std::to_string(size.width()));
    zelkor::testing::keepPicture(w->grab(), name + "_" + std::to_string(size.width()) + ".png");
  }
}

// The home page's custom-export button, the chooser's row of `name` and
// Yes to the question; `act` runs on the open window, which the
// `cmdcancel` of its page "Page1" then closes.
inline void openWindowFromHome(zelkor::testing::ProgramWindow& program, const char* name,
                               std::function<void(QWidget&)> act) {
  zelkor::ui::WindowRegistry& windows = program.window->windows();
  zelkor::testing::whenOpen(windows, "frmscreenchooser", [name](QWidget* w) {
    auto* chooser = qobject_cast<app::ScreenChooser*>(w);
    ASSERT_TRUE(chooser);
    for (int i = 0; i < chooser->list()->count(); ++i)
      if (chooser->list()->item(i)->text() == name) chooser->choose(i + 1);
  });
  bool opened = false;
  zelkor::testing::whenOpen(windows, name, [&](QWidget* w) {
    opened = true;
    act(*w);
    if (w->isVisible()) click(w->findChild<QWidget*>("Page1"), "cmdcancel");
  });
  QWidget* home = program.window->findChild<QWidget*>("cmdHome");
  ASSERT_TRUE(home);
  QTest::mouseClick(home, Qt::LeftButton);
  auto* button = qobject_cast<QAbstractButton*>(program.window->navigation().home()->control("cmdexport"));
  ASSERT_TRUE(button);
  button->click();
  EXPECT_TRUE(opened);
}

// The home page's example button `button` ("cmdpe01"), which opens the
// window `name`; `act` runs on it, and its page "Page1"'s `cmdcancel` then
// closes it if it still stands.
inline void openExampleFromHome(zelkor::testing::ProgramWindow& program, const char* button, const char* name,
                                std::function<void(QWidget&)> act) {
  bool opened = false;
  zelkor::testing::whenOpen(program.window->windows(), name, [&](QWidget* w) {
    opened = true;
    act(*w);
    if (w->isVisible()) click(w->findChild<QWidget*>("Page1"), "cmdcancel");
  });
  auto* b = qobject_cast<QAbstractButton*>(program.window->navigation().home()->control(button));
  ASSERT_TRUE(b);
  b->click();
  EXPECT_TRUE(opened);
}

// The same for a rating-and-yield screen.
inline void openScreenFromHome(zelkor::testing::ProgramWindow& program, const char* name,
                               std::function<void(ui::RatingYieldWindow&)> act) {
  openWindowFromHome(program, name, [&](QWidget& w) {
    auto* screen = qobject_cast<ui::RatingYieldWindow*>(&w);
    ASSERT_TRUE(screen);
    act(*screen);
    if (screen->isVisible()) click(screen->page(0), "cmdcancel");
  });
}

}  // namespace zelkor::privatescreens::uitest
