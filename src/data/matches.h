#pragma once
// The selections of the match, team and league tables that recur across
// the program: matches of a league, country, team or season range; the
// kick-off shown in the user's time zone; team lists from a team's
// division history `sezoane`; the table zones of a league; the
// current-season copy.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/coretables.h"
#include "data/release.h"
#include "data/table.h"
#include "platform/date.h"

namespace zelkor::matches {

// ---- matches ----
// The first four characters of the game code are the league code.
inline bool ofLeague(std::string_view codmeci, std::string_view league) {
  return codmeci.size() >= 4 && league.size() == 4 && codmeci.substr(0, 4) == league;
}
inline bool ofCountry(std::string_view codmeci, std::string_view country) {
  return codmeci.size() >= 2 && country.size() == 2 && codmeci.substr(0, 2) == country;
}
// All countries: the country code's value below 66 (below 50 where the
// cups and tournaments are left out too).
bool ofAllCountries(std::string_view codmeci, int below = 66);
inline bool ofTeam(std::string_view home, std::string_view away, std::string_view team) {
  return home == team || away == team;
}
// The season's numeric value lies in [first, last]; a season that is no
// number lies in no range.
bool seasonInRange(std::string_view sezonul, int first, int last);
// Match states, statistics without data and ELO changes: football/.

// The numeric value of a text field (a round, a place) as xBase reads it:
// leading blanks, a sign, digits; anything else ends the number, nothing
// readable is 0.
int numericValue(std::string_view text);

// ---- kick-off in the user's time zone ----
// `orameci` is "HHMM" in GMT; the hour moves by vptimezone - 13 and the
// date one day forward or back when the hour leaves 0-23. A time that is
// not four digits keeps the match day and is not valid.
struct KickOff {
  Date date;
  int hour = 0;
  int minute = 0;
  bool valid = false;
  std::string hhmm() const;   // "HH:MM", "" when not valid
  DateTime dateTime() const;  // the match day at midnight when not valid
};
KickOff kickOff(Date datameci, std::string_view orameci, int vptimezone);
// The local hour of a GMT hour: moved by vptimezone - 13 and brought into
// 0-23 (the day it falls on is kickOff's).
int localHour(int gmtHour, int vptimezone);

// ---- team lists from `sezoane` ----
// The division (league number) of a team in season n: the digit at
// position n; 0 when the team was not in the data that season or the
// position lies beyond the history.
int divisionIn(std::string_view sezoane, int season);
// Teams of division d in season n.
bool inDivision(std::string_view sezoane, int d, int season);
// Teams of division d in any season.
bool inDivisionEver(std::string_view sezoane, int d);
// Teams of division d in the last k seasons up to `current`.
bool inDivisionLast(std::string_view sezoane, int d, int k, int current);
// Teams of any division in season n / in the last k seasons.
bool inAnyDivision(std::string_view sezoane, int season);
bool inAnyDivisionLast(std::string_view sezoane, int k, int current);

// The records of `echipe` (visible, in record order) that belong to a
// league (a league code "CC0D", or country "99" for all countries) under a
// SeasonSelectionCode: one season, the last N counted back from
// `vpsezoncurent`, or all seasons.
std::vector<int> teamsOf(const Table& echipe, std::string_view league, std::string_view seasonSelection,
                         const Release& release);

// ---- table zones ----
// "01-04": places 1 to 4; a blank or malformed range is 0 to 0.
struct PlaceRange {
  int first = 0;
  int last = 0;
  bool contains(int place) const { return place >= first && place <= last && last > 0; }
};
PlaceRange parseZone(std::string_view range);
// Zones 1 to 6 from the six ranges `loc1_1`..`loc1_4`, `loc2_1`, `loc2_2`
// (the seventh is not a zone): the first zone whose range holds the place,
// 0 for none.
int zoneOfPlace(const std::array<PlaceRange, 6>& zones, int place);
// The six zones of a `campionate` record.
std::array<PlaceRange, 6> zonesOf(const Table& campionate, const LeagueFields& f, int rec);

// ---- the current-season copy ----
// The visible records of the match table whose season is the current
// season of their own league (calendar-year or not).
std::vector<int> currentSeasonRows(const Table& meciuri, const Release& release);

}  // namespace zelkor::matches
