#pragma once
// Playing the seasons: a country's pyramid season by season with promotion
// and relegation, the matches of every league season that has data, and
// the shared steps of one match that the cups and tournaments use too.

#include <vector>

#include "rng.h"
#include "world.h"

namespace zelkor::demodata {

// The result of one country: its clubs (indices local to `teams`, which the
// caller moves into the world) and its leagues' matches, filled in place.
struct CountryRun {
  std::vector<Team> teams;
};

// Simulates every season of the leagues of `country` (indices into
// w.comps). Reads only the world's settings; writes only those leagues.
CountryRun simulateCountry(const World& w, std::vector<Competition*> leagues);

// One match between two teams of known strengths in season `season`: the
// result, the goals, the statistics and the prices, or only the prices for
// a match not played yet (`play` false; `price` says whether it has any).
void playMatch(Competition& c, Match& m, const Team& home, const Team& away, bool play, bool price, Rng& rng);

// Strength of a team in a season (as it was then).
double attOf(const Team& t, int season);
double defOf(const Team& t, int season);

// The rating a club starts with when it first appears: it follows its
// strength, so stronger leagues start higher.
int startRating(double strength);

}  // namespace zelkor::demodata
