// The streak filter of "My filters": each of the eight conditions on
// small histories (the golden cases among them), what never enters a
// history (the game's own day, unplayed games), an N of 0, the date window
// and its league scope, and the caption of each game.
#include <gtest/gtest.h>

#include "private/datedgames.h"
#include "private/fixture.h"
#include "private/leaguescope.h"
#include "private/streakfilter.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

const Date kDay = Date::fromYmd(2024, 2, 10);

// A game of the tested team: `days` before the game's day, at home or
// away, its goals and the opponent's.
struct Past {
  int days;
  bool atHome;
  int own, other;
  char stare = 'J';
};

struct Case {
  const char* name;
  size_t condition;  // 0-2 home 1 to 3, 3-7 away 1 to 5
  std::vector<Past> history;
  bool passes;
};

// The team of the condition's side plays its history against "09999";
// the game tested is "01001" against "01002" on kDay.
enum class Set { Standard, Example };

bool run(const Case& c, const MyFiltersSettings& s = {}, Set set = Set::Standard) {
  Fixture fx;
  const bool home = c.condition < 3;
  const std::string team = home ? "01001" : "01002";
  int n = 0;
  for (const Past& p : c.history) {
    const std::string day = kDay.addDays(-p.days).toIso();
    const std::string label = "h" + std::to_string(n++);
    if (p.atHome) fx.game({label, "0101", "24", day, team, "09999", p.own, p.other, p.stare});
    else fx.game({label, "0101", "24", day, "09999", team, p.other, p.own, p.stare});
  }
  const int game = fx.game({"game", "0101", "24", kDay.toIso(), "01001", "01002", 0, 0, 'S'});
  StreakFilter filter(fx.index, fx.matches());
  const std::vector<StreakCondition> conditions =
      set == Set::Standard ? myFiltersConditions(s) : exampleStreakConditions(s);
  return filter.meets(game, conditions.at(c.condition));
}

