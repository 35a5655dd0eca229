#pragma once
// The match index: the records of the match table and of the goal-event
// table grouped by league (the first four characters of the game code)
// and season, and what the standings read of every match resolved once
// (the two clubs as integer ids, the opponent places as numbers, the
// season's value, whether it was played).
//
// Each part is valid for the table and the version stamp it was built
// from (Table::version()): update() after a change of the table builds the
// part again, update() over an unchanged table does nothing. A group lists
// its records in record order, and the records of several groups come
// merged in record order, so reading them gives what a sequential scan
// under the same league and season conditions gives. Deleted records are
// left out (a removal moves the stamp).
//
//   football::MatchIndex index;              // kept for the session
//   index.update(meciuri);                   // nothing to do when nothing changed
//   for (int r : index.games().records(101, "25")) ...
//   std::vector<int> rows = index.games().select([](int league, std::string_view season) { ... });
//
// Beside them, each built on first use and again when the table moved:
// the visible records in (`datameci`, record) order, all of them and by
// league, by league and season and by season, each list with its windows
// of dates (dated()); and the games of each team, newest first, through
// the TeamIndex the index holds (teams()).
//
//   index.updateDated(meciuri);
//   for (int r : index.dated().league(101).before(day)) ...   // strictly before
//   for (int r : index.dated().all().between(first, last)) ...
//   for (int r : index.teamGames(meciuri, "01001")) ...       // newest first
//
// The rest of the folder, every rule of the game: football/kit.h.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "football/teamgames.h"
#include "platform/date.h"
#include "platform/services.h"

namespace zelkor::football {

// The league of a game code: the value of its first four characters,
// -1 when they are not four digits.
int leagueKey(std::string_view code);

// Team codes to dense ids (0, 1, ... in the order they were added), found
// by their bytes, blank-padded to eight: team codes have five characters.
class TeamIds {
 public:
  explicit TeamIds(size_t expected = 0);
  // The code's id; -1 for a code never added.
  int find(std::string_view code) const;
  // The code's id, a new one when it was not added before.
  int add(std::string_view code);
  size_t size() const { return count_; }

 private:
  static uint64_t keyOf(std::string_view code);
  size_t slotOf(uint64_t key) const;
  std::vector<uint64_t> keys_;
  std::vector<int32_t> ids_;  // id + 1; 0 for an empty slot
  size_t count_ = 0;
};

// The records of one table by league and season.
class LeagueSeasonGroups {
 public:
  struct Group {
    int league = 0;      // leagueKey of the code
    std::string season;  // the stored season, trailing blanks removed
    int first = 0;       // into the records of groups, `count` of them
    int count = 0;
  };

  // Builds the groups of `t` unless they are those of its current version.
  // True when they were built. `poll` (optional) is asked as the records
  // are read; a build always completes.
  bool update(const Table& t, Field code, Field season, StopPoll* poll = nullptr);
  bool current(const Table& t) const { return table_ == &t && version_ == t.version(); }
  // The caller changed records of `t` without touching their codes and
  // seasons, and nothing else since the groups were built: they hold as
  // they are, for the table's new version.
  void adopt(const Table& t) {
    if (table_ == &t) version_ = t.version();
  }

  // By league, then season as text.
  const std::vector<Group>& groups() const { return groups_; }
  std::span<const int> records(const Group& g) const;
  // Empty when the league season has no records.
  std::span<const int> records(int league, std::string_view season) const;
  // Every season of a league, in record order.
  std::span<const int> leagueRecords(int league) const;
  // The leagues with records, ascending.
  const std::vector<int>& leagues() const { return leagues_; }

  // The records of the groups that keep(league, season) admits, merged in
  // record order.
  template <class Keep> std::vector<int> select(Keep keep) const {
    std::vector<const Group*> chosen;
    for (const Group& g : groups_)
      if (keep(g.league, std::string_view(g.season))) chosen.push_back(&g);
    return merged(chosen);
  }

 private:
  std::vector<int> merged(const std::vector<const Group*>& chosen) const;

  const Table* table_ = nullptr;
  uint64_t version_ = 0;
  std::vector<Group> groups_;
  std::vector<int> byGroup_;             // records, group after group
  std::vector<int> byLeague_;            // records by league, in record order
  std::vector<int> leagueStart_;         // 10001 offsets into byLeague_
  std::vector<int> leagues_;
};

// The visible records of one table in (`datameci`, record) order: every
// record, and by league, by league and season and by season. Records
// without a date (day 0) come first, as an empty date compares below any
// other. Seasons are their stored text, trailing blanks removed.
class DatedRecords {
 public:
  // One list in (`datameci`, record) order, with its windows of dates.
  // Valid while the table is as it was when the records were built.
  class List {
   public:
    List() = default;
    List(std::span<const int> records, const int32_t* days) : records_(records), days_(days) {}
    std::span<const int> records() const { return records_; }
    bool empty() const { return records_.empty(); }
    size_t size() const { return records_.size(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }
    // The records dated strictly before `day` (the undated ones included).
    std::span<const int> before(Date day) const;
    // The records dated from `first` to `last`, both included (the undated
    // ones only when `first` is empty).
    std::span<const int> between(Date first, Date last) const;

   private:
    size_t lowerBound(int32_t day) const;
    std::span<const int> records_;
    const int32_t* days_ = nullptr;
  };

