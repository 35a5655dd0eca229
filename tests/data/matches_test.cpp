// Shared selections of the match, team and league tables.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/matches.h"

using namespace zelkor;
using namespace zelkor::matches;

namespace {

// The stored time is four digits in GMT; zone 13 leaves it alone and each step from there is one
// hour, so 22:30 in zone 15 becomes 00:30 on the next day.
TEST(Matches, KickOffShiftsByTheTimeZoneAndRollsTheDate) {
  Date day = Date::fromYmd(2025, 3, 1);
  struct {
    const char* orameci;
    int zone;
    const char* hhmm;
    int dayShift;
  } cases[] = {
      {"1930", 13, "19:30", 0},   // GMT
      {"2230", 15, "00:30", 1},   // GMT +2 past midnight
      {"0045", 11, "22:45", -1},  // GMT -2 before midnight
      {"2359", 27, "13:59", 1},   // GMT +14
      {"0000", 1, "12:00", -1},   // GMT -12
      {"1200", 14, "13:00", 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.orameci) + " zone " + std::to_string(c.zone));
    KickOff k = kickOff(day, c.orameci, c.zone);
    ASSERT_TRUE(k.valid);
    EXPECT_EQ(k.hhmm(), c.hhmm);
    // Subtracting two dates gives whole days, so the shift reads -1, 0 or 1.
    EXPECT_EQ(k.date - day, c.dayShift);
  }
  // The last day of a month rolls into the next month.
  KickOff k = kickOff(Date::fromYmd(2024, 12, 31), "2300", 15);
  // 23:00 plus two hours crosses day, month and year at once.
  EXPECT_EQ(k.date, Date::fromYmd(2025, 1, 1));
  EXPECT_EQ(k.dateTime().hour(), 1);

  // Empty, blank, too short, out of range and not a number: a time that can't be read makes the
  // kick-off invalid, but its date stays the stored day without any shift, so callers still have a
  // date to show.
  for (const char* bad : {"", "    ", "12", "2460", "ab30"}) {
    KickOff b = kickOff(day, bad, 15);
    EXPECT_FALSE(b.valid) << bad;
    EXPECT_EQ(b.date, day);
  }
}

// Character n of the history is the division played in season n, counted from 1, and 0 means none.
// Here 21 and 22 hold 2, 23 and 24 hold 1, and 25 holds 0.
TEST(Matches, TeamListsFromTheDivisionHistory) {
  // Seasons 1..25; the team is in division 1 in 23-24 and missing in 25.
  std::string hist = std::string(20, '0') + "22110";
  EXPECT_EQ(divisionIn(hist, 23), 1);
  EXPECT_FALSE(inDivision(hist, 1, 25));  // "0": not in that season's list
  EXPECT_TRUE(inDivision(hist, 2, 21));
  EXPECT_TRUE(inDivisionEver(hist, 2));
  EXPECT_FALSE(inDivisionEver(hist, 3));
  EXPECT_TRUE(inDivisionLast(hist, 1, 3, 25));  // characters 23-25
  // The last three seasons read 110, so division 2 isn't among them; widening to five reads 22110
  // and finds it.
  EXPECT_FALSE(inDivisionLast(hist, 2, 3, 25));
  EXPECT_TRUE(inDivisionLast(hist, 2, 5, 25));
  EXPECT_FALSE(inAnyDivision(hist, 25));
  EXPECT_TRUE(inAnyDivisionLast(hist, 2, 25));
  // A season past the end of the text counts as not played, so a history shorter than the season
  // asked for is no error.
  EXPECT_EQ(divisionIn(hist, 30), 0);  // beyond the history
}

