#pragma once
// The back-test panel of the rating-systems page: the period
// `cmbrangepast`, the band captions `Label2` "Home 999 +/- " and `Label3`
// "Away 999 +/- " with their margins `spnhomepast` and `spnawaypast`,
// `cmdcalculatepast` "Calculate", the grid `grdmeciuripast` over
// `meciurigridrs22` (slot 207) and the counters of `cntresults`, whose own
// `Label2` and `Label3` are captions of the results: find labels through
// their container.
//
// The panel is switched as a whole: `enablePast()` (zz_enablepast) turns
// its 22 controls on and changes no caption or value; `disablePast()`
// (zz_disablepast) turns them off and sets the band captions to "Home
// +/-" and "Away +/-", leaving the rows, results, range and margins. It
// opens disabled, the grid showing what the table kept.

#include <QWidget>

#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace zelkor {
class Table;
}
namespace zelkor::ui {
class DoubleSpinBox;
class GridView;
}  // namespace zelkor::ui

namespace zelkor::ratingmaker::ui {

inline constexpr const char* kResultZero = "0 (0%)  / +0%";

class BackTestPanel : public QWidget {
  Q_OBJECT

 public:
  explicit BackTestPanel(QWidget* parent = nullptr);

  void bind(const Table& meciurigridrs22);
  void unbind();

  void enablePast();   // zz_enablepast
  void disablePast();  // zz_disablepast
  // The 22 controls the switch turns, in the order of the switch.
  const std::vector<QWidget*>& switched() const { return switched_; }

  QLabel* homeBand() const { return homeBand_; }
  QLabel* awayBand() const { return awayBand_; }
  QFrame* results() const { return results_; }
  QPushButton* calculateButton() const { return calculate_; }
  QComboBox* range() const { return range_; }  // cmbrangepast
  zelkor::ui::DoubleSpinBox* homeMargin() const { return homeMargin_; }
  zelkor::ui::DoubleSpinBox* awayMargin() const { return awayMargin_; }
  zelkor::ui::GridView* grid() const { return grid_; }

 private:
  QComboBox* range_ = nullptr;
  QLabel *homeBand_ = nullptr, *awayBand_ = nullptr;
  zelkor::ui::DoubleSpinBox *homeMargin_ = nullptr, *awayMargin_ = nullptr;
  QPushButton* calculate_ = nullptr;
  zelkor::ui::GridView* grid_ = nullptr;
  QFrame* results_ = nullptr;
  std::vector<QWidget*> switched_;
};

}  // namespace zelkor::ratingmaker::ui
