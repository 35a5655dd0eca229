#pragma once
// The simulated football world behind the demo data: clubs with attack and
// defence strengths, the competitions they play in, and every match with
// its goals, statistics, prices and the figures derived from the matches
// before it. Plain structs: the tables are written from them at the end.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/date.h"

namespace zelkor::demodata {

inline constexpr int kMaxSeason = 49;

struct Team {
  std::string country;  // "01" .. "45", "66", "95", "96"
  int number = 0;       // the three digits of the code; 0 until the team is in the data
  std::string name;
  double att = 0;       // absolute strengths, log goal rates: attack adds to
  double def = 0;       // the own rate, defence takes from the opponent's
  std::array<float, kMaxSeason + 1> attBy{};  // strengths as they were each season
  std::array<float, kMaxSeason + 1> defBy{};
  std::array<char, kMaxSeason + 1> division{};  // league number per season in the data, 0 none
  int eloStart = 0;     // rating when the team first appears
  int elo = 0;          // after its last played match
  int places[3] = {0, 0, 0};  // total, home, away places in its latest season
  std::string copiedFrom;     // virtual teams: the real team's code
  std::string code() const;
  int codeKey() const;  // the code as a number: orders as the code does
  double strength() const { return att + def; }
};

enum class CompKind : uint8_t { League, Cup, Tournament, Virtual };

struct Goal {
  uint8_t minute;  // 1 .. 90
  uint8_t side;    // 1 home, 2 away (the side credited)
  uint8_t kind;    // 1 goal, 2 penalty, 3 own goal
};

// Statistics in the order of the match table: per statistic the home team's
// match, 1st half, 2nd half, then the away team's.
enum Stat : uint8_t { Shots, OnTarget, Corners, Fouls, Yellows, Possession, StatCount };

struct Match {
  int32_t home = -1, away = -1;  // team indices
  Date day;                       // GMT
  int16_t hhmm = 0;               // kick-off, GMT
  int16_t round = 0;
  int16_t seq = 0;                // identifier within the competition and season
  uint8_t season = 0;
  char stare = 'S';               // 'J' played, 'S' scheduled, 'P' postponed
  char stage = '0', group = '0';  // cups and tournaments
  uint8_t hg = 0, ag = 0, hg1 = 0, ag1 = 0;
  uint8_t fault = 0;              // 0 none, 1 minute data missing, 2 a string that does not add up
  bool neutral = false;
  uint32_t goal0 = 0;             // first goal in the competition's goal list
  uint8_t goals = 0;
  // [stat][side 0/1][0 match, 1 first half, 2 second half]
  uint8_t stats[StatCount][2][3] = {};
  bool hasStats = false;
  float lh = 0, la = 0;           // expected goals as the bookmaker priced them
  uint16_t odds[15] = {};         // prices x 100 in the match table's market order; 0 none
  // derived from the matches before it
  int16_t eloH0 = 0, eloA0 = 0, eloH1 = 0, eloA1 = 0;
  int8_t formH = 0, formA = 0;
  uint8_t place[4] = {};          // place1, place1a, place2, place2d; 0 unknown
  uint8_t streak[12][14] = {};    // the twelve StreakStrings as counts
  bool played() const { return stare == 'J'; }
};

// A cup or tournament fixture, numbered in order within its stage and group.
inline Match cupFixture(int season, int home, int away, Date day, int hhmm, char stage, char group, int round,
                        bool neutral, std::map<std::pair<char, char>, int>& seqs) {
  Match m;
  m.season = uint8_t(season);
  m.home = home;
  m.away = away;
  m.day = day;
  m.hhmm = int16_t(hhmm);
  m.stage = stage;
  m.group = group;
  m.round = int16_t(round);
  m.neutral = neutral;
  m.seq = int16_t(++seqs[{stage, group}]);
  return m;
}

struct Competition {
  CompKind kind = CompKind::League;
  std::string cod;        // league code "0101", "9001", "9501", "6601"
  std::string country;    // its first two characters
  int division = 1;
  int catalogue = -1;     // position in the league catalogue (0-based), -1 none
  int tier = 1;           // leagues on the same tier of a country are parallel
  int teamsPerSeason = 0;
  int cycles = 2;         // times every pair meets
  std::vector<int> seasons;  // season numbers with data, ascending
  bool calendarYear = false;
  double level = 0;       // mean strength of its clubs
  double mu = 0.11, home = 0.29;  // goal model: base log rate, home advantage
  int tzHours = 0;        // local time minus GMT
  char region = 'E';      // kick-off habits: 'E' England, 'U' rest of Europe, 'A' Americas, 'S' Asia and Oceania
  // Season window as month * 100 + day: start and end, and a winter break
  // (0 none). A season of the ordinary leagues starts in the year before
  // the one it ends in.
  int startMD = 810, endMD = 520, breakFrom = 0, breakTo = 0;
  int statsSeason = 6;    // first season with match statistics
  std::vector<Match> matches;
  std::vector<Goal> goalList;
  // Final standings (team indices, first to last) per season in the data.
  std::vector<std::pair<int, std::vector<int>>> finalTables;
  // Places (season, team, total, home, away) at the end of each season
  // that has begun, or as they stand today in the running one.
  std::vector<std::array<int, 5>> seasonEndPlaces;
  const std::vector<int>* finalTable(int season) const {
    for (const auto& [s, t] : finalTables)
      if (s == season) return &t;
    return nullptr;
  }
  bool hasSeason(int s) const {
    for (int x : seasons)
      if (x == s) return true;
    return false;
  }
};

// The last day whose scheduled matches carry prices: two weeks ahead, and on
// to the end of the weekend that follows, so that whole rounds are priced.
inline Date pricedUntil(Date today) {
  Date d = today.addDays(14);
  while (d.dayOfWeek() != 2) d = d.addDays(1);  // the Monday on or after it
  return d;
}

struct World {
  uint64_t seed = 0;
  Date today;
  int current = 25;          // current season of the ordinary leagues
  int currentCalendar = 25;  // of the CalendarYearLeagues
  bool small = false;
  std::vector<Team> teams;
  std::vector<Competition> comps;  // leagues in catalogue order, then cups, tournaments, virtual
  int currentOf(const Competition& c) const { return c.calendarYear ? currentCalendar : current; }
};

}  // namespace zelkor::demodata
