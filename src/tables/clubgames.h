#pragma once
// The games of every club of a set of teams, found in one pass over a
// games table (never clubs times games), and the goals of a game in a
// period; shared by the statistic and the group tables.

#include <utility>
#include <vector>

#include "data/table.h"
#include "football/counting.h"
#include "football/score.h"

namespace zelkor::tables {

class ClubGames {
 public:
  // The records of `games` (a table with the match fields) of each team of
  // `teams` (by its position among the visible records), in record order.
  // Of two records of one code the first holds the games.
  ClubGames(const Table& games, const Table& teams);

  size_t clubs() const { return games_.size(); }
  const std::vector<int>& of(size_t club) const { return games_[club]; }
  // The side the club plays game `rec` on (one of its games).
  football::Side sideOf(size_t club, int rec) const {
    return home_[size_t(rec - 1)] == int(club) ? football::Side::Home : football::Side::Away;
  }
  // Of `rows` (the club's games), those at the venue.
  std::vector<int> atVenue(size_t club, football::Venue venue, std::vector<int> rows) const;
  // Each of `rows` with the club's side.
  std::vector<std::pair<int, football::Side>> sides(size_t club, const std::vector<int>& rows) const;

 private:
  std::vector<std::vector<int>> games_;
  std::vector<int> home_;  // [rec - 1]: the club of the home side, -1 none
};

// The score fields of a games table.
struct ScoreFields {
  explicit ScoreFields(const Table& t);
  Field scor1, scor2, scorp1, scorp2;
};
football::Score fullTime(const Table& games, const ScoreFields& f, int rec);
football::Score halfTime(const Table& games, const ScoreFields& f, int rec);
// The goals of game `rec` in the period: the full-time score, the
// half-time score, or what the second half added.
football::Score periodGoals(const Table& games, const ScoreFields& f, int rec, football::Half half);

// `list` (a games list) emptied and filled with every game of `from`, by
// date; games of one day keep their order.
void listGamesByDate(const Table& from, Table& list);

}  // namespace zelkor::tables
