// How the main window, the splash and the error report look at the two
// screen sizes the program is made for: nothing of the frame cut off.
// With ZK_SHOT_DIR set, each is also saved there as a PNG to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <cstdlib>

#include "app/ui/errorreport.h"
#include "app/ui/leaguepanel.h"
#include "app/ui/pageframe.h"
#include "app/ui/selectionheader.h"
#include "app/ui/splash.h"
#include "app/ui/statusarea.h"
#include "appui.h"
#include "ui/page.h"

namespace zelkor::app::uitest {
namespace {

// The widget lies inside `outer` and is not squeezed below its size hint.
void expectWhole(QWidget* w, QWidget* outer, const char* what) {
  ASSERT_TRUE(w) << what;
  const QRect r(w->mapTo(outer, QPoint(0, 0)), w->size());
  EXPECT_TRUE(outer->rect().contains(r)) << what;
  EXPECT_GE(w->height(), w->minimumSizeHint().height()) << what;
}

// Every line of the label's text fits its width, and all lines its height.
void expectTextFits(QLabel* l, const std::string& what) {
  ASSERT_TRUE(l) << what;
  const QStringList lines = l->text().trimmed().split('\n');
  for (const QString& line : lines) EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(line)) << what;
  EXPECT_GE(l->height(), int(lines.size()) * l->fontMetrics().height()) << what;
}

TEST(Look, TheMainWindowAtBothScreenSizes) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    SCOPED_TRACE(size.width());
    // The space a maximised window gets beside a task bar and a title bar.
    w.resize(size.width(), size.height() - 70);
    w.show();
    QApplication::processEvents();
    w.setStatus(" Exit to Windows.");
    QApplication::processEvents();
    expectWhole(w.findChild<QToolButton*>("cmdExit"), &w, "cmdExit");
    expectWhole(w.status(), &w, "status line");
    expectWhole(w.leaguePanel(), &w, "league panel");
    expectWhole(w.pgfMain(), &w, "pages");
    expectTextFits(w.header()->lblLeagueSelect(), "lblLeagueSelect");
    expectTextFits(w.status()->label(), "Label1");
    EXPECT_GE(w.pgfMain()->height(), size.height() / 2);
    keepShot(w, "mainwindow-" + std::to_string(size.width()));
    // The notice of every page that is not built yet reads in full.
    for (int n = 1; n <= PageFrame::kPages; ++n) {
      auto* placeholder = qobject_cast<ui::NotBuiltPage*>(w.pgfMain()->page(n));
      if (!placeholder) continue;
      w.pgfMain()->setActivePage(n);
      QApplication::processEvents();
      expectTextFits(placeholder->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly),
                     std::string(PageFrame::pageName(n)) + " notice");
    }
    w.pgfMain()->setActivePage(PageFrame::Home);
  }
}

TEST(Look, TheSplashAndTheErrorReport) {
  DemoFolder folder;
  Splash splash(folder.folders().imagini / "logozelkor1.png");
  splash.open();
  splash.setProgress("Changing the team name..  12 /   40");
  QApplication::processEvents();
  expectTextFits(splash.progressLabel(), "splash text");
  keepShot(splash, "splash");

  ErrorReport report;
  report.userCode = "0";
  report.when = {Date::fromYmd(2025, 2, 19), 45296000};
  report.error = {1705, "Access to baze/meciuri.dbf is denied", std::string(250, 'x'), "zzafiseazatables", 0};
  report.version = "ZKR 25.02.19.05 _ Setup";
  report.lastUpdate = "unknown";
  auto files = makeRealFiles();
  SystemClock clock;
  zelkor::testing::ScriptedPrompter prompter;
  ErrorReportWindow window(report,
                           "Your data will be put back as they were at the last normal exit. Your data as they "
                           "stood at the error were kept in the folder baze_aside_20250219_123456.",
                           *files, clock, prompter, folder.work(), folder.folders().imagini / "logozelkor.png");
  window.show();
  QApplication::processEvents();
  for (int k = 1; k <= 9; ++k) EXPECT_FALSE(window.line(k).isEmpty());
  expectWhole(window.cmdsend(), &window, "cmdsend");
  expectWhole(window.cmdcancel(), &window, "cmdcancel");
  EXPECT_LE(window.width(), 1366);
  EXPECT_EQ(window.line(5).toStdString(), "5. What command caused the error: " + std::string(200, 'x'));
  EXPECT_LE(window.height(), 768 - 70);
  keepShot(window, "errorreport");
  window.close();
}

}  // namespace
}  // namespace zelkor::app::uitest
