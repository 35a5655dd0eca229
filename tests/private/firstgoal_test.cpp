// The first-goal window filter on tiny worlds: golden cases of the kept
// games and the next goal, the season windows, the rank windows, the
// chosen team, the goal-string check, the panel's captions and colour
// bands, and the team list of `cmbteam`.
#include <gtest/gtest.h>

#include "private/firstgoal.h"
#include "private/fixture.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;
using F = FirstGoalFigure;

using testing::goalString;
// A 'D' counts as two goals, so the score that game() derives from a string may be higher than its
// number of marked minutes.
int goalsOf(const std::string& s) { return testing::goalCount(s); }

// The window starts as minutes 1 to 90, so a test that leaves it alone keeps any game with a goal,
// provided the other filters pass. Only league 0101 has a record.
struct World {
  Fixture fx;
  Table quilp{"quilp", quilpSchema()};
  FirstGoalOptions options;
  FirstGoalRun last;

  World() {
    fx.league("0101", "England", "Premier League");
    options.first = 1;
    options.last = 90;
  }
  // A played game of season `season` with its goal strings; the score
  // follows them unless given.
  int game(std::initializer_list<std::pair<int, char>> home, std::initializer_list<std::pair<int, char>> away,
           const std::string& season = "15", const std::string& league = "0101", int h = -1, int a = -1,
           char stare = 'J') {
    // A negative h or a means that the score is counted from the goal string. Passing a number
    // instead lets a test make score and string disagree. The date is the same for each season, so
    // season filters can only go by the season field.
    const std::string gh = goalString(home), ga = goalString(away);
    const int r = fx.game({"g", league, season, "2015-09-10", "01001", "01002", h < 0 ? goalsOf(gh) : h,
                           a < 0 ? goalsOf(ga) : a, stare});
    Table& m = fx.matches();
    m.setStr(m.field("mgolh"), r, gh);
    m.setStr(m.field("mgola"), r, ga);
    return r;
  }
  // The returned reference points into last, so the next run() overwrites the figures a caller
  // still holds.
  const FirstGoalFigures& run() {
    last = firstGoalWindow(fx.index, fx.matches(), fx.leagues(), options, quilp);
    return last.figures;
  }
};

TEST(FirstGoalWindow, NoGoallessGameIsEverKept) {
  World w;
  // Without a goal there is no first goal to fall in the window, so this game drops out even at 1
  // to 90. That is why the under 0.5 and 0-0 counts stay at zero and over 0.5 equals the total.
  w.game({}, {});
  w.game({{30, '1'}}, {});
  w.game({}, {{80, '1'}});
  const FirstGoalFigures& f = w.run();
  EXPECT_EQ(f.total, 2);
  EXPECT_EQ(f.count(F::Under05), 0);
  EXPECT_EQ(f.count(F::Cs00), 0);
  EXPECT_EQ(f.count(F::Over05), f.total);
  EXPECT_EQ(w.quilp.count(), 2);
}

TEST(FirstGoalWindow, TheSideOfTheFirstGoal) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<int, char>> home, away;
    FirstScorer scorer;
    int first, last;
    bool kept;
  };
  // A side passes when its first goal is no later than the other side's, so a shared minute passes
  // for both. Either takes the earlier goal: with goals at 20 and 12 it is 12, which misses a
  // window from 13 and fits one ending at 12. Both ends of the window are included.
  const Case cases[] = {
      {"same minute passes H", {{12, '1'}}, {{12, '1'}}, FirstScorer::Home, 10, 14, true},
      {"same minute passes A", {{12, '1'}}, {{12, '1'}}, FirstScorer::Away, 10, 14, true},
      {"H after A fails H", {{20, '1'}}, {{12, '1'}}, FirstScorer::Home, 1, 90, false},
      {"A first passes A", {{20, '1'}}, {{12, '1'}}, FirstScorer::Away, 12, 12, true},
      {"either takes the smaller", {{20, '1'}}, {{12, '1'}}, FirstScorer::Either, 13, 90, false},
      {"either within the window", {{20, '1'}}, {{12, '1'}}, FirstScorer::Either, 1, 12, true},
      {"the home side never scored", {}, {{12, '1'}}, FirstScorer::Home, 1, 90, false},
      {"a window first above last keeps nothing", {{12, '1'}}, {}, FirstScorer::Either, 15, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.game(c.home, c.away);
    w.options.scorer = c.scorer;
    w.options.first = c.first;
    w.options.last = c.last;
    EXPECT_EQ(w.run().total, c.kept ? 1 : 0);
  }
}

