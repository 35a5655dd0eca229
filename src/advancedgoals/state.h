#pragma once
// The advanced goals window (`frmgoalsadv`) selects past games by what
// happened in them minute by minute and tallies what followed. This
// folder holds its engine, without widgets:
//
// - state.h     the window-wide values every opening resets (`AgsState`);
// - host.h      what the engine asks of the rest of the program (`AgsHost`);
// - tables.h    the window's slots, scratch tables and layouts;
// - source.h    the game source list (`cmbtara`) and the source options;
// - baseset.h   the base set of played games of a run (`tempags`), built
//               from any source through the match index;
// - rules.h     the exclusion and keep rules on the base set, the goal
//               order of a game;
// - options.h   every input of one calculation (`AgsOptions`);
// - engine.h    the calculation run (`AgsEngine::calculate`): what it
//               offers the later steps and the window is told there;
// - customexpression.h  the custom condition's grammar and truth table;
// - tallies.h   the market tallies by minute, over a histogram of scores;
// - marketcatalogue.h   the market table `goalspage7`: its 276 rows and
//               their selection rules, shipped and read into memory;
// - eventminute.h  the event search of a next-X-minutes run;
// - goalcounts.h   the goal-count and goal-order markets, the goal bands;
// - gamerules.h    the market rules counted over the games by groups of
//               equal values;
// - marketpanel.h  the markets panel: display filter, header sort, market
//               click, marks, the second interval;
// - closeout.h     the last steps of a run.
//
// The rules of the game it stands on live in football/: the in-play
// state tests (instate.h) and the stored rules' predicate
// (exclusionrules.h).
//
// Program-wide values (the user's lists, the league names, the options
// read at start) stay in ProgramState; what only this window reads or
// writes lives here, in one value the window owns and hands to the engine.
//
// Also here: the base set holds record numbers with removal flags; a run
// lets the last run's tables go before it builds its own, and `goalspage3`
// keeps its texts compact; the goal-minute lists and the whole goal strings
// behind them (goallists.h); the goal-sequence table `nappel`; the
// breakdowns by league, team and season with their filter and actions
// (Remove, Keep, My lists); the export's fields; the games grid's menu
// options and the rules they store; the saved configurations' text; the
// reference games (reference.h: played games at a chosen minute, today's
// live games).

#include <array>
#include <string>
#include <string_view>

#include "platform/date.h"

namespace zelkor::advancedgoals {

// Rule modes of the next run (`vpcalculatetype`), as stored.
namespace mode {
inline constexpr int kNone = 0;          // no rule
inline constexpr int kCurrentRule = 1;   // the rule held in the values below (zz_exclude_0)
inline constexpr int kStoredRules = 2;   // the marked rows of `agsexcluded` (zz_exclude_1)
inline constexpr int kLeagueLists = 3;   // the breakdown's Remove and Keep lists, by league
inline constexpr int kTeamLists = 4;     // ... by team
inline constexpr int kKeepOutcome = 6;   // only the games of the current outcome (zz_keep_0)
}  // namespace mode

inline constexpr std::string_view kNoCode = "x";

struct AgsState {
  // ---- opening and result ----
  std::string vpcodmeciinitags1 = "9999999999";  // the opener's code or a placeholder
  int vprestart = 0;                             // 1 after "Reset AGM"

  // ---- reference game ----
  std::string vpcodmeci1 = "0000000000";  // the live or played game the conditions show
  int vp1stlive3 = 1;                     // 1: no in-play game applied yet
  std::array<double, 15> vpgameodds = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // odds positions 2-16
  double vpoddsedge = 0.2;                // tolerance around a reference price
  double vpfavodds2 = 1.90;               // the favourite's price bound of the goal conditions
  Date vpdatameciplayed;                  // the played reference game's day (today at opening)
  int vpselectplayed = 0;                 // 1: the run was started from a played game

  // ---- custom expression ----
  std::array<std::string, 5> vpcustomqueryavg = {"c1 AND c2 AND c3 AND c4 AND c5 AND c6", "", "", "", ""};
  int vpquerycrt = 1;
  std::string vptxtselected;

  // ---- views and market display ----
  int vptabletype = 1;       // 1 games, 2 per-minute markets, 3 a breakdown, 4 goal sequence
  int vphighlightstyle = 1;  // 1 a market click filters the games, 2 marks them
  int vpshow = 1, vpshowhtft = 1;
  int vpchkresultmax = 0;    // the latest anytime condition of the last run, 0 none
  int vpagstiplabel = 1;     // breakdown figures: 1 percent, 2 odds, 3 yield
  std::string vpleaguesteams = "x";  // the breakdown shown: "leagues", "teams", "x" none
  int vpgoalsdiff = 0;       // goal-sequence side: 0 both, 1 home, 2 away

  // ---- breakdown filter bounds (`zz_filters`) ----
  struct BreakdownBounds {
    double h1 = 0, h2 = 100, d1 = 0, d2 = 100, a1 = 0, a2 = 100;  // home, draw, away
    double o1 = 0, o2 = 100, u1 = 0, u2 = 100, gg1 = 0, gg2 = 100; // over, under 2.5, both score
    double g1 = 0, g2 = 1000;   // base games
    double f1 = 0, f2 = 10000;  // filtered games
    double p1 = 0, p2 = 100;    // share
  } bounds;

  // ---- the current rule (one code each, "x" none) ----
  std::string vpagsexcludedgames = "x", vpagsexcludedleagues = "x";
  std::string vpagsexcludedteamsh = "x", vpagsexcludedteamsa = "x";
  std::string vpagsonlygames = "x", vpagsonlyleagues = "x";
  std::string vpagsonlyteamsh = "x", vpagsonlyteamsa = "x";
  std::string vpagsmarketoutcome = "x";  // football/exclusionrules.h: outcome codes
  int vpagsmin1 = 1, vpagsmin2 = 90;     // the outcome's window
  int vpagsnumbergoals = 99;             // completes "HLX", "ALX", "CSX", "HSX", "ASX"; 99 none
  int vpagsmarket = 0;                   // the games grid's market of a market rule
  int vpagsexcludedrecord = 0;           // the `agsexcluded` row the menu appended for this rule, 0 none
  std::string vpmarketcheck = "FT Home win";  // the market whose win rate a stored rule records
  int vpcalculatetype = mode::kNone;

  // ---- the breakdown's Remove and Keep lists ----
  std::string vpexcludedleaguesnew, vpkeepleaguesnew;  // league codes run together
  std::string vpexcludedteamsnew, vpkeepteamsnew;      // entries of a team code and ":"

  // The values an opening of the window starts with; `today` is the
  // played reference game's day.
  static AgsState opening(Date today);
};

// Clears the current rule after a run (`zz_resetvariabilevp`): every code
// "x", no outcome, no market, the outcome's window back to 1-90 (not 0-0:
// a rule later derived over that window would otherwise match every game),
// no completing number, and rule mode 0.
void resetRule(AgsState& state);

}  // namespace zelkor::advancedgoals
