#pragma once
// The season backtest of the saved rating filters: for each filter, the
// archive's games of one past season that it selects (RatingFilter, the
// same conditions as "Apply my filters"), how many there were, the shares
// won and lost, the mean price of the wins and the profit of one unit on
// each game, written into the filter's row of `filterrating`.
//
// The selection is held in memory: the archive file is only read. The
// season's games are taken once and grouped by league, so a league's
// filter looks at its own games only.

#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "football/stakes.h"
#include "platform/services.h"
#include "rating/ratingfilter.h"

namespace zelkor::rating {

struct BacktestFigures {
  int games = 0;
  double won = 0, lost = 0;  // percent of the games; 0 without a game
  double avgodd = 0;         // mean price of the won games; 0 without a win
  double profit = 0;         // percent of the stakes; 0 without a game
};

// The archive's games of one season, as the backtest reads them.
class BacktestSeason {
 public:
  BacktestSeason(const Table& archive, std::string_view season);
  int games() const { return int(games_.size()); }
  // A filter's figures over the season, whether it is active or not. A
  // game is staked at whatever price the filter let through: a win at 1.00
  // returns the stake.
  BacktestFigures run(const RatingFilter& filter) const;

 private:
  struct Game {
    double chance[5], price[5];
    double eloHome, eloAway, trust;
    bool won[5];
  };
  struct League {
    std::string code;
    int first, end;  // its games in games_
  };
  void over(const RatingFilter& filter, const League& league, football::FlatStake& stake) const;

  std::vector<Game> games_;
  std::vector<League> leagues_;
};

// The seasons the archive holds before `current`, newest first, as codes
// ("22").
std::vector<std::string> archiveSeasons(const Table& archive, std::string_view current);
// "22" as "2021/2022", and back ("" for a text of no season).
std::string seasonCaption(std::string_view code);
std::string seasonOfCaption(std::string_view caption);

// Writes the five figures into row `rec` (one record write).
void writeBacktest(Table& filters, int rec, const BacktestFigures& figures);

// "Refresh table" of the panel's backtest: every row of `filters` in table
// order over the season, the progress bar once per filter (no status text,
// no stop). Returns the filters run. (cmdcalculate.Click)
int runBacktest(Table& filters, const Table& archive, std::string_view season, Progress& progress);

}  // namespace zelkor::rating
