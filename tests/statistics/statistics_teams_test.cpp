// One row per selected team: rates from the team's side, streaks, first
// goals, the minimum of games, the next game, and teams carried by code.

#include <gtest/gtest.h>

#include "statisticsfixture.h"

namespace zelkor::statistics::testing {
namespace {

class StatisticsTeams : public ::testing::Test {
 protected:
  StatisticsTeams() {
    fx.league("0101", "England", "Premier");
    fx.league("0201", "Spain", "Liga");
    fx.team("01001", "Alder");
    fx.team("01002", "Birch");
    fx.team("02001", "Alder");  // the same name in another country
    fx.team("02002", "Cedar");
  }
  // Games of Alder (01001) against Birch, oldest first, one a day from
  // 1 December 2024: "W" 1-0, "D" 0-0, "L" 0-1 at home; lower case away.
  void results(const std::string& pattern) {
    int day = 1;
    for (char ch : pattern) {
      StatGame g;
      g.date = "2024-12-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
      ++day;
      const bool home = std::isupper(static_cast<unsigned char>(ch));
      g.home = home ? "01001" : "01002";
      g.away = home ? "01002" : "01001";
      const char r = char(std::toupper(static_cast<unsigned char>(ch)));
      std::vector<int>& own = home ? g.homeGoals : g.awayGoals;
      std::vector<int>& other = home ? g.awayGoals : g.homeGoals;
      if (r == 'W') own = {10};
      if (r == 'L') other = {10};
      fx.game(g);
    }
  }
  StatisticsControls alder(StatStyle style = StatStyle::Percent) {
    StatisticsControls c = fx.controls(StatLevel::Teams);
    c.teams = {{"01001", "Alder", true}};
    c.style = style;
    return c;
  }
  double won(const StatisticsControls& c) {
    fx.run(c);
    return fx.num("01001", "home_val");
  }
  StatisticsFixture fx;
};

TEST_F(StatisticsTeams, WinStreaks) {
  results("WWWLWW");  // newest first: W W L W W W
  StatisticsControls c = alder(StatStyle::PositiveStreaks);
  EXPECT_EQ(won(c), 2);
  c.maxStreaks = true;
  EXPECT_EQ(won(c), 3);
  EXPECT_EQ(fx.num("01001", "games"), 1);
  c = alder(StatStyle::NegativeStreaks);
  EXPECT_EQ(won(c), 0);  // the latest was won
  c.maxStreaks = true;
  EXPECT_EQ(won(c), 1);
}

TEST_F(StatisticsTeams, LostLatestAndRunsOfAll) {
  results("WWL");
  EXPECT_EQ(won(alder(StatStyle::PositiveStreaks)), 0);
  EXPECT_EQ(won(alder(StatStyle::NegativeStreaks)), 1);
  EXPECT_EQ(fx.num("01001", "draw_val"), 3);  // not drawn: all three, the run is n
  EXPECT_EQ(fx.num("01001", "away_val"), 0);  // not lost: broken by the latest
}

TEST_F(StatisticsTeams, FilteredGamesNeitherBreakNorExtend) {
  results("WWW");
  StatGame loss;  // newest, lost, with a home rating the filter leaves out
  loss.date = "2024-12-20", loss.away = "01002", loss.awayGoals = {5}, loss.eloHome = 900;
  fx.game(loss);
  results("");
  StatisticsControls c = alder(StatStyle::PositiveStreaks);
  EXPECT_EQ(won(c), 0);
  c.homeElo = {true, 1000, 3000};
  EXPECT_EQ(won(c), 3);  // every kept game won: the run is n
}

// Newest first: 3-1 (over, both), 0-0 (under, not both), 3-0 (over, not both).
TEST_F(StatisticsTeams, NegativeStreaksSwapTheLines) {
  fx.game({.date = "2024-12-01", .homeGoals = {1, 2, 3}});
  fx.game({.date = "2024-12-02"});
  fx.game({.date = "2024-12-03", .homeGoals = {1, 2, 3}, .awayGoals = {4}});
  StatisticsControls c = alder(StatStyle::NegativeStreaks);
  c.maxStreaks = true;
  fx.run(c);
  EXPECT_EQ(fx.num("01001", "over_val"), 1);   // the run under the line
  EXPECT_EQ(fx.num("01001", "under_val"), 1);  // over the line: 3-1, then broken; 3-0 alone
  EXPECT_EQ(fx.num("01001", "gg_val"), 2);     // not both scored: 0-0, 3-0
  EXPECT_EQ(fx.num("01001", "ng_val"), 1);     // both scored: 3-1
  EXPECT_EQ(fx.num("01001", "gsco_val"), 1);   // did not score: 0-0
  EXPECT_EQ(fx.num("01001", "grec_val"), 2);   // kept a clean sheet: 0-0, 3-0
  c.style = StatStyle::PositiveStreaks;
  fx.run(c);
  EXPECT_EQ(fx.num("01001", "over_val"), 1);
  EXPECT_EQ(fx.num("01001", "under_val"), 1);
  EXPECT_EQ(fx.num("01001", "gg_val"), 1);
  EXPECT_EQ(fx.num("01001", "ng_val"), 2);
}

TEST_F(StatisticsTeams, LocationsAndLines) {
  results("WDlwLww");  // home: W D L; away: l w w (newest two won)
  struct Case {
    const char* name;
    StatLocation location;
    int scored;
    double games, won, lost, gsco;
  };
  const Case cases[] = {
      {"total", StatLocation::Total, 1, 7, 400.0 / 7, 200.0 / 7, 4.0 / 7},
      {"away games are the team's own away results", StatLocation::Away, 1, 4, 75, 25, 0.75},
      {"home games, < 1.5 goals", StatLocation::Home, 10, 3, 100.0 / 3, 100.0 / 3, 100},
      {"home games, > 0.5 goals", StatLocation::Home, 3, 3, 100.0 / 3, 100.0 / 3, 100.0 / 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StatisticsControls c = alder();
    c.location = k.location;
    c.scoredEntry = k.scored;
    fx.run(c);
    EXPECT_EQ(fx.num("01001", "games"), k.games);
    EXPECT_NEAR(fx.num("01001", "home_val"), k.won, 0.006);
    EXPECT_NEAR(fx.num("01001", "away_val"), k.lost, 0.006);
    EXPECT_NEAR(fx.num("01001", "gsco_val"), k.gsco, 0.006);
  }
}

TEST_F(StatisticsTeams, WindowsFirstGoalsAndStatistics) {
  const std::map<std::string, double> s = {{"suth", 9}, {"suth1", 4}, {"suth2", 5}, {"suta", 3}, {"suta1", 1}, {"suta2", 2}};
  fx.game({.date = "2024-12-01", .homeGoals = {12}, .awayGoals = {60}, .stats = s});
  fx.game({.date = "2024-12-02", .home = "01002", .away = "01001", .homeGoals = {5}, .awayGoals = {30, 70},
           .stats = s});
  fx.game({.date = "2024-12-03", .homeGoals = {51}, .stats = s});
  struct Case {
    const char* name;
    int from, to;
    double sco1st, stdsco, con1st, game1st, suth, suta;
  };
  const Case cases[] = {
      {"whole match: 12, 30, 51", 1, 90, 31, 16, 33, 23, 9, 3},
      {"46-90: from 46, the second half's means", 46, 90, 61, 10, 60, 60, 5, 2},
      {"1-45: the first half's means, the home side's field", 1, 45, 31, 16, 33, 23, 4, 1},
      {"10-30: from minute 10 to the end, no means", 10, 30, 31, 16, 60, 31, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StatisticsControls c = alder();
    c.minuteFrom = k.from, c.minuteTo = k.to, c.state = 72;
    fx.run(c);
    EXPECT_EQ(fx.num("01001", "sco1st"), k.sco1st);
    EXPECT_EQ(fx.num("01001", "stdsco"), k.stdsco);
    EXPECT_EQ(fx.num("01001", "con1st"), k.con1st);
    EXPECT_EQ(fx.num("01001", "game1st"), k.game1st);
    EXPECT_EQ(fx.num("01001", "suth_val"), k.suth);
    EXPECT_EQ(fx.num("01001", "suta_val"), k.suta);
  }
}

TEST_F(StatisticsTeams, MinimumOfGamesOnlyInPercent) {
  results("WWWWWWWWW");
  StatisticsControls c = alder();
  c.minimumCount = 10;
  EXPECT_EQ(fx.run(c).rows, 0);
  c.style = StatStyle::PositiveStreaks;
  EXPECT_EQ(fx.run(c).rows, 1);
  EXPECT_EQ(fx.num("01001", "home_val"), 9);
}

// Items carry codes: two teams of one name stay apart, a team listed
// twice gets two rows, and the teams list finds both.
TEST_F(StatisticsTeams, TeamsByCode) {
  results("WW");
  fx.game({.league = "0201", .date = "2024-12-05", .home = "02002", .away = "02001", .homeGoals = {3}});
  StatisticsControls c = fx.controls(StatLevel::Teams, {"0101", "0201"});
  fx.listTeams(c);
  ASSERT_EQ(c.teams.size(), 4u);
  EXPECT_EQ(c.teams[0].code, "01001");
  EXPECT_EQ(c.teams[2].code, "02001");
  EXPECT_TRUE(c.teams[2].selected);
  c.teams.push_back(c.teams[0]);
  fx.run(c);
  EXPECT_EQ(fx.num("01001", "home_val"), 100);
  EXPECT_EQ(fx.num("02001", "home_val"), 0);
  EXPECT_EQ(fx.str("02001", "league"), "Alder");
  // The twin row differs only in `no`.
  EXPECT_NE(fx.num("01001", "no", 2), fx.num("01001", "no"));
  EXPECT_EQ(fx.num("01001", "games", 2), 2);
  EXPECT_EQ(fx.num("01001", "home_val", 2), 100);
}

TEST_F(StatisticsTeams, NextGame) {
  results("W");
  fx.game({.date = "2025-01-14", .state = "S"});                                   // yesterday: past
  fx.game({.date = "2025-01-15", .home = "01002", .away = "01001", .state = "P"});  // today, away, postponed
  fx.game({.date = "2025-01-20", .state = "S"});                                   // home
  struct Case {
    const char* name;
    StatLocation location;
    bool option;
    std::string text, venue, code, opponent;
  };
  const Case cases[] = {
      {"either side, any state", StatLocation::Total, true, "15/01/2025 : A : Team 01002", "A", "0101000003", "01002"},
      {"home side only", StatLocation::Home, true, "20/01/2025 : H : Team 01002", "H", "0101000004", "01002"},
      {"option off", StatLocation::Total, false, " :  : ", "", "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StatisticsControls c = alder();
    c.location = k.location;
    c.nextGame = k.option;
    fx.run(c);
    EXPECT_EQ(fx.str("01001", "nextgame") + "|", k.text.substr(0, k.text.find_last_not_of(' ') + 1) + "|");
    EXPECT_EQ(fx.str("01001", "venuenext"), k.venue);
    EXPECT_EQ(fx.str("01001", "codmecinex"), k.code);
    EXPECT_EQ(fx.str("01001", "codechipa2"), k.opponent);
    EXPECT_EQ(fx.str("01001", "codechipa1"), "01001");
  }
}

TEST_F(StatisticsTeams, RowsOrderedByWinRate) {
  results("WL");
  fx.game({.date = "2024-12-05", .home = "01002", .away = "02002", .homeGoals = {1}});
  StatisticsControls c = fx.controls(StatLevel::Teams);
  c.teams = {{"01001", "Alder", true}, {"02002", "Cedar", false}, {"01002", "Birch", true}};
  fx.run(c);
  EXPECT_EQ(fx.codes(), (std::vector<std::string>{"01002", "01001"}));  // 66.7 before 50
  EXPECT_EQ(fx.num("01002", "no"), 1);
}

}  // namespace
}  // namespace zelkor::statistics::testing
