#pragma once
// The team tables of a run: one team's played games at one venue, of a
// league or of every competition, of a set of seasons or of every season,
// in (`datameci`, record) order, each with its values already read (its
// SampleRow for the half mode, seen from the team). A side's sample over
// many seasons is then a selection of the table's rows under the same
// conditions as football::HistorySampler, and a season's list, where each
// team comes back some forty times, reads and parses each of its games
// once instead of once per listed game.
//
// With every opponent, no price window and no cut but the date, the sample
// is a stretch of the table's own rows and nothing is copied.
//
// The TeamCache keeps the tables (bounded by their size, the least lately
// used going first) while the match table's version stands, and the engine
// empties it after each walk; the season
// tables (scopetable.h) serve the queries of one or two seasons and every
// team's games of a league.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/coretables.h"
#include "data/table.h"
#include "football/history.h"
#include "football/matchindex.h"
#include "upcoming/scopetable.h"
#include "upcoming/values.h"

namespace zelkor::upcoming {

// The scope's league is -1 for every competition.
struct TeamKey : ScopeKey {
  std::string team;  // trimmed code
  football::Venue venue = football::Venue::All;
  bool operator==(const TeamKey&) const = default;
};

// A hash of two codes (a game code and its season, two team codes), so a
// walk over many games compares numbers before texts.
uint64_t codeHash(std::string_view first, std::string_view second);

// The key of a team's query under the side's half mode.
TeamKey teamKey(const football::HistoryQuery& q, const SideSettings& side);

class TeamTable {
 public:
  TeamTable(const Table& matches, const MatchFields& f, football::MatchIndex& index, const TeamKey& key);
  // The table of a key with league `league` made from the table of the
  // same key over every competition (league -1): its games of that
  // league, in their order, each row as it was read there.
  TeamTable(const TeamTable& everyLeague, int league);

  // The rows the query keeps (its team, venue, league, seasons and minute
  // condition are the key's): a stretch of the table's rows, or `copy`
  // when they are not one. Valid while the table stands.
  std::span<const SampleRow> select(const football::HistoryQuery& q, std::vector<SampleRow>& copy) const;
  // The records the query keeps, in (`datameci`, record) order.
  std::vector<int> records(const football::HistoryQuery& q) const;
  // Option 29 over the table's first n rows, when `rows` is that stretch:
  // the total and count of the lookup's answers, added left to right as
  // the loop over those rows adds them (addOpponentPoints), so the value
  // keeps its bits. The sums are kept for the lookup of tag `tag` (a new
  // tag starts them again) and grow as longer stretches are asked; nullopt
  // for any other rows.
  std::optional<std::pair<double, int>> opponentPoints(std::span<const SampleRow> rows, uint64_t tag,
                                                       const PointsPerGame& lookup) const;
  size_t bytes() const;
  size_t size() const { return games_.size(); }

 private:
  struct Game {
    Date day;
    bool home = false, away = false;  // the team on that side, at the key's venue
    uint64_t leaveOut = 0;            // hash of the trimmed code and season
    std::string_view homeCode, awayCode, code, season;  // trimmed, into the table's records
    int league = -1;                                     // leagueKey of the code
    double eloHome = 0, eloAway = 0;
  };
  // What every query reads of a game, kept apart from the rest so that a
  // scan over a thousand games reads a few cache lines of each.
  struct Hot {
    Date day;
    bool home = false, away = false;
    uint64_t leaveOut = 0;
    double eloHome = 0, eloAway = 0;
  };
  std::vector<int> positions(const football::HistoryQuery& q) const;
  // hot_, the price columns and sorted_ from games_ and rows_.
  void readHot();

  std::vector<Hot> hot_;  // in step with games_
  // Each price kind's prices in step with games_: a price window reads
  // its own column, eight bytes a game.
  std::array<std::vector<double>, football::kPriceKinds> prices_;
  std::vector<Game> games_;
  std::vector<SampleRow> rows_;  // seen from the team
  bool sorted_ = true;           // days ascending
  // Option 29's sums after 0, 1, 2, ... rows, for the lookup of `tag`.
  struct OpponentTotals {
    uint64_t tag = 0;
    std::vector<double> total{0.0};
    std::vector<int> count{0};
  };
  mutable OpponentTotals opponentTotals_;
};

class TeamCache {
 public:
  // A league's teams at both venues take some 15 MB.
  explicit TeamCache(size_t limitBytes = size_t(48) << 20) : limit_(limitBytes) {}
  // The table of `key` for `matches` as it is now; built when missing,
  // all dropped when the table or its version moved. The two tables asked
  // last stay whatever the bound, so a sample and its league rows can be
  // read side by side.
  const TeamTable& get(const Table& matches, const MatchFields& f, football::MatchIndex& index, const TeamKey& key);
  // Builds the tables of `keys` that are missing on up to `threads`
  // threads, each table what get() would build; the index's team games
  // are brought up to date first, on the caller's thread. A walk asks
  // for the tables of its next games here, then reads them through get().
  // A league's table is made from the same key's table over every
  // competition where that one is kept or built here too.
  void prepare(const Table& matches, const MatchFields& f, football::MatchIndex& index,
               const std::vector<TeamKey>& keys, unsigned threads);
  size_t bytes() const { return bytes_; }
  size_t peakBytes() const { return peak_; }
  void clear();

 private:
  struct Entry {
    TeamKey key;
    std::unique_ptr<TeamTable> table;
    uint64_t used = 0;
  };
  Entry* entryOf(const TeamKey& key);
  void evict();
  // Drops every table when the match table or its version moved.
  void follow(const Table& matches);
  const TeamTable& add(TeamKey key, std::unique_ptr<TeamTable> table);

  std::unordered_map<std::string, std::vector<std::unique_ptr<Entry>>> byTeam_;
  const Table* table_ = nullptr;
  uint64_t version_ = 0, clock_ = 0;
  size_t limit_, bytes_ = 0, peak_ = 0;
};

}  // namespace zelkor::upcoming
