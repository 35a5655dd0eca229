#pragma once
// The colours of result marks (football/resultmarks.h) as the grids paint
// them: the user's won, draw and lost colours and the next opponent's, the
// tint of computed rows and the grey of postponed games. They are read
// from the program state when a grid installs its rules, so a colour
// change shows through a new install (the colour reset); a text that is
// not "RGB(r,g,b)" gives that colour's default.

#include <QColor>

#include "data/programstate.h"
#include "football/resultmarks.h"

namespace zelkor::ui {

struct ResultColours {
  QColor won, draw, lost, opponent, computed, postponed;
  static ResultColours fromState(const ProgramState& state);
};

// The colour of a mark: won and happened the won colour, lost and not
// happened the lost colour, a postponed game the postponed colour;
// invalid for no mark and the summary mark.
QColor resultColour(const ResultColours& colours, football::ResultMark mark);

}  // namespace zelkor::ui
