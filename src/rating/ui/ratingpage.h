#pragma once
// The Team rating page `pagRating` (page 6 of the main window): the filter
// panel (league, period, "Refresh table", the highlight ranges, "Apply my
// filters", the Show list), the six rating settings with "Restore
// default", the results panel of a bet type tried on played games, "Head
// to head", the right-click choice and the away-streak button of the
// upcoming list, over the grid of the rating list.
//
// Entering the page computes nothing: "Refresh table" loads, rates,
// highlights and settles. Every other control acts on the list as it
// stands.

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "data/context.h"
#include "data/odds.h"
#include "data/table.h"
#include "platform/hookstates.h"
#include "platform/transfer.h"
#include "rating/ratingrun.h"
#include "ui/page.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace zelkor::ui {
class BackgroundTransfer;
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::rating::ui {

class RatingFiltersPanel;

// What the page needs of the main window, without including it.
struct RatingPageHost {
  std::function<void(const QString&)> status;  // the status line's text
  // The head-to-head jump for a game: its code, the home and away team codes.
  std::function<void(const std::string& game, const std::string& home, const std::string& away)> headToHead;
  std::function<void()> openSettings;  // the toolbar's Settings button
  // The My games and My bets dialogs for a game, with their arguments; the
  // bet tables are open only while My bets runs.
  std::function<void(const std::vector<Value>& args)> myGames, myBets;
  // The upcoming page: the handler of its own right-click choice, and its
  // calculation over both sides.
  std::function<void()> upcomingRightClick;
  std::function<void()> upcomingCalculate;
  // Bytes of a download so far and in all.
  std::function<void(quint64 soFar, quint64 total)> downloadProgress;
};

// Every callback the main window fills (platform/hookstates.h).
inline HookStates hookStates(const RatingPageHost& h) {
  const auto& [status, headToHead, openSettings, myGames, myBets, upcomingRightClick, upcomingCalculate,
               downloadProgress] = h;
  return {ZK_HOOK(status), ZK_HOOK(headToHead), ZK_HOOK(openSettings), ZK_HOOK(myGames), ZK_HOOK(myBets),
          ZK_HOOK(upcomingRightClick), ZK_HOOK(upcomingCalculate), ZK_HOOK(downloadProgress)};
}

class RatingPage : public zelkor::ui::Page {
  Q_OBJECT

 public:
  RatingPage(Context& ctx, RatingPageHost host, QWidget* parent = nullptr);
  ~RatingPage() override;
  // What the main window gave the page, for its test.
  const RatingPageHost& host() const { return host_; }

  // "Refresh table" (`cmdrefres.Click`).
  void refreshTable();
  // The highlight controls changed (`zzratinghighlight`), then the result.
  void highlight();
  // `chkfiltru.InteractiveChange`.
  void applyMyFilters();
  // `cmbshow.InteractiveChange` and `chkselected.InteractiveChange`.
  void showChosen();
  void onlySelectedChanged();
  // The defaults check, then the league list built again (`cmbleague.Init`).
  void settingsCheck();
  void fillLeagues();
  // A header click on column `column` (0-based).
  void sortBy(int column);
  // `cmdh2h.Click`, and the right-click on record `rec`.
  void headToHead();
  void rightClick(int rec);
  // `cmdapplyaway.Click`.
  void applyAway();
  // `cmdmanagefilters.Click`: the saved-filters panel over the page.
  void manageFilters();
  RatingFiltersPanel* filtersPanel() const { return panel_; }
  // `cmdRefresodds.Click`: the downloads on a worker thread (a second
  // click, or Esc, stops them), then the table work and "Refresh table".
  void refreshOdds();
  bool downloading() const;
  // The odds archive's reuse window and size limit.
  odds::OddsDownloadOptions oddsDownload;
  // The time-outs of the odds archive's download and of the manifest's.
  TransferOptions oddsTransfer, manifestTransfer;

  RatingControls controls() const;
  const RatingOutcome& lastRun() const { return last_; }
  zelkor::ui::GridView* grid() const { return grid_; }

 protected:
  // A visit fills the lists and the settings spinners once the tables are
  // open; it computes nothing.
  void compute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The period captions, the settings spinners and the league list, once
  // the tables are open.
  void fillOnce();
  QGroupBox* buildFilter();
  QGroupBox* buildSettings();
  QGroupBox* buildProfit();
  QWidget* buildActions();

  void settingChanged(int setting);
  void restoreDefaults();
  void showStoredSettings();
  void probabilityBounds(bool lowerMoved);
  void profitBounds(zelkor::ui::SpinBox* moved);
  void oddsBounds(bool upperMoved);
  void betTypeChosen();
  void setProfitEnabled(bool panel, bool rest);
  void resetProfit();
  void showRecord();
  // The list carries one filter at a time: the Show item's, the bets of
  // "Show only selected", or none.
  enum class Filter { Show, Selected, None };
  std::vector<int> rowsOfFilter() const;
  // Binds the grid to the rows shown, the first current.
  void bindShown(const std::vector<int>& rows);
  void takeOutcome(RatingOutcome out);
  void clearAwayStreaks();
  // After the downloads: the odds table reordered, the newest prices into
  // the match table and, once the list is rebuilt, into its rows.
  void finishOddsRefresh(std::exception_ptr failure, odds::OddsFetch& fetch);

  Context& ctx_;
  RatingPageHost host_;
  RatingEngine engine_;
  RatingOutcome last_;
  bool filled_ = false;
  Filter filter_ = Filter::Show;
  int period_ = kToday;  // the period of the list loaded last

  // cntfilter
  QComboBox *cmbleague_, *cmbseason_, *cmbshow_;
  QPushButton *cmdrefres_, *cmdmanagefilters_, *cmdmanageleagues_, *cmdRefresodds_;
  QCheckBox *chkprobabilities_, *chkvalue_, *chktrust_, *chkfiltru_;
  zelkor::ui::SpinBox *spnprobabilities_, *spnprobabilities2_, *Spnvalue1_, *Spnvalue_, *spntrust_;
  // cntsettings
  std::vector<zelkor::ui::SpinBox*> settings_;
  QPushButton* cmdrestore_;
  // cntprofit
  QGroupBox* cntprofit_;
  QComboBox *cmbtype_, *cmbgametype_;
  zelkor::ui::SpinBox *profitLow_, *profitHigh_, *spnvalue_;
  QDoubleSpinBox *spnodds_, *spnodds2_;
  QCheckBox *chkodds_, *chkbetvalue_, *chkselected_;
  QLabel *lbltotalnr_, *lblwonnr_, *lbllostnr_, *lblreturn_;
  std::vector<QWidget*> profitRest_;  // every control of the panel after `cmbtype`
  // Container2, cntrightclick
  QPushButton *cmdh2h_, *cmdapplyaway_;
  QButtonGroup* optrightclick_;
  zelkor::ui::SpinBox* spnaway_;
  zelkor::ui::GridView* grid_;
  // The page's own controls, or the saved-filters panel in their place.
  QStackedWidget* stack_;
  zelkor::ui::BackgroundTransfer* transfer_;
  RatingFiltersPanel* panel_;
};

}  // namespace zelkor::rating::ui