TEST(StreakConditions, EachConditionAtTheStartValues) {
  const Case cases[] = {
      // home 1: 7 goals or more in the last 3 home games.
      {"home 1 passes on 3, 2, 2", 0, {{3, true, 3, 0}, {10, true, 2, 2}, {17, true, 2, 1}}, true},
      {"home 1 fails on 3, 2, 1", 0, {{3, true, 3, 0}, {10, true, 2, 2}, {17, true, 1, 1}}, false},
      {"home 1 counts the last three only", 0, {{3, true, 1, 0}, {10, true, 2, 2}, {17, true, 2, 1}, {24, true, 5, 0}}, false},
      {"home 1 leaves the away games out", 0, {{3, true, 3, 0}, {5, false, 4, 0}, {10, true, 2, 2}, {17, true, 2, 1}}, true},
      {"home 1 on a shorter history", 0, {{3, true, 4, 0}, {10, true, 3, 2}}, true},
      {"home 1 without home games", 0, {{3, false, 9, 0}}, false},
      // home 2: at least 2 of the previous 3 home games over 2.5.
      {"home 2 passes", 1, {{3, true, 3, 0}, {10, true, 2, 1}, {17, true, 0, 0}}, true},
      {"home 2 fails", 1, {{3, true, 3, 0}, {10, true, 1, 1}, {17, true, 0, 0}}, false},
      // home 3: no 0-0 in the last 3 games, home or away.
      {"home 3 passes", 2, {{3, true, 1, 0}, {10, false, 0, 1}, {17, true, 2, 2}, {24, true, 0, 0}}, true},
      {"home 3 fails on an away 0-0", 2, {{3, true, 1, 0}, {10, false, 0, 0}, {17, true, 2, 2}}, false},
      {"home 3 leaves a postponed game's stored 0-0 out", 2, {{3, true, 1, 0}, {5, false, 0, 0, 'P'}, {10, true, 2, 2}}, true},
      {"home 3 leaves a scheduled game's 0-0 out", 2, {{1, true, 0, 0, 'S'}, {3, true, 1, 0}}, true},
      // away 1: 7 goals or more in the last 3 away games.
      {"away 1 passes", 3, {{3, false, 3, 0}, {10, false, 2, 2}, {17, false, 2, 1}}, true},
      {"away 1 fails", 3, {{3, false, 3, 0}, {10, false, 2, 2}, {17, false, 1, 1}}, false},
      {"away 1 leaves the home games out", 3, {{3, true, 9, 0}, {10, false, 2, 2}}, false},
      // away 2: the previous away game had at least 2 goals.
      {"away 2 drops after a 1-0", 4, {{3, false, 1, 0}, {10, false, 3, 3}}, false},
      {"away 2 passes after a 1-1", 4, {{3, false, 1, 1}, {10, false, 0, 0}}, true},
      {"away 2 looks at the away games only", 4, {{2, true, 0, 0}, {3, false, 2, 0}}, true},
      // away 3: scored in at least 2 of the previous 3 away games.
      {"away 3 passes", 5, {{3, false, 1, 0}, {10, false, 0, 2}, {17, false, 1, 3}}, true},
      {"away 3 fails", 5, {{3, false, 0, 0}, {10, false, 0, 2}, {17, false, 1, 3}}, false},
      {"away 3 counts the team's goals, not the opponent's", 5, {{3, false, 0, 3}, {10, false, 0, 2}, {17, false, 1, 0}}, false},
      // away 4: at least 2 of the previous 3 away games over 2.5.
      {"away 4 passes", 6, {{3, false, 3, 0}, {10, false, 0, 3}, {17, false, 0, 0}}, true},
      {"away 4 fails", 6, {{3, false, 2, 0}, {10, false, 0, 3}, {17, false, 1, 1}}, false},
      // away 5: no 0-0 in the last 3 games, home or away.
      {"away 5 passes", 7, {{3, false, 1, 0}, {10, true, 0, 1}, {17, false, 2, 2}}, true},
      {"away 5 fails on a home 0-0", 7, {{3, false, 1, 0}, {10, true, 0, 0}}, false},
      {"away 5 without any game", 7, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c), c.passes);
  }
}

TEST(StreakConditions, TheGamesOfTheDayNeverCount) {
  // A 5-0 at home earlier on the game's own day, and one the day after.
  const Case onTheDay{"", 0, {{0, true, 5, 0}, {-1, true, 5, 0}, {3, true, 1, 0}}, false};
  EXPECT_FALSE(run(onTheDay));
  const Case before{"", 0, {{1, true, 6, 0}, {3, true, 1, 0}, {-1, true, 5, 0}}, true};
  EXPECT_TRUE(run(before));
}

TEST(StreakConditions, AnNOfZeroKeepsNoGame) {
  MyFiltersSettings s;
  s.home1games = 0;
  s.home1goals = 0;
  EXPECT_FALSE(run({"", 0, {{3, true, 3, 0}}, false}, s));
  s = {};
  s.away5games = 0;
  EXPECT_FALSE(run({"", 7, {{3, false, 3, 0}}, false}, s));
}

