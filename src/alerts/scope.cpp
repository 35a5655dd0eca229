/*
 * Writes and reads the text that says which leagues an alert covers. buildScope makes it from the
 * ticked lists, scopeTicks recovers the ticks from its markers, and LeagueScope cuts it into
 * sorted four-character windows that takes() searches for a game's league.
 */
#include "alerts/scope.h"

#include <algorithm>

#include "data/catalogue.h"
#include "football/lists.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::alerts {

namespace {

constexpr std::string_view kMarkers[kScopeLists] = {"L1L", "L2L", "L3L"};

bool containsIgnoringCase(std::string_view haystack, std::string_view needle) {
  return text::upper(haystack).find(text::upper(needle)) != std::string::npos;
}

}  // namespace

std::string buildScope(const std::array<std::string, kScopeLists>& lists, const ScopeTicks& ticks) {
  std::string out;
  bool any = false;
  for (int l = 0; l < kScopeLists; ++l) {
    if (!ticks[size_t(l)]) continue;
    any = true;
    out += kMarkers[l];
    for (const football::LeagueListEntry& e : football::leagueListEntries(lists[size_t(l)], kLeagueCount)) {
      if (!e.chosen) continue;
      // The list's own entry: the league code with "T" in its third place.
      std::string entry = e.league;
      // The entry must have at least three characters here; "0102" becomes "01T2".
      entry[2] = 'T';
      if (!containsIgnoringCase(out, entry)) out += entry + ":";
    }
  }
  // A ticked list that chooses no league still sets `any`, so the result is its bare marker and
  // not "All leagues".
  return any ? out : std::string(kAllLeagues);
}

ScopeTicks scopeTicks(std::string_view text) {
  ScopeTicks ticks{};
  if (text::trim(text) == kAllLeagues) return ticks;
  for (int l = 0; l < kScopeLists; ++l) ticks[size_t(l)] = containsIgnoringCase(text, kMarkers[l]);
  return ticks;
}

LeagueScope::LeagueScope(std::string_view stored, std::string_view alert) {
  const std::string_view t = text::trim(stored);
  if (t == kAllLeagues) {
    all_ = true;
    return;
  }
  if (t.size() > kLongestScope)
    throw Failure::refusal(err::TextTooLong,
                  "The leagues of the alert \"" + std::string(text::trim(alert)) + "\" are " +
                      std::to_string(t.size()) + " characters long, more than the " + std::to_string(kLongestScope) +
                      " of every league chosen.",
                  "LeagueScope");
  std::string read(t);
  // Replaced before the upper-casing, so a small "t" does not become "0".
  std::replace(read.begin(), read.end(), 'T', '0');
  read = text::upper(read);
  // "L1L01T1:" is read as "L1L0101:" and gives five windows, "0101" among them. A text under four
  // characters gives none.
  for (size_t i = 0; i + 4 <= read.size(); ++i) windows_.push_back(read.substr(i, 4));
  // Both unique and the binary search in takes() need this order.
  std::sort(windows_.begin(), windows_.end());
  windows_.erase(std::unique(windows_.begin(), windows_.end()), windows_.end());
}

bool LeagueScope::takes(std::string_view gameCode) const {
  if (all_) return true;
  if (gameCode.size() < 4) return false;
  const std::string league = text::upper(gameCode.substr(0, 4));
  return std::binary_search(windows_.begin(), windows_.end(), league);
}

}  // namespace zelkor::alerts
