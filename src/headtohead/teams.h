#pragma once
// The two teams of the head-to-head page: the teams its combos offer for a
// selection (the reset, `zzheadtoheadreset` step 3), the name a combo shows
// for a team code (step 4), and the team a load takes for each combo.
//
// A team is found by its code when the combo holds one (a picked item, or
// the team a jump set): so two teams of one name never swap, and a jump's
// team is found even when it played in another league that season. Only a
// typed name that is no item is looked up by name, under the selection's
// league rule.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "data/release.h"
#include "data/table.h"
#include "headtohead/options.h"

namespace zelkor::headtohead {

struct TeamItem {
  std::string name;  // trimmed
  std::string code;
  friend bool operator==(const TeamItem&, const TeamItem&) = default;
};

// What decides the teams offered.
struct OfferInput {
  std::string vptara, vpcampionat;
  Release release;
  std::array<std::string, 3> myLeagues;  // `vpmyleagues`, `vpmyleagues1`, `vpmyleagues2`
  std::array<std::string, 3> myTeams;    // `vpmyteams`, `vpmyteams1`, `vpmyteams2`
  int leagueEntries = 89;                // `vpnrcampionate`
  static OfferInput fromState(const ProgramState& state);
};

// The teams of `echipe` the combos offer, in the table's record order (the
// combos sort them): a country's league in its current season, every team
// ("99"), the leagues of a My leagues list or the teams of a My teams list;
// none for the cups and tournaments.
std::vector<TeamItem> offeredTeams(const Table& echipe, const OfferInput& in);

// The first team of the table with that code; nullopt when none has it.
std::optional<TeamItem> teamOfCode(const Table& echipe, std::string_view code);

// ---- the teams of a load ----
struct FoundTeam {
  std::string code;   // empty: no team, so no game carries it
  double rating = 0;  // its current `rating`; 0 when not found
  bool found() const { return !code.empty(); }
};

// The team of a combo: by its code when it has one, else the first team
// of that trimmed name, within the selection's league in `season` when the
// selection is a country (`vptara` below 80). An empty name finds none.
FoundTeam findTeam(const Table& echipe, const TeamChoice& choice, std::string_view vptara,
                   std::string_view vpcampionat, std::string_view season);

}  // namespace zelkor::headtohead
