#pragma once
// The mark a grid gives a game or a cell, seen from the chosen team: won,
// drawn, lost, its next opponent, the chosen market's outcome happened or
// not, a postponed fixture, a summary row, or nothing. The work tables
// store a mark as its number (`rezultat`, `rezultatp` of a games list;
// `rezultath` ... `rezultataa` of the standings): 1 won, 2 drawn, 3 lost,
// 4 next opponent, 5 happened, 6 not happened, 7 postponed, 9 summary, 0
// nothing. The grids colour a mark (1 and 5 the won colour, 2 the draw
// colour, 3 and 6 the lost colour, 4 the opponent colour, 7 the postponed
// colour).

#include "data/table.h"
#include "football/markets.h"

namespace zelkor::football {

enum class ResultMark {
  None = 0,
  Won = 1,
  Drawn = 2,
  Lost = 3,
  NextOpponent = 4,
  Happened = 5,
  NotHappened = 6,
  Postponed = 7,
  Summary = 9,
};

// ---- stored numbers ----
inline double storedMark(ResultMark m) { return double(int(m)); }
// A number that is no mark reads as None.
inline ResultMark resultMark(double stored) {
  switch (int(stored)) {
    case 1: return ResultMark::Won;
    case 2: return ResultMark::Drawn;
    case 3: return ResultMark::Lost;
    case 4: return ResultMark::NextOpponent;
    case 5: return ResultMark::Happened;
    case 6: return ResultMark::NotHappened;
    case 7: return ResultMark::Postponed;
    case 9: return ResultMark::Summary;
    default: return ResultMark::None;
  }
}

// A mark field of a work table.
inline ResultMark markAt(const Table& t, Field f, int rec) { return resultMark(t.num(f, rec)); }
inline void setMark(Table& t, Field f, int rec, ResultMark m) { t.setNum(f, rec, storedMark(m)); }

// ---- marks of outcomes ----
inline ResultMark markOf(SideResult r) {
  return r == SideResult::Won ? ResultMark::Won : r == SideResult::Drawn ? ResultMark::Drawn : ResultMark::Lost;
}
inline ResultMark markOf(bool happened) { return happened ? ResultMark::Happened : ResultMark::NotHappened; }

// The colour family of a mark: a won game and a happened outcome look
// alike, as do a lost game and an outcome that did not happen.
enum class MarkTone { None, Good, Even, Bad, Opponent, Postponed, Summary };
inline MarkTone toneOf(ResultMark m) {
  switch (m) {
    case ResultMark::Won:
    case ResultMark::Happened: return MarkTone::Good;
    case ResultMark::Drawn: return MarkTone::Even;
    case ResultMark::Lost:
    case ResultMark::NotHappened: return MarkTone::Bad;
    case ResultMark::NextOpponent: return MarkTone::Opponent;
    case ResultMark::Postponed: return MarkTone::Postponed;
    case ResultMark::Summary: return MarkTone::Summary;
    case ResultMark::None: break;
  }
  return MarkTone::None;
}

}  // namespace zelkor::football
