#include "private/ratingyieldscreen.h"

#include "private/ratingyieldtables.h"

namespace zelkor::privatescreens {

namespace {

// Emptied unless it already is: a rewrite of the file less at each opening.
void emptied(Table& t) {
  if (t.recordCount() > 0) t.zap();
}

}  // namespace

RatingYieldTables::RatingYieldTables(TableStore& store, const ScreenParams& p, const ProgramState* state)
    : yield(store, p.yieldTable),
      ratings(store, p.ratingTable),
      shown(store, p.shownTable),
      headToHead(store, p.headToHeadTable) {
  emptied(*yield);
  emptied(*ratings);
  emptied(*shown);
  resetHeadToHead(*headToHead, state ? h2hSeasonOf(p, *state) : p.h2hSeason);
}

}  // namespace zelkor::privatescreens