TEST(StreakConditions, TheWindowItsScopeAndTheCaptions) {
  Fixture fx;
  fx.game({"e1", "0101", "24", "2024-02-03", "01001", "01002", 1, 0});
  fx.game({"e2 scheduled", "0102", "24", "2024-02-04", "01003", "01004", 0, 0, 'S'});
  fx.game({"cup", "9001", "24", "2024-02-04", "01001", "02001", 2, 0});
  fx.game({"tournament", "9501", "24", "2024-02-05", "01001", "02001", 2, 0});
  fx.game({"de1", "0201", "24", "2024-02-05", "02001", "02002", 2, 0});
  fx.game({"it1", "0301", "24", "2024-02-06", "03001", "03002", 2, 0});
  fx.game({"e1 late", "0101", "24", "2024-02-03", "01005", "01006", 2, 0});  // of one day, record order
  fx.game({"after", "0101", "24", "2024-02-07", "01001", "01002", 1, 0});
  auto names = [&](const std::vector<int>& rows) {
    std::vector<std::string> out;
    for (int r : rows) out.push_back(fx.labelOf(r));
    return out;
  };
  const Date first = Date::fromYmd(2024, 2, 3), last = Date::fromYmd(2024, 2, 6);
  EXPECT_EQ(names(datedGames(fx.index, fx.matches(), first, last, LeagueScope::allLeagues())),
            (std::vector<std::string>{"e1", "e1 late", "e2 scheduled", "de1", "it1"}));
  EXPECT_EQ(names(datedGames(fx.index, fx.matches(), first, last, LeagueScope::oneLeague("0101"))),
            (std::vector<std::string>{"e1", "e1 late"}));
  // My leagues: England 1 flagged, England 2 and Germany 1 not; Italy has
  // no entry and stays.
  EXPECT_EQ(names(datedGames(fx.index, fx.matches(), first, last, LeagueScope::myLeagues("01T1" "0102" "0201", 3))),
            (std::vector<std::string>{"e1", "e1 late", "it1"}));
  EXPECT_TRUE(datedGames(fx.index, fx.matches(), last, first, LeagueScope::allLeagues()).empty());
  EXPECT_EQ(names(datedGames(fx.index, fx.matches(), first, first, LeagueScope::allLeagues())),
            (std::vector<std::string>{"e1", "e1 late"}));

  // Every game tested shows its caption, kept or not.
  const std::vector<int> games = datedGames(fx.index, fx.matches(), first, last, LeagueScope::allLeagues());
  const std::vector<StreakCondition> c = myFiltersConditions({});
  EXPECT_TRUE(filterGames(fx.index, fx.matches(), games, c, fx.progress).empty());
  std::vector<std::string> shown = fx.progress.texts;
  EXPECT_EQ(shown, (std::vector<std::string>{"Processing game no 1 out of 5", "Processing game no 2 out of 5",
                                             "Processing game no 3 out of 5", "Processing game no 4 out of 5",
                                             "Processing game no 5 out of 5"}));
}

TEST(StreakExport, TheTwoSetsOnTheWorkedExamples) {
  struct Golden {
    Case c;
    bool example;  // what the second set says of the same history
  };
  const Golden cases[] = {
      {{"home 1: 1-1, 2-1, 1-1 at home, 7 goals of both sides, 4 own", 0,
        {{3, true, 1, 1}, {10, true, 2, 1}, {17, true, 1, 1}}, false}, true},
      {{"home 1: two home games of 4 own goals each", 0, {{3, true, 4, 0}, {10, true, 4, 0}}, true}, true},
      {{"home 1: 3, 2, 1 own goals and nothing conceded", 0, {{3, true, 3, 0}, {10, true, 2, 0}, {17, true, 1, 0}},
        false}, false},
      {{"home 2: three overs, two of them away", 1, {{3, false, 2, 1}, {10, true, 2, 1}, {17, false, 0, 3}}, false},
       true},
      {{"home 3: a 0-0 in the home team's away game", 2, {{3, true, 1, 0}, {10, false, 0, 0}}, false}, false},
      {{"away 2: a last away game of 1-0", 4, {{3, false, 1, 0}}, false}, false},
      {{"away 2: a last away game of 1-1", 4, {{3, false, 1, 1}}, true}, true},
      {{"away 2: the latest game, at home, was 2-0", 4, {{2, true, 2, 0}, {3, false, 1, 0}}, false}, true},
      {{"away 3: goals scored while playing at home count", 5, {{3, true, 1, 0}, {10, true, 2, 2}, {17, false, 0, 1}},
        false}, true},
      {{"away 3: the opponent's goals never count", 5, {{3, true, 0, 1}, {10, false, 0, 2}, {17, false, 1, 0}}, false},
       false},
      {{"away 4: overs at any venue", 6, {{3, true, 3, 0}, {10, true, 2, 2}, {17, false, 0, 0}}, false}, true},
  };
  for (const Golden& g : cases) {
    SCOPED_TRACE(g.c.name);
    EXPECT_EQ(run(g.c, {}, Set::Standard), g.c.passes);
    EXPECT_EQ(run(g.c, {}, Set::Example), g.example);
  }
}

