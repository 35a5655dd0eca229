#pragma once
// What a standings refresh, a summary and a team click read: the selection,
// the options of the Tables page and the values of the page's own controls,
// in one plain struct. The page fills it (fromState() takes the program-wide
// variables; the control values are set beside them) and hands it to the
// engine, which reads nothing else of the program's state.
//
// The selection and the ranges keep the names of the program-wide
// variables they come from (`vptara`, `vpsezon`, `vpround1`, ...); the
// option codes become the kit's types here (football/counting.h), the one
// place where their stored numbers are read.

#include <array>
#include <optional>
#include <string>

#include "data/release.h"
#include "football/counting.h"
#include "platform/date.h"

namespace zelkor {
struct ProgramState;
}

namespace zelkor::tables {

// The games filter of the games list (`optfiltermaintable`).
enum class GamesFilter { All = 1, Results = 2, Fixtures = 3 };

// The market list `cmbmarket`, by position (1-9); any other position
// (text typed into the list) marks nothing.
enum class Market {
  None = 0,
  WonDrawLost = 1,
  OverUnder05,  // to OverUnder45: over/under 0.5 .. 4.5 goals
  OverUnder15,
  OverUnder25,
  OverUnder35,
  OverUnder45,
  GoalGoal,
  Scored,
  Conceded,
};
Market marketAt(int position);

// What the standings count and over which games: the options that the
// refresh, the team click and the selection caption all read.
struct CountingOptions {
  football::Period period = football::Period::All;                        // `vplastdays`
  football::Venue venue = football::Venue::All;                           // `vphomeaway`
  football::Half half = football::Half::Whole;                            // `vphalf12`
  int minuteWindow = 0;                                                   // `vpintervalmin`: 0 none, 1..16
  football::CountedStatistic counted = football::CountedStatistic::Goals;  // `vp3filtru1`
  football::Half statisticHalf = football::Half::Whole;                   // `vp3filtru2`

  static CountingOptions fromState(const ProgramState& state);
  // No period, venue, half or minute window narrows the games.
  bool plain() const;
};

struct TablesOptions : CountingOptions {
  // ---- the selection ----
  std::string vptara;
  std::string vpcampionat;
  std::string vpsezon;
  std::string vpuefatipmeci;
  std::string vpuefagrupa = "0";
  Release release;  // vpsezoncurent, vpsezoncurentv, ...
  std::array<std::string, 3> vpmyleagues;  // lists 1 to 3 (`vpmyleagues`, ...1, ...2)
  std::array<std::string, 3> vpmyteams;
  int vpnrcampionate = 89;
  // The set of teams is built anew (`vpechipeselectate` false).
  bool rebuildTeams = true;

  // ---- filter options ----
  int vpround1 = 1, vpround2 = 48;
  int vpmonth1 = 1, vpmonth2 = 1;
  int vpday1 = 1, vpday2 = 1;
  // The date window applies only when both dates are set; "no date
  // window" is a state of its own, not a date that the day can overtake.
  std::optional<Date> vpday11, vpday12;
  int vptablesyear = 0;
  bool expectedResults = false;  // `chkdivide`

  // ---- calculation ----
  int vploc1 = 1, vploc2 = 30;  // the opponent's place before the game
  // The window is a new selection's default: the refresh widens its upper
  // end to the number of teams of the selection.
  bool defaultPlaceWindow = false;

  // ---- games list and team click ----
  GamesFilter gamesFilter = GamesFilter::All;  // `optfiltermaintable`
  bool showStatistics = true;                  // `chkfiltermaintable`
  Market market = Market::WonDrawLost;         // `cmbmarket`
  // The chosen team: `vpechipacrttable` (blank: none), `vpechipacrttabletxt`,
  // and the standings row last clicked, `vpliniemaintable`.
  std::string teamCode = " ";
  std::string teamName = " ";
  int clickedRow = 1;
  int eloThreshold = 25;  // `vpelodifference`

  // The program-wide variables; the control values keep their defaults.
  static TablesOptions fromState(const ProgramState& state);

  bool teamSelected() const;
  // The plain view of the current season, the only one with zones.
  bool plainCurrentSeason() const;
};

}  // namespace zelkor::tables
