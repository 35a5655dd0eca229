// How the navigation looks at the two screen sizes the program is made
// for: the toolbar, the tree with its selector, the frame controls, the
// home page with its side panel and the More popup, nothing cut off.
// With ZK_SHOT_DIR set, each state is also saved there as a PNG.

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <cstdlib>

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
#include "app/ui/toolbarbuttons.h"
#include "appui.h"
#include "data/programstate.h"

namespace zelkor::app::uitest {
namespace {

// Shown, inside `outer`, and at least as large as it needs to be.
void expectWhole(QWidget* w, QWidget* outer, const std::string& what) {
  ASSERT_TRUE(w) << what;
  EXPECT_TRUE(w->isVisibleTo(outer)) << what;
  const QRect r(w->mapTo(outer, QPoint(0, 0)), w->size());
  EXPECT_TRUE(outer->rect().contains(r)) << what;
  // A button with a caption needs room for its text; anything else its
  // minimum size.
  QString text;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
  if (!text.isEmpty() && !qobject_cast<QToolButton*>(w)) {
    EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(text) + 6) << what;
    EXPECT_GE(w->height(), w->fontMetrics().height() + 4) << what;
    return;
  }
  const QSize need = w->minimumSizeHint();
  EXPECT_GE(w->width(), need.width()) << what;
  EXPECT_GE(w->height(), need.height()) << what;
}

TEST(NavigationLook, BothScreenSizes) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  NavigationUi& nav = w.navigation();
  std::string& list9 = lw.ctx().state().lists.vpmyleagues[8];
  list9[2] = 'T';
  nav.refreshSelector();
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    const std::string tag = std::to_string(size.width());
    SCOPED_TRACE(tag);
    w.resize(size.width(), size.height() - 70);
    w.show();
    QApplication::processEvents();

    // The home page with its side panel.
    nav.navigation().cmdHome();
    nav.home()->lblshowsoftClick();
    QApplication::processEvents();
    for (PictureButton* b : nav.buttons()->all()) expectWhole(b, &w, b->objectName().toStdString());
    expectWhole(w.findChild<QToolButton*>("cmdExit"), &w, "cmdExit");
    for (QWidget* c : {static_cast<QWidget*>(nav.controls()->cmdhide()), static_cast<QWidget*>(nav.controls()->cmdadd()),
                       static_cast<QWidget*>(nav.controls()->cmdextend1())})
      expectWhole(c, &w, c->objectName().toStdString());
    expectWhole(nav.selector()->cmbleague(), &w, "cmbleague");
    expectWhole(nav.selector()->cmdselect(), &w, "cmdselect");
    HomePage* home = nav.home();
    for (QPushButton* b : home->findChildren<QPushButton*>())
      if (b->isVisibleTo(home)) expectWhole(b, home, b->objectName().toStdString());
    for (QToolButton* b : home->findChildren<QToolButton*>())
      if (b->isVisibleTo(home)) expectWhole(b, home, b->objectName().toStdString() + " " + b->text().toStdString());
    for (const char* name : {"lblmaker", "lblseason", "lbltagline", "Label1", "Label12"}) {
      auto* l = home->findChild<QLabel*>(name);
      expectWhole(l, home, name);
      EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << name;
    }
    keepShot(w, "navigation-home-" + tag);

    // A season chosen, the More popup over the page.
    nav.navigation().nodeClick("05_4_24");
    nav.tree()->scrollToItem(nav.tree()->itemOf("05_4_24"));
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(nav.buttons()->button("cmdmore"), &e);
    QApplication::processEvents();
    MorePopup* popup = nav.popup();
    expectWhole(popup, w.centralWidget(), "cntmorebuttons");
    for (PictureButton* b : popup->buttons()) expectWhole(b, popup, b->objectName().toStdString());
    QLabel* caption = w.header()->lblLeagueSelect();
    EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance("Germany, RL Bavaria, season 2023/2024"));
    keepShot(w, "navigation-tree-" + tag);
    popup->hide();
  }
}

}  // namespace
}  // namespace zelkor::app::uitest
