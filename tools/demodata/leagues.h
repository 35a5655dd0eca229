#pragma once
// The 89 leagues of the catalogue as competitions of the simulated world:
// which seasons each one holds (its whole history up to the current season,
// which takes in every season its league-tree set offers), its tier in its country's pyramid, how strong its
// clubs are, when its seasons run and when its matches kick off.

#include <string_view>
#include <vector>

#include "world.h"

namespace zelkor::demodata {

// The leagues in catalogue order. At the small scale only a handful of
// leagues hold data (the others get no seasons) and no more than the last
// three seasons.
std::vector<Competition> makeLeagues(const World& w);

// The league tree's season set of a league, as season tokens ("0" the
// current season, "1" the one before, "L2" last two, "ALL" all).
const char* tokensOf(std::string_view cod);

// The leagues the small scale simulates.
bool inSmallScale(std::string_view cod);

// How many clubs go up and down between a league and the tier below it.
int promotionPlaces(const Competition& upper, int parallelBelow);

}  // namespace zelkor::demodata