TEST(StreakExport, TheExampleSetAtZeroAndOnUnplayedGames) {
  MyFiltersSettings s;
  s.home1games = 0;
  s.home1goals = 0;
  EXPECT_FALSE(run({"", 0, {{3, true, 3, 0}}, false}, s, Set::Example));
  s = {};
  s.away2goals = 0;
  // A bound at 0 is met by one earlier game; a postponed one is no game.
  EXPECT_TRUE(run({"", 4, {{3, true, 0, 0}}, true}, s, Set::Example));
  EXPECT_FALSE(run({"", 4, {{3, true, 0, 0, 'P'}}, false}, s, Set::Example));
  // A postponed 0-0 the day before never fails "No 0-0".
  EXPECT_TRUE(run({"", 7, {{1, true, 0, 0, 'P'}, {3, false, 1, 0}}, true}, {}, Set::Example));
}

// Two candidates a week apart; team 01001's history before them lets
// every condition pass at start values when every bound is 0 and every
// window 1.
TEST(StreakExport, TheRunTakesTheRangesGamesInTheScope) {
  Fixture fx;
  MyFiltersSettings s{0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1};
  // Earlier games of both teams, a cup game among them.
  fx.game({"h past", "0101", "24", "2024-01-20", "01001", "01009", 2, 1});
  fx.game({"a past", "0101", "24", "2024-01-21", "01008", "01002", 1, 2});
  fx.game({"cup", "9001", "24", "2024-02-03", "01002", "02001", 3, 1});
  fx.game({"cand 1", "0101", "24", "2024-02-03", "01001", "01002", 0, 0, 'S'});
  fx.game({"de", "0201", "24", "2024-02-04", "01001", "01002", 0, 0, 'S'});
  fx.game({"cand 2", "0101", "24", "2024-02-10", "01001", "01002", 0, 0, 'S'});
  auto names = [&](const std::vector<int>& rows) {
    std::vector<std::string> out;
    for (int r : rows) out.push_back(fx.labelOf(r));
    return out;
  };
  const Date first = Date::fromYmd(2024, 2, 1), last = Date::fromYmd(2024, 2, 28);
  for (Set set : {Set::Standard, Set::Example}) {
    const std::vector<StreakCondition> c = set == Set::Standard ? myFiltersConditions(s) : exampleStreakConditions(s);
    // The cup game counts among 01002's earlier games (its latest one
    // before "cand 2") but is never a candidate itself.
    EXPECT_EQ(names(streakExportGames(fx.index, fx.matches(), first, last, LeagueScope::allLeagues(), c, fx.progress)),
              (std::vector<std::string>{"cand 1", "de", "cand 2"}));
    EXPECT_EQ(names(streakExportGames(fx.index, fx.matches(), first, last, LeagueScope::oneLeague("0201"), c,
                                      fx.progress)),
              (std::vector<std::string>{"de"}));
    // My leagues with nothing ticked: both leagues named, neither flagged.
    EXPECT_TRUE(streakExportGames(fx.index, fx.matches(), first, last, LeagueScope::myLeagues("0101" "0201", 2), c,
                                  fx.progress)
                    .empty());
    // A reversed range lists nothing.
    EXPECT_TRUE(
        streakExportGames(fx.index, fx.matches(), last, first, LeagueScope::allLeagues(), c, fx.progress).empty());
  }
}

}  // namespace
}  // namespace zelkor::privatescreens
