#pragma once
// The highlight rules of the upcoming list without widgets: the value
// scale of a value column and its bound lists, the pass that sets a
// highlight flag on every row, the highlight expression of the Filters
// tab and its all/none filters, the custom columns' zeroing and filling,
// the free-text filter's history, and the configuration load's scope.
// Bounds and limits are compared in hundredths, so a value shown equal to
// the bound is equal to it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "data/table.h"
#include "data/upcominglist.h"
#include "football/expression.h"
#include "upcoming/listfilter.h"

namespace zelkor::upcoming {

// ---- value scales of the criteria tabs ----
// The item set of the highlight value lists: averages 0.00-25.00 in steps
// of 0.05, or "5%" .. "100%".
enum class ValueScale { Decimal, Percent };

// Decimal for "Ppg", "Total goals", "Shots", "Shots/T", "Cor", "Custom"
// and for "Scored"/"Conceded" counted in goals without "%ft"; percent for
// everything else. Read from the column's settings at the moment of use:
// the option (element 1), the mode of "Scored"/"Conceded" (element 2) and
// their "%ft" box (element 6).
ValueScale valueScale(int option, int scoredMode, int percentOfFullTime);
ValueScale valueScale(const ProgramState::UpcomingColumns::ValueColumn& settings);
int positionCount(ValueScale scale);                 // 501 or 20
int64_t boundHundredths(ValueScale scale, int position);  // 5·(p−1) or 500·p
// The list's items: "5%" ... "100%", or "0.00" ... "25.0" (four wide).
std::vector<std::string> valueListItems(ValueScale scale);

inline constexpr std::array<std::string_view, 4> kComparisons = {"more than", "less than", "between", "not between"};

// v in hundredths, rounded half away from zero.
int64_t hundredths(double v);

// ---- one highlight test and its pass ----
struct HighlightTest {
  bool on = false;
  int comparison = 1;            // 1 more than, 2 less than, 3 between, 4 not between
  int64_t lower = 0, upper = 0;  // hundredths
  int minimum = 0;               // the side's minimum of games behind value column 1
};
bool passesTest(const HighlightTest& test, double value, double games);

// The fields one test reads and writes.
struct HighlightMember {
  Field flag, value, games;
};
// Value column k (1-5) of a side; custom column c (1-4, 1 and 3 home).
HighlightMember criterionMember(const UpcomingFields& f, bool home, int k);
HighlightMember customMember(const UpcomingFields& f, int c);

// Sets the member's flag on every record of the list (deleted ones
// skipped, rows hidden by a filter included); the number set.
int setHighlightFlags(Table& list, const HighlightMember& member, const HighlightTest& test);

// ---- the Filters tab ----
// The fourteen boxes in their order: home value columns 1-5, away value
// columns 1-5, custom columns 1-4.
inline constexpr int kHighlightBoxes = 14;
std::string boxFlagName(int box);  // 0-based: "selectat1", "selectat3" ... "selectatc4"

struct HighlightBoxes {
  std::array<bool, kHighlightBoxes> ticked{};
  std::array<bool, 5> homeSwitch{}, awaySwitch{};  // the criteria tabs' switches
  std::array<bool, 4> customSwitch{};              // the custom tabs' switches
  std::string columnsHome = "00000", columnsAway = "00000";  // vpcolumnsh, vpcolumnsa
};
// Whether a ticked box adds its flag.
bool boxCounts(const HighlightBoxes& boxes, int box);
// The counted flags joined by " AND ", or ".t.". (vpfiltruhighlight)
std::string highlightExpression(const HighlightBoxes& boxes);

// The all/none items; the filter of item 2 or 3 over the ten value flags
// as they stand ("Select" has none).
inline constexpr std::array<std::string_view, 3> kAllNoneItems = {"Select", "At least 1H AND 1A", "At least 1H OR  1A"};
ListFilter::Predicate allNoneFilter(int item, const UpcomingFields& f);

// The page filters AND the highlight expression, as one condition text.
std::string combinedCondition(std::string_view pageTerm, std::string_view highlight);

// ---- custom columns ----
// (Their zeroing on every record is `zeroCustomColumns`, upcoming/builders/valuecolumns.h.)
struct CustomFill {
  int rowErrors = 0;  // values that could not be computed (a division by zero ...)
  int overflows = 0;  // values the field cannot hold
};
// Fills the four columns on every record from the compiled definitions
// (none: the column is 0). A value that cannot be computed or held is 0.
CustomFill fillCustomColumns(Table& list, const std::array<std::optional<expr::Program>, 4>& definitions);

// ---- the free-text filter's history (`baze/upcomingfilters`, slot 398) ----
namespace tbl {
inline constexpr std::string_view upcomingfilters = "upcomingfilters";
}
namespace slot {
inline constexpr int upcomingfilters = 398;
}
inline constexpr int kHistoryRows = 50;
Schema upcomingfiltersSchema();
// Adds the text with its time and rewrites the table newest first, the
// 50 newest kept, as one whole-table replace (the old file stays whole
// when the rewrite fails).
void addFilterHistory(Table& history, std::string_view typed, DateTime when);

// The history arrows. `position` is 0 (before the newest), 1-n an entry,
// or n + 1 (after the oldest); `entry` is the entry shown, 0 for an empty
// text. Nothing when the history is empty.
struct HistoryMove {
  int position = 1;
  int entry = 1;
};
std::optional<HistoryMove> historyNewer(int position, int n);  // "<"
std::optional<HistoryMove> historyOlder(int position, int n);  // ">"

// ---- configuration load ----
// `vpcmdexecute` is 1 while a configuration load runs and 0 otherwise:
// the highlight tabs then leave the filter refresh to the load's end.
class CmdExecuteScope {
 public:
  explicit CmdExecuteScope(ProgramState& state) : value_(state.upcomingColumns.vpcmdexecute), old_(value_) { value_ = 1; }
  CmdExecuteScope(const CmdExecuteScope&) = delete;
  CmdExecuteScope& operator=(const CmdExecuteScope&) = delete;
  ~CmdExecuteScope() { value_ = old_; }

 private:
  int& value_;
  int old_;
};

}  // namespace zelkor::upcoming
