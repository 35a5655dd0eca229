// The main window over a small generated folder: what the load step leaves
// in the slots and the frame, the fifteen pages, the status line and the
// long-run progress with Esc, and the grid model over a loaded table.

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QThread>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include "app/ui/leaguepanel.h"
#include "app/ui/pageframe.h"
#include "app/ui/selectionheader.h"
#include "app/ui/statusarea.h"
#include "app/ui/toolbar.h"
#include "appui.h"
#include "data/coretables.h"
#include "data/slots.h"
#include "ui/page.h"
#include "ui/tablemodel.h"

namespace zelkor::app::uitest {
namespace {

TEST(MainWindow, LoadsTheFolderIntoItsSlotsAndFrame) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  EXPECT_EQ(w.windowTitle(), "ZKR 25.02.19.05 _ Setup");
  EXPECT_EQ(w.objectName(), "FRMZELKOR0");
  EXPECT_EQ(lw.ctx().state().display.vpsoftwareversion, "ZKR 25.02.19.05 _ Setup");

  // Every slot as the map says: open, or reserved for its owner; the
  // current-season copy holds the current season's matches.
  TableStore& st = lw.ctx().tables();
  for (const SlotEntry& s : slotMap()) {
    SCOPED_TRACE(s.slot);
    if (s.start == StartAction::None) {
      EXPECT_FALSE(st.isOpen(s.slot));
    } else if (!st.isOpen(s.slot)) {
      EXPECT_EQ(st.slotName(s.slot), s.table);
      EXPECT_FALSE(s.shipped);
    }
  }
  const Table& m = st.at(slot::meciuri);
  EXPECT_GT(m.count(), 1000);
  const Release r = releaseOf(lw.ctx().state());
  const Field cod = m.field("codmeci"), sez = m.field("sezonul");
  const int current = m.countIf([&](int rec) { return inCurrentSeason(r, m.raw(cod, rec), m.str(sez, rec)); });
  EXPECT_GT(current, 0);
  EXPECT_EQ(st.at(slot::meciuricrt).count(), current);

  // The frame: page 1 in front, fifteen named pages, an empty status line.
  PageFrame* f = w.pgfMain();
  EXPECT_EQ(f->activePage(), 1);
  EXPECT_EQ(f->currentWidget()->objectName(), "pagHome");
  ASSERT_EQ(f->count(), PageFrame::kPages);
  const char* names[] = {"pagHome", "pagTables", "pagH2h", "pagUpcoming", "pagStat",
                         "pagRating", "pagPlayers", "pagReports", "pagUpdates", "pagSettings",
                         "pagwc", "pagGoals", "pagUpsets", "pagfilters", "PagRatingV"};
  // The home, Tables, head-to-head, Upcoming, Statistics, Team rating,
  // data export, Goals, Updates, Settings, upsets, pattern-filters and value
  // rating pages are built; every other page is
  // the placeholder that names its module and says so.
  for (int n = 1; n <= PageFrame::kPages; ++n) {
    SCOPED_TRACE(names[n - 1]);
    EXPECT_EQ(f->widget(n - 1)->objectName(), names[n - 1]);
    EXPECT_EQ(f->page(names[n - 1]), f->page(n));
    auto* placeholder = qobject_cast<ui::NotBuiltPage*>(f->page(n));
    if (n == PageFrame::Home || n == PageFrame::Tables || n == PageFrame::H2h ||
        n == PageFrame::Upcoming ||
        n == PageFrame::Stat ||
        n == PageFrame::Rating ||
        n == PageFrame::Reports ||
        n == PageFrame::Goals ||
        n == PageFrame::Updates ||
        n == PageFrame::Settings ||
        n == PageFrame::Upsets ||
        n == PageFrame::Filters || n == PageFrame::RatingV) {
      EXPECT_FALSE(placeholder);
      continue;
    }
    ASSERT_TRUE(placeholder);
    // Its own notice.
    const QString notice = QString(PageFrame::moduleTitle(n)) + "\n\nThis page is not built yet.";
    const QList<QLabel*> own = placeholder->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(std::count_if(own.begin(), own.end(), [&](QLabel* l) { return l->text() == notice; }), 1);
  }
  EXPECT_EQ(w.statusText(), "");
  EXPECT_EQ(w.status()->bar()->value(), 0);
  EXPECT_EQ(w.header()->caption(), "In order to begin select a league  and a season ");
  EXPECT_EQ(w.header()->flagPicture(), "arrowleft.png");
  EXPECT_FALSE(w.header()->imgFlagSelect()->pixmap().isNull());
  EXPECT_TRUE(w.findChild<QToolButton*>("cmdExit"));
  EXPECT_TRUE(w.findChild<QLabel*>("Label1"));
  EXPECT_TRUE(w.findChild<QProgressBar*>("Oleprogressbar"));
  EXPECT_TRUE(w.findChild<QFrame*>("cntMain"));
}

// A page that counts its computations.
class CountingPage : public ui::Page {
 public:
  using ui::Page::Page;
  int computed = 0;

