#pragma once
// Page 2 of a rating-and-yield screen, "My rating system": the shared
// choices (the season list opening on entry 2), under "Filters:" a pair
// of range spinners per measure with a caption-less box that shows or
// hides its grid column, Calculate, Return, Export and the grid over
// `marvok1` (eleven columns; "Team" sorts ascending, each measure column
// descending).
//
// - Calculate rates into `marvok0`, then the filter lists `marvok1`.
// - A user step or typed value of a range spinner runs the filter again
//   over the stored rows; a shared choice empties both tables; a box
//   changes no table, and the export writes hidden columns too.

#include <QObject>

#include <array>

#include "private/ratingyieldratings.h"

class QCheckBox;
class QWidget;

namespace zelkor::ui {
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::privatescreens::ui {

class RatingYieldChoices;
class RatingYieldWindow;
class WaitLabels;

class MyRatingPage : public QObject {
  Q_OBJECT

 public:
  MyRatingPage(RatingYieldWindow& screen, QWidget* page);

  SelectionChoice choice() const;
  RatingRanges ranges() const;
  // `cmdCalculate`: `marvok0` rated, then `zz_filter`.
  void calculate();
  // `zz_filter`: `marvok1` from `marvok0` under the ranges, the grid bound.
  void filter();
  // A header click: `marvok1` reordered by the column, when it sorts.
  void sortBy(int column);
  void exportTable();
  // A shared choice changed: both tables emptied.
  void discard();

  zelkor::ui::GridView* grid() const { return grid_; }
  WaitLabels* waitLabels() const { return wait_; }

 signals:
  void returnClicked();

 private:
  RatingYieldWindow& screen_;
  RatingYieldChoices* choices_;
  std::array<zelkor::ui::SpinBox*, 14> bounds_{};
  std::array<QCheckBox*, 7> columnBoxes_{};
  WaitLabels* wait_;
  zelkor::ui::GridView* grid_;
};

}  // namespace zelkor::privatescreens::ui
