#pragma once
// Fixture lists: who meets whom in which round (a round robin drawn at
// random, home and away balanced), on which day (weekend rounds spread over
// the season window, midweek rounds when the weekends run out) and at what
// kick-off time, kept in GMT as the match table stores it.

#include <functional>
#include <utility>
#include <vector>

#include "platform/date.h"
#include "rng.h"
#include "world.h"

namespace zelkor::demodata {

using Pairings = std::vector<std::vector<std::pair<int, int>>>;  // per round: (home, away)

// Every pair of n teams meets `cycles` times; in each cycle every team plays
// once per round (one rests per round when n is odd). Home and away
// alternate between the cycles.
Pairings roundRobin(int n, int cycles, Rng& rng);

struct SeasonWindow {
  Date start, end;
  Date breakFrom, breakTo;  // empty when the league has no winter break
};
SeasonWindow seasonWindow(const Competition& c, int season);
// The first day of a season's window, for ordering the seasons.
inline Date seasonStart(const Competition& c, int season) { return seasonWindow(c, season).start; }

// The anchor day of each round: Saturdays of the window outside the break,
// spread evenly when there are more than enough, and midweek Wednesdays
// added where there are too few. `blocked` refuses a Wednesday (a week of
// the European cups for the leagues whose clubs play in them).
struct RoundDay {
  Date anchor;
  bool midweek = false;
};
std::vector<RoundDay> roundDays(const SeasonWindow& w, int rounds,
                                const std::function<bool(Date)>& blocked = {});

// The day (GMT) and kick-off (GMT, HHMM) of one match of a round.
void kickOff(const Competition& c, const RoundDay& round, Rng& rng, Date& day, int& hhmm);
// A local kick-off (minutes after midnight) moved to GMT, the day with it.
void toGmt(Date local, int localMinutes, int tzHours, Date& day, int& hhmm);

}  // namespace zelkor::demodata
