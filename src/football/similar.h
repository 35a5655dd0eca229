#pragma once
// Games between teams of similar strength: the played games of the match
// table, from a first season on, by the ratings of both sides before the
// game (`elohomeo`, `eloawayo`). A query takes a home and an away rating
// and a band and gives every such game whose home rating lies within the
// band of the one and whose away rating lies within the band of the
// other, both bounds included: the games a sequential scan would find.
//
// The games sit in cells of 25 rating points of the home side, each cell
// ordered by the away rating, so a query reads only the games near both
// ratings; each keeps its full-time and half-time score beside its
// record number, so that counting the goals of thousands of similar games
// reads them in one run.
//
// Built on first use and again when the table changed (its version,
// tablestamp.h). A caller that changes a record itself (plays a game,
// changes a rating) tells the index at once with recordChanged(), which
// moves that one game and takes the table's new version, so the index is
// not built again for it.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/release.h"
#include "data/table.h"
#include "football/tablestamp.h"
#include "platform/date.h"

namespace zelkor::football {

class SimilarGames {
 public:
  explicit SimilarGames(int fromSeason = kFirstSimilarGamesSeason) : fromSeason_(fromSeason) {}

  // Builds now, when stale (a benchmark times the build apart).
  void sync(const Table& matches);

  // A game of the pool: its record and its score (`scor1`, `scor2`,
  // `scorp1`, `scorp2`, each kept within 0 to 255).
  struct Game {
    int rec;
    uint8_t home, away, homeHalf, awayHalf;
  };

  // Calls f(game) for each game of the pool within `band` of both
  // ratings, in no particular order.
  template <class F>
  void forEachGame(const Table& matches, double home, double away, double band, F&& f) {
    sync(matches);
    const int64_t first = cellOf(home - band), last = cellOf(home + band);
    for (auto it = cells_.lower_bound(first); it != cells_.end() && it->first <= last; ++it) {
      const std::vector<Entry>& cell = it->second;
      auto e = std::lower_bound(cell.begin(), cell.end(), away - band,
                                [](const Entry& x, double v) { return x.away < v; });
      for (; e != cell.end() && e->away <= away + band; ++e)
        if (e->home >= home - band && e->home <= home + band) f(e->game);
    }
  }
  // The same, the record numbers only.
  template <class F>
  void forEach(const Table& matches, double home, double away, double band, F&& f) {
    forEachGame(matches, home, away, band, [&](const Game& g) { f(g.rec); });
  }
  // The same games as record numbers, ascending.
  std::vector<int> query(const Table& matches, double home, double away, double band);

  // The caller changed record `rec` (appended it, played it, changed a
  // rating) and nothing else since the index last looked at the table.
  void recordChanged(const Table& matches, int rec);

  // What a league's earlier similar games add up to: their number, their
  // goals and how many were home wins, away wins and overs (more than two
  // goals).
  struct Counts {
    int n = 0;
    int homeGoals = 0, awayGoals = 0;
    int homeWins = 0, awayWins = 0, overs = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
  };
  // The games of the pool of league `league` (the first four characters
  // of `codmeci`) dated strictly before `before`, within `band` of both
  // ratings. The band is the query's own: nothing is built per band.
  Counts count(const Table& matches, std::string_view league, Date before, double home, double away, double band);
  // count() of many queries, the same counts in the queries' order: the
  // pool is brought up to date once, then only read, by up to `threads`
  // threads when the queries are many.
  struct Query {
    std::string_view league;
    Date before;
    double home = 0, away = 0, band = 0;
  };
  std::vector<Counts> countMany(const Table& matches, const std::vector<Query>& queries, unsigned threads);
  // Calls f(game) for each of those games, in no particular order.
  template <class F>
  void forEachLeagueGame(const Table& matches, std::string_view league, Date before, double home, double away,
                         double band, F&& f) {
    forEachIn(leagueCells(matches, league), before, home, away, band, f);
  }
  // The same with a band of its own for each side; an open side (a
  // negative band) takes every rating and reads every cell.
  template <class F>
  void forEachLeagueGame(const Table& matches, std::string_view league, Date before, double home, double homeBand,
                         double away, double awayBand, F&& f) {
    const LeagueCells* cells = leagueCells(matches, league);
    if (!cells) return;
    const int32_t day = before.julian();
    const bool homeOpen = homeBand < 0, awayOpen = awayBand < 0;
    auto it = homeOpen ? cells->begin() : cells->lower_bound(cellOf(home - homeBand));
    const int64_t last = homeOpen ? INT64_MAX : cellOf(home + homeBand);
    for (; it != cells->end() && it->first <= last; ++it) {
      const std::vector<Dated>& cell = it->second;
      auto e = awayOpen ? cell.begin()
                        : std::lower_bound(cell.begin(), cell.end(), away - awayBand,
                                           [](const Dated& x, double v) { return x.away < v; });
      for (; e != cell.end() && (awayOpen || e->away <= away + awayBand); ++e)
        if (e->day < day && (homeOpen || (e->home >= home - homeBand && e->home <= home + homeBand))) f(e->game);
    }
  }

  // Games in the pool.
  int size() const { return size_; }
  void invalidate();

 private:
  struct Entry {
    float away;  // ratings are whole numbers of a few digits
    float home;
    Game game;
  };
  static constexpr int kCellWidth = 25;
  static constexpr int64_t kNotPooled = INT64_MIN;
  static int64_t cellOf(double home) { return int64_t(std::floor(home / kCellWidth)); }

  // A league's pool: the same cells with each game's day beside it.
  struct Dated {
    float away;
    float home;
    int32_t day;
    Game game;
  };
  using LeagueCells = std::map<int64_t, std::vector<Dated>>;
  template <class F>
  static void forEachIn(const LeagueCells* cells, Date before, double home, double away, double band, F&& f) {
    if (!cells) return;
    const int32_t day = before.julian();
    const int64_t first = cellOf(home - band), last = cellOf(home + band);
    for (auto it = cells->lower_bound(first); it != cells->end() && it->first <= last; ++it) {
      const std::vector<Dated>& cell = it->second;
      auto e = std::lower_bound(cell.begin(), cell.end(), away - band,
                                [](const Dated& x, double v) { return x.away < v; });
      for (; e != cell.end() && e->away <= away + band; ++e)
        if (e->day < day && e->home >= home - band && e->home <= home + band) f(e->game);
    }
  }
  static Counts countIn(const LeagueCells* cells, Date before, double home, double away, double band);
  void buildLeagues(const Table& matches);
  // The league's cells, the pool brought up to date; null for a league
  // without games.
  const LeagueCells* leagueCells(const Table& matches, std::string_view league);
  // The same, as the leagues stand (read only: safe on several threads).
  const LeagueCells* builtLeague(std::string_view league) const;

  void build(const Table& matches);
  void resolve(const Table& matches);
  Entry entryOf(const Table& matches, int rec) const;
  bool pooled(const Table& matches, int rec) const;
  void insert(const Table& matches, int rec);
  void erase(int rec);

  int fromSeason_;
  TableStamp stamp_;
  bool built_ = false;
  Field sezonul_, stare_, elohomeo_, eloawayo_, scor1_, scor2_, scorp1_, scorp2_;
  std::map<int64_t, std::vector<Entry>> cells_;
  std::vector<int64_t> cellOfRecord_;  // element rec - 1
  Field codmeci_, datameci_;
  bool leaguesBuilt_ = false;  // made on the first count(), dropped by any change
  std::unordered_map<std::string, LeagueCells> leagues_;
  int size_ = 0;
};

}  // namespace zelkor::football
