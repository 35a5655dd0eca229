#pragma once
// Page 1 of a rating-and-yield screen, "My yield": the shared choices, the
// market `cmbmarket` ("Won" to "Under 2.5"), the odds range `spnodd1` --
// `spnodd2`, the thresholds `spnyield` ("Yields >") and `spngames`
// ("Games >"), Calculate, Return, Export and the grid over `marvok`
// ("Pl.", "Team", " League", "Games", "Yield (%)", headers not clickable).
// A user change of any choice empties `marvok` and binds the grid again.

#include <QObject>

#include "private/ratingyieldyields.h"

class QComboBox;
class QSpinBox;
class QWidget;

namespace zelkor::ui {
class DoubleSpinBox;
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::privatescreens::ui {

class RatingYieldChoices;
class RatingYieldWindow;
class WaitLabels;
struct PageButtons;

class MyYieldPage : public QObject {
  Q_OBJECT

 public:
  // Builds the page's controls into `page`.
  MyYieldPage(RatingYieldWindow& screen, QWidget* page);

  MyYieldOptions options() const;
  // `cmdCalculate`: the list computed into `marvok`, the grid bound to it.
  void calculate();
  // `cmdexport`: `marvok` as it stands.
  void exportTable();
  // A choice changed: `marvok` emptied, the grid bound to it again.
  void discard();

  zelkor::ui::GridView* grid() const { return grid_; }
  WaitLabels* waitLabels() const { return wait_; }

 signals:
  void returnClicked();

 private:
  RatingYieldWindow& screen_;
  RatingYieldChoices* choices_;
  QComboBox* cmbmarket_;
  zelkor::ui::DoubleSpinBox *spnodd1_, *spnodd2_;
  zelkor::ui::SpinBox *spnyield_, *spngames_;
  WaitLabels* wait_;
  zelkor::ui::GridView* grid_;
};

}  // namespace zelkor::privatescreens::ui
