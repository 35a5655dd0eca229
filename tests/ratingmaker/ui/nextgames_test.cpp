// The next games under a rating system in the real main window over the
// small generated folder (its clock on 1 March 2025), page 2 enabled by
// the test: Calculate and its checks, a click picking a game, a right
// click opening My games, a back-test, the toolbar export, the tabs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <functional>

#include "app/ui/homepage.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "betting/ui/whenopen.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "ratingmaker/ratingmaker.h"
#include "ratingmaker/ui/backtestpanel.h"
#include "ratingmaker/ui/ratingwindow.h"
#include "ratingmaker/ui/systemspage.h"
#include "ratingmaker/ui/valuerowspanel.h"
#include "support/faultyfiles.h"
#include "support/programwindow.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"
#include "ui/windowregistry.h"
#include "windowtest.h"

namespace zelkor::ratingmaker::uitest {
namespace {

using zelkor::testing::ProgramWindow;
using zelkor::testing::whenOpen;

template <class T> T* in(QWidget* container, const char* base, int k) {
  return child<T>(container, (std::string(base) + std::to_string(k)).c_str());
}
void pick(QComboBox* box, int position) {
  box->setCurrentIndex(position - 1);
  emit box->activated(position - 1);
}
// Games won, this season, home and away, percent, weight 100.
void setRow(QWidget* side) {
  in<QCheckBox>(side, "chkv", 1)->click();
  pick(in<QComboBox>(side, "cmbvalue", 1), 2);
  pick(in<QComboBox>(side, "cmbrange", 1), 2);
  pick(in<QComboBox>(side, "cmbwhere", 1), 4);
  pick(in<QComboBox>(side, "cmbcalcul", 1), 2);
}
QLabel* own(QWidget* container, const char* name) {
  auto* l = container->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
  if (!l) throw std::runtime_error(std::string("no label ") + name);
  return l;
}

class RatingSystemNextGamesWindow : public ::testing::Test {
 protected:
  RatingSystemNextGamesWindow() : program("zk-rmnext", {1366, 768}) {}
  app::MainWindow& window() { return *program.window; }
  Context& ctx() { return window().context(); }
  void withPage(const std::function<void(ui::RatingMakerWindow&, ui::SystemsPage&)>& act) {
    bool ran = false;
    whenOpen(window().windows(), "frmrating", [&](QWidget* w) {
      auto* rm = qobject_cast<ui::RatingMakerWindow*>(w);
      ASSERT_TRUE(rm);
      auto* pages = child<QTabWidget>(rm, "pagrating");
      pages->setTabEnabled(1, true);
      pages->setCurrentIndex(1);
      ran = true;
      act(*rm, *rm->systemsPage());
      // A window a fault has ended (as the error handler ends it) is
      // already closed; its lists are let go when it is released.
      if (rm->isVisible()) rm->returnToProgram();
    });
    auto* b = qobject_cast<QAbstractButton*>(window().navigation().home()->control("cmdratingmaker"));
    if (!b) throw std::runtime_error("no home button");
    b->click();
    EXPECT_TRUE(ran);
  }
  ProgramWindow program;
};

TEST_F(RatingSystemNextGamesWindow, CalculatePickMyGamesBackTestExportAndTabs) {
  withPage([&](ui::RatingMakerWindow& w, ui::SystemsPage& page) {
    auto& prompter = program.prompter;
    const Table& list = ctx().tables().at(slot::meciurigridrs21);
    // The checks, in their order.
    prompter.take();
    page.calculateNext()->click();
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"Information.: Please add at least one value for the home team!"});
    setRow(page.home());
    setRow(page.away());
    page.calculateNext()->click();
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"Information.: Please select at least one league"});
    EXPECT_EQ(list.count(), 0);

    // The current season over all leagues.
    pick(page.leagueChoice(), 2);
    pick(page.periodChoice(), 9);
    // An Esc typed during the run waits in the queue: it must not reach
    // the window's Return when the run ends.
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    page.calculateNext()->click();
    QApplication::processEvents();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(prompter.take().empty());
    ASSERT_GT(list.count(), 10);
    EXPECT_EQ(child<QLabel>(&w, "lblStatus")->text(), "");
    EXPECT_FALSE(page.backTest()->calculateButton()->isEnabled());

    // A click picks the current game: the bands and the reset results.
    page.nextGrid()->setCurrentRecord(3);
    const QModelIndex at = page.nextGrid()->currentIndex();
    emit page.nextGrid()->clicked(at);
    EXPECT_TRUE(page.backTest()->calculateButton()->isEnabled());
    const int home = int(list.num(list.field("home"), 3)), away = int(list.num(list.field("away"), 3));
    EXPECT_EQ(w.state().vphome, home);
    EXPECT_EQ(w.state().vpaway, away);
    char band[32];
    std::snprintf(band, sizeof band, "Home %3d+/-", home);
    EXPECT_EQ(page.backTest()->homeBand()->text().toStdString(), band);
    EXPECT_EQ(own(page.backTest()->results(), "lblhome")->text(), "0(0%) / +0%");

