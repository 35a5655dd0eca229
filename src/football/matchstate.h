#pragma once
// The state of a match record, `stare`: "J" played, "S" scheduled, "P"
// postponed; rows that are no match (the summary rows of a games list)
// leave it blank. Only a played match has a result, statistics and ratings
// after it: every reader that counts results asks isPlayed() first.

#include <string_view>

namespace zelkor::football {

enum class MatchState { Played, Scheduled, Postponed, None };

inline constexpr char kPlayed = 'J';
inline constexpr char kScheduled = 'S';
inline constexpr char kPostponed = 'P';

// By the first character; anything else (blank, empty) is None.
inline MatchState matchState(std::string_view stare) {
  switch (stare.empty() ? ' ' : stare[0]) {
    case kPlayed: return MatchState::Played;
    case kScheduled: return MatchState::Scheduled;
    case kPostponed: return MatchState::Postponed;
    default: return MatchState::None;
  }
}
inline bool isPlayed(std::string_view stare) { return !stare.empty() && stare[0] == kPlayed; }
inline bool isScheduled(std::string_view stare) { return !stare.empty() && stare[0] == kScheduled; }
inline bool isPostponed(std::string_view stare) { return !stare.empty() && stare[0] == kPostponed; }

// The one-character code a writer stores; a blank for None.
inline char stateCode(MatchState s) {
  switch (s) {
    case MatchState::Played: return kPlayed;
    case MatchState::Scheduled: return kScheduled;
    case MatchState::Postponed: return kPostponed;
    case MatchState::None: break;
  }
  return ' ';
}

// A statistic whose home and away values are both 0 is no data for the
// match (not a draw of the statistic).
inline bool noStatistic(double home, double away) { return home == 0 && away == 0; }

}  // namespace zelkor::football
