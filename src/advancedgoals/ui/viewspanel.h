#pragma once
// The result views of the advanced goals window beyond the games and the
// per-minute markets: the goal-sequence view ("Goals", `optgoalsdiff`,
// `grdgoals`), the breakdowns ("Leagues", "Teams", "Seasons" with
// `cmbteams` and `cmbtiptabel`, `grdleaguespage3`, `cntfilters`), the
// actions on the breakdown rows (Remove, Keep, Add to MyLeagues, Add to
// MyTeams with their list spinners), "Send all games to Quandrel software"
// and "Export", which writes the table of the view shown.
//
// Every computation is the engine's (goalsequence.h, breakdowns.h,
// breakdownfilter.h, breakdownactions.h); this panel switches the views,
// runs the breakdowns under the window's long-run progress and hands its
// rows to the export service. Remove and Keep end by asking the window to
// calculate (`calculate`).

#include <QWidget>

#include <functional>
#include <string>

#include "advancedgoals/breakdowns.h"
#include "advancedgoals/engine.h"
#include "advancedgoals/state.h"
#include "data/context.h"
#include "platform/hookstates.h"

class QButtonGroup;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::advancedgoals::ui {

class BreakdownPanel;
class GoalsGrid;

struct ViewsHost {
  std::function<void()> hideGamesViews;   // the games grid, the markets and per-minute grids, "More markets"
  std::function<bool()> calculate;        // "Calculate"
  std::function<int()> sourcePosition;    // `cmbtara`'s position
  std::function<std::string()> sourceText;  // its text
  std::function<FavouriteChoice()> favourite;  // goal page 1's `optfav`
  QLabel* lblwaitechipa = nullptr;
  QProgressBar* bar = nullptr;
};

// Every callback and widget, which the window fills (platform/hookstates.h).
inline HookStates hookStates(const ViewsHost& h) {
  const auto& [hideGamesViews, calculate, sourcePosition, sourceText, favourite, lblwaitechipa, bar] = h;
  return {ZK_HOOK(hideGamesViews), ZK_HOOK(calculate),     ZK_HOOK(sourcePosition), ZK_HOOK(sourceText),
          ZK_HOOK(favourite),      ZK_HOOK(lblwaitechipa), ZK_HOOK(bar)};
}

class ViewsPanel : public QWidget {
  Q_OBJECT

 public:
  ViewsPanel(Context& ctx, AgsState& state, AgsEngine& engine, AgsHost& host, ViewsHost views,
             QWidget* parent = nullptr);
  // What the window gave, for the main window's test.
  const ViewsHost& host() const { return views_; }

  // The grids, which the window places in its games area.
  GoalsGrid* goalsGrid() const { return goals_; }
  BreakdownPanel* breakdownPanel() const { return breakdown_; }

  // After a completed run: the buttons enabled, the optional group reset,
  // this panel's views hidden (the window shows the games).
  void afterRun(const AgsRunResult& r);
  // The Games and Markets views hide this panel's views and buttons.
  void hideViews();
  football::Venue teamsVenue() const;  // `cmbteams`
  // A control of the window at the end of the second line, after the
  // actions of the view shown.
  void addToActionRow(QWidget* w);

  // ---- the buttons ----
  bool showGoals();                      // cmdgoalsags
  void chooseGoalCount(int vpgoalsdiff);  // optgoalsdiff
  BreakdownRun showBreakdown(BreakdownKind kind);  // cmdleagues, cmdteams, cmdseasons
  void chooseTableType(int position);     // cmbtiptabel
  bool remove();                          // cmdremove
  bool keep();                            // cmdkeep
  bool addToMyLeagues();                  // cmdmyleagues
  bool addToMyTeams();                    // cmdmyteams
  void sendToQuandrel();                  // cmdsendtoquandrel
  void exportView();                      // cmdexport

 private:
  void showBreakdownButtons(BreakdownKind kind);
  void hideBreakdownButtons();
  void colourSpinner(zelkor::ui::SpinBox* s, bool inUse);

  Context& ctx_;
  AgsState& state_;
  AgsEngine& engine_;
  AgsHost& host_;
  ViewsHost views_;
  int stringsFrom_ = 1;
  QHBoxLayout* actions_ = nullptr;
  GoalsGrid* goals_ = nullptr;
  BreakdownPanel* breakdown_ = nullptr;
  QPushButton* cmdgoalsags_ = nullptr;
  QWidget* optgoalsdiffBox_ = nullptr;
  QButtonGroup* optgoalsdiff_ = nullptr;
  QPushButton* cmdleagues_ = nullptr;
  QPushButton* cmdteams_ = nullptr;
  QPushButton* cmdseasons_ = nullptr;
  QComboBox* cmbteams_ = nullptr;
  QComboBox* cmbtiptabel_ = nullptr;
  QPushButton* cmdremove_ = nullptr;
  QPushButton* cmdkeep_ = nullptr;
  zelkor::ui::SpinBox* spnmyleagues_ = nullptr;
  QPushButton* cmdmyleagues_ = nullptr;
  zelkor::ui::SpinBox* spnmyteams_ = nullptr;
  QPushButton* cmdmyteams_ = nullptr;
  QPushButton* cmdsendtoquandrel_ = nullptr;
  QPushButton* cmdexport_ = nullptr;
};

}  // namespace zelkor::advancedgoals::ui
