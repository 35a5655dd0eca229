#pragma once
// The two result tables of the goal-timing window and the operations that
// change what they show without counting again.
//
// `goalspage1g` (slot 70) holds three consecutive rows per team or league,
// "To" (total), "Sc" (scored), "Co" (conceded), in the order the teams or
// leagues were taken: the n-th group is records 3n-2, 3n-1 and 3n, and the
// grid's press finds its record by that rule, so nothing re-sorts it.
// `goalsnextpage1` (slot 95) holds the two rows of a press's follow-up,
// "Sc" then "Co". Both have one layout and live in memory only.
//
// The display operations (regroup, setThreshold, setShownRows) read the raw
// band counts and write the display fields, the threshold and the shown
// flag of every row; the grid shows the rows whose `valrows` is 1
// (shownRecords). A regrouping, a change of value kind or of the rows
// empties `goalsnextpage1` (changeDisplay), a new threshold does not.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "data/store.h"
#include "football/goalbands.h"
#include "goaltiming/options.h"

namespace zelkor::goaltiming {

namespace slot {
inline constexpr int goalspage1g = 70;
inline constexpr int goalsnextpage1 = 95;
}  // namespace slot
namespace tbl {
inline constexpr std::string_view goalspage1g = "goalspage1g";
inline constexpr std::string_view goalsnextpage1 = "goalsnextpage1";
}  // namespace tbl

// goalspage1g / goalsnextpage1: codsteag flag (country), league the row's
// label (team or league name), codechipa team, codleague league, tip row
// kind, totalgames games, totalgoals goals, m0005i..m8690i raw band counts,
// m0005..m8690 display values, valrows shown, valhigh threshold.
Schema goalBandSchema();
// Both layouts, memory only.
void registerGoalTimingLayouts(LayoutRegistry& registry);
// The window's load: `goalspage1g` opened and emptied, `goalsnextpage1`
// opened with what it holds.
void openGoalTimingTables(TableStore& store);
// The tables of their slots, opened (empty) when they are not.
Table& bandTable(Context& ctx);
Table& nextGoalsTable(Context& ctx);

// The row kinds, as `tip` holds them.
inline constexpr std::string_view kTotal = "To";
inline constexpr std::string_view kScored = "Sc";
inline constexpr std::string_view kConceded = "Co";

struct BandFields {
  explicit BandFields(const Table& t);
  Field codsteag, league, codechipa, codleague, tip, totalgames, totalgoals;
  std::array<Field, football::kBands> raw;    // m0005i .. m8690i
  std::array<Field, football::kBands> shown;  // m0005 .. m8690
  Field valrows, valhigh;
};

// ---- rows ----
// One team or league's counts, before they become its three rows.
struct BandGroup {
  std::string codsteag, league, codechipa, codleague;
  std::array<int, football::kBands> scored{}, conceded{};
  int games = 0;
};
// Appends the group's rows "To" (scored + conceded), "Sc" and "Co", each
// with its games and the sum of its bands; display fields, `valrows` and
// `valhigh` stay 0 until the display steps.
void appendGroups(Table& table, const std::vector<BandGroup>& groups);

// ---- display ----
// Every row's display columns for the interval and value kind
// (football::regroupBands; 0 when `totalgoals` is 0). The header captions.
std::array<std::string, football::kBands> regroup(Table& table, int interval, bool percent);
// `valhigh` of every row.
void setThreshold(Table& table, int value);
// `valrows` 1 on the rows of the chosen kind, 0 on the others.
void setShownRows(Table& table, RowsChoice rows);
// The records whose `valrows` is 1, in record order: what the grid shows.
std::vector<int> shownRecords(const Table& table);
// A band cell is highlighted when its shown value reaches the threshold.
inline bool highlighted(int shownValue, int valhigh) { return shownValue >= valhigh; }

// The end of every computation: every row regrouped, the threshold in
// every row, the rows shown set, and the follow-up emptied. The captions.
std::array<std::string, football::kBands> finishDisplay(Context& ctx, const DisplayOptions& display);
// One display control changed by the user, with the others as `display`
// holds them: the interval or the value kind regroups, the rows choice
// sets the shown rows and regroups, each of those empties the follow-up;
// the threshold only rewrites `valhigh`. The captions (those of the
// current interval).
enum class DisplayControl { Interval, ValueKind, Rows, Threshold };
std::array<std::string, football::kBands> changeDisplay(Context& ctx, const DisplayOptions& display,
                                                        DisplayControl changed);

}  // namespace zelkor::goaltiming
