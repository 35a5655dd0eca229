#pragma once
// The markets panel of the advanced goals window: the markets grid
// `grdmarkets` in its frame `Shape1`, the click style `cmbhighlight`,
// `chkadvancedinfo`, the display filter (`cmbshow`, `cmbshowhtft`), the
// view buttons "Games" and "Markets", the market window (`cmbcalculate`,
// `spnmin1`, `spnmin2`, `Command7`), "Reset filters", the second interval
// `cntfilter`, the thresholds (`chkwonpr`, `chkodds`, `chkyield`), the
// goal-timing panel, the per-minute grid `grdgoalspageinterval3`, "More
// markets", `cmdshowha`, `chkonlyminutes` and the hidden `edtname`.
//
// What a click, a sort, a mark or the second interval computes is the
// engine's (AgsMarkets, marketpanel.h); this panel shows what it returns.

#include <QFrame>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "advancedgoals/engine.h"
#include "advancedgoals/state.h"
#include "data/context.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelkor::ui {
class GridView;
class SpinBox;
class DoubleSpinBox;
}  // namespace zelkor::ui

namespace zelkor::advancedgoals::ui {

class GamesGrid;

// The frame of the markets grid, pale green, stronger while the pointer is
// over the minute controls it governs.
class MarketsFrame : public QFrame {
  Q_OBJECT
 public:
  explicit MarketsFrame(QWidget* parent = nullptr);
  void setHot(bool hot);
  bool hot() const { return hot_; }

 private:
  bool hot_ = false;
};

class MarketsPanel : public QWidget {
  Q_OBJECT

 public:
  MarketsPanel(Context& ctx, AgsState& state, AgsEngine& engine, GamesGrid& games, QWidget* parent = nullptr);

  // Into a run's options: the window, the calculation type, the display
  // filter, the marks, the goal-timing settings and `chkonlyminutes`.
  void gather(AgsOptions& o) const;
  // After a completed run: the market rows, the bands, "All games", the
  // Games view.
  void afterRun(const AgsRunResult& r);
  // What the markets grid and the per-minute grid show, taken before a run
  // unbinds them; a run refused or ended early left their tables as they
  // were, and putBack() shows them again as they stood (binding, current
  // row, scroll).
  struct Shown {
    bool markets = false, interval = false;
    int marketsRecord = 0, intervalRecord = 0;
    int marketsScroll = 0, intervalScroll = 0;
  };
  Shown shown() const;
  void putBack(const Shown& before);
  // A click on the market shown in grid row `row` (0-based).
  void clickRow(int row);
  void showGamesView();
  void showMarketsView();
  void resetFilters();
  void showHelpButtons(bool on);
  // The status line `lblwait` the panel writes ("All games", a market).
  void setWaitLabel(QLabel* l) { lblwait_ = l; }
  // The per-minute grid and the markets grid, for tests and the window.
  zelkor::ui::GridView* marketsGrid() const { return grdmarkets_; }
  zelkor::ui::GridView* intervalGrid() const { return grdinterval_; }
  QLineEdit* nameBox() const { return edtname_; }
  QWidget* bandsPanel() const { return bands_; }
  // The team of the last run's one-team view (empty: none); a click then
  // judges the games from its side (teamside.h).
  std::function<std::string()> oneTeam;
  // The statistics lists' positions, read by the Games view.
  std::function<std::array<int, 3>()> statisticPositions;

 signals:
  // `edtname` changed: the tab caption follows.
  void tabCaptionChanged(const QString& caption);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildTop();
  QWidget* buildGrid();
  QWidget* buildThresholds();
  QWidget* buildBands();
  void rebindMarkets();
  void applyMark(int kind);
  void recountBands();
  void showBands(const GoalBandTexts& t);
  void showAdvancedColumns(bool on);
  void calculationChosen();
  void secondIntervalChanged();
  GoalBandSettings bandSettings() const;
  Table* marketTable() const;

  Context& ctx_;
  AgsState& state_;
  AgsEngine& engine_;
  GamesGrid& games_;
  QComboBox* cmbhighlight_ = nullptr;
  QCheckBox* chkadvancedinfo_ = nullptr;
  QComboBox* cmbshow_ = nullptr;
  QComboBox* cmbshowhtft_ = nullptr;
  QPushButton* cmdtable_ = nullptr;
  QPushButton* cmdmarkets_ = nullptr;
  QComboBox* cmbcalculate_ = nullptr;
  zelkor::ui::SpinBox* spnmin1_ = nullptr;
  zelkor::ui::SpinBox* spnmin2_ = nullptr;
  QPushButton* command7_ = nullptr;
  QPushButton* cmdfilter_ = nullptr;
  MarketsFrame* shape1_ = nullptr;
  zelkor::ui::GridView* grdmarkets_ = nullptr;
  QWidget* cntfilter_ = nullptr;
  zelkor::ui::SpinBox* spnmin1f_ = nullptr;
  zelkor::ui::SpinBox* spnmin2f_ = nullptr;
  struct Mark {
    QCheckBox* box = nullptr;
    zelkor::ui::DoubleSpinBox* low = nullptr;
    zelkor::ui::DoubleSpinBox* high = nullptr;
  };
  std::array<Mark, 3> marks_;
  QButtonGroup* opttimeband_ = nullptr;
  std::array<QComboBox*, 3> goalKinds_{};
  zelkor::ui::SpinBox* spnlimitmin1_ = nullptr;
  zelkor::ui::SpinBox* spnlimitmin2_ = nullptr;
  QCheckBox* chkonlyfirst_ = nullptr;
  std::array<std::array<QLabel*, 18>, 3> bandCells_{};
  std::array<QLabel*, 3> bandTotals_{};
  zelkor::ui::GridView* grdinterval_ = nullptr;
  QPushButton* cmdmorecolumns_ = nullptr;
  QPushButton* cmdshowha_ = nullptr;
  QCheckBox* chkonlyminutes_ = nullptr;
  QLineEdit* edtname_ = nullptr;
  QLabel* lblwait_ = nullptr;
  QWidget* bands_ = nullptr;
};

}  // namespace zelkor::advancedgoals::ui
