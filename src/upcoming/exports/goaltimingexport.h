#pragma once
// The goal-timing export (`cmdprivateimbrek`): for every game of the
// upcoming table, each team's profile from its earlier played games (the
// home Range tab's venue style and season choice), into the table
// `imbrekexport`: the share of games with a goal by minutes 15, 30 and 45,
// with more than 0, 1 and 2 goals, and in which the team scored first or
// conceded first.
//
// A team's history: played games dated strictly before the game, at the
// venue the style gives (1 "H vs A": the home team's home games and the
// away team's away games; 2 all; 3 the reverse), within the season choice
// (1 the game's season; 2 a season number at least the game's minus N;
// 3 every season; 4 of the game's season the N latest, none for N 0).
//
// A goal in a minute is "1" or "D" of either side's string. The first goal
// is the first such minute; one minute shared goes to the home side.
// Games without minute data (`mgol` "1") count in the over figures only:
// the minute and first-goal shares are taken over the games that have it.
// Every row of the table gets its figures, whatever the list's filter.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "football/matchindex.h"
#include "football/tablestamp.h"
#include "football/teamgames.h"
#include "platform/date.h"
#include "platform/services.h"

namespace zelkor::upcoming {

struct GoalTimingOptions {
  int venue = 1;        // `optstyle`: 1 "H vs A", 2 "H + A", 3 "A vs H"
  int seasons = 1;      // `optseasons`: 1 current, 2 last N seasons, 3 all, 4 last N games
  int lastSeasons = 5;  // `spnlastseasons`
  int lastGames = 5;    // `spnlast`
};

// A team's eight figures in percent, in the order of kImbrekFigureStems,
// and the games behind them.
struct TeamTiming {
  std::array<double, 8> figures{};
  int games = 0;         // n: the over figures' games
  int minuteGames = 0;   // those with minute data
};

// What the figures read of each match, made once per state of the table.
class GoalTimingIndex {
 public:
  void sync(const Table& matches);
  // The figures of `team` before `before` in the game of season `season`;
  // `homeOfGame` says on which side of the exported game the team plays.
  TeamTiming team(const Table& matches, std::string_view team, bool homeOfGame, Date before,
                  std::string_view season, const GoalTimingOptions& o);

 private:
  struct Game {
    int32_t day = 0;
    int32_t home = -1, away = -1;  // team ids
    int16_t season = -1;           // the season's number; -1 not digits
    uint8_t goals = 0;             // full-time total, at most 255
    uint8_t flags = 0;
  };
  football::TableStamp stamp_;
  bool built_ = false;
  football::TeamIndex teams_;
  football::TeamIds ids_;
  std::vector<Game> games_;  // element rec - 1
};

// `imbrekexport` refilled, in one rewrite, from every visible row of
// `list`: the fields of the same names, the date, kick-off, country (from
// `leagues`, `campionate`), names, the fifteen prices and both teams'
// figures. `progress` counts the rows.
void fillImbrekexport(const Table& list, const Table& matches, const Table& leagues, GoalTimingIndex& index,
                      const GoalTimingOptions& o, Table& imbrekexport, Progress* progress = nullptr);

}  // namespace zelkor::upcoming
