#pragma once
// What the goal-timing window's controls choose, as the engine reads them:
// the window fills one GoalTimingOptions at Refresh (and at a press on a
// band cell) from its controls, and the engine reads nothing else of them.
// The enums hold the controls' list positions and option numbers.

#include <array>
#include <string>
#include <string_view>

namespace zelkor::goaltiming {

// `cmbvenue`.
enum class Venue { HomeAndAway = 1, Home = 2, Away = 3 };
// `optlevel`.
enum class Level { Teams = 1, Leagues = 2 };
// `optfirstgoal`.
enum class GoalKind { AllGoals = 1, FirstGoal = 2 };
// `optelo`: the listed team by its code, or every side rated within E of
// its current rating.
enum class EloMode { TeamsOnly = 1, SimilarElo = 2 };
// `cmbopponents`.
enum class Opponents { All = 1, BiggerElo = 2, SmallerElo = 3, Like = 4 };
// `cmbodds`, `cmbodds1`: no filter, then the market whose price is read.
enum class OddsMarket { None = 1, HomeWin, Draw, AwayWin, Over25, Under25, BothScore, NotBothScore };
// `cmbrows`: the kind of row shown.
enum class RowsChoice { Scored = 1, Conceded = 2, Total = 3, AllThree = 4 };

// The price field of a market ("cotaa" ... "ng"); empty for None.
std::string_view oddsField(OddsMarket market);

struct OddsWindow {
  OddsMarket market = OddsMarket::None;
  double low = 1.00, high = 3.00;  // both included, compared in hundredths
};

// The four display controls, which act on a result without a new count.
struct DisplayOptions {
  int interval = 5;                       // `optinterval`: 5, 10, 15, 30 or 45 minutes
  bool percent = false;                   // `optpercent`: "%" (true) or "No"
  int threshold = 15;                     // `spnhighlight`
  RowsChoice rows = RowsChoice::Scored;   // `cmbrows`
};

// `cmbtara`'s first four entries; a later entry is one league.
inline constexpr int kAllLeaguesEntry = 1;
inline constexpr int kFirstLeagueEntry = 5;

struct GoalTimingOptions {
  int leagueEntry = kFirstLeagueEntry;  // `cmbtara`: 1 all, 2-4 My leagues 1-3, 5-84 a league
  std::string leagueCode = "0101";      // the last four characters of a league entry
  Venue venue = Venue::Home;
  int lastSeasons = 5;                  // `spnlastseasons`, N
  int month1 = 1, month2 = 12;          // `cmbmonth1`, `cmbmonth2`
  int lastDays = 0;                     // `cmblastdays` as days: 0 all games (lastDaysOfEntry)
  Level level = Level::Teams;
  GoalKind kind = GoalKind::FirstGoal;
  EloMode elo = EloMode::TeamsOnly;
  int eloBand = 50;                     // `spnELO`, E
  Opponents opponents = Opponents::All;
  int likeRating = 0;                   // L: likeRatingOfEntry(`cmbteams`), 0 for an empty list
  int likeBand = 50;                    // `spneloteam`, D
  std::array<OddsWindow, 2> odds;       // `cmbodds` with `spnodds1`/`spnodds2`, `cmbodds1` with `spnodds11`/`spnodds21`
  DisplayOptions display;

  bool allLeagues() const { return leagueEntry == kAllLeaguesEntry; }
  // 1 to 3 for a My leagues entry, else 0.
  int myLeaguesList() const { return leagueEntry >= 2 && leagueEntry <= 4 ? leagueEntry - 1 : 0; }
  bool singleLeague() const { return leagueEntry >= kFirstLeagueEntry; }
  bool takesHome() const { return venue != Venue::Away; }
  bool takesAway() const { return venue != Venue::Home; }
};

// The days of a `cmblastdays` entry: 1 "All games" 0, then 7, 15, 30, 60,
// 90 and 120; 0 for an entry outside the list.
int lastDaysOfEntry(int entry);
// The league code of a `cmbtara` entry: the last four characters of the
// trimmed entry ("England-Premier League (2005-2025) : 0101" gives "0101").
std::string leagueCodeOfEntry(std::string_view entry);
// L of a `cmbteams` entry ("Arsenal, ELO:1650"): the value of its last four
// characters, blanks aside; 0 for an empty entry or one that ends in no
// number.
int likeRatingOfEntry(std::string_view entry);

}  // namespace zelkor::goaltiming
