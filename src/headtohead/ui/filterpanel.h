#pragma once
// A side's filter panel (`cnth2hhome`, `cnth2haway`): the odds window and
// its market, the range, the profit choice, the result marks, the rounds,
// the opponent ELO window, the minute window and the strips' shape; the
// buttons "Refresh H"/"Refresh A", "Load default" and "Save default"; the
// summary labels of the side; and the scored-first and conceded-first
// lists with their labels.
//
// The panel only holds values: the page wires every control's handler
// (the change signals below fire for the user's changes alone, since code
// sets the controls with their signals blocked) and reads options().

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWidget>

#include "football/score.h"
#include "headtohead/firstgoal.h"
#include "headtohead/options.h"
#include "headtohead/panel.h"

namespace zelkor::headtohead::ui {

class FilterPanel : public QWidget {
  Q_OBJECT

 public:
  explicit FilterPanel(football::Side side, QWidget* parent = nullptr);

  football::Side side() const { return side_; }
  // The values the side's load reads.
  SideOptions options() const;
  // The saved values (lists as positions), and putting them in place
  // without any handler.
  PanelDefaults defaults() const;
  void setDefaults(const PanelDefaults& d);
  // The page reset: odds 1.00 to 50.00, market, range and profit at their
  // first items, the profit caption "0".
  void resetFilters();
  // Clears the scored-first and conceded-first display: zeros, both lists
  // at "Please select".
  void clearDisplay();
  void showFirstGoal(FirstGoal kind, const FirstGoalCaptions& c);
  QComboBox* firstGoalList(FirstGoal kind) const { return kind == FirstGoal::Scored ? cmbscored : cmbreceived; }

  // Sets a control by code: no handler runs.
  static void setQuietly(QComboBox* c, int position);  // 1 the first item
  static void setQuietly(QSpinBox* s, int value) { quietly(s, &QSpinBox::setValue, value); }
  static void setQuietly(QDoubleSpinBox* s, double value) { quietly(s, &QDoubleSpinBox::setValue, value); }
  static void setQuietly(QCheckBox* c, bool ticked) { quietly(c, &QCheckBox::setChecked, ticked); }

  // ---- controls, by their names ----
  QDoubleSpinBox *spnodd1, *spnodd2;
  QComboBox *cmbfor, *cmbrange, *cmbprofit, *cmbonly, *cmbround1, *cmbround2;
  QCheckBox* chkelohome;
  QSpinBox* spnelohome;
  QSpinBox *spnmin1, *spnmin2;  // `spnmin1home`/`spnmin2home`, `spnmin1away`/`spnmin2away`
  QComboBox *cmbgoals, *cmbgoals1;
  QPushButton *cmdrefreshh, *cmdload, *cmdsave;
  QComboBox *cmbscored, *cmbreceived;
  QLabel *lblscoredfirst, *lblscoredfirst2, *lblscoredfirstpr;
  QLabel *lblreceivedfirst, *lblreceivedfirst2, *lblreceivedfirstpr;
  // The summary.
  QLabel *lblw, *lbld, *lbll, *lblwp, *lbldp, *lbllp;
  QLabel *Label2, *lblo, *lblu, *lblop, *lblup;
  QLabel *lblgm, *lblgp, *lblprofit, *lblgoals;

 private:
  template <class W, class Setter, class V>
  static void quietly(W* w, Setter set, V value) {
    const QSignalBlocker b(w);
    (w->*set)(value);
  }

  football::Side side_;
};

}  // namespace zelkor::headtohead::ui
