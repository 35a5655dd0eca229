#pragma once
// The twenty distribution spinners of page 1 (`spnHome0` .. `spnHome9`,
// `spnAway0` .. `spnAway9`: the shares of 0 to 9 goals in percent, one
// decimal) with their labels and the two row totals `lblHomeTotal` and
// `lblAwayTotal`.
//
// Only the user's change of a spinner is told (`edited`, in whole tenths);
// values the window puts in run nothing.

#include <QWidget>

#include <array>

#include "ratingmaker/sample.h"
#include "ratingmaker/state.h"

class QLabel;

namespace zelkor::ui {
class DoubleSpinBox;
}

namespace zelkor::ratingmaker::ui {

class DistributionPanel : public QWidget {
  Q_OBJECT

 public:
  explicit DistributionPanel(QWidget* parent = nullptr);

  void setGoals(const Goals& goals);
  // A row's spinners, as the strength steps put a row in.
  void setRow(int row, const std::array<int, 10>& tenths);
  // "100.00" on green when a row totals exactly 100, else on red.
  void showTotals(const TotalCheck& t);
  // The spinners white again.
  void resetColours();
  // The played score: the spinner of k goals of each side light green
  // (none for 10 or more).
  void markScore(int home, int away);

  zelkor::ui::DoubleSpinBox* spinner(int row, int goals) const { return spinners_[size_t(row)][size_t(goals)]; }

 signals:
  void edited(int row, int goals, int tenths);

 private:
  std::array<std::array<zelkor::ui::DoubleSpinBox*, 10>, 2> spinners_{};
  std::array<QLabel*, 2> totals_{};
};

}  // namespace zelkor::ratingmaker::ui
