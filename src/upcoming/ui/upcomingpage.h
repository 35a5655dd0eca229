#pragma once
// Page 4, the upcoming matches (`pagUpcoming`): the 83-column grid of the
// upcoming list with its colours, standard order, header sorts and
// tooltips, the labels and tools around it, and the places later pages
// fill (the right column of value-column builders, the bottom band of
// highlight tabs and `pgf2`). Every refresh goes through run().

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QComboBox>
#include <QFrame>
#include <QTabWidget>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <optional>
#include <vector>

#include "data/context.h"
#include "platform/hookstates.h"
#include "ui/gridview.h"
#include "ui/page.h"
#include "upcoming/engine.h"
#include "upcoming/grid/counts.h"
#include "upcoming/grid/gridrules.h"
#include "upcoming/grid/headersorts.h"
#include "upcoming/grid/restore.h"
#include "upcoming/grid/views.h"
#include "upcoming/listfilter.h"
#include "upcoming/panels/chosenmatch.h"
#include "upcoming/ui/builders/valuebuilders.h"

class QHBoxLayout;
class QSpinBox;
class QSplitter;

namespace zelkor::ui {
class WaitWindow;
}

namespace zelkor::upcoming::ui {

class AlertsPanel;
class AdvancedPanel;
class ScopePanel;
class BacktestTab;
class FiltersTab;
class SelectedPanel;
class HighlightFrame;
class FilterBox;
class OddsPanel;
class TrendPanel;
class GridActions;
class LastFiveBar;
class ConfigurationBar;
class UpcomingRefresh;
class PageExports;

class UpcomingPage : public zelkor::ui::Page, public BuildersPage {
  Q_OBJECT

 public:
  explicit UpcomingPage(Context& ctx, QWidget* parent = nullptr);
  ~UpcomingPage() override;

  // The first visit (`zzupcomingmatches`): the options restored, then the
  // list computed when "UpcomingStart" is 1.
  void enter();
  // The one entry of every refresh: 0 both sides, 1 home, 2 away. A
  // refusal of its closing steps is told (End::Refused), the grid bound
  // again; a fault goes on to the error handler.
  RunOutcome run(int side) override;

  // `zz_columnorder_upcoming`: the odds panel closed, all 83 columns in
  // the standard order. `zz_upcoming_col_visible`: the value columns by
  // the two flag texts.
  void standardColumnOrder() override;
  void valueColumnsVisible() override;
  // A value column's cells show grey until the engine has computed it
  // again (an option change or an empty slot makes it pale).
  void setValueColumnComputed(bool home, int column, bool computed) override;
  // `zz_resetcolours`' part here: the grid set up again from the colours.
  void resetColours();
  // The enlarge buttons: the band hidden; "wide" also the right column.
  void enlarge(bool big, bool wide);
  // The counts switch's click and the chooser's pick.
  void countsClicked();
  void countsPicked(int index);

  // ---- the tool strip ----
  // The configuration slot spinner (`spnsavedefault`, of the saved
  // configurations) showed `slot`: the delete is enabled for 1-99.
  void savedSlotShown(int slot);
  // `cmddelete`: the slot asked of `savedSlot`, deleted; a success sets
  // the spinner to 0 through `setSavedSlot` (which runs its change).
  void deleteSavedSlot();
  // `cmdtrueodds`: the true-odds window with the current row's 21
  // arguments; nothing without a current row.
  void trueOdds();
  // `cmdoddsexport`: the odds-export window, no argument.
  void oddsExport();
  // The "?" buttons shown while help buttons are on.
  void showHelpButtons();
  // The caption of the average columns 49 and 50: "%avg", or "avg" while
  // the Settings page's average option says the value is an average.
  void setAverageCaption(const QString& caption);
  // The saved configurations' controls (configurationbar.h); they feed
  // savedSlot and setSavedSlot below.
  ConfigurationBar* configurations() const { return configurations_; }
  // The grid bound again to the list's filter, the first passing game current.
  void showFilteredList() { showFiltered(true); }
  std::function<int()> savedSlot;
  std::function<void(int)> setSavedSlot;
  // Opens a window by name with text arguments (the program's registry;
  // a window nobody registered says it is not built yet).
  std::function<void(const std::string& name, const std::vector<std::string>& args)> openWindow;