TEST(FirstGoalWindow, TheScoreAtAMinuteAndTheNextGoal) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<int, char>> home, away;
    bool scoreAt;
    int s1, s2, minute;
    bool kept;
    int nextHome, nextAway;
  };
  // With scoreAt the game must stand at the given score once the goals of that minute are counted,
  // and the next goal is looked for after that minute. Otherwise the search starts after the first
  // goal's minute. A 'D' at 30 is therefore 2-0 at 30 but 0-0 at 29, where that same 'D' is the
  // next home goal. A 'D' at 5 that opens the scoring holds both goals, so nothing is left to find
  // from minute 6.
  const Case cases[] = {
      {"D at 30 is 2-0 at 30", {{30, 'D'}}, {}, true, 2, 0, 30, true, 0, 0},
      {"D at 30 is not 2-0 at 29", {{30, 'D'}}, {}, true, 2, 0, 29, false, 0, 0},
      {"D at 30 is 0-0 at 29", {{30, 'D'}}, {}, true, 0, 0, 29, true, 1, 0},
      {"D at 30 is 2-0 at 60", {{30, 'D'}}, {{70, '1'}}, true, 2, 0, 60, true, 0, 1},
      {"at 90 no next goal", {{5, '1'}, {88, '1'}}, {{90, '1'}}, true, 2, 1, 90, true, 0, 0},
      {"next goal after the first: home", {{5, '1'}, {40, '1'}}, {{60, '1'}}, false, 0, 0, 0, true, 1, 0},
      {"next goal after the first: away", {{5, '1'}, {60, '1'}}, {{40, '1'}}, false, 0, 0, 0, true, 0, 1},
      {"same-minute next goals count away", {{5, '1'}, {40, '1'}}, {{40, '1'}}, false, 0, 0, 0, true, 0, 1},
      {"a D first goal: the next from the minute after", {{5, 'D'}}, {}, false, 0, 0, 0, true, 0, 0},
      {"no goal after the first counts for neither", {{5, '1'}}, {}, false, 0, 0, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.game(c.home, c.away);
    w.options.scoreAt = c.scoreAt;
    w.options.score1 = c.s1;
    w.options.score2 = c.s2;
    w.options.scoreMinute = c.minute;
    const FirstGoalFigures& f = w.run();
    EXPECT_EQ(f.total, c.kept ? 1 : 0);
    EXPECT_EQ(f.count(F::NextHome), c.nextHome);
    EXPECT_EQ(f.count(F::NextAway), c.nextAway);
  }
}

