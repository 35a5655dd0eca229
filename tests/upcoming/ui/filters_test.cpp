// The Filters and Backtest tabs in the real main window over a past
// period: the boxes and their spinners, Apply, Reset and "Reset all
// filters", the saved slots, and grid picks recomputing the backtest.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QTest>
#include <QScrollBar>
#include <QScrollArea>

#include <cstdlib>

#include <algorithm>

#include <map>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/upcominglist.h"
#include "platform/text.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "ui/gridview.h"
#include "upcoming/filters/backtest.h"
#include "upcoming/filters/filterterms.h"
#include "upcoming/grid/restore.h"
#include "upcoming/settings.h"
#include "upcoming/ui/filters/backtesttab.h"
#include "upcoming/ui/filters/filterstab.h"
#include "upcoming/ui/filters/sidepanels.h"
#include "upcoming/ui/panels/gridactions.h"
#include "upcoming/ui/panels/selectedpanel.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_upcoming_ui"));

using ui::FiltersTab;
using ui::UpcomingPage;

class Filters : public ::testing::Test {
 protected:
  Filters() : program("zk-filt", QSize(1366, 768)) {}
  Context& ctx() { return program.window->context(); }
  UpcomingPage& page() {
    return *static_cast<UpcomingPage*>(program.window->pgfMain()->page(app::PageFrame::Upcoming));
  }
  FiltersTab& tab() { return *page().filtersTab(); }
  Table& list() { return ctx().tables().at(slot::meciuriupcoming); }
  // February 2025, every game of it.
  void pastPeriod() {
    program.window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
    PageControls& c = page().controls();
    ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::Dates);
    c.date1 = Date::fromYmd(2025, 2, 1);
    c.date2 = Date::fromYmd(2025, 2, 28);
    page().run(0);
    ASSERT_GT(list().count(), 50);
  }
  int shown() { return int(page().filter().view().rows.size()); }
  int passing(const std::string& term) { return countPassing(list(), term); }
  std::string caption(FilterTab t) { return tab().tabs()->tabText(int(t)).toStdString(); }

  zelkor::testing::ProgramWindow program;
};

TEST_F(Filters, ABoxEnablesItsSpinnersAndApplyFilters) {
  pastPeriod();
  FiltersTab& t = tab();
  EXPECT_FALSE(t.spinner(FilterTab::Place, 0)->isEnabled());
  t.box(FilterTab::Place, 0)->click();
  EXPECT_TRUE(t.spinner(FilterTab::Place, 0)->isEnabled());
  EXPECT_TRUE(t.spinner(FilterTab::Place, 1)->isEnabled());
  EXPECT_FALSE(t.spinner(FilterTab::Place, 2)->isEnabled());
  t.setSpinnerValue(FilterTab::Place, 0, 1);
  t.setSpinnerValue(FilterTab::Place, 1, 5);
  const int before = shown();
  EXPECT_EQ(before, list().count());  // a box alone changes nothing
  t.applyButton(FilterTab::Place)->click();
  const int want = passing("val(place1t) >= 1 AND val(place1t) <= 5");
  EXPECT_EQ(shown(), want);
  EXPECT_EQ(caption(FilterTab::Place), "Place " + numfmt::str(want, 3) + "/" + numfmt::str(list().count(), 3));
  EXPECT_TRUE(t.tabBar()->isBold(0));
  EXPECT_EQ(page().totalGames()->text().toStdString(),
            "Total games: " + numfmt::str(want, 5) + "/" + numfmt::str(list().count(), 5));

  // Another tab's Apply keeps the Place bounds of its own Apply.
  t.setSpinnerValue(FilterTab::Place, 1, 20);
  t.box(FilterTab::Odds, 0)->click();
  t.applyButton(FilterTab::Odds)->click();
  EXPECT_EQ(shown(), passing("val(place1t) >= 1 AND val(place1t) <= 5 AND cotaa >= 1 AND cotaa <= 3"));
  EXPECT_EQ(ctx().state().upcomingFilter.vphomeposition2, 5);

  // Reset keeps the spinner values; the other tabs stay in force.
  t.resetButton(FilterTab::Place)->click();
  EXPECT_FALSE(t.box(FilterTab::Place, 0)->isChecked());
  EXPECT_FALSE(t.spinner(FilterTab::Place, 0)->isEnabled());
  EXPECT_EQ(t.spinnerValue(FilterTab::Place, 1), 20);
  EXPECT_EQ(caption(FilterTab::Place), "Place");
  EXPECT_FALSE(t.tabBar()->isBold(0));
  EXPECT_EQ(shown(), passing("cotaa >= 1 AND cotaa <= 3"));

  // "Reset all filters": every tab plain, every row shown.
  page().resetAllButton()->click();
  EXPECT_EQ(shown(), list().count());
  for (FilterTab f : kAllFilterTabs) EXPECT_EQ(caption(f), std::string(filterTabLayout(f).name));
  EXPECT_EQ(ctx().state().upcomingFilter.vpfiltru, ".t. AND .t. AND .t. AND .t.");
}

