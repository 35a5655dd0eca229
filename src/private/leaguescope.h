#pragma once
// What a customer screen's league choice keeps, from the chosen row's
// selection code:
// - "9999": every league;
// - "1111", "2222", "3333": My leagues lists 1 to 3 (`vpmyleagues[0..2]`),
//   read entry by entry over their first `vpnrcampionate` whole entries;
// - "4444", "5555", "6666": every league, but only the teams of My teams
//   lists 1 to 3 (`vpmyteams[0..2]`); an empty list lets no team through;
// - any other code: that one league.
// The screens' codes are their own: "4444" is My teams 1 here, not the
// fourth My leagues list that codes::myLeaguesListOfChoice reads.

#include <set>
#include <string>
#include <string_view>

#include "data/programstate.h"

namespace zelkor::privatescreens {

class LeagueScope {
 public:
  enum class Kind { AllLeagues, MyLeagues, MyTeams, OneLeague };

  // The scope of a selection code under the user's lists.
  static LeagueScope of(std::string_view code, const ProgramState& state);
  static LeagueScope allLeagues();
  static LeagueScope oneLeague(std::string_view leagueCode);
  // `list`: a LeagueSelectionString; `entries`: how many of its entries
  // count (`vpnrcampionate`).
  static LeagueScope myLeagues(std::string_view list, int entries);
  // `list`: a TeamSelectionString.
  static LeagueScope myTeams(std::string_view list);

  Kind kind() const { return kind_; }
  // The one league's code, for OneLeague.
  const std::string& league() const { return league_; }

  // A game stays in the match set: the one league's games; under My leagues
  // every game but those of a league whose entry is not flagged (a league
  // the list has no entry for stays); otherwise every game.
  bool keepsGame(std::string_view codmeci) const { return keepsLeague(codmeci.substr(0, 4)); }
  bool keepsLeague(std::string_view leagueCode) const;
  // The league loop walks a record of `campionate`: the one league, under
  // My leagues those a flagged entry names (its country, "0" and its
  // digit), otherwise every record.
  bool walksLeague(std::string_view cod) const;
  // The team loop lets a team through: under My teams only the list's
  // teams, otherwise every team.
  bool keepsTeam(std::string_view teamCode) const;

 private:
  Kind kind_ = Kind::AllLeagues;
  std::string league_;
  std::set<std::string, std::less<>> flagged_, unflagged_;
  std::string teams_;
};

}  // namespace zelkor::privatescreens
