#pragma once
// One page of conditions of the alert window: "The Home Teams" (`cnthome`)
// or "The Away Teams" (`cntaway`), one class for both. Nine rows, one per
// condition (won, draw, lost, over, under, scored, conceded, GG, NG), each
// read as a sentence: the tick `chkwon`, the variant `cmbwonyesno`, the
// venue `cmbwonvenue`, ", between" `spnwonminute1` `spnwonminute2`
// "minutes,", "between" `spnwongames1` `spnwongames2` and the unit
// `cmbwongamespercent`, "in the last " `spnwonlastgames` "games"; the other
// rows carry their own stem in place of "won".
//
// The spinners hold typed values to their ranges (minutes 1-90, value
// from 0-100, value to 1-100, last games 1-50); a reversed pair stays as
// typed. Values loaded from a code are set as the spinner can hold them.
// A ticked row's combo boxes (their lists too) and spinners are light
// green RGB(164,255,164), a cleared row's white; a cleared row stays
// editable and keeps its values, saved with the enabled digit 0.
//
//   page->load(alert.codes, ConditionPage::Home);   // zz_loadhome
//   std::array<std::string, 9> codes = page->codes();  // zz_savehome

#include <QWidget>

#include <array>
#include <span>
#include <string>

#include "alerts/condition.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace zelkor {
class Prompter;
namespace ui {
class SpinBox;
}
}  // namespace zelkor

namespace zelkor::alerts::ui {

class ConditionPage : public QWidget {
  Q_OBJECT

 public:
  enum Side { Home, Away };
  // `helpButtons`: `vphelpbutton` 1 when the window is made.
  ConditionPage(Side side, Prompter& prompter, bool helpButtons, QWidget* parent = nullptr);

  Side side() const { return side_; }
  // Sets the rows from the nine codes of the page's side (`zz_loadhome`,
  // `zz_loadaway`); a blank code shows a cleared row at the code's parts.
  void load(std::span<const std::string> sideCodes);
  // The nine codes of the rows (`zz_savehome`, `zz_saveaway`).
  std::array<std::string, kSideConditions> codes() const;
  // Repaints the rows by their ticks (`zz_colourshomeaway` for this page).
  void colour();
  // Every row back to the page's starting values.
  void reset();

  bool ticked(int condition) const;  // 1-9
  // The light green of a ticked row's controls, else white.
  static QColor tint(bool on);

 signals:
  // A row's tick changed (by the user or a load).
  void tickChanged();

 private:
  struct Row {
    QCheckBox* on = nullptr;
    QComboBox* variant = nullptr;
    QComboBox* venue = nullptr;
    zelkor::ui::SpinBox* minute1 = nullptr;
    zelkor::ui::SpinBox* minute2 = nullptr;
    zelkor::ui::SpinBox* games1 = nullptr;
    zelkor::ui::SpinBox* games2 = nullptr;
    QComboBox* unit = nullptr;
    zelkor::ui::SpinBox* last = nullptr;
  };
  void set(Row& row, const AlertCondition& c);
  AlertCondition read(const Row& row) const;

  Side side_;
  Prompter& prompter_;
  std::array<Row, kSideConditions> rows_;
};

}  // namespace zelkor::alerts::ui
