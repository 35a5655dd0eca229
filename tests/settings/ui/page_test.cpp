// The Settings page in the program's main window, driven as a user drives
// it: the toolbar and the More menu open their tabs, league list 9 fills
// the league selector, a colour chosen reaches the Tables page's games
// grid, the menu style reaches the toolbar, and a team renamed in the team
// names window shows in the grids after a new start. Pictures of every tab
// at both screen sizes are kept under $ZK_GRAB_DIR.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/morebuttons.h"
#include "app/ui/leagueselector.h"
#include "app/ui/leaguetreeview.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "settings/ui/myleaguestab.h"
#include "settings/ui/settingspage.h"
#include "settings/ui/teamnameswindow.h"
#include "settingsui.h"
#include "support/pictures.h"
#include "tables/ui/tablespage.h"
#include "ui/gridview.h"

namespace zelkor::settings::uitest {
namespace {

using zelkor::ui::GridView;

std::string stored(InWindow& w, const char* key) { return w.ctx().settings().settingsread(key).value; }

// The value with its leading blanks, as the row holds it.
std::string storedAsWritten(InWindow& w, const char* key) {
  // Reads the settings table itself, where nume holds the key and valoare the value. locate gives
  // 0 when no record matches, so a missing key comes back as "(no row)", which no expected value
  // equals.
  const Table& t = w.ctx().settings().table();
  const int r = t.locate([&](int rec) { return t.str(t.field("nume"), rec) == key; });
  return r ? t.str(t.field("valoare"), r) : "(no row)";
}

void clickNode(InWindow& w, const QString& key) {
  app::LeagueTreeView* tree = w.window().navigation().tree();
  QTreeWidgetItem* item = tree->itemOf(key);
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  ASSERT_TRUE(item) << key.toStdString();
  // An item under a closed parent has no rectangle on screen, so every ancestor is opened and the
  // item scrolled into view before its centre is used for the click.
  for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
  tree->scrollToItem(item);
  QApplication::processEvents();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
  QApplication::processEvents();
}

tables::ui::TablesPage& tablesPage(InWindow& w) {
  return *static_cast<tables::ui::TablesPage*>(w.window().pgfMain()->page(app::PageFrame::Tables));
}

void clickCell(GridView* grid, int row, int column) {
  const QModelIndex i = grid->model()->index(row, column);
  // The view scrolls first because visualRect gives a place in the viewport, and a cell outside it
  // would take no click. The call goes through QTableView, where scrollTo is public.
  static_cast<QTableView*>(grid)->scrollTo(i);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
  QApplication::processEvents();
}

QColor background(const GridView* grid, int row, int column) {
  const QVariant v = grid->model()->index(row, column).data(Qt::BackgroundRole);
  // A cell with no background of its own counts as white, so comparing it with a chosen colour is
  // simply false.
  return v.isValid() ? v.value<QColor>() : QColor(Qt::white);
}

// Narrows the search by name to the My leagues frame, so cmdadd and cmdremoveall below are the
// buttons of this box.
QWidget* myLeaguesBox(InWindow& w) { return w.page().findChild<QFrame*>("cntmyleagues"); }

TEST(SettingsPage, SettingsAndMyLeaguesOpenTheirTabs) {
  InWindow w;
  w.clickToolbar("cmdSettings");
  EXPECT_EQ(w.window().pgfMain()->activePage(), app::PageFrame::Settings);
  EXPECT_EQ(w.state().pages.vpbutonactiv, "Settings");
  EXPECT_EQ(w.page().tab(), 1);
  // The first visit filled the lists from the tables.
  EXPECT_EQ(w.page().findChild<QListWidget*>("lst0")->count(), 89);
  EXPECT_EQ(w.page().findChild<QLineEdit*>("txtMyLeagues")->text(), "My Leagues 1");

  // The last tab shown comes back with the toolbar's button.
  QTabWidget* pgf = w.page().pgfsettings();
  // The tab bar counts from 0 and the page's tab() from 1, so the rectangle of tab 5 is the one
  // tab() calls 6.
  QTest::mouseClick(pgf->tabBar(), Qt::LeftButton, {}, pgf->tabBar()->tabRect(5).center());
  EXPECT_EQ(w.page().tab(), 6);
  w.clickToolbar("cmdHome");
  w.clickToolbar("cmdSettings");
  EXPECT_EQ(w.page().tab(), 6);
  EXPECT_EQ(pgf->tabText(5), "Settings 1");

  // My leagues of the More menu opens the first tab.
  w.window().navigation().more().cmdmyleagues();
  QApplication::processEvents();
  EXPECT_EQ(w.window().pgfMain()->activePage(), app::PageFrame::Settings);
  EXPECT_EQ(w.page().tab(), 1);
  const char* captions[] = {"My leagues", "Head to head settings", "Connection settings", "Upcoming alerts",
                            "Backup & Restore ", "Settings 1", "Settings 2", "Colours", "Language"};
  // A tab's text writes a plain ampersand as "&&", which is folded back before the comparison. The
  // blank at the end of "Backup & Restore " belongs to the caption.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(pgf->tabText(i).replace("&&", "&"), captions[i]);
  // The head-to-head tab takes no input.
  EXPECT_FALSE(w.page().headToHeadCheck()->isEnabled());
}

TEST(SettingsPage, LeagueListNineFillsTheLeagueSelectorAndClearingHidesIt) {
  InWindow w;
  app::LeagueSelector* selector = w.window().navigation().selector();
  EXPECT_FALSE(selector->isVisible());
  w.openTab(1);
  // Lists are numbered from 1 on the page, but their keys run one behind: list 9 is stored under
  // MyLeagues8, the key read further down.
  clickButton(&w.page(), "optmyleagues_9");
  auto* lst0 = w.page().findChild<QListWidget*>("lst0");
  lst0->item(0)->setSelected(true);
  lst0->item(1)->setSelected(true);
  clickButton(myLeaguesBox(w), "cmdadd");
  EXPECT_EQ(w.page().findChild<QListWidget*>("lstgroup1")->count(), 2);
  EXPECT_TRUE(selector->isVisible());
  // The two leagues, then the virtual league, which the selector always ends with.
  ASSERT_EQ(selector->cmbleague()->count(), 3);
  EXPECT_EQ(selector->cmbleague()->itemText(0), "England Premier League");
  EXPECT_EQ(selector->cmbleague()->itemText(2), "Virtual League");
  // Each league takes four characters: two of country, a flag and the division. The first two
  // leagues, both now flagged T, make "01T1" and "01T2".
  EXPECT_EQ(stored(w, "MyLeagues8").substr(0, 8), "01T101T2");

  clickButton(myLeaguesBox(w), "cmdremoveall");
  // With no league left in list 9 the selector has nothing to offer and hides again, and the name
  // box shows the list's default name.
  EXPECT_FALSE(selector->isVisible());
  EXPECT_EQ(w.page().findChild<QLineEdit*>("txtMyLeagues")->text(), "My Leagues 9");
}

TEST(SettingsPage, AChosenHomeWinColourPaintsTheTablesGamesGrid) {
  InWindow w;
  w.openTab(8);
  // A cancelled question changes nothing.
  clickButton(&w.page(), "cmdcolourwon");
  EXPECT_EQ(stored(w, "colourhomewin"), "RGB(182,250,131)");
  // One answer is queued for one question. The click before this had none waiting, which is what
  // made it a cancelled question.
  w.prompter.colours = {Rgb{10, 20, 30}};
  clickButton(&w.page(), "cmdcolourwon");
  // The question starts from the colour in force, here still the default.
  EXPECT_EQ(w.prompter.colourOffered.back(), (Rgb{182, 250, 131}));
  // Each part is padded to three characters, so 10, 20 and 30 are stored with a blank before each
  // while 182 needs none.
  EXPECT_EQ(stored(w, "colourhomewin"), "RGB( 10, 20, 30)");
  EXPECT_EQ(w.state().colours.vpcolourhomewin, "RGB( 10, 20, 30)");
  EXPECT_EQ(w.page().findChild<QFrame*>("shpcolourwon")->palette().color(QPalette::Window), QColor(10, 20, 30));

  clickNode(w, "01_1_25");
  // Clicking the first team of the standings is what fills the games grid, so the grid is read
  // only after it.
  clickCell(tablesPage(w).standingsGrid(), 0, 1);
  const GridView* games = tablesPage(w).gamesGrid();
  ASSERT_GT(games->model()->rowCount(), 0);
  int painted = 0;
  // Each comparison adds 1 when the cell in column 3 has the new colour. One match is enough,
  // since not every game shown need be a home win.
  for (int r = 0; r < games->model()->rowCount(); ++r) painted += background(games, r, 3) == QColor(10, 20, 30);
  EXPECT_GT(painted, 0);

  // Back to the defaults, without a question.
  w.openTab(8);
  clickButton(&w.page(), "cmddefault");
  EXPECT_EQ(stored(w, "colourhomewin"), "RGB(182,250,131)");
  // The same grid is read again without a new click on a team, so the defaults must have reached
  // the rows already shown.
  for (int r = 0; r < games->model()->rowCount(); ++r) EXPECT_NE(background(games, r, 3), QColor(10, 20, 30));
}

TEST(SettingsPage, TheMenuStyleSwitchesTheToolbarPictures) {
  InWindow w;
  w.openTab(6);
  auto* tables = w.window().findChild<app::PictureButton*>("cmdTables");
  // Style 2 is the starting state; without this check the switch to 1 below would prove less.
  EXPECT_EQ(tables->menuStyle(), 2);
  clickButton(&w.page(), "optmeniu_1");
  EXPECT_EQ(stored(w, "Tipmeniu"), "1");
  EXPECT_EQ(w.state().display.vptipmeniu, 1);
  EXPECT_EQ(tables->menuStyle(), 1);
  // The style also shows in the picture itself, whose file name ends in 01 for style 1.
  EXPECT_TRUE(tables->currentPicture().endsWith("01.png")) << tables->currentPicture().toStdString();
  clickButton(&w.page(), "optmeniu_2");
  EXPECT_EQ(tables->menuStyle(), 2);
}

TEST(SettingsPage, TypedSpinnerValuesReachTheirRowsHeldToTheirRanges) {
  InWindow w;
  w.openTab(7);
  // Types as a user would: selecting all makes the keys replace the old number instead of adding
  // to it, and Return commits it. The ASSERT leaves only the lambda.
  auto type = [&](const char* name, const char* text) {
    auto* box = w.page().findChild<QSpinBox*>(name);
    ASSERT_TRUE(box) << name;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
  };
  // 60 lies above the range and ends at its top, 50, both in the box and in the row.
  type("spnstyle", "60");
  EXPECT_EQ(w.page().findChild<QSpinBox*>("spnstyle")->value(), 50);
  EXPECT_EQ(stored(w, "typegamesppgoppupcoming"), "50");
  type("spnstyle", "7");
  // One digit is stored padded to two characters, while the program's state holds the plain number
  // 7.
  EXPECT_EQ(storedAsWritten(w, "typegamesppgoppupcoming"), " 7");
  EXPECT_EQ(w.state().upcoming.vptypegamesppgoppupcoming, 7);
  w.openTab(6);
  type("spnpozmax", "5");
  EXPECT_EQ(w.state().upcoming.vplavgpozmax, 5);
  // The lower end holds in the same way: -300 is stored as -100.
  type("spnnegmin", "-300");
  EXPECT_EQ(stored(w, "lavgnegmin"), "-100");
}

TEST(SettingsPage, ARenameShowsInTheGridsAfterARestart) {
  InWindow w;
  w.openTab(7);
  std::string renamed;  // the code of the team renamed
  // The window is modal, so the click that opens it returns only after it closes. The steps are
  // therefore queued beforehand and run inside the window's own event loop; the last of them
  // closes it and lets the test go on.
  QTimer::singleShot(0, [&] {
    auto* names = qobject_cast<ui::TeamNamesWindow*>(QApplication::activeModalWidget());
    ASSERT_TRUE(names);
    EXPECT_EQ(names->windowTitle(), "Change the teams' names");
    auto* leagues = names->findChild<QComboBox*>("cmbtara");
    leagues->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice by the user, so
    // the signal is sent by hand.
    emit leagues->activated(1);  // England's first division
    GridView* grid = names->grid();
    ASSERT_GT(grid->model()->rowCount(), 0);
    auto* box = names->findChild<QLineEdit*>("edtnewname");
    EXPECT_FALSE(box->isEnabled());
    // The name box stays disabled until a row is chosen, so typing before this click would go
    // nowhere.
    clickCell(grid, 0, 4);
    EXPECT_TRUE(box->isEnabled());
    const Table& t = names->editor().table();
    renamed = t.str(t.field("teamid"), names->editor().current());
    QTest::keyClicks(box, "Renamed FC");
    // Column 5 follows the typing at once; no Return is pressed here.
    EXPECT_EQ(grid->model()->index(0, 5).data().toString(), "Renamed FC");
    clickButton(names, "cmdcancel");
  });
  clickButton(&w.page(), "cmdnewteamsname");
  // An empty code would mean that the queued steps never got as far as choosing a team.
  ASSERT_FALSE(renamed.empty());
  EXPECT_EQ(stored(w, "echipeuser"), "1");
  EXPECT_EQ(w.state().options.vpechipeuser, "1");

  // The names are read again at the start, and the page is fetched after it because the restart
  // brings up a new window.
  w.restart();
  clickNode(w, "01_1_25");
  const GridView* standings = tablesPage(w).standingsGrid();
  QStringList shown;
  for (int r = 0; r < standings->model()->rowCount(); ++r) shown << standings->model()->index(r, 1).data().toString().trimmed();
  EXPECT_TRUE(shown.contains("Renamed FC")) << shown.join(", ").toStdString();
}

// Enter in the window's name boxes clicks no button: no note opens, the
// window stays and the new name stays typed.
TEST(SettingsPage, EnterInTheTeamNamesWindowClicksNoButton) {
  InWindow w;
  // Makes the window's Command1 button visible, so an Enter that wrongly clicked it would leave a
  // note with the prompter.
  w.state().options.vphelpbutton = 1;  // the "?" notes shown
  w.openTab(7);
  QTimer::singleShot(0, [&] {
    auto* names = qobject_cast<ui::TeamNamesWindow*>(QApplication::activeModalWidget());
    ASSERT_TRUE(names);
    ASSERT_TRUE(names->findChild<QPushButton*>("Command1")->isVisible());
    auto* leagues = names->findChild<QComboBox*>("cmbtara");
    leagues->setCurrentIndex(1);
    emit leagues->activated(1);
    clickCell(names->grid(), 0, 4);
    auto* box = names->findChild<QLineEdit*>("edtnewname");
    box->setFocus();
    QTest::keyClicks(box, "Renamed FC");
    QTest::keyClick(box, Qt::Key_Return);
    // Qt reports the main Return and the keypad's Enter as two different keys, so both are tried.
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    auto* search = names->findChild<QLineEdit*>("edtsearch");
    search->setFocus();
    QTest::keyClicks(search, "Ren");
    QTest::keyClick(search, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(names->isVisible());
    EXPECT_TRUE(w.prompter.take().empty());
    // Push buttons in a dialog are autoDefault unless told otherwise, and Enter in a line edit
    // then clicks one. A button added to the window must have this turned off too.
    for (QPushButton* b : names->findChildren<QPushButton*>()) EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
    clickButton(names, "cmdcancel");
  });
  clickButton(&w.page(), "cmdnewteamsname");
  EXPECT_TRUE(w.prompter.take().empty());
}

// Every control of a tab lies inside the window at both screen sizes.
TEST(SettingsPage, EveryTabFitsBothScreenSizes) {
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    SCOPED_TRACE(size.width());
    // The window is 70 pixels lower than the screen: 1010 high for 1080 and 698 for 768.
    InWindow w(QSize(size.width(), size.height() - 70));
    w.openTab(1);
    QTabWidget* pgf = w.page().pgfsettings();
    for (int t = 0; t < pgf->count(); ++t) {
      SCOPED_TRACE(t + 1);
      pgf->setCurrentIndex(t);
      QApplication::processEvents();
      QWidget* tab = pgf->currentWidget();
      // Tabs that do not scroll show all of themselves.
      if (auto* area = qobject_cast<QScrollArea*>(tab)) {
        // A tab may scroll down on a small screen, never sideways.
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
      } else {
        EXPECT_GE(tab->height(), tab->minimumSizeHint().height());
      }
      for (QAbstractButton* b : tab->findChildren<QAbstractButton*>()) {
        // Hidden buttons are passed over, and so are those of a scrolling tab, which may rightly
        // lie below the part in view.
        if (!b->isVisibleTo(tab) || tab->inherits("QScrollArea")) continue;
        const QRect r(b->mapTo(tab, QPoint(0, 0)), b->size());
        EXPECT_TRUE(tab->rect().contains(r)) << b->objectName().toStdString();
        // A button narrower than its minimum hint would have its caption cut.
        EXPECT_GE(b->width(), b->minimumSizeHint().width()) << b->objectName().toStdString();
      }
      zelkor::testing::keepPicture(w.window().grab(),
                                   "settings-" + std::to_string(size.width()) + "-tab" + std::to_string(t + 1) + ".png");
    }
    w.openTab(7);
    QTimer::singleShot(0, [&] {
      QWidget* names = QApplication::activeModalWidget();
      ASSERT_TRUE(names);
      // Both sizes give 1060 by 620 here: even at 1366 by 768 the limits are 1326 and 648.
      names->resize(std::min(1060, size.width() - 40), std::min(620, size.height() - 120));
      QApplication::processEvents();
      zelkor::testing::keepPicture(names->grab(), "teamnames-" + std::to_string(size.width()) + ".png");
      clickButton(names, "cmdcancel");
    });
    clickButton(&w.page(), "cmdnewteamsname");
  }
}

}  // namespace
}  // namespace zelkor::settings::uitest
