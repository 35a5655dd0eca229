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

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "app/ui/homepage.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "betting/ui/whenopen.h"
#include "data/coretables.h"
#include "platform/text.h"
#include "ratingmaker/ratingmaker.h"
#include "ratingmaker/systembook.h"
#include "ratingmaker/ui/backtestpanel.h"
#include "ratingmaker/ui/ratingwindow.h"
#include "ratingmaker/ui/systemspage.h"
#include "ratingmaker/ui/valuerowspanel.h"
#include "support/faultyfiles.h"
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

// Throws instead of returning null, so a misspelt or missing control is reported by name and not
// met later as a null pointer. The search goes down through the children of `w`; where a name
// repeats, the caller has to pass the narrowest container.
template <class T> T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) throw std::runtime_error(std::string("no control ") + name);
  return c;
}
// A control of a row, found in its container (the names repeat).
template <class T> T* in(QWidget* container, const char* base, int k) {
  // The row number, counted from 1, is joined to the base name: "chkv" and 2 look for "chkv2".
  return child<T>(container, (std::string(base) + std::to_string(k)).c_str());
}
// A label that is the container's own (the page's band captions and the
// results' captions share names).
QLabel* own(QWidget* container, const char* name) {
  // The search stops at direct children. That is how "Label2" of the back-test panel and "Label2"
  // of its results, which lies deeper, are told apart.
  auto* l = container->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
  if (!l) throw std::runtime_error(std::string("no label ") + name);
  return l;
}

// `position` counts from 1 as in the program's own constants, while the model counts from 0. The
// cast relies on the list keeping QComboBox's standard item model, and the entry must exist,
// because `item` gives null outside the list.
bool itemOn(QComboBox* box, int position) {
  return static_cast<QStandardItemModel*>(box->model())->item(position - 1)->isEnabled();
}

// The user's choice in a list: the entry made current and `activated`.
void pick(QComboBox* box, int position) {
  // Setting the index from code does not emit `activated`, which Qt keeps for the user's choice,
  // so it is emitted by hand. The index comes first so that a handler reading the list finds the
  // new entry. `pick(box, 3)` makes index 2 current.
  box->setCurrentIndex(position - 1);
  emit box->activated(position - 1);
}
// The user's tick of a row.
void tick(QWidget* side, int k) { in<QCheckBox>(side, "chkv", k)->click(); }
// The user's typed number in a spinner, ended with Enter.
void type(DoubleSpinBox* s, double v) {
  // Selecting the old text lets the typed digits replace it instead of being inserted into it. The
  // number is typed with one decimal, so 60 goes in as "60.0".
  s->setFocus();
  s->selectAll();
  QTest::keyClicks(s, QString::number(v, 'f', 1));
  QTest::keyClick(s, Qt::Key_Enter);
}

// GoogleTest builds a new fixture for each test, so no test sees the systems another one saved.
// The test bodies run inside `withPage`, while the rating window is open.
class SystemsPageTest : public ::testing::Test {
 protected:
  SystemsPageTest() : program("zk-rmsys", {1366, 768}) {}
  app::MainWindow& window() { return *program.window; }
  Context& ctx() { return window().context(); }
  // Opens the window from the home page, enables page 2 and runs `act`;
  // Return follows.
  void withPage(const std::function<void(ui::RatingMakerWindow&, ui::SystemsPage&)>& act) {
    // Tells whether the callback got as far as the page. Without the check after the click, a
    // window that did not open would let a test pass with none of its expectations run.
    bool ran = false;
    // The callback has to be registered before the button is clicked, because it does its work
    // while that click is still being handled.
    whenOpen(window().windows(), "frmrating", [&](QWidget* w) {
      auto* rm = qobject_cast<ui::RatingMakerWindow*>(w);
      // A failed ASSERT leaves just this lambda, before `ran` is set, so the check at the end of
      // `withPage` fails as well.
      ASSERT_TRUE(rm);
      auto* pages = child<QTabWidget>(rm, "pagrating");
      EXPECT_FALSE(pages->isTabEnabled(1));
      pages->setTabEnabled(1, true);
      pages->setCurrentIndex(1);
      ran = true;
      // An ASSERT that fails inside `act` returns from `act` alone, so the window is still closed
      // by the next line.
      act(*rm, *rm->systemsPage());
      rm->returnToProgram();
    });
    auto* b = qobject_cast<QAbstractButton*>(window().navigation().home()->control("cmdratingmaker"));
    if (!b) throw std::runtime_error("no home button");
    b->click();
    EXPECT_TRUE(ran);
  }
  // Owns the program under test with its window, its file system and the prompter that records
  // messages and answers questions. `window()` and `ctx()` go through it at each call, so they
  // stay right after a restart.
  ProgramWindow program;
};

