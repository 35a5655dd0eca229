#pragma once
// The odds of the days around the release: the history of every price set
// of three bookmakers for the matches of the last six days and of the
// coming two weeks up to the end of the weekend after them (`odds`), and the log of the changes of one bookmaker's main
// prices (`oddsupd`, and its short copy `oddslast`). The newest "365" prices
// of a match are the ones its match record carries.

#include <cstdint>
#include <string>
#include <vector>

#include "world.h"

namespace zelkor::demodata {

struct OddsRecord {
  uint32_t match;     // index into the list of priced matches
  char bookie;        // '3' "365", 'b' "bfr", 'p' "pin"
  uint8_t market;     // 0 line, 1 totals, 2 spreads, 3 ggng
  float home, line, away;
  int64_t stamp;      // YYYYMMDDhhmmss, GMT
};

struct OddsChange {
  uint32_t match;
  uint8_t field;      // 0 cotaa, 1 cotae, 2 cotad, 3 cotao, 4 cotau
  float odd;
  int64_t stamp;
};

struct PricedMatch {
  int comp;
  uint32_t index;
};

struct MarketData {
  std::vector<PricedMatch> matches;
  std::vector<OddsRecord> history;
  std::vector<OddsChange> changes;  // in time order
  int64_t now = 0;                  // the release's moment, YYYYMMDDhhmmss
};

// Builds the history; the match records' own prices are not changed.
MarketData buildMarketData(const World& w);

// The moment of the release: six in the morning (GMT) of `today`.
int64_t stampOf(Date day, int secondsOfDay);
int64_t releaseMoment(Date today);

// A fair over probability of a goal line in quarters (2.25 is half on 2
// and half on 2.5; a whole line returns the stake on the line itself),
// from goal total probabilities p[0..n).
double asianOver(const double* totals, int n, double line);

}  // namespace zelkor::demodata
