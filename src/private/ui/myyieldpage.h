#pragma once
// Page 1 of a rating-and-yield screen, "My yield": the shared choices, the
// market `cmbmarket` (the screen's list: "Won" to "Under 2.5", or the
// fifteen of `frmsappol`, all shown when open), the odds range `spnodd1` --
// `spnodd2`, the thresholds `spnyield` ("Yields >") and `spngames`
// ("Games >"), Calculate, Return, Export and the grid over `marvok`
// ("Pl.", "Team", " League", "Games", "Yield (%)", headers not clickable).
// A user change of any choice empties `marvok` and binds the grid again.

#include "private/ratingyieldyields.h"
#include "private/ui/pageparts.h"
#include "private/ui/ratingyieldpage.h"

class QComboBox;

namespace zelkor::ui {
class DoubleSpinBox;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::privatescreens::ui {

class MyYieldPage : public RatingYieldPage {
  Q_OBJECT

 public:
  // Builds the page's controls into `page`.
  MyYieldPage(RatingYieldWindow& screen, QWidget* page);

  MyYieldOptions options() const;
  // The list computed into `marvok`, the grid bound to it.
  void calculate() override;
  // `marvok` as it stands.
  void exportTable() override;
  // `marvok` emptied, the grid bound to it again.
  void discard() override;

 private:
  MarketThresholds market_;
};

}  // namespace zelkor::privatescreens::ui
