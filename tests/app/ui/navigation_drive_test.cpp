// The main window driven as a user would: every node of the league tree,
// every toolbar button, every button of the home page and of the More
// popup, clicked with the mouse. Windows of subsystems not built yet only
// say so; nothing may fail and nothing may reach the error log.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

#include "app/ui/errorhandler.h"
#include "app/ui/homepage.h"
#include "app/ui/leagueselector.h"
#include "app/ui/leaguetreeview.h"
#include "app/ui/morepopup.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "app/ui/screenchooser.h"
#include "app/ui/selectionheader.h"
#include "app/ui/toolbarbuttons.h"
#include "appui.h"
#include "live/ui/livewindow.h"
#include "support/fakes.h"
#include "data/programstate.h"
#include "tables/worktables.h"

namespace zelkor::app::uitest {
namespace {

using zelkor::testing::RecordingUrls;

class Drive : public ::testing::Test {
 protected:
  void SetUp() override {
    handler = std::make_unique<ErrorHandler>(lw.work());
    handler->install();
    handler->endLoop = [] {};
    handler->onReport = [this](ErrorReportWindow&) { ++reports; };
    w.setErrorHandler(handler.get());
    lw.ctx().services().urls = &urls;
    w.resize(1366, 698);
    w.show();
    QApplication::processEvents();
  }
  void TearDown() override { w.setErrorHandler(nullptr); }

  void click(QWidget* widget) {
    ASSERT_TRUE(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
  }
  void hover(QWidget* widget) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(widget, &e);
  }
  // Clicks a node in its row, its parents opened first; the time until
  // the window has repainted, in milliseconds.
  double clickNode(QTreeWidgetItem* item) {
    LeagueTreeView* tree = w.navigation().tree();
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
    tree->scrollToItem(item);
    QApplication::processEvents();
    const QPoint at = tree->visualItemRect(item).center();
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    w.repaint();
    return double(t.nsecsElapsed()) / 1e6;
  }
  int logRows() {
    auto files = makeRealFiles();
    return Table::open(*files, lw.folder.folders().erori / "erori.dbf", OpenOptions{true, false}).count();
  }
  // The pages and windows of other subsystems speak for themselves (a
  // league the small folder lacks, a server that is not there); what the
  // navigation must never say on a first click is a refusal of a window
  // that is not open.
  void expectNoRefusal() {
    for (const auto& a : lw.prompter.prompts) {
      for (const char* refusal : {"The window is already open!", "The rating form is already opened!",
                                  "The RatingM window is already open!", "Live Games Window is open!"})
        EXPECT_EQ(a.text.find(refusal), std::string::npos) << a.title << ": " << a.text;
    }
  }

