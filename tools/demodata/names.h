#pragma once
// Made-up names: towns built from syllables in the sound of each country's
// language, club names in its usual patterns, and players' names.

#include <set>
#include <string>
#include <string_view>

#include "rng.h"

namespace zelkor::demodata {

// A club name that `taken` does not hold yet (it is added), at most 30
// characters.
std::string clubName(std::string_view country, Rng& rng, std::set<std::string>& taken);

struct PersonName {
  std::string surname;
  std::string firstName;
};
PersonName playerName(std::string_view country, Rng& rng);

// National sides of the two tournaments.
std::string_view nationName(int i);  // 0 .. nationCount() - 1
int nationCount();

}  // namespace zelkor::demodata