  // ---- what later pages fill ----
  PageControls& controls() override { return controls_; }
  RestoreTargets& restoreTargets() override { return targets_; }
  ListFilter& filter() override;
  Engine& engine() { return engine_; }
  HeaderSorts& sorts() { return sorts_; }
  std::function<void()> closeOddsPanel;       // Part of the odds panel's page
  std::function<void()> zzupcomingselected;   // the chosen match changed (chooseCurrent() at start)
  void chosenMatchChanged() override {
    if (zzupcomingselected) zzupcomingselected();
  }
  // The current row taken as the chosen match: its hand-over, captions and figures.
  void chooseCurrent();
  SelectedPanel* selectedPanel() const { return selected_; }
  // ---- the chart panels over the grid (hidden buttons `cmdodds`, `cmdform`) ----
  // The odds movement of the current row; the trend of the current row's
  // pair, which the panel keeps.
  void openOddsPanel();
  void openTrendPanel();
  // The grid's mouse and key actions; the main window gives them its
  // windows. A hidden button without an owner yet says it is not built.
  GridActions& gridActions() { return *actions_; }
  std::map<std::string, std::function<void()>, std::less<>> hiddenButtons;  // cmdh2h, cmdgoals, ...
  // The last-five-results kind list with its threshold and Refresh; its
  // recompute is what the range page and REFRESH! call.
  LastFiveBar* lastFive() const { return lastFive_; }
  OddsPanel* oddsPanel() const { return odds_; }
  TrendPanel* trendPanel() const { return trend_; }
  std::function<void()> zz_upcoming_alerts;   // the alert statistics (alertStatistics())
  AlertsPanel* alertsPanel() const { return alerts_; }
  // The Filters tab (its four tabs and saved slots), the Backtest tab and
  // "Reset all filters".
  FiltersTab* filtersTab() const { return filters_; }
  BacktestTab* backtestTab() const { return backtest_; }
  QPushButton* resetAllButton() const { return cmdresetall_; }
  AdvancedPanel* advancedPanel() const { return advanced_; }
  ScopePanel* scopePanel() const { return scope_; }
  std::vector<std::function<void(const RunOutcome&)>> afterRun;
  QWidget* rightColumn() const { return right_; }
  QTabWidget* pgf2() const { return pgf2_; }
  QWidget* highlightPlace() const { return highlight_; }

  // ---- highlight tabs, typed filter and custom columns (pagehighlight.cpp) ----
  // The page filters' term AND `vpfiltruhighlight` installed through the
  // list filter, the counter written, the first passing game current. A
  // condition that does not compile is told, and the filter that was
  // installed stays.
  void applyPageFilters();
  std::function<std::string()> pageFilterTerm;  // the page filters' condition; ".t." while none
  // `chkcustom` set and its change run; `cmdcustom`'s click. Without
  // `show` the list's filter and the grid wait for the caller's refilter.
  void setCustomColumns(bool on, bool show = true);
  void cmdcustomClick();
  std::function<void()> openCustomColumns;  // `frmcustom` through the window registry
  std::function<void()> openFilterHelp;     // the "? Forum" link
  std::function<void()> openForum;          // the Statistics tab's "? Forum" (`_hlinktutorials`)
  std::function<void()> openSettings;       // "Manage" and "Manage upcoming alerts": the Settings page
  HighlightFrame* highlightFrame() const { return highlightFrame_; }
  FilterBox* filterBox() const { return filterBox_; }
  QCheckBox* customSwitch() const { return chkcustom_; }
  QPushButton* customButton() const { return cmdcustom_; }
  // ---- the value-column builders (right column) ----
  // Writes what the builders' controls show into the run's controls, at
  // the start of every run.
  std::function<void(PageControls&)> beforeRun;
  void setBeforeRun(std::function<void(PageControls&)> step) override { beforeRun = std::move(step); }
  ValueBuilders* builders() const { return builders_; }
  // The multi-selection switched off with its off look.
  void multiSelectionOff() override;
  void refilterKeepingRows(const std::vector<Field>& changed, const std::function<void()>& refilter) override;

