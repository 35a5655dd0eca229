#pragma once
// How the alerts would have fared (`zz_upcoming_alerts`): over the played
// games of the upcoming list as its filter shows them, in one league or
// all, carrying any alert or one alert number, the hits of five markets
// (home win, draw, away win, over 2.5, under 2.5), their rate and the
// profit of a flat stake on every counted game that has the market's
// price (football/stakes): a game without a price is not staked.

#include <array>
#include <string>
#include <string_view>

#include "data/table.h"
#include "football/stakes.h"

namespace zelkor::upcoming {

inline constexpr int kAlertStatMarkets = 5;

struct AlertStatsChoice {
  std::string league;  // the four-character league code; empty = all leagues
  int alert = 0;       // 0 = "All alerts", else "Only alert no." n
};

struct AlertStats {
  int games = 0;                                        // G
  std::array<int, kAlertStatMarkets> hits{};            // H per market
  std::array<football::FlatStake, kAlertStatMarkets> stakes{};
  double rate(int market) const { return games == 0 ? 0 : 100.0 * hits[size_t(market)] / games; }
  double profit(int market) const { return stakes[size_t(market)].yield(); }
};

// Whether a game's `alert` text selects it: any alert (n = 0) when it is
// not empty; alert n when n is one of its ";"-separated numbers, or the
// whole text is n (an early alert's name counts only so).
bool alertSelects(std::string_view alert, int n);

// The counts over the records of `rows` (the list's view).
AlertStats countAlertStats(const Table& list, const TableView& rows, const AlertStatsChoice& choice);

// The six captions: G in four characters (a count of five digits or more
// written whole); per market H likewise, ", (", the rate, "%),", five blanks, the profit and
// "% profit", rate and profit in five characters with two decimals
// (fewer when the value needs them).
struct AlertStatsCaptions {
  std::string games;
  std::array<std::string, kAlertStatMarkets> markets;
};
AlertStatsCaptions alertStatsCaptions(const AlertStats& stats);

}  // namespace zelkor::upcoming
