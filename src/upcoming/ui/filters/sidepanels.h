#pragma once
// Two panels of the upcoming page beside its tabs:
// - `cntadvanced` (" Advanced filters"): the last-N-games filters of the
//   home and away rows with their Apply/Remove buttons, the show list,
//   "Show only my alerts" and "Manage upcoming alerts";
// - `Container1` (" Leagues/Teams") with the scope and exclusion lists,
//   "Show played games only" and "Manage", and `cntsettings`
//   (" Advanced stats") with its selector.
// The rules are upcoming/filters/advancedfilters and upcoming/filters/scope; what the
// panels do to the page goes through SidePanelsHost.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>

#include <array>
#include <functional>

#include "data/context.h"
#include "platform/hookstates.h"
#include "upcoming/controls.h"
#include "upcoming/grid/restore.h"
#include "upcoming/listfilter.h"

class QSpinBox;

namespace zelkor::upcoming::ui {

struct SidePanelsHost {
  std::function<Table*()> list;          // null before the list is open
  std::function<ListFilter*()> filter;
  std::function<int()> currentRecord;    // 0 none
  // The grid bound again to the filter's view from its first row; the
  // game counter is left as it is.
  std::function<void()> showRows;
  std::function<void()> run;             // the calculation for both sides
  std::function<void(bool on)> myAlerts; // the Alerts tab enabled and shown, or Statistics back
  std::function<void()> openSettings;    // the toolbar's settings button
  std::function<void()> chosenMatch;     // `zzupcomingselected`
  std::function<void(bool shown)> advancedStatsColumn;  // grid column 18
  std::function<bool()> periodChanged;   // `optzile`'s change; true: run automatically
};

// Every callback, which the upcoming page fills (platform/hookstates.h).
inline HookStates hookStates(const SidePanelsHost& h) {
  const auto& [list, filter, currentRecord, showRows, run, myAlerts, openSettings, chosenMatch, advancedStatsColumn,
               periodChanged] = h;
  return {ZK_HOOK(list),         ZK_HOOK(filter),       ZK_HOOK(currentRecord),
          ZK_HOOK(showRows),     ZK_HOOK(run),          ZK_HOOK(myAlerts),
          ZK_HOOK(openSettings), ZK_HOOK(chosenMatch),  ZK_HOOK(advancedStatsColumn),
          ZK_HOOK(periodChanged)};
}

// A list whose items are rebuilt each time it takes the focus or opens.
class RebuiltCombo : public QComboBox {
 public:
  std::function<void()> rebuild;
  void showPopup() override;

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

class AdvancedPanel : public QFrame {
  Q_OBJECT
 public:
  AdvancedPanel(Context& ctx, PageControls& controls, SidePanelsHost host, QWidget* parent = nullptr);
  // What the page gave, for the main window's test.
  const SidePanelsHost& host() const { return host_; }
  void registerRestore(RestoreTargets& targets);
  // After a run: the show list on "All games" without filtering, enabled
  // while a side was applied.
  void afterRun(bool advancedFilterOn);
  void applyClicked(bool home);
  void showListChosen(int item);
  // Both apply buttons drawn from the state again (another copy of the
  // away row changed it); with the filters cleared by a configuration's
  // load, also the show list back on "All games", without filtering.
  void showStates();
  void showFiltersOff();

  struct Row {
    QComboBox *yes, *won, *venue, *team, *htft;
    QSpinBox *games, *min1, *min2;
    QPushButton* apply;
  };
  const Row& row(bool home) const { return home ? home_ : away_; }
  QComboBox* showList() const { return cmbadvanced_; }
  QCheckBox* myAlerts() const { return chkmyalerts_; }
  QPushButton* manage() const { return command1_; }

 private:
  Row buildRow(bool home);
  void settingChanged(bool home, int element, int value);
  void look(bool home);
  void readControls(bool home);
  bool autoRun() const { return ctx_.state().upcoming.vpupcomingrefresh == 1; }

  Context& ctx_;
  PageControls& controls_;
  SidePanelsHost host_;
  Row home_{}, away_{};
  QComboBox* cmbadvanced_ = nullptr;
  QCheckBox* chkmyalerts_ = nullptr;
  QPushButton* command1_ = nullptr;
};

class ScopePanel : public QFrame {
  Q_OBJECT
 public:
  ScopePanel(Context& ctx, PageControls& controls, SidePanelsHost host, QWidget* parent = nullptr);
  // What the page gave, for the main window's test.
  const SidePanelsHost& host() const { return host_; }
  void registerRestore(RestoreTargets& targets);
  // The lists rebuilt from the current names; the chosen items stay.
  void rebuildLists();
  // `cmbleagues`' change; `mayRun` false leaves the automatic mode's run
  // to the caller (a configuration's load runs once at its end).
  void scopeChosen(int position, bool mayRun = true);
  // A configuration's league selector shown and its change run without a
  // run; the exclusion back on "Nothing".
  void loadScope(int position);
  void advancedStatsChosen(int position);
  // Rewrites the alerts switch's caption (the advanced panel's box).
  std::function<void(const QString&)> setMyAlertsCaption;

  RebuiltCombo* scope() const { return cmbleagues_; }
  RebuiltCombo* exclusion() const { return cmbnotleagues_; }
  QCheckBox* playedGames() const { return chkplayedgames_; }
  QPushButton* manage() const { return command1_; }
  QComboBox* advancedStats() const { return cmbadvanced_; }

 private:
  int leagueRows() const;

  Context& ctx_;
  PageControls& controls_;
  SidePanelsHost host_;
  RebuiltCombo *cmbleagues_ = nullptr, *cmbnotleagues_ = nullptr;
  QCheckBox* chkplayedgames_ = nullptr;
  QPushButton* command1_ = nullptr;
  QComboBox* cmbadvanced_ = nullptr;
};

}  // namespace zelkor::upcoming::ui
