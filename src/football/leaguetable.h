#pragma once
// League tables: a club's played, won, drawn, lost, scored and conceded
// over a set of games, the ranking of the clubs, and the opponent-place
// window. The Tables page's standings and the batch of league seasons
// (leaguetables.h) count and rank with these, so they always agree.

#include <span>
#include <vector>

#include "football/score.h"

namespace zelkor::football {

// The points of a league table: three for a win, one for a draw, none for
// a defeat; every table and export that counts points counts them so.
inline constexpr int kWinPoints = 3;
inline constexpr int kDrawPoints = 1;
inline constexpr int pointsOf(int won, int drawn) { return kWinPoints * won + kDrawPoints * drawn; }
// The points of one game's result.
inline constexpr int pointsFor(SideResult r) {
  return r == SideResult::Won ? kWinPoints : r == SideResult::Drawn ? kDrawPoints : 0;
}

struct TeamCounts {
  int played = 0, won = 0, drawn = 0, lost = 0;
  double scored = 0, conceded = 0;

  double difference() const { return scored - conceded; }
  int points() const { return pointsOf(won, drawn); }
  // One game of the club, on side `side`.
  void add(Score s, Side side);
  TeamCounts& operator+=(const TeamCounts& o);
  friend bool operator==(const TeamCounts&, const TeamCounts&) = default;
};

// A club's table of home games, away games and the total that the venue
// option takes (all: the sum; home or away: that table).
struct TeamTables {
  TeamCounts home, away, total;
};

// The ranking of one table: positions into `clubs` in table order, by
// points, goal difference, goals scored and wins, all descending; clubs
// level on all four keep their order in `clubs`.
std::vector<int> rankClubs(std::span<const TeamTables> clubs, TeamCounts TeamTables::*table);

// The opponent-place window. The data hold places from season 14 on: a
// game of an earlier season counts whatever its place fields say, and so
// does a game whose opponent has no place (blank or 0: the first games of
// a season, cups). Otherwise the opponent's place lies in [from, to].
bool placeWindowAdmits(int gameSeason, int opponentPlace, int from, int to);

}  // namespace zelkor::football