TEST(FirstGoalWindow, SeasonWindowsByLeague) {
  struct Case {
    const char* name;
    std::string league, season;
    bool kept;
  };
  // Seasons 10 to 19 pass for the leagues tried here. Earlier ones depend on the country and
  // division digits of the league code: 0502 passes in season 07, while 0103 and 0601 do not. Only
  // 0101 has a league record, so a missing record does not drop a game.
  const Case cases[] = {
      {"07 of a first division of 01", "0101", "07", true},   {"07 of a second division of 05", "0502", "07", true},
      {"07 of a third division", "0103", "07", false},         {"07 of country 06", "0601", "07", false},
      {"05 of the top", "0101", "05", true},                   {"04 of the top", "0101", "04", false},
      {"10 anywhere", "0603", "10", true},                     {"19 is the last", "0101", "19", true},
      {"20 never", "0101", "20", false},                       {"23 never", "0601", "23", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.game({{10, '1'}}, {}, c.season, c.league);
    EXPECT_EQ(w.run().total, c.kept ? 1 : 0);
  }
}

TEST(FirstGoalWindow, PlayedGamesOnlyCupsOutAndTheGoalStringCheck) {
  World w;
  w.game({{10, '1'}}, {}, "15", "0101", 1, 0, 'S');      // not played
  w.game({{10, '1'}}, {}, "15", "9001");                 // a cup
  w.game({{10, '1'}}, {}, "15", "9501");                 // a tournament
  w.game({{10, '1'}}, {}, "15", "0101", 2, 0);           // the string says 1-0
  const int kept = w.game({{10, '1'}}, {}, "15", "0102");  // a league without a record
  EXPECT_EQ(w.run().total, 1);
  EXPECT_EQ(w.quilp.str(w.quilp.field("codmeci"), 1), w.fx.matches().str(w.fx.matches().field("codmeci"), kept));
  EXPECT_EQ(w.quilp.str(w.quilp.field("league"), 1), "-");
  // The half-time part comes from the half-time score fields, left unset here, and not from the
  // goal string, whose goal at minute 10 would make it 1-0.
  EXPECT_EQ(w.quilp.str(w.quilp.field("result"), 1), "1-0 (0-0)");
  EXPECT_EQ(w.quilp.str(w.quilp.field("codsteag"), 1), "01");
  EXPECT_EQ(w.quilp.str(w.quilp.field("datamecic"), 1), "10/09/15");
}

TEST(FirstGoalWindow, RankWindowsAndTheChosenTeam) {
  World w;
  Table& m = w.fx.matches();
  auto placed = [&](const char* p1, const char* p2) {
    const int r = w.game({{10, '1'}}, {});
    m.setStr(m.field("place1"), r, p1);
    m.setStr(m.field("place2"), r, p2);
    return r;
  };
  placed("1", "24");
  placed("1", "");  // an empty place is 0 and fails
  placed("2", "5");
  const int other = placed("1", "3");
  m.setStr(m.field("codechipa1"), other, "01007");
  w.options.ranks = true;
  // Only the home side's upper bound is narrowed. Places 1-24 and 1-3 pass, the empty away place
  // fails, and 2-5 fails on the home place.
  w.options.homeRankTo = 1;
  EXPECT_EQ(w.run().total, 2);
  // The chosen team may be at home or away, and it is combined with the rank windows. 01007 is at
  // home in one passing game, and 01002 is away in both.
  w.options.team = "01007";
  EXPECT_EQ(w.run().total, 1);
  w.options.team = "01002";  // away in every game
  EXPECT_EQ(w.run().total, 2);
  // With the rank windows off, the empty place and the home place of 2 no longer matter, so all
  // four games of 01002 count.
  w.options.ranks = false;
  EXPECT_EQ(w.run().total, 4);
}

TEST(FirstGoalWindow, FiguresOverTheKeptGames) {
  World w;
  w.game({{10, '1'}}, {});                          // 1-0, half 1-0
  w.game({{10, '1'}, {60, '1'}}, {{50, '1'}});      // 2-1, half 1-0
  w.game({{10, '1'}}, {{20, '1'}});                 // 1-1
  w.game({{10, '1'}}, {{50, 'D'}, {60, 'D'}});      // 1-4: none of the sixteen
  Table& m = w.fx.matches();
  // Half-time scores are set by hand, since game() does not derive them from the goal strings.
  // They become 1-0 in games 1, 2 and 4 and 1-1 in game 3.
  for (int r = 1; r <= 4; ++r) m.setNum(m.field("scorp1"), r, 1);
  m.setNum(m.field("scorp2"), 3, 1);
  const FirstGoalFigures& f = w.run();
  ASSERT_EQ(f.total, 4);
  // NextAway is 3 because the away side scores next in games 2, 3 and 4, at 50, 20 and 50. Game 1
  // has no second goal and counts for neither side. Only 1-4 has more than 4.5 goals, and it falls
  // under CsOther.
  const std::pair<F, int> expected[] = {{F::Home, 2},     {F::Draw, 1},     {F::Away, 1},    {F::HomeHt, 3},
                                        {F::DrawHt, 1},   {F::Under25, 2},  {F::Over45, 1},  {F::Under15Ht, 3},
                                        {F::Over15Ht, 1}, {F::Cs10, 1},     {F::Cs21, 1},    {F::Cs11, 1},
                                        {F::CsOther, 1},  {F::BothScore, 3}, {F::NextHome, 0}, {F::NextAway, 3}};
  for (auto [figure, count] : expected) EXPECT_EQ(f.count(figure), count) << firstGoalLabel(figure).name;
  EXPECT_EQ(firstGoalCaption(F::Home, f), "Home win:     2 (50.00%)");
  EXPECT_EQ(firstGoalCaption(F::Over05, f), "0.5:     4 (100.0%)");
  EXPECT_EQ(firstGoalCaption(F::CsOther, f), "Oth:     1 (25.00%)");
  EXPECT_EQ(totalGamesCaption(4), "Statistics:     4 games.");
}

TEST(FirstGoalWindow, NothingKeptGivesZerosAndLargeCountsAreWrittenWhole) {
  FirstGoalFigures none;
  // An empty total gives 0 percent instead of dividing by zero. The count is padded to five places
  // and grows beyond them when needed, as 123456 shows below.
  EXPECT_EQ(firstGoalCaption(F::Home, none), "Home win:     0 ( 0.00%)");
  EXPECT_EQ(figureBand(none.percent(F::Home)), FigureBand::Plain);
  FirstGoalFigures big;
  big.total = 123456;
  big.counts[size_t(F::Over05)] = 123456;
  EXPECT_EQ(firstGoalCaption(F::Over05, big), "0.5: 123456 (100.0%)");
  EXPECT_EQ(totalGamesCaption(123456), "Statistics: 123456 games.");
}

TEST(FirstGoalWindow, ColourBandsTakeTheHigherBandAtTheirBounds) {
  // Each bound belongs to the band above it: 49.99 is still plain, 50 is yellow, 60 orange and 70
  // green.
  const std::pair<double, FigureBand> cases[] = {{0, FigureBand::Plain},   {49.99, FigureBand::Plain},
                                                 {50, FigureBand::Yellow}, {59.99, FigureBand::Yellow},
                                                 {60, FigureBand::Orange}, {70, FigureBand::Green},
                                                 {100, FigureBand::Green}};
  for (auto [p, band] : cases) EXPECT_EQ(figureBand(p), band) << p;
}

TEST(FirstGoalWindow, TheTeamListOfALeague) {
  Fixture fx;
  // The name's trailing blanks are gone in the expected list. Membership goes by season 19 alone:
  // Gamma was in division 1 only in season 18, and Epsilon's move to division 2 in season 20
  // changes nothing, so 0102 holds just Beta.
  fx.team("01001", "Alpha  ", {{19, '1'}});
  fx.team("01002", "Beta", {{19, '2'}});
  fx.team("01003", "Gamma", {{18, '1'}});
  fx.team("02004", "Delta", {{19, '1'}});
  fx.team("01005", "Epsilon", {{19, '1'}, {20, '2'}});
  std::vector<std::string> names;
  for (const TeamChoice& t : firstGoalTeams(fx.teams(), "0101")) names.push_back(t.code + " " + t.name);
  EXPECT_EQ(names, (std::vector<std::string>{"01001 Alpha", "01005 Epsilon"}));
  EXPECT_EQ(firstGoalTeams(fx.teams(), "0102").size(), 1u);
}

}  // namespace
}  // namespace zelkor::privatescreens
