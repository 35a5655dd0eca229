#pragma once
// The goal-timing window `frmgoals` ("Zelkor  -- Goals analyser add-on
// 3.0"): modal, on top, centred, without minimise and maximise; one page.
//
// Opening: `goalspage1g` (slot 70) opened empty, `goalsnextpage1` (slot
// 95) as it stands, every control at its default, the league list and the
// team list of the English top division (its current season) built; then
// REFRESH runs once before the first show, so the window opens on the
// first goals per team of that league at home, last five seasons, "Goals
// scored" rows in five-minute counts with threshold 15. The program's
// live-score source and destination are left as they are: the window
// downloads nothing, and the main window's downloads keep their source.
//
// REFRESH reads every control into GoalTimingOptions and runs the engine
// under a LongRun on `lblwaitechipa` (Esc asks "Are you sure you want to
// stop the process?" whatever the confirmation setting); both grids show
// what they showed while the all-leagues question waits, the goal band
// grid is unbound once the run empties its table and bound again at its
// first shown row, and the follow-up grid and `lblexplanations` are
// emptied whatever the run did. The team list `cmbteams` is as wide as the
// longest entry of any league's list, so it shows its entry whole and
// keeps one width.
// The interval, the value kind and the rows choice act on the shown rows
// at once (and empty the follow-up); the threshold repaints only. A press
// on a band cell of a shown row writes the two zero rows of the follow-up
// and the explanation, then drills down (goaltiming/engine.h). Export
// writes the shown rows as an Excel 2.0 worksheet. "Return " and the close
// box close the window; both tables keep their rows.

#include <QDialog>

#include <memory>

#include "data/context.h"
#include "goaltiming/engine.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zelkor::ui {
class DoubleSpinBox;
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::goaltiming::ui {

struct GoalTimingWindowOptions {
  int pollIntervalMs = 20;  // how often a computation lets Esc and paints through
};

class GoalTimingWindow : public QDialog {
  Q_OBJECT

 public:
  explicit GoalTimingWindow(Context& ctx, QWidget* parent = nullptr, GoalTimingWindowOptions options = {});
  ~GoalTimingWindow() override;

  // The controls as REFRESH and a press read them.
  GoalTimingOptions options() const;
  const GoalTimingResult& result() const { return result_; }
  zelkor::ui::GridView* bandGrid() const { return bandGrid_; }
  zelkor::ui::GridView* nextGrid() const { return nextGrid_; }

  // `cmdrefresh`, `cmdexport`: what the buttons run.
  void refresh();
  void exportRows();
  // The press on the goal band grid: the record shown and the logical
  // column (the columns do not move).
  void bandPressed(int rec, int column);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build();
  QWidget* filterControls();
  QWidget* displayControls();
  void fillTeams(const std::string& leagueCode);
  void leagueChanged();
  void opponentsChanged();
  void levelChanged();
  void oddsChanged(QComboBox* market, zelkor::ui::DoubleSpinBox* low, zelkor::ui::DoubleSpinBox* high);
  void displayChanged(DisplayControl changed);
  void bindBands();
  void emptyFollowUp();
  void showCaptions(const std::array<std::string, football::kBands>& captions);

  Context& ctx_;
  GoalTimingWindowOptions options_;
  GoalTimingEngine engine_;
  GoalTimingResult result_;

  QComboBox* cmbtara_ = nullptr;
  QComboBox* cmbvenue_ = nullptr;
  zelkor::ui::SpinBox* spnlastseasons_ = nullptr;
  QComboBox* cmbmonth1_ = nullptr;
  QComboBox* cmbmonth2_ = nullptr;
  QComboBox* cmblastdays_ = nullptr;
  QButtonGroup* optlevel_ = nullptr;
  QButtonGroup* optfirstgoal_ = nullptr;
  QButtonGroup* optelo_ = nullptr;
  QWidget* optelobox_ = nullptr;
  QLabel* lblelo_ = nullptr;
  zelkor::ui::SpinBox* spnELO_ = nullptr;
  QComboBox* cmbopponents_ = nullptr;
  QLabel* lbllike_ = nullptr;
  QComboBox* cmbteams_ = nullptr;
  QLabel* lbleloteam_ = nullptr;
  zelkor::ui::SpinBox* spneloteam_ = nullptr;
  QComboBox* cmbodds_ = nullptr;
  zelkor::ui::DoubleSpinBox* spnodds1_ = nullptr;
  zelkor::ui::DoubleSpinBox* spnodds2_ = nullptr;
  QComboBox* cmbodds1_ = nullptr;
  zelkor::ui::DoubleSpinBox* spnodds11_ = nullptr;
  zelkor::ui::DoubleSpinBox* spnodds21_ = nullptr;
  QButtonGroup* optinterval_ = nullptr;
  QButtonGroup* optpercent_ = nullptr;
  zelkor::ui::SpinBox* spnhighlight_ = nullptr;
  QComboBox* cmbrows_ = nullptr;

  QLabel* lblwait_ = nullptr;
  QLabel* lblwaitechipa_ = nullptr;
  QLabel* lblexplanations_ = nullptr;
  zelkor::ui::GridView* bandGrid_ = nullptr;
  zelkor::ui::GridView* nextGrid_ = nullptr;
};

}  // namespace zelkor::goaltiming::ui
