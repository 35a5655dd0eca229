#pragma once
// The Goals page `pagGoals`: the filter panel `cntgoals` with the live
// matches, the count line `lbltotalgames`, the market grid `grdgoals` and
// its view options (unit, minute columns, highlight band, favourites).
//
// The controls carry the names the rest of the program uses for them
// (`cmbleague`, `spnminute` ...). A value the page sets itself runs no
// handler: only the user's changes do, and the handlers that run another
// by name call it directly.

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "data/context.h"
#include "goals/goals.h"
#include "platform/hookstates.h"
#include "platform/transfer.h"
#include "ui/page.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace zelkor::ui {
class BackgroundTransfer;
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::goals::ui {

struct GoalsPageHost {
  // The download's share received (`zz_update`); may be empty.
  std::function<void(quint64 soFar, quint64 total)> downloadProgress;
  // Opens a window of the program by name ("frmgoalsmeciuri").
  std::function<void(const std::string& name)> openWindow;
};

// Every callback the main window fills (platform/hookstates.h).
inline HookStates hookStates(const GoalsPageHost& h) {
  const auto& [downloadProgress, openWindow] = h;
  return {ZK_HOOK(downloadProgress), ZK_HOOK(openWindow)};
}

// The navigation decides when the page computes (`vpgoalsl`): showing it
// computes nothing by itself.
class GoalsPage : public zelkor::ui::Page {
  Q_OBJECT

 public:
  GoalsPage(Context& ctx, GoalsPageHost host = {}, QWidget* parent = nullptr);
  ~GoalsPage() override;
  // What the main window gave the page, for its test.
  const GoalsPageHost& host() const { return host_; }

  // ---- entry points of the navigation ----
  // `zzgraficgoals1`: reads every control, computes, shows.
  void compute() override;
  // The toolbar's preset: the three market lists on "--", their spinners
  // disabled and set to the windows (home win, draw, away win).
  void presetOdds(const std::array<std::pair<double, double>, 3>& windows);

  // ---- for tests and the live pick ----
  GoalsOptions readOptions() const;
  const GoalsRun& lastRun() const { return last_; }
  // Transfer bounds of the live download (seconds); tests shorten them.
  TransferOptions& liveBounds() { return liveBounds_; }
  // Where the live-score file lands.
  Path liveFile() const;
  // The refresh (`Command1`) and the pick of an entry of `cmblivegames`.
  void refreshLive();
  void pickLive(const QString& entry);
  // The face of the live Refresh button lasts this long (milliseconds).
  void setFaceTime(int ms) { faceMs_ = ms; }

 signals:
  // A live refresh ended (shown or failed).
  void liveRefreshed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ensureFilled();
  QWidget* buildPanel();
  QWidget* buildGridArea();
  void buildColumns();

  // Algorithms of the panel.
  void fillTeams(const std::string& leagueCode);  // Algorithm 1, both lists
  void selectTeam(QComboBox* combo, const std::string& code);
  void leagueChosen(int index);                   // Algorithm 2
  void teamChosen();                              // Algorithm 3
  void marketChosen(int filter);                  // Algorithm 4
  void check1Toggled(bool on);                    // Algorithm 5
  void rangeChosen(int index);                    // Algorithm 7
  void deferred();                                // computes unless chkrefresh is ticked
  void setEloEnabled(bool on);
  void resetOddsFilters(const std::array<std::pair<double, double>, 3>& windows);

  // The grid's view options.
  void unitChanged(int index);
  void minuteColumnsChanged(QObject* changed);
  void highlightChanged(bool fromLow);
  void reapplyHighlight();
  void headerClicked(int column);
  void favouritesView();
  void favAdd();
  void favRemove();
  void favReset();
  void rebind(bool firstCurrent);
  std::vector<int> shownRecords() const;

  void endFace();

  Context& ctx_;
  GoalsPageHost host_;
  GoalsEngine engine_;
  GoalsRun last_;
  bool favView_ = false;
  bool filled_ = false;
  bool shown_ = true;  // the page's own flag: never stale
  TableView view_;  // the favourites view's rows

  QLabel* lbltotalgames_ = nullptr;
  QTabWidget* paggoals1_ = nullptr;
  QComboBox* cmbleague_ = nullptr;
  QComboBox* cmbhome_ = nullptr;
  QComboBox* cmbaway_ = nullptr;
  QComboBox* cmbhometeam_ = nullptr;
  QComboBox* cmbawayteam_ = nullptr;
  std::array<zelkor::ui::SpinBox*, 4> elo_{};  // spnELO, spnELO01, spnELO1, spnELO11
  QLabel* eloCaption_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QComboBox* cmbrange_ = nullptr;
  zelkor::ui::SpinBox* spnminute_ = nullptr;
  zelkor::ui::SpinBox* spnscorhome_ = nullptr;
  zelkor::ui::SpinBox* spnscoraway_ = nullptr;
  QComboBox* cmbdifference_ = nullptr;
  QCheckBox* chkrefresh_ = nullptr;
  std::array<QCheckBox*, 3> chkgoals_{};                              // home, away, total
  std::array<std::array<zelkor::ui::SpinBox*, 2>, 3> spngoals_{};
  std::array<QComboBox*, 3> cmbodds_{};
  std::array<std::array<QDoubleSpinBox*, 2>, 3> spnodds_{};
  QComboBox* cmblivegames_ = nullptr;
  QPushButton* command1Live_ = nullptr;
  QPushButton* help_ = nullptr;  // "?" (`Command2`)

  zelkor::ui::GridView* grid_ = nullptr;
  QComboBox* cmbtiptabel_ = nullptr;
  zelkor::ui::SpinBox* spnmin1_ = nullptr;
  zelkor::ui::SpinBox* spnmin2_ = nullptr;
  zelkor::ui::SpinBox* spnstep_ = nullptr;
  QLabel* lblhighlight_ = nullptr;
  QDoubleSpinBox* spnhigh1_ = nullptr;
  QDoubleSpinBox* spnhigh2_ = nullptr;
  QPushButton* cmdfav_ = nullptr;

  zelkor::ui::BackgroundTransfer* transfer_ = nullptr;
  TransferOptions liveBounds_;
  QTimer face_;
  int faceMs_ = 1000;
  bool pendingPick_ = false;
};

}  // namespace zelkor::goals::ui
