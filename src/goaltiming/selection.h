#pragma once
// The goal-timing selection: the played games every computation counts,
// the leagues and teams that receive rows, and the side conditions that
// decide which of the selected games count for a team.
//
// Game filters, in this order ("Processing...create the database" while
// the games are taken, "Processing...delete the unnecessary games." while
// they are narrowed, then "Processing..." again):
//  1. one league's games (its match-index groups), or every game;
//  2. My leagues: the games of each entry whose third character is not
//     "T" go (a league without an entry stays);
//  3. played games only; 4. the codes "90" and "95" go ("96" stays);
//  5. season number at least C - N, C = `vpsezoncurentnr` for every league
//     (a season that is not digits is never selected);
//  6. both goal strings add up to the score (`mgol` is not consulted);
//  7. the month of `datameci` between the smaller and the larger month
//     chosen, never wrapping (an empty date has no month);
//  8. `datameci` on or after today minus the last days (an empty date
//     fails);
//  9-10. two odds windows, bounds included, compared in hundredths, not
//     swapped (a low bound above the high keeps nothing); a price of 0
//     never passes.
// The selection lives in memory: no scratch copy of the match table is
// written.
//
// Covered leagues: `campionate` in record order whose `den3` is "1"; a My
// leagues list takes the league of record k when its entry k is ticked, a
// single league the one of its code. Listed teams of a league: `echipe` in
// record order whose code begins with the league's country and whose
// `sezoane` holds the league's division at the league's current season
// (football: the calendar-year leagues' own season).

#include <string>
#include <vector>

#include "data/context.h"
#include "football/goalsummary.h"
#include "football/matchindex.h"
#include "goaltiming/options.h"
#include "platform/date.h"

namespace zelkor::goaltiming {

// The selected games: record numbers of `meciuri` in record order, and the
// options they were selected with.
struct Selection {
  std::vector<int> records;
  GoalTimingOptions options;
};

// What a selection and its counting read of the match table, kept for the
// session and brought up to the table's version before each run.
struct MatchData {
  football::MatchIndex index;      // league groups, seasons, played, team ids
  football::GoalSummary summary;   // bands, first goals, goal order, the string check
  // Per record (element rec - 1): the league of the code (leagueKey, -1
  // when not digits) and the month of `datameci` (0 for an empty date).
  std::vector<int16_t> league;
  std::vector<uint8_t> month;
  football::TableStamp columnsStamp;
  void update(const Table& meciuri);
};

Selection selectGames(Context& ctx, MatchData& data, const GoalTimingOptions& o, Date today);

// ---- covered leagues and listed teams ----
struct CoveredLeague {
  int record = 0;       // of `campionate`
  std::string cod;      // trimmed
  std::string name;     // trimmed `tara`, "-", trimmed `denumire`
  bool taken = false;   // the league choice takes it
};
// Every league whose `den3` is "1", in record order, each marked taken or
// not by the league choice.
std::vector<CoveredLeague> coveredLeagues(Context& ctx, const GoalTimingOptions& o);

struct ListedTeam {
  int league = 0;       // index into the covered leagues
  std::string code;     // `codechipa`, trimmed
  std::string name;     // `nume`, trimmed
  double rating = 0;    // `rating`, R
};
// The listed teams of the taken leagues, league after league.
std::vector<ListedTeam> listedTeams(Context& ctx, const std::vector<CoveredLeague>& leagues);

// ---- side conditions ----
// One side of a selected game, as the conditions read it.
struct GameSide {
  football::Side side = football::Side::Home;
  int team = -1;          // the side's team (MatchIndex id)
  double elo = 0;         // its rating before the game
  double opponentElo = 0;
};
// The side conditions of one run. Every computation and the drill-down go
// through them: the team computations with both parts, the league
// computations with the opponent part alone (forLeagues()).
class SideConditions {
 public:
  explicit SideConditions(const GoalTimingOptions& o);
  // The league computations' conditions: "Teams like ...." counts as "All
  // teams"; with `withOpponents` false (first goals per league) no
  // opponent condition at all.
  static SideConditions forLeagues(const GoalTimingOptions& o, bool withOpponents);

  // The opponent condition: "bigger"/"smaller" compare the game's two
  // ratings (equal ratings match neither); "Teams like ...." takes an
  // opponent within L ± D with a single league only.
  bool opponentHolds(const GameSide& s) const;
  // The listed-team condition: the team by its id, or with similar ELO
  // any side rated within R ± E, whoever played.
  bool teamHolds(const GameSide& s, int team, double rating) const;
  bool counts(const GameSide& s, int team, double rating) const { return teamHolds(s, team, rating) && opponentHolds(s); }

  EloMode elo() const { return elo_; }
  double eloBand() const { return eloBand_; }

 private:
  SideConditions() = default;
  EloMode elo_ = EloMode::TeamsOnly;
  double eloBand_ = 0;
  Opponents opponents_ = Opponents::All;
  double likeLow_ = 0, likeHigh_ = 0;
};

// The side of record `rec`: its team id and ratings (`elohomeo`, `eloawayo`).
class GameSides {
 public:
  GameSides(const Table& meciuri, const football::MatchIndex& index);
  GameSide of(int rec, football::Side side) const;

 private:
  const football::MatchIndex& index_;
  NumberColumn homeElo_;
  NumberColumn awayElo_;
};

}  // namespace zelkor::goaltiming
