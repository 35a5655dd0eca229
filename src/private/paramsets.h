#pragma once
// The terms the date-range statistics exports share (`frmfalzo`,
// `frmkuvret`): a team's goals and result in a game, the division digit,
// the cups and tournaments left out, and the fixture identity fields a
// game's row opens with.
//
// - A team's goals are `scor1` when it is the home side `codechipa1`,
//   `scor2` when it is the away side; win, draw and loss compare them with
//   the opponent's.
// - The division digit is the fourth character of `codmeci`.
// - Fixture identity: `league` ("tara-denumire" of the league record of
//   the game's code, trimmed; "-" for none), `date_fix`, `time_fix` (the
//   stored GMT kick-off, trimmed), `home_team`, `away_team` (the stored
//   names, trimmed).

#include <string_view>

#include "data/table.h"
#include "football/score.h"
#include "private/customertable.h"
#include "private/exportskeleton.h"

namespace zelkor::privatescreens {

inline char divisionDigit(std::string_view codmeci) { return codmeci.size() > 3 ? codmeci[3] : ' '; }
// Countries "90" and "95": the cups and tournaments.
inline bool cupCountry(std::string_view codmeci) {
  const std::string_view c = codmeci.substr(0, std::min<size_t>(2, codmeci.size()));
  return c == "90" || c == "95";
}

// A team's view of one game.
struct TeamGame {
  bool home = false;  // the team is `codechipa1`
  int own = 0, other = 0;
  bool won() const { return football::resultFrom(own, other) == football::SideResult::Won; }
  bool drawn() const { return football::resultFrom(own, other) == football::SideResult::Drawn; }
  bool lost() const { return football::resultFrom(own, other) == football::SideResult::Lost; }
};

// The five fixture fields, in their order.
Schema fixtureSchema();
// Fills them in row `r` from match record `rec`.
void fillFixture(CustomerRows& rows, int r, const Table& matches, int rec, const LeagueNames& names);

}  // namespace zelkor::privatescreens
