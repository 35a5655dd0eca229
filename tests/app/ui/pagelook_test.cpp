// The older pages at the small screen the program is made for, the league
// tree shown beside them: no control of the Upcoming, Statistics, Value
// rating and data export pages is cut across or cut short of its caption
// on first view; what is not in sight lies below in a panel whose scroll
// bar shows that there is more; and the panels a user needs whole (the
// upcoming page's scope lists and highlight tabs, the data export page's
// options and buttons) are whole in sight. With ZK_SHOT_DIR set, each page
// is also saved there as a PNG.

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/ui/framecontrols.h"
#include "app/ui/leaguepanel.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "appui.h"
#include "support/cutcontrols.h"

namespace zelkor::app::uitest {
namespace {

TEST(PageLook, TheOlderPagesShowEveryControlAt1366) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  Navigation& nav = w.navigation().navigation();
  // Each page, and the panels of it that stand whole in sight, scroll bar
  // or not: the upcoming page's scope lists and highlight tabs over its
  // band, the data export page's options and buttons beside its choices.
  const struct {
    const char* name;
    int page;
    std::function<void()> open;
    std::vector<std::function<QWidget*(QWidget*)>> whole;
  } pages[] = {
      {"upcoming",
       PageFrame::Upcoming,
       [&] { nav.cmdPreview(); },
       {[](QWidget* p) { return p->findChild<QWidget*>("Container1"); },
        [](QWidget* p) { return p->findChild<QWidget*>("pghighlight"); }}},
      {"statistics", PageFrame::Stat, [&] { nav.cmdStatistics(); }, {}},
      {"valuerating", PageFrame::RatingV, [&] { nav.cmdRatingV(); }, {}},
      // The toolbar's Export shows the data export page from the home page.
      {"export",
       PageFrame::Reports,
       [&] {
         nav.cmdHome();
         nav.cmdReports();
       },
       {[](QWidget* p) {
         auto* b = p->findChild<QWidget*>("cmdexport");
         return b ? b->parentWidget() : nullptr;
       }}},
  };
  // A window of the whole screen, and a maximised one beside a task bar
  // and under a title bar.
  for (const int height : {768, 768 - 70}) {
    w.resize(1366, height);
    w.show();
    QApplication::processEvents();
    for (const auto& p : pages) {
      SCOPED_TRACE(std::string(p.name) + " " + std::to_string(height));
      p.open();
      if (!w.navigation().controls()->treeShown()) w.navigation().controls()->cmdhideClick();
      QApplication::processEvents();
      ASSERT_TRUE(w.leaguePanel()->isVisible());
      QWidget* page = w.pgfMain()->page(p.page);
      ASSERT_TRUE(page->isVisible());
      keepShot(w, std::string("page-") + p.name + "-1366x" + std::to_string(height));
      for (const std::string& cut : zelkor::testing::cutControls(page)) ADD_FAILURE() << cut;
      for (const auto& panelOf : p.whole) {
        QWidget* panel = panelOf(page);
        ASSERT_NE(panel, nullptr);
        for (const std::string& cut : zelkor::testing::cutControls(panel, true))
          ADD_FAILURE() << panel->objectName().toStdString() << ": " << cut;
        const QRect whole(panel->mapTo(page, QPoint(0, 0)), panel->size());
        const QRect seen = zelkor::testing::seenPart(panel, page);
        EXPECT_EQ(seen.width(), whole.width()) << panel->objectName().toStdString() << " cut across";
        EXPECT_EQ(seen.height(), whole.height()) << panel->objectName().toStdString() << " cut below";
      }
    }
  }
}

}  // namespace
}  // namespace zelkor::app::uitest
