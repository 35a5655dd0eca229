#pragma once
// The competitions beside the leagues: the two European club cups (group
// stage and knockout rounds, with the stage and group in the game code),
// the two tournaments of national sides, and the virtual league whose
// twenty clubs copy real ones.

#include <string_view>

#include "platform/date.h"
#include "world.h"

namespace zelkor::demodata {

// Countries whose clubs play the European cups.
bool isEuropean(std::string_view country);
// Whether a Wednesday belongs to a week of European cup matches.
bool isCupWeek(Date wednesday);

// Adds 9001 and 9002 to w.comps, drawing their clubs from the leagues'
// tables of the season before. Needs the leagues simulated.
void simulateCups(World& w);
// Adds 9501 and 9601 with their national sides.
void simulateTournaments(World& w);
// Adds 6601 and the teams 66001 to 66020, copies of the clubs whose codes
// `copies` holds (twenty five-character codes run together). Needs the
// ratings of the real clubs.
void makeVirtualLeague(World& w, std::string_view copies);

}  // namespace zelkor::demodata
