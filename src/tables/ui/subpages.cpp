// Switching the sub-pages of `pgfView`: which page-level elements each one
// shows, which pair of grids stands in front, and what it computes.

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "data/programstate.h"
#include "tables/ui/formchartpanel.h"
#include "tables/ui/groupspanel.h"
#include "tables/ui/morestatistics.h"
#include "tables/ui/statisticpanel.h"
#include "tables/ui/tablespage.h"
#include "tables/ui/virtualleaguepanel.h"
#include "tables/ui/yieldpanel.h"

namespace zelkor::tables::ui {

// Positions count from 1, the tab widget's indexes from 0. Without a current tab the index is -1
// and the position 0, which matches no sub-page.
int TablesPage::subPage() const { return pgfView_->currentIndex() + 1; }

// From code: the tab shows and its handler does not run. A tab that really
// changes gets the layout of its column (without computing), so the tab
// and the grids in front agree.
void TablesPage::setSubPage(int position) {
  if (position < 1 || position > 7) return;
  // Has to be read before the tab is set; afterwards the two positions would be equal.
  const bool changed = position != subPage();
  // setCurrentIndex() signals the change before it returns. The flag makes tabChosen() ignore that
  // signal, so no calculation starts.
  settingTab_ = true;
  pgfView_->setCurrentIndex(position - 1);
  settingTab_ = false;
  // The Tables button's way to the virtual league: a list to play comes
  // only from Show the next round(s).
  if (position == subpage::Page1) Page1_->disablePlay();
  if (!changed) return;
  // Only the sub-pages with a grid pair get a layout here. For yield, form chart and virtual
  // league the grid area stays as it is.
  switch (position) {
    case subpage::pagNormal:
    case subpage::pagmorestatistic:
      showOverlay(Front::Chart, false);
      showOverlay(Front::Yield, false);
      showMarketControls(true, position == subpage::pagNormal);
      showExtendButton(true);
      bringToFront(Front::Standings);
      break;
    case subpage::pagStatistic:
    case subpage::PagGroups:
      showOverlay(Front::Chart, false);
      showOverlay(Front::Yield, false);
      showMarketControls(false, false);
      collapseAndHideExtend();
      bringToFront(position == subpage::pagStatistic ? Front::Statistic : Front::Groups);
      break;
    default:
      break;
  }
}

void TablesPage::tabChosen(int index) {
  if (settingTab_) return;
  subPageChosen(index + 1);
}

// Unlike setSubPage(), this lays the sub-page out and also computes what it shows.
void TablesPage::subPageChosen(int position) {
  switch (position) {
    case subpage::pagNormal: showNormalTables(); break;
    case subpage::pagStatistic: showStatisticTables(); break;
    case subpage::pagmorestatistic: showMoreStatistics(); break;
    case subpage::PagGroups: showGroups(); break;
    case subpage::pagyield: showYield(); break;
    case subpage::PagELO: showFormChart(); break;
    case subpage::Page1: showVirtualLeague(); break;
    default: break;
  }
}

void TablesPage::showNormalTables() {
  showOverlay(Front::Chart, false);
  showOverlay(Front::Yield, false);
  cntelodifference_->hide();
  showMarketControls(true, true);
  // Plain goal standings again.
  ctx_.state().tables.vp3filtru1 = 1;
  setScoreHeaders(ScoreHeaders::FinalHalf);
  showSelectionCaption();
  bringToFront(Front::Standings);
  showExtendButton(true);
  // Runs last, so the standings already stand in front while the long run lets paints through.
  refreshStandings();
}

void TablesPage::showStatisticTables() {
  showOverlay(Front::Chart, false);
  showOverlay(Front::Yield, false);
  cntelodifference_->hide();
  showMarketControls(false, false);
  collapseAndHideExtend();
  showSelectionCaption();
  bringToFront(Front::Statistic);
  pagStatistic_->refresh();
}

void TablesPage::showMoreStatistics() {
  showOverlay(Front::Chart, false);
  showOverlay(Front::Yield, false);
  cntelodifference_->hide();
  showMarketControls(true, false);
  // Must precede refreshStandings(), whose options() asks this panel for the expected results.
  pagmorestatistic_->showState(ctx_.state());
  showSelectionCaption();
  bringToFront(Front::Standings);
  showExtendButton(true);
  refreshStandings();
}

void TablesPage::showGroups() {
  showOverlay(Front::Chart, false);
  showOverlay(Front::Yield, false);
  cntelodifference_->hide();
  showMarketControls(false, false);
  showSelectionCaption();
  bringToFront(Front::Groups);
  collapseAndHideExtend();
  PagGroups_->showGroups();
  PagGroups_->refresh();
}

void TablesPage::showYield() {
  showOverlay(Front::Chart, false);
  cntelodifference_->hide();
  showMarketControls(false, false);
  // After a refusal Normal tables are already shown, so going on would lay the yield over them.
  if (refuse(subpage::pagyield)) return;
  showOverlay(Front::Yield, true);
  collapseAndHideExtend();
  auto& sel = ctx_.state().selection;
  sel.vpliga = sel.vptara + sel.vpcampionat;
  pagyield_->calculate();
}

// The yield overlay is not switched off here; the chart simply covers it, because showGridArea()
// ranks the chart first.
void TablesPage::showFormChart() {
  cntelodifference_->hide();
  showMarketControls(false, false);
  if (refuse(subpage::PagELO)) return;
  showOverlay(Front::Chart, true);
  collapseAndHideExtend();
  PagELO_->open();
}

// The result is not needed: there is nothing to compute, and without a refusal the grid area keeps
// what it shows.
void TablesPage::showVirtualLeague() { refuse(subpage::Page1); }

// A refusal ends on fresh standings of Normal tables.
bool TablesPage::refuse(int position) {
  const auto refusal = subPageRefusal(ctx_.state(), position);
  if (!refusal) return false;
  ctx_.prompter().tell(refusal->icon, refusal->title, refusal->text);
  // This moves the tab without running its handler, so the standings are computed by the explicit
  // call that follows.
  setSubPage(subpage::pagNormal);
  showNormalTables();
  return true;
}

// ---- page-level elements ----

void TablesPage::bringToFront(Front pair) {
  // Under an open overlay the pair is only remembered and appears once the overlays are off.
  pairInFront_ = pair;
  showGridArea();
}

void TablesPage::showOverlay(Front overlay, bool shown) {
  if (overlay == Front::Chart) chartShown_ = shown;
  if (overlay == Front::Yield) yieldShown_ = shown;
  showGridArea();
}

// The chart stands over the yield, and both over the pair in front.
void TablesPage::showGridArea() {
  const Front f = chartShown_ ? Front::Chart : yieldShown_ ? Front::Yield : pairInFront_;
  // The values of Front serve as page indexes, so their order must match the pages of the stack.
  gridArea_->setCurrentIndex(int(f));
}

void TablesPage::showMarketControls(bool market, bool gamesFilter) {
  cmbmarket_->setVisible(market);
  // The help button needs both the market list in view and the user's option for help buttons.
  cmdhelpmarket_->setVisible(market && ctx_.state().options.vphelpbutton == 1);
  optfilterBox_->setVisible(gamesFilter);
}

void TablesPage::collapseAndHideExtend() {
  // The toggle works both ways, so it may only run on an expanded grid; a collapsed one would
  // open.
  if (gridExtended()) toggleGridWidth();
  showExtendButton(false);
}

void TablesPage::standardLayout() {
  showOverlay(Front::Chart, false);
  showOverlay(Front::Yield, false);
  // Written directly, not toggled, so the grid ends up collapsed from either state. The caption
  // and the widths therefore have to be renewed by hand.
  ctx_.state().tables.vptablesgridextended = false;
  cmdextend_->setText("Expand grid >>>");
  showExtendButton(true);
  applyGridWidths();
}

void TablesPage::hideEloChart() { showOverlay(Front::Chart, false); }

}  // namespace zelkor::tables::ui