  // ---- the list as it is: views, selection, marks (pageviews.cpp) ----
  // "N", "Stats", "+ S", "- S": the odds panel closed; unless no row
  // shows, the streak counts (streak views), the view's order, the current
  // row kept (else the first) and the view's button highlighted.
  void showView(UpcomingView view);
  // The active view's button back RGB(80,143,130) on white, the others
  // RGB(212,208,200) on black (REFRESH! shows "N" so).
  void highlightView(UpcomingView view);
  // All, None, Inv on the rows the filter shows.
  void select(SelectAction action);
  // `optrightclick`: page state, never shown (1 My Games, 2 My Bets, 3
  // Similar odds). Setting it runs the marks rebuild, as the rating page's
  // call does.
  MarksSource rightClickOption() const { return optrightclick_; }
  void setRightClickOption(MarksSource value);
  void rebuildMarks();
  // `chkkeeptable` ("Calculate all columns"), read by the refresh buttons.
  QCheckBox* keepTable() const { return chkkeeptable_; }
  // The head-to-head jump of the current row (`cmdh2h`, F3) and the trend
  // chart (`cmdform`): nothing without a current row. The main window
  // gives the jump (the selection and the Compare button).
  void headToHeadAction();
  std::function<void(const std::string& codmeci, const std::string& home, const std::string& away)> headToHeadJump;
  // The reachable copy of the away "games in a row" group: the away
  // advanced filter's N (element 23) and its Apply/Remove state (27).
  void awayGamesChanged(int games);
  void awayFilterClicked();
  // Every copy's caption and the advanced row's buttons from the state.
  void showAwayFilterState();
  // After a configuration's load cleared the last-N filters: every apply
  // button reads "Apply filter", the show list "All games".
  void lastNFiltersShownOff();
  // `cmbeloform` ("Form"/"ELO"): the strength pair of every row and the
  // two headers.
  void formOrElo(int entry);
  // The list's choice and the two headers alone, the rows left as they are.
  void showFormOrElo(int entry);
  // `cmdearlyalerts`: the check window (modal, argument 2), then the
  // names of its result rows into the shown matches' `alert`.
  void highlightEarlyAlerts();
  // The tutorial buttons open their link (1-3) through the main window.
  std::function<void(int)> openTutorial;
  QLabel* oddsLabel() const { return lblodds_; }
  QPushButton* viewButton(UpcomingView view) const { return viewButtons_[size_t(view)]; }

  // ---- a listed match's actions (pageactions.cpp) ----
  // `cmdgoals`: the Goals page for the current row through `goalsJump`.
  void goalsAction();
  std::function<void(const std::string& codmeci, const std::string& home, const std::string& away)> goalsJump;
  // `cmdpoisson`: the calculator, or the match screen, by "Poisson from:".
  void poissonAction();
  QComboBox* poissonFrom() const { return cmbpoisson_; }

  // ---- the customer exports of every listed game (pageexports.h) ----
  // `cmdexportkuvret` (in `cntselected`) and `cmdprivateimbrek` (the tool
  // strip) run them; the similar games come from the page's sample.
  PageExports& exports() { return *exports_; }
  SimilarSample& similarSample() { return similar_; }

  // ---- the private export (pageprivateexport.cpp) ----
  // Asked by REFRESH! (`fromRefreshAll`) and "Refresh" before they
  // compute: true when the export took over the recalculation.
  bool offerPrivateExport(bool fromRefreshAll);

