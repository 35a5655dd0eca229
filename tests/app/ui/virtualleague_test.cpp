// The virtual league (country 66) has a flag wherever a grid shows the
// flags of leagues: the Statistics, Team rating and Value rating grids and
// the team names window, as the Upcoming grid, over the folder's pictures.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/ui/pageframe.h"
#include "appui.h"
#include "rating/ui/ratingpage.h"
#include "settings/ui/teamnameswindow.h"
#include "statistics/ui/statisticspage.h"
#include "ui/flagpictures.h"
#include "ui/gridview.h"
#include "ui/tablemodel.h"
#include "upcoming/ui/upcomingpage.h"
#include "valuerating/ui/valueratingpage.h"

namespace zelkor::app::uitest {
namespace {

template <class P>
zelkor::ui::GridView* gridOf(MainWindow& w, int number) {
  auto* p = dynamic_cast<P*>(w.pgfMain()->page(number));
  return p ? p->grid() : nullptr;
}

TEST(VirtualLeague, EveryGridOfLeagueFlagsHasItsFlag) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  ASSERT_TRUE(lw.ctx().files().find(lw.ctx().folders().flags, "66.png").has_value());
  settings::ui::TeamNamesWindow names(lw.ctx(), &w);
  const std::pair<const char*, zelkor::ui::GridView*> grids[] = {
      {"upcoming", gridOf<upcoming::ui::UpcomingPage>(w, PageFrame::Upcoming)},
      {"statistics", gridOf<statistics::ui::StatisticsPage>(w, PageFrame::Stat)},
      {"rating", gridOf<rating::ui::RatingPage>(w, PageFrame::Rating)},
      {"value rating", gridOf<valuerating::ui::ValueRatingPage>(w, PageFrame::RatingV)},
      {"team names", names.grid()},
  };
  for (const auto& [name, grid] : grids) {
    SCOPED_TRACE(name);
    ASSERT_NE(grid, nullptr);
    int flagColumns = 0;
    for (const zelkor::ui::GridColumn& c : grid->tableModel().columns()) {
      if (!c.flags) continue;
      ++flagColumns;
      EXPECT_NE(c.flags->picture("01"), nullptr);
      EXPECT_NE(c.flags->picture("66"), nullptr);
    }
    EXPECT_GT(flagColumns, 0);
  }
}

}  // namespace
}  // namespace zelkor::app::uitest
