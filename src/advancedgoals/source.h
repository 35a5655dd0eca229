#pragma once
// The game source of a run (`cmbtara`) and the options the base set is
// built from, read from the window's controls once when a run starts.
//
// Source positions, L being the number of leagues (`campionate` records):
//   1            "All leagues"
//   2 .. 10      My Leagues lists 1 to 9 (`vpmyleagues`, `vpmyleagues1`..)
//   11 .. 19     My teams lists 1 to 3, each home, away and home+away
//                (`vpmyteams`, `vpmyteams1`, `vpmyteams2`)
//   20 .. 19+L   the leagues in `campionate` record order, each its `cod`
//   20+L         a separator
//   21+L         "Upcoming"  (the upcoming list, slot 37, as its page shows it)
//   22+L         "Ratingv"   (the value-rating list, slot 302, likewise)
//   23+L         "Quandrel"  (the Quandrel module's table, outside the program)
//   24+L         a separator
// The three special sources take seasons 1 to 30 whatever the season
// spinners say and never form the one-team view.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include <vector>

#include "data/table.h"
#include "football/counting.h"

namespace zelkor::advancedgoals {

struct AgsSource {
  enum class Kind { Nothing, AllLeagues, MyLeagues, MyTeams, League, Upcoming, Ratingv, Quandrel };
  Kind kind = Kind::Nothing;
  int list = 0;                               // MyLeagues 0-8, MyTeams 0-2
  football::Venue venue = football::Venue::All;  // MyTeams: where a listed team plays
  std::string league;                         // League: its code

  bool special() const { return kind == Kind::Upcoming || kind == Kind::Ratingv || kind == Kind::Quandrel; }
};

// The source at a position of the list; Nothing for a separator and any
// position outside it. `leagueCodes` are `cod` of `campionate` in record
// order.
AgsSource sourceAt(int position, std::span<const std::string> leagueCodes);
// `cod` of every league (`campionate`), in record order.
std::vector<std::string> leagueCodesOf(const Table& campionate);
// The positions of the entries after the leagues, for L leagues.
inline int upcomingPosition(int leagues) { return 21 + leagues; }
inline int ratingvPosition(int leagues) { return 22 + leagues; }
inline int quandrelPosition(int leagues) { return 23 + leagues; }
inline constexpr int kFirstLeaguePosition = 20;

// ---- the options of the base set ----
enum class OddsJoin { And = 1, Or = 2 };                      // `optandorodds`
enum class EloFilter { None = 1, Elo = 2, Teams = 3, EloDiff = 4 };  // `chkelo`
enum class LastGames { BeforeConditions = 1, AfterConditions = 2 };  // `cmblastgames`: "Last games 1", "2"
enum class FavouriteChoice { Either = 1, Favourite = 2, Underdog = 3 };  // goal page 1's `optfav`

// An odds filter (`cmbodds` and its two bounds): position 1 is off, 2 to 16
// name the prices of football::kOddsFilterFields.
struct PriceFilter {
  int position = 1;
  double from = 1, to = 3;
  bool on() const { return position >= 2 && position <= 16; }
};

// A statistics filter (`cmbstats` and its own two bounds): 19 positions,
// 1 and the separators 2, 7, 11 and 16 off.
struct StatisticFilter {
  int position = 1;
  int from = 1, to = 10;
  bool on() const;
};

// The statistics filters' list: caption, the first-half fields (true) or
// the full-time ones, and difference (home minus away) or total.
struct StatisticItem {
  std::string_view caption;
  enum class Value { Off, ShotsDiff, OnTargetDiff, CornersDiff, PossessionDiff, Shots, OnTarget, Corners } value;
  bool firstHalf = false;
};
inline constexpr int kStatisticItems = 19;
std::span<const StatisticItem> statisticList();

// The part of a run's options (`AgsOptions`) that makes
// its base set; defaults as the window opens.
struct AgsSourceOptions {
  int source = kFirstLeaguePosition;         // `cmbtara`
  int seasonFrom = 19, seasonTo = 25;        // `spnseason1`, `spnseason2` minus 2000
  bool places = false;                       // `chkrank`
  bool homeAwayPlaces = false;               // `chkrankha`: the home and away tables' places
  int homePlaceFrom = 1, homePlaceTo = 24;   // `spnrankh1`, `spnrankh2`
  int awayPlaceFrom = 1, awayPlaceTo = 24;   // `spnranka1`, `spnranka2`
  int roundFrom = 1, roundTo = 50;           // `spnround1`, `spnround2`
  std::array<PriceFilter, 3> odds;           // `cmbodds`, `cmbodds1`, `cmbodds2`
  OddsJoin oddsJoin = OddsJoin::And;
  std::array<StatisticFilter, 3> statistics;  // `cmbstats`, `cmbstats1`, `cmbstats2`
  EloFilter elo = EloFilter::None;
  int eloHome = 1900, eloHomeWidth = 75;     // `spnelohome`, `spnelohomediff`
  int eloAway = 1900, eloAwayWidth = 75;     // `spneloaway`, `spneloawaydiff`
  int eloDiffFrom = -999, eloDiffTo = 1000;  // `spnelodiff1`, `spnelodiff2`
  std::string homeTeam, awayTeam;            // the team codes `cmbelohome`, `cmbeloaway` end in; "" none
  LastGames lastGamesType = LastGames::BeforeConditions;
  int lastGames = 0;                         // `spnlastgames`: 0 all games
  football::Venue listVenue = football::Venue::All;  // `cmbteams`: H+A, H, A of the Remove and Keep lists
  FavouriteChoice favourite = FavouriteChoice::Either;  // goal page 1's `optfav`

  // Both team choices name the same team (and the source is no special one).
  bool oneTeamView(const AgsSource& source) const {
    return !source.special() && !homeTeam.empty() && homeTeam == awayTeam;
  }
  // "Last games 1" is in force: the newest games of the base set only.
  bool lastGamesFirst() const {
    return elo == EloFilter::Teams && lastGamesType == LastGames::BeforeConditions && lastGames > 0;
  }
};

}  // namespace zelkor::advancedgoals
