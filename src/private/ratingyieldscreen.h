#pragma once
// The life of a rating-and-yield screen's tables: the load step opens the
// four result tables in their slots, empties those of pages 1 and 2 and
// resets page 3's six rows; the unload closes them (the object's end).
// A table whose file is missing is created from its layout; one that does
// not open is the store's Failure, and the tables opened before it close
// again.

#include "private/ratingyieldparams.h"
#include "private/screentables.h"

namespace zelkor::privatescreens {

class RatingYieldTables {
 public:
  // Page 3's rows are captioned from h2hSeasonOf() when `state` is given,
  // else from the screen's h2hSeason.
  RatingYieldTables(TableStore& store, const ScreenParams& params, const ProgramState* state = nullptr);

  ScreenTable yield;       // page 1 (`marvok`)
  ScreenTable ratings;     // page 2, every rated team (`marvok0`)
  ScreenTable shown;       // page 2, inside the ranges (`marvok1`)
  ScreenTable headToHead;  // page 3 (`marvok2`)
};

}  // namespace zelkor::privatescreens