    // A right click: the row current, My games with its eleven texts.
    const QVariantList seen = ui::SystemsPage::myGamesArgs(list, 5);
    ASSERT_EQ(seen.size(), 11);
    EXPECT_EQ(seen[0].toString().toStdString(), std::string(text::trim(list.raw(list.field("codmeci"), 5))));
    EXPECT_EQ(seen[6].toString().size(), 6);  // "%6.3f"
    QStringList shown;
    whenOpen(window().windows(), "frmmygames", [&](QWidget* d) {
      for (QLabel* l : d->findChildren<QLabel*>()) shown << l->text();
      d->close();
    });
    emit page.nextGrid()->contextMenuAt(5, 1, QPoint());
    EXPECT_EQ(page.nextGrid()->currentRecord(), 5);
    // The dialog shows the league, the date, the round and the teams it was given.
    for (const QString& t : {seen[1].toString(), seen[2].toString(), seen[3].toString(),
                             seen[4].toString() + " - " + seen[5].toString()})
      EXPECT_TRUE(shown.contains(t)) << t.toStdString() << ": " << shown.join('|').toStdString();

    // The back-test: the range refusal keeps the results; then the run.
    emit page.nextGrid()->clicked(at);
    page.backTest()->calculateButton()->click();
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"Info: Please select the range."});
    page.backTest()->range()->setCurrentIndex(1);
    page.backTest()->homeMargin()->setValue(10);
    page.backTest()->awayMargin()->setValue(10);
    page.backTest()->calculateButton()->click();
    EXPECT_EQ(prompter.take(),
              std::vector<std::string>{"Info: Please be patient. This operation may take few minutes."});
    const Table& past = ctx().tables().at(slot::meciurigridrs22);
    EXPECT_GT(past.count(), 0);  // the picked game passes its own bands
    EXPECT_TRUE(own(page.backTest()->results(), "Label1")->text().startsWith("Total no. games: "));
    EXPECT_TRUE(own(page.backTest()->results(), "lblgg")->text().endsWith("%)/ NA"));

    // A row change: the click after it enables nothing.
    in<QCheckBox>(page.home(), "chkv", 1)->click();
    in<QCheckBox>(page.home(), "chkv", 1)->click();
    EXPECT_FALSE(page.backTest()->calculateButton()->isEnabled());
    emit page.nextGrid()->clicked(at);
    EXPECT_FALSE(page.backTest()->calculateButton()->isEnabled());

    // The toolbar's export: the list's twenty fields.
    const std::filesystem::path file = std::filesystem::path(program.folder.work()) / "rt.xls";
    prompter.saves.push_back(file.string());
    w.exportSystemList();
    EXPECT_TRUE(std::filesystem::exists(file));
    // Page 1 current: nothing.
    auto* pages = child<QTabWidget>(&w, "pagrating");
    pages->setCurrentIndex(0);
    prompter.take();
    w.exportSystemList();
    EXPECT_TRUE(prompter.take().empty());

    // The tabs' clicks: page 2 greys the game's controls, page 1 enables them.
    emit pages->tabBarClicked(1);
    EXPECT_FALSE(child<QComboBox>(&w, "cmbgames")->isEnabled());
    emit pages->tabBarClicked(0);
    EXPECT_TRUE(child<QComboBox>(&w, "cmbgames")->isEnabled());
    pages->setTabEnabled(1, false);
    emit pages->tabBarClicked(1);
    EXPECT_TRUE(child<QComboBox>(&w, "cmbgames")->isEnabled());
  });
}

// Either list's write failing is a fault, not a refusal: it passes on from
// the run (to the error handler, which the program installs), nothing is
// told by the window, and the list is left empty. A table whose rewrite
// failed takes no more changes until it is opened again, as the next
// opening of the window does.
TEST_F(RatingSystemNextGamesWindow, AFailedWriteOfEitherListPassesOnAsAFault) {
  auto real = makeRealFiles();
  zelkor::testing::FaultyFiles faulty(*real);
  program.files = &faulty;
  program.restart();
  auto calculate = [&](ui::SystemsPage& page) {
    setRow(page.home());
    setRow(page.away());
    pick(page.leagueChoice(), 2);
    pick(page.periodChoice(), 9);
    page.calculateNext()->click();
  };
  withPage([&](ui::RatingMakerWindow& w, ui::SystemsPage& page) {
    program.prompter.take();
    faulty.failWrite(1);
    try {
      calculate(page);
      ADD_FAILURE() << "the failed write was not passed on";
    } catch (const Failure& e) {
      EXPECT_FALSE(e.isRefusal()) << e.message();
    }
    EXPECT_TRUE(program.prompter.take().empty());
    EXPECT_EQ(ctx().tables().at(slot::meciurigridrs21).count(), 0);
    // The list takes no more changes (Return would empty it): the window
    // ends as the error handler ends it.
    w.QDialog::done(QDialog::Rejected);
  });
  withPage([&](ui::RatingMakerWindow& w, ui::SystemsPage& page) {
    calculate(page);
    ASSERT_GT(ctx().tables().at(slot::meciurigridrs21).count(), 10);
    page.nextGrid()->setCurrentRecord(2);
    emit page.nextGrid()->clicked(page.nextGrid()->currentIndex());
    page.backTest()->range()->setCurrentIndex(1);
    page.backTest()->homeMargin()->setValue(50);
    page.backTest()->awayMargin()->setValue(50);
    program.prompter.take();
    faulty.failWrite(1);
    try {
      page.backTest()->calculateButton()->click();
      ADD_FAILURE() << "the failed write was not passed on";
    } catch (const Failure& e) {
      EXPECT_FALSE(e.isRefusal()) << e.message();
    }
    const std::vector<std::string> told = program.prompter.take();
    ASSERT_EQ(told.size(), 1u);  // the patience notice, nothing of the failure
    EXPECT_EQ(ctx().tables().at(slot::meciurigridrs22).count(), 0);
    w.QDialog::done(QDialog::Rejected);
  });
  program.restart();  // back on the real files before `faulty` goes
}

}  // namespace
}  // namespace zelkor::ratingmaker::uitest
