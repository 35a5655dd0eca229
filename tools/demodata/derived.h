#pragma once
// Figures that follow from the matches before a match: the teams' ELO
// ratings (chained over all their matches in time order), their form, their
// places in the tables before the match and their twelve streaks.

#include "world.h"

namespace zelkor::demodata {

// ELO before and after every played match, before every other one; form
// before every match; each team's rating after its last match. Time order
// over all competitions: day, kick-off, competition, identifier.
void rateAll(World& w);

// The ELO change of a played match (home side's gain).
int eloChange(int homeRating, int awayRating, int hg, int ag, bool neutral);

// Places (from the first season with place data) and streaks of every
// match of one competition, each from the matches of its season before it,
// and the tables as they stand at the end of each season (or today).
// Competitions are independent: callers may run them on several threads.
void placeAndStreaks(const World& w, Competition& c);
// Each team's places in its latest league season.
void setTeamPlaces(World& w);

// The fourteen outcomes a StreakString counts, from one side's view:
// full time won, drawn, lost, scored, conceded, over 2.5, under 2.5, then
// the same for the first half.
void streakOutcomes(int gf, int ga, int gf1, int ga1, bool out[14]);

}  // namespace zelkor::demodata
