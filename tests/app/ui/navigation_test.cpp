// The navigation's widgets in the real main window over a small generated
// folder: the league tree and its selector, the toolbar's pointer effects,
// the More popup, the home page and the frame controls.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/launcher.h"
#include "app/navigation.h"
#include "app/ui/framecontrols.h"
#include "app/ui/homepage.h"
#include "app/ui/leaguepanel.h"
#include "app/ui/leagueselector.h"
#include "app/ui/leaguetreeview.h"
#include "app/ui/morepopup.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "app/ui/selectionheader.h"
#include "app/ui/toolbar.h"
#include "appui.h"
#include "data/programstate.h"

namespace zelkor::app::uitest {
namespace {

// Sends the event straight to the widget and returns only after it has been handled, so a test can
// check the effect on the next line. No real pointer moves, so Qt sends no matching leave to the
// widget entered before; a test that needs one calls leave itself.
void enter(QWidget* w) {
  QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QCoreApplication::sendEvent(w, &e);
}
void leave(QWidget* w) {
  QEvent e(QEvent::Leave);
  QCoreApplication::sendEvent(w, &e);
}

// Each test gets a fresh window over its own state. The loader of the Tables page is replaced by a
// counter, so the tests can tell how often a choice or a visit would compute the tables.
class NavigationUiTest : public ::testing::Test {
 protected:
  NavigationUiTest() {
    // The window is shown and its events handled before the test body starts, because clicks on
    // tree rows and the popup's position need a finished layout.
    w.show();
    QApplication::processEvents();
    pgf->setLoader(PageFrame::Tables, [this] { ++tablesLoads; });
  }
  // A click on a tree node as the user makes it: its parents open, then a
  // click in the node's row.
  void clickNode(const QString& key) {
    QTreeWidgetItem* item = tree->itemOf(key);
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // with the old selection.
    ASSERT_TRUE(item) << key.toStdString();
    // A row under a closed parent has no rectangle to click, so each ancestor is opened, up to the
    // root.
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
    // The tree is longer than its viewport, so the row is brought into view first; the events are
    // then handled so that its rectangle is the final one.
    tree->scrollToItem(item);
    QApplication::processEvents();
    // An item view takes its mouse events on the viewport, and visualItemRect answers in the
    // viewport's coordinates, so both must go together.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
  }
  PictureButton* toolbarButton(const char* name) { return w.findChild<PictureButton*>(name); }

