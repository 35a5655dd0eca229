#pragma once
// The Statistics page's computation: the played games of the chosen
// leagues and range, narrowed by minute window, score state, odds and
// ratings, counted into one result row per league or per team of the
// result table `tablestatistics` (slot 38); the teams list the page
// offers; and the grid's sorts.
//
//   statistics::StatisticsIndexes ix;            // kept by the page
//   statistics::StatisticsControls c = ...;      // the options and the lists
//   c.teams = statistics::teamsList(ctx, c, ix); // items carry team codes
//   statistics::computeStatistics(ctx, c, ix);   // fills slot 38
//
// The selection is a list of match records with the goals that count, not
// a copy of the match table; no file of the program folder is made. Goal
// strings that do not add up to the stored score are left out wherever
// goals are counted by minute (a window other than 1-90, a score state,
// the first goals); at 1-90 the rates take every game's stored score.
// The league seasons (current season, last seasons) and the games in date
// order (the day ranges and the period) come from the match index; a
// team's row reads its games from the index's team index, newest first,
// keeping those of the selection, and its next game is its earliest
// record dated today or later.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "football/matchindex.h"
#include "football/teamgames.h"

namespace zelkor::statistics {

// ---- the result table ----
namespace slot {
inline constexpr int tablestatistics = 38;
}
namespace tbl {
inline constexpr std::string_view tablestatistics = "tablestatistics";
}
// tablestatistics: no row number, codsteag flag (country), league name
// (or team), home/draw/away rates (won/drawn/lost), over/under, gsco/grec
// scored/conceded, the twelve match-statistic means, nextgame, games,
// gg/ng, three custom columns, first-goal minutes (sco scored, con
// conceded, game either side) with their deviations; then the game code
// (league or team), the next game's code and venue, the team and the next
// opponent, and the country name an export fills.
Schema tablestatisticsSchema();
// The layout, memory only: every start and every computation empties it.
void registerStatisticsLayouts(LayoutRegistry& registry);

// The 36 fields the grid's columns 1 to 36 show, in that order.
extern const std::array<std::string_view, 36> kStatisticsColumns;

// ---- controls ----
enum class StatLevel { Leagues = 1, Teams = 2 };
enum class StatLocation { Total = 1, Home = 2, Away = 3 };
enum class StatStyle { Percent = 1, PositiveStreaks = 2, NegativeStreaks = 3 };
enum class StatRange { CurrentSeason = 1, Last30Days = 2, Last90Days = 3, Period = 4, LastSeasons = 5 };
enum class ResultOdds { None = 1, Home, Draw, Away };  // `cmbodds`
enum class GoalOdds { None = 1, Over, Under };         // `cmbodds1`

// The days the range "Last 90 days " covers, ending with yesterday (the
// selection and the teams list alike).
inline constexpr int kLast90Days = 90;

struct Bounds {
  bool on = false;
  double low = 0, high = 0;
  bool holds(double v) const { return v >= low && v <= high; }
};

// One item of a list: the league or team code it stands for, its text.
struct ListItem {
  std::string code;
  std::string text;
  bool selected = false;
};

struct StatisticsControls {
  // Elements 1 to 12 of the statistics options.
  StatLevel level = StatLevel::Leagues;
  int minuteFrom = 1, minuteTo = 90;  // the minute window
  int lineEntry = 3;                  // goal line = entry - 0.5
  StatLocation location = StatLocation::Total;
  StatStyle style = StatStyle::Percent;
  StatRange range = StatRange::CurrentSeason;
  bool nextGame = true;
  bool gamesColumn = true;
  int scoredEntry = 1, concededEntry = 1;  // 1 "Avg", 3-7 "> x.5", 9-13 "< x.5", 15-19 "= x"

