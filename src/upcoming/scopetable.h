#pragma once
// The season tables of a run: for one league, set of seasons, half mode
// and minute window, the played games in (`datameci`, record) order with
// each game's values already read (its SampleRow for the half mode, the
// codes, date, ratings and prices) and the positions of each team's games.
// A side's sample and its league baseline are then selections of
// positions under the same conditions as football::HistorySampler, so
// each listed game reads no index list and parses no record again.
//
// The ScopeCache keeps the tables (bounded by their size, the least lately
// used going first) while the match table's version stands; "Calculate
// all columns" and the export's runs reuse them. Figures are never kept.

#include <cstdint>
#include <list>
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
#include "upcoming/values.h"

namespace zelkor::upcoming {

struct ScopeKey {
  int league = -1;  // leagueKey; the tables are kept for one league only
  std::optional<std::vector<std::string>> seasons;  // trimmed and sorted; none: every season
  int halfMode = 3, minute1 = 1, minute2 = 90;
  bool minuteDataOnly = false;
  bool operator==(const ScopeKey&) const = default;
};

// The key of a league-bound query under the side's half mode.
ScopeKey scopeKey(const football::HistoryQuery& q, const SideSettings& side);

class ScopeTable {
 public:
  ScopeTable(const Table& matches, const MatchFields& f, const football::DatedRecords& dated, const ScopeKey& key);

  // The rows the query keeps, each seen from `team` (the listed game's
  // team, as sampleRow takes it). The query's league, seasons and minute
  // condition are the key's.
  std::vector<SampleRow> select(const football::HistoryQuery& q, std::string_view team) const;
  // The rows of a league figure (a baseline: it reads no team's side, so
  // the rows' `team` is left as the home side sees them). Every team's
  // games before the day, without price windows or a cut, are a stretch
  // of the table's own rows and nothing is copied; any other query's rows
  // go into `copy`. Valid while the table stands.
  std::span<const SampleRow> leagueRows(const football::HistoryQuery& q, std::vector<SampleRow>& copy) const;
  // The records the query keeps, in (`datameci`, record) order.
  std::vector<int> records(const football::HistoryQuery& q) const;
  size_t bytes() const;
  size_t size() const { return games_.size(); }

 private:
  struct Game {
    int record = 0;
    Date day;
    std::string_view home, away, code, season;  // trimmed, into the table's records
    double eloHome = 0, eloAway = 0;
    std::array<double, football::kPriceKinds> prices{};
  };
  std::vector<int> positions(const football::HistoryQuery& q) const;
  // The positions of the game the query leaves out (a code may be stored
  // twice); none mostly.
  std::vector<int> leftOut(const football::HistoryQuery& q) const;
  // With the days in order: the end of the games dated before the query's
  // day (or on it, for the team's game of the day).
  size_t endBefore(const football::HistoryQuery& q) const;

  std::vector<Game> games_;
  std::vector<SampleRow> rows_;  // seen from the home team
  std::unordered_map<std::string_view, std::vector<int>> teams_;  // a team's positions, ascending
  std::unordered_map<std::string_view, std::vector<int>> codes_;  // a game code's positions
  bool sorted_ = true;  // days ascending (the undated first)
};

class ScopeCache {
 public:
  explicit ScopeCache(size_t limitBytes = size_t(160) << 20) : limit_(limitBytes) {}
  // The table of `key` for `matches` as it is now (dated: the index's
  // lists of that version); built when missing, all dropped when the
  // table or its version moved.
  const ScopeTable& get(const Table& matches, const MatchFields& f, const football::DatedRecords& dated,
                        const ScopeKey& key);
  // The table of `key` when it is kept for `matches` as it is now.
  const ScopeTable* kept(const Table& matches, const ScopeKey& key) const;
  size_t bytes() const { return bytes_; }
  size_t peakBytes() const { return peak_; }
  void clear();

 private:
  struct Entry {
    ScopeKey key;
    std::unique_ptr<ScopeTable> table;
  };
  std::list<Entry> entries_;  // the most lately used first
  const Table* table_ = nullptr;
  uint64_t version_ = 0;
  size_t limit_, bytes_ = 0, peak_ = 0;
};

}  // namespace zelkor::upcoming