// Neither class adds anything to the fixture; the two suite names let a test filter pick one
// group. The tests under the second name are those that keep pictures.
class RatingSystemPage : public SystemsPageTest {};
class RatingSystemPageWindow : public SystemsPageTest {};

// The record count in a table's file header.
int countOnDisk(const Table& t) {
  // Opens the file separately from the table object, so the answer is what has reached the disk
  // and not what the table holds in memory. The count is in bytes 4 to 7, lowest byte first: 44,
  // 1, 0, 0 gives 44 + 256 = 300. The casts to `uint8_t` keep bytes above 127 from turning
  // negative. The buffer starts zeroed, so a file that cannot be read counts 0.
  std::ifstream in(t.path().string(), std::ios::binary);
  char header[8] = {};
  in.read(header, 8);
  return int(uint8_t(header[4])) | int(uint8_t(header[5])) << 8 | int(uint8_t(header[6])) << 16 |
         int(uint8_t(header[7])) << 24;
}

// A row set up as the user sets it: ticked, value, range, venue,
// calculation, weight.
void setRow(QWidget* side, int k, int value, int range, int venue, int calculation, double weight) {
  // A click toggles, so a row already ticked is left alone. The tick comes first because an
  // unticked row's controls are disabled and a disabled spinner takes no keys.
  if (!in<QCheckBox>(side, "chkv", k)->isChecked()) tick(side, k);
  pick(in<QComboBox>(side, "cmbvalue", k), value);
  pick(in<QComboBox>(side, "cmbrange", k), range);
  pick(in<QComboBox>(side, "cmbwhere", k), venue);
  pick(in<QComboBox>(side, "cmbcalcul", k), calculation);
  type(in<DoubleSpinBox>(side, "spnweight", k), weight);
}

// The text goes in as given, spaces and line breaks included, and whether the save succeeded is
// left to the caller, who reads it from the prompter, the list or the table.
void saveAs(ui::SystemsPage& page, const QString& name) {
  child<QPlainTextEdit>(&page, "edtName")->setPlainText(name);
  child<QPushButton>(&page, "cmdSave")->click();
}

TEST_F(RatingSystemPageWindow, ThePageFitsBothScreens) {
  withPage([&](ui::RatingMakerWindow& w, ui::SystemsPage& page) {
    for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
      // The window gets 40 pixels less than the screen's height: 768 becomes 728, the same limit
      // that the minimum height is held to below.
      const QSize fit = size - QSize(0, 40);
      // The window is not made smaller than its minimum hint. If that hint outgrew the small
      // screen, the two limits below would fail.
      w.resize(fit.expandedTo(w.minimumSizeHint()));
      // Lets the pending resize and layout events run; the sizes read below would otherwise be the
      // old ones.
      QApplication::processEvents();
      EXPECT_LE(w.minimumSizeHint().width(), 1366);
      EXPECT_LE(w.minimumSizeHint().height(), 728);
      for (QWidget* part : {static_cast<QWidget*>(page.home()), static_cast<QWidget*>(page.away()),
                            static_cast<QWidget*>(page.backTest()), static_cast<QWidget*>(page.nextGrid())}) {
        EXPECT_GE(part->width(), part->minimumSizeHint().width()) << part->objectName().toStdString();
        // `geometry()` is in the parent's coordinates. Adding the position of the parent's corner
        // within the page turns it into page coordinates, so parts nested at different depths can
        // be checked against the same rectangle.
        EXPECT_TRUE(page.rect().contains(part->geometry().translated(part->parentWidget()->mapTo(&page, QPoint()))))
            << part->objectName().toStdString();
      }
      zelkor::testing::keepPicture(w.grab(), "frmrating_page2_" + std::to_string(size.width()) + ".png");
    }
  });
}

