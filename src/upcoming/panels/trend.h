#pragma once
// The two teams' trend over the season: one measure of each played game of
// the season (ELO after the game, shots, shots on target, corners or ball
// possession, for the team's own side), the home team's games in one
// series and the away team's in the other, in date order, both ending on
// the last row so the latest games stand one above the other. European cup
// games (country "90") never count.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/release.h"
#include "data/table.h"
#include "football/teamgames.h"

namespace zelkor::upcoming {

// Measure letters by the position of `Optiongroup1`: ELO, ball possession,
// shots, shots on target, corners.
inline constexpr std::array<char, 5> kTrendMeasures = {'E', 'B', 'S', 'T', 'C'};
inline constexpr std::string_view kTrendNoData = "Not enough data!";
inline constexpr std::string_view kTrendNoLeague = "No data for this league.";
inline constexpr std::string_view kTrendChartError =
    "The chart can not be created!\nIf the form screen is open already, please close it using the bottom right "
    "button.\n\nIf the error appears again, please contact me.";

// The leagues with detailed match statistics, where a measure other than
// ELO can be chosen.
inline constexpr std::string_view kLeaguesWithStatistics =
    "0101 0102 0201 0202 0301 0302 0401 0501 0502 0601 0602 0701 1001 1101 1201 1401 1501 1601 1701 1801 1901 "
    "2001 2101 2201 2401 2501 2601 2701 2801 3001 3101 3201 3301 3401 3501 3701 3801";
bool hasMatchStatistics(std::string_view leagueCode);

// The season a match's country draws from: the calendar-year current
// season for the CalendarYearLeagues, else the ordinary one.
std::string trendSeason(const Release& release, std::string_view country);

struct TrendRequest {
  std::string homeTeam, awayTeam;  // five-character codes
  std::string season;
  char measure = 'E';
  bool homeAndAway = true;  // "H + A"; false: "H vs A" (home team's home, away team's away games)
};

struct Trend {
  std::vector<std::array<double, 2>> rows;  // home, away; 0 before a shorter series starts
  double axisMinimum = 0, axisMaximum = 0;
  bool empty() const { return rows.empty(); }
};

// The axis step added above the rounded largest value.
double trendStep(char measure);

Trend teamTrend(const Table& matches, football::TeamIndex& teams, const TrendRequest& request);

}  // namespace zelkor::upcoming
