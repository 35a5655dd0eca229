#pragma once
// The history of the live statistics: the played games of a league before
// a day whose goal strings add up to their scores, found by the ratings of
// both sides. It is the similar-games pool over every season (one build
// per version of the match table, kept for the session) with the compact
// goal record of every match beside it, so a game's figures read only its
// league's games inside its band and never a goal string.
//
// What the window's history table held, a copy of the listed leagues'
// played games, is these same games: every league a list position covers
// holds every listed game's league, and a game's league is all it asks.

#include <climits>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "football/goalsummary.h"
#include "football/similar.h"
#include "platform/date.h"

namespace zelkor::live {

class LiveHistory {
 public:
  // Brings the pool and the goal record up to the table's version (builds
  // them when it moved); true when anything was built.
  bool update(const Table& matches);
  // After update().
  const Table& matches() const { return *matches_; }
  const football::GoalSummary& summary() const { return summary_; }

  // f(rec) for each game of the league of `code` (its first four
  // characters; a shorter code is in no league) dated before `before`,
  // both ratings within `band` of `home` and `away` (bounds included),
  // played and with both strings adding up to the score; in no particular
  // order.
  template <class F>
  void forEachGame(std::string_view code, Date before, double home, double away, double band, F&& f) {
    if (code.size() < 4 || code.substr(0, 4).find(' ') != std::string_view::npos) return;
    const Table& m = *matches_;
    summary_.update(m);  // nothing to do while the table stands
    pool_.forEachLeagueGame(m, code.substr(0, 4), before, home, away, band,
                            [&](const football::SimilarGames::Game& g) {
                              if (summary_.checked(g.rec)) f(g.rec);
                            });
  }
  // Every game of the league before the day, ascending.
  std::vector<int> leagueGames(std::string_view code, Date before);

 private:
  const Table* matches_ = nullptr;
  football::SimilarGames pool_{INT_MIN};
  football::GoalSummary summary_;
};

}  // namespace zelkor::live
