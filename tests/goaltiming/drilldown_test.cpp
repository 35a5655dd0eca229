// The press on a band cell and the goals after the first goal of its band.

#include <gtest/gtest.h>

#include "fixture.h"

namespace zelkor::goaltiming::testing {
namespace {

struct DrillDown : Fixture {
  DrillDown() {
    league("0101", "England", "Premier League");
    team('A', "Alder");
  }
  // First goals per team at home, all three rows shown, then a press on
  // record `record` over minutes first to last.
  NextGoalsRun press(int record, int first, int last, std::function<void(GoalTimingOptions&)> at = {}) {
    GoalTimingOptions o = options();
    o.display.rows = RowsChoice::AllThree;
    result = engine.refresh(ctx(), o);
    if (at) at(o);
    return engine.nextGoalsAfterFirst(ctx(), result, BandPress{record, first, last}, o);
  }
  // "Sc total: bands" and "Co total: bands" of the follow-up.
  std::vector<std::string> follow() {
    std::vector<std::string> out;
    for (const ReferenceRow& r : nextRows()) {
      std::string line = r.tip + " " + std::to_string(r.goals) + ":";
      for (size_t b = 0; b < 18; ++b)
        if (r.bands[b]) line += " " + std::to_string(b + 1) + "=" + std::to_string(r.bands[b]);
      out.push_back(line);
    }
    return out;
  }
  GoalTimingResult result;
};

struct Case {
  std::string name;
  std::vector<std::string> games;
  int record;  // 1 "To", 2 "Sc", 3 "Co"
  int first, last;
  std::vector<std::string> expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class NextGoals : public ::testing::TestWithParam<Case> {};

TEST_P(NextGoals, Rows) {
  const Case& c = GetParam();
  DrillDown fx;
  for (const std::string& g : c.games) fx.game(g);
  const NextGoalsRun run = fx.press(c.record, c.first, c.last);
  EXPECT_EQ(run.outcome, NextGoalsRun::Outcome::Counted);
  EXPECT_EQ(fx.follow(), c.expected);
  EXPECT_TRUE(fx.prompter.prompts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    GoalTimingDrillDown, NextGoals,
    ::testing::ValuesIn(std::vector<Case>{
        // The goal at minute 4 lies inside the band: the next goal is the
        // away side's at 20.
        {"TotalFirstInOneToFive", {"25 2024-08-10 A-B 2,4 20"}, 1, 1, 5, {"Sc 0:", "Co 1: 4=1"}},
        // The home side's own first goal decides, whoever scored earlier.
        {"ScoredSixToTen", {"25 2024-08-10 A-B 8,30 3"}, 2, 6, 10, {"Sc 1: 6=1", "Co 0:"}},
        {"ConcededSixToTen", {"25 2024-08-10 A-B 3,50 7,50"}, 3, 6, 10, {"Sc 1: 10=1", "Co 0:"}},
        {"ADoubleNextGoalAddsOne", {"25 2024-08-10 A-B 2 40D"}, 1, 1, 5, {"Sc 0:", "Co 1: 8=1"}},
        {"NoGoalAfterTheBand", {"25 2024-08-10 A-B 3 -", "25 2024-08-11 A-B 4 5"}, 1, 1, 5, {"Sc 0:", "Co 0:"}},
        {"TheLastBandLeavesNothing", {"25 2024-08-10 A-B 88 -"}, 1, 86, 90, {"Sc 0:", "Co 0:"}},
        {"AWiderBand", {"25 2024-08-10 A-B 20,31 -", "25 2024-08-11 A-B - 16,40"}, 1, 16, 30,
         {"Sc 1: 7=1", "Co 1: 8=1"}},
        // Other teams' home games count only by their rating (similar ELO
        // below); here only Alder's own.
        {"OnlyTheTeamsHomeGames", {"25 2024-08-10 A-B 2 20", "25 2024-08-11 B-A 2 20"}, 1, 1, 5, {"Sc 0:", "Co 1: 4=1"}},
    }),
    [](const auto& info) { return info.param.name; });

TEST(GoalTimingDrillDown, PercentagesOfEachRow) {
  DrillDown fx;
  fx.game("25 2024-08-10 A-B 1,20 -");
  for (int k = 0; k < 7; ++k) fx.game("25 2024-08-11 A-B 1,30 -");
  fx.press(1, 1, 5, [](GoalTimingOptions& o) { o.display.percent = true; });
  const BandFields f(fx.next());
  EXPECT_EQ(fx.next().num(f.totalgoals, 1), 8);
  EXPECT_EQ(fx.next().num(f.shown[3], 1), 13);  // 1 of 8
  EXPECT_EQ(fx.next().num(f.shown[5], 1), 88);
  EXPECT_EQ(fx.next().num(f.raw[5], 1), 7);
  EXPECT_EQ(fx.next().num(f.shown[0], 2), 0);  // a row without goals
}

TEST(GoalTimingDrillDown, SimilarEloTakesEveryHomeSideInTheBand) {
  DrillDown fx;
  fx.game("25 2024-08-10 B-C 2 20 elo=1540-1000");  // within 1500 ± 50
  fx.game("25 2024-08-11 C-B 2 30 elo=1551-1000");  // outside
  fx.game("25 2024-08-12 A-C 2 40 elo=1400-1500");  // Alder's own, outside
  fx.press(1, 1, 5, [](GoalTimingOptions& o) { o.elo = EloMode::SimilarElo; });
  EXPECT_EQ(fx.follow(), (std::vector<std::string>{"Sc 0:", "Co 1: 4=1"}));
}

TEST(GoalTimingDrillDown, RefusalsKeepTheZeroRows) {
  for (const bool leagues : {false, true}) {
    SCOPED_TRACE(leagues ? "leagues" : "venue");
    DrillDown fx;
    fx.game("25 2024-08-10 A-B 2 20");
    const NextGoalsRun run = fx.press(1, 1, 5, [&](GoalTimingOptions& o) {
      if (leagues)
        o.level = Level::Leagues;
      else
        o.venue = Venue::HomeAndAway;
    });
    EXPECT_EQ(run.outcome, leagues ? NextGoalsRun::Outcome::UnderConstruction : NextGoalsRun::Outcome::HomeOnly);
    EXPECT_EQ(fx.prompter.toldLines(),
              std::vector<std::string>{leagues ? "Info.: Under construction." : "Info.: Will be available soon"});
    EXPECT_EQ(fx.follow(), (std::vector<std::string>{"Sc 0:", "Co 0:"}));
    const std::vector<ReferenceRow> rows = fx.nextRows();
    EXPECT_EQ(rows[0].league, "Alder");
    EXPECT_EQ(rows[0].codsteag, "01");
    EXPECT_EQ(run.explanation,
              "Goals scored and conceded by Alder after scored or conceded first goal between  1- 5 minutes");
  }
}

// An all-goals result carries its team codes and its own selection: the
// press counts that result's games, not those of an earlier run.
TEST(GoalTimingDrillDown, AnAllGoalsResultDrillsDownOnItsOwnGames) {
  DrillDown fx;
  fx.game("20 2020-08-10 A-B 2 20");
  fx.game("25 2024-08-10 A-B 3 30");
  GoalTimingOptions wide = fx.options();
  wide.display.rows = RowsChoice::AllThree;
  fx.engine.refresh(fx.ctx(), wide);  // first goals, both seasons
  GoalTimingOptions narrow = wide;
  narrow.kind = GoalKind::AllGoals;
  narrow.lastSeasons = 0;
  const GoalTimingResult all = fx.engine.refresh(fx.ctx(), narrow);
  EXPECT_EQ(fx.rows()[0].codechipa, fx.code('A'));
  fx.engine.nextGoalsAfterFirst(fx.ctx(), all, BandPress{1, 1, 5}, narrow);
  EXPECT_EQ(fx.follow(), (std::vector<std::string>{"Sc 0:", "Co 1: 6=1"}));
}

TEST(GoalTimingDrillDown, ThePressedCell) {
  DrillDown fx;
  fx.team('B', "Birch");
  fx.team('C', "Cedar");
  GoalTimingOptions o = fx.options();
  o.display.rows = RowsChoice::Conceded;
  fx.engine.refresh(fx.ctx(), o);
  // The third "Co" row is the ninth record.
  const std::optional<BandPress> third = pressAt(fx.bands(), 5, 3, 18);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->record, 9);
  EXPECT_EQ(third->firstMinute, 86);
  EXPECT_EQ(third->lastMinute, 90);
  EXPECT_FALSE(pressAt(fx.bands(), 5, 4, 1));   // no fourth row
  EXPECT_FALSE(pressAt(fx.bands(), 45, 1, 3));  // 45 minutes have two columns
  const std::optional<BandPress> wide = pressAt(fx.bands(), 15, 1, 3);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->firstMinute, 31);
  EXPECT_EQ(wide->lastMinute, 45);
  EXPECT_EQ(explanationText("Co", "Cedar", 31, 45),
            "Goals scored and conceded by Cedar after conceded first goal between 31-45 minutes");
  EXPECT_EQ(explanationText("Sc", "Birch", 6, 10),
            "Goals scored and conceded by Birch after scored first goal between  6-10 minutes");
  fx.bands().zap();
  EXPECT_FALSE(pressAt(fx.bands(), 5, 1, 1));  // an empty grid
}

}  // namespace
}  // namespace zelkor::goaltiming::testing
