// Which games the statistics count, and with which goals: the range, the
// minute window with its score state and outcome, the price and rating
// filters, the virtual league, and the strings that do not add up.

#include <gtest/gtest.h>

#include <functional>

#include "statisticsfixture.h"

namespace zelkor::statistics::testing {
namespace {

class StatisticsSelection : public ::testing::Test {
 protected:
  StatisticsSelection() {
    fx.league("0101", "England", "Premier");
    fx.league("0201", "Spain", "Liga");
    fx.league("3001", "Brazil", "Serie A");
    fx.league("6601", "Virtual", "League");
  }
  // The league's row after a run: games, home/draw/away rates, gsco mean.
  struct Row {
    double games, home, draw, away, gsco, grec;
  };
  Row league(const StatisticsControls& c, const std::string& code = "0101") {
    fx.run(c);
    return {fx.num(code, "games"), fx.num(code, "home_val"), fx.num(code, "draw_val"),
            fx.num(code, "away_val"),  fx.num(code, "gsco_val"), fx.num(code, "grec_val")};
  }
  StatisticsFixture fx;
};

// Three games: 1-0 at half time then 1-2, 0-0 at half time then 2-0, and
// 0-0 at half time then 0-1 with a late "D" (two goals in one minute) for
// the home side: 2-1.
TEST_F(StatisticsSelection, WindowStateAndOutcome) {
  fx.game({.homeGoals = {10}, .awayGoals = {60, 70}});
  fx.game({.homeGoals = {50, 80}});
  fx.game({.homeGoals = {88, 88}, .awayGoals = {47}});
  struct Case {
    const char* name;
    int from, to, state, outcome;
    double games, gsco, grec;  // goals per game that count
  };
  const Case cases[] = {
      {"1-90 ignores the state 1-0", 1, 90, 2, 1, 3, 5.0 / 3, 3.0 / 3},
      {"46-90 with 0-0 keeps the goalless half times", 46, 90, 14, 1, 2, 4.0 / 2, 1.0 / 2},
      {"46-90 any score keeps all", 46, 90, 72, 1, 3, 5.0 / 3, 3.0 / 3},
      {"46-90 outcome 2 counts the second half", 46, 90, 72, 2, 3, 4.0 / 3, 3.0 / 3},
      {"46-80 outcome 2 stops at 80", 46, 80, 72, 2, 3, 2.0 / 3, 3.0 / 3},
      {"1-80 outcome 3 counts 1 to 80", 1, 80, 72, 3, 3, 3.0 / 3, 3.0 / 3},
      {"1-80 outcome 1 counts 1 to 90 from the strings", 1, 80, 72, 1, 3, 5.0 / 3, 3.0 / 3},
      {"46-90 H leads", 46, 90, 1, 1, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatisticsControls ctl = fx.controls(StatLevel::Leagues);
    ctl.minuteFrom = c.from, ctl.minuteTo = c.to, ctl.state = c.state, ctl.outcome = c.outcome;
    const Row r = league(ctl);
    EXPECT_EQ(r.games, c.games);
    EXPECT_NEAR(r.gsco, c.gsco, 0.006);
    EXPECT_NEAR(r.grec, c.grec, 0.006);
  }
}

// A game whose strings do not add up to its stored score counts at 1-90
// by its stored score, and is left out wherever goals are counted by
// minute.
TEST_F(StatisticsSelection, StringsThatDoNotAddUp) {
  fx.game({.homeGoals = {10}, .score1 = 3, .score2 = 0});
  fx.game({.homeGoals = {20}});
  StatisticsControls c = fx.controls(StatLevel::Leagues);
  Row r = league(c);
  EXPECT_EQ(r.games, 2);
  EXPECT_EQ(r.gsco, 2);
  EXPECT_EQ(fx.num("0101", "sco1st"), 20);  // first goals only from the sound game
  c.minuteTo = 80;
  r = league(c);
  EXPECT_EQ(r.games, 1);
  EXPECT_EQ(r.gsco, 1);
}

TEST_F(StatisticsSelection, Ranges) {
  // Today is 15 January 2025; the CalendarYearLeagues' current season is
  // given apart from the others'.
  ProgramState& st = fx.ctx().state();
  st.selection.vpsezoncurent = "25", st.selection.vpsezoncurentnr = 25;
  st.selection.vpsezoncurentv = "24", st.selection.vpsezoncurentnrv = 24;
  fx.game({.date = "2025-01-15"});                                   // today
  fx.game({.date = "2025-01-14"});                                   // yesterday
  fx.game({.date = "2024-12-16"});                                   // today - 30
  fx.game({.date = "2024-12-15"});                                   // today - 31
  fx.game({.date = "2024-10-17"});                                   // today - 90
  fx.game({.date = "2024-10-16"});                                   // today - 91
  fx.game({.season = "24", .date = "2024-05-01"});
  fx.game({.season = "23", .date = "2023-05-01"});
  fx.game({.league = "3001", .season = "24", .date = "2024-06-01", .home = "30001", .away = "30002"});
  fx.game({.league = "3001", .season = "25", .date = "2025-01-01", .home = "30001", .away = "30002"});
  fx.game({.date = "2025-01-20", .state = "S"});  // not played
  struct Case {
    const char* name;
    StatRange range;
    int lastSeasons;
    std::string p1, p2;
    double games0101, games3001;
  };
  const Case cases[] = {
      {"current season by country group", StatRange::CurrentSeason, 3, "", "", 6, 1},
      {"last 30 days leave today out", StatRange::Last30Days, 3, "", "", 2, 1},
      {"last 90 days up to yesterday", StatRange::Last90Days, 3, "", "", 4, 1},
      {"last seasons with N = 1 takes two", StatRange::LastSeasons, 1, "", "", 7, 1},
      {"a period, both ends in", StatRange::Period, 3, "2024-12-15", "2025-01-15", 4, 1},
      {"an inverted period takes nothing", StatRange::Period, 3, "2025-01-15", "2024-12-15", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatisticsControls ctl = fx.controls(StatLevel::Leagues, {"0101", "3001"});
    ctl.range = c.range;
    ctl.lastSeasons = c.lastSeasons;
    if (!c.p1.empty()) ctl.period1 = *Date::parseIso(c.p1), ctl.period2 = *Date::parseIso(c.p2);
    fx.run(ctl);
    EXPECT_EQ(fx.num("0101", "games"), c.games0101);
    EXPECT_EQ(fx.num("3001", "games"), c.games3001);
  }
}

TEST_F(StatisticsSelection, PricesRatingsAndTheVirtualLeague) {
  fx.game({.cotaa = 0, .eloHome = 1500, .eloAway = 1600});       // no home price; away rated higher
  fx.game({.cotaa = 1.8, .cotao = 0, .eloHome = 1600, .eloAway = 1500});
  fx.game({.cotaa = 2.5, .eloHome = 1800, .eloAway = 1500});
  fx.game({.league = "6601", .home = "66001", .away = "66002"});
  struct Case {
    const char* name;
    std::function<void(StatisticsControls&)> set;
    double games;
  };
  const Case cases[] = {
      {"no filter", [](StatisticsControls&) {}, 3},
      {"home price 1-3 drops the unpriced", [](StatisticsControls& c) {
         c.resultOdds = ResultOdds::Home;
         c.resultPrice = {true, 1, 3};
       }, 2},
      {"home price 1.8 to 1.8, bounds in", [](StatisticsControls& c) {
         c.resultOdds = ResultOdds::Home;
         c.resultPrice = {true, 1.8, 1.8};
       }, 1},
      {"over 2.5 price drops the unpriced", [](StatisticsControls& c) {
         c.goalOdds = GoalOdds::Over;
         c.goalPrice = {true, 1, 3};
       }, 2},
      {"difference 50-200 drops the away favourite", [](StatisticsControls& c) { c.eloDifference = {true, 50, 200}; }, 1},
      {"home rating 1550-3000", [](StatisticsControls& c) { c.homeElo = {true, 1550, 3000}; }, 2},
      {"away rating 1550-3000", [](StatisticsControls& c) { c.awayElo = {true, 1550, 3000}; }, 1},
      {"a lower bound above the upper removes all", [](StatisticsControls& c) { c.homeElo = {true, 2000, 1000}; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatisticsControls ctl = fx.controls(StatLevel::Leagues, {"0101", "6601"});
    c.set(ctl);
    fx.run(ctl);
    EXPECT_EQ(fx.num("0101", "games"), c.games);
    EXPECT_EQ(fx.num("6601", "games"), 0);  // selected, yet never counted
  }
}

}  // namespace
}  // namespace zelkor::statistics::testing
