#pragma once
// The highlight frame of the Upcoming page (`pghighlight`): the Filters
// tab (`pagh`), the five criteria tabs "C1"-"C5" of the value columns and
// the two custom tabs. Each test sets its highlight flag on every game of
// the list; the Filters tab turns the counted flags into
// `vpfiltruhighlight` and has the page install its filters again. Setting
// a control by code runs nothing; the operations below are what other
// parts of the page run explicitly.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "data/context.h"
#include "platform/hookstates.h"
#include "upcoming/engine.h"
#include "upcoming/highlight/highlight.h"
#include "upcoming/listfilter.h"

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::upcoming::ui {

// What the frame needs of its page.
struct HighlightHost {
  std::function<Table*()> list;                // the upcoming list, null before the load step opened it
  std::function<ListFilter*()> filter;         // its one row filter
  std::function<void()> applyPageFilters;      // the page filters AND the highlight expression
  std::function<void()> alerts;                // the alert statistics (`zz_upcoming_alerts`)
  std::function<void()> firstRowRepaint;       // the first shown game current, the grid painted again
  std::function<void(bool home, bool on)> avgColumn;  // "Avg" on "C1": the "%avg" column shown or hidden
};

// Every callback, which the upcoming page fills (platform/hookstates.h).
inline HookStates hookStates(const HighlightHost& h) {
  const auto& [list, filter, applyPageFilters, alerts, firstRowRepaint, avgColumn] = h;
  return {ZK_HOOK(list),   ZK_HOOK(filter),          ZK_HOOK(applyPageFilters),
          ZK_HOOK(alerts), ZK_HOOK(firstRowRepaint), ZK_HOOK(avgColumn)};
}

// A limit of a custom tab: -1000 to 1000 with two decimals; a typed value
// outside is held to the range instead of refused.
class LimitSpinBox : public QDoubleSpinBox {
  Q_OBJECT
 public:
  explicit LimitSpinBox(QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  double valueFromText(const QString& text) const override;
  void fixup(QString& text) const override;
};

// One side of a criteria tab.
struct CriterionSide {
  QCheckBox* chk = nullptr;       // chkhome / chkaway
  QComboBox* cmbmore = nullptr;   // cmbmorehome / cmbmoreaway
  QComboBox* cmbvalue = nullptr;  // cmbvaluehome / cmbvalueaway
  QComboBox* cmbvalue2 = nullptr; // cmbvaluehome2 / cmbvalueaway2
};

// One row of a custom tab.
struct CustomRow {
  QCheckBox* chk = nullptr;
  QComboBox* cmbmore = nullptr;
  LimitSpinBox* lower = nullptr;  // spnvaluehome / spnvalueaway
  LimitSpinBox* upper = nullptr;  // spnvaluehome2 / spnvalueaway2
};

class HighlightFrame : public QTabWidget {
  Q_OBJECT

 public:
  HighlightFrame(Context& ctx, HighlightHost host, QWidget* parent = nullptr);
  // What the page gave, for the main window's test.
  const HighlightHost& host() const { return host_; }

  // ---- the criteria tabs (k 1-5) ----
  // The switch's change: the flag of column k of a side set on every game.
  void applyCriterion(bool home, int k);
  // Both value lists of a side loaded with the column's scale: the stored
  // positions on the number scale, on the percent scale the stored
  // position when it is 20 or less, else 1. Runs nothing.
  // The scale is the column's settings' unless given.
  void reloadValueLists(bool home, int k, std::optional<ValueScale> scale = std::nullopt);
  // The switch, comparison and value lists set to a criterion row by code
  // (the second list shown for "between" and "not between").
  void setCriterion(bool home, int k, const HighlightColumn& row);
  // While held, the passes set the flags and the Filters tab's Refresh
  // the highlight condition, but the list's filter and the grid are left
  // to the holder, which shows them once at its end (a configuration's
  // load, whose handlers would otherwise refilter the list many times).
  void holdListRefresh(bool hold) { held_ = hold; }
  bool listRefreshHeld() const { return held_; }
  // A switch enabled or disabled and unticked by code.
  void resetSwitch(bool home, int k, bool enabled);
  CriterionSide& side(bool home, int k) { return (home ? home_ : away_)[size_t(k - 1)]; }
  // The tabs' "?" buttons, which follow the help option.
  void showHelp(bool on) {
    for (QPushButton* b : help_) b->setVisible(on);
  }
  QCheckBox* avg(bool home) const { return home ? chkavgh_ : chkavga_; }

  // ---- the Filters tab ----
  // `cmdrefresh`: `vpfiltruhighlight` from the counted boxes, "Select"
  // shown, the page filters installed again.
  void refreshFilters();
  // `cmbchkall`'s change (item 1-3).
  void allNoneChosen(int item);
  // A minimum's change: the five applies of that side (their flags set in
  // turn, then one refresh and one count of the alert statistics).
  void minimumChanged(bool home);
  // A box (0-13, in the expression's order) set by code.
  void setBox(int box, bool ticked, bool enabled);
  QCheckBox* box(int b) const { return boxes_[size_t(b)]; }
  QComboBox* allNone() const { return cmbchkall_; }
  zelkor::ui::SpinBox* minimum(bool home) const { return home ? spngameshome_ : spngamesaway_; }
  QWidget* filtersTab() const { return pagh_; }

  // ---- the custom tabs (c 1-4) ----
  void applyCustom(int c);
  CustomRow& custom(int c) { return custom_[size_t(c - 1)]; }
  // The custom-columns switch: the four custom boxes and switches enabled
  // or disabled, all unticked, by code.
  void customColumnsSwitched(bool on);

  // The page's after-run step: each computed side's switch and box
  // enabled and unticked, its tab in front, its flags cleared.
  void afterRun(const RunOutcome& out);

  QWidget* criteriaTab(int k) const { return tabs_[size_t(k - 1)]; }

 private:
  std::vector<QPushButton*> help_;
  QWidget* buildFilters();
  QWidget* buildCriteria(int k);
  QWidget* buildCustom(int first);
  void comparisonChanged(bool home, int k, int position);
  void boundChanged(bool home, int k, int element, int position);
  void customComparisonChanged(int c, int position);
  void customLimitChanged(int c);
  void help(const char* text);
  HighlightColumn& criterionRow(bool home, int k);
  // The flags just set shown: the page filters installed again (`install`)
  // or the filter evaluated again and the first row painted, then the
  // alert statistics counted.
  void showFlags(bool install);

  Context& ctx_;
  HighlightHost host_;
  QWidget* pagh_ = nullptr;
  std::array<QWidget*, 5> tabs_{};
  std::array<CriterionSide, 5> home_{}, away_{};
  std::array<CustomRow, 4> custom_{};
  std::array<QCheckBox*, kHighlightBoxes> boxes_{};
  QComboBox* cmbchkall_ = nullptr;
  zelkor::ui::SpinBox* spngameshome_ = nullptr;
  zelkor::ui::SpinBox* spngamesaway_ = nullptr;
  QPushButton* cmdrefresh_ = nullptr;
  QCheckBox* chkavgh_ = nullptr;
  QCheckBox* chkavga_ = nullptr;
  bool batch_ = false;  // inside a minimum's five applies: the passes only
  bool held_ = false;   // see holdListRefresh
};

}  // namespace zelkor::upcoming::ui