  // ---- the odds and score tools and the recalculating buttons (upcomingrefresh.cpp) ----
  // The private export's offer before a recalculation (REFRESH! with
  // true, "Refresh" with false): true when the export took over. Not set:
  // not offered. The page sets it to offerPrivateExport.
  std::function<bool(bool fromRefreshAll)> privateExportOffer;
  // "N" shown as the active view by the views' owner; not set: the
  // standard order alone.
  std::function<void()> showNormalView;
  // The callbacks of this page that the main window or the page's own
  // parts fill, for the main window's test (platform/hookstates.h). A new
  // one is added here.
  HookStates hookStates() const {
    return {ZK_HOOK(savedSlot),         ZK_HOOK(setSavedSlot),    ZK_HOOK(openWindow),
            ZK_HOOK(closeOddsPanel),    ZK_HOOK(zzupcomingselected), ZK_HOOK(zz_upcoming_alerts),
            ZK_HOOK(pageFilterTerm),    ZK_HOOK(openCustomColumns), ZK_HOOK(openFilterHelp),
            ZK_HOOK(openForum),         ZK_HOOK(openSettings),    ZK_HOOK(beforeRun),
            ZK_HOOK(headToHeadJump),    ZK_HOOK(openTutorial),    ZK_HOOK(goalsJump),
            ZK_HOOK(privateExportOffer), ZK_HOOK(showNormalView)};
  }
  UpcomingRefresh* refreshTools() const { return refreshTools_; }
  // The grid bound to the list again (the filter evaluated anew).
  void rebindGrid();
  // While one stands the grid paints nothing: a run's detached grid, and
  // REFRESH!'s column loop, whose list is painted once after its last run
  // instead of once per column. The last one gone paints the grid.
  class GridPaintHold {
   public:
    explicit GridPaintHold(UpcomingPage& page) : page_(page) { page_.holdGridPaint(true); }
    ~GridPaintHold() { page_.holdGridPaint(false); }
    GridPaintHold(const GridPaintHold&) = delete;
    GridPaintHold& operator=(const GridPaintHold&) = delete;

   private:
    UpcomingPage& page_;
  };

  // ---- for tests ----
  zelkor::ui::GridView* grid() const override { return grid_; }
  // Off, a run unbinds the grid and binds it again whole, its paint held
  // throughout: the plain way that keeping the binding replaces, which
  // the tests hold it to.
  void keepBindingThroughRuns(bool on) { keepBinding_ = on; }
  QLabel* totalGames() const { return lbltotalgames_; }
  QLabel* homeGames() const { return label1_; }
  QLabel* awayGames() const { return label4_; }
  QPushButton* refreshButton() const { return refresh_; }
  QPushButton* numbersButton() const { return cmdnumbers_; }
  QComboBox* numbersChooser() const { return cmbnumbers_; }
  QFrame* selectFrame() const { return cntselect_; }
  QPushButton* toolButton(const char* name) const;
  int startRuns() const { return runs_; }

  // `jucatori2` = 0 on all rows, the grid bound again (also the shots-on-target
  // screen's away filter, through the main window).
  void clearAwayResults();

 protected:
  void compute() override {}
  void showEvent(QShowEvent* event) override;

 private:
  class View;
  void buildColumns();
  void buildToolStrip(QHBoxLayout& row);
  // The list of slot 37 with its filter and rules, once the load step has
  // opened it; false before.
  bool haveList();
  // `reordered`: the list's records were only sorted in place since the
  // grid's beginReorder() (outside a run's closing steps).
  void bindGrid(bool reordered = false);
  // After a run, or at its end: the grid shows the filter's view, repainting
  // what changed where the rows stand; where it must be bound again its
  // paint is held until the run's steps end, so it is painted once.
  void refillAfterRun();
  void holdGridPaint(bool on);
  void applyMask();
  void headerClicked(int logical);
  void multiLook(bool on);
  void afterRunSteps(const RunOutcome& out);
  void setCaption(int number, const QString& caption);
  QWidget* buildHighlight();         // the frame, the filter row, their hooks
  void wireHighlight();              // the builders' and grid actions' hooks into them
  void showFiltered(bool firstRow);  // the grid bound to the filter's view, the counter written
  // The Alerts tab's figures over the list as its filter shows it.
  void alertStatistics();
  // The Filters and Backtest tabs, "Reset all filters" and the Statistics
  // tab's "Refresh on click" and "? Forum" (pagefilters.cpp).
  // Gives the row of the last-N filters and the scope panel.
  QWidget* buildFilterTabs();

