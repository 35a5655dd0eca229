#pragma once
// The leagues an alert covers (`leagues` of `earlyalerts`): "All leagues",
// or for each of the user's three My leagues lists the alert applies to,
// in the order 1, 2, 3, the list's marker "L1L", "L2L" or "L3L" followed
// by each league the list chooses, as the list's own entry ("01T1") and
// ":", unless that entry already stands in the text (so a league of two
// lists stands once, after the first marker):
//
//   0101, 0102 in list 1, 0102, 0201 in list 2, both applied:
//   "L1L01T1:01T2:L2L02T1:"
//
// A reader takes a game when the first four characters of its code occur
// in the text with every "T" read as "0", letters compared in any case;
// a list applied without a league leaves its bare marker, which takes no
// game.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"

namespace zelkor::alerts {

inline constexpr std::string_view kAllLeagues = "All leagues";
inline constexpr int kScopeLists = 3;

// The ticked boxes "Apply this alert to My Leagues 1" ... 3.
using ScopeTicks = std::array<bool, kScopeLists>;

// The text of `lists` (the LeagueSelectionStrings `vpmyleagues[0..2]`)
// for the ticked boxes.
std::string buildScope(const std::array<std::string, kScopeLists>& lists, const ScopeTicks& ticks);
// The boxes a stored text ticks: its markers, letters in any case; none
// for "All leagues".
ScopeTicks scopeTicks(std::string_view text);

// The longest text the program writes: the three markers and every league
// of the catalogue as "01T1:".
inline constexpr size_t kLongestScope = 3 * kScopeLists + 5 * size_t(kLeagueCount);

// The leagues a stored text takes: every league for "All leagues" (the
// text trimmed), else the league codes of its four-character windows, made
// once into a sorted set. A text longer than any the program writes
// (kLongestScope, trimmed) is refused with a Failure naming `alert`: a
// damaged memo of megabytes would otherwise cost its length in windows.
class LeagueScope {
 public:
  explicit LeagueScope(std::string_view text, std::string_view alert = {});
  bool all() const { return all_; }
  // A game by its code (the first four characters are its league).
  bool takes(std::string_view gameCode) const;
  // The four-character windows, upper case, ascending (the codes the
  // scope can take).
  const std::vector<std::string>& windows() const { return windows_; }

 private:
  bool all_ = false;
  std::vector<std::string> windows_;
};
inline LeagueScope scopeLeagues(std::string_view text) { return LeagueScope(text); }

}  // namespace zelkor::alerts
