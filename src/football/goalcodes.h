#pragma once
// Goal events (`evenimente`): the event code `codevent` of three
// characters, the side credited with the goal in the first ("1" home, "2"
// away) and the kind in the other two ("01" goal, "02" penalty, "03" own
// goal). An own goal counts for the side in character 1: "103" is a home
// goal scored by an away player. The six codes "101" to "103" and "201"
// to "203" are goals; nothing else is.
//
// The minute `minut` of an event: up to 45 the first half, from 46 the
// second.

#include <optional>
#include <string_view>

#include "football/counting.h"
#include "football/score.h"

namespace zelkor::football {

enum class GoalKind { Goal = 1, Penalty = 2, OwnGoal = 3 };

struct GoalCode {
  football::Side side = football::Side::Home;
  GoalKind kind = GoalKind::Goal;
};

// The goal an event code stands for; nullopt for a code that is no goal.
// Only the first three characters are read.
inline std::optional<GoalCode> goalCode(std::string_view codevent) {
  if (codevent.size() < 3 || codevent[1] != '0' || codevent[2] < '1' || codevent[2] > '3') return std::nullopt;
  if (codevent[0] != '1' && codevent[0] != '2') return std::nullopt;
  return GoalCode{codevent[0] == '1' ? football::Side::Home : football::Side::Away, GoalKind(codevent[2] - '0')};
}
inline bool isGoal(std::string_view codevent) { return goalCode(codevent).has_value(); }
inline bool isGoalOf(std::string_view codevent, football::Side side) {
  const auto g = goalCode(codevent);
  return g && g->side == side;
}

inline constexpr int kFirstSecondHalfMinute = 46;
inline bool inFirstHalf(double minute) { return minute < kFirstSecondHalfMinute; }
// An event of that minute belongs to the half (the whole game: every event).
inline bool inPeriod(double minute, football::Half half) {
  return half == football::Half::Whole || (half == football::Half::First) == inFirstHalf(minute);
}

}  // namespace zelkor::football
