#pragma once
// The pattern-filters page `pagfilters` (page 14 of the main window): a
// filter of the catalogue `customfilters`, narrowed to one author, with its
// author and description (`cntdefine`); the league, the season and filter
// 11's minute and share (`cntadvanced`); the matches found in the grid and
// the count line. Showing the page runs nothing; Apply runs the filter.
// Nothing of the page is stored.

#include <functional>
#include <vector>

#include "data/context.h"
#include "football/teamgames.h"
#include "platform/hookstates.h"
#include "ui/page.h"
#include "upsets/patternfilters.h"

class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

namespace zelkor::ui {
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::upsets::ui {

struct PatternFiltersPageHost {
  std::function<void(bool)> waitWindow;  // `frmsplash` open (true) or closed
};

// Every callback the main window fills (platform/hookstates.h).
inline HookStates hookStates(const PatternFiltersPageHost& h) {
  const auto& [waitWindow] = h;
  return {ZK_HOOK(waitWindow)};
}

class PatternFiltersPage : public zelkor::ui::Page {
  Q_OBJECT

 public:
  PatternFiltersPage(Context& ctx, PatternFiltersPageHost host, QWidget* parent = nullptr);
  // What the main window gave the page, for its test.
  const PatternFiltersPageHost& host() const { return host_; }

  // `cmbauthors` (0 "All authors"), `cmbupset` (a row of the list).
  void authorChosen(int position);
  void filterChosen(int row);
  // "Reset ", "Apply the selected filter".
  void reset();
  void apply();

  FilterOptions options() const;
  zelkor::ui::GridView* grid() const { return grid_; }

 protected:
  void compute() override {}
  void showEvent(QShowEvent* event) override;

 private:
  class View;
  // The author, filter and league lists, once the tables are open.
  void fillLists();

  Context& ctx_;
  PatternFiltersPageHost host_;
  football::TeamIndex teams_;
  std::vector<CatalogueEntry> catalogue_;
  bool listsFilled_ = false;

  QComboBox *cmbauthors_, *cmb01leagues_, *cmb02season_;
  QListWidget* cmbupset_;
  QLabel* edtdescriere_;  // the description, read only
  QLabel *lblautor_, *lblgamesfound_;
  QWidget* cnt11_;
  zelkor::ui::SpinBox *spnminute_, *spnwongames_;
  zelkor::ui::GridView* grid_;
};

}  // namespace zelkor::upsets::ui
