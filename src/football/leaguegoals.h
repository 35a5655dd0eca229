#pragma once
// A league's played games and their home and away goals before a day,
// over a range of its seasons: for each league (the first four characters
// of `codmeci`) and season, the games by day with running sums, so a
// lookup is one binary search per season. The sums stay whole numbers; a
// caller divides at the end.
//
// Built on first use and again when the table changed (its version,
// tablestamp.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/table.h"
#include "football/tablestamp.h"
#include "platform/date.h"

namespace zelkor::football {

class LeagueGoals {
 public:
  struct Totals {
    int64_t games = 0, homeGoals = 0, awayGoals = 0;
    friend bool operator==(const Totals&, const Totals&) = default;
  };
  // The played games of `league` dated strictly before `before` whose
  // season number lies from `firstSeason` to `lastSeason`, both included.
  Totals before(const Table& matches, std::string_view league, int firstSeason, int lastSeason, Date before);

  void sync(const Table& matches);
  void invalidate();

 private:
  struct Day {
    int32_t day;
    Totals upTo;  // every game of the season up to and including this day
  };
  void build(const Table& matches);

  TableStamp stamp_;
  bool built_ = false;
  // By league, then by season number.
  std::unordered_map<std::string, std::unordered_map<int, std::vector<Day>>> days_;
};

}  // namespace zelkor::football
