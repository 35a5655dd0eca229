#pragma once
// Two rules every calculating customer screen shares beside its league
// choice and its period:
//
// - ScreenSeasons: "the current season" of a game, taken by its country
//   (the first two characters of its code): the calendar-year season for
//   the CalendarYearLeagues (data/codes.h), the ordinary one elsewhere.
//   Each screen's pair is a constant of the screen, or the globals where
//   the screen follows them:
//     frmvinsal, the examples   globals(state): `vpsezoncurent` / `vpsezoncurentv`
//     frmpelmar                 oneGlobal(state): `vpsezoncurent` for every country
//     frmjuvet, frmkemro        fixed("23", "22")
//     frmfalzo                  fixed("23", "23")
//
// - settleUnreachedRows: what a stop by Esc leaves. The rows the loop did
//   not reach are dropped (deleted) where the screen keeps only the rows
//   that pass its filters, since the filter was never applied to them;
//   elsewhere they stay as they were loaded (league text empty, figures
//   zero). Every screen's engine calls it after its loop, stopped or not.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "data/programstate.h"
#include "data/table.h"

namespace zelkor::privatescreens {

class ScreenSeasons {
 public:
  static ScreenSeasons globals(const ProgramState& state);
  static ScreenSeasons oneGlobal(const ProgramState& state);
  static ScreenSeasons fixed(std::string ordinary, std::string calendarYear);

  // The current season of the game, team or league code's country.
  const std::string& of(std::string_view code) const;
  const std::string& ordinary() const { return ordinary_; }
  const std::string& calendarYear() const { return calendarYear_; }

 private:
  ScreenSeasons(std::string ordinary, std::string calendarYear)
      : ordinary_(std::move(ordinary)), calendarYear_(std::move(calendarYear)) {}
  std::string ordinary_, calendarYear_;
};

// How a screen treats the rows a stop left unreached.
enum class UnreachedRows {
  Drop,  // the screen keeps only the rows that pass: unreached ones go
  Keep,  // they stay as loaded
};

// `loopRows`: the rows of `table` in the order the loop took them;
// `reached`: how many of them it reached (all of them after a full pass).
// Returns how many rows were dropped.
int settleUnreachedRows(Table& table, std::span<const int> loopRows, size_t reached, UnreachedRows rule);

}  // namespace zelkor::privatescreens
