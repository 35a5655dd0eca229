#pragma once
// Page 1 of `frmtessin`, "My yield" over the seven markets: the shared
// choices (`cmbtara` showing 20 rows when dropped, `cmbseason` with the
// eleven entries of sevenYieldPlan()), the market `cmbmarket` ("Won" to
// "NG") and its odds range `spnodd1` -- `spnodd2`, under "Show only if:"
// the yield `spnyield` ("Yields >") and the games `spngames` --
// `spngames1` ("Games:", 0 to 100), the months `cmbperiod` ("Period:"),
// the hint, Calculate, Return, Export and the grid over `tessin` (eleven
// columns, the yield captions wrapping over a two-line header).
//
// - `cmdCalculate` shows RGB(80,143,130) until a Calculate ends, which
//   gives it RGB(212,208,200); a user change of a choice empties `tessin`
//   and highlights it again, except the market and the venue, which only
//   empty `tessin`.
// - A header click on columns 2 to 11 re-sorts `tessin` (stable, "Team"
//   and " League" ascending, the others descending), `pl` from 1; the
//   export writes it in that order.

#include <QColor>

#include "private/tessinyields.h"
#include "private/ui/ratingyieldpage.h"

class QComboBox;

namespace zelkor::ui {
class DoubleSpinBox;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::privatescreens::ui {

class TessinYieldPage : public RatingYieldPage {
  Q_OBJECT

 public:
  static constexpr QRgb kHighlighted = qRgb(80, 143, 130);
  static constexpr QRgb kNormal = qRgb(212, 208, 200);

  TessinYieldPage(RatingYieldWindow& screen, QWidget* page);

  TessinYieldOptions options() const;
  void calculate() override;
  void exportTable() override;
  // `tessin` emptied, the grid bound again (no highlight of its own).
  void discard() override;
  void choiceChanged(QWidget* control) override;
  // A header click on grid column `column` (0-based).
  void sortBy(int column);
  bool highlighted() const { return highlighted_; }

 private:
  void highlight(bool on);
  // A user's change of a page-1 choice: `tessin` emptied, the button
  // highlighted when `highlights`.
  void changed(bool highlights);

  QComboBox *cmbmarket_, *cmbperiod_;
  zelkor::ui::DoubleSpinBox *spnodd1_, *spnodd2_;
  zelkor::ui::SpinBox *spnyield_, *spngames_, *spngames1_;
  bool highlighted_ = false;
};

}  // namespace zelkor::privatescreens::ui
