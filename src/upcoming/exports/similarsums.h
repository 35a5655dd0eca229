#pragma once
// The fifteen bets' figures over a game's similar games as a few lookups
// instead of a walk over the similar games themselves.
//
// Every played game of the match table adds to 30 counters: the winning
// bets (one per priced group) and their prices in thousandths. The games
// lie by scope (their league, or one scope for every league), home form,
// away form, home rating and away rating, with the running sums of the
// counters along that order beside them. A query's games of one scope,
// home form and away form and home rating form one run by away rating,
// so the games within the away window are one stretch and their sum two
// reads of the running sums; a query reads one stretch per home rating and
// pair of form values inside its windows, and with the away window off
// one per pair of form values.
//
// The sums take every date. The games of the scope dated on or after the
// query's day lie by day apart, and those inside the windows are taken
// back out one by one: for a list of coming games only the games played
// on their first day, for a season's list its later part.
//
// It holds for whole-number ratings and form values (the match table
// stores them so), with the counters' totals within 32 bits, so that a
// difference of running sums kept modulo 2^32 is exact. Otherwise it is
// not usable and the caller walks the similar games itself.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/shippedtables.h"
#include "data/table.h"
#include "football/tablestamp.h"
#include "upcoming/panels/chosenmatch.h"

namespace zelkor::upcoming {

// What one similar game adds, by bet: the games of a group it is priced
// in, the winning bet of that group and its price.
struct SimilarOutcome {
  uint8_t priced = 0;                           // bit g: every price of group g above 1
  std::array<uint8_t, kKuvretGroups> winner{};  // the winning bet of each priced group
  std::array<int32_t, kKuvretGroups> price{};   // its price in thousandths
};

// The outcome of record `rec` of `matches`; `prices` the fifteen bets'
// price columns, `scor1`/`scor2` the full-time goals.
SimilarOutcome similarOutcome(const std::array<NumberColumn, kKuvretBets>& prices, NumberColumn scor1,
                              NumberColumn scor2, int rec);
// The fifteen price columns of `matches`, in the order of kKuvretBetFields.
std::array<NumberColumn, kKuvretBets> betPriceColumns(const Table& matches);

class SimilarSums {
 public:
  // Wins of the fifteen bets, then their returns in thousandths.
  static constexpr int kLanes = 2 * kKuvretBets;

  // Made for `matches` by league or over every league, when stale; true
  // when the sums serve the table's values.
  bool prepare(const Table& matches, bool byLeague);

  // The wins and returns of the games similar to `m` (prepare() first,
  // with w.onlyLeague for byLeague).
  void count(const ChosenMatch& m, const SimilarWindows& w, std::array<int64_t, kLanes>& out) const;

 private:
  struct alignas(64) Lanes {
    std::array<uint32_t, 32> v{};
  };
  struct Block {  // the games of one scope and pair of form values
    int32_t scope, formHome, formAway;
    uint32_t firstRow;
  };
  struct Late {  // a game by day, for taking it back out
    int32_t day, eloHome, eloAway, formHome, formAway;
    uint32_t pos;
  };
  void build(const Table& matches, bool byLeague);

  football::TableStamp stamp_;
  bool built_ = false, byLeague_ = false, usable_ = false;
  std::unordered_map<std::string, int32_t> scopes_;  // league: its scope
  std::vector<Lanes> sums_;           // sums_[i]: the counters of positions before i
  std::vector<int32_t> eloAway_;      // by position
  std::vector<int32_t> rowElo_;       // each run's home rating
  std::vector<uint32_t> rowStart_;    // run k is positions [start[k], start[k + 1])
  std::vector<Block> blocks_;         // by scope, home form, away form; one more at the end
  std::vector<uint32_t> scopeBlock_;  // scope s is blocks [s, s + 1)
  std::vector<Late> late_;            // by scope, then day
  std::vector<uint32_t> scopeLate_;   // scope s is late_ [s, s + 1)
};

}  // namespace zelkor::upcoming
