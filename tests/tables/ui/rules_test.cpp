// The page's own rules beside the standings engine: which selections the
// yield, form chart and virtual-league sub-pages refuse, and the market
// help, the cup tabs and the virtual league's tab reached from code.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include "data/programstate.h"
#include "data/release.h"
#include "tables/pagerules.h"
#include "tablesui.h"

namespace zelkor::tables::uitest {
namespace {

struct RefusalCase {
  const char* name;
  const char* country;
  const char* season;
  int position;
  const char* refusal;  // nullptr: accepted
};

TEST(SubPageRefusals, FollowTheSelection) {
  const char* virtualOnly = "This option is not available for the virtual league!";
  const char* currentOnly = "This option is available only for current season!";
  const RefusalCase cases[] = {
      {"yield, current season", "01", "25", subpage::pagyield, nullptr},
      {"form chart, current season", "01", "25", subpage::PagELO, nullptr},
      {"yield, last season", "01", "24", subpage::pagyield, currentOnly},
      {"form chart, last three seasons", "01", "53", subpage::PagELO, currentOnly},
      {"yield, all seasons", "01", "99", subpage::pagyield, currentOnly},
      {"calendar-year country, its own current season", "16", "26", subpage::pagyield, nullptr},
      {"calendar-year country, the other current season", "16", "25", subpage::pagyield, currentOnly},
      {"all countries: yield", "99", "25", subpage::pagyield, nullptr},
      {"all countries: form chart", "99", "25", subpage::PagELO, currentOnly},
      {"virtual league: yield", "66", "25", subpage::pagyield, virtualOnly},
      {"virtual league: form chart", "66", "25", subpage::PagELO, virtualOnly},
      {"virtual league tab, a real league", "01", "25", subpage::Page1,
       "This option is available for the Virtual League only"},
      {"virtual league tab, the virtual league", "66", "25", subpage::Page1, nullptr},
      {"statistic tables never refuse", "66", "99", subpage::pagStatistic, nullptr},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState s;
    s.begin(Date::fromYmd(2025, 3, 1), Release::of(25, 26, 1));
    s.selection.vptara = c.country;
    s.selection.vpsezon = c.season;
    const auto r = subPageRefusal(s, c.position);
    if (!c.refusal) {
      EXPECT_FALSE(r.has_value()) << r->text;
    } else {
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(r->text, c.refusal);
    }
  }
}

TEST(TablesPageControls, MarketHelpCupTabsAndTheVirtualLeaguesTab) {
  StandalonePage p;
  p.selectSeason("0101", "25");
  clickButton(&p.page(), "cmdhelpmarket");
  const auto told = p.prompter.take();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind("Info.: Please note!\n\nSelect the market", 0), 0u) << told[0];

  // Without help buttons the market's "?" goes with the next sub-page switch.
  p.state().options.vphelpbutton = 0;
  auto* tabs = p.page().findChild<QTabWidget*>("pgfView");
  tabs->setCurrentIndex(2);
  EXPECT_FALSE(p.page().findChild<QPushButton*>("cmdhelpmarket")->isVisible());
  tabs->setCurrentIndex(0);
  EXPECT_FALSE(p.page().findChild<QPushButton*>("cmdhelpmarket")->isVisible());

  // A cup: no groups and no form chart.
  p.selectSeason("9001", "25");
  EXPECT_FALSE(tabs->isTabEnabled(subpage::PagGroups - 1));
  EXPECT_FALSE(tabs->isTabEnabled(subpage::PagELO - 1));
  p.selectSeason("0101", "25");
  EXPECT_TRUE(tabs->isTabEnabled(subpage::PagGroups - 1));

  // The virtual league's tab is disabled; the Tables button reaches it.
  EXPECT_FALSE(tabs->isTabEnabled(subpage::Page1 - 1));
  p.selectSeason("6601", "25");
  EXPECT_EQ(p.page().subPage(), subpage::Page1);
  EXPECT_TRUE(p.prompter.take().empty());
}

}  // namespace
}  // namespace zelkor::tables::uitest
