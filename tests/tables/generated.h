#pragma once
// A generated database for the invariant and oracle tests: a few leagues
// of several seasons, double round robins with goals at random minutes,
// half-time scores and goal events that agree with the final scores.

#include <cstdint>

#include "fixture.h"

namespace zelkor::tables::testing {

struct Generated {
  int teamsPerLeague = 10;
  int seasons = 2;           // ending with the current season 25
  uint32_t seed = 20250115;
};

// Leagues 0101, 0102, 0201 and the cup league 9001 (teams of country 90),
// teams of division 1 or 2 of their country in every season.
void generate(Fixture& f, const Generated& g = {});

}  // namespace zelkor::tables::testing
