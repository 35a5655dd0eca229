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
// - screenfield: the widths of a screen table's fields for the worst case
//   (a value too wide for its field is a Failure): `league` C(51) (`tara`
//   20, "-", `denumire` 30), counts N(6), percentages N(10,4), prices
//   N(10,3) (a true price reaches 400), goal lists C(100).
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

namespace screenfield {
inline FieldDef league() { return {"league", FieldType::Character, 51, 0}; }
inline FieldDef count(std::string name) { return {std::move(name), FieldType::Numeric, 6, 0}; }
inline FieldDef percent(std::string name) { return {std::move(name), FieldType::Numeric, 10, 4}; }
inline FieldDef price(std::string name) { return {std::move(name), FieldType::Numeric, 10, 3}; }
inline FieldDef goalList(std::string name) { return {std::move(name), FieldType::Character, 100, 0}; }
}  // namespace screenfield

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