TEST_F(RatingSystemPage, TheControlsAsTheyOpen) {
  withPage([&](ui::RatingMakerWindow&, ui::SystemsPage& page) {
    for (QWidget* side : {static_cast<QWidget*>(page.home()), static_cast<QWidget*>(page.away())}) {
      EXPECT_EQ(child<QLabel>(side, "lblweight")->text(), "weight");
      EXPECT_FALSE(child<QLabel>(side, "lblweight")->font().bold());
      for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(in<QCheckBox>(side, "chkv", k)->isEnabled());
        EXPECT_EQ(in<QCheckBox>(side, "chkv", k)->text(), " v" + QString::number(k));
        EXPECT_FALSE(in<QComboBox>(side, "cmbvalue", k)->isEnabled());
        EXPECT_EQ(in<QComboBox>(side, "cmbvalue", k)->count(), 20);
        // Entry 7 of the values and entry 4 of the calculations cannot be chosen but still take up
        // a place, so the positions after them count them too.
        EXPECT_FALSE(itemOn(in<QComboBox>(side, "cmbvalue", k), 7));
        EXPECT_FALSE(itemOn(in<QComboBox>(side, "cmbcalcul", k), 4));
        EXPECT_EQ(in<DoubleSpinBox>(side, "spnweight", k)->value(), 100);
        EXPECT_EQ(in<DoubleSpinBox>(side, "spnmax", k)->value(), 100);
        EXPECT_FALSE(in<DoubleSpinBox>(side, "spnmin", k)->isEnabled());
      }
    }
    EXPECT_EQ(child<QWidget>(&page, "cntValuesHome")->findChild<QLabel*>("lblheading")->text(), "  Home teams values");
    // No row is ticked yet, and a side without ticked rows passes the weight check.
    EXPECT_TRUE(page.calculateNext()->isEnabled());
    EXPECT_EQ(page.calculateNext()->text(), "Calculate");

    auto* chooser = child<QComboBox>(&page, "cmbname");
    // The first entry is a prompt and not a system, so saved systems start at position 2.
    EXPECT_EQ(chooser->count(), 1);
    EXPECT_EQ(chooser->itemText(0), "Load a saved rating system");
    EXPECT_FALSE(chooser->isEditable());
    EXPECT_FALSE(child<QPushButton>(&page, "cmdModify")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&page, "cmdDelete")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&page, "cmdSave")->isEnabled());

    // The league list follows `campionate`; the period's separator stands
    // disabled; the dates show today and hide off the custom period.
    auto* leagues = child<QComboBox>(&page, "cmbleaguesnext");
    const Table& c = ctx().tables().at(zelkor::slot::campionate);
    // Four fixed entries come before the leagues, so the first league stands at index 4, right
    // after "My games".
    ASSERT_EQ(leagues->count(), 4 + c.count());
    EXPECT_EQ(leagues->itemText(3), "My games");
    // A record number, taken from the table's own row list and not assumed to be 1.
    const int first = c.rows().front();
    EXPECT_EQ(leagues->itemText(4).toStdString(),
              std::string(text::trim(c.str(c.field("tara"), first))) + "-" +
                  std::string(text::trim(c.str(c.field("denumire"), first))));
    auto* period = child<QComboBox>(&page, "cmbrangenext");
    ASSERT_EQ(period->count(), 9);
    EXPECT_FALSE(itemOn(period, 6));
    EXPECT_EQ(period->itemText(8), "Current season");
    auto* d1 = child<QDateEdit>(&page, "date1");
    // The expected day is a constant, so the program has to run with its date fixed at 1 March
    // 2025 for this to hold.
    EXPECT_EQ(d1->date(), QDate(2025, 3, 1));
    EXPECT_EQ(d1->text(), "01/03/25");
    EXPECT_TRUE(d1->isEnabled());
    pick(period, 3);
    // `isHidden` reads the widget's own state, whereas `isVisible` would also depend on whether
    // its parents are shown.
    EXPECT_TRUE(d1->isHidden());
    EXPECT_FALSE(child<QDateEdit>(&page, "date2")->isEnabled());
    pick(period, 1);
    EXPECT_FALSE(d1->isHidden());
    EXPECT_TRUE(child<QDateEdit>(&page, "date2")->isEnabled());
    EXPECT_EQ(d1->date(), QDate(2025, 3, 1));

    // The back-test panel: disabled, its band captions as they open.
    ui::BackTestPanel* bt = page.backTest();
    // The loop below can judge just the widgets that are in the list; the count catches one that
    // dropped out of it.
    EXPECT_EQ(bt->switched().size(), 22u);
    for (QWidget* wdg : bt->switched()) EXPECT_FALSE(wdg->isEnabled()) << wdg->objectName().toStdString();
    EXPECT_EQ(own(bt, "Label2")->text(), "Home 999 +/- ");
    EXPECT_EQ(own(bt, "Label3")->text(), "Away 999 +/- ");
    EXPECT_EQ(own(bt->results(), "Label2")->text(), "Home:");
    EXPECT_EQ(own(bt->results(), "lblng")->text(), "0 (0%)  / +0%");
    EXPECT_EQ(child<QComboBox>(bt, "cmbrangepast")->itemText(1), "This season");
    EXPECT_EQ(child<DoubleSpinBox>(bt, "spnhomepast")->value(), 5);
  });
}