TEST(Matches, TeamsOfALeagueAndSeasonSelection) {
  Table echipe("echipe", echipeSchema());
  TeamFields f(echipe);
  auto team = [&](const char* code, std::string hist) {
    int r = echipe.append();
    echipe.setStr(f.codechipa, r, code);
    echipe.setStr(f.sezoane, r, hist);
    return r;
  };
  // 22 zeros put the three digits that follow at seasons 23, 24 and 25.
  std::string z(22, '0');
  int a = team("01001", z + "111");
  int b = team("01002", z + "120");
  int c = team("01003", z + "200");
  int d = team("02001", z + "111");
  int v = team("66001", z + "111");
  Release r;
  EXPECT_EQ(teamsOf(echipe, "0101", "25", r), (std::vector<int>{a}));
  EXPECT_EQ(teamsOf(echipe, "0101", "24", r), (std::vector<int>{a}));
  EXPECT_EQ(teamsOf(echipe, "0102", "24", r), (std::vector<int>{b}));
  // 53 selects the last three seasons: the second team counts through its 1 in season 23, while
  // the third has only a 2 there.
  EXPECT_EQ(teamsOf(echipe, "0101", "53", r), (std::vector<int>{a, b}));
  // 99 selects every season of the history, so a single 2 anywhere is enough.
  EXPECT_EQ(teamsOf(echipe, "0102", "99", r), (std::vector<int>{b, c}));
  EXPECT_EQ(teamsOf(echipe, "9901", "25", r), (std::vector<int>{a, d}));
  // Country 99 takes all countries and any division: the second team enters with its 2 in season
  // 24. The team of country 66 stays out and is found only under its own code, as the next check
  // shows.
  EXPECT_EQ(teamsOf(echipe, "9901", "52", r), (std::vector<int>{a, b, d}));
  EXPECT_EQ(teamsOf(echipe, "6601", "25", r), (std::vector<int>{v}));
}

// Zones are numbered from 1 in the order of the ranges, and 0 means the place lies in none of
// them.
TEST(Matches, TableZones) {
  std::array<PlaceRange, 6> zones = {parseZone("01-04"), parseZone(""), parseZone("    "), parseZone(""),
                                     parseZone("18-20"), parseZone("19-20")};
  EXPECT_EQ(zoneOfPlace(zones, 1), 1);
  EXPECT_EQ(zoneOfPlace(zones, 5), 0);
  EXPECT_EQ(zoneOfPlace(zones, 19), 5);  // the first zone wins
  EXPECT_EQ(zoneOfPlace(zones, 0), 0);   // a blank range colours nothing

  Table campionate("campionate", campionateSchema());
  LeagueFields f(campionate);
  int rec = campionate.append();
  campionate.setStr(f.zones[0], rec, "01-02");
  campionate.setStr(f.zones[5], rec, "15-16");
  campionate.setStr(f.zones[6], rec, "03-03");  // the seventh range is no zone
  auto z = zonesOf(campionate, f, rec);
  EXPECT_EQ(zoneOfPlace(z, 2), 1);
  EXPECT_EQ(zoneOfPlace(z, 3), 0);
  // The range at index 5 comes out as zone 6, the last one there is.
  EXPECT_EQ(zoneOfPlace(z, 16), 6);
}

// Leagues don't all change season at once: in this release countries 01 and 41 stand in 25 while
// 16 and 42 are still in 24. Filtering on one season for the whole table would drop or add
// matches.
TEST(Matches, CurrentSeasonCopyTakesEachLeaguesOwnSeason) {
  Table m("meciuri", meciuriSchema());
  MatchFields f(m);
  auto game = [&](const char* code, const char* season) {
    int r = m.append();
    m.setStr(f.codmeci, r, code);
    m.setStr(f.sezonul, r, season);
    return r;
  };
  int eng25 = game("0101000001", "25");
  game("0101000002", "24");
  int nor24 = game("1601000001", "24");
  game("1601000002", "25");
  int per24 = game("4201000001", "24");
  int mex25 = game("4101000001", "25");
  // A deleted record keeps its place in the table, so the selection has to leave it out itself
  // even though its season fits.
  m.remove(game("0101000003", "25"));
  Release r = Release::of(25, 24, 1);
  // The result holds record numbers in table order.
  EXPECT_EQ(currentSeasonRows(m, r), (std::vector<int>{eng25, nor24, per24, mex25}));
}

TEST(Matches, SmallRules) {
  EXPECT_TRUE(ofLeague("0101000001", "0101"));
  EXPECT_FALSE(ofLeague("0102000001", "0101"));
  EXPECT_TRUE(ofCountry("0102000001", "01"));
  EXPECT_TRUE(ofAllCountries("4501000001"));
  EXPECT_FALSE(ofAllCountries("9001000001"));
  EXPECT_TRUE(seasonInRange("21", 21, 25));
  // Blanks read as a number would be 0 and fall within 0 to 99, so a blank season has to be turned
  // down before the comparison.
  EXPECT_FALSE(seasonInRange("  ", 0, 99));
}

}  // namespace