  int lastSeasons = 3;  // `spnlastseasons`
  Date period1, period2;
  int outcome = 1;  // `cmboutcome`: 1 minutes 1-90, 2 the window, 3 minutes 1 to its end
  int state = 14;   // `cmbstate`, the score-state entry ("0-0")
  ResultOdds resultOdds = ResultOdds::None;
  Bounds resultPrice{false, 1, 3};
  GoalOdds goalOdds = GoalOdds::None;
  Bounds goalPrice{false, 1, 3};
  Bounds homeElo{false, 1000, 3000}, awayElo{false, 1000, 3000}, eloDifference{false, 50, 200};

  // Leagues: item k is record k of `campionate`. Teams carry their codes.
  std::vector<ListItem> leagues, teams;
  bool maxStreaks = false;    // `chkmaxstreaks`
  bool minimumGames = true;   // `chknogames`
  int minimumCount = 0;       // `spnnogames`

  // The elements of `vpfiltrustatistica` taken into the fields above.
  void readOptions(const std::array<int, 12>& vpfiltrustatistica);
  bool wholeMatch() const { return minuteFrom == 1 && minuteTo == 90; }
  double goalLine() const { return lineEntry - 0.5; }
};

// ---- indexes kept by the page ----
// The match index: league seasons, games in date order, and each team's
// games newest first.
struct StatisticsIndexes {
  football::MatchIndex matches;
};

// ---- the selection ----
struct SelectedGame {
  int rec = 0;
  int16_t h = 0, a = 0;  // the goals that count
  bool checked = true;   // its goal strings add up to the stored score
};
struct Selection {
  std::vector<SelectedGame> games;  // league after league, in list order
  // For list entry k (0-based) its games are [start[k], start[k + 1]).
  std::vector<int> start;
};
// The first stage (`zzstatisticcalcul`'s match selection): the played
// games of the selected leagues in the range, with the filters applied
// and the goals recounted for the window.
Selection selectGames(Context& ctx, const StatisticsControls& c, StatisticsIndexes& ix);

// ---- the computation ----
struct StatisticsRun {
  int rows = 0;
  bool stopped = false;
};
// `zzstatisticcalcul`: empties slot 38, appends one row per selected
// league or team (`rowAdded` after each, so the grid shows them as they
// come), sorts and numbers them and sounds the end signal. Esc is asked
// before each list entry; a stop keeps the rows written.
StatisticsRun computeStatistics(Context& ctx, const StatisticsControls& c, StatisticsIndexes& ix,
                                const std::function<void()>& rowAdded = {});

// ---- lists ----
// One item per league record: "country-name", the first selected.
std::vector<ListItem> leaguesList(Context& ctx);
// The teams of the selected leagues by the range (ranges 1 and 5 by the
// season string, 2 to 4 by a game of the league in the window in any
// state), in league order and team table order; a team of two leagues is
// listed twice; every item selected. Empty at league level.
std::vector<ListItem> teamsList(Context& ctx, const StatisticsControls& c, StatisticsIndexes& ix);
// "My leagues" and "My  teams" over list 1.
void selectMyLeagues(std::vector<ListItem>& leagues, std::string_view vpmyleagues);
void selectMyTeams(std::vector<ListItem>& teams, std::string_view vpmyteams);

// ---- the grid's sorts ----
// What a header click does: `no` kept (toggling columns, places 7-24),
// the name sort (toggling, renumbers), the descending sort of the
// statistic means (renumbers), or nothing.
enum class SortKind { None, Toggle, Name, Descending };
SortKind sortKindOf(int column);  // Column1 .. Column36
// Each toggling column and the name column keep their next direction,
// descending at first, for as long as the window lives.
class StatisticsSorts {
 public:
  // Re-orders `table` for a click on column `column`; false when the
  // column does not sort. Every sort is stable.
  bool headerClicked(Table& table, int column);
  bool nextDescending(int column) const { return !ascending_[size_t(column)]; }

 private:
  std::array<bool, 37> ascending_{};
};

// Numbers `no` 1, 2, 3 ... in record order.
void numberRows(Table& table);

}  // namespace zelkor::statistics
