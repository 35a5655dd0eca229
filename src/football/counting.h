#pragma once
// What a count covers, as the pages choose it: the venue of a team's
// games, the half of the game, the period of games and the statistic
// counted in place of goals. These are the engine's types; the program
// state keeps the numbers the controls and settings store (`vphomeaway`,
// `vphalf12`, `vplastdays`, `vp3filtru1`, ...), and the readers below are
// the one place that knows those numbers. A number no control gives reads
// as the widest choice (all games, the whole game, goals).

#include <array>
#include <cstddef>
#include <string_view>

#include "football/score.h"

namespace zelkor::football {

// ---- venue ----
enum class Venue { All, Home, Away };
// A team's game on side `s` counts at venue `v`.
inline bool atVenue(Venue v, Side s) { return v == Venue::All || (v == Venue::Home) == (s == Side::Home); }
// 0 all, 1 home, 2 away (`vphomeaway`).
inline Venue venueFromCode(int code) { return code == 1 ? Venue::Home : code == 2 ? Venue::Away : Venue::All; }
// 3 all, 1 home, 2 away (the statistic and group sub-pages: `vp2homeaway`,
// `vp3homeaway`).
inline Venue venueFromThreeBased(int code) { return code == 3 ? Venue::All : venueFromCode(code); }

// ---- half ----
enum class Half { Whole, First, Second };
// 0 whole game, 1 first half, 2 second half (`vphalf12`).
inline Half halfFromCode(int code) { return code == 1 ? Half::First : code == 2 ? Half::Second : Half::Whole; }
// 3 whole game, 1, 2 (`vp3filtru2`, `vp2half12`, `vp3half12`).
inline Half halfFromThreeBased(int code) { return code == 3 ? Half::Whole : halfFromCode(code); }

// ---- period of games ----
enum class Period { Last30Days, Last60Days, Last5Games, Last10Games, All };
// 1 last 30 days, 2 last 60 days, 3 last 5 games, 4 last 10 games, 5 all
// (`vplastdays`).
inline Period periodFromCode(int code) {
  switch (code) {
    case 1: return Period::Last30Days;
    case 2: return Period::Last60Days;
    case 3: return Period::Last5Games;
    case 4: return Period::Last10Games;
    default: return Period::All;
  }
}
// The months of the yield pages' period lists, by position: 1 all
// months, 2 to 13 January to December, 14 to 17 the quarters Q1 to Q4.
// Whether a game of month `month` (1-12) falls into position `p`; a
// position outside the list keeps every month.
inline bool inYieldPeriod(int p, int month) {
  if (p >= 2 && p <= 13) return month == p - 1;
  if (p >= 14 && p <= 17) return (month - 1) / 3 == p - 14;
  return true;
}
// The list's items, position 1 first.
inline constexpr std::array<std::string_view, 17> kYieldPeriodItems = {
    "All months", "January",          "February",      "March",
    "April",      "May",              "June",          "July",
    "August",     "September",        "October",       "November",
    "December",   "Q1 January-March", "Q2 April-June", "Q3 July-September",
    "Q4 October-December"};

// The size of a last-N sample (samples.h); 0 for the periods that are no
// such sample.
inline size_t lastGamesCount(Period p) { return p == Period::Last5Games ? 5 : p == Period::Last10Games ? 10 : 0; }

// How far back a period by date reaches, in days before today (the last
// 30 days keep a game of 31 days ago); -1 for the periods that are no such
// window.
inline int periodDaysBack(Period p) { return p == Period::Last30Days ? 31 : p == Period::Last60Days ? 61 : -1; }

// ---- what is counted ----
enum class CountedStatistic { Goals, Shots, ShotsOnTarget, Corners, Possession };
// 1 goals, 2 shots, 3 shots on target, 4 corners, 5 ball possession
// (`vp3filtru1`).
inline CountedStatistic countedFromCode(int code) {
  switch (code) {
    case 2: return CountedStatistic::Shots;
    case 3: return CountedStatistic::ShotsOnTarget;
    case 4: return CountedStatistic::Corners;
    case 5: return CountedStatistic::Possession;
    default: return CountedStatistic::Goals;
  }
}

}  // namespace zelkor::football
