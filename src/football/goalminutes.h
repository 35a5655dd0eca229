#pragma once
// Readers of a GoalMinuteString (`mgolh`, `mgola`): 90 characters, one per
// minute, "0" no goal of the team in that minute, "1" one goal, "D" two.
// Characters 1-45 are the first half, 46-90 the second.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/coretables.h"
#include "data/table.h"
#include "football/score.h"

namespace zelkor::football {

inline constexpr int kMinutes = 90;

// Goals of the team in minutes a to b (1 <= a <= b <= 90): each "1" counts
// one, each "D" two. Minutes beyond the string's end hold no goal; a
// window outside 1-90 is cut to it, and one with no minute in it (b < a)
// holds none (the advanced goals window's `zz_fgoals`).
int goalsInWindow(std::string_view goalString, int a, int b);
inline int goalsTotal(std::string_view goalString) { return goalsInWindow(goalString, 1, kMinutes); }
// The minutes (1-90) in which the team scored, as bits: bit m - 1 of the
// pair of words is set when character m is "1" or "D". Minutes beyond the
// string's end hold no goal.
std::array<uint64_t, 2> goalMinuteBits(std::string_view goalString);
// The team scored in minute m (1-90): its character is "1" or "D".
inline bool goalInMinute(std::string_view goalString, int m) {
  return m >= 1 && m <= kMinutes && size_t(m) <= goalString.size() &&
         (goalString[size_t(m - 1)] == '1' || goalString[size_t(m - 1)] == 'D');
}

// Minutes 1 to m of the string all hold "0": a string shorter than m, or
// with any other character there (a blank of a game without minute data),
// does not.
inline bool goallessThrough(std::string_view goalString, int m) {
  if (m <= 0) return true;
  if (goalString.size() < size_t(m)) return false;
  for (size_t i = 0; i < size_t(m); ++i)
    if (goalString[i] != '0') return false;
  return true;
}

// The first minute from `from` to 90 in which the team scored (its
// character "1" or "D"; blanks are no goal); 0 when there is none. The
// search runs to minute 90 whatever window the caller looks at.
int firstGoalMinute(std::string_view goalString, int from = 1);

// ---- the goal order of a game ----
// One goal: the minute (1-90) and the side credited with it.
struct GoalEvent {
  int minute = 0;
  football::Side side = football::Side::Home;
  bool operator==(const GoalEvent&) const = default;
};
// The goals of a game in the order they fell: by minute, and within one
// minute the home side's first (the strings give no finer order). A "D"
// is two goals of that minute; only "1" and "D" are goals, any other
// character is none.
std::vector<GoalEvent> goalOrder(std::string_view mgolh, std::string_view mgola);
// The first n goals of that order, written to `out`; how many there were
// (fewer than n when the game had fewer). For a caller that needs only
// the opening goals of many games.
size_t openingGoals(std::string_view mgolh, std::string_view mgola, GoalEvent* out, size_t n);
// Calls each(minute, home) for every goal of that order without making
// the list, for loops over many games: only the minutes that hold a goal
// of either side are visited (their bits), a "D" as two calls.
template <class F> void forEachGoalInOrder(std::string_view mgolh, std::string_view mgola, F&& each) {
  const std::array<uint64_t, 2> h = goalMinuteBits(mgolh), a = goalMinuteBits(mgola);
  for (size_t w = 0; w < 2; ++w) {
    for (uint64_t any = h[w] | a[w]; any; any &= any - 1) {
      const int bit = std::countr_zero(any);
      const size_t i = w * 64 + size_t(bit);
      const int m = int(i) + 1;
      if (h[w] >> bit & 1) {
        each(m, true);
        if (mgolh[i] == 'D') each(m, true);
      }
      if (a[w] >> bit & 1) {
        each(m, false);
        if (mgola[i] == 'D') each(m, false);
      }
    }
  }
}
// The goals of each side in minutes 1 to m (0 gives none, above 90 the
// whole game).
inline football::Score goalsUpTo(std::string_view mgolh, std::string_view mgola, int m) {
  return {double(goalsInWindow(mgolh, 1, m)), double(goalsInWindow(mgola, 1, m))};
}

// The goal-string check of a played match: the home string adds up to
// `scor1` and the away string to `scor2`.
inline bool goalStringCheck(std::string_view mgolh, std::string_view mgola, double scor1, double scor2) {
  return goalsTotal(mgolh) == scor1 && goalsTotal(mgola) == scor2;
}

// ---- first goals ----
// The first goal of either side from `from` on: a minute counts when
// either string holds a goal there (the first goal of the match).
int firstGoalMinute(std::string_view home, std::string_view away, int from);

// The mean of whole minutes rounded half up, and the standard deviation
// (population) taken from that rounded mean, rounded half up as well;
// both 0 for no minutes.
struct RoundedMeanDeviation {
  int mean = 0;
  int deviation = 0;
};
RoundedMeanDeviation roundedMeanDeviation(const std::vector<int>& minutes);

// ---- the written lists of the exports ----
// The readable list of one side's goal minutes: for minutes 1 to 90 in
// order, a "1" gives one entry and a "D" two, anything else none. An entry
// is the minute in two characters, right-aligned (" 7"); entries are
// joined by `separator`, none after the last. Goals in minutes 7, 23 (two)
// and 88 with "," give " 7,23,23,88"; no goals give an empty text.
std::string goalMinuteList(std::string_view goalString, std::string_view separator);
// The same list with each minute in two digits, a leading zero below 10,
// joined by commas: one goal in minute 7 and two in 45 give "07,45,45".
std::string zeroPaddedGoalMinuteList(std::string_view goalString);

// The database exports' list: every entry is the minute in two characters
// followed by ";" (once for a digit "1" to "9", twice for "D"), and the
// blank that starts the list is removed, so goals in minutes 3, 7 and 20
// give "3; 7;20;" and two goals in minute 45 give "45;45;".
std::string exportGoalMinuteList(std::string_view goalString);

// The first nine minutes of such a list, one column each (`gh1`..`gh9`):
// the first is the text before the first ";", the k-th the two characters
// after the (k-1)-th ";" when the list holds at least k minutes; the rest
// stay empty. Minutes beyond the ninth are found only in the list.
std::array<std::string, 9> firstNineMinutes(std::string_view exportList);

// ---- over a whole table ----
// One flag per record (element rec - 1, deleted records 0): the record
// passes the goal-string check.
std::vector<uint8_t> goalCheckColumn(const Table& meciuri);
// One count per record (element rec - 1): the goals of the string field
// `goalField` in minutes a to b.
std::vector<uint8_t> goalsInWindowColumn(const Table& t, Field goalField, int a, int b);

}  // namespace zelkor::football
