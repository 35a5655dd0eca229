#pragma once
// The breakdown view of the advanced goals window: the grid
// `grdleaguespage3` over `goalsleaguepage3` (breakdowns.h) beside the
// filter panel `cntfilters` (breakdownfilter.h).
//
// - Twenty columns: "S", the flag, the name, the thirteen markets with
//   "Under45" and "BTTS" after "Under05", "Games", "Filtered", "%".
// - A click on a row flips its tick; the "S" header ticks or unticks every
//   row shown, keeping its own two states for the window's life.
// - Colours: the tick column red (ticked) or green; under "Yield" the
//   thirteen market columns pale green above 0 and pale red below.
// - A header sort lifts the filter, sorts every row stably (each header
//   its own next direction: ascending first for the name, descending for
//   the rest), then applies the panel's bounds again; ticks travel with
//   their rows.
// - The eighteen spinners: a user change is held to its range and applies
//   the bounds; a value the program sets applies nothing. "Reset filters"
//   sets the type's opening values and applies them.

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "advancedgoals/breakdownfilter.h"
#include "advancedgoals/state.h"
#include "data/context.h"

namespace zelkor::ui {
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::advancedgoals::ui {

inline constexpr int kBreakdownColumns = 20;

class BreakdownPanel : public QWidget {
  Q_OBJECT

 public:
  BreakdownPanel(Context& ctx, AgsState& state, QWidget* parent = nullptr);

  zelkor::ui::GridView* grid() const { return grid_; }
  QWidget* filterPanel() const { return filters_; }

  // The table again, under the filter in force (none after a reset).
  void refill();
  // A row the breakdown just appended.
  void rowAppended(int rec);
  // The captions of columns 4 and 6: "Won"/"Lost" for teams, else
  // "Home"/"Away".
  void setTeamCaptions(bool teams);

  // ---- the filter ----
  void applyFilters();  // zz_filters
  void resetFilters();  // cntfilters.cmdfilter
  // `cmbtiptabel`: the six market pairs' ranges and values; nothing applied.
  void setTableType(BreakdownType type);
  const BoundValues& bounds() const { return values_; }
  // A user's change of spinner `index` (0-17): held to its range, applied.
  void changeBound(int index, int value);
  // The rows every action walks: those the filter shows, in table order.
  std::vector<int> shownRows() const;

  // ---- the grid's clicks ----
  void clickRecord(int rec);
  void clickTickHeader();
  // A sortable header (grid column 2-19, 0-based); false otherwise.
  bool sortBy(int column);
  bool nextTickHeaderTicks() const { return tickNext_; }

 private:
  BreakdownType type() const;
  Table* table() const;

  Context& ctx_;
  AgsState& state_;
  zelkor::ui::GridView* grid_ = nullptr;
  QWidget* filters_ = nullptr;
  std::array<zelkor::ui::SpinBox*, 2 * kBoundPairs> spinners_{};
  BoundValues values_;
  std::optional<std::vector<int>> shown_;  // none: no filter in force
  std::array<int, kBreakdownColumns> sorts_{};  // clicks per column
  bool tickNext_ = true;
};

}  // namespace zelkor::advancedgoals::ui
