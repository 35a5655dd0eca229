#pragma once
// The snapshot one upcoming engine run takes at its start of the page's
// controls, a few program-wide values and the settings of the current
// value column of each side; every step of the run reads it instead of the
// page. (`EngineSettings` and `ValueColumnSettings` of the traditional
// engine.)
//
// - take() only reads. check() says whether the run may go on. The four
//   program-wide values the run writes back (`vpupcomingtoday`,
//   `vpupcomingleagues`, `vpmyalerts`, `vpupcomingfilterhome` /
//   `vpupcomingfilteraway`) are written by writeBack(), once the checks
//   passed, so a refused run leaves the program state as it was.
// - Shared settings ("H  = A"): the away side takes the home column's
//   season scope, last-N, venue style, half mode and minute window and the
//   home odds windows; its option, goal line and line owner always come
//   from the away column, and its panel settings (scored mode, "%ft",
//   opponent choice, ELO window, yield type, custom terms, scores, "Avg")
//   are its own.
// - A customer's private export mode (`vpexportwessa` 1-8) replaces the
//   option, venue style, half mode and advanced-statistics choice, the
//   range ("3d") and the season scope ("Current season"), on both sides.

#include <array>
#include <optional>
#include <string>

#include "data/programstate.h"
#include "upcoming/controls.h"

namespace zelkor::upcoming {

// The range option `vpfiltruupcoming(1)`.
enum class Range { SevenDays = 1, ThreeDays, Day, Dates, Seasons, SeasonList };

// The advanced-statistics choice (`cntsettings.cmbadvanced`).
enum class HeadToHead { None = 1, FullTimeScores, HalfTimeScores, HalfFull, DirectResults, DirectOverUnder };

// One side's value column and the sample limits it is computed under.
struct SideSettings {
  int column = 1;             // vlcolnrh / vlcolnra
  bool valueSwitch = false;   // vlchkhomevalue / vlchkawayvalue
  int option = 1;             // vlhomeopt: ValueOption 1-31
  int seasonScope = 1;        // vlseasonval: 1 current ... 5
  int lastSeasons = 5;        // vllastseasons
  int lastGames = 5;          // vllastgames
  int addLastSeason = 0;      // vlchklastgames
  int venueStyle = 1;         // vlstyle: 1 "H vs A", 2 "H + A", 3 "A vs H"
  int halfMode = 3;           // vlhtft: 1 first half, 2 second half, 3 full time, 4 minutes
  int minute1 = 1, minute2 = 90;  // the minute window (1-90 unless half mode 4)
  double goalLine = 2.5;      // vlhomeover
  int lineOwner = 1;          // vlhomeoverteam: 1 game, 2 team, 3 opponent
  int scoredMode = 1;         // vlscoredh
  int ftShare = 0;            // vlbuton001h
  int similar = 1;            // vlcmbsimilarh
  int eloWindow = 75;         // vlspnsimilarh
  int yieldType = 1;          // vltypeyieldh
  double handicap = 0;        // vlhandicaph, in goals
  // The two terms of a custom ratio (option 21) as list positions, and
  // the number of passes: 2 for a custom ratio, 1 otherwise.
  int custom1 = 1, custom2 = 1;
  int passes = 1;
  std::array<std::string, 8> scores;  // vlscorh(1..8): "21", or "x"
  int avg = 0;                // vlchkavgh
  bool noScoreChosen = false; // the score label reads "Select score(s)"

  // Odds windows.
  int odds1x2 = 1, oddsOu = 1;
  double odds1x2From = 1, odds1x2To = 3, oddsOuFrom = 1, oddsOuTo = 3;
  double odds1x2Margin = 0.15, oddsOuMargin = 0.15;

  // Advanced streak filter.
  bool filterOn = false;      // vpupcomingfilterhome as this run sets it
  int yesNo = 1, won = 1, venue = 3, games = 3, team = 1, half = 1;
  int filterMinute1 = 1, filterMinute2 = 90;
};

struct EngineSettings {
  SideSettings home, away;
  bool ownSettings = false;   // vlsettingsha 2 ("H <> A")
  Range range = Range::Day;
  int rangeSeason1 = 25, rangeSeason2 = 25;
  std::string seasonList;     // vpsezoanetxt: "19:21:22:23:25:"
  Date today;                 // vpupcomingtoday: the day of "Day:"
  Date date1, date2;          // vlupcomingtoday1, vlupcomingtoday2
  bool playedOnly = true;     // vlplayedgames
  int dow1 = 1, dow2 = 7;     // vldow1, vldow2
  std::string kickOffWindow;  // vlintervalore, trimmed
  int leagueSelector = 1;     // vpupcomingleagues
  int exclusion = 1;          // vpnotupcomingleagues
  int formElo = 1;            // vlformaelo
  HeadToHead headToHead = HeadToHead::None;  // vlh2hcalcul
  int myAlerts = 0;           // vpmyalerts
  int oddsAlert = 1;          // vloddsalert
  int lastUnit = 1;           // vllastgamesdays: 1 games, 2 days, 3 months
  int exportMode = 0;         // vpexportwessa
  int averageOption = 1;      // vplavgoption: 1 the deviation in percent, 2 the baseline itself
  // PpgOpp's opponents: 1 every venue, 2 the venue of the meeting; their
  // N latest games, 0 all of them.
  int ppgOppVenue = 1;        // vptypevenueppgoppupcoming
  int ppgOppGames = 0;        // vptypegamesppgoppupcoming

  // Program-wide values the run reads.
  int timeZone = 13;          // vptimezone
  int beep = 0;               // vpbeep
  std::string highlight;      // vpfiltruhighlight
  std::string columnsHome, columnsAway;  // vpcolumnsh, vpcolumnsa
  int dateChanged = 1;        // vpdatechanged
  std::string leaguesType;    // vpleaguestype

  // The snapshot of the page and the state.
  static EngineSettings take(const ProgramState& state, const PageControls& controls);

  // The first check that fails, as the message the run shows (stop icon,
  // title "Info."); nullopt when the run may go on.
  std::optional<std::string> check() const;

  // The values the run hands back to the program state.
  void writeBack(ProgramState& state) const;

  // A side is computed when its value switch is on and the refresh
  // argument (0 both, 1 home, 2 away) names it.
  bool computes(int refresh, bool homeSide) const {
    const SideSettings& s = homeSide ? home : away;
    return s.valueSwitch && (refresh == 0 || refresh == (homeSide ? 1 : 2));
  }
  bool filterOn() const { return home.filterOn || away.filterOn; }
};

// ---- derived values ----
// Goal line of list position p (1-14): (p - 1) / 2.
double goalLineOf(int position);
// The handicap of the list's text: 0 for "No handicap", otherwise the
// number written from the third character on ("H +1.5" gives 1.5).
double handicapOf(std::string_view text);
// Options that take a handicap: W, D, L, NW, ND, NL.
bool takesHandicap(int option);
// The eight score slots of a score caption: "21" for "2-1", "x" past the
// chosen scores (an empty caption gives eight "x").
std::array<std::string, 8> scoreSlots(std::string_view caption);

}  // namespace zelkor::upcoming
