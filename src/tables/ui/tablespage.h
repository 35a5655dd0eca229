#pragma once
// The Tables page `pagTables` of the main window: the sub-page frame
// `pgfView` with the option controls of each view, and on the page itself
// the standings grid `grdTableMain` beside the games grid `grdmeciurimain`
// (or the statistic or group pair of grids, statisticpanel.h and
// groupspanel.h), the market list, the games filter, "Show statistics",
// the grid-width button and the ELO-difference spinner.
//
// Every option control follows one convention: a value already in force
// does nothing; without a complete selection the warning "Select the
// league and the season first" (title "Help") changes nothing; otherwise
// the value is stored, the marks and the caption are refreshed and the
// view is computed again. The computations are the standings engine's
// (src/tables); the page collects control values, runs it and binds the
// work tables. Its refreshes report through the context's Progress, which
// in the program is the window's LongRun: the status line, the progress
// bar and Esc serve them.
//
// The navigation reaches the page through the entry points below, which
// the main window hands on as its page hooks.

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/context.h"
#include "football/matchindex.h"
#include "platform/hookstates.h"
#include "tables/options.h"
#include "tables/pagerules.h"
#include "tables/teamclick.h"
#include "tables/ui/gamesgrid.h"
#include "tables/ui/standingsgrid.h"
#include "ui/page.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace zelkor::ui {
class GridView;
}  // namespace zelkor::ui

namespace zelkor::tables::ui {

class NormalTablesPanel;
class MoreStatisticsPanel;
class StatisticTablesPanel;
class GroupsPanel;
class YieldPanel;
class FormChartPanel;
class VirtualLeaguePanel;

// What the page needs of the main window.
struct TablesPageHost {
  std::function<void(const QString&)> status;        // the status line `cntStatusBar`
  std::function<void(const std::string&)> caption;   // the selection caption `lblLeagueSelect`
  // The virtual league's "Refresh the tables": the kept league-tree node
  // clicked again. None: the page's own option reset and standings.
  std::function<void()> refreshTables;
  std::function<void()> openSettings;                 // the toolbar's Settings button
  std::function<void(bool)> waitWindow;               // `frmsplash` shown, or released
};

// Every callback the main window fills (platform/hookstates.h).
inline HookStates hookStates(const TablesPageHost& h) {
  const auto& [status, caption, refreshTables, openSettings, waitWindow] = h;
  return {ZK_HOOK(status), ZK_HOOK(caption), ZK_HOOK(refreshTables), ZK_HOOK(openSettings), ZK_HOOK(waitWindow)};
}

class TablesPage : public zelkor::ui::Page {
  Q_OBJECT

 public:
  TablesPage(Context& ctx, TablesPageHost host, QWidget* parent = nullptr);
  ~TablesPage() override;
  // What the main window gave the page, for its test.
  const TablesPageHost& host() const { return host_; }

  // ---- entry points of the navigation ----
  void resetOptions();          // `zzresetcontroale`: options and controls back to their defaults
  // `zzrefreshbutoane`: marks of the option controls, then the caption;
  // the place lists too once the page has computed.
  void refreshOptionMarks();
  // The same before a standings refresh, which shows the place lists
  // itself once the window of places is known.
  void refreshMarksBeforeRefresh();
  void showSelectionCaption();  // `zzafiseaszaundesunt`: the selection caption
  void refreshStandings();      // `zzafiseazatables`: the standings refresh
  int subPage() const;          // position of `pgfView`, 1-7
  // Sets the position from code: the sub-page shows, its handler does not
  // run. 7 (the virtual league) is reached only this way.
  void setSubPage(int position);
  // A league-tree selection: charts and yield hidden, the standings grid
  // collapsed, the width button shown.
  void standardLayout();
  void hideEloChart();
  // The colour reset of the page's grids (`zz_resetcolours`): their rules
  // installed again with the colours in force.
  void resetColours();
  // The `Init` of the virtual league's own-team list `cmbmyteamv` (run at
  // start and after the settings saved the virtual teams).
  void initVirtualTeams();

  // ---- the option convention ----
  // True when `variable` took `value`: it was not in force and a selection
  // is made (otherwise the warning was shown).
  bool guardedOption(int& variable, int value);
  bool selectionMade() const;
  void warnNoSelection();
  // The sub-page's refresh after a changed option: marks and caption, then
  // the standings.
  void refreshAfterOption();

  // ---- page-level actions (also run by other controls) ----
  void toggleGridWidth();  // `cmdextend`: the width of the standings grid
  void showExtendButton(bool shown);
  bool gridExtended() const;
  void setScoreHeaders(ScoreHeaders headers);
  ScoreHeaders scoreHeaders() const { return scoreHeaders_; }