TEST_F(RatingSystemPage, TheGridsShowTheirTablesInTheirPlaces) {
  withPage([&](ui::RatingMakerWindow&, ui::SystemsPage& page) {
    Table& list = ctx().tables().at(slot::meciurigridrs21);
    Table& past = ctx().tables().at(slot::meciurigridrs22);
    const Table& m = ctx().tables().at(zelkor::slot::meciuri);
    // Three record numbers from the games table. Their copies become records 1 to 3 of the two
    // empty lists, whatever their numbers were in the source.
    const std::vector<int> some = {m.rows()[0], m.rows()[1], m.rows()[2]};
    zelkor::ui::GridView* g = page.nextGrid();
    zelkor::ui::GridView* p = page.backTest()->grid();
    // Both grids are taken off their tables while records are added and removed directly, and
    // bound again afterwards so that their models start from the new contents.
    g->unbind();
    p->unbind();
    list.appendRecords(m, some);
    past.appendRecords(m, some);
    past.remove(2);  // a game that failed a margin
    g->bind(list);
    p->bind(past);
    // The testers live to the end of this body, so they also watch the model while the list is
    // emptied below. In this mode a broken model rule is logged as a warning and does not abort
    // the run.
    QAbstractItemModelTester t1(g->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester t2(p->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(g->model()->rowCount(), 3);
    EXPECT_EQ(p->model()->rowCount(), 2);
    ASSERT_EQ(g->model()->columnCount(), 22);
    // Captions such as "Fi" and "nal" are one word spread over two neighbouring columns. Column 19
    // has no caption here and is one of the hidden ones.
    const char* const nextCaptions[] = {"S", "Date", "R", "Home team", "Away team", "Fi", "nal", "Ha", "lf", "Home", "Away",
                                        "1", "X", "2", "O", "U", "eloH", "DIF_H", "eloA", "", "formH", "formA"};
    const char* const pastCaptions[] = {"S", "Date", "R", "Home team", "Away team", "Fi", "nal", "Ha", "lf", "Home", "Away",
                                        "1", "X", "2", "O", "U", "ELO_H", "DIF_H", "ELO_A", "DIF_A", "Form_H", "Form_A"};
    for (int c = 0; c < 22; ++c) {
      EXPECT_EQ(g->model()->headerData(c, Qt::Horizontal).toString(), nextCaptions[c]) << c;
      EXPECT_EQ(p->model()->headerData(c, Qt::Horizontal).toString(), pastCaptions[c]) << c;
      // Four of the 22 columns are hidden in the next games, and none in the past games.
      EXPECT_EQ(g->isColumnHidden(c), c == 0 || c == 2 || c == 17 || c == 19) << c;
      EXPECT_FALSE(p->isColumnHidden(c)) << c;
      EXPECT_FALSE(g->model()->flags(g->model()->index(0, c)) & Qt::ItemIsEditable);
    }
    const Field home = list.field("txtechipa1"), date = list.field("datameci");
    // Grid rows count from 0 and records from 1, so row 1 shows record 2. In the past games record
    // 2 is removed, so the same grid row shows record 3.
    EXPECT_EQ(g->model()->data(g->model()->index(1, 3)).toString().toStdString(), list.str(home, 2));
    EXPECT_EQ(g->model()->data(g->model()->index(1, 1)).toString().toStdString(), list.date(date, 2).toDmyShort());
    EXPECT_EQ(p->model()->data(p->model()->index(1, 3)).toString().toStdString(), past.str(home, 3));
    // The hidden columns stay hidden through a refill.
    page.emptyNextGames();
    EXPECT_EQ(g->model()->rowCount(), 0);
    EXPECT_TRUE(g->isColumnHidden(0));
    EXPECT_TRUE(g->isColumnHidden(19));
    EXPECT_FALSE(g->isColumnHidden(1));
  });
}

TEST_F(RatingSystemPage, EveryRowChangeSwitchesTheBackTestOff) {
  withPage([&](ui::RatingMakerWindow&, ui::SystemsPage& page) {
    ui::BackTestPanel* bt = page.backTest();
    QWidget* side = page.away();
    // Row 2 has to be ticked before the loop, since the changes to its lists and spinners need it
    // enabled. The "tick" change uses row 3 for that reason.
    tick(side, 2);
    // The order matters: value and calculation set the band in which min and max are then changed,
    // and the checks after the loop expect the sum of all eight changes.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"tick", [&] { tick(side, 3); }},
        {"value", [&] { pick(in<QComboBox>(side, "cmbvalue", 2), 8); }},
        {"range", [&] { pick(in<QComboBox>(side, "cmbrange", 2), 3); }},
        {"venue", [&] { pick(in<QComboBox>(side, "cmbwhere", 2), 4); }},
        {"calculation", [&] { pick(in<QComboBox>(side, "cmbcalcul", 2), 5); }},
        {"weight", [&] { in<DoubleSpinBox>(side, "spnweight", 2)->stepBy(-1); }},
        {"min", [&] { in<DoubleSpinBox>(side, "spnmin", 2)->stepBy(1); }},
        {"max", [&] { type(in<DoubleSpinBox>(side, "spnmax", 2), 4); }},
    };
    for (const auto& [what, change] : changes) {
      SCOPED_TRACE(what);
      // Texts as a finished back-test could leave them, so that it shows which captions a row
      // change resets and which it leaves.
      own(bt, "Label2")->setText("Home  57+/-");
      own(bt->results(), "lblhome")->setText("3 (60%)  / +12%");
      // The previous change switched the panel off, so it is enabled again for each round;
      // otherwise the later rounds would prove nothing.
      page.enablePast();
      for (QWidget* wdg : bt->switched()) EXPECT_TRUE(wdg->isEnabled());
      // Enabling changes no caption.
      EXPECT_EQ(own(bt, "Label2")->text(), "Home  57+/-");
      const uint64_t before = page.rowsRevision();
      change();
      // Asks for more and not for exactly one more, because one action of the user may count as
      // several changes.
      EXPECT_GT(page.rowsRevision(), before);
      for (QWidget* wdg : bt->switched()) EXPECT_FALSE(wdg->isEnabled()) << wdg->objectName().toStdString();
      EXPECT_EQ(own(bt, "Label2")->text(), "Home +/-");
      EXPECT_EQ(own(bt, "Label3")->text(), "Away +/-");
      // The band captions go back to their plain form, but the results' captions keep the last
      // figures.
      EXPECT_EQ(own(bt->results(), "lblhome")->text(), "3 (60%)  / +12%");
    }
    // The row as those changes left it: goals, average, band 0-6, max 4.
    const ValueRow& r = static_cast<ui::ValueRowsPanel*>(side)->row(2).values;
    EXPECT_EQ(r.value, value::GoalsScored);
    EXPECT_EQ(r.calculation, calc::Average);
    // Rows hold their numbers in tenths: 950 is 95.0, one step of 5 down from 100. Likewise min 10
    // is 1.0 and max 40 is the typed 4.
    EXPECT_EQ(r.weight, 950);
    EXPECT_EQ(r.min, 10);
    EXPECT_EQ(r.max, 40);
    EXPECT_EQ(in<DoubleSpinBox>(side, "spnmax", 2)->maximum() >= 6, true);
    // A typed number above the band is held to it.
    type(in<DoubleSpinBox>(side, "spnmax", 2), 9);
    EXPECT_EQ(in<DoubleSpinBox>(side, "spnmax", 2)->value(), 6);
    // The row gets the limited number too, 6.0 as 60, so the screen and the stored value agree.
    EXPECT_EQ(static_cast<ui::ValueRowsPanel*>(side)->row(2).values.max, 60);
    // A row the program sets runs no handler.
    page.enablePast();
    // The panel is enabled just before, so a handler run by mistake would show twice: in the
    // counter and in the panel going off.
    const uint64_t before = page.rowsRevision();
    static_cast<ui::ValueRowsPanel*>(side)->setValues(2, ValueRow{});
    EXPECT_EQ(page.rowsRevision(), before);
    EXPECT_TRUE(bt->switched().front()->isEnabled());
  });
}

TEST_F(RatingSystemPage, ChoosingRestoresRowsAsStored) {
  withPage([&](ui::RatingMakerWindow&, ui::SystemsPage& page) {
    QWidget* home = page.home();
    QWidget* away = page.away();
    auto* chooser = child<QComboBox>(&page, "cmbname");
    // Home row 1 at "Percent from total games", row 2 of 60 and 45 (red);
    // away row 1 shots at "Average per game": max 25.
    setRow(home, 1, 2, 2, 2, calc::Percent, 60);
    // 60 + 45 = 105, so the home side fails the weight check: its label turns bold and red and the
    // calculation is blocked.
    setRow(home, 2, 8, 3, 4, calc::NumberOfGoals, 45);
    setRow(away, 1, value::Shots, 2, 3, calc::Average, 100);
    EXPECT_EQ(in<DoubleSpinBox>(away, "spnmax", 1)->value(), 25);
    EXPECT_TRUE(child<QLabel>(home, "lblweight")->font().bold());
    EXPECT_EQ(child<QLabel>(home, "lblweight")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(page.calculateNext()->isEnabled());
    // Weights that do not add up to 100 block the calculation but not the save.
    saveAs(page, "Mixed");
    ASSERT_EQ(chooser->count(), 2);

    // Entry 1 unticks every row, the weights pass again, the next games
    // stay.
    Table& list = ctx().tables().at(slot::meciurigridrs21);
    const Table& m = ctx().tables().at(zelkor::slot::meciuri);
    // Puts one game into the next games, so that it can be seen which choice in the list empties
    // them.
    page.nextGrid()->unbind();
    list.appendRecords(m, {m.rows()[0]});
    page.nextGrid()->bind(list);
    pick(chooser, 1);
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(in<QCheckBox>(home, "chkv", k)->isChecked());
    EXPECT_FALSE(in<QComboBox>(home, "cmbvalue", 1)->isEnabled());
    // Index 1 is position 2, the value picked before the save. Unticking a row disables its lists
    // but does not reset them.
    EXPECT_EQ(in<QComboBox>(home, "cmbvalue", 1)->currentIndex(), 1);  // choices kept
    EXPECT_FALSE(child<QLabel>(home, "lblweight")->font().bold());
    EXPECT_TRUE(page.calculateNext()->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&page, "cmdModify")->isEnabled());
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(countOnDisk(list), 1);

    // The away row at goals and "Average per game": its band reaches 6.
    pick(in<QComboBox>(away, "cmbvalue", 1), value::GoalsScored);
    tick(away, 1);
    // Picked again now that the tick has enabled the row, so that the calculation chosen next
    // gives the band for goals: 6, where shots gave 25.
    pick(in<QComboBox>(away, "cmbvalue", 1), value::GoalsScored);
    pick(in<QComboBox>(away, "cmbcalcul", 1), calc::Average);
    EXPECT_EQ(in<DoubleSpinBox>(away, "spnmax", 1)->value(), 6);

    // Enabled here so that the choice of a system can be seen to switch the panel off.
    page.enablePast();
    pick(chooser, 2);
    EXPECT_EQ(chooser->currentIndex(), 1);
    EXPECT_EQ(chooser->currentText(), "Mixed");
    // Row 1 at "Percent from total games": ticked, its band off at 0-100.
    EXPECT_TRUE(in<QCheckBox>(home, "chkv", 1)->isChecked());
    EXPECT_EQ(in<QComboBox>(home, "cmbcalcul", 1)->currentIndex() + 1, calc::Percent);
    EXPECT_FALSE(in<DoubleSpinBox>(home, "spnmin", 1)->isEnabled());
    EXPECT_FALSE(in<DoubleSpinBox>(home, "spnmax", 1)->isEnabled());
    EXPECT_EQ(in<DoubleSpinBox>(home, "spnmax", 1)->value(), 100);
    EXPECT_TRUE(in<DoubleSpinBox>(home, "spnmin", 2)->isEnabled());
    EXPECT_EQ(in<DoubleSpinBox>(home, "spnweight", 2)->value(), 45);
    // The weight check judged the restored rows.
    EXPECT_TRUE(child<QLabel>(home, "lblweight")->font().bold());
    EXPECT_FALSE(child<QLabel>(away, "lblweight")->font().bold());
    EXPECT_FALSE(page.calculateNext()->isEnabled());
    // The stored max of 25 stands under the band of 6 that the row kept.
    auto* max = in<DoubleSpinBox>(away, "spnmax", 1);
    // A restored number is not held to the row's present band, unlike a typed one: with the same
    // band, a typed 9 became 6 in the test above.
    EXPECT_EQ(max->value(), 25);
    EXPECT_EQ(in<QComboBox>(away, "cmbvalue", 1)->currentIndex() + 1, value::Shots);
    EXPECT_TRUE(child<QPushButton>(&page, "cmdModify")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&page, "cmdDelete")->isEnabled());
    // A system empties the next games, on disk too, and the panel is off.
    EXPECT_EQ(list.count(), 0);
    // The record count itself drops to 0, so the list is really emptied and its games are not just
    // flagged as deleted.
    EXPECT_EQ(countOnDisk(list), 0);
    EXPECT_EQ(page.nextGrid()->model()->rowCount(), 0);
    EXPECT_FALSE(page.backTest()->calculateButton()->isEnabled());
    EXPECT_EQ(own(page.backTest(), "Label2")->text(), "Home +/-");

    // "Save changes" stores 25, not the band's 6.
    program.prompter.take();
    child<QPushButton>(&page, "cmdModify")->click();
    EXPECT_EQ(program.prompter.take(), std::vector<std::string>{"Info.: Rating system modified!"});
    RatingSystemBook book(ctx().tables().at(slot::ratingsys));
    SystemRows stored;
    // A system takes five records, one for each row number, with the home and the away side
    // together in a record. On-screen row 1 is index 0 here.
    ASSERT_EQ(book.load("Mixed", stored), 5);
    // 25.0 in tenths. A row cut to its band on restoring would have stored 60.
    EXPECT_EQ(stored.away[0].max, 250);
    EXPECT_EQ(stored.home[1].weight, 450);
    EXPECT_EQ(stored.home[0].calculation, calc::Percent);
  });
}

