#pragma once
// The two queries of the home page's launcher: the game that the rating
// maker opens on (the earliest of the coming week) and the game that the
// Poisson calculator opens on (the first of today and tomorrow). Only the
// date decides: a game of today that is already played still counts.

#include <string>

#include "platform/date.h"

namespace zelkor {
class Table;
struct ProgramState;
}

namespace zelkor::app {

// One game as the launcher hands it on; every value empty or 0 when no game
// was found.
struct LaunchGame {
  std::string codmeci;
  std::string txtechipa1, txtechipa2;
  std::string codechipa1, codechipa2;
  double elohomeo = 0, eloawayo = 0;
  double formah = 0, formaa = 0;
  Date datameci;
  bool found() const { return !codmeci.empty(); }
};

// The earliest game dated from `today` to `today` + 7 days, both ends
// included; among games of that date the first in the table's order.
LaunchGame ratingMakerGame(const Table& meciuri, Date today);
// The first game in the table's order dated `today` or the day after.
LaunchGame poissonGame(const Table& meciuri, Date today);

// The season the rating maker is given for a game: the calendar-year
// current season for a CalendarYearLeagues country, else the current one
// (also for no game).
std::string ratingMakerSeason(const ProgramState& state, const std::string& codmeci);

}  // namespace zelkor::app
