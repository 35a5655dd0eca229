#pragma once
// The "Statistic tables " sub-page `pagStatistic`: the venue, half and
// statistic option groups, the five mode buttons with the lists they take
// their parameter from, the last-games option and the two metrics of the
// custom ratio; and, for the page's grid area, the statistic table
// `grdTableStatistic` beside its games `grdMeciuriStatistic`.
//
// The option groups and mode buttons are guarded options; a parameter
// list never computes: it only disarms the mode that reads it, so the
// table stays as it was computed until that mode is pressed again.

#include <QWidget>

#include <array>
#include <string>

#include "tables/statistictables.h"
#include "tables/ui/standingsgrid.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;

namespace zelkor {
struct ProgramState;
}

namespace zelkor::ui {
class GridView;
}

namespace zelkor::tables {
struct CaptionInput;
}

namespace zelkor::tables::ui {

class TablesPage;

class StatisticTablesPanel : public QWidget {
  Q_OBJECT

 public:
  explicit StatisticTablesPanel(TablesPage& page);

  // The pair of grids, for the page's grid area.
  QWidget* grids() const { return grids_; }
  zelkor::ui::GridView* tableGrid() const { return grdTableStatistic_; }
  zelkor::ui::GridView* gamesGrid() const { return grdMeciuriStatistic_; }

  // `zzafiseazatables2`: the statistic tables computed and bound.
  void refresh();
  // The options of the calculation: the program state and the lists.
  StatisticOptions options() const;
  // A new selection: the option groups on "All games", "Total", "Goals",
  // the lists on their first entries and the line on "2.5".
  void resetControls();
  // The marks of the controls from the variables (part of the page's
  // refreshOptionMarks()).
  void showMarks(const ProgramState& state);
  // The lists' texts the caption names.
  void captionTexts(CaptionInput& in) const;
  // The grids' rules with the colours in force (the colour reset).
  void installTableColumns();
  void installGamesColumns();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildOptions();
  QWidget* buildModes();
  QWidget* buildGrids();
  // A venue or half option under the page's guarded rule.
  void guarded(int& variable, int value);
  void statisticClicked(int id);
  void modeClicked(int& flag);
  void disarm(std::initializer_list<int*> flags);
  void lastGamesToggled(bool on);
  void lastGamesChosen(int index);
  void afterOption();
  void bindGrids();
  void teamClicked(int row);
  void headerClicked(int column);
  void fitTableWidth();

  TablesPage& page_;
  std::array<std::string, 4> captions_;
  StatisticSortFlags sortFlags_;

  QButtonGroup* opthomeaway_ = nullptr;
  QButtonGroup* opthalf12_ = nullptr;
  QButtonGroup* optfilter_ = nullptr;
  QPushButton* cmdover_ = nullptr;
  QPushButton* cmdunder_ = nullptr;
  QPushButton* cmdscore_ = nullptr;
  QPushButton* cmddifference_ = nullptr;
  QPushButton* cmdhtft_ = nullptr;
  QComboBox* cmbOver_ = nullptr;
  QComboBox* cmbscore_ = nullptr;
  QComboBox* cmbdifference_ = nullptr;
  QComboBox* cmbhtft_ = nullptr;
  QComboBox* cmbhtft2_ = nullptr;
  QCheckBox* chklastgames_ = nullptr;
  QComboBox* cmblastgames_ = nullptr;
  QComboBox* cmbcustom1_ = nullptr;
  QComboBox* cmbcustom2_ = nullptr;
  QWidget* grids_ = nullptr;
  zelkor::ui::GridView* grdTableStatistic_ = nullptr;
  zelkor::ui::GridView* grdMeciuriStatistic_ = nullptr;
};

}  // namespace zelkor::tables::ui
