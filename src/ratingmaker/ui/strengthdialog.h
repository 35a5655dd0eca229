#pragma once
// The strength-effect dialog `frmsetrating1` (" Manage"): the eight
// vectors as eight columns of ten spinners (`hap0` .. `adm9`, -9 to 9,
// one decimal) in four groups, each column's sum label (`lblhap` ...)
// and "Save and Return " / "Cancel ". A user's change of a spinner checks
// its column (vectorset.h); the save is refused while a column is
// unbalanced. Cancel and any other close write nothing. Closing it
// recomputes nothing: saved vectors act from the next strength step.

#include <QDialog>

#include <array>

#include "data/context.h"
#include "ratingmaker/state.h"
#include "ratingmaker/vectorset.h"

class QLabel;

namespace zelkor::ui {
class DoubleSpinBox;
}

namespace zelkor::ratingmaker::ui {

class StrengthDialog : public QDialog {
  Q_OBJECT

 public:
  StrengthDialog(Context& ctx, RatingMakerState& state, QWidget* parent = nullptr);

  // "Save and Return ": true when it saved and closed.
  bool save();
  const VectorSet& vectors() const { return set_; }
  zelkor::ui::DoubleSpinBox* spinner(int column, int goals) const {
    return spinners_[size_t(column)][size_t(goals)];
  }
  QLabel* sumLabel(int column) const { return sums_[size_t(column)]; }

 private:
  void changed(int column, int goals, double value);

  Context& ctx_;
  RatingMakerState& state_;
  VectorSet set_;
  std::array<std::array<zelkor::ui::DoubleSpinBox*, 10>, kVectors> spinners_{};
  std::array<QLabel*, kVectors> sums_{};
};

}  // namespace zelkor::ratingmaker::ui