TEST_F(Filters, TypedValuesAreHeldToTheTypedLimits) {
  pastPeriod();
  FiltersTab& t = tab();
  t.box(FilterTab::Elo, 0)->click();
  auto* spin = static_cast<QSpinBox*>(t.spinner(FilterTab::Elo, 0));
  spin->setFocus();
  spin->selectAll();
  QTest::keyClicks(spin, "120");
  QTest::keyClick(spin, Qt::Key_Return);
  EXPECT_EQ(spin->value(), 500);
  auto* place = static_cast<QSpinBox*>(t.spinner(FilterTab::Place, 0));
  place->setEnabled(true);
  place->setFocus();
  place->selectAll();
  QTest::keyClicks(place, "0");
  QTest::keyClick(place, Qt::Key_Return);
  EXPECT_EQ(place->value(), 0);  // below the arrows' 1, inside the typed 0
}

TEST_F(Filters, ARunEndsWithTheFilterTabsEmpty) {
  pastPeriod();
  tab().box(FilterTab::Form, 0)->click();
  tab().applyButton(FilterTab::Form)->click();
  ASSERT_NE(ctx().state().upcomingFilter.vpfiltru4, ".t.");
  page().run(0);
  EXPECT_EQ(ctx().state().upcomingFilter.vpfiltru4, ".t.");
  EXPECT_FALSE(tab().box(FilterTab::Form, 0)->isChecked());
  EXPECT_EQ(shown(), list().count());
}

