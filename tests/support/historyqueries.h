#pragma once
// Random match-history queries drawn around real games of a match table
// (their teams, leagues, seasons, dates, ratings and prices), for the
// tests that hold a sampler to a literal scan.

#include <random>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "football/history.h"
#include "football/matchindex.h"

namespace zelkor::testing {

// `played`: the played records to draw from; `allSeasons`: the table's
// stored season codes.
inline football::HistoryQuery randomHistoryQuery(const Table& t, const MatchFields& f, const std::vector<int>& played,
                                                 const std::vector<std::string>& allSeasons, std::mt19937& rng) {
  using namespace football;
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  const int g = played[size_t(pick(int(played.size())))];
  const int other = played[size_t(pick(int(played.size())))];
  HistoryQuery q;
  const bool home = pick(2) == 0;
  if (pick(6) > 0) q.team = t.str(home ? f.codechipa1 : f.codechipa2, g);
  q.venue = Venue(pick(3));
  if (pick(4) > 0) q.league = leagueKey(t.raw(f.codmeci, g));
  switch (pick(4)) {
    case 0: break;
    case 1: q.seasons = std::vector<std::string>{t.str(f.sezonul, g)}; break;
    case 2: q.seasons = seasonsBetween(allSeasons, std::stoi(t.str(f.sezonul, g)) - pick(4), std::stoi(t.str(f.sezonul, g))); break;
    case 3: q.seasons = std::vector<std::string>{}; break;
  }
  q.minuteDataOnly = pick(3) == 0;
  if (pick(5) > 0) q.before = t.date(f.datameci, pick(2) ? g : other).addDays(pick(3) - 1);
  if (pick(2) == 0) {
    q.leaveOutCode = t.str(f.codmeci, other);
    q.leaveOutSeason = t.str(f.sezonul, other);
  }
  q.opponents = Opponents(pick(3));
  q.ratingReference = t.num(home ? f.eloawayo : f.elohomeo, other);
  q.ratingWindow = pick(2) ? 0 : 75;
  q.opponent = t.str(home ? f.codechipa2 : f.codechipa1, g);
  q.last = LastCut(pick(4));
  q.lastCount = pick(4) == 0 ? 0 : 1 + pick(8);
  for (int k = 0; k < kPriceKinds; ++k)
    if (pick(6) == 0) {
      const double listed = t.num(k == 0 ? f.cotaa : k == 1 ? f.cotae : k == 2 ? f.cotad : k == 3 ? f.cotao : f.cotau, other);
      q.prices[size_t(k)] = pick(2) ? PriceWindow{listed - 0.15, listed + 0.15} : PriceWindow{1.0, 3.0};
    }
  return q;
}

}  // namespace zelkor::testing
