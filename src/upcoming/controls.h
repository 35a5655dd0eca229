#pragma once
// The Upcoming page's controls as one engine run reads them: list
// positions counted from 1 (separator lines take positions of their own),
// box values 0 or 1, spinner values and texts as shown. The page fills one
// of these from its widgets before it calls the engine; tests and
// benchmarks start from startValues() and change what they need.

#include <array>
#include <string>

#include "data/programstate.h"
#include "platform/date.h"

namespace zelkor::upcoming {

// The score label of a side when no score is chosen.
inline constexpr std::string_view kNoScoreCaption = "Select score(s)";

// A side's value-column panel (`cnthome` / `cntaway`) and its advanced
// streak row of `cntadvanced`.
struct PanelControls {
  bool value = false;        // chkhomevalue / chkawayvalue: the side's value switch
  int column = 1;            // spnhome / spnaway: the current value column, 1-5
  int scoredMode = 1;        // the mode label shown black: 1 goals, 2 games, 3 first
  int ftShare = 0;           // chkbutton001h / chkbutton001a ("%ft")
  int similar = 1;           // cmbsimilar: 1 all, 2 similar opponents, 3 head to head
  int eloWindow = 75;        // spndifferenceelo
  int yield = 1;             // cmbyield: 1 Won ... 5 Under
  std::string handicap = "No handicap";  // the text cmbhandicap shows
  int custom1 = 1, custom2 = 1;          // cmbcustom1, cmbcustom2
  std::string scores{kNoScoreCaption};   // lblscore's caption
  int avg = 0;               // chkavgh / chkavga of the highlight tab "C1"

  // Odds tab (page 2 for the home side, page 4 for the away side's own
  // settings).
  int odds1x2 = 1;           // cmbodds
  int oddsOu = 1;            // cmbodds1
  double odds1x2From = 1.00, odds1x2To = 3.00;  // spnodds1, spnodds2
  double oddsOuFrom = 1.00, oddsOuTo = 3.00;    // spnodds11, spnodds21
  double odds1x2Margin = 0.15;                  // spn1x2
  double oddsOuMargin = 0.15;                   // spnOU

  // Advanced streak row ("H" or "A").
  int yesNo = 1;             // cmbhomeyes: 1 " " (did), 2 "not"
  int won = 1;               // cmbhomewon: 1-17
  int venue = 3;             // cmbhomevenue: 1 Home, 2 Away, 3 H+A
  int games = 3;             // spnhome of cntadvanced: N, 1-30
  int team = 1;              // cmbteamhome: 1 Game, 2 Team, 3 Opponent
  int half = 1;              // cmbhtfthome: 1 FT, 2 1stH, 3 2ndH, 4 Min
  int minute1 = 1, minute2 = 90;
};

struct PageControls {
  PanelControls home, away;
  int settingsChoice = 1;    // cmbleagues of the page: 1 "H  = A", 2 "H <> A"
  int lastUnit = 1;          // cmblast of settings page 1: 1 games, 2 days, 3 months

  // cntrange
  Date date0, date1, date2;  // the day of "Day:" and the two dates of the interval
  int season1 = 25, season2 = 25;  // spnseason1, spnseason2
  int dow1 = 1, dow2 = 7;    // cmbdow1, cmbdow2: 1 Sunday ... 7 Saturday
  std::string kickOffWindow = "0000-2359";  // txtorameci
  int playedOnly = 1;        // Container1.chkplayedgames ("Show played games only")

  int leagueSelector = 1;    // Container1.cmbleagues
  int exclusion = 1;         // Container1.cmbnotleagues ("Nothing")
  int formElo = 1;           // cmbeloform: 1 Form, 2 ELO
  int advancedStats = 1;     // cntsettings.cmbadvanced: 1 "No adv stats" ... 6 "H2H O/U"
  int myAlerts = 0;          // cntadvanced.chkmyalerts ("Show only my alerts")
  int oddsAlert = 1;         // the alerts editor's chkconditie
};

// The controls as the page starts: both value switches clear, column 1 of
// each side with the panel showing its stored settings, the dates on
// `today`, the season spinners on the release's current season, the list
// choices from `vpfiltruupcoming` as the page's restore sets them.
PageControls startValues(const ProgramState& state, Date today);

// The text of handicap list position p (1 "No handicap", 2 "H +2.5" ...
// 11 "H -2.5"; "A ..." on the away side).
std::string handicapText(int position, bool home);

}  // namespace zelkor::upcoming