  // Builds the lists of `t` unless they are those of its current version.
  // True when they were built. `poll` (optional) is asked as the records
  // are read; a build always completes.
  bool update(const Table& t, Field code, Field season, Field date, StopPoll* poll = nullptr);
  bool current(const Table& t) const { return table_ == &t && version_ == t.version(); }

  List all() const { return list(all_, 0, int(all_.size())); }
  // The records whose code starts with the league's four digits.
  List league(int league) const;
  List leagueSeason(int league, std::string_view season) const;
  // Every record of the season, whatever its league.
  List season(std::string_view season) const;
  // The seasons with records (of any league, or of one), ascending by
  // their stored bytes.
  std::vector<std::string> seasons() const;
  std::vector<std::string> seasons(int league) const;

 private:
  struct Group {
    uint32_t key = 0;  // league << 16 | the season's two stored bytes; the bytes alone by season
    int first = 0, count = 0;
  };
  List list(const std::vector<int>& records, int first, int count) const;
  static const Group* find(const std::vector<Group>& groups, uint32_t key);
  uint32_t seasonKey(std::string_view season) const;

  const Table* table_ = nullptr;
  Field date_;
  int seasonWidth_ = 2;
  uint64_t version_ = 0;
  std::vector<int> all_;
  std::vector<int> byLeague_, leagueStart_;  // leagueStart_: 10001 offsets
  std::vector<int> byLeagueSeason_, bySeason_;
  std::vector<Group> leagueSeasons_, seasons_;  // ascending by key
};

class MatchIndex {
 public:
  // The groups of the match table. `poll` (optional): the caller's stop
  // check, asked as the records are read.
  void update(const Table& matches, StopPoll* poll = nullptr);
  // The groups and the per-match columns below (the batch of league
  // seasons reads them).
  void updateColumns(const Table& matches, StopPoll* poll = nullptr);
  // The groups of the goal-event table.
  void updateEvents(const Table& events, StopPoll* poll = nullptr);
  // Forgets everything: the next update builds again.
  void clear();
  // The caller wrote the result of match `rec` (its scores, its state, its
  // ratings) and changed nothing else of the table since the index was
  // brought up to date: the index takes the record's state and the table's
  // new version without building again (a result moves no game to another
  // league, season, club, place or round). The virtual league's play tells
  // it so after each game it writes. The records in date order and the
  // team games are built again on their next use.
  void resultChanged(const Table& matches, int rec);

  const LeagueSeasonGroups& games() const { return games_; }
  const LeagueSeasonGroups& events() const { return events_; }

  // The records in date order; true when they were built.
  bool updateDated(const Table& matches, StopPoll* poll = nullptr);
  // After updateDated().
  const DatedRecords& dated() const { return dated_; }

  // The games of a team, newest first (TeamIndex::games): built on first
  // use and again when the table moved.
  std::span<const int> teamGames(const Table& matches, std::string_view team) { return teamGames_.games(matches, team); }
  TeamIndex& teams() { return teamGames_; }

  // ---- per match record r (1-based), after updateColumns() ----
  int homeTeam(int r) const { return home_[size_t(r - 1)]; }  // team id; -1 blank
  int awayTeam(int r) const { return away_[size_t(r - 1)]; }
  int homePlace(int r) const { return place1a_[size_t(r - 1)]; }  // `place1a` read as a number
  int awayPlace(int r) const { return place2d_[size_t(r - 1)]; }  // `place2d`
  int seasonValue(int r) const { return season_[size_t(r - 1)]; }  // -1 when not digits
  int round(int r) const { return round_[size_t(r - 1)]; }          // `etapa` read as a number
  bool played(int r) const { return played_[size_t(r - 1)] != 0; }

  // Team ids: one per distinct code of the two team fields, dense from 0.
  int teamCount() const { return int(codes_.size()); }
  const std::string& teamCode(int id) const { return codes_[size_t(id)]; }  // trimmed
  int teamOf(std::string_view code) const { return teams_.find(code); }  // -1 when no match has it

 private:
  LeagueSeasonGroups games_, events_;
  DatedRecords dated_;
  TeamIndex teamGames_;
  const Table* matches_ = nullptr;
  uint64_t matchesVersion_ = 0;
  std::vector<int32_t> home_, away_;
  std::vector<int16_t> place1a_, place2d_, round_;
  std::vector<int8_t> season_;
  std::vector<uint8_t> played_;
  std::vector<std::string> codes_;
  TeamIds teams_;
};

}  // namespace zelkor::football
