#pragma once
// The markets panel of the advanced goals window, without widgets: what
// the window (frmgoalsadv) calls after a run for the markets grid
// `grdmarkets`, its display filter, its header sort, a click on a market,
// "Reset filters", the three highlight marks and the second interval
// `cntfilter`. The window owns one (through AgsEngine) and shows what the
// calls return.
//
// - Display filter: the rows of `goalspage7` whose group (`showmarket`)
//   and part (`showhtft`) pass `cmbshow` and `cmbshowhtft`.
// - Header sort: each of the nine columns keeps its own toggle; the first
//   sort of "Market" is ascending by `marketsort`, of "Won", "Won%",
//   "Odds" and "Yield %" descending, of the four advanced columns
//   ascending. The sort is stable, reorders every row (hidden ones too)
//   in the window's memory copy, and the current row stays current.
// - A click on a market takes its rule C (`filtru`, or in the next-X-
//   minutes mode after a run with a latest event `filtrue` over the event
//   window) and filters the games to C's games (style 1) or marks them in
//   `rowhigh` (style 2). With advanced info every listed row R gets
//   `won_p2` = games of C and R.`filtru`, `wonpr_p2` over C's games, and
//   `won_p1` = games of C and R.`filtruf`, `wonpr_p1` over R.`filtruf`'s
//   games; the bands are then counted over the games shown.
// - The games before the window (`scor1f` .. `scorp2f`) always hold the
//   interval the headers name: a click that names 1..b recounts them when
//   they hold another interval (the run stores 1..S-1), and the second
//   interval recounts them for first..last, in match minutes from the
//   whole goal strings.
// - Marks: every row, hidden ones too, both bounds included; a lower bound
//   above the upper marks none; unticked clears the mark.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "advancedgoals/gamerules.h"
#include "advancedgoals/goalcounts.h"
#include "advancedgoals/goallists.h"
#include "advancedgoals/options.h"
#include "data/table.h"

namespace zelkor::advancedgoals {

// The rows the display filter lets through, in table order.
TableView marketView(const Table& market, int vpshow, int vpshowhtft);

// The nine columns of the markets grid, in their order.
enum class MarketColumn { Market, Won, WonPr, WonP1, WonPrP1, WonP2, WonPrP2, Odds, Yield };

// The three highlight marks.
enum class MarkKind { WonPr, Odds, Yield };
struct MarkRange {
  bool on = false;
  double low = 0, high = 0;
};
// A bound pulled into the spinners' range: 0-100, 0-99, -100-999.
double clampMark(MarkKind kind, double value);
// Sets `wonpr_h`, `odds_h` or `yield_h` on every row: 1 where the figure
// lies in low..high (clamped) while ticked, 0 otherwise.
void applyMarks(Table& market, MarkKind kind, bool on, double low, double high);

// "first-last", each in two characters: " 1-45".
std::string intervalText(int first, int last);

struct MarketClickOptions {
  int style = 1;          // `cmbhighlight`: 1 filter, 2 highlight
  bool advanced = false;  // `chkadvancedinfo`
  CalculationType mode = CalculationType::Between;  // `cmbcalculate` now
  int vpchkresultmax = 0;
  int spnmin1 = 1, spnmin2 = 90;
  int vpshow = 1, vpshowhtft = 1;
  GoalBandSettings bands;
};

struct MarketClickResult {
  bool done = false;  // false: no valid row; nothing changed
  int games = 0;      // N, the games of C
  std::optional<TableView> filter;  // style 1: C's games; none: every game
  std::string headerBefore, headerWindow;  // "Won_1" and "Won_2" headers
  int spnmin1f = 1, spnmin2f = 1;          // `cntfilter`'s spinners
  bool showAdvanced = false;               // the four columns shown
  std::string lblwait;                     // empty: unchanged
  std::optional<GoalBandTexts> bands;      // recounted with advanced info
};

struct SecondIntervalResult {
  bool done = false;
  int first = 1, last = 90;  // clamped
  std::string header;        // the "Won_1" header
  int current = 0;           // the market record current again
};

class AgsMarkets {
 public:
  // After a run: the tables, the whole goal strings' source (`recsource`
  // reads `mgolh`, `mgola` of that table), the interval the run stored
  // in `scor1f` .. `scorp2f` (first after last: none) and the form of the
  // run's goal lists. Drops the games filter and the current market.
  void afterRun(const Table* source, int storedFirst, int storedLast, GoalListForm lists);

  // The header sort; returns the record current after it (0 none).
  int sort(Table& market, MarketColumn column);

  // A click on market record `record`.
  MarketClickResult click(Table& market, Table& games, int record, const MarketClickOptions& options);
  // "Reset filters": no games filter; the caption "All games". `rowhigh`
  // stays.
  std::string resetFilters();

  // The second interval (`spnmin1f`, `spnmin2f`).
  SecondIntervalResult recountSecondInterval(Table& market, Table& games, int first, int last);

  const std::optional<TableView>& gamesFilter() const { return filter_; }
  // The games table was put in `order` (Table::reorder: new record i was
  // record order[i - 1]): the games filter follows its games, in the new
  // order.
  void gamesReordered(const std::vector<int>& order);
  // The games the grid shows: the filter's, or every game.
  std::vector<int> shownGames(const Table& games) const;
  // The goal timing of the games shown, from their whole goal strings,
  // the total row as the run formed its list.
  GoalBandTexts bands(const Table& games, GoalBandSettings settings) const;
  // Where the games' whole goal strings are read, and how the run formed
  // their lists: for what shows a list whole (the grid, the export).
  GameGoalStrings goalStrings(const Table& games) const { return {games, source_}; }
  GoalListForm listForm() const { return lists_; }
  int currentMarket() const { return current_; }

 private:
  // The four counts of the interval written into every game.
  void storeInterval(Table& games, int first, int last);
  struct RowRules {
    GameRule filtru, filtruf, filtrue;
  };
  const RowRules& rulesOf(const Table& market, int record);

  const Table* source_ = nullptr;
  GoalListForm lists_;
  int intervalFirst_ = 1, intervalLast_ = 0;
  std::optional<TableView> filter_;
  int current_ = 0;
  std::array<int, 9> toggles_{};  // sorts made per column
  GameRuleCounter counter_;
  std::map<std::string, RowRules> rules_;  // by the three texts
};

}  // namespace zelkor::advancedgoals