TEST_F(RatingSystemPage, AFailedWriteIsToldAndChangesNothing) {
  // The program over a file system whose next write fails on demand.
  auto real = makeRealFiles();
  // Wraps the real files and is a local of this test, while `program` belongs to the fixture and
  // outlives it. The program must therefore let go of it before the test ends.
  zelkor::testing::FaultyFiles faulty(*real);
  program.files = &faulty;
  // The program takes up the new file system when it is started again, and this has to happen
  // before the page is opened.
  program.restart();
  withPage([&](ui::RatingMakerWindow&, ui::SystemsPage& page) {
    auto* chooser = child<QComboBox>(&page, "cmbname");
    auto* name = child<QPlainTextEdit>(&page, "edtName");
    saveAs(page, "First");
    Table& sys = ctx().tables().at(slot::ratingsys);
    ASSERT_EQ(sys.recordCount(), 5);
    // Drops the message of the successful save, so that the next `take` returns just what the
    // failing one says.
    program.prompter.take();
    // Makes the rows on screen differ from the stored "First"; the failed change below could not
    // be told from a successful one otherwise.
    tick(page.home(), 1);

    // Set directly before the action that should fail, and again for each of the three actions.
    faulty.failWrite(1);
    saveAs(page, "Second");
    std::vector<std::string> told = program.prompter.take();
    ASSERT_EQ(told.size(), 1u);
    // `rfind` with position 0 tests whether the message begins with this sentence. What follows it
    // is left open and is printed if the test fails.
    EXPECT_EQ(told[0].rfind("Error: The rating system could not be saved.", 0), 0u) << told[0];
    EXPECT_EQ(sys.recordCount(), 5);
    // Memory and disk both stay at five records, so no part of the second system is left behind.
    EXPECT_EQ(countOnDisk(sys), 5);
    EXPECT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->currentText(), "First");
    // The typed name stays in the box after a failed save, whereas a successful one clears it.
    EXPECT_EQ(name->toPlainText(), "Second");

    faulty.failWrite(1);
    child<QPushButton>(&page, "cmdModify")->click();
    told = program.prompter.take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Error: The rating system could not be changed.", 0), 0u) << told[0];
    SystemRows stored;
    RatingSystemBook(sys).load("First", stored);
    // The tick on screen did not reach the table, so the stored system is still the one saved at
    // first.
    EXPECT_FALSE(stored.home[0].ticked);
    EXPECT_TRUE(child<QPushButton>(&page, "cmdModify")->isEnabled());

    faulty.failWrite(1);
    child<QPushButton>(&page, "cmdDelete")->click();
    told = program.prompter.take();
    // No answer was set for the question, yet the deletion was tried, so the prompter says yes
    // unless told otherwise.
    ASSERT_EQ(told.size(), 2u);  // the question, then the failure
    EXPECT_EQ(told[1].rfind("Error: The rating system could not be deleted.", 0), 0u) << told[1];
    EXPECT_EQ(sys.count(), 5);
    EXPECT_EQ(chooser->count(), 2);
    EXPECT_TRUE(child<QPushButton>(&page, "cmdDelete")->isEnabled());
    // Unticking the rows is part of a successful deletion, so a failed one leaves them as they
    // were.
    EXPECT_TRUE(in<QCheckBox>(page.home(), "chkv", 1)->isChecked());
  });
  program.restart();  // back on the real files before `faulty` goes
}

