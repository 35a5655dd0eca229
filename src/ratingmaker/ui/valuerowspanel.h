#pragma once
// One side's five value rows of the rating-systems page: `cntValuesHome`
// "  Home teams values" or `cntValuesAway` "  Away teams values", with the
// column captions and `lblweight`. Row k's controls are `chkvk`,
// `cmbvaluek`, `cmbrangek`, `cmbcalculk`, `cmbwherek`, `spnweightk`,
// `spnmink` and `spnmaxk`; the names repeat in both containers (and
// `spnmin1` on page 1), so find them through the container.
//
// The panel holds each row as the engine's Row (valuerows.h) and mirrors
// it into the controls. A user's change runs its transition and emits
// `rowChanged`; a value the program sets runs nothing (`setValues`), and
// the storage operations run the tick box's handler themselves
// (`runTickHandler`).

#include <QWidget>

#include <array>

#include "ratingmaker/valuerows.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace zelkor::ui {
class DoubleSpinBox;
}

namespace zelkor::ratingmaker::ui {

class ValueRowsPanel : public QWidget {
  Q_OBJECT

 public:
  ValueRowsPanel(const char* name, const QString& heading, QWidget* parent = nullptr);

  const Row& row(int k) const { return rows_[size_t(k - 1)]; }  // k = 1 .. 5
  SideRows values() const;
  // The stored values of row k put into its controls, no handler run: the
  // lists keep their entries and min and max their limits.
  void setValues(int k, const ValueRow& values);
  // The tick box set by a program, then its handler as the user's tick
  // runs it (rowChanged follows).
  void setTicked(int k, bool on);
  void runTickHandler(int k);
  // The row's min and max disabled at 0-100, 0 and 100 (a system loaded
  // with "Percent from total games").
  void holdBand(int k);
  // The caption of `lblweight`: black and normal, or red and bold.
  void showWeightState(bool ok);

  QLabel* weightCaption() const { return weight_; }

 signals:
  // A row changed by the user or by a handler run: `weighs` when the
  // weight check must run (a tick or a weight).
  void rowChanged(int k, bool weighs);

 private:
  struct Controls {
    QCheckBox* tick = nullptr;
    QComboBox *value = nullptr, *range = nullptr, *calculation = nullptr, *venue = nullptr;
    zelkor::ui::DoubleSpinBox *weight = nullptr, *min = nullptr, *max = nullptr;
  };
  void show(int k);
  void apply(int k, const Row& next, bool weighs);

  std::array<Row, kRowsPerSide> rows_;
  std::array<Controls, kRowsPerSide> controls_;
  QLabel* weight_ = nullptr;
};

}  // namespace zelkor::ratingmaker::ui
