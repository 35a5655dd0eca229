// The advanced streak filter on samples built in code: the venue cut of
// the newest N games, the period step from the stored scores, the
// outcome table by owner, "not", and the flag only at a count of N.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "football/markets.h"
#include "upcoming/streakfilter.h"

namespace zelkor::upcoming::testing {
namespace {

using football::Score;

constexpr std::string_view kTeam = "10001", kOther = "20002", kThird = "30003";

SampleRow game(std::string_view home, std::string_view away, Score full, Score half = {}) {
  SampleRow r;
  r.homeCode = home;
  r.awayCode = away;
  r.fullTime = r.period = full;
  r.halfTime = r.half = half;
  return r;
}

SideSettings filter(int won, int team = 1, int venue = 1, int games = 3, int yesNo = 1, int half = 1) {
  SideSettings s;
  s.filterOn = true;
  s.won = won, s.team = team, s.venue = venue, s.games = games, s.yesNo = yesNo, s.half = half;
  return s;
}

// Oldest first, as samples come: the team's last home games 2-0, 1-1,
// 3-1 after an older 0-4, with away games and other teams' games between.
std::vector<SampleRow> homeRun() {
  return {game(kTeam, kOther, {0, 4}),  game(kTeam, kOther, {2, 0}), game(kOther, kTeam, {5, 0}),
          game(kOther, kThird, {0, 0}), game(kTeam, kThird, {1, 1}), game(kTeam, kOther, {3, 1}, {1, 1})};
}

TEST(UpcomingStreakFilter, LastThreeHomeGames) {
  const std::vector<SampleRow> rows = homeRun();
  struct Case {
    const char* what;
    SideSettings s;
    int count;
  } cases[] = {
      {"Won, Team", filter(1, 2), 2},
      {"not Lost, Team", filter(3, 2, 1, 3, 2), 3},
      {"O 1.5, Game", filter(12, 1), 3},  // 2, 2 and 4 goals
      {"O 1.5, Team", filter(12, 2), 2},
      {"Won, Opponent: the team's defeats", filter(1, 3), 0},
      {"Conceded, Opponent: the games the team scored in", filter(5, 3), 3},
      {"N = 4 reaches the older 0-4", filter(3, 2, 1, 4), 1},
      {"Away: the 0-5 defeat only", filter(3, 2, 2), 1},
      {"H+A newest three: 5-0 away, 1-1, 3-1", filter(1, 2, 3), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(streakCount(rows, kTeam, c.s), c.count);
    EXPECT_EQ(streakFlag(rows, kTeam, c.s), c.count == c.s.games ? 4 : 0);
  }
}

TEST(UpcomingStreakFilter, FewerThanNNeverFlag) {
  const std::vector<SampleRow> rows = {game(kTeam, kOther, {2, 0}), game(kTeam, kOther, {1, 0})};
  for (int yesNo : {1, 2})
    for (int won = 1; won <= football::kStreakOutcomes; ++won)
      EXPECT_EQ(streakFlag(rows, kTeam, filter(won, 1, 1, 3, yesNo)), 0) << won;
  EXPECT_EQ(streakFlag({}, kTeam, filter(1)), 0);
  EXPECT_EQ(streakFlag(rows, kTeam, filter(1, 2, 1, 2)), 4);
}

TEST(UpcomingStreakFilter, AwayWinsFromTheTeamsSide) {
  // "H+A": a 0-2 away game is a win for the team.
  const std::vector<SampleRow> rows = {game(kOther, kTeam, {0, 2})};
  EXPECT_EQ(streakFlag(rows, kTeam, filter(1, 2, 3, 1)), 4);
  EXPECT_EQ(streakFlag(rows, kTeam, filter(1, 1, 3, 1)), 4);
  EXPECT_EQ(streakFlag(rows, kTeam, filter(1, 2, 1, 1)), 0);  // no home game
}

TEST(UpcomingStreakFilter, PeriodsStartFromTheStoredScores) {
  // 3-1 with 1-1 at half time; the period fields as a second-half sample
  // holds them must not be taken away twice.
  SampleRow r = game(kTeam, kOther, {3, 1}, {1, 1});
  r.period = {2, 0};
  r.half = {2, 0};
  std::string h(90, '0'), a(90, '0');
  h[9] = 'D';   // two goals in minute 10
  h[59] = '1';  // one in minute 60
  a[29] = '1';
  r.mgolh = h, r.mgola = a;
  const std::vector<SampleRow> rows = {r};
  struct Case {
    const char* what;
    int half, won, m1 = 1, m2 = 90;
    bool holds;
  } cases[] = {
      {"2ndH: 2-0 won", 3, 1, 1, 90, true},
      {"2ndH: nothing conceded", 3, 5, 1, 90, false},
      {"1stH: 1-1 drawn", 2, 2, 1, 90, true},
      {"FT: 3-1 O 3.5", 1, 14, 1, 90, true},
      {"Min 1-45: a double and a goal, 2-1 won", 4, 1, 1, 45, true},
      {"Min 10-10: the double alone, O 1.5 for the game", 4, 12, 10, 10, true},
      {"Min 60-60: one goal, U 1.5", 4, 13, 60, 60, true},
      {"Min 46-90: 1-0 is no draw", 4, 2, 46, 90, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SideSettings s = filter(c.won, 2, 1, 1, 1, c.half);
    s.team = c.won >= 12 ? 1 : 2;
    s.filterMinute1 = c.m1, s.filterMinute2 = c.m2;
    EXPECT_EQ(streakFlag(rows, kTeam, s), c.holds ? 4 : 0);
  }
}

TEST(UpcomingStreakFilter, InvariantsOverEveryOutcomeOwnerAndPeriod) {
  std::vector<SampleRow> rows = homeRun();
  rows.push_back(game(kOther, kTeam, {1, 2}, {0, 2}));
  rows.push_back(game(kOther, kTeam, {0, 0}));
  const int kept = 7;  // the team's games at every venue
  for (int half = 1; half <= 4; ++half)
    for (int won = 1; won <= football::kStreakOutcomes; ++won) {
      int byOwner[4] = {};
      for (int team = 1; team <= 3; ++team) {
        SCOPED_TRACE(::testing::Message() << "half " << half << " outcome " << won << " owner " << team);
        const int did = *streakCount(rows, kTeam, filter(won, team, 3, 30, 1, half));
        const int didNot = *streakCount(rows, kTeam, filter(won, team, 3, 30, 2, half));
        EXPECT_EQ(did + didNot, kept);
        byOwner[team] = did;
      }
      const std::string_view item = football::kStreakOutcomeTable[size_t(won - 1)].item;
      if (item == "GG" || item == "NG") {
        EXPECT_EQ(byOwner[1], byOwner[2]) << item;
        EXPECT_EQ(byOwner[1], byOwner[3]) << item;
      }
      if (won <= 5) {
        EXPECT_EQ(byOwner[1], byOwner[2]) << item;  // "Game" is the team's own view
      }
    }
}

TEST(UpcomingStreakFilter, SettingsOutsideTheirListsNeverFlag) {
  const std::vector<SampleRow> rows = {game(kTeam, kOther, {2, 0})};
  for (const SideSettings& s : {filter(0, 1, 1, 1), filter(18, 1, 1, 1), filter(1, 4, 1, 1), filter(1, 1, 0, 1),
                                filter(1, 1, 1, 0), filter(1, 1, 1, 1, 3), filter(1, 1, 1, 1, 1, 5)}) {
    EXPECT_FALSE(streakCount(rows, kTeam, s).has_value());
    EXPECT_EQ(streakFlag(rows, kTeam, s), 0);
  }
  EXPECT_EQ(streakFlag(rows, kTeam, filter(1, 1, 1, 1)), 4);
}

}  // namespace
}  // namespace zelkor::upcoming::testing
