#pragma once
// The in-play conditions of the advanced goals window: the six result
// rows c1-c6 (`chkresultN`, `cmbresultN`, `spnresultN0`, `spnresultN`,
// `chkbeforeminN`, the counters `lblcondN`, `lblcondNt`), the initial
// state (`cmbinitialstate`, `spninitialmin`, `lblcond0`, `lblt0`), the
// combination `Optandor` with the expression box `txtandor` and its five
// remembered texts (`cmdsel1`, `cmdsel2`, `lblsel`), the statistics
// minutes (`spnlastminute0` <= `spnlastminute`), `chkfullresults` and the
// help buttons `Command3`, `Command4`.
//
// The box checks its text with the run's own parser (customexpression.h)
// under "AND", "OR" and "Custom"; under "Min&Goals" it sets the rows from
// the code (mingoals.h). Leaving the box keeps its selected part in
// `vptxtselected`.

#include <QLineEdit>
#include <QWidget>

#include <array>

#include "advancedgoals/engine.h"
#include "advancedgoals/options.h"
#include "advancedgoals/state.h"
#include "platform/services.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::advancedgoals::ui {

// The expression box: its selected part outlives the focus.
class ExpressionBox : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;
 signals:
  void leftWithSelection(const QString& selected);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

class ConditionRows : public QWidget {
  Q_OBJECT

 public:
  ConditionRows(AgsState& state, Prompter& prompter, QWidget* parent = nullptr);

  // Into a run's options: the rows, the initial state, the combination,
  // the statistics minutes and `chkfullresults`.
  void gather(AgsOptions& o) const;
  // The counters of a run.
  void showCounts(const AgsRunResult& r);

  // ---- set by the program, each with its handling ----
  void setRowTicked(int n, bool on);
  void setMode(Combination mode);  // and its steps
  // A reference game's state, set directly (no row handler runs): with
  // `reset` row 1 ticked and rows 2-6 not, every list on entry 1, every
  // end minute and both statistics minutes 90; then each list takes its
  // text of `texts` and every end minute `minute`. A text the list lacks
  // leaves its list on entry 1 and, for row 1, the row unticked: false.
  bool applyReferenceState(const std::array<std::string, 6>& texts, int minute, bool reset);
  Combination mode() const;
  // A saved configuration's row n (1-3): the tick with its handling, the
  // score state without its handling, the end minute. false when the
  // state names no entry that can be chosen (the list keeps its entry).
  bool applyStoredRow(int n, bool on, int position, int end);
  // The last statistics minute; the first follows it down (first <= last).
  void setLastMinute(int minute);
  // The help buttons follow `vphelpbutton`.
  void showHelpButtons(bool on);

 signals:
  // A token o1-o3 or s1-s3 was typed: the odds filters join by "Or".
  void oddsJoinOrWanted();

 private:
  struct Row {
    QCheckBox* chkresult = nullptr;
    QComboBox* cmbresult = nullptr;
    zelkor::ui::SpinBox* start = nullptr;
    zelkor::ui::SpinBox* end = nullptr;
    QCheckBox* chkbeforemin = nullptr;
    QLabel* lblcond = nullptr;
    QLabel* lblcondt = nullptr;
  };
  QWidget* buildRows();
  QWidget* buildCombination();
  void rowTicked(int n);
  void modeChanged(int mode);
  void textChanged(const QString& text);
  void browse(int step);
  void applyMinGoals(const QString& text);
  void paintFault(bool fault);

  AgsState& state_;
  Prompter& prompter_;
  std::array<Row, 6> rows_;
  QComboBox* cmbinitialstate_ = nullptr;
  zelkor::ui::SpinBox* spninitialmin_ = nullptr;
  QLabel* lblcond0_ = nullptr;
  QLabel* lblt0_ = nullptr;
  QButtonGroup* optandor_ = nullptr;
  ExpressionBox* txtandor_ = nullptr;
  QPushButton* cmdsel1_ = nullptr;
  QPushButton* cmdsel2_ = nullptr;
  QLabel* lblsel_ = nullptr;
  QCheckBox* chkfullresults_ = nullptr;
  zelkor::ui::SpinBox* spnlastminute0_ = nullptr;
  zelkor::ui::SpinBox* spnlastminute_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command4_ = nullptr;
};

}  // namespace zelkor::advancedgoals::ui
