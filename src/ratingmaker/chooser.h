#pragma once
// The toolbar's game chooser `cmbgames`: the matches of the coming week to
// price instead of the one the window was opened for.
//
// The list is built once, at the window's creation: the matches dated from
// the clock's today to today + 7, both days included, of any league, not
// postponed, by date and within a day in table order. Each item is
// "dd/mm/yy Home - Away" and keeps its record and game code, so choosing
// finds the match by them (a dashed team name cannot cut the text), and
// the chosen match brings its own state and season with it.

#include <string>
#include <vector>

#include "data/table.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "ratingmaker/state.h"

namespace zelkor::ratingmaker {

inline constexpr std::string_view kSelectAGame = "Select a game";

struct WeekGame {
  int record = 0;
  std::string codmeci;  // trimmed
  std::string item;     // "21/12/25 Home - Away"
};

std::vector<WeekGame> weekGames(const Table& meciuri, football::MatchIndex& index, Date today);

// The match of an item: its record while it still holds the game code,
// else the first record of that code; 0 when the code is gone.
int recordOf(const Table& meciuri, const WeekGame& game);

// The chosen match into the state: its code and league, date, scores, ELO
// ratings, state, season (both reference seasons) and names; the caption
// without a score and the ELO label. False, and nothing changed, when the
// match is gone.
bool chooseGame(const Table& meciuri, const WeekGame& game, RatingMakerState& state);

}  // namespace zelkor::ratingmaker
