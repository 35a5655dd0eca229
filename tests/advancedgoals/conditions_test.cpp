// The pass of a run over small fixtures: the initial state and the goal
// conditions, the result, odds and statistics conditions and their
// combination, the goal-minute lists, "Last games 2", the counts and the
// captions.

#include <gtest/gtest.h>

#include "advancedgoals/engine.h"
#include "platform/failure.h"
#include "football/instate.h"
#include "runfixture.h"

namespace zelkor::advancedgoals::testing {
namespace {

using GC = GoalConditionOptions;

// Both ends of the window belong to it, as the rows with 10-10 and 30-30 show. Without a team or
// role argument a goal of either side counts.
GC between(int a, int b, GC::Team team = GC::Team::Either, GC::Role role = GC::Role::Either) {
  return goalBetween(a, b, team, role);
}
// Starts from a full 1-90 condition, so the fields not set here keep what goalBetween gives them,
// then switches the kind of window. The two bounds are minutes counted from the previous
// condition's goal: after(1, 5) following a goal at 20 takes 24 and refuses 26. On the first page
// the count runs from kick-off, so a goal at 3 holds.
GC after(int a, int b, GC::Team team = GC::Team::Either) {
  GC c = between(1, 90, team);
  c.window = GC::Window::After;
  c.after1 = a;
  c.after2 = b;
  return c;
}

// The goal conditions' edge cases: one game each, the flags of its row
// when it is kept.
TEST(AgsGoalConditions, EdgeCases) {
  // cs0 and cg are compared when kept is true; a refused game has no row to read, so their zeros
  // say nothing there. Page indexes count from 0, while the columns cg1 to cg5 count from 1.
  struct Case {
    const char* name;
    G game;
    const char* initial;  // caption; nullptr "0-0"
    int minute;
    std::vector<std::pair<int, GC>> pages;  // page index 0-4 and its condition
    bool kept;
    int cs0;
    std::array<int, 5> cg;
  };
  G only20;
  only20.homeGoals = {20};
  G at40;
  at40.homeGoals = {20, 40};
  G both10;
  both10.homeGoals = {10};
  both10.awayGoals = {10};
  // Both goals at 10 serve one condition, because the search for the next one goes on after that
  // minute. Condition 2 can therefore take 30 but not the second goal at 10.
  G d10;
  d10.homeGoals = {10, 10, 30};
  G fav185;
  fav185.homeGoals = {5};
  fav185.h = 1.85;
  fav185.a = 4.0;
  // Both prices lie above the 1.90 limit, so the game has no favourite and hence no underdog
  // either.
  G fav210;
  fav210.homeGoals = {5};
  fav210.h = 2.10;
  fav210.a = 3.5;
  // The away price of 1.80 makes the away side the favourite, which turns the home side, the
  // scorer at 5, into the underdog at an unchanged 2.10.
  G fav210u;
  fav210u = fav210;
  fav210u.a = 1.80;
  // A price of 0 means no price. Compared as a plain number it would lie below 1.90 and make the
  // home scorer a favourite, so the zero has to be ruled out first.
  G unpriced;
  unpriced.homeGoals = {5};
  unpriced.h = 0;
  unpriced.a = 1.5;
  G second24;
  second24.homeGoals = {20};
  second24.awayGoals = {24};
  G second26;
  second26.homeGoals = {20, 26};
  // Condition 3 counts from the goal that condition 2 took: 23 is 3 minutes after 20 and holds for
  // 1-5, although it is 13 minutes after the first goal.
  G third;
  third.homeGoals = {10, 20, 23};
  G early;
  early.awayGoals = {3};
  G none;

  // A kept game that starts at minute 0 has cs0 at 0, since the initial state is not tested there;
  // a kept game in state 1-0 at 30 has it at 1. A condition with none set before it searches from
  // kick-off whatever the initial minute: condition 2 alone takes the goal at 20 though the state
  // is read at 30.
  const std::vector<Case> cases = {
      {"0-0 at minute 0: no test", only20, nullptr, 0, {}, true, 0, {}},
      {"1-0 at 30 with a goal at 20", only20, "1-0", 30, {}, true, 1, {}},
      {"1-0 at 30 without", none, "1-0", 30, {}, false, 0, {}},
      {"after 30, 31-45: only goal at 20 fails", only20, "1-0", 30, {{0, between(31, 45)}}, false, 0, {}},
      {"after 30, 31-45: next goal at 40 holds", at40, "1-0", 30, {{0, between(31, 45)}}, true, 1, {1, 0, 0, 0, 0}},
      {"both sides at 10: H or A", both10, nullptr, 0, {{0, between(10, 10)}}, true, 0, {1, 0, 0, 0, 0}},
      {"both sides at 10: H", both10, nullptr, 0, {{0, between(10, 10, GC::Team::Home)}}, true, 0, {1, 0, 0, 0, 0}},
      {"both sides at 10: A", both10, nullptr, 0, {{0, between(10, 10, GC::Team::Away)}}, true, 0, {1, 0, 0, 0, 0}},
      {"both sides at 10: no second goal", both10, nullptr, 0, {{0, between(10, 10)}, {1, between(1, 90)}}, false, 0, {}},
      {"a D at 10: the second goal at 30", d10, nullptr, 0, {{0, between(10, 10)}, {1, between(30, 30)}}, true, 0,
       {1, 1, 0, 0, 0}},
      {"a D at 10 is one goal minute", d10, nullptr, 0, {{0, between(10, 10)}, {1, between(10, 10)}}, false, 0, {}},
      {"1.85 against 1.90 is Fav", fav185, nullptr, 0, {{0, between(1, 90, GC::Team::Either, GC::Role::Favourite)}},
       true, 0, {1, 0, 0, 0, 0}},
      {"2.10 is no Fav", fav210, nullptr, 0, {{0, between(1, 90, GC::Team::Either, GC::Role::Favourite)}}, false, 0, {}},
      {"2.10 is Udog when the away side is at most 1.90", fav210u, nullptr, 0,
       {{0, between(1, 90, GC::Team::Either, GC::Role::Underdog)}}, true, 0, {1, 0, 0, 0, 0}},
      {"2.10 is no Udog when neither side is a favourite", fav210, nullptr, 0,
       {{0, between(1, 90, GC::Team::Either, GC::Role::Underdog)}}, false, 0, {}},
      {"no price is no favourite", unpriced, nullptr, 0,
       {{0, between(1, 90, GC::Team::Either, GC::Role::Favourite)}}, false, 0, {}},
      {"after 1-5 following a goal at 20: 24 holds", second24, nullptr, 0, {{0, between(1, 90)}, {1, after(1, 5)}},
       true, 0, {1, 1, 0, 0, 0}},
      {"after 1-5 following a goal at 20: 26 fails", second26, nullptr, 0, {{0, between(1, 90)}, {1, after(1, 5)}},
       false, 0, {}},
      {"condition 3 after the second goal", third, nullptr, 0,
       {{0, between(1, 90)}, {1, between(1, 90)}, {2, after(1, 5)}}, true, 0, {1, 1, 1, 0, 0}},
      {"condition 1 after 1-5 from kick-off", early, nullptr, 0, {{0, after(1, 5)}}, true, 0, {1, 0, 0, 0, 0}},
      {"condition 2 alone searches from kick-off", only20, "1-0", 30, {{1, between(20, 20)}}, true, 1, {0, 1, 0, 0, 0}},
      {"no goal after P fails", only20, nullptr, 0, {{0, between(1, 90)}, {1, between(1, 90)}}, false, 0, {}},
      {"a window 40-20 holds for no game", at40, nullptr, 0, {{0, between(40, 20)}}, false, 0, {}},
  };
  // A new fixture for each row keeps one case's game and options out of the next. A failed ASSERT
  // leaves the whole test function, so the rows after it do not run.
  for (const Case& c : cases) {
    RunFixture f;
    f.game(c.game);
    if (c.initial) {
      f.run.initialPosition = initialStatePosition(c.initial);
      ASSERT_GT(f.run.initialPosition, 0) << c.initial;
    }
    f.run.initialMinute = c.minute;
    for (const auto& [page, gc] : c.pages) f.run.goals[size_t(page)] = gc;
    const AgsRunResult r = f.calculate();
    ASSERT_TRUE(r.ran) << c.name;
    ASSERT_EQ(f.games().count(), c.kept ? 1 : 0) << c.name;
    if (!c.kept) continue;
    EXPECT_EQ(f.num(1, "cs0"), c.cs0) << c.name;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(f.num(1, ("cg" + std::to_string(k + 1)).c_str()), c.cg[size_t(k)]) << c.name;
  }
}

// Looks the condition up by its caption, so the tests do not depend on its place in the list.
ResultConditionOptions condition(const char* caption, int start = 1, int end = 90, bool anytime = false) {
  return resultCondition(resultConditionPosition(caption), start, end, anytime);
}

// Every row of the combination table, over four games: c1 "Home team
// leads" holds for games 1 and 2, c2 "GG" for games 2 and 3, o1 (home
// price 1.50-2.00) for games 1 and 3, s1 for games 1, 2 and 4.
TEST(AgsResultConditions, Combinations) {
  // The games take the record numbers 1 to 4 in the order they are added, and the kept lists use
  // these numbers. The corner differences are 4, 4, 0 and 4, so 3 to 10 leaves out game 3; the
  // home prices 1.80, 2.50, 1.60 and 3.00 put games 1 and 3 within 1.50-2.00.
  auto setUp = [](RunFixture& f) {
    G g1;
    g1.homeGoals = {10};
    g1.h = 1.80;
    g1.numbers = {{"corh", 5}, {"cora", 1}};
    G g2;
    g2.homeGoals = {10, 20};
    g2.awayGoals = {30};
    g2.h = 2.50;
    g2.numbers = {{"corh", 5}, {"cora", 1}};
    G g3;
    g3.homeGoals = {10};
    g3.awayGoals = {30};
    g3.h = 1.60;
    g3.numbers = {{"corh", 1}, {"cora", 1}};
    G g4;
    g4.h = 3.0;
    g4.numbers = {{"corh", 4}, {"cora", 0}};
    for (const G& g : {g1, g2, g3, g4}) f.game(g);
  };
  // The four flags say which filters the loop sets, not what they evaluate to. A custom text may
  // name a token whose filter is unset, as the last row does with s1.
  struct Case {
    const char* name;
    Combination mode;
    OddsJoin join;
    bool c1, c2, o1, s1;
    std::string custom;
    std::vector<int> kept;  // game numbers
  };
  // With all four under OR/Or, c1 or c2 gives games 1, 2 and 3, o1 reduces them to 1 and 3, and s1
  // leaves 1. The row with !s1 is joined with Or so that the pass itself tests s1: game 3 must
  // still be among the games to be kept for failing it.
  const std::vector<Case> cases = {
      {"AND, nothing selected", Combination::And, OddsJoin::And, false, false, false, false, "", {1, 2, 3, 4}},
      {"OR/And, nothing selected keeps none", Combination::Or, OddsJoin::And, false, false, false, false, "", {}},
      {"OR/Or, nothing selected keeps none", Combination::Or, OddsJoin::Or, false, false, false, false, "", {}},
      {"AND/And c1 c2", Combination::And, OddsJoin::And, true, true, false, false, "", {2}},
      {"AND/And c1 o1", Combination::And, OddsJoin::And, true, false, true, false, "", {1}},
      {"AND/Or c1 o1", Combination::And, OddsJoin::Or, true, false, true, false, "", {1}},
      {"Min&Goals is AND", Combination::MinAndGoals, OddsJoin::And, true, true, false, false, "", {2}},
      {"OR/And c1 c2", Combination::Or, OddsJoin::And, true, true, false, false, "", {1, 2, 3}},
      {"OR/And c1 c2 o1", Combination::Or, OddsJoin::And, true, true, true, false, "", {1, 3}},
      {"OR/And c1 c2 s1", Combination::Or, OddsJoin::And, true, true, false, true, "", {1, 2}},
      {"OR/Or c1 c2 o1 s1: a condition, an odds filter and every s", Combination::Or, OddsJoin::Or, true, true, true,
       true, "", {1}},
      {"Custom (c1 OR c2) AND !s1", Combination::Custom, OddsJoin::Or, true, true, false, true,
       "(c1 OR c2) AND !s1", {3}},
      {"Custom !c1 AND c1", Combination::Custom, OddsJoin::And, true, false, false, false, "!c1 AND c1", {}},
      {"Custom c1 OR !c1", Combination::Custom, OddsJoin::And, true, false, false, false, "c1 OR !c1", {1, 2, 3, 4}},
      {"Custom s1 with no filter: s1 true", Combination::Custom, OddsJoin::And, false, false, false, false, "s1",
       {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    RunFixture f;
    setUp(f);
    f.options.oddsJoin = c.join;
    f.run.combination = c.mode;
    if (c.c1) f.run.results[0] = condition("H leads", 1, 90);
    if (c.c2) f.run.results[1] = condition("GG", 1, 90);
    f.options.odds[0] = c.o1 ? PriceFilter{2, 1.5, 2.0} : PriceFilter{};
    // The base set under "Or" keeps the games of an active odds filter;
    // the statistics filter (FT corners difference 3 to 10) is tested by
    // the pass only under "Or".
    if (c.s1) f.options.statistics[0] = {14, 3, 10};
    if (!c.custom.empty()) f.run.customText = c.custom;
    const AgsRunResult r = f.calculate();
    ASSERT_TRUE(r.ran) << c.name;
    // Vectors compare element by element, so the order of the rows is checked along with the
    // numbers.
    std::vector<int> kept;
    for (int row = 1; row <= f.games().recordCount(); ++row) kept.push_back(int(f.num(row, "recsource")));
    EXPECT_EQ(kept, c.kept) << c.name;
  }
}

TEST(AgsResultConditions, FlagsListsAndCounters) {
  RunFixture f;
  G a;  // D in minute 7, away 12
  a.homeGoals = {7, 7, 40};
  a.awayGoals = {12};
  a.place1 = "3";
  a.place1a = "2";
  a.place2 = "12";
  a.place2d = "7";
  G b;  // four merged goals then a home D: gt5 takes it, the second has no slot
  // Merged by minute the goals are 5, 10, 15, 20, 20, 30: gt4 and gt5 take the two at 20, and the
  // goal at 30 comes after both.
  b.homeGoals = {5, 20, 20, 30};
  b.awayGoals = {10, 15};
  b.place2 = "9";  // no home places, no away-table place
  G c;  // no goal
  G d;  // home win 1-0, fails c3
  d.homeGoals = {60};
  for (const G& g : {a, b, c, d}) f.game(g);
  f.run.results[0] = condition("Any score");
  // The second condition stays unset between two set ones, which the flags and counters below
  // depend on. Over 0.5 up to minute 45 refuses the goalless game and the one whose goal falls at
  // 60.
  f.run.results[2] = condition("Over 0.5", 1, 45);
  f.run.combination = Combination::And;
  const AgsRunResult r = f.calculate();
  ASSERT_TRUE(r.ran);
  ASSERT_EQ(f.games().count(), 2);  // a and b: goals in the first half
  EXPECT_EQ(f.str(1, "goalsh"), "07,07,40");
  EXPECT_EQ(f.str(1, "goalsa"), "12");
  EXPECT_EQ(f.str(1, "goalsha"), "H07,H07,A12,H40");
  EXPECT_EQ(f.num(1, "gh1"), 7);
  EXPECT_EQ(f.num(1, "gh2"), 7);
  EXPECT_EQ(f.num(1, "gh3"), 40);
  // gt numbers the goals of both sides merged by minute, here 7, 7, 12, 40, while gh numbers the
  // home goals alone. The third is therefore 12 in one and 40 in the other.
  EXPECT_EQ(f.num(1, "gt3"), 12);
  EXPECT_EQ(f.str(1, "place1"), "3 (2)");
  EXPECT_EQ(f.str(1, "place2"), "12 (7)");
  // A missing place gives an empty text without brackets, and a place without its second value is
  // shown bare.
  EXPECT_EQ(f.str(2, "place1"), "");
  EXPECT_EQ(f.str(2, "place2"), "9");
  EXPECT_EQ(f.str(2, "goalsha"), "H05,A10,A15,H20,H20,H30");
  EXPECT_EQ(f.num(2, "gt4"), 20);
  EXPECT_EQ(f.num(2, "gt5"), 20);
  // A slot beyond the side's last goal reads 0.
  EXPECT_EQ(f.num(2, "gh5"), 0);  // home: 5, 20, 20, 30
  EXPECT_EQ(f.num(2, "gh4"), 30);
  EXPECT_EQ(f.num(1, "cc1"), 1);
  // An unset result condition is flagged 0 and does not refuse the game under AND, whereas the
  // unset odds and statistics filters below are flagged 1.
  EXPECT_EQ(f.num(1, "cc2"), 0);
  EXPECT_EQ(f.num(1, "cc3"), 1);
  EXPECT_EQ(f.num(1, "co1"), 1);
  EXPECT_EQ(f.num(1, "cs3"), 1);
  EXPECT_EQ(f.str(1, "result"), "3-1 (0-0)");  // the fixture stores no half-time score

  EXPECT_EQ(r.counts.searched, 4);
  EXPECT_EQ(r.counts.inInitialState, 4);
  EXPECT_EQ(r.counts.afterGoals, 4);
  // Two of the four games pass the results filter, and no earlier step removed a game, so both
  // percentages in the label are 50.
  EXPECT_EQ(r.counts.afterResults, 2);
  EXPECT_EQ(r.lbltotalgames,
            "Games searched: 4 ; In initial state: 4 (100.00%) ; After applied goals filter: 4 (100.00% ) ;  After "
            "applied results filter: 2 ( 50.00% out of games searched and  50.00% out of goals filtered)");
  EXPECT_EQ(r.lblt0, "Total games:      4");
  EXPECT_EQ(r.lblcond[0], "     4");
  // Here index 1 belongs to condition 1, which holds for all four games, and index 3 to condition
  // 3, which holds for two. The cumulative labels start one lower: their index 0 is condition 1.
  EXPECT_EQ(r.lblcond[1], "     4");
  EXPECT_EQ(r.lblcond[2], "     0");
  EXPECT_EQ(r.lblcond[3], "     2");
  EXPECT_EQ(r.lblcondt[0], "     4");
  EXPECT_EQ(r.lblcondt[1], "     0");  // 2 unticked: every later cumulative counter is 0
  EXPECT_EQ(r.lblcondt[2], "     0");

  // The letters left out, the first entry only.
  f.run.onlyMinutes = true;
  f.run.onlyFirst = true;
  f.calculate();
  EXPECT_EQ(f.str(1, "goalsha"), "07");
  // The switch for the first entry stays on from the run before, so the letter returns but the
  // list still ends after one goal.
  f.run.onlyMinutes = false;
  f.calculate();
  EXPECT_EQ(f.str(1, "goalsha"), "H07");
}

TEST(AgsResultConditions, OneTeamPrices) {
  RunFixture f;
  // For a single chosen team the filter reads that team's own price, wherever it plays. Here 2.20
  // lies outside 1.50-2.00; in the away game 1.80 lies inside, although the home price of 2.60
  // would not.
  G home;  // the team at home, its price 2.20
  home.home = "01009";
  home.h = 2.20;
  home.a = 1.80;
  G away;  // the team away, its price cotad 1.80
  away.away = "01009";
  away.h = 2.60;
  away.a = 1.80;
  f.game(home);
  f.game(away);
  f.options.elo = EloFilter::Teams;
  f.options.homeTeam = f.options.awayTeam = "01009";
  f.options.oddsJoin = OddsJoin::Or;  // the pass alone tests o1
  f.options.odds[0] = {2, 1.50, 2.00};
  f.options.odds[1] = {3, 1.00, 30.0};  // keeps both in the base set
  f.calculate();
  ASSERT_EQ(f.games().count(), 2);
  EXPECT_EQ(f.num(1, "co1"), 0);
  EXPECT_EQ(f.num(2, "co1"), 1);
}

TEST(AgsResultConditions, LastGames2) {
  RunFixture f;
  for (int i = 0; i < 20; ++i) {
    G g;
    g.home = "01009";
    g.date = "2024-01-" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
    // The remainders 0, 1 and 2 occur four times each over twenty games, which gives the 12.
    if (i % 5 < 3) g.homeGoals = {10};  // 12 of them lead
    f.game(g);
  }
  G sameDay;  // a second game on the newest day: the later record first
  sameDay.home = "01009";
  sameDay.date = "2024-01-20";
  sameDay.homeGoals = {30};
  const int later = f.game(sameDay);
  f.options.elo = EloFilter::Teams;
  f.options.homeTeam = "01009";
  f.options.lastGamesType = LastGames::AfterConditions;
  f.run.results[0] = condition("H leads");
  f.options.lastGames = 20;
  AgsRunResult r = f.calculate();
  // The cut comes after the conditions: 12 leading games and the extra one make 13, fewer than 20.
  // Cutting the 21 games to the newest 20 first would lose the leading game of 1 January and leave
  // 12.
  EXPECT_EQ(f.games().count(), 13);
  EXPECT_EQ(r.counts.afterResults, 13);
  f.options.lastGames = 5;
  r = f.calculate();
  ASSERT_EQ(f.games().count(), 5);
  EXPECT_EQ(f.num(1, "recsource"), later);
  EXPECT_EQ(f.str(1, "datamecic"), "20/01/24");
  EXPECT_EQ(r.counts.holdsThrough[0], 5);  // the rows left after the cut
  // This counter is taken before the cut, so it still shows the thirteen games that met the
  // condition.
  EXPECT_EQ(r.counts.holds[0], 13);
}

TEST(AgsResultConditions, CaptionsAndSelectedPart) {
  // The percentage is cut off, not rounded: 7 of 250 is 2.8 and shows as 2.
  EXPECT_EQ(gameCaption(7, 250), "Processing.... game no.       7  (  2%)");
  EXPECT_EQ(gameCaption(250, 250), "Processing.... game no.     250  (100%)");

  RunFixture f;
  G a;  // c1 only
  a.homeGoals = {10};
  G b;  // c2 only
  b.awayGoals = {10};
  f.game(a);
  f.game(b);
  f.run.results[0] = condition("H leads");
  f.run.results[1] = condition("A leads");
  f.run.combination = Combination::Custom;
  f.run.customText = "c1 OR c2";
  std::vector<std::string> shown;
  // Each caption is copied into a string, because the view need not stay valid once the call
  // returns.
  f.host.waitCaption = [&](std::string_view s) { shown.emplace_back(s); };
  // The selected part is evaluated in place of the whole text, so the game that meets c1 alone
  // drops out.
  f.state.vptxtselected = "c2";
  f.calculate();
  ASSERT_EQ(f.games().count(), 1);
  EXPECT_EQ(f.num(1, "recsource"), 2);
  EXPECT_EQ(shown.back(), "Processing.... game no.       2  (100%)");
  // This selection is not a complete expression, and the whole text is used instead: both games
  // return.
  f.state.vptxtselected = "c1 OR";
  f.calculate();
  EXPECT_EQ(f.games().count(), 2);

  // A faulty text refuses the run, in the compiler's words, as a refusal
  // of input (never a fault for the error handler); the last results stay.
  f.run.customText = "c1 OR C2";
  // The tokens are case-sensitive, and positions count from 1: the C of C2 is the seventh
  // character of the text.
  try {
    f.calculate();
    FAIL() << "the faulty text ran";
  } catch (const Failure& e) {
    EXPECT_TRUE(e.isRefusal());
    EXPECT_EQ(e.message(), "Unknown word 'C2' at position 7");
  }
  EXPECT_EQ(f.games().count(), 2);
}

TEST(AgsResultConditions, LeagueCaptionAndWorkingColumns) {
  RunFixture f;
  f.league("9001", "Europe", "Champions Cup");
  G cup;
  cup.league = "9001";
  cup.eloHome = 1600;
  cup.eloAway = 1550;
  cup.homeGoals = {12};
  f.game(cup);
  f.options.source = 1;  // all leagues
  f.calculate();
  ASSERT_EQ(f.games().count(), 1);
  EXPECT_EQ(f.str(1, "league"), "N/A");
  EXPECT_EQ(f.str(1, "codsteag"), "90");
  // The difference is home minus away, 1600 - 1550.
  EXPECT_EQ(f.num(1, "elodiff"), 50);
  EXPECT_EQ(f.str(1, "datamecic"), "01/03/24");
  EXPECT_EQ(f.str(1, "sequence"), "1");
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing
