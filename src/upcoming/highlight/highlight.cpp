/*
 * Turns a value column's settings into a scale and bounds, tests each live row against them and
 * keeps the result as a flag in the row. The Filters tab reads those flags later, by name in a
 * condition text or directly through a predicate, so setHighlightFlags must have run first for
 * either to be current. Custom columns must likewise be filled before they are tested. The filter
 * history is a table rewritten whole, and its arrows are pure position arithmetic.
 */
#include "upcoming/highlight/highlight.h"

#include <cmath>

#include "data/numfmt.h"
#include "platform/failure.h"

namespace zelkor::upcoming {

// ---- value scales ----

ValueScale valueScale(int option, int scoredMode, int percentOfFullTime) {
  switch (option) {
    case 6: case 14: case 16: case 17: case 19: case 21: return ValueScale::Decimal;
    // Mode 1 is decimal only while the third setting is not 1: (4, 1, 0) gives Decimal, (4, 1, 1)
    // gives Percent.
    case 4: case 5: return scoredMode == 1 && percentOfFullTime != 1 ? ValueScale::Decimal : ValueScale::Percent;
    default: return ValueScale::Percent;
  }
}

ValueScale valueScale(const ProgramState::UpcomingColumns::ValueColumn& s) { return valueScale(s[0], s[1], s[5]); }

// These counts belong to the steps in boundHundredths: decimal position 501 gives 5 · 500 = 2500,
// or 25.00, and percent position 20 gives 10000, or 100%.
int positionCount(ValueScale scale) { return scale == ValueScale::Decimal ? 501 : 20; }

int64_t boundHundredths(ValueScale scale, int p) {
  return scale == ValueScale::Decimal ? int64_t(5) * (p - 1) : int64_t(500) * p;
}

std::vector<std::string> valueListItems(ValueScale scale) {
  std::vector<std::string> items;
  const int n = positionCount(scale);
  items.reserve(size_t(n));
  for (int p = 1; p <= n; ++p) {
    if (scale == ValueScale::Percent)
      items.push_back(std::to_string(5 * p) + "%");
    else
      items.push_back(numfmt::str(double(boundHundredths(scale, p)) / 100.0, 4, 2));
  }
  return items;
}

int64_t hundredths(double v) {
  // llround has no defined result beyond the int64 range, so infinite and huge values are pinned
  // to half the limits. NaN fails v < 0 and lands at the high end.
  if (!std::isfinite(v)) return v < 0 ? INT64_MIN / 2 : INT64_MAX / 2;
  const double h = v * 100.0;
  if (std::fabs(h) > 9e15) return h < 0 ? INT64_MIN / 2 : INT64_MAX / 2;
  return std::llround(h);
}

// ---- the pass ----

bool passesTest(const HighlightTest& t, double value, double games) {
  if (!t.on) return false;
  const int64_t v = hundredths(value);
  bool pass = false;
  // With lower above upper this is false for every value, so comparison 3 passes nothing and
  // comparison 4 passes any row with enough games.
  const bool between = t.lower <= t.upper && v >= t.lower && v <= t.upper;
  switch (t.comparison) {
    // The bound itself passes here and fails comparison 2: with lower 150, a value of 1.496 rounds
    // to 150 and passes.
    case 1: pass = v >= t.lower; break;
    case 2: pass = v < t.lower; break;
    case 3: pass = between; break;
    case 4: pass = !between; break;
    default: pass = false; break;
  }
  return pass && games >= t.minimum;
}

HighlightMember criterionMember(const UpcomingFields& f, bool home, int k) {
  // Home and away flags alternate in selectat: k = 3 is index 4 for home and 5 for away. The games
  // field is element 0 whatever k is.
  const size_t i = size_t(k - 1);
  return home ? HighlightMember{f.selectat[size_t(2 * k - 2)], f.homeValue[i], f.homeGames[0]}
              : HighlightMember{f.selectat[size_t(2 * k - 1)], f.awayValue[i], f.awayGames[0]};
}

HighlightMember customMember(const UpcomingFields& f, int c) {
  const std::array<Field, 4> values = {f.customh, f.customa, f.custom3, f.custom4};
  const bool home = c % 2 == 1;
  return {f.selectatc[size_t(c - 1)], values[size_t(c - 1)], home ? f.homeGames[0] : f.awayGames[0]};
}

int setHighlightFlags(Table& list, const HighlightMember& m, const HighlightTest& test) {
  int set = 0;
  const double* values = list.numbers(m.value);
  const double* games = list.numbers(m.games);
  for (int rec = 1; rec <= list.recordCount(); ++rec) {
    if (list.isDeleted(rec)) continue;
    const bool on = passesTest(test, values[rec - 1], games[rec - 1]);
    // Only a changed flag is written, while the count below takes in every passing row, changed or
    // not.
    if (list.flag(m.flag, rec) != on) list.setFlag(m.flag, rec, on);
    set += on;
  }
  return set;
}

// ---- the Filters tab ----

std::string boxFlagName(int box) {
  // Box 4 gives selectat9, box 5 selectat2, box 9 selectat10 and box 13 selectatc4.
  if (box < 5) return "selectat" + std::to_string(2 * box + 1);
  if (box < 10) return "selectat" + std::to_string(2 * (box - 5) + 2);
  return "selectatc" + std::to_string(box - 9);
}

bool boxCounts(const HighlightBoxes& b, int box) {
  if (!b.ticked[size_t(box)]) return false;
  auto exists = [](const std::string& columns, int k) { return size_t(k) < columns.size() && columns[size_t(k)] == '1'; };
  if (box < 5) return exists(b.columnsHome, box) && b.homeSwitch[size_t(box)];
  if (box < 10) return exists(b.columnsAway, box - 5) && b.awaySwitch[size_t(box - 5)];
  return b.customSwitch[size_t(box - 10)];
}

std::string highlightExpression(const HighlightBoxes& b) {
  std::string out;
  for (int box = 0; box < kHighlightBoxes; ++box) {
    if (!boxCounts(b, box)) continue;
    if (!out.empty()) out += " AND ";
    out += boxFlagName(box);
  }
  return out.empty() ? ".t." : out;
}

ListFilter::Predicate allNoneFilter(int item, const UpcomingFields& f) {
  if (item != 2 && item != 3) return nullptr;
  std::array<Field, 5> home, away;
  for (size_t k = 0; k < 5; ++k) {
    home[k] = f.selectat[2 * k];
    away[k] = f.selectat[2 * k + 1];
  }
  const bool both = item == 2;
  // The fields are captured by value, so the predicate does not depend on f staying alive.
  return [home, away, both](const Table& t, int rec) {
    bool h = false, a = false;
    for (Field x : home) h = h || t.flag(x, rec);
    for (Field x : away) a = a || t.flag(x, rec);
    return both ? h && a : h || a;
  };
}

std::string combinedCondition(std::string_view pageTerm, std::string_view highlight) {
  auto or_t = [](std::string_view s) { return s.empty() ? std::string(".t.") : std::string(s); };
  // The parentheses keep an OR inside either part from mixing with the AND.
  return "(" + or_t(pageTerm) + ") AND (" + or_t(highlight) + ")";
}

// ---- custom columns ----

CustomFill fillCustomColumns(Table& list, const std::array<std::optional<expr::Program>, 4>& defs) {
  const UpcomingFields f(list);
  const std::array<Field, 4> columns = {f.customh, f.customa, f.custom3, f.custom4};
  CustomFill out;
  for (int rec = 1; rec <= list.recordCount(); ++rec) {
    if (list.isDeleted(rec)) continue;
    for (size_t c = 0; c < 4; ++c) {
      double v = 0;
      if (defs[c]) {
        const std::optional<double> r = defs[c]->evalNumber(list, rec);
        if (r) v = *r;
        else ++out.rowErrors;
      }
      try {
        list.setNum(columns[c], rec, v);
      } catch (const Failure& e) {
        // Only an overflow is absorbed, counted and replaced by 0; any other failure ends the fill
        // with the earlier rows already written.
        if (e.number() != err::NumericOverflow) throw;
        ++out.overflows;
        list.setNum(columns[c], rec, 0);
      }
    }
  }
  return out;
}

// ---- history ----

Schema upcomingfiltersSchema() { return {C("value", 200), T("timedate")}; }

void addFilterHistory(Table& history, std::string_view typed, DateTime when) {
  const Field value = history.field("value"), stamp = history.field("timedate");
  Table next = history.emptyCopy(history.name());
  const int first = next.append();
  next.setStr(value, first, next.fit(value, typed));
  next.setDateTime(stamp, first, when);
  // Newest first, by time; a stable order keeps equal times as they were.
  std::vector<int> rows = history.sortedRows({SortKey{stamp, true}});
  for (int rec : rows) {
    // The new entry already holds one of the 50 places, so at most 49 old ones follow it.
    if (next.recordCount() >= kHistoryRows) break;
    next.appendRecord(history, rec);
  }
  history.replaceContent(next);
}

std::optional<HistoryMove> historyNewer(int position, int n) {
  if (n <= 0) return std::nullopt;
  if (position <= 0) return HistoryMove{n, n};
  if (position > n) return HistoryMove{n, n};
  // Position 0 still shows entry 1. With n = 3, going newer from 1 gives position 0 and entry 1,
  // and the next step wraps to 3.
  if (position == 1) return HistoryMove{0, 1};
  return HistoryMove{position - 1, position - 1};
}

std::optional<HistoryMove> historyOlder(int position, int n) {
  if (n <= 0) return std::nullopt;
  // Entry 1 is already on show at position 0, so the step goes straight to 2; with a single entry
  // that is the empty place after the oldest.
  if (position <= 0) return n == 1 ? HistoryMove{2, 0} : HistoryMove{2, 2};
  if (position > n) return HistoryMove{1, 1};
  if (position == n) return HistoryMove{n + 1, 0};
  return HistoryMove{position + 1, position + 1};
}

}  // namespace zelkor::upcoming