// The drive: boxes of all four tabs, a slot saved and loaded back after
// "Reset all filters", then picks in multi-selection with Auto refresh.
TEST_F(Filters, FiltersDrive) {
  pastPeriod();
  FiltersTab& t = tab();
  t.box(FilterTab::Place, 4)->click();  // round 1-30
  t.setSpinnerValue(FilterTab::Place, 7, 30);
  t.box(FilterTab::Elo, 0)->click();    // home ELO 1000-3000
  t.box(FilterTab::Odds, 3)->click();   // over 3.5 at 1.00-30.00
  t.line(true)->setCurrentIndex(3);
  t.setSpinnerValue(FilterTab::Odds, 7, 30);
  t.box(FilterTab::Form, 1)->click();   // away form -50 to 50
  t.setSpinnerValue(FilterTab::Form, 2, -50);
  t.setSpinnerValue(FilterTab::Form, 3, 50);
  for (FilterTab f : kAllFilterTabs) t.applyButton(f)->click();
  const std::string term = ctx().state().upcomingFilter.vpfiltru;
  const int filtered = shown();
  EXPECT_EQ(filtered, passing(term));
  EXPECT_GT(filtered, 0);

  t.saveSpinner()->setValue(3);
  t.slotName()->setText("  Drive ");
  t.saveButton()->click();
  EXPECT_EQ(program.prompter.toldLines().back(), "Save filter.: The filter has been saved.");
  page().resetAllButton()->click();
  EXPECT_EQ(shown(), list().count());
  t.line(true)->setCurrentIndex(0);
  t.slotName()->setText("");
  t.loadSpinner()->setValue(3);
  EXPECT_EQ(t.slotName()->text(), "Drive");
  t.loadButton()->click();
  EXPECT_EQ(ctx().state().upcomingFilter.vpfiltru, term);
  EXPECT_EQ(shown(), filtered);
  EXPECT_EQ(t.line(true)->currentIndex(), 3);
  EXPECT_TRUE(t.spinner(FilterTab::Odds, 6)->isEnabled());
  EXPECT_FALSE(t.spinner(FilterTab::Odds, 0)->isEnabled());

  // Picks in multi-selection with Auto refresh: the tab follows them.
  ui::BacktestTab& b = *page().backtestTab();
  b.autoRefresh()->click();
  EXPECT_TRUE(ctx().state().upcoming.vpupcomingresultsrefresh);
  b.rows(2)->click();
  ctx().state().upcoming.vpmultiselection = true;
  const auto rows = page().filter().view().rows;
  const int current = rows[1];
  for (int i : {0, 2, 4}) {
    page().grid()->setCurrentRecord(rows[size_t(i)]);
    page().gridActions().click();
  }
  page().grid()->setCurrentRecord(current);
  page().gridActions().click();
  EXPECT_EQ(page().grid()->currentRecord(), current);
  const BacktestResult want = backtest(list(), page().filter().view().rows, b.options());
  EXPECT_EQ(b.games()->text().toStdString(), numfmt::str(want.played, 5));
  EXPECT_EQ(b.value(BacktestMarket::Home)->text().toStdString(),
            backtestRowText(want[BacktestMarket::Home], false));
  EXPECT_EQ(b.withOdds()->text().toStdString(), withOddsText(want));
  EXPECT_EQ(page().filter().text(), "(" + term + ") AND (" + ctx().state().upcomingColumns.vpfiltruhighlight + ")")
      << "the installed filter is as before";
  EXPECT_TRUE(ctx().tables().find(750) == nullptr);

  page().pgf2()->setCurrentIndex(3);
  QApplication::processEvents();
  page().grab().save("/tmp/zk-filt-backtest.png");
  page().pgf2()->setCurrentIndex(2);
  QApplication::processEvents();
  page().grab().save("/tmp/zk-filt-filters.png");
}

TEST_F(Filters, TheBacktestLeagueListAndSpinnerMoveTogether) {
  pastPeriod();
  ui::BacktestTab& b = *page().backtestTab();
  const int count = b.leagues()->count();
  EXPECT_EQ(b.leagueSpinner()->maximum(), count);
  b.leagueSpinner()->setValue(5);
  EXPECT_EQ(b.leagues()->currentIndex(), 4);
  EXPECT_FALSE(b.options().league.empty());
  b.lowerBlock()->setCurrentIndex(1);
  emit b.lowerBlock()->activated(1);
  EXPECT_EQ(b.title(BacktestMarket::Over05)->text(), "H ScF");
  EXPECT_TRUE(b.title(BacktestMarket::Over15)->isHidden());
}

