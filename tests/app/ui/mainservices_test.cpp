// The main window's services that other pages call: the colour refresh of
// the colour-coded grids and the download progress on the Update page.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include "app/ui/netfeatures.h"
#include "app/ui/pageframe.h"
#include "app/ui/shownrows.h"
#include "app/ui/navigationui.h"
#include "app/ui/updatepanel.h"
#include "appui.h"
#include "valuerating/ui/valueratingpage.h"

namespace zelkor::app::uitest {
namespace {

// The Tables page's grids first, the upcoming grid's hook last.
TEST(MainServices, ResetColoursRunsTheUpcomingGridLast) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  PageHooks& hooks = w.navigation().hooks();
  std::vector<std::string> calls;
  ASSERT_TRUE(hooks.tablesColours);
  hooks.tablesColours = [tables = hooks.tablesColours, &calls] {
    tables();
    calls.push_back("tables");
  };
  hooks.upcomingColours = [&calls] { calls.push_back("upcoming"); };
  w.resetColours();
  EXPECT_EQ(calls, (std::vector<std::string>{"tables", "upcoming"}));
}

TEST(MainServices, DownloadProgressOnTheUpdatePage) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  UpdatePanel* panel = w.findChild<UpdatePanel*>();
  ASSERT_NE(panel, nullptr);
  w.showDownloadProgress(7, 100);
  EXPECT_EQ(panel->oleprogressbar()->value(), 7);
  EXPECT_EQ(panel->lblprogress()->text(), "  7%");
  // Nothing below 1% or without a total: the last figures stay.
  w.showDownloadProgress(0, 100);
  w.showDownloadProgress(5, 0);
  EXPECT_EQ(panel->lblprogress()->text(), "  7%");
  w.showDownloadProgress(100, 100);
  EXPECT_EQ(panel->lblprogress()->text(), "100%");
}

}  // namespace
}  // namespace zelkor::app::uitest

namespace zelkor::app::uitest {
namespace {

// The advanced goals engine's host reads the rows the pages show (the
// value-rating page's view here; the upcoming grid's through the same
// function as the toolbar's Export), nothing for another slot.
TEST(MainServices, AdvancedGoalsHostReadsThePagesRows) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  const advancedgoals::AgsHost host = agsHost(w);
  ASSERT_TRUE(host.shownRows);
  const auto rated = host.shownRows(302);
  ASSERT_TRUE(rated);
  EXPECT_EQ(*rated, static_cast<valuerating::ui::ValueRatingPage*>(w.pgfMain()->page(PageFrame::RatingV))->shownRows());
  EXPECT_FALSE(host.shownRows(1));
}

}  // namespace
}  // namespace zelkor::app::uitest
