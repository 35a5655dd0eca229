#pragma once
// Page 2 of a rating-and-yield screen, "My rating system": the shared
// choices (the season list opening on entry 2), under "Filters:" a pair
// of range spinners per measure with a caption-less box that shows or
// hides its grid column, Calculate, Return, Export and the grid over
// `marvok1` (eleven columns; "Team" sorts ascending, each measure column
// descending).
// `frmsappol`'s page adds a row under the shared choices: `cmbmarket`
// (the fifteen markets), `spnodd1` -- `spnodd2`, `spnyield` "Yields >" and
// `spngames` "Games >" (RatingMarketFilter), whose changes empty both
// tables like the shared choices', and a twelfth column "Yield" that does
// not sort.
//
// - Calculate rates into `marvok0`, then the filter lists `marvok1`.
// - A user step or typed value of a range spinner runs the filter again
//   over the stored rows; a shared choice empties both tables; a box
//   changes no table, and the export writes hidden columns too.

#include <array>

#include "private/ratingyieldratings.h"
#include "private/ui/pageparts.h"
#include "private/ui/ratingyieldpage.h"

class QCheckBox;
class QComboBox;

namespace zelkor::ui {
class DoubleSpinBox;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::privatescreens::ui {

class MyRatingPage : public RatingYieldPage {
  Q_OBJECT

 public:
  MyRatingPage(RatingYieldWindow& screen, QWidget* page);

  SelectionChoice choice() const;
  // The market filter of a screen that has one (`frmsappol`).
  std::optional<RatingMarketFilter> marketFilter() const;
  RatingRanges ranges() const;
  // `marvok0` rated, then `zz_filter`.
  void calculate() override;
  // `zz_filter`: `marvok1` from `marvok0` under the ranges, the grid bound.
  void filter();
  // A header click: `marvok1` reordered by the column, when it sorts.
  void sortBy(int column);
  void exportTable() override;
  // Both tables emptied.
  void discard() override;

 private:
  std::array<zelkor::ui::SpinBox*, 14> bounds_{};
  // The market filter's row, when the screen has one.
  std::optional<MarketThresholds> market_;
  std::array<QCheckBox*, 7> columnBoxes_{};
};

}  // namespace zelkor::privatescreens::ui