  // A click on the team of standings row `row` (1-based position).
  void teamClick(int row);

  Context& context() { return ctx_; }
  zelkor::ui::GridView* standingsGrid() const { return grdTableMain_; }
  zelkor::ui::GridView* gamesGrid() const { return grdmeciurimain_; }
  StatisticTablesPanel* statisticPanel() const { return pagStatistic_; }
  GroupsPanel* groupsPanel() const { return PagGroups_; }
  // The page-level market list (the yield sub-page has its own `cmbmarket`).
  QComboBox* marketList() const { return cmbmarket_; }
  YieldPanel* yieldPanel() const { return pagyield_; }
  FormChartPanel* formChartPanel() const { return PagELO_; }
  VirtualLeaguePanel* virtualLeaguePanel() const { return Page1_; }
  const GamesSortFlags& gamesSortFlags() const { return gamesSort_; }

 protected:
  // The first visit after a new selection, when the navigation did not
  // compute it: options reset, marks, standings.
  void compute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class NormalTablesPanel;
  friend class MoreStatisticsPanel;
  friend class StatisticTablesPanel;
  friend class GroupsPanel;
  friend class YieldPanel;
  friend class FormChartPanel;
  friend class VirtualLeaguePanel;

  // ---- building (tablespage.cpp) ----
  QWidget* buildControlsBar();
  QWidget* buildGridArea();
  void installStandingsColumns();
  void installGamesColumns();
  void firstUse();
  void applyGridWidths();

  // ---- actions (tablesactions.cpp) ----
  TablesOptions options() const;
  void bindStandings();
  void bindGames(std::vector<int> rows, int currentRecord);
  void applyTeamClick(const TeamClickResult& result);
  void marketChanged();
  void spinnerChanged(int value);
  void standingsHeaderClicked(int column);
  void gamesHeaderClicked(int column);
  void gamesFilterChanged();
  void showHelpMarket();

  // ---- sub-pages (subpages.cpp) ----
  void tabChosen(int index);
  void subPageChosen(int position);
  // The clicks of the sub-pages, by their object names: `pagNormal`,
  // `pagStatistic`, `pagmorestatistic`, `PagGroups`, `pagyield`, `PagELO`
  // and `Page1` (the virtual league).
  void showNormalTables();
  void showStatisticTables();
  void showMoreStatistics();
  void showGroups();
  void showYield();
  void showFormChart();
  void showVirtualLeague();
  bool refuse(int position);
  enum class Front { Standings, Statistic, Groups, Yield, Chart };
  void bringToFront(Front pair);
  void showOverlay(Front overlay, bool shown);
  void showGridArea();
  void showMarketControls(bool market, bool gamesFilter);
  void collapseAndHideExtend();

  Context& ctx_;
  TablesPageHost host_;
  football::MatchIndex index_;  // the form chart reads its team games
  GamesSortFlags gamesSort_;
  // What the grids' rules read of the program state, moved on at every bind.
  std::shared_ptr<GamesGridState> gamesState_ = std::make_shared<GamesGridState>();
  std::shared_ptr<StandingsGridState> standingsState_ = std::make_shared<StandingsGridState>();
  std::vector<int> gamesRows_;
  ScoreHeaders scoreHeaders_ = ScoreHeaders::FinalHalf;
  bool firstUseDone_ = false;
  bool settingTab_ = false;
  int shownTab_ = 0;
  Front pairInFront_ = Front::Standings;
  bool yieldShown_ = false, chartShown_ = false;

  // Controls, named as the main window names them.
  QTabWidget* pgfView_ = nullptr;
  NormalTablesPanel* pagNormal_ = nullptr;
  MoreStatisticsPanel* pagmorestatistic_ = nullptr;
  StatisticTablesPanel* pagStatistic_ = nullptr;
  GroupsPanel* PagGroups_ = nullptr;
  YieldPanel* pagyield_ = nullptr;
  FormChartPanel* PagELO_ = nullptr;
  VirtualLeaguePanel* Page1_ = nullptr;
  zelkor::ui::GridView* grdTableMain_ = nullptr;
  zelkor::ui::GridView* grdmeciurimain_ = nullptr;
  QStackedWidget* gridArea_ = nullptr;
  QWidget* standingsPair_ = nullptr;
  QComboBox* cmbmarket_ = nullptr;
  QPushButton* cmdhelpmarket_ = nullptr;
  QPushButton* cmdextend_ = nullptr;
  QButtonGroup* optfiltermaintable_ = nullptr;
  QWidget* optfilterBox_ = nullptr;
  QCheckBox* chkfiltermaintable_ = nullptr;
  QWidget* cntelodifference_ = nullptr;
  QSpinBox* eloSpinner_ = nullptr;  // `Spinner1`
};

}  // namespace zelkor::tables::ui
