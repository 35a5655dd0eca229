#pragma once
// The tables of the data folder, written from the simulated world: each is
// built in memory with its declared layout and saved in one go.

#include <string>

#include "marketdata.h"
#include "platform/files.h"
#include "world.h"

namespace zelkor::demodata {

struct WrittenCounts {
  int matches = 0, played = 0, scheduled = 0, postponed = 0, faults = 0;
  int teams = 0, events = 0, players = 0, oddsRecords = 0, oddsChanges = 0;
};

// The core tables (meciuri with its current-season copy meciuricrt, echipe,
// evenimente, campionate, jucatori) and the odds tables (odds, oddsupd,
// oddslast) into `baze`.
WrittenCounts writeCoreTables(const World& w, const MarketData& market, Files& files, const Path& baze);

// The game code of a match of a competition.
std::string gameCode(const Competition& c, const Match& m);
// The GoalMinuteString of one side (1 home, 2 away) as the goals give it.
std::string goalString(const Competition& c, const Match& m, int side);

}  // namespace zelkor::demodata
