#pragma once
// The first-goal window filter `frmquilp` on the filter frame
// (filterscreen.h), one customer's screen (zzfrmquilp):
//
//   Label1
//   League: cmbtara   Team: cmbteam
//   Team: optteam (H or  A / H / A)   Scored between: spnmin1 -- spnmin2
//   [ ] Then score is spnscor1 -- spnscor2  In the minute: spnmin3
//   [ ] Teams rank  Home team rank: spnrankh1 -- spnrankh2  Away team rank: spnranka1 -- spnranka2
//   grdmeciuriquilp (21 columns, 9 frozen)   | the statistics panel, lbltotalgames
//   lblwait lblwaitechipa
//   Calculate  Export  Return
//
// Caption "Hi, this is your private export!  ", tabs "My filters 1" to
// "My filters 3", no period list, no Esc, no row actions. `cmbteam` holds
// "All teams" alone, disabled, under the four fixed league rows; under a
// league "All teams" and its clubs of season 19. `chkscore` and `chkrank`
// enable their spinners and labels (disabled spinners keep their values).
// The panel's labels show placeholders until the first run, then each
// figure's caption in its colour band; "Next goal " and its two labels
// stay disabled. Export writes every field of `quilp`, which the window
// empties when it opens.

#include <array>

#include "private/firstgoal.h"
#include "private/ui/filterscreen.h"

class QButtonGroup;
class QCheckBox;
class QLabel;

namespace zelkor::ui {
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::privatescreens::ui {

// The grid's columns after the flag, in display order.
std::vector<zelkor::ui::GridColumn> quilpColumns();

class FirstGoalWindow : public FilterScreen {
  Q_OBJECT

 public:
  FirstGoalWindow(ScreenServices& services, QWidget* parent);

  QComboBox* teamBox() const { return cmbteam_; }
  QButtonGroup* scorerGroup() const { return optteam_; }
  const FirstGoalRun& lastRun() const { return last_; }
  FirstGoalOptions options() const;
  // The panel's label of a figure.
  QLabel* figureLabel(FirstGoalFigure f) const { return labels_[size_t(f)]; }
  QLabel* totalLabel() const { return lbltotalgames_; }

 protected:
  void compute(CustomerRows& rows) override;
  void afterRefill() override;

 private:
  void leagueChanged();
  void showFigures();
  QWidget* makePanel();

  QComboBox* cmbteam_ = nullptr;
  std::vector<std::string> teamCodes_;  // beside the items after "All teams"
  QButtonGroup* optteam_ = nullptr;
  zelkor::ui::SpinBox *spnmin1_ = nullptr, *spnmin2_ = nullptr, *spnscor1_ = nullptr, *spnscor2_ = nullptr,
                      *spnmin3_ = nullptr, *spnrankh1_ = nullptr, *spnrankh2_ = nullptr, *spnranka1_ = nullptr,
                      *spnranka2_ = nullptr;
  QCheckBox *chkscore_ = nullptr, *chkrank_ = nullptr;
  std::array<QLabel*, kFirstGoalFigures> labels_{};
  QLabel* lbltotalgames_ = nullptr;
  QLabel* lblnext_ = nullptr;
  FirstGoalRun last_;
  bool ran_ = false;
};

}  // namespace zelkor::privatescreens::ui
