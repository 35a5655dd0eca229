// Every callback by which a page, a page's part, a window or the
// navigation reaches the rest of the program is filled once the main
// window stands: an empty one made an option do nothing (the average
// captions, the virtual teams' list). The lists beside the host structs
// name every member, so a new hook that nothing fills fails here.

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include <string>
#include <vector>

#include "app/frame.h"
#include "app/ui/framecontrols.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/shownrows.h"
#include "app/ui/windows.h"
#include "advancedgoals/ui/viewspanel.h"
#include "alerts/ui/testpage.h"
#include "appui.h"
#include "goals/ui/goalspage.h"
#include "live/ui/livewindow.h"
#include "private/ui/privatehost.h"
#include "rating/ui/ratingfilterspanel.h"
#include "rating/ui/ratingpage.h"
#include "settings/ui/settingspage.h"
#include "statistics/ui/statisticspage.h"
#include "tables/ui/tablespage.h"
#include "ui/gridview.h"
#include "upcoming/ui/alerts/alertstab.h"
#include "upcoming/ui/filters/backtesttab.h"
#include "upcoming/ui/filters/filterstab.h"
#include "upcoming/ui/filters/sidepanels.h"
#include "upcoming/ui/highlight/highlightframe.h"
#include "upcoming/ui/panels/gridactions.h"
#include "upcoming/ui/panels/lastfivebar.h"
#include "upcoming/ui/upcomingpage.h"
#include "upsets/ui/patternfilterspage.h"
#include "valuerating/ui/valueratingpage.h"

namespace zelkor::app::uitest {
namespace {

template <class P>
P& pageOf(MainWindow& w, int number) {
  auto* p = dynamic_cast<P*>(w.pgfMain()->page(number));
  if (!p) throw std::runtime_error("page " + std::to_string(number) + " is not the expected page");
  return *p;
}

// The hooks of part `P` of a window opened by name, read while it stands;
// the window is then closed. Empty when it did not open.
template <class P>
HookStates hooksInWindow(MainWindow& w, const char* name) {
  HookStates states;
  QTimer::singleShot(0, &w, [&w, &states, name] {
    QWidget* window = w.windows().find(name);
    if (!window) return;
    if (const P* part = window->findChild<P*>()) states = hookStates(part->host());
    window->close();
  });
  w.windows().open(name);
  QApplication::processEvents();
  return states;
}

TEST(PageHooks, TheMainWindowFillsEveryHookOfEveryPageHostAndOfTheNavigation) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  auto* settings = &pageOf<settings::ui::SettingsPage>(w, PageFrame::Settings);
  auto* alerts = settings->findChild<upcoming::ui::AlertsTab*>();
  ASSERT_NE(alerts, nullptr);
  auto& up = pageOf<upcoming::ui::UpcomingPage>(w, PageFrame::Upcoming);
  auto& ratingPage = pageOf<rating::ui::RatingPage>(w, PageFrame::Rating);
  ASSERT_TRUE(up.advancedPanel() && up.scopePanel() && up.filtersTab() && up.backtestTab() && up.highlightFrame() &&
              up.lastFive() && ratingPage.filtersPanel());
  const std::vector<std::pair<std::string, HookStates>> hosts = {
      {"PageHooks", hookStates(w.navigation().hooks())},
      {"FrameControls", w.navigation().controls()->hookStates()},
      {"TablesPageHost", hookStates(pageOf<tables::ui::TablesPage>(w, PageFrame::Tables).host())},
      {"GoalsPageHost", hookStates(pageOf<goals::ui::GoalsPage>(w, PageFrame::Goals).host())},
      {"StatisticsPageHost", hookStates(pageOf<statistics::ui::StatisticsPage>(w, PageFrame::Stat).host())},
      {"RatingPageHost", hookStates(ratingPage.host())},
      {"ValueRatingPageHost", hookStates(pageOf<valuerating::ui::ValueRatingPage>(w, PageFrame::RatingV).host())},
      {"PatternFiltersPageHost", hookStates(pageOf<upsets::ui::PatternFiltersPage>(w, PageFrame::Filters).host())},
      {"SettingsPageHost", hookStates(settings->host())},
      {"AlertsTabHost", hookStates(alerts->host())},
      {"UpcomingPage", up.hookStates()},
      {"GridHost", hookStates(up.gridActions().host())},
      {"AgsHost", advancedgoals::hookStates(agsHost(w))},
      // The hosts a page gives its own parts.
      {"SidePanelsHost (advanced)", hookStates(up.advancedPanel()->host())},
      {"SidePanelsHost (scope)", hookStates(up.scopePanel()->host())},
      {"FiltersHost", hookStates(up.filtersTab()->host())},
      {"HighlightHost", hookStates(up.highlightFrame()->host())},
      {"BacktestHost", hookStates(up.backtestTab()->host())},
      {"LastFiveHost", hookStates(up.lastFive()->host())},
      {"RatingFiltersHost", hookStates(ratingPage.filtersPanel()->host())},
      // The windows' hosts: those the main window fills, and those a window
      // gives its own parts.
      {"PrivateHost", hookStates(privateHostOf(w))},
      {"LiveWindowHost", hookStates(liveWindowHostOf(w))},
      {"ViewsHost", hooksInWindow<advancedgoals::ui::ViewsPanel>(w, "frmgoalsadv")},
      {"TestHost", hooksInWindow<alerts::ui::TestPage>(w, "frmearlyalert")},
  };
  std::vector<std::string> empty;
  for (const auto& [host, states] : hosts) {
    EXPECT_FALSE(states.empty()) << host;
    for (const HookState& s : states)
      if (!s.filled) empty.push_back(host + "." + std::string(s.name));
  }
  EXPECT_EQ(empty, std::vector<std::string>{});
}

// "The value is average value" on the Settings page: the upcoming grid's
// columns 49 and 50 follow with their captions, then and after a start.
TEST(PageHooks, TheAverageOptionRelabelsTheUpcomingAverageColumns) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  auto& up = pageOf<upcoming::ui::UpcomingPage>(w, PageFrame::Upcoming);
  auto caption = [&](int number) {
    return up.grid()->model()->headerData(number - 1, Qt::Horizontal).toString().toStdString();
  };
  EXPECT_EQ(caption(49), "%avg");
  w.pgfMain()->showPage(PageFrame::Settings);
  QApplication::processEvents();
  auto* average = w.pgfMain()->page(PageFrame::Settings)->findChild<QRadioButton*>("optavg_2");
  ASSERT_NE(average, nullptr);
  average->click();
  QApplication::processEvents();
  EXPECT_EQ(lw.ctx().state().upcoming.vplavgoption, 2);
  EXPECT_EQ(caption(49), "avg");
  EXPECT_EQ(caption(50), "avg");
  w.pgfMain()->page(PageFrame::Settings)->findChild<QRadioButton*>("optavg_1")->click();
  QApplication::processEvents();
  EXPECT_EQ(caption(49), "%avg");
}

}  // namespace
}  // namespace zelkor::app::uitest
