#pragma once
// `frmtrueodds`: the payout and margin-free odds of one coming match's
// prices, group by group, each price in a spinner the user may change.
// Reads and writes no table.

#include <QDialog>

#include <array>
#include <vector>

#include "betting/trueodds.h"

class QDoubleSpinBox;
class QLabel;

namespace zelkor::betting::ui {

class TrueOddsWindow : public QDialog {
  Q_OBJECT

 public:
  // The 21 texts of the upcoming list's record (see TrueOddsArgs).
  explicit TrueOddsWindow(const std::vector<std::string>& args, QWidget* parent = nullptr);

 private:
  void priceChanged(int index, double value);
  void show(int group);

  TrueOdds calc_;
  std::array<QDoubleSpinBox*, kTrueOddsPrices> prices_{};
  std::array<QLabel*, kTrueOddsPrices> odds_{};
  std::array<QLabel*, kTrueOddsGroups.size()> payouts_{};
};

}  // namespace zelkor::betting::ui
