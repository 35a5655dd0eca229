#pragma once
// The Goals page's engine: for one league or two teams, how often each of
// the 66 lines of the market table `grdgoals` holds at every fifth minute,
// at half time and at full time among the played games that stood in a
// chosen score or state at a chosen minute (`zzgraficgoals1`), and the
// operations of the page's grid on that table (unit, highlight band,
// header sorts, favourites, minute columns).
//
//   goals::GoalsEngine engine;                 // kept by the page: its indexes
//   goals::GoalsOptions o = panel.read();      // every control of the panel
//   goals::GoalsRun run = engine.run(ctx, o);  // writes grdgoals
//   label->setText(run.label);
//
// The selection follows the page's rules over a sequential scan of the
// match table; a league's games come through the match index and a
// "Selected team " side's through the team index, each record still
// tested on every condition.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "football/matchindex.h"
#include "football/teamgames.h"

namespace zelkor::goals {

namespace slot {
inline constexpr int grdgoals = 127;
}  // namespace slot

// Declares the market table and the live list as tables of the data folder.
void registerGoalsLayouts(LayoutRegistry& registry);

// The market table of the store's slot, opened when it is not; a missing
// file is created from its layout, and every row of the 66 that is
// missing (by `loc`) is added with its label. Marks and order stay.
Table& openGoalsTable(Context& ctx);

// ---- the panel's lists ----
inline constexpr std::string_view kAnyTeam = " Select / Any team";
// One item per league record, in record order: trimmed `tara`, "-",
// trimmed `denumire`.
std::vector<std::string> goalsLeagueList(const Table& campionate);
struct GoalsTeamItem {
  std::string code;  // empty for kAnyTeam
  std::string text;  // name, " -- ", rating right-aligned in four
  friend bool operator==(const GoalsTeamItem&, const GoalsTeamItem&) = default;
};
// A league's team list: kAnyTeam, then every team of the league's country
// whose division this season is the league's, sorted by item text.
std::vector<GoalsTeamItem> goalsTeamList(const Table& echipe, std::string_view leagueCode, const ProgramState& state);
// The season number of the league's country (the calendar-year leagues
// have their own).
int goalsCurrentSeason(std::string_view leagueCode, const ProgramState& state);
// Games of a season numbered above the bound are taken: range 1 "All
// seasons" gives 1, 2 to 6 the current season minus 5 ... 1.
int goalsSeasonBound(int range, std::string_view leagueCode, const ProgramState& state);

// The odds filters' markets: position 1 "--" (no filter) to 16 "U4.5".
inline constexpr int kGoalsOddsMarkets = 16;
extern const std::array<std::string_view, kGoalsOddsMarkets> kGoalsOddsCaptions;
// The match table's price field of a market position; empty for "--".
std::string_view goalsOddsField(int position);
extern const std::array<std::string_view, 6> kGoalsRangeCaptions;

// Counts as the count line writes them: right-aligned in at least four.
std::string goalsCount(int n);
inline constexpr std::string_view kGoalsUnknown = "Total number of games: Unknown";
std::string goalsCompleteLabel(int selected, int candidates);
// The count line while the games are counted: the game's place among the
// candidates.
std::string goalsProgressLabel(int place, int candidates);

// ---- the computation ----
struct GoalsOptions {
  int unit = 1;    // 1 percent, 2 odds
  int range = 2;   // season range, 1 to 6
  int league = 1;  // league list position = record of `campionate`
  std::string homeTeam, awayTeam;  // team codes, empty for none
  bool homeSelected = false;       // side option "Selected team "
  bool awaySelected = false;
  int eloHomePlus = 75, eloHomeMinus = 75, eloAwayPlus = 75, eloAwayMinus = 75;
  struct GoalFilter {
    bool on = false;
    int from = 0, to = 9;
  };
  GoalFilter homeGoals, awayGoals, totalGoals;
  struct OddsFilter {
    int market = 1;  // 1 "--"
    double from = 1.0, to = 3.0;
  };
  std::array<OddsFilter, 3> odds{{{1, 1.0, 3.0}, {1, 3.0, 10.0}, {1, 1.0, 3.0}}};
  int minute = 1;
  int scoreHome = 0, scoreAway = 0;
  int state = 1;  // 1 " Select" ... 22 "NG"
  // The highlight band applied after a complete run.
  double highLow = 0, highHigh = 0;
};

struct GoalsRun {
  enum class End { Counted, NoSelection, Stopped };
  End end = End::Counted;
  int candidates = 0;
  int selected = 0;  // after the state at the minute
  std::string label;
  // The pending coming game was taken over: the panel shows its league
  // (position, the first item when the code is unknown) and its teams
  // (codes, empty for none), with both lists refilled.
  bool presetTaken = false;
  // The league position was outside the list: the first league was used.
  bool leagueReplaced = false;
  // Selected games, in the order they were counted (record numbers).
  std::vector<int> games;
};

class GoalsEngine {
 public:
  // One run over the context's tables: takes over the pending coming game
  // (writing its league and teams into `o`), selects, counts and writes
  // the market table. `esc` (optional) runs over the count: its bar and
  // status follow the games by their place among the candidates, and a
  // false keepGoing() (a stop the user confirmed) ends the run.
  GoalsRun run(Context& ctx, GoalsOptions& o, Progress* esc = nullptr);

  football::MatchIndex& index() { return index_; }

 private:
  football::MatchIndex index_;
  football::TeamIndex teams_;
};

// ---- the grid's operations on the market table (every row, also those
// that the favourites view hides) ----
inline constexpr int kGoalsColumns = 21;  // result, ft, ht, m05 ... m90
// Every figure x > 0 becomes 100 / x; every flag 0.
void switchGoalsUnit(Table& grdgoals);
// Each flag is 1 when its figure lies in [low, high].
void applyGoalsHighlight(Table& grdgoals, double low, double high);
// A header click (column 1 to 21). "Result" puts every row in `loc`
// order; another header sorts the `shown` records with `loc` above 9 by
// its figure, descending, behind every other row. Returns nothing; the
// table's records are rewritten in the new order.
void sortGoalsTable(Table& grdgoals, int column, std::span<const int> shown);
// The minute column of minute 5k (k = 1 to 18) is shown.
bool goalsMinuteShown(int k, int from, int to, int step);
// The rows are in their base order.
bool goalsInBaseOrder(const Table& grdgoals);

}  // namespace zelkor::goals
