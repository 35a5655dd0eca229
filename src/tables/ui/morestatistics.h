#pragma once
// The "More statistics tables" sub-page `pagmorestatistic`: the standings
// computed on another match statistic (shots, shots on target, corners,
// possession) instead of goals, for one half or the whole game, or on the
// results expected from that statistic.

#include <QWidget>

class QButtonGroup;
class QCheckBox;

namespace zelkor {
struct ProgramState;
}

namespace zelkor::tables::ui {

class TablesPage;

class MoreStatisticsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit MoreStatisticsPanel(TablesPage& page);

  // " Use the expected results based on selected metric ".
  bool expectedResults() const;
  // The metric group on `vp3filtru1` and the half group on the half in
  // force (the sub-page's entry).
  void showState(const ProgramState& state);
  void showMarks(const ProgramState& state);

 private:
  void metricClicked(int value);
  void halfClicked(int value);

  TablesPage& page_;
  QButtonGroup* optfilter_ = nullptr;
  QButtonGroup* opthtft_ = nullptr;
  QCheckBox* chkdivide_ = nullptr;
};

}  // namespace zelkor::tables::ui