// The side tabs: "Refresh on click", the Alerts tab by "Show only my
// alerts", its alert number, and the automatic run.
TEST_F(Filters, SideTabs) {
  pastPeriod();
  ui::SelectedPanel& sel = *page().selectedPanel();
  page().chooseCurrent();
  program.prompter.prompts.clear();
  sel.refresh()->click();  // unticked
  EXPECT_EQ(program.prompter.toldLines(),
            std::vector<std::string>{"Info.: The profit will not be calculated when click on game in the table."});
  EXPECT_EQ(sel.totalGames()->text(), "");
  EXPECT_EQ(sel.elo()->text(), "0/0");
  program.prompter.prompts.clear();
  sel.refresh()->click();  // ticked
  EXPECT_EQ(program.prompter.toldLines(),
            std::vector<std::string>{"Info.: The profit will be calculated automatically when click on game in the "
                                     "table.\nIt may take few seconds."});
  EXPECT_EQ(sel.totalGames()->text(), "");  // nothing computed yet

  ui::AdvancedPanel& adv = *page().advancedPanel();
  QTabWidget& pgf2 = *page().pgf2();
  EXPECT_FALSE(pgf2.isTabEnabled(1));
  adv.myAlerts()->click();
  EXPECT_TRUE(pgf2.isTabEnabled(1));
  EXPECT_EQ(pgf2.currentIndex(), 1);
  EXPECT_EQ(page().controls().myAlerts, 1);
  const int runs = page().startRuns();
  adv.myAlerts()->click();
  EXPECT_FALSE(pgf2.isTabEnabled(1));
  EXPECT_EQ(pgf2.currentIndex(), 0);
  EXPECT_EQ(page().startRuns(), runs);  // no automatic recalculation

  // The scope: its caption on the alerts switch, and a focus that keeps
  // the chosen item.
  ui::ScopePanel& scope = *page().scopePanel();
  scope.scope()->setCurrentIndex(30);
  scope.scopeChosen(31);
  EXPECT_EQ(adv.myAlerts()->text(), "Show only my alerts from this league");
  EXPECT_EQ(page().controls().leagueSelector, 31);
  const QString chosen = scope.scope()->currentText();
  scope.rebuildLists();
  EXPECT_EQ(scope.scope()->currentText(), chosen);
  EXPECT_EQ(scope.scope()->count(), 120);
  EXPECT_EQ(scope.exclusion()->count(), 108);
  // "Selected league" takes the current game's league.
  const int rec = page().filter().view().rows.at(2);
  page().grid()->setCurrentRecord(rec);
  scope.scopeChosen(3);
  EXPECT_EQ(ctx().state().selection.vptara + ctx().state().selection.vpcampionat,
            list().str(list().field("codmeci"), rec).substr(0, 4));
  // The advanced stats: column 18 and the mask.
  scope.advancedStatsChosen(2);
  EXPECT_FALSE(page().grid()->isColumnHidden(17));
  EXPECT_EQ(ctx().state().upcoming.vphidecolumns[11], '1');
  scope.advancedStatsChosen(1);
  EXPECT_TRUE(page().grid()->isColumnHidden(17));

  // A last-N row: Apply, then a change of N turns it off again.
  adv.applyClicked(true);
  EXPECT_EQ(adv.row(true).apply->text(), "Remove filter");
  adv.row(true).games->setValue(5);
  EXPECT_EQ(adv.row(true).apply->text(), "Apply filter");
  EXPECT_EQ(ctx().state().upcoming.vpfiltruupcoming[18], 5);
  program.prompter.prompts.clear();
  emit adv.row(false).venue->activated(2);
  ASSERT_EQ(program.prompter.toldLines().size(), 1u);
  EXPECT_NE(program.prompter.toldLines()[0].find("venue selection on the right panel"), std::string::npos);

  // With automatic recalculation the switch runs the engine.
  ctx().state().upcoming.vpupcomingrefresh = 1;
  adv.myAlerts()->click();
  EXPECT_EQ(page().startRuns(), runs + 1);
  ctx().state().upcoming.vpupcomingrefresh = 2;
}

