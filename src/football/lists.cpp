/*
 * Reads the two fixed-width lists by computing where an entry starts, so an entry is reached
 * without parsing those before it.
 */
#include "football/lists.h"

namespace zelkor::football {

std::optional<LeagueListEntry> leagueListEntry(std::string_view list, int k) {
  if (k < 1) return std::nullopt;
  const size_t at = size_t(k - 1) * kLeagueEntryWidth;
  // In a list of 10 characters entry 3 would span 8 to 12, so it is refused.
  if (at + kLeagueEntryWidth > list.size()) return std::nullopt;
  const std::string_view e = list.substr(at, kLeagueEntryWidth);
  LeagueListEntry entry;
  // "12T3" gives league "1203", chosen.
  entry.league = std::string(e.substr(0, 2)) + "0" + e[3];
  entry.chosen = e[2] == 'T';
  return entry;
}

bool leagueListChosen(std::string_view list, int k) {
  const auto e = leagueListEntry(list, k);
  return e && e->chosen;
}

std::vector<LeagueListEntry> leagueListEntries(std::string_view list, int count) {
  std::vector<LeagueListEntry> out;
  for (int k = 1; k <= count; ++k) {
    auto e = leagueListEntry(list, k);
    if (!e) break;
    out.push_back(std::move(*e));
  }
  return out;
}

bool myTeamsListHas(std::string_view list, std::string_view teamCode) {
  if (teamCode.empty()) return false;
  // Steps by whole entries, because a plain substring search would also match across two
  // neighbouring codes.
  for (size_t pos = 0; pos + teamCode.size() <= list.size(); pos += kTeamEntryWidth)
    if (list.substr(pos, teamCode.size()) == teamCode) return true;
  return false;
}

}  // namespace zelkor::football
