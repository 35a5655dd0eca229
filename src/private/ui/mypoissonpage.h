#pragma once
// "My Poisson": the expected goals of the game a one-game screen was
// opened with, the whole of `frmdrevan` and page 4 of `frmdrevan2`.
//
// Controls, by their stored names: `Label1` "Select the data range:" with
// `cmbseason` (the five items of kPoissonRangeItems, on "Please select"),
// `lblwaitechipa` (the wait text), `lblteams` (both names as passed), the
// four rows of averages (`lblwait`, `Label2`, `Label3`, `Label4` their
// captions), each a league figure and one team's figure under `lblteam1`
// or `lblteam2`, the strength spinners `spnatkhome`, `spndefhome`,
// `spnatkaway`, `spndefaway`, the expected goals `spnhome`, `spnaway`,
// `cmdsave` "Go to Poisson Calculator" and `cmdcancel` "Return".
//
// - A range chosen by the user reads the league's played games of the
//   range (ratingyieldpoisson.h) and writes every figure, replacing the
//   user's edits; "Please select" gives zeros (0.000 in the labels). The
//   eight labels read "N/A" until the first choice.
// - A strength changed by the user on "Please select" says "Please define
//   your range first." (warning, "Info.") and the spinner keeps the value;
//   otherwise both expected goals follow from the league averages as
//   shown (zz_calcul2). The expected-goal spinners have no handler.
// - The user's spinners run from 0 to 5 by 0.01; a computed value above 5
//   is shown as computed.
// - "Go to Poisson Calculator" opens `frmpoisson` owned by the screen
//   (it answers while the modal screen stands, and stays after it closes)
//   with `vpcodmecidvnp`, both team names trimmed and the two spinners.

#include <QObject>

#include <array>

#include "football/expectedgoals.h"
#include "football/matchindex.h"
#include "private/ratingyieldpoisson.h"

class QComboBox;
class QLabel;
class QWidget;

namespace zelkor {
class Context;
}
namespace zelkor::ui {
class DoubleSpinBox;
class WindowRegistry;
}  // namespace zelkor::ui

namespace zelkor::privatescreens::ui {

class MyPoissonPage : public QObject {
  Q_OBJECT

 public:
  MyPoissonPage(Context& ctx, zelkor::ui::WindowRegistry& windows, football::MatchIndex& index,
                PoissonRangePlan plan, const PrivateGameArgs& game, QWidget* page);

  // The range at position 1 to 5, as the user's choice of it.
  void chooseRange(int position);
  PoissonRange range() const;
  // zz_calcul2 after a user change of a strength spinner.
  void strengthChanged();
  void openCalculator();

  QComboBox* rangeBox() const { return cmbseason_; }
  football::Strengths strengths() const;
  football::GoalPair goals() const;

 signals:
  void returnClicked();

 private:
  void show(const football::ExpectedGoals& x);

  Context& ctx_;
  zelkor::ui::WindowRegistry& windows_;
  football::MatchIndex& index_;
  PoissonRangePlan plan_;
  QWidget* page_;
  QComboBox* cmbseason_ = nullptr;
  QLabel *wait_ = nullptr, *team1_ = nullptr, *team2_ = nullptr;
  // Hl, Al, Al, Hl; then the home team's scored and conceded, the away team's.
  QLabel *leagueHome_ = nullptr, *leagueAway_ = nullptr, *concededHome_ = nullptr, *concededAway_ = nullptr;
  QLabel *scoredHome_ = nullptr, *againstHome_ = nullptr, *scoredAway_ = nullptr, *againstAway_ = nullptr;
  zelkor::ui::DoubleSpinBox *atkHome_ = nullptr, *defHome_ = nullptr, *atkAway_ = nullptr, *defAway_ = nullptr;
  zelkor::ui::DoubleSpinBox *home_ = nullptr, *away_ = nullptr;
};

}  // namespace zelkor::privatescreens::ui