// The exclusion selector picked by the user: a league's line leaves that
// league out of the next run, and the rebuilt list keeps the choice.
TEST_F(Filters, TheExclusionSelectorLeavesALeagueOut) {
  pastPeriod();
  // The league with the most games of the period, and its line: the
  // leagues follow the 18 fixed lines in the league table's order.
  std::map<std::string, int> games;
  for (int rec : list().rows()) ++games[list().str(list().field("codmeci"), rec).substr(0, 4)];
  const auto most = std::max_element(games.begin(), games.end(), [](auto& a, auto& b) { return a.second < b.second; });
  const Table& leagues = ctx().tables().at(zelkor::slot::campionate);
  int line = 0, k = 0;
  leagues.forEach([&](int r) {
    ++k;
    if (std::string(text::trim(leagues.raw(leagues.field("cod"), r))) == most->first) line = 18 + k;
  });
  ASSERT_GT(line, 18);

  ui::ScopePanel& scope = *page().scopePanel();
  // The scope list's separators (positions 2 and 4) cannot be chosen.
  for (int position : {2, 4})
    EXPECT_FALSE(scope.scope()->model()->flags(scope.scope()->model()->index(position - 1, 0)) & Qt::ItemIsEnabled);
  QComboBox& ex = *scope.exclusion();
  ex.showPopup();  // rebuilt as it opens
  QAbstractItemView* view = ex.view();
  const QModelIndex item = ex.model()->index(line - 1, 0);
  view->scrollTo(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
  QApplication::processEvents();
  EXPECT_EQ(ex.currentIndex(), line - 1);
  EXPECT_EQ(page().controls().exclusion, line);

  const int before = list().count();
  page().run(0);
  EXPECT_EQ(list().count(), before - most->second);
  for (int rec : list().rows()) EXPECT_NE(list().str(list().field("codmeci"), rec).substr(0, 4), most->first);
  EXPECT_EQ(ex.currentIndex(), line - 1) << "the run rebuilt the list around the choice";
}

// Both "Manage" buttons open the Settings page.
TEST_F(Filters, ManageOpensTheSettingsPage) {
  pastPeriod();
  for (QPushButton* manage : {page().scopePanel()->manage(), page().advancedPanel()->manage()}) {
    program.window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
    ASSERT_EQ(program.window->pgfMain()->activePage(), app::PageFrame::Upcoming);
    manage->click();
    QApplication::processEvents();
    EXPECT_EQ(program.window->pgfMain()->activePage(), app::PageFrame::Settings) << manage->text().toStdString();
  }
}

// The first visit puts the last-N rows, the advanced stats and the scope
// into the state the saved elements describe.
TEST_F(Filters, TheFirstVisitRestoresTheSidePanels) {
  auto& e = ctx().state().upcoming.vpfiltruupcoming;
  e[15] = 2;   // home: "not"
  e[16] = 3;   // home: the third outcome
  e[17] = 2;   // home venue "Away"
  e[18] = 7;   // home: last 7 games
  e[21] = 3;   // away venue "H+A"
  e[22] = 12;  // away: last 12 games
  e[23] = 4;   // advanced stats "HT/FT results"
  e[24] = 5;   // scope position 5
  e[25] = 2;   // the home row applied: its button removes
  e[26] = 1;   // the away row not
  program.window->navigation().navigation().cmdPreview();
  QApplication::processEvents();
  ui::AdvancedPanel& adv = *page().advancedPanel();
  ui::ScopePanel& scope = *page().scopePanel();
  EXPECT_EQ(adv.row(true).yes->currentIndex(), 1);
  EXPECT_EQ(adv.row(true).won->currentIndex(), 2);
  EXPECT_EQ(adv.row(true).venue->currentText(), "Away");
  EXPECT_EQ(adv.row(true).games->value(), 7);
  EXPECT_EQ(adv.row(false).venue->currentText(), "H+A");
  EXPECT_EQ(adv.row(false).games->value(), 12);
  EXPECT_EQ(adv.row(true).apply->text().toStdString(), kRemoveFilter);
  EXPECT_EQ(adv.row(false).apply->text().toStdString(), kApplyFilter);
  EXPECT_EQ(scope.advancedStats()->currentText(), "HT/FT results");
  EXPECT_EQ(scope.scope()->currentIndex(), 4);
  EXPECT_EQ(scope.scope()->count(), 120);
}

// The band's tabs and the scope panel at both screen sizes: the grid keeps
// most of the page, the Filters tab needs no sideways scroll. With
// ZK_SHOT_DIR set, each tab and the scope panel are saved there as PNGs.
TEST_F(Filters, TheTabsFitBothScreens) {
  pastPeriod();
  page().advancedPanel()->myAlerts()->click();  // the Alerts tab enabled
  QTabWidget& band = *page().pgf2();
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    program.window->resize(size);
    QApplication::processEvents();
    for (int shown : {0, 1, 2}) {
      band.setCurrentIndex(shown);
      QApplication::processEvents();
      if (const char* dir = std::getenv("ZK_SHOT_DIR")) {
        const QString name = QString(dir) + "/band-" + QString::number(shown) + "-" + QString::number(size.width());
        band.grab().save(name + ".png");
        if (shown == 2)
          for (int inner = 1; inner < 4; ++inner) {
            tab().tabs()->setCurrentIndex(inner);
            QApplication::processEvents();
            band.grab().save(name + "-" + QString::number(inner) + ".png");
          }
        tab().tabs()->setCurrentIndex(0);
        page().scopePanel()->parentWidget()->parentWidget()->grab().save(name + "-scope.png");
      }
    }
    EXPECT_GT(page().grid()->height(), page().height() / 2) << size.width();
    // The Filters tab and its saved slots show side by side: they scroll
    // only up and down.
    band.setCurrentIndex(2);
    QApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(tab().parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << size.width();
  }
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