  Context& ctx_;
  Engine engine_;
  PageControls controls_;
  std::unique_ptr<ListFilter> filter_;
  HeaderSorts sorts_;
  CountsSwitch counts_;
  RestoreTargets targets_;
  std::unique_ptr<GridRules> rules_;
  std::array<bool, 10> valuePale_{};  // home columns 1-5, then away 1-5
  // While a builder's refilter runs: the fields it wrote (refilterKeepingRows).
  const std::vector<Field>* refillFields_ = nullptr;
  zelkor::ui::GridView* grid_ = nullptr;
  zelkor::ui::WaitWindow* wait_ = nullptr;
  bool afterRun_ = false;  // the steps after a run are under way
  bool inRun_ = false;     // a run and its closing steps are under way
  bool runHeld_ = false;   // the run holds the grid's paint (it was bound again)
  bool keepBinding_ = true;  // keepBindingThroughRuns
  QSplitter* vertical_ = nullptr;
  QSplitter* horizontal_ = nullptr;
  QWidget* right_ = nullptr;
  QWidget* band_ = nullptr;
  QWidget* highlight_ = nullptr;
  QTabWidget* pgf2_ = nullptr;
  SelectedPanel* selected_ = nullptr;
  AlertsPanel* alerts_ = nullptr;
  FiltersTab* filters_ = nullptr;
  BacktestTab* backtest_ = nullptr;
  QPushButton* cmdresetall_ = nullptr;
  AdvancedPanel* advanced_ = nullptr;
  ScopePanel* scope_ = nullptr;
  QWidget* scopeArea_ = nullptr;
  SimilarSample similar_;
  OddsPanel* odds_ = nullptr;
  TrendPanel* trend_ = nullptr;
  QPushButton* cmdodds_ = nullptr;
  QPushButton* cmdform_ = nullptr;
  std::unique_ptr<GridActions> actions_;
  LastFiveBar* lastFive_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* lbltotalgames_ = nullptr;
  QFrame* cntselect_ = nullptr;
  QLabel* lblselect_ = nullptr;
  std::vector<QPushButton*> selectButtons_;
  QComboBox* cmbnumbers_ = nullptr;
  QPushButton* cmdnumbers_ = nullptr;
  QPushButton* refresh_ = nullptr;
  // the list as it is (pageviews.cpp)
  QWidget* buildViewsRow();
  void addListTools(QHBoxLayout& row);
  // The current row's game code and team codes, trimmed; none without a
  // current row.
  struct RowGame {
    std::string codmeci, home, away;
  };
  std::optional<RowGame> currentGame();
  void buildAwayCopy(QHBoxLayout& box);
  void buildMarketAwayCopy(QWidget& market);  // `cntmarket`'s label and button
  std::array<QPushButton*, 4> viewButtons_{};
  MarksSource optrightclick_ = MarksSource::MyGames;
  QCheckBox* chkkeeptable_ = nullptr;
  QSpinBox* spnawaycopy_ = nullptr;
  QPushButton* cmdawaycopy_ = nullptr;
  QPushButton* cmdmarketaway_ = nullptr;
  QComboBox* cmbeloform_ = nullptr;
  QLabel* lblodds_ = nullptr;
  QComboBox* cmbpoisson_ = nullptr;
  QPushButton* cmddelete_ = nullptr;
  std::vector<QPushButton*> helpButtons_;
  std::vector<QPushButton*> tools_;  // the strip's buttons
  int runs_ = 0;
  int gridPaintHolds_ = 0;
  // highlight tabs, typed filter and custom columns
  HighlightFrame* highlightFrame_ = nullptr;
  FilterBox* filterBox_ = nullptr;
  QCheckBox* chkcustom_ = nullptr;
  QPushButton* cmdcustom_ = nullptr;
  ValueBuilders* builders_ = nullptr;
  ConfigurationBar* configurations_ = nullptr;
  UpcomingRefresh* refreshTools_ = nullptr;
  // the customer exports
  std::unique_ptr<PageExports> exports_;
};

}  // namespace zelkor::upcoming::ui