  // Members are initialised in this order, and those that follow reach into the window that lw
  // holds, so lw must stay first.
  LoadedWindow lw;
  MainWindow& w = lw.window();
  NavigationUi& nav = w.navigation();
  // A reference to the live state, not a copy: what a test writes here is what the window reads at
  // its next refresh.
  ProgramState& s = lw.ctx().state();
  PageFrame* pgf = w.pgfMain();
  LeagueTreeView* tree = nav.tree();
  int tablesLoads = 0;
};

TEST_F(NavigationUiTest, SeasonNodeSelectsAndComputesTheTablesOnce) {
  EXPECT_EQ(tree->nodeCount(), 605);
  EXPECT_EQ(tree->topLevelItemCount(), 49);
  EXPECT_EQ(tree->font().pointSize(), 9);
  EXPECT_FALSE(tree->topLevelItem(0)->icon(0).isNull()) << "England shows its flag";

  // The key holds country, league and season: "05_4_24" gives vpliga "0504", the league padded to
  // two digits, and vpsezon "24", which the caption writes as 2023/2024.
  clickNode("05_4_24");
  EXPECT_EQ(s.selection.vpliga, "0504");
  EXPECT_EQ(s.selection.vpsezon, "24");
  EXPECT_EQ(s.selection.vptxttaracampsezon, "Germany, RL Bavaria, season 2023/2024");
  EXPECT_EQ(w.header()->caption().toStdString(),
            "Germany, RL Bavaria, season 2023/2024, all games, home & away, entire game. To reset click Table "
            "button on Menu Bar");
  EXPECT_EQ(w.header()->flagPicture(), "05.png");
  EXPECT_EQ(pgf->activePage(), PageFrame::Tables);
  EXPECT_EQ(tablesLoads, 1);

  QTest::mouseClick(toolbarButton("cmdHome"), Qt::LeftButton);
  QTest::mouseClick(toolbarButton("cmdTables"), Qt::LeftButton);
  EXPECT_EQ(tablesLoads, 1) << "a second visit computes nothing";
  EXPECT_EQ(pgf->activePage(), PageFrame::Tables);

  clickNode("05_4_25");
  EXPECT_EQ(tablesLoads, 2) << "a new selection computes again";
  // A country's key has no season part. The click changes the caption and the flag, but the page
  // in front stays and the loader does not run, so the count is still 2.
  clickNode("01_");
  EXPECT_EQ(w.header()->caption(), "England, please select a season");
  EXPECT_EQ(w.header()->flagPicture(), "01.png");
  EXPECT_EQ(pgf->activePage(), PageFrame::Tables);
  EXPECT_EQ(tablesLoads, 2);

  // Enter selects the current node as well.
  tree->setCurrentItem(tree->itemOf("99_1_25"));
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_EQ(s.selection.vptara, "99");
  EXPECT_EQ(s.selection.vptxttaracampsezon, "All countries, All leagues, season 2024/2025");
}

TEST_F(NavigationUiTest, HomeCollapsesTheTreeAndTheTreeHints) {
  clickNode("01_1_25");
  EXPECT_TRUE(tree->itemOf("01_")->isExpanded());
  QTest::mouseClick(toolbarButton("cmdHome"), Qt::LeftButton);
  EXPECT_FALSE(tree->itemOf("01_")->isExpanded());
  EXPECT_EQ(pgf->activePage(), PageFrame::Home);
  // There is no blank at the end here, unlike the caption the window starts with.
  EXPECT_EQ(w.header()->caption(), "In order to begin select a league  and a season");
  EXPECT_EQ(w.header()->flagPicture(), "arrowleft.png");
  QTest::mouseMove(tree->viewport(), QPoint(20, 10));
  // Qt does not deliver a move without a held button to a widget that lacks mouse tracking, so the
  // viewport needs tracking for its hint to appear.
  QMouseEvent move(QEvent::MouseMove, QPointF(20, 10), QPointF(20, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(tree->viewport(), &move);
  EXPECT_EQ(w.statusText(), LeagueTreeView::kHint);
}

TEST_F(NavigationUiTest, SelectorFollowsMyLeaguesListNine) {
  LeagueSelector* sel = nav.selector();
  EXPECT_TRUE(sel->isHidden()) << "list 9 is empty by default";
  // The lists count from 0, so list 9 is element 8. Writing to the string tells no widget; the
  // selector changes only at refreshSelector.
  std::string& list = s.lists.vpmyleagues[8];
  list[2] = 'T';             // record 1, England's first division
  // Each record takes four characters and its flag is the third: record r sits at 4 * (r - 1) + 2,
  // so record 1 is at 2 and record 18 at 70.
  list[4 * 17 + 2] = 'T';    // record 18, Germany's
  nav.refreshSelector();
  EXPECT_FALSE(sel->isHidden());
  // The two flagged leagues, with the virtual league added after them as the last item.
  ASSERT_EQ(sel->cmbleague()->count(), 3);
  EXPECT_EQ(sel->cmbleague()->itemText(0), "England Premier League");
  EXPECT_EQ(sel->cmbleague()->itemText(2), "Virtual League");
  EXPECT_EQ(sel->cmbseason()->count(), 26);
  EXPECT_FALSE(sel->cmbleague()->isEditable());

  // Choosing a season applies at once, with the league the list shows.
  sel->cmbseason()->setCurrentIndex(22);  // "Last 3 seasons"
  // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user,
  // so the test emits it itself.
  emit sel->cmbseason()->activated(22);
  EXPECT_EQ(s.selection.vpliga, "0101");
  // A choice of several seasons is stored in the same field as a single one: "Last 3 seasons"
  // becomes "53".
  EXPECT_EQ(s.selection.vpsezon, "53");
  EXPECT_EQ(s.tables.vploc2, 24);
  EXPECT_EQ(pgf->activePage(), PageFrame::Tables);
  EXPECT_EQ(tablesLoads, 1);
  EXPECT_TRUE(w.header()->caption().startsWith("England, Premier League, last 3 seasons"));
  sel->cmbleague()->setCurrentIndex(1);
  emit sel->cmbleague()->activated(1);
  EXPECT_EQ(s.selection.vpliga, "0501");
  EXPECT_EQ(tablesLoads, 2);
  // The button loads again even though league and season are unchanged, unlike a second visit
  // through the toolbar.
  QTest::mouseClick(sel->cmdselect(), Qt::LeftButton);
  EXPECT_EQ(tablesLoads, 3);

  // Hiding the leagues hides the selector; showing them brings it back.
  FrameControls* fc = nav.controls();
  QTest::mouseClick(fc->cmdhide(), Qt::LeftButton);
  EXPECT_TRUE(w.leaguePanel()->isHidden());
  EXPECT_EQ(fc->cmdhide()->text(), "Show leagues");
  QTest::mouseClick(fc->cmdhide(), Qt::LeftButton);
  EXPECT_FALSE(w.leaguePanel()->isHidden());
  EXPECT_FALSE(sel->isHidden());
  // The length stays the same, so each record keeps its place while its flag is cleared.
  list = std::string(list.size(), '0');
  nav.refreshSelector();
  EXPECT_TRUE(sel->isHidden());
}

TEST_F(NavigationUiTest, ToolbarPointerEffects) {
  PictureButton* tables = toolbarButton("cmdTables");
  enter(tables);
  EXPECT_EQ(tables->currentPicture(), "newtables02.png");
  EXPECT_EQ(w.statusText(), tables->hint());
  leave(tables);
  // Leaving a button writes a single blank, not an empty text.
  EXPECT_EQ(w.statusText(), " ");
  EXPECT_EQ(tables->currentPicture(), s.display.vptipmeniu == 2 ? "newtables0102.png" : "newtables01.png");

  // Home hides the tutorial link; Tables shows it again.
  FrameControls* fc = nav.controls();
  QTest::mouseClick(tables, Qt::LeftButton);
  EXPECT_TRUE(fc->hlinktutorials()->isVisibleTo(&w));
  // Pointing at Home is enough to hide the link; no click is needed.
  enter(toolbarButton("cmdHome"));
  EXPECT_FALSE(fc->hlinktutorials()->isVisibleTo(&w));
  leave(toolbarButton("cmdHome"));
  QTest::mouseClick(tables, Qt::LeftButton);
  EXPECT_TRUE(fc->hlinktutorials()->isVisibleTo(&w));
  QTest::mouseClick(toolbarButton("cmdCompare"), Qt::LeftButton);
  EXPECT_FALSE(fc->hlinktutorials()->isVisibleTo(&w));

  // More shows the popup; the pointer on it keeps it; Export hides it.
  MorePopup* popup = nav.popup();
  EXPECT_TRUE(popup->isHidden());
  enter(toolbarButton("cmdmore"));
  EXPECT_FALSE(popup->isHidden());
  // Leaving the More button must not close the popup, or the pointer could never reach it.
  leave(toolbarButton("cmdmore"));
  EXPECT_FALSE(popup->isHidden());
  enter(popup);
  enter(popup->button("cmdupsets"));
  EXPECT_EQ(popup->button("cmdupsets")->currentPicture(), "newupsets02.png");
  // Moving off a button inside the popup keeps it open; only leaving the popup itself closes it.
  leave(popup->button("cmdupsets"));
  EXPECT_FALSE(popup->isHidden());
  leave(popup);
  EXPECT_TRUE(popup->isHidden());
  // Each round opens the popup again through More, so each of the three buttons is shown to close
  // it by itself.
  for (const char* hider : {"cmdReports", "cmdUpdate", "cmdExit"}) {
    enter(toolbarButton("cmdmore"));
    EXPECT_FALSE(popup->isHidden());
    enter(toolbarButton(hider));
    EXPECT_TRUE(popup->isHidden()) << hider;
    leave(toolbarButton(hider));
  }
  // The popup lies inside the window, below the More button.
  enter(toolbarButton("cmdmore"));
  QApplication::processEvents();
  EXPECT_TRUE(w.centralWidget()->rect().contains(popup->geometry()));
  // QRect::bottom() is the last row inside the rectangle, y + height - 1. For a toolbar at 0 with
  // height 60 it is 59, so the popup may start at 58 or lower.
  EXPECT_GE(popup->y(), w.toolbar()->geometry().bottom() - 1);
}

TEST_F(NavigationUiTest, MenuStyleReachesTheToolbarAndThePopup) {
  for (int style : {1, 2}) {
    // The state is set first, since applyMenuStyle takes the style from there. Style 1 gives
    // "newgoals01.png", style 2 "newgoals0102.png".
    s.display.vptipmeniu = style;
    nav.applyMenuStyle();
    const char* suffix = style == 1 ? "01.png" : "0102.png";
    EXPECT_EQ(toolbarButton("cmdgoals")->currentPicture(), QString("newgoals") + suffix);
    EXPECT_EQ(nav.popup()->button("cmdmyleagues")->currentPicture(), QString("newmyleagues") + suffix);
  }
}

TEST_F(NavigationUiTest, HomePagePanelHoverAndButtons) {
  HomePage* home = nav.home();
  EXPECT_EQ(pgf->currentWidget(), home);
  // The panel is hidden at start, Discord too; "<<" shows all of it.
  EXPECT_FALSE(home->sidePanelShown());
  auto* discord = home->findChild<QToolButton*>("imgdiscord");
  ASSERT_TRUE(discord);
  EXPECT_TRUE(discord->isHidden());
  EXPECT_TRUE(home->findChild<QToolButton*>("imgtelegram")->isHidden());
  home->lblshowsoftClick();
  EXPECT_TRUE(home->sidePanelShown());
  EXPECT_FALSE(discord->isHidden());
  EXPECT_TRUE(home->findChild<QToolButton*>("imgtelegram")->isHidden()) << "a link without an address";
  for (int n = 1; n <= 20; ++n) {
    // The number is padded to two digits, so 5 becomes "cmdpe05". All twenty buttons exist and
    // show, but 17 to 20 are disabled.
    auto* b = home->findChild<QPushButton*>(QString("cmdpe%1").arg(n, 2, 10, QChar('0')));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->isEnabled(), n <= 16) << n;
    EXPECT_FALSE(b->isHidden());
  }
  home->lblhidesoftClick();
  EXPECT_FALSE(home->findChild<QPushButton*>("cmdpe05")->isVisibleTo(home));
  EXPECT_TRUE(discord->isHidden());
  // Hiding and showing the panel again must not change which buttons are enabled.
  home->lblshowsoftClick();
  EXPECT_TRUE(home->findChild<QPushButton*>("cmdpe05")->isEnabled());
  EXPECT_FALSE(home->findChild<QPushButton*>("cmdpe17")->isEnabled());

  // Hover colours.
  QPushButton* launcher = home->launcherButtons().at(0);
  enter(launcher);
  // The colour is searched as text in the style sheet, so it must be written exactly so, without
  // blanks after the commas.
  EXPECT_TRUE(launcher->styleSheet().contains("rgb(0,100,100)"));
  leave(launcher);
  EXPECT_TRUE(launcher->styleSheet().contains("rgb(212,208,200)"));
  QToolButton* link = home->linkButtons().at(0);
  enter(link);
  EXPECT_TRUE(link->styleSheet().contains("rgb(80,143,130)"));
  leave(link);
  EXPECT_TRUE(link->styleSheet().contains("rgb(212,208,200)"));
  auto* maker = home->findChild<QLabel*>("lblmaker");
  enter(maker);
  EXPECT_TRUE(maker->styleSheet().contains("rgb(67,137,137)"));
  leave(maker);
  EXPECT_TRUE(maker->styleSheet().contains("rgb(39,80,80)"));

  // The live statistics window once: a second click is refused.
  w.windows().add("frmlivestats", [](QWidget* parent, const ui::WindowArgs&) {
    auto* live = new QWidget(parent);
    live->setObjectName("frmlivestats");
    return live;
  });
  QTest::mouseClick(home->findChild<QToolButton*>("cmdlivestats"), Qt::LeftButton);
  EXPECT_EQ(s.windows.vplivegames, 1);
  QTest::mouseClick(home->findChild<QToolButton*>("cmdlivestats"), Qt::LeftButton);
  EXPECT_EQ(w.windows().openCount("frmlivestats"), 1);
  // Stops the test here when no prompt came, since back() on an empty list is undefined.
  ASSERT_FALSE(lw.prompter.prompts.empty());
  EXPECT_NE(lw.prompter.prompts.back().text.find("Live Games Window is open!"), std::string::npos);
  w.windows().close("frmlivestats");
  // The flag is awaited rather than read at once, so closing may finish in the event loop.
  EXPECT_TRUE(waitFor([&] { return s.windows.vplivegames == 0; }));
}

TEST_F(NavigationUiTest, TranslatedCaptions) {
  // The language must be set before start(), which writes the captions anew.
  s.options.vplangres = "ita";
  nav.start();
  HomePage* home = nav.home();
  EXPECT_EQ(home->findChild<QPushButton*>("cmdPoisson")->text(), "Calcolatore Poisson");
  EXPECT_EQ(home->cmdtoday()->text(), "Suggerimenti per oggi !");
  EXPECT_EQ(home->findChild<QLabel*>("lblseason")->text(), "Stagione 2024/2025");
  EXPECT_EQ(home->lblupdating()->text(), "Aggiornamento quote, attendere....");
  EXPECT_EQ(home->findChild<QPushButton*>("cmdratingmaker")->text(), "Zelkor Rating Maker") << "not translated";
  EXPECT_EQ(nav.controls()->cmdhide()->text(), "Nascondi campionati");
  EXPECT_EQ(w.header()->caption(), "Per iniziare scegli un campionato e una stagione");
  QTest::mouseClick(nav.controls()->cmdextend(), Qt::LeftButton);
  EXPECT_EQ(nav.controls()->cmdextend()->text(), "Riduci");
  // Enlarging the grid has hidden the leagues, so this button now offers to show them.
  EXPECT_EQ(nav.controls()->cmdhide()->text(), "Mostra campionati");
  // A prompt of a page is written as it stands.
  QTest::mouseClick(w.findChild<PictureButton*>("cmdCompare"), Qt::LeftButton);
  EXPECT_EQ(w.header()->caption(), "Just select home and away teams.");
}

TEST_F(NavigationUiTest, EnlargeButtonsShareOneState) {
  FrameControls* fc = nav.controls();
  std::vector<std::string> grid;
  // The hooks refer to locals of this test, while the window belongs to the fixture and lives
  // longer, so nothing may work the grid after the body ends.
  fc->upcoming.grid = [&](bool big, bool wide) { grid.push_back(std::string(big ? "big" : "normal") + (wide ? " wide" : "")); };
  bool pickers = true;
  fc->upcoming.datePickers = [&](bool shown) { pickers = shown; };
  QTest::mouseClick(fc->cmdextend(), Qt::LeftButton);
  EXPECT_EQ(fc->cmdextend()->text(), "Collapse");
  EXPECT_TRUE(s.upcoming.vpupcominggridextended);
  EXPECT_TRUE(w.leaguePanel()->isHidden()) << "the grid takes the tree's room";
  EXPECT_TRUE(pickers);
  // The flag is shared but the captions are not: this click clears the flag, while cmdextend keeps
  // "Collapse". The next click sets the flag again, now in the wide form that also hides the date
  // pickers.
  QTest::mouseClick(fc->cmdextend1(), Qt::LeftButton);
  EXPECT_FALSE(s.upcoming.vpupcominggridextended) << "the other button collapses it";
  EXPECT_EQ(fc->cmdextend()->text(), "Collapse");
  QTest::mouseClick(fc->cmdextend1(), Qt::LeftButton);
  EXPECT_EQ(fc->cmdextend1()->text(), "Collapse <>");
  EXPECT_FALSE(pickers);
  EXPECT_TRUE(w.leaguePanel()->isHidden()) << "kept hidden";
  // Upcoming brings it back to its size.
  QTest::mouseClick(w.findChild<PictureButton*>("cmdPreview"), Qt::LeftButton);
  EXPECT_FALSE(s.upcoming.vpupcominggridextended);
  // Only the first six characters are compared, so "normal" and "normal wide" both pass.
  EXPECT_EQ(grid.back().substr(0, 6), "normal");
  // Showing the leagues resets both captions.
  QTest::mouseClick(fc->cmdextend(), Qt::LeftButton);
  // Showing the leagues resets the captions but leaves the flag set, so the Upcoming button must
  // go by the flag, not the caption, to collapse the grid.
  QTest::mouseClick(fc->cmdhide(), Qt::LeftButton);
  EXPECT_EQ(fc->cmdextend()->text(), "Expand");
  EXPECT_EQ(fc->cmdextend1()->text(), "Expand <>");
  EXPECT_TRUE(s.upcoming.vpupcominggridextended);
  QTest::mouseClick(w.findChild<PictureButton*>("cmdPreview"), Qt::LeftButton);
  EXPECT_FALSE(s.upcoming.vpupcominggridextended) << "collapsed all the same";
}

TEST_F(NavigationUiTest, BackupButtonAndTutorialLink) {
  std::vector<int> sub;
  nav.hooks().settingsSubPage = [&](int n) { sub.push_back(n); };
  QTest::mouseClick(nav.controls()->cmdadd(), Qt::LeftButton);
  // Comparing the whole vector also proves that the hook ran exactly once.
  EXPECT_EQ(sub, std::vector<int>{5});
  EXPECT_EQ(pgf->activePage(), PageFrame::Settings);
  EXPECT_EQ(s.pages.vpbutonactiv, "Settings");
  // The tutorial link opens its address through the context's opener.
  QTest::mouseClick(w.findChild<PictureButton*>("cmdPreview"), Qt::LeftButton);
  // Checked before it is dereferenced below, since there may be no tutorial to point to.
  ASSERT_TRUE(nav.controls()->tutorial());
  EXPECT_EQ(nav.controls()->tutorial()->substr(0, 8), "https://");
}

}  // namespace
}  // namespace zelkor::app::uitest
