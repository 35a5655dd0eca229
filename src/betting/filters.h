#pragma once
// The tracker's list of shown bets (zz_afiseaza): every bet of `mybets`
// that passes all filters at once, copied into `mybets0` by match date.
//
// A list with nothing selected drops every bet. A fully selected league
// or team list restricts nothing: a bet whose teams left the listed
// divisions, or whose league position is unknown, stays in view (money
// records must not vanish).

#include <set>
#include <string>
#include <vector>

#include "betting/store.h"
#include "data/release.h"

namespace zelkor::betting {

enum class Period { Range, LastDays, All };

struct TrackerFilter {
  std::vector<std::string> accounts;  // selected names
  Period period = Period::All;
  Date date1, date2, today;
  int days = 7;
  bool allLeagues = true;
  std::vector<int> leagues;  // selected list positions (1-based), when not all
  bool allTeams = true;
  std::vector<std::string> teams;  // selected team names, when not all
  std::vector<std::string> groups;
  std::vector<std::string> details;
  double oddsFrom = 1.0, oddsTo = 99.0;
};

// The records of `mybets` that pass, ordered by match date (ties in
// record order).
std::vector<int> filteredBets(const Table& mybets, const TrackerFilter& filter);
// Refills `mybets0` with them.
void rebuildShown(Table& mybets0, const Table& mybets, const TrackerFilter& filter);

// The team list for the selected leagues (list positions in `campionate`,
// in list order): the names of the teams of each league's country whose
// division history holds its division in the current season or one of the
// two before. A team found for two leagues is listed twice.
std::vector<std::string> teamsOfLeagues(const Table& campionate, const Table& echipe,
                                        const std::vector<int>& leagues, const Release& release);

// Market groups (type 0) and a group's detailed markets: favourites first,
// then the others, each in record order; record numbers of `markets`.
std::vector<int> marketGroups(const Table& markets);
std::vector<int> detailsOf(const Table& markets, int groupRec);

}  // namespace zelkor::betting
