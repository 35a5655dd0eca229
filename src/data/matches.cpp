/*
 * Interprets the coded texts of match, team and league records: kick-off times, season histories
 * and place ranges. Bad text gives a neutral value, such as an invalid kick-off, a default range
 * or division 0, instead of an error. A season history holds one digit per season, the division
 * played in, and teamsOf picks teams by testing it against a parsed season selection.
 */
#include "data/matches.h"
#include "platform/text.h"

#include <cstdio>

#include "data/codes.h"
#include "data/numfmt.h"

namespace zelkor::matches {

namespace {

std::string_view trimmed(std::string_view s) { return text::trim(s); }

int digit(char ch) { return ch >= '0' && ch <= '9' ? ch - '0' : -1; }

}  // namespace

bool ofAllCountries(std::string_view codmeci, int below) { return codes::inAllCountries(codmeci, below); }

int numericValue(std::string_view s) { return numfmt::integerOf(s); }

bool seasonInRange(std::string_view sezonul, int first, int last) {
  int n = codes::value(trimmed(sezonul));
  // The n >= 0 test keeps unreadable text out even if first is negative.
  return n >= 0 && n >= first && n <= last;
}

// ---- kick-off ----

std::string KickOff::hhmm() const {
  if (!valid) return {};
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", hour, minute);
  return buf;
}

DateTime KickOff::dateTime() const {
  DateTime t;
  t.date = date;
  // The time of day in milliseconds: 18:30 gives 1110 * 60000 = 66600000. An invalid time leaves
  // ms at its default.
  if (valid) t.ms = (hour * 60 + minute) * 60000;
  return t;
}

KickOff kickOff(Date datameci, std::string_view orameci, int vptimezone) {
  KickOff k;
  k.date = datameci;
  std::string_view t = trimmed(orameci);
  if (t.size() != 4) return k;
  int h = codes::value(t.substr(0, 2)), m = codes::value(t.substr(2, 2));
  if (h < 0 || h > 23 || m < 0 || m > 59) return k;
  // The time-zone list spans GMT -12 to +14, so one day either way is all.
  const int shifted = h + vptimezone - 13;
  k.hour = localHour(h, vptimezone);
  // Whole days are what remains once the local hour is taken off: hour 23 at zone 15 gives shifted
  // 25, local hour 1 and the next day; hour 0 at zone 1 gives -12, local hour 12 and the day
  // before.
  k.date = k.date.addDays(shifted > 23 ? (shifted - k.hour) / 24 : shifted < 0 ? -((k.hour - shifted) / 24) : 0);
  k.minute = m;
  k.valid = true;
  return k;
}

int localHour(int gmtHour, int vptimezone) {
  // Zone 13 leaves the hour unchanged. The remainder keeps its sign in C++, so hour 2 at zone 1
  // gives -10, which the next line turns into 14.
  int h = (gmtHour + vptimezone - 13) % 24;
  return h < 0 ? h + 24 : h;
}

// ---- team lists ----

int divisionIn(std::string_view sezoane, int season) {
  // Seasons count from 1, so season 3 is the third character; one before the first or past the end
  // of the text counts as no division.
  if (season < 1 || size_t(season) > sezoane.size()) return 0;
  int d = digit(sezoane[size_t(season - 1)]);
  return d < 0 ? 0 : d;
}

bool inDivision(std::string_view sezoane, int d, int season) {
  return d > 0 && divisionIn(sezoane, season) == d;
}

bool inDivisionEver(std::string_view sezoane, int d) {
  // The limit of 9 is needed because '0' + d is a digit character only up to there.
  return d > 0 && d <= 9 && sezoane.find(char('0' + d)) != std::string_view::npos;
}

bool inDivisionLast(std::string_view sezoane, int d, int k, int current) {
  // With current 20 and k 3 this tests seasons 18, 19 and 20. The window may start below 1, where
  // divisionIn gives 0, and a k of 0 tests nothing.
  for (int n = current - k + 1; n <= current; ++n)
    if (inDivision(sezoane, d, n)) return true;
  return false;
}

bool inAnyDivision(std::string_view sezoane, int season) { return divisionIn(sezoane, season) > 0; }

bool inAnyDivisionLast(std::string_view sezoane, int k, int current) {
  for (int n = current - k + 1; n <= current; ++n)
    if (inAnyDivision(sezoane, n)) return true;
  return false;
}

std::vector<int> teamsOf(const Table& echipe, std::string_view league, std::string_view seasonSelection,
                         const Release& release) {
  TeamFields f(echipe);
  std::string_view country = codes::countryOf(league);
  bool all = country == codes::kAllCountries;
  // The division plays no part when all countries are chosen; otherwise a division of 0 matches no
  // team, since both division tests require d > 0.
  int d = all ? 0 : codes::divisionOf(league);
  codes::SeasonSelection sel = codes::parseSeasonSelection(seasonSelection);
  int current = release.vpsezoncurentnr;
  return echipe.select([&](int r) {
    std::string_view code = echipe.raw(f.codechipa, r);
    // All countries are the real ones: no virtual league, cups or tournaments.
    if (all ? !codes::inAllCountries(code) : codes::countryOf(code) != country) return false;
    std::string_view hist = trimmed(echipe.raw(f.sezoane, r));
    switch (sel.kind) {
      case codes::SeasonSelection::Kind::One:
        return all ? inAnyDivision(hist, sel.season) : inDivision(hist, d, sel.season);
      case codes::SeasonSelection::Kind::LastN:
        return all ? inAnyDivisionLast(hist, sel.lastN, current) : inDivisionLast(hist, d, sel.lastN, current);
      case codes::SeasonSelection::Kind::All:
        // For all countries, one character other than '0' anywhere in the history is enough.
        return all ? hist.find_first_not_of('0') != std::string_view::npos : inDivisionEver(hist, d);
      case codes::SeasonSelection::Kind::Invalid:
        break;
    }
    return false;
  });
}

// ---- zones ----

PlaceRange parseZone(std::string_view range) {
  // Characters 1-2 the first place, 4-5 the last.
  if (range.size() < 5) return {};
  // "01-04" gives places 1 to 4; the third character is not looked at.
  int a = codes::value(trimmed(range.substr(0, 2))), b = codes::value(trimmed(range.substr(3, 2)));
  if (a < 0 || b < 0) return {};
  return {a, b};
}

int zoneOfPlace(const std::array<PlaceRange, 6>& zones, int place) {
  // Zones are tried in order, so where two overlap the lower number wins; results run from 1 to 6,
  // and 0 means no zone.
  for (size_t z = 0; z < zones.size(); ++z)
    if (zones[z].contains(place)) return int(z) + 1;
  return 0;
}

std::array<PlaceRange, 6> zonesOf(const Table& campionate, const LeagueFields& f, int rec) {
  std::array<PlaceRange, 6> zones;
  for (size_t z = 0; z < zones.size(); ++z) zones[z] = parseZone(campionate.raw(f.zones[z], rec));
  return zones;
}

// ---- current-season copy ----

std::vector<int> currentSeasonRows(const Table& meciuri, const Release& release) {
  Field codmeci = meciuri.field("codmeci"), sezonul = meciuri.field("sezonul");
  // The result is a list of record numbers in meciuri, not copies of its rows.
  return meciuri.select([&](int r) {
    return inCurrentSeason(release, meciuri.raw(codmeci, r), trimmed(meciuri.raw(sezonul, r)));
  });
}

}  // namespace zelkor::matches