  LoadedWindow lw;
  MainWindow& w = lw.window();
  std::unique_ptr<ErrorHandler> handler;
  RecordingUrls urls;
  int reports = 0;
};

TEST_F(Drive, EveryTreeNode) {
  LeagueTreeView* tree = w.navigation().tree();
  std::vector<QTreeWidgetItem*> items;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) items.push_back(*it);
  ASSERT_EQ(items.size(), 605u);
  std::vector<double> ms;
  for (QTreeWidgetItem* item : items) {
    const QString key = LeagueTreeView::keyOf(item);
    const double t = clickNode(item);
    ProgramState& s = lw.ctx().state();
    ASSERT_EQ(s.selection.vpnodselectat, key.toStdString());
    if (key.size() == 7) {
      ms.push_back(t);
      EXPECT_EQ(w.pgfMain()->activePage(), PageFrame::Tables) << key.toStdString();
      EXPECT_EQ(s.selection.vpsezon, key.mid(5).toStdString());
      EXPECT_TRUE(s.selection.vpalegerecorecta);
    } else {
      EXPECT_FALSE(s.selection.vpalegerecorecta);
      EXPECT_TRUE(w.header()->caption().endsWith(", please select a season")) << key.toStdString();
    }
  }
  std::sort(ms.begin(), ms.end());
  std::printf("[ figure   ] tree click to repainted window over %zu season nodes: median %.2f ms, worst %.2f ms\n",
              ms.size(), ms[ms.size() / 2], ms.back());
  EXPECT_FALSE(handler->handled());
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(logRows(), 0);
  expectNoRefusal();
}

// The virtual league as a user reaches it: its root at the foot of the
// tree and its season, then the selector's last item; each opens the
// Tables page on the virtual league's sub-page with its Play button off,
// the standings of its twenty teams shown.
TEST_F(Drive, TheVirtualLeagueFromTheTreeAndTheSelector) {
  LeagueTreeView* tree = w.navigation().tree();
  QTreeWidgetItem* root = tree->topLevelItem(tree->topLevelItemCount() - 1);
  ASSERT_EQ(LeagueTreeView::keyOf(root), "66_1_");
  EXPECT_EQ(root->text(0), "Virtual League");
  EXPECT_FALSE(root->icon(0).isNull()) << "the picture of code 66";
  ASSERT_EQ(root->childCount(), 1);
  auto* pgfView = w.findChild<QTabWidget*>("pgfView");
  auto* play = w.findChild<QPushButton*>("cmdplay");
  ASSERT_TRUE(pgfView && play);
  auto standingsRows = [&] {
    const Table* t = lw.ctx().tables().find(tables::slot::clsgridtables);
    return t ? t->count() : 0;
  };
  auto expectVirtualLeague = [&](const char* how) {
    SCOPED_TRACE(how);
    ProgramState& s = lw.ctx().state();
    EXPECT_EQ(s.selection.vpliga, "6601");
    EXPECT_EQ(s.selection.vpsezon, s.selection.vpsezoncurent);
    EXPECT_EQ(w.pgfMain()->activePage(), PageFrame::Tables);
    EXPECT_EQ(pgfView->currentIndex(), 6) << "sub-page 7, the virtual league";
    EXPECT_FALSE(play->isEnabled());
    EXPECT_EQ(standingsRows(), 20);
    EXPECT_EQ(w.header()->flagPicture(), "66.png");
  };
  clickNode(root->child(0));
  expectVirtualLeague("the tree");

  clickNode(tree->itemOf("01_1_25"));
  EXPECT_EQ(pgfView->currentIndex(), 0);
  lw.ctx().state().lists.vpmyleagues[8][2] = 'T';
  w.navigation().refreshSelector();
  LeagueSelector* sel = w.navigation().selector();
  const int last = sel->cmbleague()->count() - 1;
  ASSERT_EQ(sel->cmbleague()->itemText(last), "Virtual League");
  sel->cmbleague()->setCurrentIndex(last);
  emit sel->cmbleague()->activated(last);
  expectVirtualLeague("the selector");
  EXPECT_FALSE(handler->handled());
  EXPECT_EQ(logRows(), 0);
}

TEST_F(Drive, EveryToolbarHomeAndPopupButton) {
  NavigationUi& nav = w.navigation();
  // The examples' launcher holds `quilp`; where the folder ships none yet,
  // a small layout stands in, so that the launcher opens for real.
  if (!lw.ctx().layouts().find("quilp")) lw.ctx().layouts().add("quilp", Schema{{"codmeci", FieldType::Character, 10, 0}});
  int launcherRuns = 0;
  // The chooser of the private screens answers with a row; the question
  // after it is answered No in the first round and Yes in the second.
  int chooserRuns = 0;
  int trackerRuns = 0;
  int liveRuns = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* c = qobject_cast<ScreenChooser*>(QApplication::activeModalWidget())) {
      ++chooserRuns;
      c->choose(chooserRuns == 1 ? 7 : 17);
    }
    // The bets tracker opens for real; its Return closes it.
    if (QWidget* t = QApplication::activeModalWidget(); t && t->objectName() == "frmportfolio") {
      ++trackerRuns;
      t->close();
    }
    // So do the daily suggestions and the rating maker; closed at once.
    if (QWidget* t = QApplication::activeModalWidget(); t && t->objectName() == "frmtoday") t->close();
    if (QWidget* t = QApplication::activeModalWidget(); t && t->objectName() == "frmrating") t->close();
    // And the alert check, once it has run.
    if (QWidget* t = QApplication::activeModalWidget(); t && t->objectName() == "frmearlyalertcheck") t->close();
    // And the alert window.
    if (QWidget* t = QApplication::activeModalWidget(); t && t->objectName() == "frmearlyalert") t->close();
    // And the goal-timing window, opened on its default result.
    if (QWidget* t = QApplication::activeModalWidget(); t && t->objectName() == "frmgoals") t->close();
    // And the filter screens: the chooser's row 17 and the examples "1" and "6".
    for (const char* name : {"frmvinsal", "frmexample01", "frmexample06"})
      if (QWidget* t = QApplication::activeModalWidget(); t && t->objectName() == name) t->close();
    // And the minute-share and first-goal screens (the example "4").
    for (const char* name : {"frmjuvet", "frmexample04", "frmquilp"})
      if (QWidget* t = QApplication::activeModalWidget(); t && t->objectName() == name) t->close();
    // The expected-total example from the button "5".
    if (QWidget* t = QApplication::activeModalWidget(); t && t->objectName() == "frmexample05") t->close();
    // And the streak and round-by-round examples "3" and "2".
    for (const char* name : {"frmexample02", "frmexample03"})
      if (QWidget* t = QApplication::activeModalWidget(); t && t->objectName() == name) t->close();
    // The live statistics window is modeless: closed (its question
    // answered Yes) once its first refresh is done, so that the next click
    // opens it again.
    auto* live = qobject_cast<live::ui::LiveWindow*>(w.windows().find("frmlivestats"));
    if (live && live->activations() > 0 && !live->busy() && !QApplication::activeModalWidget()) {
      lw.prompter.answers.push_front(true);
      live->close();
      ++liveRuns;
    }
    // And the advanced goals window.
    if (QWidget* t = QApplication::activeModalWidget(); t && t->objectName() == "frmgoalsadv") t->close();
    // The examples' launcher is modeless: closed once it stands.
    if (QWidget* l = w.windows().find("frmsoftondemand"); l && !QApplication::activeModalWidget()) {
      l->close();
      ++launcherRuns;
    }
  });
  closer.start(10);

  for (int round = 0; round < 2; ++round) {
    for (PictureButton* b : nav.buttons()->all()) {
      hover(b);
      click(b);
    }
    lw.prompter.answers = {false};
    click(w.findChild<PictureButton*>("cmdExit"));  // answered No: the program goes on

    click(w.findChild<PictureButton*>("cmdHome"));
    lw.prompter.answers = {round == 1};  // the chooser's question
    HomePage* home = nav.home();
    ASSERT_EQ(w.pgfMain()->currentWidget(), home);
    click(home->findChild<QLabel*>("lblshowsoft"));
    ASSERT_TRUE(home->sidePanelShown());
    for (QPushButton* b : home->findChildren<QPushButton*>())
      if (b->isEnabled() && b->isVisibleTo(home)) click(b);
    for (QToolButton* b : home->findChildren<QToolButton*>())
      if (b->isVisibleTo(home)) click(b);
    click(home->findChild<QLabel*>("Label12"));
    click(home->findChild<QLabel*>("lblhidesoft"));
    EXPECT_FALSE(home->sidePanelShown());

    MorePopup* popup = nav.popup();
    for (PictureButton* b : popup->buttons()) {
      hover(nav.buttons()->button("cmdmore"));
      ASSERT_FALSE(popup->isHidden());
      hover(b);
      click(b);
    }
  }
  closer.stop();

  EXPECT_EQ(chooserRuns, 2);
  EXPECT_GT(trackerRuns, 0);
  EXPECT_GE(liveRuns, 4);  // toolbar and home page, both rounds
  EXPECT_GE(launcherRuns, 2);  // "Details and help here" and "Private exports"
  EXPECT_FALSE(urls.opened.empty());
  for (const std::string& u : urls.opened) EXPECT_EQ(u.substr(0, 8), "https://") << u;
  EXPECT_EQ(lw.quits.size(), 0u);
  EXPECT_FALSE(handler->handled());
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(logRows(), 0);
  // Windows of other subsystems said they are not built (or not part of
  // the program); no flag of a single-copy window stayed up.
  int notBuilt = 0;
  for (const auto& a : lw.prompter.prompts)
    notBuilt += a.text.find("not built yet") != std::string::npos || a.text.find("not available") != std::string::npos;
  // (fewer as the windows land: the examples' launcher and every example
  // screen the home page's buttons open are real now; the numbered buttons
  // of windows outside the program still answer)
  EXPECT_GT(notBuilt, 0);
  expectNoRefusal();
  EXPECT_EQ(lw.ctx().state().windows.vpRatingFormIsOpen, 0);
  EXPECT_EQ(lw.ctx().state().windows.vplivegames, 0);
}

}  // namespace
}  // namespace zelkor::app::uitest
