/*
 * Turns a selection code into a scope and answers which leagues, games and teams it lets through.
 * `of` picks one of the factories, which set the kind and only the data that kind needs; the
 * `keeps` and `walks` tests then switch on the kind and let everything through where it sets no
 * limit.
 */
#include "private/leaguescope.h"

#include "football/lists.h"
#include "platform/text.h"

namespace zelkor::privatescreens {

LeagueScope LeagueScope::of(std::string_view code, const ProgramState& state) {
  const ProgramState::Lists& lists = state.lists;
  const int entries = state.selection.vpnrcampionate;
  if (code == "9999") return allLeagues();
  if (code == "1111") return myLeagues(lists.vpmyleagues[0], entries);
  if (code == "2222") return myLeagues(lists.vpmyleagues[1], entries);
  if (code == "3333") return myLeagues(lists.vpmyleagues[2], entries);
  if (code == "4444") return myTeams(lists.vpmyteams[0]);
  if (code == "5555") return myTeams(lists.vpmyteams[1]);
  if (code == "6666") return myTeams(lists.vpmyteams[2]);
  return oneLeague(code);
}

LeagueScope LeagueScope::allLeagues() { return LeagueScope(); }

LeagueScope LeagueScope::oneLeague(std::string_view leagueCode) {
  LeagueScope s;
  s.kind_ = Kind::OneLeague;
  s.league_ = std::string(text::trim(leagueCode));
  return s;
}

// Both sets are kept because a league without an entry is treated differently by the two tests.
// With 0101 flagged, 0102 not flagged and 0201 absent, `keepsLeague` accepts 0101 and 0201,
// `walksLeague` only 0101.
LeagueScope LeagueScope::myLeagues(std::string_view list, int entries) {
  LeagueScope s;
  s.kind_ = Kind::MyLeagues;
  for (const football::LeagueListEntry& e : football::leagueListEntries(list, entries))
    (e.chosen ? s.flagged_ : s.unflagged_).insert(e.league);
  return s;
}

LeagueScope LeagueScope::myTeams(std::string_view list) {
  LeagueScope s;
  s.kind_ = Kind::MyTeams;
  s.teams_ = std::string(list);
  return s;
}

// Compares the code as given, without the trimming that `walksLeague` does.
bool LeagueScope::keepsLeague(std::string_view leagueCode) const {
  switch (kind_) {
    case Kind::OneLeague: return leagueCode == league_;
    case Kind::MyLeagues: return !unflagged_.contains(leagueCode);
    case Kind::AllLeagues:
    case Kind::MyTeams: break;
  }
  return true;
}

bool LeagueScope::walksLeague(std::string_view cod) const {
  cod = text::trim(cod);
  switch (kind_) {
    case Kind::OneLeague: return cod == league_;
    case Kind::MyLeagues: return flagged_.contains(cod);
    case Kind::AllLeagues:
    case Kind::MyTeams: break;
  }
  return true;
}

bool LeagueScope::keepsTeam(std::string_view teamCode) const {
  return kind_ != Kind::MyTeams || football::myTeamsListHas(teams_, text::trim(teamCode));
}

}  // namespace zelkor::privatescreens
