#pragma once
// The games grid of the advanced goals window (`grdgoalspage3`): the 38
// columns `Column1`-`Column38` over `goalspage3` in their display order,
// the flag of every country whose picture the folder holds, the `rowhigh`
// look (bold blue on grey), the lock of the first nine columns, the
// optional columns, and the header sort.
//
// The sort is a stable permutation of every game of the table, the ones a
// market filter hides too: the table is put in the new order (readers
// after it meet the games so), the filter keeps its games, `rowhigh`
// goes with its game, and the first game shown becomes current. Each
// column keeps its own next direction for the window's life: ascending
// first for the two team columns, descending for the rest. "Date" sorts by
// the match day; "R", "T(h)" and "T(a)" by their leading number.
//
// A team name and a goal list show whole when the pointer rests on them,
// however narrow their column; a goal list cut to its field (a side's
// sixteenth goal, a game's thirty-first) too, built from the game's whole
// goal strings (goallists.h).

#include <array>
#include <optional>

#include "advancedgoals/marketpanel.h"
#include "data/context.h"
#include "ui/gridview.h"

namespace zelkor::advancedgoals::ui {

inline constexpr int kGamesColumns = 38;
inline constexpr int kLockedColumns = 9;

class GamesGrid : public zelkor::ui::GridView {
  Q_OBJECT

 public:
  GamesGrid(Context& ctx, AgsMarkets& markets, QWidget* parent = nullptr);

  // Binds the games table (or no table), under the markets' filter, and
  // makes the first game shown current.
  void refill();
  // A click on the header of column number `column` (1-38); false when it
  // does not sort.
  bool sortBy(int column);
  void setLocked(bool on);

  // ---- optional columns ----
  void showMoreMarkets(bool on);            // 26-33
  void showHomeAwayGoals(bool on);          // 34
  void showStatistic(int filter, bool on, const QString& header = {});  // 35-37
  // The column numbers by display position.
  static const std::array<int, kGamesColumns>& displayColumns();
  // The hover text of a goal list (0 home, 1 away, 2 both) of record
  // `rec`: the whole list, also where the field holds it cut; none for a
  // game without goals.
  QString goalListTip(int rec, int list) const;

 private:
  Context& ctx_;
  AgsMarkets& markets_;
  std::array<int, kGamesColumns> sorts_{};  // clicks per column
  Field rowhigh_;
  bool hasRowhigh_ = false;
  // Resolved at each refill: where the whole strings are read, the lists'
  // form and the team names' fields.
  std::optional<GameGoalStrings> goalStrings_;
  GoalListForm listForm_;
  std::array<Field, 2> teamFields_{};
};

}  // namespace zelkor::advancedgoals::ui
