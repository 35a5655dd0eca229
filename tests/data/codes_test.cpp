// Codes of countries, leagues, seasons, teams and games.

#include <gtest/gtest.h>

#include "data/codes.h"

using namespace zelkor;
using namespace zelkor::codes;

namespace {

// Pins down how the fixed-width codes are cut up and told apart, mostly through tables of a code
// and its expected reading. The leading two characters carry the country and the next two the
// division, and the other rules build on that split. Short, empty or foreign codes must give a
// defined answer such as false, -1, null or Invalid. Totals over the country table catch an entry
// changed by mistake.
TEST(Codes, CalendarYearLeaguesMatchWholeCodesOnly) {
  struct {
    const char* code;
    bool calendar;
  } cases[] = {{"42", true},   {"41", false},         {"13", false},  {"43", false},
               {"14", true},   {"16011", true},       {"1601", true}, {"1602abcdef", true},
               {"39", true},   {"x1", false},         {"4", false},   {"", false},
               {"x16", false}, {"25001", true},       {"37", false},  {"99", false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(isCalendarYearLeague(c.code), c.calendar);
  }
  // The count catches a flag changed in the table, which the comparison in the loop could miss if
  // the function reads the same flag.
  int members = 0;
  for (const Country& c : kCountries) {
    EXPECT_EQ(isCalendarYearLeague(c.code), c.calendarYear) << c.code;
    members += c.calendarYear;
  }
  EXPECT_EQ(members, 13);
}

TEST(Codes, SeasonArithmeticKeepsTwoDigits) {
  EXPECT_EQ(seasonAfter("09"), "10");
  EXPECT_EQ(seasonBefore("10"), "09");
  EXPECT_EQ(seasonAfter("25"), "26");
  EXPECT_EQ(seasonBefore("01"), "00");
  // A season that is not two digits gives an empty text.
  EXPECT_EQ(seasonAfter("x5"), "");
  EXPECT_EQ(twoDigits(5), "05");
}

TEST(Codes, SeasonSelectionCodes) {
  using K = SeasonSelection::Kind;
  // A plain season needs both digits, so "05" is season 5 and "5" is invalid. "52" and "55" mean
  // the last 2 and the last 5 seasons, with "51" and "56" just outside; "99" is all of them.
  struct {
    const char* code;
    K kind;
    int value;
  } cases[] = {{"25", K::One, 25},  {"05", K::One, 5},    {"5", K::Invalid, 0}, {"52", K::LastN, 2},
               {"55", K::LastN, 5}, {"56", K::Invalid, 0}, {"51", K::Invalid, 0}, {"99", K::All, 0},
               {"00", K::Invalid, 0}, {"", K::Invalid, 0}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.code);
    SeasonSelection s = parseSeasonSelection(c.code);
    EXPECT_EQ(s.kind, c.kind);
    // The number sits in lastN for that kind and in season otherwise, where Invalid and All leave
    // 0.
    EXPECT_EQ(s.kind == K::LastN ? s.lastN : s.season, c.value);
  }
}

TEST(Codes, PartsOfCodes) {
  EXPECT_EQ(countryOf("0502123456"), "05");
  EXPECT_EQ(leagueOf("0502123456"), "0502");
  EXPECT_EQ(divisionOf("0502123456"), 2);
  EXPECT_EQ(divisionOf("0508"), 8);
  EXPECT_EQ(leaguePart("0508"), "08");
  EXPECT_EQ(leagueCode("16", 2), "1602");
  // Without a division part the answer is -1, which cannot be mistaken for a division.
  EXPECT_EQ(divisionOf("05"), -1);

  // A virtual team belongs to country "66" and its games to league "6601".
  EXPECT_EQ(virtualTeamCode(7), "66007");
  EXPECT_TRUE(isVirtualTeam("66007"));
  EXPECT_FALSE(isVirtualTeam("66021"));
  EXPECT_EQ(countryOf(virtualTeamCode(20)), kVirtualLeague);

  EXPECT_EQ(cupStage("9001A30001"), 'A');
  EXPECT_EQ(cupGroup("9001A30001"), '3');
  EXPECT_EQ(cupStage("0101A30001"), ' ');  // only the cups have stages

  EXPECT_TRUE(inAllCountries("45011"));
  EXPECT_FALSE(inAllCountries("6601001"));
  // The second argument moves the upper bound: with 50, country 45 passes and 90 does not.
  EXPECT_FALSE(inAllCountries("9001", 50));
  EXPECT_TRUE(inAllCountries("4501", 50));
}

TEST(Codes, ChoicesAndPlaceholders) {
  EXPECT_EQ(myLeaguesChoice(3), "3333");
  EXPECT_TRUE(isGroupChoice("9999"));
  EXPECT_FALSE(isGroupChoice("0101"));
  EXPECT_FALSE(isGroupChoice("0000"));
  EXPECT_EQ(myLeaguesListOfChoice("8888"), 8);
  // "9999" is a group choice too, but belongs to no numbered list, hence 0.
  EXPECT_EQ(myLeaguesListOfChoice("9999"), 0);
  EXPECT_EQ(myLeaguesSelection("82"), 2);
  EXPECT_EQ(myTeamsSelection("93"), 3);
  EXPECT_EQ(myTeamsSelection("90"), 0);

  EXPECT_EQ(placeholderOf("9999999999"), Placeholder::OpenWithoutGame);
  EXPECT_EQ(placeholderOf("0123456789"), Placeholder::FromUpcoming);
  EXPECT_EQ(placeholderOf("0000000000"), Placeholder::NoGame);
  EXPECT_EQ(placeholderOf("0101000123"), Placeholder::None);
}

TEST(Codes, CountryTable) {
  ASSERT_NE(country("10"), nullptr);
  EXPECT_EQ(country("10")->name, "Czech Rep.");
  EXPECT_EQ(country("05")->divisions, 8);
  // An unknown country and a code cut short both give null, so callers must test the pointer
  // before use.
  EXPECT_EQ(country("46"), nullptr);
  EXPECT_EQ(country("1"), nullptr);
  int divisions = 0;
  for (const Country& c : kCountries) divisions += c.divisions;
  EXPECT_EQ(divisions, 89);
}

}  // namespace
