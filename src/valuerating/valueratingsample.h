#pragma once
// The league sample that the value rating's refresh (valuerating.cpp)
// builds once per run of games: the complete games of one league in the
// chosen seasons in date order, each team's games with the sums before
// each, and the similar samples of its games counted three ways (a walk
// over rating blocks, a sweep over a rating tree, stretches of a long
// sample), each equal to a plain scan. Only the refresh includes it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "valuerating/valuerating.h"
#include "valuerating/valueratingmodel.h"

namespace zelkor::valuerating {

struct SampleGame {
  int32_t day = 0;
  int home = -1, away = -1;  // team ids of the match index
  int hg = 0, ag = 0;        // goals that count (half time in HT mode)
  double eloHome = 0, eloAway = 0;
};

// A team's figures over its first k games of the sample.
struct TeamSums {
  int games = 0;
  long long goals = 0, scored = 0, conceded = 0;
  int gg = 0, ng = 0;
};

struct TeamFigures {
  double total = 0, scored = 0, received = 0, gg = 0, ng = 0;
};

// A game of the sample as the similar-sample walk reads it: both ratings,
// its place in date order and its goals (10 for ten or more), side by side
// so that a walk reads memory in order.
struct EloEntry {
  double home = 0, away = 0;
  int32_t pos = 0;
  uint8_t hg = 0, ag = 0;
};

struct ValueRatingEngine::Samples {
  // Games in date order cut into blocks of this many; inside each block a
  // copy ordered by each side's rating. A game's earlier games are the
  // whole blocks before it and the start of its own block, so a walk over
  // a rating window reads only earlier games (and at most one block more).
  static constexpr size_t kBlock = 256;

  std::vector<SampleGame> games;  // date order
  std::vector<int32_t> days;
  // Prefix counts of each side's goals (0-9, 10 for more) over the games,
  // for the walk without a rating window.
  std::array<std::vector<int>, 11> homeGoals, awayGoals;
  // Per team (id + 1, so a blank team is 0): its run in `teamPos` and
  // `teamSums`, the positions of its games and the sums before each (one
  // more sum than games).
  std::vector<int> teamStart;
  std::vector<int> teamPos;
  std::vector<TeamSums> teamSums;
  std::vector<EloEntry> dated, byHomeElo, byAwayElo;  // byXElo: block by block

  // `walk` names what the similar sample will read: 0 no window, 1 the
  // home rating's, 2 the away rating's; 3 and 4 the same read in date
  // order, for a sample that serves too few games to pay for ordering its
  // blocks.
  void build(std::vector<SampleGame> g, int walk, int teams);

  // The games dated strictly before `day`: the first `earlier` of them.
  int earlier(int32_t day) const { return int(std::lower_bound(days.begin(), days.end(), day) - days.begin()); }

  TeamFigures team(int id, int earlierCount) const;

  SampleGoals similar(int earlierCount, bool home, bool away, double eh, double ea, double w) const;

  // The similar samples of many games of this sample at once, equal to
  // similar() game by game: the games enter in date order a tree over the
  // limiting side's rating whose nodes hold their games ordered by the
  // other side's rating with running goal counts, and each game reads its
  // windows when the games before it are in. A game costs a few hundred
  // steps where a walk costs its window, which on a season list is most
  // of the league.
  // A sample of fewer than `narrowBelow` games (and 65,536) keeps its
  // counts in 16 bits. A node of the tree over at most `scanned` ranks
  // keeps no counts: a game reads its few games one by one, which spares
  // the inserts and the searches most of their scattered reads.
  void similarMany(std::span<const int> earlier, std::span<const double> eh, std::span<const double> ea, bool home,
                   bool away, double w, std::vector<SampleGoals>& out, size_t narrowBelow = 65536,
                   size_t scanned = 32) const;
  template <class Counts>
  void similarManyIn(std::span<const int> earlier, std::span<const double> eh, std::span<const double> ea, bool home,
                     bool away, double w, std::vector<SampleGoals>& out, size_t scanned) const;

  // The similar samples of a run of games that lie close together in a
  // long sample (a season against all the league's seasons), equal to
  // similar() game by game. The run is cut into stretches of at most
  // `span` games of the sample. A stretch's games share the earlier games
  // before its first one: those are counted for all of them in one sweep
  // up the limiting side's rating, entering each game into a Fenwick tree
  // over the away rating's ranks (a single sum without the away window),
  // each window being the difference of two prefixes read as the sweep
  // passes its two ends. The few games between the stretch's start and a
  // game are counted one by one.
  // `byHome` and `byAway` hold the sample's positions ordered by each
  // side's rating (the engine keeps each league's orders while the match
  // table stands, a sort per league being most of the work otherwise).
  void similarStretched(std::span<const int> earlier, std::span<const double> eh, std::span<const double> ea, bool home,
                        bool away, double w, size_t span, std::span<const int32_t> byHome,
                        std::span<const int32_t> byAway, std::vector<SampleGoals>& out) const;
};

}  // namespace zelkor::valuerating
