#pragma once
// The "Form chart " sub-page `PagELO`: the period, measure and venue
// lists and the season range with its Refresh; and on the Tables page the
// container `cntELO` with the 99 team buttons (`cmdelo101` to
// `cmdelo199`), "Clear chart", "The best trends", "The worst trends" and
// the chart `grfELO` over `graficelo`.
//
// A selected team button takes its line's colour (`vpcolorelo`); the
// selection lives in the program-wide flags `graficelo`. A period change
// keeps the selection; a measure or venue change builds the buttons
// again and clears it.

#include <QWidget>

#include <array>

#include "tables/formchart.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zelkor::ui {
class TableChart;
}

namespace zelkor::tables::ui {

class TablesPage;

class FormChartPanel : public QWidget {
  Q_OBJECT

 public:
  explicit FormChartPanel(TablesPage& page);

  // `cntELO`, placed by the page where its grids stand.
  QWidget* container() const { return cntELO_; }
  zelkor::ui::TableChart* chart() const { return grfELO_; }

  // Opening the sub-page: the buttons, the series and the drawing built
  // again while `vpresetchart` is set, then team button 1 clicked.
  void open();
  // `zzgraficeloinit`, `zzgraficelo`, `zzgraficelocreate`.
  void initButtons();
  void computeSeries();
  // False when the chart table has no rows ("Not enough data!", told
  // unless `tell` is false).
  bool drawChart(bool tell = true);
  // A team button's click (position 1-99).
  void teamClicked(int position, bool tell = true);
  void clearChart();
  void bestTrends();
  void worstTrends();
  FormChartOptions options() const;

 private:
  QWidget* buildContainer();
  void periodChanged();
  void rebuild();
  void paintButton(int position);
  void toggle(int position);
  bool clear(bool tell);
  void fitSide(int buttonWidth);
  void selectFromForms(bool best);

  TablesPage& page_;
  QComboBox* cmbrange_ = nullptr;
  QComboBox* cmbdata_ = nullptr;
  QComboBox* cmbvenue_ = nullptr;
  QSpinBox* spnseason1_ = nullptr;
  QSpinBox* spnseason2_ = nullptr;
  QLabel* dash_ = nullptr;
  QPushButton* cmdrefresh_ = nullptr;
  QWidget* cntELO_ = nullptr;
  std::array<QPushButton*, kTeamButtons> buttons_{};
  QWidget* side_ = nullptr;  // the buttons' column beside the chart
  int scrollBarWidth_ = 0;
  zelkor::ui::TableChart* grfELO_ = nullptr;
};

}  // namespace zelkor::tables::ui
