// The main window's services that other pages call: the colour refresh of
// the colour-coded grids and the download progress on the Update page.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include "app/ui/netfeatures.h"
#include "app/ui/navigationui.h"
#include "app/ui/updatepanel.h"
#include "appui.h"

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
