// A run stopped with Esc keeps the rows made so far and shows them as a
// finished result would; No to the all-leagues question changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace zelkor::goaltiming::testing {
namespace {

struct Stop : Fixture {
  Stop() {
    for (const char* l : {"0101", "0102", "0103", "0104"}) league(l, "England", std::string("Division ") + l[3]);
    for (char t = 'A'; t <= 'E'; ++t) team(t, std::string("Team ") + t);
    game("25 2024-08-10 A-B 3 10");
    game("25 2024-08-10 C-D 4,9 -");
  }
  GoalTimingOptions stopped(Level level) {
    GoalTimingOptions o = options();
    o.level = level;
    o.leagueEntry = kAllLeaguesEntry;
    o.display = {10, true, 40, RowsChoice::AllThree};
    return o;
  }
};

TEST(GoalTimingStop, BeforeTheFourthTeam) {
  Stop fx;
  fx.progress.stopAt = 4;
  const GoalTimingResult run = fx.engine.refresh(fx.ctx(), fx.stopped(Level::Teams));
  EXPECT_EQ(run.outcome, GoalTimingResult::Outcome::Stopped);
  EXPECT_EQ(run.groups, 3);
  ASSERT_EQ(fx.bands().count(), 9);
  EXPECT_EQ(fx.kinds(), (std::vector<std::string>{"To", "Sc", "Co", "To", "Sc", "Co", "To", "Sc", "Co"}));
  EXPECT_EQ(fx.rows()[6].league, "Team C");
  // Regrouped (ten minutes, percent) and highlighted like a finished run.
  const BandFields f(fx.bands());
  EXPECT_EQ(fx.bands().num(f.shown[0], 8), 100);  // Team C scored first at 4
  EXPECT_EQ(fx.bands().num(f.shown[0], 5), 0);
  for (int r = 1; r <= 9; ++r) {
    EXPECT_EQ(fx.bands().num(f.valhigh, r), 40);
    EXPECT_EQ(fx.bands().num(f.valrows, r), 1);
  }
  EXPECT_EQ(run.captions[0], "00-10");
}

TEST(GoalTimingStop, BeforeTheThirdLeague) {
  Stop fx;
  fx.progress.stopAt = 3;
  const GoalTimingResult run = fx.engine.refresh(fx.ctx(), fx.stopped(Level::Leagues));
  EXPECT_EQ(run.outcome, GoalTimingResult::Outcome::Stopped);
  ASSERT_EQ(fx.bands().count(), 6);
  EXPECT_EQ(fx.rows()[3].league, "England-Division 2");
  const BandFields f(fx.bands());
  EXPECT_EQ(fx.bands().num(f.shown[0], 2), 100);  // both home sides scored first by minute 10
  EXPECT_EQ(fx.bands().num(f.valhigh, 6), 40);
}

TEST(GoalTimingStop, NoToTheAllLeaguesQuestion) {
  Stop fx;
  GoalTimingOptions o = fx.options();
  fx.engine.refresh(fx.ctx(), o);
  const int before = fx.bands().count(), passes = fx.progress.passes;
  fx.next().appendBlank(2);
  fx.prompter.answer = false;
  o.leagueEntry = kAllLeaguesEntry;
  // The caller hears the answer once, while both tables stand as they were.
  std::vector<std::string> heard;
  const auto hear = [&](bool computes) {
    heard.push_back(std::string(computes ? "computes" : "stops") + " over " + std::to_string(fx.bands().count()) + "+" +
                    std::to_string(fx.next().count()));
  };
  const GoalTimingResult run = fx.engine.refresh(fx.ctx(), o, hear);
  EXPECT_EQ(heard, std::vector<std::string>{"stops over " + std::to_string(before) + "+2"});
  EXPECT_EQ(run.outcome, GoalTimingResult::Outcome::NotRun);
  EXPECT_EQ(fx.prompter.askedLines(),
            std::vector<std::string>{"Info: Please be aware!\n\nYou selected all leagues and this may take a few "
                                     "minutes.\n\nContinue?"});
  EXPECT_EQ(fx.bands().count(), before);
  EXPECT_EQ(fx.next().count(), 0);  // REFRESH empties the follow-up all the same
  EXPECT_EQ(fx.progress.passes, passes);

  heard.clear();
  fx.next().appendBlank(2);
  fx.prompter.answer = true;
  fx.engine.refresh(fx.ctx(), o, hear);
  EXPECT_EQ(heard, std::vector<std::string>{"computes over " + std::to_string(before) + "+2"});
}

// The status line names each league and team as it starts.
TEST(GoalTimingStop, StatusTexts) {
  struct Recording : zelkor::testing::EscProgress {
    void status(std::string_view text, bool bold) override {
      texts.emplace_back(text);
      EscProgress::status(text, bold);
    }
    std::vector<std::string> texts;
  };
  Stop fx;
  Recording rec;
  fx.ctx().services().progress = &rec;
  GoalTimingOptions o = fx.options("0102");
  o.level = Level::Teams;
  fx.engine.refresh(fx.ctx(), o);
  o.level = Level::Leagues;
  fx.engine.refresh(fx.ctx(), o);
  EXPECT_EQ(rec.texts, (std::vector<std::string>{
                           "Processing...", "Processing...create the database",
                           "Processing...delete the unnecessary games.", "Processing...",
                           "Processing...", "Processing...create the database",
                           "Processing...delete the unnecessary games.", "Processing...",
                           "Processing.... league: England-Division 2  ( Click ESC key to cancel! )"}));
  // No team is listed under the second division (every team plays the
  // first); the first division names each team.
  rec.texts.clear();
  o = fx.options("0101");
  fx.engine.refresh(fx.ctx(), o);
  ASSERT_EQ(rec.texts.size(), 9u);
  EXPECT_EQ(rec.texts[4], "Processing.... league: England-Division 1 , team: Team A  ( Click ESC key to cancel! )");
  fx.ctx().services().progress = &fx.progress;
}

}  // namespace
}  // namespace zelkor::goaltiming::testing