TEST_F(RatingSystemPageWindow, TickWeighSaveChooseModifyDelete) {
  withPage([&](ui::RatingMakerWindow& w, ui::SystemsPage& page) {
    QWidget* home = page.home();
    QWidget* away = page.away();
    auto* chooser = child<QComboBox>(&page, "cmbname");
    auto* name = child<QPlainTextEdit>(&page, "edtName");
    auto* save = child<QPushButton>(&page, "cmdSave");
    auto* modify = child<QPushButton>(&page, "cmdModify");
    auto* del = child<QPushButton>(&page, "cmdDelete");
    program.prompter.take();

    // Tick and weigh: 60 + 40 at home, one row away.
    setRow(home, 1, 2, 2, 2, calc::Percent, 60);
    setRow(home, 2, 15, 4, 4, calc::NumberOfGames, 45);
    EXPECT_FALSE(page.calculateNext()->isEnabled());
    // 60 + 40 = 100, which lets the calculation through; with 45 the sum was 105.
    type(in<DoubleSpinBox>(home, "spnweight", 2), 40);
    EXPECT_TRUE(page.calculateNext()->isEnabled());
    setRow(away, 1, value::ShotsOnTarget, 3, 3, calc::Average, 100);
    EXPECT_EQ(in<DoubleSpinBox>(away, "spnmax", 1)->value(), 15);
    EXPECT_FALSE(itemOn(in<QComboBox>(away, "cmbrange", 1), 5));

    // Save: refused without a name, then saved.
    save->click();
    // A name of nothing but spaces and line breaks counts as no name.
    saveAs(page, "  \n ");
    // Blanks around a name are cut off before it is stored, so this one is saved as "Home form"
    // and the plain spelling below meets it as a duplicate.
    saveAs(page, " Home form \n");
    EXPECT_EQ(program.prompter.take(), (std::vector<std::string>{"Info.: Please give it a name!",
                                                                 "Info.: Please give it a name!",
                                                                 "Info.: Rating system saved!"}));
    EXPECT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->currentText(), "Home form");
    EXPECT_TRUE(modify->isEnabled());
    EXPECT_TRUE(del->isEnabled());
    EXPECT_TRUE(name->toPlainText().isEmpty());
    EXPECT_TRUE(in<QCheckBox>(home, "chkv", 1)->isChecked());  // rows unchanged
    saveAs(page, "Home form");
    EXPECT_EQ(program.prompter.take(), std::vector<std::string>{"Info.: The name already exists"});
    // A refused name stays in the box to be corrected.
    EXPECT_EQ(name->toPlainText(), "Home form");
    saveAs(page, "Second");
    program.prompter.take();
    EXPECT_EQ(chooser->count(), 3);

    // Choose the first system, change a row, save the changes.
    pick(chooser, 1);
    EXPECT_FALSE(in<QCheckBox>(home, "chkv", 1)->isChecked());
    pick(chooser, 2);
    EXPECT_TRUE(in<QCheckBox>(home, "chkv", 2)->isChecked());
    EXPECT_EQ(in<QComboBox>(home, "cmbvalue", 2)->currentIndex() + 1, 15);
    EXPECT_EQ(in<DoubleSpinBox>(away, "spnmax", 1)->value(), 15);
    // With row 2 off, row 1 has to carry the full 100, which is stored as 1000.
    tick(home, 2);
    type(in<DoubleSpinBox>(home, "spnweight", 1), 100);
    // "Save changes" works on the chosen system and does not rename it: the typed text is dropped,
    // and both names stay as they were in the book.
    name->setPlainText("ignored");
    modify->click();
    EXPECT_EQ(program.prompter.take(), std::vector<std::string>{"Info.: Rating system modified!"});
    EXPECT_TRUE(name->toPlainText().isEmpty());
    EXPECT_EQ(chooser->currentText(), "Home form");
    RatingSystemBook book(ctx().tables().at(slot::ratingsys));
    SystemRows stored;
    book.load("Home form", stored);
    EXPECT_FALSE(stored.home[1].ticked);
    EXPECT_EQ(stored.home[0].weight, 1000);
    EXPECT_EQ(book.entries(), (std::vector<std::string>{"Home form", "Second"}));

    // Delete: No changes nothing; Yes flags it and unticks the rows.
    program.prompter.answers = {false};
    // The queued answer is No, so the list and the ten records, five for each of the two systems,
    // must be untouched.
    del->click();
    EXPECT_EQ(program.prompter.askedLines().back(),
              "Confirmation: Are you sure you want to delete the current rating system?");
    EXPECT_EQ(chooser->count(), 3);
    EXPECT_EQ(ctx().tables().at(slot::ratingsys).count(), 10);
    program.prompter.take();
    program.prompter.answers = {true};
    name->setPlainText("kept");
    del->click();
    EXPECT_EQ(program.prompter.take(),
              (std::vector<std::string>{"Confirmation: Are you sure you want to delete the current rating system?",
                                        "Info: The rating system has been deleted."}));
    EXPECT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->currentIndex(), 0);
    EXPECT_EQ(chooser->itemText(1), "Second");
    EXPECT_FALSE(modify->isEnabled());
    EXPECT_FALSE(del->isEnabled());
    // Deleting leaves the typed name alone, unlike saving and modifying, which clear it.
    EXPECT_EQ(name->toPlainText(), "kept");
    for (QWidget* side : {home, away})
      for (int k = 1; k <= 5; ++k) EXPECT_FALSE(in<QCheckBox>(side, "chkv", k)->isChecked());
    // `recordCount` includes deleted records and `count` does not: of the ten records, the five of
    // the deleted system are flagged but still in the file.
    EXPECT_EQ(ctx().tables().at(slot::ratingsys).recordCount(), 10);
    EXPECT_EQ(ctx().tables().at(slot::ratingsys).count(), 5);

    // The deleted name saved again comes last; a choice after it finds it.
    pick(chooser, 2);
    // The rows saved are those of "Second", just restored by the choice above, now under the name
    // that was deleted.
    saveAs(page, "Home form");
    EXPECT_EQ(chooser->currentText(), "Home form");
    // Index 2 comes after "Second"; before its deletion the same name stood at index 1.
    EXPECT_EQ(chooser->currentIndex(), 2);
    // The table now holds flagged and live records with the same name, and the choice has to find
    // the live ones.
    pick(chooser, 3);
    EXPECT_EQ(chooser->currentText(), "Home form");
    zelkor::testing::keepPicture(w.grab(), "frmrating_page2_system.png");
  });
  // The systems outlive the window.
  EXPECT_FALSE(ctx().tables().isOpen(slot::ratingsys));
}

}  // namespace
}  // namespace zelkor::ratingmaker::uitest
