#pragma once
// A team's record before a date: of a chosen set of match records (the
// played games, one competition's games, ...), the games of one team dated
// strictly before a day, at every venue or at one, all of them or the
// latest N, with their count, points and goals. Of two games of one day
// the later record is the later game, as the last-N samples order them.
//
// Each team's games of the set are taken from the TeamIndex once, oldest
// first, with cumulative counts beside them, so one lookup is a binary
// search on the date and a difference of two sums. A team is worked out
// on its first lookup, or every team at once by prepare(); the whole
// record is forgotten when the table changed (its version, tablestamp.h)
// or on invalidate(). The set is fixed when the record is made and must
// not change with the table's contents in between (a predicate on the
// state, the league, the season).

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/table.h"
#include "football/score.h"
#include "football/tablestamp.h"
#include "football/teamgames.h"
#include "platform/date.h"

namespace zelkor::football {

enum class TeamVenue { Any = 0, Home = 1, Away = 2 };

// Sums over some of a team's games, from the team's side: goals scored
// and conceded (full time unless the record says otherwise), each also capped at 3 a game, points
// (3 a win, 1 a draw), the wins, draws and losses, and the games of three
// goals or more (both sides' goals summed).
struct TeamTotals {
  int games = 0;
  int points = 0;
  int scored = 0, conceded = 0;
  int scoredCapped = 0, concededCapped = 0;
  int wins = 0, draws = 0, losses = 0;
  int overTwo = 0;
  friend bool operator==(const TeamTotals&, const TeamTotals&) = default;
};

class TeamRecord {
 public:
  // `inSet(rec)` tells which records count. The index may be shared with
  // other users; it is brought up to date on each lookup. `goalsOf(rec)`
  // gives a game's home and away goals when they are not the full-time
  // fields (a half, a minute window); negative counts read 0.
  using Goals = std::function<Score(const Table&, int)>;
  TeamRecord(TeamIndex& index, std::function<bool(const Table&, int)> inSet, Goals goalsOf = {});

  // One game of a team, from its side.
  struct Game {
    int rec;
    int32_t day;  // Julian day
    bool home;
    uint8_t scored, conceded;
  };

  // The team's games of the set at `venue` dated before `day`, oldest
  // first (the latest is back()).
  std::span<const Game> gamesBefore(const Table& matches, std::string_view team, Date day, TeamVenue venue);
  // The totals of the latest `lastN` of them (every one when lastN < 0).
  TeamTotals before(const Table& matches, std::string_view team, Date day, TeamVenue venue, int lastN = -1);
  // The totals of the team's games of the set in one season (`sezonul`,
  // compared trimmed) at `venue` dated before `day`.
  TeamTotals beforeInSeason(const Table& matches, std::string_view team, std::string_view season, Date day,
                            TeamVenue venue);
  // The latest `n` games of the set at `venue` dated before `day`, of any
  // season, newest first (of one day the later record first); fewer when
  // the team has fewer, every one when n < 0.
  std::vector<Game> lastGames(const Table& matches, std::string_view team, Date day, TeamVenue venue, int n);

  // Works out every team's games of the set at once from `records`, which
  // must hold every record of the set (others are passed over by the
  // set's test) in (`datameci`, record) order, as a league's dated list
  // (matchindex.h) has them; a team with none of them has no games. Every
  // answer is the one of a team worked out alone; a caller that asks most
  // teams of a league reads its records once, in table order, instead of
  // each team's games of every competition scattered over the table.
  void prepare(const Table& matches, std::span<const int> records);

  void invalidate();

 private:
  struct Line {
    std::vector<Game> games;
    std::vector<TeamTotals> sums;  // sums[i]: the first i games; size games + 1 once made
  };
  struct Lines {
    Line lines[3];  // by TeamVenue
  };
  struct Team : Lines {
    std::unordered_map<std::string, Lines> seasons;  // by the trimmed `sezonul`, once seasonLines is set
    bool wholeLines = false;  // lines of every season made (lines[Any].games always is)
    bool seasonLines = false;
  };
  Team& teamOf(const Table& matches, std::string_view team);
  // Forgets every team when the table moved on.
  void follow(const Table& matches);
  static Line& lineOf(Team& t, TeamVenue venue);
  static void splitVenues(Team& t);  // the lines of each venue, once
  static void makeSeasons(const Table& matches, Team& t);
  static const Line& summed(Line& line);
  static void addUp(Line& line);
  static int countBefore(const Line& line, Date day);
  static TeamTotals sumBefore(const Line& line, Date day, int lastN);

  TeamIndex& index_;
  std::function<bool(const Table&, int)> inSet_;
  Goals goalsOf_;
  TableStamp stamp_;
  bool prepared_ = false;  // every team of the set is in teams_ (prepare)
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Team, TextHash, std::equal_to<>> teams_;
};

}  // namespace zelkor::football
