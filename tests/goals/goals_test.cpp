/*
 * Checks the goals engine on a handful of hand-made games whose results can be worked out on
 * paper. A test adds teams and games through the fixture, where game() returns the record number,
 * then runs the engine and compares the chosen records, the label or single grid figures looked up
 * by row label and column. Games have to be added before the run that should see them, and the
 * grid keeps its contents and row order from one run to the next. Sorting, unit switch and
 * highlight work on that same grid, while the column and text helpers are tested without tables.
 */
#include <gtest/gtest.h>

#include "data/shippedtables.h"
#include "goalsfixture.h"

namespace zelkor::goals::testing {
namespace {

// ---- the selection ----

class GoalsSelection : public GoalsFixture {
 protected:
  // The ratings are the centres of the Elo windows: with the default 75 points each way, Alder's
  // runs from 1425 to 1575.
  GoalsSelection() {
    team("01001", "Alder", 1500);
    team("01002", "Birch", 1600);
    team("01003", "Cedar", 1400);
  }
};

// All four games are candidates, but a game whose goal strings disagree with its score is not
// selected, since its figures by minute could not be trusted to end at the result.
TEST_F(GoalsSelection, GoalStringsMustAddUpToTheScore) {
  game({.homeGoals = {10, 10}, .awayGoals = {}});                     // "D" counts two: 2-0
  game({.homeGoals = {}, .awayGoals = {}});                           // all "0" at 0-0
  game({.homeGoals = {}, .awayGoals = {}, .scoreHome = 1, .scoreAway = 0});  // no minutes for a goal
  game({.homeGoals = {5}, .awayGoals = {}, .scoreHome = 2, .scoreAway = 0}); // one goal short
  const GoalsRun r = run();
  EXPECT_EQ(r.candidates, 4);
  EXPECT_EQ(r.selected, 2);
  EXPECT_EQ(r.games, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.label, "Total number of games with complete data:    2/   4");
}

// Each game differs from the others in one respect: who plays at home, the league, or the home
// rating. A wrong branch in the selection therefore shows up as one record too many or too few.
TEST_F(GoalsSelection, TheTeamTableTakesTheRightGames) {
  team("90001", "Cup side", 1500);
  const int ab = game({.home = "01001", .away = "01002"});
  const int ba = game({.home = "01002", .away = "01001"});
  const int ac = game({.home = "01001", .away = "01003"});
  const int cb = game({.home = "01003", .away = "01002"});
  const int cupA = game({.league = "9001", .home = "01001", .away = "90001"});
  const int cupAway = game({.league = "9001", .home = "90001", .away = "01001"});
  const int farElo = game({.home = "01001", .away = "01002", .eloHome = 1700});
  struct Case {
    const char* name;
    std::string home, away;
    bool homeSel, awaySel;
    std::vector<int> games;
  };
  // cupA is in league 9001 and enters only where Alder is selected at home, because a selected
  // team replaces the league test. cupAway needs the same team on both sides, which accepts it at
  // home or away. farElo, rated 1700, drops out wherever Alder's window is applied to the home
  // rating.
  const std::vector<Case> cases = {
      {"none none", "", "", false, false, {ab, ba, ac, cb, farElo}},
      // Alder's window 1425-1575 tested on the home side's rating.
      {"home any", "01001", "", false, false, {ab, ba, ac, cb}},
      {"home selected", "01001", "", true, false, {ab, ac, cupA}},
      {"away any", "", "01002", false, false, {ab, ba, ac, cb, farElo}},
      {"away selected", "", "01002", false, true, {ab, cb, farElo}},
      {"both any", "01001", "01002", false, false, {ab, ba, ac, cb}},
      {"home selected away any", "01001", "01002", true, false, {ab, ac, cupA}},
      {"home any away selected", "01001", "01002", false, true, {ab, cb}},
      {"both selected", "01001", "01002", true, true, {ab}},
      {"the same team", "01001", "01001", true, true, {ab, ba, ac, cupA, cupAway}},
  };
  for (const Case& c : cases) {
    GoalsOptions o;
    o.homeTeam = c.home;
    o.awayTeam = c.away;
    o.homeSelected = c.homeSel;
    o.awaySelected = c.awaySel;
    if (c.away == "01002") o.eloAwayPlus = o.eloAwayMinus = 150;  // Birch 1450-1750
    EXPECT_EQ(run(o).games, c.games) << c.name;
  }
}

// The team is named but not selected, so only the league and the home rating decide. 1425 and 1575
// are exactly 75 from Alder's 1500 and stay in; 1424 is one point too low.
TEST_F(GoalsSelection, TheEloWindowsAreInclusive) {
  const int low = game({.eloHome = 1425});
  const int high = game({.eloHome = 1575});
  game({.eloHome = 1424});
  GoalsOptions o;
  o.homeTeam = "01001";
  EXPECT_EQ(run(o).games, (std::vector<int>{low, high}));
}

TEST_F(GoalsSelection, SeasonRanges) {
  const int s20 = game({.season = "20"});
  const int s21 = game({.season = "21"});
  const int s25 = game({.season = "25"});
  const int s1 = game({.season = "1"});
  const int s2 = game({.season = "2"});
  const int norway21 = game({.league = "1401", .season = "21"});
  const int norway22 = game({.league = "1401", .season = "22"});
  const int norway26 = game({.league = "1401", .season = "26"});
  // In the current season but not in state "J", so no range may take it.
  game({.season = "25", .state = "S"});
  // Ranges above 1 keep seasons later than the current one minus (7 - range). For range 2 that is
  // 25 - 5 = 20 here, which shuts out s20, and 26 - 5 = 21 in the calendar-year league, which
  // shuts out norway21.
  GoalsOptions o;
  o.range = 2;  // Last 5 seasons: 21 to 25
  EXPECT_EQ(run(o).games, (std::vector<int>{s21, s25}));
  o.range = 1;  // All seasons: 2 and up
  EXPECT_EQ(run(o).games, (std::vector<int>{s20, s21, s25, s2}));
  o.range = 6;
  EXPECT_EQ(run(o).games, (std::vector<int>{s25}));
  o.league = 3;  // a calendar-year league: its current season is 26
  o.range = 2;
  EXPECT_EQ(run(o).games, (std::vector<int>{norway22, norway26}));
  (void)s1;
  (void)norway21;
}

TEST_F(GoalsSelection, GoalCountAndOddsFilters) {
  const int a = game({.homeGoals = {10}, .awayGoals = {20, 30}, .cotaa = 2.5, .cotao1 = 1.2});
  const int b = game({.homeGoals = {10, 11, 12}, .awayGoals = {}, .cotaa = 0, .cotao1 = 1.5});
  const int c = game({.homeGoals = {}, .awayGoals = {}, .cotaa = 1.8, .cotao1 = 0});
  GoalsOptions o;
  // Both ends count: a is 1-2 and b is 3-0, three goals each, while c has none.
  o.totalGoals = {true, 3, 3};
  EXPECT_EQ(run(o).games, (std::vector<int>{a, b}));
  o.totalGoals = {};
  // The two filters must hold together. a has its home goal but also two away goals, so only the
  // 3-0 is left.
  o.homeGoals = {true, 1, 9};
  o.awayGoals = {true, 0, 0};
  EXPECT_EQ(run(o).games, (std::vector<int>{b}));
  // Clears the goal filters, so that the odds alone decide from here on.
  o = {};
  // Market 11 reads cotao1. The prices 1.2 and 1.5 lie exactly on the bounds and are kept; c has 0
  // and is not.
  o.odds[1] = {11, 1.2, 1.5};  // O1.5 in the second filter
  EXPECT_EQ(run(o).games, (std::vector<int>{a, b}));
  o.odds[1] = {2, 1.0, 3.0};  // H: a price of 0 fails a lower bound above 0
  EXPECT_EQ(run(o).games, (std::vector<int>{a, c}));
  // With a lower bound of 0 the missing price of b passes as well.
  o.odds[1] = {2, 0.0, 3.0};
  EXPECT_EQ(run(o).games, (std::vector<int>{a, b, c}));
}

// The preset waits in the program state until a run takes it. That run writes the league and the
// teams into the options and sets the league code to "X", which marks the preset as used.
TEST_F(GoalsSelection, ThePresetIsTakenOnceAndFoundByCode) {
  // Two clubs of one name: the code picks the right one.
  team("01004", "Alder", 1450);
  // The ratings sit at the centre of each club's window, so that the team codes alone separate the
  // two games.
  game({.home = "01004", .away = "01002", .eloHome = 1450, .eloAway = 1600});
  game({.home = "01001", .away = "01002", .eloAway = 1600});
  ProgramState::Goals& g = ctx().state().goals;
  g.vpgoalsliga = "0101";
  g.vpgoalsteam1txt = "Alder";
  g.vpgoalsteam2txt = "Birch";
  g.vpgoalsteam1 = "01004";
  g.vpgoalsteam2 = "01002";
  GoalsOptions o;
  // Starts on another league, so that the 1 expected after the run can only come from the preset.
  o.league = 2;
  o.homeSelected = o.awaySelected = true;
  GoalsRun r = engine.run(ctx(), o, nullptr);
  EXPECT_TRUE(r.presetTaken);
  EXPECT_EQ(o.league, 1);
  EXPECT_EQ(o.homeTeam, "01004");
  EXPECT_EQ(o.awayTeam, "01002");
  EXPECT_EQ(r.games, (std::vector<int>{1}));
  EXPECT_EQ(g.vpgoalsliga, "X");
  // Consumed: the next run keeps the panel's choice.
  o.homeTeam = "01001";
  r = engine.run(ctx(), o, nullptr);
  EXPECT_FALSE(r.presetTaken);
  EXPECT_EQ(r.games, (std::vector<int>{2}));
  // Without codes the names serve, among the league country's teams.
  g.vpgoalsliga = "0101";
  // "00000" counts as no code, so the run has to find Birch by name.
  g.vpgoalsteam1 = "00000";
  g.vpgoalsteam1txt = "Birch";
  engine.run(ctx(), o, nullptr);
  EXPECT_EQ(o.homeTeam, "01002");
}

// The game would be selected in league 1, where the options end up. An empty result therefore
// shows that the run does not quietly count another league in place of the unknown one.
TEST_F(GoalsSelection, AnUnknownPresetLeagueSelectsNothing) {
  game({});
  ctx().state().goals.vpgoalsliga = "7701";
  GoalsOptions o;
  o.league = 2;
  const GoalsRun r = engine.run(ctx(), o, nullptr);
  EXPECT_EQ(o.league, 1);
  EXPECT_EQ(r.label, "Total number of games with complete data:    0/   0");
  EXPECT_EQ(r.end, GoalsRun::End::NoSelection);
}

// Unlike an unknown preset, a bad list position is reported to the user and the run goes on with
// the first league, so its game is counted.
TEST_F(GoalsSelection, ALeagueOutsideTheListTellsAndTakesTheFirst) {
  game({});
  GoalsOptions o;
  o.league = 99;
  const GoalsRun r = engine.run(ctx(), o, nullptr);
  EXPECT_TRUE(r.leagueReplaced);
  EXPECT_EQ(o.league, 1);
  EXPECT_EQ(prompter.toldLines(), (std::vector<std::string>{"Info: Please select another league."}));
  EXPECT_EQ(r.selected, 1);
}

// Four places are a minimum width. Longer counts push the text out instead of being cut.
TEST(GoalsSelectionText, CountsAreWideEnough) {
  EXPECT_EQ(goalsCount(7), "   7");
  EXPECT_EQ(goalsCount(12345), "12345");
  EXPECT_EQ(goalsCompleteLabel(12345, 20000), "Total number of games with complete data: 12345/20000");
}

TEST_F(GoalsSelection, TeamListsByDivisionOfTheCurrentSeason) {
  // The string holds one division per season. Index 24 is season 25, the current one, so Zeta
  // belongs to the second division now although its other seasons say the first.
  std::string second(30, '1');
  second[24] = '2';
  team("01009", "Zeta", 1234, second);
  team("02001", "Elsewhere", 1500);
  const auto items = goalsTeamList(teams(), "0101", ctx().state());
  // The line for any team plus Alder, Birch and Cedar. Zeta plays in another division and
  // Elsewhere has the code of another country.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].text, " Select / Any team");
  EXPECT_EQ(items[1].text, "Alder -- 1500");
  EXPECT_EQ(items[3], (GoalsTeamItem{"01003", "Cedar -- 1400"}));
  const auto second2 = goalsTeamList(teams(), "0102", ctx().state());
  ASSERT_EQ(second2.size(), 2u);
  EXPECT_EQ(second2[1].text, "Zeta -- 1234");
  EXPECT_EQ(goalsLeagueList(leagues())[0], "England-Premier");
}

// ---- the market table ----

class GoalsMarketTable : public GoalsFixture {};

// Neither game has a goal by minute 1, so a state test for a home lead would drop both. Selecting
// two proves that the state is not tested at all.
TEST_F(GoalsMarketTable, MinuteOneOrZeroKeepsEveryGame) {
  game({.homeGoals = {10}, .awayGoals = {}});
  game({.homeGoals = {}, .awayGoals = {30}});
  for (int minute : {0, 1}) {
    GoalsOptions o;
    o.minute = minute;
    o.state = 2;  // Home leads
    EXPECT_EQ(run(o).selected, 2) << minute;
  }
}

// The minute itself is included: the away goal in minute 60 already makes that game 0-1, while the
// goal in minute 70 still leaves its game at 0-0.
TEST_F(GoalsMarketTable, TheStateAtTheMinute) {
  const int goalless = game({.homeGoals = {70}, .awayGoals = {}});
  const int early = game({.homeGoals = {10}, .awayGoals = {}});
  const int at60 = game({.homeGoals = {}, .awayGoals = {60}});
  GoalsOptions o;
  o.minute = 60;
  o.state = 1;  // " Select" 0-0
  EXPECT_EQ(run(o).games, (std::vector<int>{goalless}));
  o.scoreAway = 1;
  EXPECT_EQ(run(o).games, (std::vector<int>{at60}));
  o.state = 2;  // Home leads: the score is not read
  EXPECT_EQ(run(o).games, (std::vector<int>{early}));
  o.state = 11;  // Over 0.5
  EXPECT_EQ(run(o).games, (std::vector<int>{early, at60}));
}

TEST_F(GoalsMarketTable, WideScoresCountInTheirLines) {
  game({.homeGoals = {10}, .awayGoals = {20, 21, 22, 23, 24}});       // 1-5 from minute 25
  game({.homeGoals = {1, 2, 3, 4}, .awayGoals = {5, 6, 7, 8, 9, 9}}); // 4-6 by minute 10
  game({.homeGoals = {1, 2, 3, 3, 4, 4, 5, 5}, .awayGoals = {}});     // 8-0 by minute 5
  GoalsOptions o;
  run(o);
  for (const char* line : {"Other", "Over 4.5"}) EXPECT_NEAR(figure(line, "ft"), 100, 1e-6) << line;
  // 1-5 and 4-6 are away wins, two games of three. Their margins of 4 and 2 fall in different
  // lines, so each of those has one game.
  EXPECT_NEAR(figure("Away", "ft"), 200.0 / 3, 1e-4);
  EXPECT_NEAR(figure("A +4g", "ft"), 100.0 / 3, 1e-4);
  EXPECT_NEAR(figure("A +2g", "ft"), 100.0 / 3, 1e-4);
  EXPECT_NEAR(figure("DC X2", "ft"), 200.0 / 3, 1e-4);
  EXPECT_NEAR(figure("DC 12", "ft"), 100, 1e-6);
  // Eight home goals: in no "H Sco" line.
  double hsco = 0;
  // Home goals of 1 and 4 have a line, 8 has none, so the lines add up to two thirds and not to
  // 100.
  for (int n = 0; n <= 6; ++n) hsco += figure("H Sco " + std::to_string(n), "ft");
  EXPECT_NEAR(hsco, 200.0 / 3, 1e-4);
  // The second game passes through 4-4 in minute 8, between the columns for 5 and 10, and stands
  // at 4-6 by minute 10.
  EXPECT_NEAR(figure("4 - 4", "m10"), 0, 1e-9);
  // Only the first game is still without a goal at minute 5; its first comes in minute 10.
  EXPECT_NEAR(figure("0 - 0", "m05"), 100.0 / 3, 1e-4);
  EXPECT_EQ(figure("ft", "ft"), -1);  // no such row
}

TEST_F(GoalsMarketTable, OddsUnitGivesFairPrices) {
  game({.homeGoals = {10}, .awayGoals = {}});
  game({.homeGoals = {}, .awayGoals = {}});
  GoalsOptions o;
  o.unit = 2;
  run(o);
  EXPECT_NEAR(figure("Over 0.5", "m05"), 0, 1e-9);       // nobody has scored: 0 stays 0
  EXPECT_NEAR(figure("Under 0.5", "m05"), 1, 1e-9);      // 100 %
  EXPECT_NEAR(figure("Home", "ft"), 2, 1e-9);            // 50 %
}

TEST_F(GoalsMarketTable, AConfirmedEscStopsTheCount) {
  game({.homeGoals = {10}});
  // keepGoing() is false once the user has confirmed (or confirmations
  // are off): the run asks no second question.
  for (const bool stop : {true, false}) {
    // An answer is ready in case the run asks, so a question would be seen in the count of asked
    // lines and not as a missing answer.
    prompter.answers = {true};
    const size_t before = prompter.askedLines().size();
    progress.stopAt = stop ? 1 : 0;
    progress.passes = 0;
    const GoalsRun r = run();
    // Reset before the checks, so that the stop does not carry over into the next pass of the
    // loop.
    progress.stopAt = 0;
    EXPECT_EQ(prompter.askedLines().size(), before);
    if (stop) {
      EXPECT_EQ(r.end, GoalsRun::End::Stopped);
      EXPECT_EQ(r.label, "Total number of games: Unknown");
      EXPECT_EQ(figure("Home", "ft"), 0);
    } else {
      EXPECT_EQ(r.end, GoalsRun::End::Counted);
      EXPECT_NEAR(figure("Home", "ft"), 100, 1e-9);
    }
  }
}

// Progress is measured in candidates, not in selected games. The second of three is filtered out,
// so the steps go from 1 straight to 3 and the line never shows 2, while the final label counts
// the two games selected.
TEST_F(GoalsMarketTable, TheCountLineFollowsTheGamesByTheirPlaceAmongTheCandidates) {
  zelkor::testing::RecordingProgress rec;
  game({.homeGoals = {10}});
  game({});  // 0-0: a candidate that the goal-count filter drops
  game({.awayGoals = {20}});
  GoalsOptions o;
  o.totalGoals = {true, 1, 9};
  const GoalsRun r = engine.run(ctx(), o, &rec);
  ASSERT_EQ(r.candidates, 3);
  ASSERT_EQ(r.selected, 2);
  EXPECT_EQ(rec.begins, std::vector<int>{3});
  EXPECT_TRUE(rec.balanced()) << rec.imbalance();
  EXPECT_EQ(rec.steps, (std::vector<int>{1, 3}));
  EXPECT_EQ(rec.texts, (std::vector<std::string>{
                           "Total number of games with data:    1/   3  (ESC to stop the process)",
                           "Total number of games with data:    3/   3  (ESC to stop the process)"}));
  EXPECT_EQ(r.label, "Total number of games with complete data:    2/   3");
}

// ---- the table ----

class GoalsTable : public GoalsFixture {};

TEST_F(GoalsTable, AMissingTableIsCreatedAndMissingRowsAdded) {
  Table& t = grid();
  EXPECT_EQ(t.count(), kGoalsRows);
  const Field fav = t.field("fav"), loc = t.field("loc");
  // Drop two rows, mark a third, reopen.
  t.remove(t.locate([&](int r) { return t.num(loc, r) == 5; }));
  t.remove(t.locate([&](int r) { return t.num(loc, r) == 60; }));
  t.setNum(fav, t.locate([&](int r) { return t.num(loc, r) == 7; }), 1);
  // Removed records go for good only with the pack. Closing the slot afterwards makes grid() open
  // the table again, which is where missing rows are put back.
  t.pack();
  ctx().tables().close(slot::grdgoals);
  Table& again = grid();
  EXPECT_EQ(again.count(), kGoalsRows);
  // Exactly one: the row marked before is kept as it was, and the rows put back come without a
  // mark.
  EXPECT_EQ(again.countIf([&](int r) { return again.num(fav, r) == 1; }), 1);
  EXPECT_EQ(again.num(fav, again.locate([&](int r) { return again.num(loc, r) == 7; })), 1);
  EXPECT_NE(again.locate([&](int r) { return again.str(again.field("result"), r) == "Under 0.5"; }), 0);
}

TEST_F(GoalsTable, SortsAndARunRestoreTheBaseOrder) {
  game({.homeGoals = {10}, .awayGoals = {50}});
  game({.homeGoals = {}, .awayGoals = {}});
  run();
  Table& t = grid();
  const Field loc = t.field("loc"), result = t.field("result");
  // Rows with loc 1 to 9 stay on top in their own order, and only the rows after them are sorted
  // by the figure.
  sortGoalsTable(t, 2, t.rows());  // "Full T"
  std::vector<int> locs;
  for (int r : t.rows()) locs.push_back(int(t.num(loc, r)));
  EXPECT_EQ(std::vector<int>(locs.begin(), locs.begin() + 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Behind them, largest figure first.
  const Field ft = t.field("ft");
  const std::vector<int> rows = t.rows();
  // Begins at 10 because the first pair to compare is rows 9 and 10; row 8 is the last of the
  // fixed ones.
  for (size_t i = 10; i < rows.size(); ++i) EXPECT_GE(t.num(ft, rows[i - 1]), t.num(ft, rows[i]));
  EXPECT_FALSE(goalsInBaseOrder(t));
  run();
  EXPECT_TRUE(goalsInBaseOrder(t));
  EXPECT_EQ(t.str(result, t.rows()[0]), "Home");
  // Only the shown rows move: favourites of loc above 9 go behind the rest.
  std::vector<int> shown = {t.rows()[20], t.rows()[30], t.rows()[2]};
  // The labels are read before the sort, as the places in rows() mean other records afterwards.
  const std::string a = t.str(result, shown[0]), b = t.str(result, shown[1]);
  sortGoalsTable(t, 3, shown);
  const std::vector<int> after = t.rows();
  EXPECT_EQ(t.str(result, after[2]), "Away");
  // Places 64 and 65 are the last two of the table. Their order between themselves is left open,
  // so both are accepted.
  const std::string last2 = t.str(result, after[64]) + "|" + t.str(result, after[65]);
  EXPECT_TRUE(last2 == a + "|" + b || last2 == b + "|" + a) << last2;
  sortGoalsTable(t, 1, {});
  EXPECT_TRUE(goalsInBaseOrder(t));
}

TEST_F(GoalsTable, UnitRoundTripAndInclusiveHighlight) {
  game({.homeGoals = {10}});
  game({});
  game({});
  run();
  Table& t = grid();
  // One game in three is a home win, 33.3 % and a price of 3; two are draws, 66.7 % and a price of
  // 1.5. Switching back restores the percentages, and a 0 remains 0 both ways.
  switchGoalsUnit(t);
  EXPECT_NEAR(figure("Home", "ft"), 3, 1e-6);
  EXPECT_NEAR(figure("Draw", "ft"), 1.5, 1e-6);
  switchGoalsUnit(t);
  EXPECT_NEAR(figure("Home", "ft"), 100.0 / 3, 1e-5);
  EXPECT_EQ(figure("Away", "ft"), 0);
  // The small addition absorbs rounding from the round trip. Away at 0 lies on the lower bound and
  // is marked too, Draw at 66.7 is outside.
  applyGoalsHighlight(t, 0, 100.0 / 3 + 1e-7);
  EXPECT_EQ(figure("Home", "fth"), 1);
  EXPECT_EQ(figure("Away", "fth"), 1);
  EXPECT_EQ(figure("Draw", "fth"), 0);
  // Switching the unit also clears the marks, since a range given in percent says nothing about
  // prices.
  switchGoalsUnit(t);
  EXPECT_EQ(figure("Home", "fth"), 0);
}

// A column shows when its minute lies within the range and is a multiple of the step, counted from
// 0 and not from the start of the range: 50 to 70 by 20 gives only 60. Minute 90 shows whenever
// the range reaches it, even with a step of 20 or 35 that would miss it.
TEST(GoalsView, MinuteColumns) {
  auto shown = [](int from, int to, int step) {
    std::vector<int> out;
    for (int k = 1; k <= 18; ++k)
      if (goalsMinuteShown(k, from, to, step)) out.push_back(5 * k);
    return out;
  };
  EXPECT_EQ(shown(0, 90, 15), (std::vector<int>{15, 30, 45, 60, 75, 90}));
  EXPECT_EQ(shown(0, 90, 20), (std::vector<int>{20, 40, 60, 80, 90}));
  EXPECT_EQ(shown(50, 70, 20), (std::vector<int>{60}));
  EXPECT_EQ(shown(0, 0, 5), (std::vector<int>{}));
  EXPECT_EQ(shown(12, 30, 5), (std::vector<int>{15, 20, 25, 30}));
  EXPECT_EQ(shown(90, 90, 35), (std::vector<int>{90}));
}

}  // namespace
}  // namespace zelkor::goals::testing
