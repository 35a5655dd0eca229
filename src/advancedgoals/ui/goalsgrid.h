#pragma once
// The goal-sequence grid of the advanced goals window (`grdgoals`) over
// `nappel` (goalsequence.h): 49 columns, the first seven frozen; the four
// summary rows grey (230,230,230) with a white "Date"; goal cells tinted
// by who scored, home (255,240,230) or away (230,240,255); the flag of
// every code with a picture. Read-only, no tooltips.
//
// The "Date" header sorts the game rows (the summary rows stay on top):
// from its first state ascending, then descending, then ascending again.

#include "data/context.h"
#include "ui/gridview.h"

namespace zelkor::advancedgoals::ui {

inline constexpr int kGoalsColumns = 49;
inline constexpr int kGoalsFrozen = 7;

class GoalsGrid : public zelkor::ui::GridView {
  Q_OBJECT

 public:
  explicit GoalsGrid(Context& ctx, QWidget* parent = nullptr);

  // Binds `nappel` again (after a build or a change of the count shown).
  void refill();
  // A click on the "Date" header.
  void sortByDate();
  // "N" before the first sort, then "D" or "A": the state of the next click.
  char dateState() const { return dateState_; }

 private:
  Context& ctx_;
  char dateState_ = 'N';
};

}  // namespace zelkor::advancedgoals::ui
