/*
 * Pins how the state text of a live match becomes sort keys, a minute, a goal mark and a shown
 * caption, and how kick-off times move to the user's zone. Each table row feeds one text through
 * liveRefreshState and compares all the results, while the goals pages' key comes from
 * liveSortKey, which ranks the same texts by rules of its own. Zones count from 13 as GMT, so an
 * hour moves by zone minus 13. The cases share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "data/livestate.h"
#include "data/matches.h"

namespace zelkor {
namespace {

// The first three members go into liveRefreshState, the rest are what must come out of it.
struct StateCase {
  std::string state;
  int zone, choice;
  // A running minute gives a key of five times itself: 67' gives 335. HT gives 226, so it falls
  // between 45' at 225 and 46' at 230. goal is 1 for a goal, 3 for a match not yet started, 0 for
  // one that is over or off, and 2 otherwise.
  int key, minute, goal;
  // In these cases choice 1 recomputes running matches only, choice 2 takes scheduled ones too,
  // and choice 3 also finished, cancelled and blank ones.
  bool recomputed;
  std::string shown;
};

TEST(LiveStates, TheStateTableInOrder) {
  const std::vector<StateCase> cases = {
      {"HT", 13, 1, 226, 45, 2, true, "HT"},
      {" ht ", 13, 1, 226, 45, 2, true, "ht"},
      {"90+3'", 13, 1, 450, 90, 2, true, "90+3'"},
      {"5'", 13, 1, 25, 5, 2, true, "5'"},
      {"Fin", 13, 1, 451, 91, 0, false, "Fin"},
      {"FIN", 13, 3, 451, 91, 0, true, "FIN"},
      {"Finished", 13, 1, 3000, 91, 0, false, "Finished"},
      {"Cancelled", 13, 3, 4000, 0, 0, true, "Cancelled"},
      {"awarded", 13, 2, 3500, 0, 0, false, "awarded"},
      {"Postponed", 13, 1, 5000, 0, 0, false, "Postponed"},
      {"", 13, 1, 6000, 0, 0, false, ""},
      {"   ", 13, 3, 6000, 0, 0, true, ""},
      {"Waiting", 13, 1, 6500, 0, 2, true, "Waiting"},
      {"waiting list", 13, 1, 6500, 0, 2, true, "Waiting"},
      {"35 Goal", 13, 1, 350, 35, 1, true, "35 Goal"},
      {"35 GOAL", 13, 3, 350, 35, 1, true, "35 GOAL"},
      {"19:30", 15, 1, 1930, 0, 3, false, "Scheduled 21:30"},
      {"19:30", 15, 2, 1930, 0, 3, true, "Scheduled 21:30"},
      {"07:00", 14, 3, 700, 0, 3, true, "Scheduled 8:00"},
      {"23:30", 15, 2, 2330, 0, 3, true, "Scheduled 1:30"},
      {"00:30", 12, 2, 30, 0, 3, true, "Scheduled 23:30"},
      {"abc", 13, 1, 0, 0, 2, true, "abc"},  // no number: key 0, minute 0
      {"67'", 13, 9, 335, 67, 2, true, "67'"},  // a choice outside 1-3 is 1
      // Numbers past seven digits read as 9,999,999: keys stay inside an int.
      {"99999'", 13, 1, 499995, 99, 2, true, "99999'"},
      {"2147483648'", 13, 1, 49999995, 21, 2, true, "2147483648'"},
      {"-2147483648'", 13, 1, -49999995, -2, 2, true, "-2147483648'"},
      {"4294967301 Goal", 13, 1, 420, 9999999, 1, true, "4294967301 Goal"},
  };
  for (const StateCase& c : cases) {
    const LiveRefreshState s = liveRefreshState(c.state, c.zone, c.choice);
    EXPECT_EQ(s.key, c.key) << c.state;
    EXPECT_EQ(s.minute, c.minute) << c.state;
    EXPECT_EQ(s.goal, c.goal) << c.state;
    // The choice is added to the message because rows such as 19:30 appear twice and differ in
    // nothing else.
    EXPECT_EQ(s.recomputed, c.recomputed) << c.state << " choice " << c.choice;
    EXPECT_EQ(s.shown, c.shown) << c.state;
  }
}

// Minutes sort first, a kick-off time follows as 100 and everything else comes last as 200. A goal
// text has no minute here: "35 Goal" gives 200, though liveRefreshState reads 35 from it.
TEST(LiveStates, TheGoalsPagesSortKeyStands) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"67'", 67}, {"ht", 45}, {"HT", 45}, {"45+2'", 45}, {"90+3'", 90}, {"46' ht", 46},
      {"15:00", 100}, {"FT", 200}, {"Postp.", 200}, {"", 200}, {"35 Goal", 200},
      // Past three digits, or below zero, no minute: the lists' key field
      // holds three digits.
      {"1234'", 200}, {"2147483648'", 200}, {"-5'", 200}};
  for (const auto& [state, key] : cases) EXPECT_EQ(liveSortKey(state), key) << state;
}

TEST(LiveStates, LocalHourWrapsAndKickOffFollowsIt) {
  // The hour wraps both ways: 23 + 2 gives 1, 0 - 1 gives 23, and 10 + 14 gives 0, not 24.
  EXPECT_EQ(matches::localHour(23, 15), 1);
  EXPECT_EQ(matches::localHour(0, 12), 23);
  EXPECT_EQ(matches::localHour(7, 13), 7);
  EXPECT_EQ(matches::localHour(10, 27), 0);
  EXPECT_EQ(matches::localHour(10, 1), 22);
  const Date day = Date::fromYmd(2025, 3, 1);
  const matches::KickOff late = matches::kickOff(day, "2330", 15);
  EXPECT_EQ(late.hour, 1);
  EXPECT_EQ(late.date, day.addDays(1));
  // 00:30 less twelve hours is 12:30 of the day before, so the date must move together with the
  // hour.
  const matches::KickOff early = matches::kickOff(day, "0030", 1);
  EXPECT_EQ(early.hour, 12);
  EXPECT_EQ(early.date, day.addDays(-1));
  EXPECT_EQ(matches::kickOff(day, "1200", 13).date, day);
}

}  // namespace
}  // namespace zelkor
