#pragma once
// The games of a date window, as the customer screens that work on the
// games of a range of days take them (page 5 of `frmdrevan2`; the export
// screens' coming games reuse it and add their options here):
//
//   std::vector<int> rows = datedGames(index, meciuri, first, last, LeagueScope::of(code, state));
//
// - every game of the match table dated from `first` to `last`, both days
//   included, whatever its state or season (a first day after the last,
//   or an empty one, gives none);
// - in the league scope (leaguescope.h: one league, or My leagues, where
//   a league whose entry is not flagged goes and a league the list does
//   not name stays; all leagues keep everything);
// - the countries of DatedGamesOptions::excludedCountries left out ("90"
//   and "95", the European cups and the tournaments, by default);
// - oldest first, the games of one day in record order.
// Read from the match index's dated lists: a binary search for the window,
// no pass over the table.

#include <string>
#include <vector>

#include "data/table.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "private/leaguescope.h"

namespace zelkor::privatescreens {

struct DatedGamesOptions {
  // By the first two characters of `codmeci`.
  std::vector<std::string> excludedCountries = {"90", "95"};
};

std::vector<int> datedGames(football::MatchIndex& index, const Table& matches, Date first, Date last,
                            const LeagueScope& scope, const DatedGamesOptions& options = {});

}  // namespace zelkor::privatescreens
