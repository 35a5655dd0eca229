#pragma once
// The user's lists, as the settings store keeps them.
//
// My leagues (a LeagueSelectionString): one entry of four characters per
// league, in the record order of `campionate`: the country code (two
// digits), "T" when the league is chosen (anything else: not chosen) and
// the division digit. Entry k belongs to record k; it stands for the
// league code country + "0" + digit. Only whole entries count: a list cut
// inside an entry ends before it.
//
// My teams (a TeamSelectionString): five-character team codes run
// together without separator. A team is in the list when its code stands
// at the start of an entry, at position 1, 6, 11, ... (0, 5, 10, ...
// counted from 0); the same characters across the boundary of two entries
// are no entry.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor::football {

// ---- My leagues ----
inline constexpr size_t kLeagueEntryWidth = 4;

struct LeagueListEntry {
  std::string league;   // "CC0D"
  bool chosen = false;
};

// Entry k (1-based); nullopt beyond the list's whole entries.
std::optional<LeagueListEntry> leagueListEntry(std::string_view list, int k);
// Whether entry k is chosen; false beyond the list.
bool leagueListChosen(std::string_view list, int k);
// The first `count` entries (`vpnrcampionate`), fewer when the list is
// shorter.
std::vector<LeagueListEntry> leagueListEntries(std::string_view list, int count);

// ---- My teams ----
inline constexpr size_t kTeamEntryWidth = 5;

bool myTeamsListHas(std::string_view list, std::string_view teamCode);

}  // namespace zelkor::football
