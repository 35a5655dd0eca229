#pragma once
// The statistic tables of the Tables page: per team of the selection one
// statistic the user picks (penalties, own goals, goals, scoring, shots,
// shots on target, corners, fouls, possession, a ratio of two of them, or
// the share of games with a correct score, a goal difference, a
// half-time/full-time pattern, over or under a goal line), the "Average
// team" row, and the played games behind the table.
//
//   StatisticOptions s = StatisticOptions::fromState(ctx.state());
//   s.cmbOver = ...;                        // the texts of the sub-page's lists
//   StatisticRefresh r = refreshStatisticTables(ctx, TablesOptions::fromState(ctx.state()), s, &index);
//   // bind clsgridtables2 with r.table.captions, and meciurigridtables2
//
// The refresh (`zzafiseazatables2`) runs the statistic filter
// (filter.h: filterForStatisticTables), the calculation and the games list;
// it tells the user nothing. The click on a team lists its games that the
// table counts; the header sorts reorder the table and number the teams
// around the average row.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/context.h"
#include "football/counting.h"
#include "football/markets.h"
#include "tables/filter.h"
#include "tables/options.h"
#include "tables/scorepatterns.h"

namespace zelkor::football {
class MatchIndex;
}

namespace zelkor::tables {

// What the table shows: the ten statistics of the option group (`vp2filtru2`
// 1 to 10) and the five score patterns of the mode buttons.
enum class StatisticKind {
  None = 0,
  Penalties = 1,
  OwnGoals,
  Goals,
  Score,  // games in which the team scored / conceded
  Shots,
  ShotsOnTarget,
  Corners,
  Fouls,
  Possession,
  Custom,  // a ratio of two statistics
  CorrectScore,
  GoalDifference,
  HalfTimeFullTime,
  Over,
  Under,
};

// The statistics of the custom ratio, by their list position (1-5).
enum class CustomMetric { Goals = 1, Shots, ShotsOnTarget, Corners, Possession };

struct StatisticOptions {
  StatisticKind kind = StatisticKind::Goals;
  football::Venue venue = football::Venue::All;  // `vp2homeaway`
  football::Half half = football::Half::Whole;   // `vp2half12`
  int lastGames = 0;                             // `vplastgamescmb` when `vplastgameschk`; 0 all
  bool cups = false;                             // `vpuefa`: teams without games get no row
  CustomMetric customA = CustomMetric::Shots, customB = CustomMetric::Goals;  // `cmbcustom1` / `cmbcustom2`
  // The texts of the parameter lists, as they stand.
  std::string cmbOver = "2.5", cmbscore = "0 - 0", cmbdifference = "  0", cmbhtft = "1/1", cmbhtft2 = "-/-";

  // The kind by the flags in their order (`vp2foragainst` with
  // `vp2filtru2`, then `vp2cmdscore`, `vp2cmddifference`, `vp2cmdhtft`,
  // `vp2cmdover`, `vp2cmdunder`); None when no flag holds. The list texts
  // and custom metrics keep their defaults for the page to set.
  static StatisticOptions fromState(const ProgramState& state);
};

// ---- the calculation `zzcalcultables2` ----
struct StatisticTable {
  std::array<std::string, 4> captions;  // of grid columns 3 to 6; blank when nothing was counted
  int teams = 0;          // team rows written
  bool stopped = false;   // Esc: the teams counted so far, and their average
  bool failed = false;    // a message was told
};

// One row per team of `lechipe` (the cups: per team with games) over the
// games of `lmeciuri`, the average row, sorted by column 4 with the places
// numbered around the average row (0). `poll` (optional) is the refresh's
// stop check.
StatisticTable calculateStatisticTable(Context& ctx, const StatisticOptions& o, StopPoll* poll = nullptr);

// ---- the refresh `zzafiseazatables2` ----
struct StatisticRefresh {
  FilterResult filter;
  StatisticTable table;
  bool stopped = false;
};
// The filter, the calculation, and every game of `lmeciuri` by date in
// `meciurigridtables2`.
StatisticRefresh refreshStatisticTables(Context& ctx, const TablesOptions& selection, const StatisticOptions& o,
                                        football::MatchIndex* index = nullptr);

// ---- the team click ----
// The games of the team of row `row` (1-based, in table order) that the
// kind counts, at the venue, the last ones when the option asks (taken
// after the kind's own test), by date, each marked with the team's result
// over the period's goals. False (nothing changed) for an empty table, a
// row outside it or the average row.
bool statisticClick(Context& ctx, const StatisticOptions& o, int row);

// ---- header sorts ----
// Grid columns 4 and 5 sort ascending at the first click, then alternate;
// column 6 sorts descending every time. The directions last as long as the
// object (the page's).
class StatisticSortFlags {
 public:
  // False (nothing done) for a column that does not sort.
  bool click(Context& ctx, int column);

 private:
  bool nextDescending4_ = false, nextDescending5_ = false;
};
void sortStatisticTable(Context& ctx, int column, bool descending);
// The places in table order: 1, 2, ... over the team rows, 0 for the
// average row.
void numberAroundAverage(Table& statisticTable);

}  // namespace zelkor::tables
