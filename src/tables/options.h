#pragma once
// What a standings refresh, a summary and a team click read: the selection,
// the options of the Tables page and the values of the page's own controls,
// in one plain struct. The page fills it (fromState() takes the program-wide
// variables; the control values are set beside them) and hands it to the
// engine, which reads nothing else of the program's state.

#include <array>
#include <optional>
#include <string>

#include "data/release.h"
#include "platform/date.h"

namespace zelkor {
struct ProgramState;
}

namespace zelkor::tables {

// The games filter of the games list (`optfiltermaintable`).
enum class GamesFilter { All = 1, Results = 2, Fixtures = 3 };

// Positions of the market list `cmbmarket`; any other value marks nothing.
enum Market {
  kWonDrawLost = 1,
  kOverUnder05 = 2,  // to kOverUnder45 = 6
  kOverUnder45 = 6,
  kGoalGoal = 7,
  kScored = 8,
  kConceded = 9,
};

struct TablesOptions {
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
  int vplastdays = 5;     // 1 last 30 days, 2 last 60 days, 3 last 5, 4 last 10 games, 5 all
  int vphalf12 = 0;       // 0 whole game, 1 first half, 2 second half
  int vpintervalmin = 0;  // 0 none, 1..16 minute windows
  int vp3filtru1 = 1;     // 1 goals, 2 shots, 3 shots on target, 4 corners, 5 possession
  int vp3filtru2 = 3;     // that statistic's half: 1, 2, 3 whole game
  bool expectedResults = false;  // `chkdivide`

  // ---- calculation ----
  int vphomeaway = 0;  // 0 all, 1 home, 2 away games
  int vploc1 = 1, vploc2 = 30;

  // ---- games list and team click ----
  GamesFilter gamesFilter = GamesFilter::All;  // `optfiltermaintable`
  bool showStatistics = true;                  // `chkfiltermaintable`
  int market = kWonDrawLost;                   // `cmbmarket` position
  std::string vpechipacrttable = " ";          // selected team, blank none
  std::string vpechipacrttabletxt = " ";
  int vpliniemaintable = 1;
  int vpelodifference = 25;

  // The program-wide variables; the control values keep their defaults.
  static TablesOptions fromState(const ProgramState& state);

  bool teamSelected() const;
  // The plain view of the current season, the only one with zones.
  bool plainCurrentSeason() const;
};

}  // namespace zelkor::tables
