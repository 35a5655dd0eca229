#pragma once
// The "Yield " sub-page `pagyield`: its eight settings, Refresh
// (`cmdCalculate`) and Export (`cmdexport`), and on the Tables page the
// container `cntyield` with the wait labels and the yield grid
// `grdTableStatistic` over `baze/yield` (the container's own grid, not
// the statistic tables' grid of the same name).
//
// A change of any setting empties the table and colours Refresh as stale;
// nothing is calculated until Refresh is clicked or the sub-page is opened
// again. The lists take no typed text and the spinners bring a typed value
// back into their range.

#include <QWidget>

#include "tables/yieldtable.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zelkor::ui {
class GridView;
}

namespace zelkor::tables::ui {

class TablesPage;

class YieldPanel : public QWidget {
  Q_OBJECT

 public:
  explicit YieldPanel(TablesPage& page);

  // `cntyield`, placed by the page where its grids stand.
  QWidget* container() const { return cntyield_; }
  zelkor::ui::GridView* grid() const { return grid_; }

  // `cmdCalculate`: the table calculated for the selection in force.
  void calculate();
  // `cmdexport`: the table as an Excel 5 workbook, under a name the user
  // chooses.
  void exportTable();
  YieldOptions options() const;

 private:
  QWidget* buildContainer();
  void discard();
  void headerClicked(int column);
  void bindGrid();
  void setStale(bool stale);
  void fitColumns();
  bool eventFilter(QObject* watched, QEvent* event) override;

  TablesPage& page_;
  QCheckBox* chklast_ = nullptr;
  QSpinBox* spnlast_ = nullptr;
  QComboBox* cmbvenue_ = nullptr;
  QComboBox* cmbperiod_ = nullptr;
  QComboBox* cmbmarket_ = nullptr;
  QDoubleSpinBox* spnodd1_ = nullptr;
  QDoubleSpinBox* spnodd2_ = nullptr;
  QSpinBox* spngames_ = nullptr;
  QPushButton* cmdCalculate_ = nullptr;
  QPushButton* cmdexport_ = nullptr;
  QWidget* cntyield_ = nullptr;
  QLabel* lblwait_ = nullptr;
  QLabel* lblwaitechipa_ = nullptr;
  zelkor::ui::GridView* grid_ = nullptr;
};

}  // namespace zelkor::tables::ui
