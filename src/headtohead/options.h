#pragma once
// What a load of a head-to-head side reads: the page's view and extra data,
// the statistics date and the selection (LoadInput), the two teams as the
// selection bar chose them (TeamChoice), and the values of the side's
// filter panel (SideOptions). The panel's lists are stored as item
// positions (1 the first item); the readers below are the one place that
// turns a position into the engine's choice, a position that no item has
// reading as the first item.

#include <string>

#include "data/programstate.h"
#include "data/release.h"
#include "football/score.h"
#include "platform/date.h"

namespace zelkor::headtohead {

// ---- the page ----
// `vph2hoption`: 1 Total, 2 Home vs. Away, 3 H2H History, 6 Fixtures.
enum class View { Total = 1, HomeAway = 2, History = 3, Fixtures = 6 };
View viewFromCode(int code);

// `vpshowpoz` 1 to 9: none, places, shots, corners, possession, fouls,
// yellow cards, ELO, form.
enum class ExtraData { None = 1, Places, Shots, Corners, Possession, Fouls, Yellows, Elo, Form };
ExtraData extraDataFromCode(int code);

// A team as the selection bar holds it: the code of a picked item or of a
// team a jump set, or only a typed name, which the load looks up.
struct TeamChoice {
  std::string name;
  std::string code;  // empty: look the name up
};

struct LoadInput {
  std::string vptara, vpcampionat;  // the selection's country and league
  Date statisticsDate;              // `vpupcomingselectdate`: games strictly before it
  std::string statisticsSeason;     // `vpupcomingselectseason`
  Release release;
  View view = View::Total;
  ExtraData extra = ExtraData::None;
  TeamChoice home, away;

  // The page's values from the program state; the teams are left empty.
  static LoadInput fromState(const ProgramState& state);
  const TeamChoice& team(football::Side s) const { return s == football::Side::Home ? home : away; }
};

// ---- a side's panel ----
// `cmbfor`: the price the odds window tests, and the goal line of the
// over/under profit.
enum class OddsMarket {
  Team = 1, Draw, Opponent,
  Over05, Under05, Over15, Under15, Over25, Under25, Over35, Under35, Over45, Under45,
  BothScore, NotBothScore,
};
OddsMarket oddsMarketAt(int position);

// `cmbrange`.
enum class Range { CurrentSeason = 1, Last5Games, Last10Games, Last20Games, Last2Seasons, Last3Seasons, AllSeasons };
Range rangeAt(int position);
// 5, 10 or 20 for the last-games ranges, else 0.
int lastGames(Range r);

// `cmbprofit`.
enum class ProfitMode { Team = 1, Draw, Opponent, Over, Under, LayTeam, LayDraw, LayOpponent };
ProfitMode profitModeAt(int position);

// `cmbonly`: the marks of the rows, and the line of the over/under counts.
enum class MarkKind { WonDrawnLost = 1, OverUnder05, OverUnder15, OverUnder25, OverUnder35, OverUnder45, BothScore };
MarkKind markKindAt(int position);

// `cmbgoals`: the strip's cell size; `cmbgoals1`: whose goals it shows.
enum class StripCells { Minute = 1, Five, Ten, Fifteen, Thirty, FortyFive };
StripCells stripCellsAt(int position);
int cellMinutes(StripCells c);
enum class StripGoals { Both = 1, Scored, Conceded };
StripGoals stripGoalsAt(int position);

// A goal line or the both-teams-score market: what the over/under rows,
// counts and profits judge.
struct GoalMarket {
  bool bothScore = false;
  double line = 2.5;  // when not bothScore
  // Both-score for GG, over the line otherwise.
  bool over(football::Score s) const;
  bool under(football::Score s) const { return !over(s); }
};
// The market's line for the over/under profit: 0.5 to 4.5 for the goal
// items, both-score for GG and NG, 2.5 for the result items.
GoalMarket goalMarketOf(OddsMarket m);
// The line of the over/under counts: 2.5 for the W/D/L marks.
GoalMarket goalMarketOf(MarkKind m);

// The panel's start values.
struct SideOptions {
  double oddsFrom = 1.00, oddsTo = 50.00;  // `spnodd1`, `spnodd2`
  OddsMarket market = OddsMarket::Team;   // `cmbfor`
  Range range = Range::CurrentSeason;     // `cmbrange`
  ProfitMode profit = ProfitMode::Team;   // `cmbprofit`
  MarkKind marks = MarkKind::WonDrawnLost;  // `cmbonly`
  int roundFirst = 1, roundLast = 48;     // `cmbround1`, `cmbround2`
  bool eloWindow = false;                 // `chkelohome`
  int eloHalfWidth = 75;                  // `spnelohome`
  int minuteFirst = 1, minuteLast = 90;   // `spnmin1home`/`spnmin2home` (away: …away)
  StripCells cells = StripCells::Minute;  // `cmbgoals`
  StripGoals goals = StripGoals::Both;    // `cmbgoals1`
};

}  // namespace zelkor::headtohead
