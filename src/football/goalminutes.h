#pragma once
// Readers of a GoalMinuteString (`mgolh`, `mgola`): 90 characters, one per
// minute, "0" no goal of the team in that minute, "1" one goal, "D" two.
// Characters 1-45 are the first half, 46-90 the second.

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/coretables.h"
#include "data/table.h"
#include "football/score.h"

namespace zelkor::goals {

inline constexpr int kMinutes = 90;

// Goals of the team in minutes a to b (1 <= a <= b <= 90): each "1" counts
// one, each "D" two. Minutes beyond the string's end hold no goal; a
// window outside 1-90 is cut to it.
int goalsInWindow(std::string_view goalString, int a, int b);
inline int goalsTotal(std::string_view goalString) { return goalsInWindow(goalString, 1, kMinutes); }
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

// The first minute in which the team scored (its character "1" or "D");
// 0 when it scored in none.
int firstGoalMinute(std::string_view goalString);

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

// ---- over a whole table ----
// One flag per record (element rec - 1, deleted records 0): the record
// passes the goal-string check.
std::vector<uint8_t> goalCheckColumn(const Table& meciuri);
// One count per record (element rec - 1): the goals of the string field
// `goalField` in minutes a to b.
std::vector<uint8_t> goalsInWindowColumn(const Table& t, Field goalField, int a, int b);

}  // namespace zelkor::goals
