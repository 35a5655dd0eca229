// The in-play scenarios of a team's season, and their captions.

#include <gtest/gtest.h>

#include "fixture.h"
#include "headtohead/scenarios.h"

namespace zelkor::headtohead::testing {
namespace {

using football::Side;
using O = ScenarioOptions;

class Season : public ::testing::Test {
 protected:
  Season() {
    f.team('A', "Alder");
    f.team('B', "Birch");
    f.team('C', "Cedar");
    // Alder: a "D" in minute 30 at home; 1-1 at home; 0-1 and 3-0 away; a
    // scheduled game, a game of another season, a broken one.
    f.goals(f.game("25 2024-08-10 A-C 2-0"), {{30, 'D'}}, {});
    f.goals(f.game("25 2024-08-17 A-B 1-1"), {{20, '1'}}, {{60, '1'}});
    f.goals(f.game("25 2024-08-24 C-A 1-0"), {{70, '1'}}, {});
    f.goals(f.game("25 2024-08-31 B-A 0-3"), {}, {{5, '1'}, {50, 'D'}});
    f.game("25 2024-09-07 A-B -");
    f.goals(f.game("24 2024-03-07 A-B 1-0"), {{5, '1'}}, {});
    f.goals(f.game("25 2024-09-14 A-C 3-0"), {{5, '1'}}, {});  // strings say 1-0
  }
  ScenarioCounts count(const O& o, Side side = Side::Home, char team = 'A') {
    const ScenarioCounts fast = countScenario(f.matches(), f.index, side, Fixture::code(team), "25", o);
    EXPECT_EQ(fast, countScenarioByScan(f.matches(), side, Fixture::code(team), "25", o));
    return fast;
  }
  Fixture f;
};

TEST_F(Season, BaseGamesByVenue) {
  O o;
  EXPECT_EQ(count(o).base, 2);  // the two played, checked home games of season 25
  o[O::Venue] = 2;
  EXPECT_EQ(count(o).base, 4);  // and the away games
  EXPECT_EQ(count(O(), Side::Away).base, 2);
  EXPECT_EQ(count(O(), Side::Home, 'Z').base, 0);
}

TEST_F(Season, ADoubleMinuteStandsAtTwoNilFromThatMinuteOn) {
  O o;
  o[O::Score1] = 5;  // "2-0"
  o[O::Score2] = 5;
  for (int m : {29, 30, 90}) {
    SCOPED_TRACE(m);
    o[O::ScoreMinute1] = m;
    EXPECT_EQ(count(o).firstScore, m >= 30 ? 1 : 0);
  }
}

TEST_F(Season, PathsAndWindows) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<O::Control, int>> set;
    Side side;
    ScenarioCounts want;  // base, first score, both, first condition, both, scored, conceded
  } cases[] = {
      // Defaults: goalless at 1 and at 90; no goal scored, none conceded.
      {"defaults", {}, Side::Home, {2, 2, 0, 0, 0, 0, 1}},
      // Level at 1, then 1-1 at 90; drawn at 10 then drawn at 90.
      {"paths", {{O::Score2, 3}, {O::Result1, 2}, {O::ResultMinute1, 10}, {O::Result2, 2}}, Side::Home,
       {2, 2, 1, 2, 1, 0, 1}},
      // The second minute may come first: 1-0 at 25, and 0-0 at 10.
      {"second minute before the first", {{O::Score1, 2}, {O::ScoreMinute1, 25}, {O::Score2, 1}, {O::ScoreMinute2, 10}},
       Side::Home, {2, 1, 1, 0, 0, 0, 1}},
      // A reversed window holds no minute: goals 0 in every game.
      {"reversed window", {{O::ScoredFrom, 60}, {O::ScoredTo, 10}}, Side::Home, {2, 2, 0, 0, 0, 2, 1}},
      // Lowest above highest matches nothing.
      {"lowest above highest", {{O::ScoredLow, 2}, {O::ScoredHigh, 1}, {O::ConcededLow, 1}, {O::ConcededHigh, 0}},
       Side::Home, {2, 2, 0, 0, 0, 0, 0}},
      // Two goals scored: the "D" game.
      {"two scored", {{O::ScoredLow, 2}, {O::ScoredHigh, 5}}, Side::Home, {2, 2, 0, 0, 0, 1, 1}},
      // The away container reads Alder's side: "1-0" at 10 and "3-0" at 90
      // in its 3-0 win, "Won" at 90 there only.
      {"away side", {{O::Score1, 2}, {O::ScoreMinute1, 10}, {O::Score2, 10}, {O::ResultMinute1, 90}}, Side::Away,
       {2, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    O o;
    for (const auto& [control, value] : c.set) o[control] = value;
    EXPECT_EQ(count(o, c.side), c.want);
  }
}

TEST(InPlayScenarios, CaptionsPieceByPiece) {
  ScenarioCounts c;
  c.base = 12, c.firstScore = 3, c.bothScores = 2, c.firstCondition = 0, c.bothConditions = 0, c.scored = 5,
  c.conceded = 12;
  const ScenarioCaptions k = scenarioCaptions(c);
  EXPECT_EQ(k.score, " 2 games out of 12    (16.67%)  |   2 games out of  3   (66.67%)");
  EXPECT_EQ(k.result, " 0 games out of 12    ( 0.00%)  |   0 games out of  0   ( 0.00%)");
  EXPECT_EQ(k.scored, " 5 games out of 12    (41.67%)");
  EXPECT_EQ(k.conceded, "12 games out of 12    (100.0%)");
  EXPECT_EQ(scenarioCaptions({}).scored, " 0 games out of  0    ( 0.00%)");
}

TEST(InPlayScenarios, SeasonByTheSelectedCountry) {
  const Release r = Release::of(25, 24, 1);
  EXPECT_EQ(scenarioSeason("01", r), "25");
  EXPECT_EQ(scenarioSeason("14", r), "24");
  EXPECT_EQ(scenarioSeason("99", r), "25");
}

TEST(InPlayScenarios, ResultConditions) {
  // own, against -> which of the 13 conditions hold
  struct Case {
    int own, against;
    const char* holds;
  } cases[] = {{0, 0, "0100101010101"}, {2, 1, "1001010101001"}, {1, 3, "0011010101010"}};
  for (const Case& c : cases)
    for (int p = 1; p <= kResultItems; ++p) {
      SCOPED_TRACE(std::to_string(c.own) + "-" + std::to_string(c.against) + " " + scenarioResult(p));
      EXPECT_EQ(resultHolds(p, c.own, c.against), c.holds[p - 1] == '1');
    }
}

}  // namespace
}  // namespace zelkor::headtohead::testing
