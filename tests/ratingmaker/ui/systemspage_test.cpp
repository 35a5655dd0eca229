// The rating maker's second page in the real main window over the small
// generated folder: the window opens from the home page's button and the
// test enables the page, which the program keeps disabled. Pictures of the
// page at both screen sizes go under $ZK_GRAB_DIR.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <stdexcept>

#include "app/ui/homepage.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "betting/ui/whenopen.h"
#include "data/coretables.h"
#include "ratingmaker/ratingmaker.h"
#include "ratingmaker/systembook.h"
#include "ratingmaker/ui/backtestpanel.h"
#include "ratingmaker/ui/ratingwindow.h"
#include "ratingmaker/ui/systemspage.h"
#include "ratingmaker/ui/valuerowspanel.h"
#include "support/pictures.h"
#include "support/programwindow.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"
#include "ui/windowregistry.h"

namespace zelkor::ratingmaker::uitest {
namespace {

using zelkor::testing::ProgramWindow;
using zelkor::testing::whenOpen;
using zelkor::ui::DoubleSpinBox;

template <class T> T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) throw std::runtime_error(std::string("no control ") + name);
  return c;
}
// A control of a row, found in its container (the names repeat).
template <class T> T* in(QWidget* container, const char* base, int k) {
  return child<T>(container, (std::string(base) + std::to_string(k)).c_str());
}
// A label that is the container's own (the page's band captions and the
// results' captions share names).
QLabel* own(QWidget* container, const char* name) {
  auto* l = container->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
  if (!l) throw std::runtime_error(std::string("no label ") + name);
  return l;
}

bool itemOn(QComboBox* box, int position) {
  return static_cast<QStandardItemModel*>(box->model())->item(position - 1)->isEnabled();
}

// The user's choice in a list: the entry made current and `activated`.
void pick(QComboBox* box, int position) {
  box->setCurrentIndex(position - 1);
  emit box->activated(position - 1);
}
// The user's tick of a row.
void tick(QWidget* side, int k) { in<QCheckBox>(side, "chkv", k)->click(); }
// The user's typed number in a spinner, ended with Enter.
void type(DoubleSpinBox* s, double v) {
  s->setFocus();
  s->selectAll();
  QTest::keyClicks(s, QString::number(v, 'f', 1));
  QTest::keyClick(s, Qt::Key_Enter);
}

class SystemsPageTest : public ::testing::Test {
 protected:
  SystemsPageTest() : program("zk-rmsys", {1366, 768}) {}
  app::MainWindow& window() { return *program.window; }
  Context& ctx() { return window().context(); }
  // Opens the window from the home page, enables page 2 and runs `act`;
  // Return follows.
  void withPage(const std::function<void(ui::RatingMakerWindow&, ui::SystemsPage&)>& act) {
    bool ran = false;
    whenOpen(window().windows(), "frmrating", [&](QWidget* w) {
      auto* rm = qobject_cast<ui::RatingMakerWindow*>(w);
      ASSERT_TRUE(rm);
      auto* pages = child<QTabWidget>(rm, "pagrating");
      EXPECT_FALSE(pages->isTabEnabled(1));
      pages->setTabEnabled(1, true);
      pages->setCurrentIndex(1);
      ran = true;
      act(*rm, *rm->systemsPage());
      rm->returnToProgram();
    });
    auto* b = qobject_cast<QAbstractButton*>(window().navigation().home()->control("cmdratingmaker"));
    if (!b) throw std::runtime_error("no home button");
    b->click();
    EXPECT_TRUE(ran);
  }
  ProgramWindow program;
};

TEST_F(SystemsPageTest, ThePageFitsBothScreens) {
  withPage([&](ui::RatingMakerWindow& w, ui::SystemsPage& page) {
    for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
      const QSize fit = size - QSize(0, 40);
      w.resize(fit.expandedTo(w.minimumSizeHint()));
      QApplication::processEvents();
      EXPECT_LE(w.minimumSizeHint().width(), 1366);
      EXPECT_LE(w.minimumSizeHint().height(), 728);
      for (QWidget* part : {static_cast<QWidget*>(page.home()), static_cast<QWidget*>(page.away()),
                            static_cast<QWidget*>(page.backTest()), static_cast<QWidget*>(page.nextGrid())}) {
        EXPECT_GE(part->width(), part->minimumSizeHint().width()) << part->objectName().toStdString();
        EXPECT_TRUE(page.rect().contains(part->geometry().translated(part->parentWidget()->mapTo(&page, QPoint()))))
            << part->objectName().toStdString();
      }
      zelkor::testing::keepPicture(w.grab(), "frmrating_page2_" + std::to_string(size.width()) + ".png");
    }
  });
}

}  // namespace
}  // namespace zelkor::ratingmaker::uitest
