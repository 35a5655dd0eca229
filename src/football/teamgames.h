#pragma once
// The games of each team: for every team code, the records of the match
// table in which it is the home or the away side, newest first (of one day
// the later record first, as the last-N sample orders them), whatever the
// game's state. A page that walks a team's games reads its few hundred
// records instead of scanning the whole table; it still tests each
// record's state, season and venue itself, so what it finds is what a
// sequential scan finds.
//
// Built on first use and again when the table changed (its version,
// tablestamp.h). invalidate() forgets everything.
//
// Beside the lists, built on the first meetings() call of a table state,
// the games of each pair of teams: a direct meeting reads the few dozen
// games of its pair instead of a team's whole list.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/table.h"
#include "football/tablestamp.h"
#include "platform/date.h"

namespace zelkor::football {

class TeamIndex {
 public:
  // The visible records of `matches` whose `codechipa1` or `codechipa2`
  // is `team` (trimmed), newest first; empty for a team without games.
  // Valid until the next call for another table state.
  std::span<const int> games(const Table& matches, std::string_view team);
  // The visible records between `a` and `b` (trimmed), either one at
  // home, in no set order; a few records of another pair may be among
  // them where a code is not of five digits, so the caller compares the
  // codes. Empty when a code is empty. Valid as games() is.
  std::span<const int> meetings(const Table& matches, std::string_view a, std::string_view b);
  void invalidate();
  // Builds now, when stale (a benchmark times the build apart).
  void sync(const Table& matches);

 private:
  void build(const Table& matches);
  void buildPairs(const Table& matches);

  TableStamp stamp_;
  // Codes of five digits by their value, others by their text: each a
  // slice [begin, end) of `records_`.
  std::vector<int> offsets_;  // size 100001 once built
  std::unordered_map<std::string, std::pair<int, int>> other_;
  std::vector<int> records_;
  // Every record with both codes, ordered by the key of its pair
  // (pairKeys_[i] is the key of pairRecords_[i]); empty until asked.
  bool pairsBuilt_ = false;
  std::vector<uint64_t> pairKeys_;
  std::vector<int> pairRecords_;
};

// The played games of each team in each league and season: per (league,
// team, season value) the visible records in state "J" in which the team
// is the home or the away side, in (`datameci`, record) order. A rating of
// one side reads the few groups of its season range, each cut at the
// rated game's day, instead of scanning the table (the literal scan stays
// in the tests as the oracle).
//
// The league is the value of the code's first four characters (leagueKey),
// the season the value of a stored code of digits (blanks around it
// aside); a record whose league or season is no number is in no group.
// Built on first use and again when the table's version moved.
class LeagueTeamSeasons {
 public:
  // The group's records dated strictly before `before` (none before an
  // empty date), oldest first; empty for a group without games.
  // Valid until the next call for another table state.
  std::span<const int> before(const Table& matches, int league, std::string_view team, int season, Date before);
  void sync(const Table& matches);
  void invalidate();

 private:
  void build(const Table& matches);

  TableStamp stamp_;
  bool built_ = false;
  std::unordered_map<std::string, int> teams_;  // trimmed code -> id
  // Key (league, team id, season) -> slice [first, first + count) of records_.
  std::unordered_map<uint64_t, std::pair<int, int>> groups_;
  std::vector<int> records_;
  std::vector<int32_t> days_;  // the julian day of each entry of records_
};

// The value of a season code of digits, blanks around it aside; -1 for
// anything else.
int seasonNumber(std::string_view code);

}  // namespace zelkor::football