 protected:
  void compute() override { ++computed; }
};

TEST(MainWindow, PagesComeToTheFrontByNumberOrByThemselves) {
  LoadedWindow lw;
  PageFrame* f = lw.window().pgfMain();
  f->setActivePage(12);
  ui::Page* byNumber = qobject_cast<ui::Page*>(f->currentWidget());
  f->setActivePage(1);
  f->bringToFront(f->page("pagGoals"));
  EXPECT_EQ(f->currentWidget(), byNumber);
  EXPECT_EQ(f->activePage(), 12);

  // A subsystem's page takes the place and name of the placeholder; its
  // button's way runs the visit and the loader.
  auto* tables = new CountingPage(ui::Page::Refresh::WhenStale);
  f->install(PageFrame::Tables, tables);
  int loaded = 0;
  f->setLoader(PageFrame::Tables, [&] { ++loaded; });
  EXPECT_EQ(f->page("pagTables"), tables);
  EXPECT_EQ(tables->objectName(), "pagTables");
  f->showPage(PageFrame::Tables);
  f->showPage(PageFrame::Tables);
  EXPECT_EQ(f->currentWidget(), tables);
  EXPECT_EQ(tables->computed, 1);
  EXPECT_EQ(loaded, 2);
  tables->markStale();
  f->showPage(PageFrame::Tables);
  EXPECT_EQ(tables->computed, 2);
  EXPECT_THROW(f->setActivePage(16), Failure);
}

TEST(MainWindow, TheExitButtonHintsInTheStatusLine) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  QToolButton* exit = w.findChild<QToolButton*>("cmdExit");
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QCoreApplication::sendEvent(exit, &enter);
  EXPECT_EQ(w.statusText(), " Exit to Windows.");
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(exit, &leave);
  EXPECT_EQ(w.statusText(), " ");
  // The bare background empties it.
  QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w.centralWidget(), &move);
  EXPECT_EQ(w.statusText(), "");
}

// A loop as the pages' computations write it, over the window's LongRun:
// Esc pressed before pass `escAt`; the passes done.
int runWithEsc(LoadedWindow& lw, int total, int escAt) {
  MainWindow& w = lw.window();
  w.show();
  QCoreApplication::processEvents();
  Progress& p = lw.ctx().progress();
  lw.window().longRun().setPollInterval(0);
  ProgressRun run(p, total);
  int done = 0;
  for (int i = 1; i <= total; ++i) {
    if (i == escAt) {
      QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
      QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    }
    if (!p.keepGoing()) break;
    p.status("Processing game no " + std::to_string(i) + " out of " + std::to_string(total) +
             ". Press ESC to cancel!");
    p.step(i);
    ++done;
    QThread::msleep(1);
  }
  return done;
}

TEST(MainWindow, EscDuringALongRunAsksAndStopsOnYes) {
  LoadedWindow lw;
  lw.prompter.answers = {true};
  const int done = runWithEsc(lw, 50, 10);
  EXPECT_LT(done, 50);
  EXPECT_GE(done, 9);
  ASSERT_EQ(lw.prompter.questions(), 1);
  EXPECT_EQ(lw.prompter.prompts.back().title, "Are you sure?");
  EXPECT_EQ(lw.prompter.prompts.back().text, "Are you sure you want to stop the process?");
  EXPECT_EQ(lw.window().status()->bar()->value(), 0);
}

TEST(MainWindow, EscAnsweredNoGoesOnAndWithConfirmationsOffStopsAtOnce) {
  {
    LoadedWindow lw;
    lw.prompter.answers = {false};
    EXPECT_EQ(runWithEsc(lw, 40, 10), 40);
    EXPECT_EQ(lw.prompter.questions(), 1);
    EXPECT_TRUE(lw.window().statusText().startsWith("Processing game no 40 out of 40"));
  }
  {
    LoadedWindow lw;
    lw.ctx().state().options.vphelpconfirm = 1;
    EXPECT_LT(runWithEsc(lw, 40, 10), 40);
    EXPECT_EQ(lw.prompter.questions(), 0);
  }
}

TEST(MainWindow, TheGridModelPassesQtsModelTesterOverTheMatches) {
  LoadedWindow lw;
  const Table& m = lw.ctx().tables().at(slot::meciuri);
  ui::TableModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  std::vector<ui::GridColumn> columns;
  for (const char* f : {"codmeci", "txtechipa1", "txtechipa2", "scor1", "scor2", "datameci"}) {
    ui::GridColumn c;
    c.field = f;
    c.caption = f;
    columns.push_back(c);
  }
  model.setColumns(columns);
  model.bind(m);
  EXPECT_EQ(model.rowCount(), m.count());
  EXPECT_EQ(model.data(model.index(0, 0)).toString().toStdString(), m.str(m.field("codmeci"), 1));
  model.unbind();
  EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace zelkor::app::uitest
