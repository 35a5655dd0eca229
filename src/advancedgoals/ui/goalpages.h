#pragma once
// The goal conditions of the advanced goals window (`pgfgoals`): five
// pages "1st (next) goal" to "5th", each with the same controls (`chkgoal`,
// `optteam`, `optfav`, `optnextgoal`, `spnmin1`-`spnmin4`, `Label22`), and
// "Settings" with the favourite's price bound (`spnodds1` <-> `vpfavodds2`).
//
// Goals are set in order: ticking 3, 4 or 5 without the page before is
// refused ("Set the 2nd goal!" ...), and every tick change unticks the
// later pages. A ticked page is drawn in RGB(177,171,156), the others in
// RGB(212,208,200).

#include <QTabWidget>

#include <array>

#include "advancedgoals/options.h"
#include "advancedgoals/state.h"
#include "platform/services.h"

class QCheckBox;
class QButtonGroup;

namespace zelkor::ui {
class SpinBox;
class DoubleSpinBox;
}  // namespace zelkor::ui

namespace zelkor::advancedgoals::ui {

class GoalPages : public QTabWidget {
  Q_OBJECT

 public:
  GoalPages(AgsState& state, Prompter& prompter, QWidget* parent = nullptr);

  std::array<GoalConditionOptions, 5> options() const;
  // The tick of page n (1-5), then its handling, as the user's tick.
  void setTicked(int n, bool on);
  bool ticked(int n) const;
  // A saved configuration's page n: the tick with its handling, the side,
  // the role, the minute form with its handling, then the four minutes.
  void applyStoredPage(int n, const GoalConditionOptions& o);
  QWidget* goalPage(int n) const { return pages_[size_t(n - 1)].page; }

 private:
  struct Page {
    QWidget* page = nullptr;
    QCheckBox* chkgoal = nullptr;
    QButtonGroup* optteam = nullptr;
    QButtonGroup* optfav = nullptr;
    QButtonGroup* optnextgoal = nullptr;
    std::array<zelkor::ui::SpinBox*, 4> spnmin{};
  };
  QWidget* buildPage(int n);
  QWidget* buildSettings();
  void tickChanged(int n, bool on);
  void paintPage(int n);
  void showPair(int n);

  AgsState& state_;
  Prompter& prompter_;
  std::array<Page, 5> pages_;
  zelkor::ui::DoubleSpinBox* spnodds1_ = nullptr;
};

}  // namespace zelkor::advancedgoals::ui
