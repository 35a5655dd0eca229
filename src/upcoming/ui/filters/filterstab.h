#pragma once
// The Filters tab of the upcoming page's `pgf2` (`Page1`): the four filter
// tabs Place, ELO, Odds and Form (`pgffilters`) with their boxes,
// spinners, Apply and Reset, and beside them the saved filter slots
// (`cntsavefilters`). Apply captures a tab's bounds, builds its term and
// has the page install the four terms with the highlight filter; the
// slots keep the controls, never the terms.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "data/context.h"
#include "platform/hookstates.h"
#include "upcoming/filters/filterslots.h"
#include "upcoming/filters/filterterms.h"

class QAbstractSpinBox;
class QSpinBox;

namespace zelkor::upcoming::ui {

// What the tab needs of the page.
struct FiltersHost {
  std::function<const Table*()> list;  // the upcoming list, null before it is open
  // Installs `vpfiltru` AND the highlight filter on the list, writes the
  // game counter and shows the list from its first passing row.
  std::function<void()> install;
  // The rows the list's filter shows: after install(), rows that pass
  // every tab's term.
  std::function<const std::vector<int>&()> shown;
};

// Every callback, which the upcoming page fills (platform/hookstates.h).
inline HookStates hookStates(const FiltersHost& h) {
  const auto& [list, install, shown] = h;
  return {ZK_HOOK(list), ZK_HOOK(install), ZK_HOOK(shown)};
}

// A tab bar that shows chosen tabs in bold (a tab caption with a count).
class BoldTabBar : public QTabBar {
  Q_OBJECT
 public:
  using QTabBar::QTabBar;
  void setBold(int index, bool bold);
  bool isBold(int index) const;

 protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<bool> bold_;
};

class FiltersTab : public QWidget {
  Q_OBJECT

 public:
  FiltersTab(Context& ctx, FiltersHost host, QWidget* parent = nullptr);
  // What the page gave, for the main window's test.
  const FiltersHost& host() const { return host_; }

  // `cmdapply` and `cmdreset` of one tab, "Reset all filters".
  void apply(FilterTab tab);
  void reset(FilterTab tab);
  void resetAll();
  // `cmdload` and `cmdsave` of the slot panel.
  void loadSlot();
  void saveSlot();

  // What a tab's controls show; setting them runs no handler (the boxes
  // enable their spinners to match).
  FilterTabControls controlsOf(FilterTab tab) const;
  void setControls(FilterTab tab, const FilterTabControls& c);

  // ---- for the page and tests ----
  QTabWidget* tabs() const { return pgffilters_; }
  BoldTabBar* tabBar() const { return bar_; }
  QCheckBox* box(FilterTab tab, int i) const { return pages_[size_t(tab)].boxes[size_t(i)]; }
  QAbstractSpinBox* spinner(FilterTab tab, int i) const { return pages_[size_t(tab)].spinners[size_t(i)]; }
  double spinnerValue(FilterTab tab, int i) const;
  void setSpinnerValue(FilterTab tab, int i, double v);
  QComboBox* line(bool over) const { return over ? cmbover_ : cmbunder_; }
  QRadioButton* placeTable(int k) const { return k == 1 ? total_ : vs_; }
  QPushButton* applyButton(FilterTab tab) const { return pages_[size_t(tab)].apply; }
  QPushButton* resetButton(FilterTab tab) const { return pages_[size_t(tab)].reset; }
  QSpinBox* loadSpinner() const { return spnload_; }
  QSpinBox* saveSpinner() const { return spnsave_; }
  QLineEdit* slotName() const { return edtfiltersu_; }
  QPushButton* loadButton() const { return cmdload_; }
  QPushButton* saveButton() const { return cmdsave_; }

 private:
  struct Page {
    QWidget* widget = nullptr;
    std::vector<QCheckBox*> boxes;
    std::vector<QAbstractSpinBox*> spinners;
    QPushButton *apply = nullptr, *reset = nullptr;
  };
  QWidget* buildPage(FilterTab tab);
  QWidget* buildSlots();
  void enableBox(FilterTab tab, int i);
  void slotChosen(int n);
  FilterTabsControls allControls() const;
  // Applies run together (the four Resets, a slot's load) install the
  // list's filter once, at the end: the steps between are never shown.
  void together(const std::function<void()>& applies);
  // Whether the list's filter was installed (not left to a batch's end).
  bool install();
  // The tab's caption; its count after the filter's install uses the
  // rows that filter shows.
  void writeCaption(FilterTab tab, bool anyTicked, bool installed);

  Context& ctx_;
  FiltersHost host_;
  QTabWidget* pgffilters_ = nullptr;
  BoldTabBar* bar_ = nullptr;
  std::array<Page, kFilterTabs> pages_;
  QRadioButton *total_ = nullptr, *vs_ = nullptr;
  QComboBox *cmbover_ = nullptr, *cmbunder_ = nullptr;
  QSpinBox *spnload_ = nullptr, *spnsave_ = nullptr;
  QLineEdit* edtfiltersu_ = nullptr;
  QPushButton *cmdload_ = nullptr, *cmdsave_ = nullptr;
  int batch_ = 0;
  bool installPending_ = false;
  std::array<bool, kFilterTabs> captionPending_{};  // a ticked tab applied in a batch
};

}  // namespace zelkor::upcoming::ui
