// The market tallies of a run over small fixtures: the score window, the
// per-minute rows, the figures and yields, the one-team view, the market
// table cleared by every run, a rule that does not compile, and the
// outcomes' sums at every minute.

#include <gtest/gtest.h>

#include <random>

#include "advancedgoals/tallies.h"
#include "runfixture.h"

namespace zelkor::advancedgoals::testing {
namespace {

TEST(AgsTallies, DefaultsGiveOneRowAtNinety) {
  RunFixture f;
  f.game(game({10, 50}, {20}));  // 2-1
  f.game(game({}, {}));          // 0-0
  const AgsRunResult r = f.calculate();
  ASSERT_TRUE(r.ran);
  ASSERT_EQ(f.minutes().count(), 1);
  EXPECT_EQ(f.minutes().num(f.minutes().field("minute"), 1), 90);
  EXPECT_EQ(f.minutes().num(f.minutes().field("minute0"), 1), 1);
  EXPECT_EQ(f.minutes().num(f.minutes().field("sample"), 1), 2);
  EXPECT_EQ(f.minutes().num(f.minutes().field("home_ft"), 1), 50);
  EXPECT_EQ(f.minutes().num(f.minutes().field("cs00"), 1), 50);
  EXPECT_EQ(f.minutes().num(f.minutes().field("cs21"), 1), 50);
  EXPECT_EQ(f.figure("FT Home win", "won"), 1);
  EXPECT_EQ(f.figure("FT Home win", "wonpr"), 50);
  EXPECT_EQ(f.figure("FT Home win", "odds"), 2);
  EXPECT_EQ(f.figure("1ST Draw", "won"), 2);  // 1-1 at half time, 0-0
  EXPECT_EQ(f.figure("1ST Home win", "won"), 0);
  EXPECT_EQ(f.figure("2ND Home win", "won"), 1);
  EXPECT_EQ(f.str(1, "result"), "2-1 (1-1)");
  EXPECT_EQ(f.markets().str(f.markets().field("market"), f.market("FT Home win")), "FT Home win");
  EXPECT_EQ(r.lblwait, "All games");  // the close-out ends every run
}

TEST(AgsTallies, SecondHalfWindow) {
  RunFixture f;
  f.game(game({10}, {60, 70}));      // second half 0-2
  f.game(game({20, 30}, {50}));      // second half 0-1
  f.game(game({5, 55, 80}, {}));     // second half 2-0
  f.run.windowFrom = 46;
  f.run.windowTo = 90;
  const AgsRunResult r = f.calculate();
  EXPECT_EQ(r.windowFrom, 46);
  EXPECT_EQ(f.figure("FT Home win", "won"), 1);
  EXPECT_EQ(f.figure("1ST Draw", "won"), 3);  // no first-half goal in the window
  EXPECT_EQ(f.num(2, "scor1f"), 2);
  EXPECT_EQ(f.num(2, "scorp1f"), 2);
  EXPECT_EQ(f.num(3, "scor1"), 2);
  EXPECT_EQ(f.str(3, "result"), "3-0 (1-0)");  // the stored score under chkfullresults
  EXPECT_EQ(f.str(3, "mgolh").size(), 45u);    // cut to minutes 46-90
  EXPECT_EQ(f.str(3, "sequence"), "11");
  f.run.fullResults = false;
  f.calculate();
  EXPECT_EQ(f.str(3, "result"), "2-0 (0-0)");
}

TEST(AgsTallies, MinutesThirtyToThirtyFive) {
  RunFixture f;
  f.game(game({29}, {}));
  f.game(game({}, {33}));
  f.game(game({40}, {}));
  f.run.firstMinute = 30;
  f.run.lastMinute = 35;
  f.calculate();
  const Table& m = f.minutes();
  ASSERT_EQ(m.count(), 6);
  EXPECT_EQ(m.num(m.field("minute"), 1), 30);
  EXPECT_NEAR(m.num(m.field("over05_ft"), 1), 100.0 / 3, 1e-6);
  EXPECT_NEAR(m.num(m.field("over05_ft"), 4), 200.0 / 3, 1e-6);  // minute 33
  EXPECT_NEAR(m.num(m.field("over05_ht"), 6), 200.0 / 3, 1e-6);
  EXPECT_EQ(f.figure("FT Over 0.5", "won"), 2);  // the market table holds minute 35
  EXPECT_EQ(f.num(1, "scor1"), 1);
  EXPECT_EQ(f.str(3, "result"), "0-0 (0-0)");  // the score at minute 35, whatever the box says
}

TEST(AgsTallies, NextMinutesWindow) {
  RunFixture f;
  f.game(game({75}, {85}));
  f.run.calculation = CalculationType::NextMinutes;
  f.run.results[0].on = true;  // "H leads" by 70, tested at its end
  f.run.results[0].position = 2;
  f.run.results[0].end = 70;
  f.run.windowTo = 10;
  f.run.combination = Combination::Custom;
  f.run.customText = "c1 OR !c1";
  AgsRunResult r = f.calculate();
  EXPECT_EQ(r.windowFrom, 71);
  EXPECT_EQ(r.windowTo, 80);
  EXPECT_FALSE(r.eventSearchPending);
  EXPECT_EQ(f.figure("FT Home win", "won"), 1);
  f.run.windowTo = 30;
  r = f.calculate();
  EXPECT_EQ(r.windowTo, 90);
  EXPECT_EQ(f.figure("FT Draw", "won"), 1);
  // With an anytime condition the event search takes the loop's place.
  f.run.results[0].anytime = true;
  r = f.calculate();
  EXPECT_TRUE(r.eventSearchPending);
  EXPECT_EQ(f.minutes().count(), 0);
  // The event search counts it anew: "H leads" never holds by 70, so the
  // window is minutes 1-30, goalless.
  EXPECT_EQ(f.figure("FT Draw", "won"), 1);
}

TEST(AgsTallies, FiguresAndYields) {
  EXPECT_EQ(fairOdds(40), 2.5);
  EXPECT_EQ(fairOdds(100), 1);
  EXPECT_EQ(fairOdds(0), 100);
  EXPECT_EQ(fairOdds(100.0 / 172559), kMaxStoredOdds);  // one game of 172,559: as wide as the tables hold

  RunFixture f;
  const double prices[] = {2.00, 1.50, 3.00, 2.20, 1.90};
  for (int i = 0; i < 5; ++i) {
    G g = i < 3 ? game({10}, {}) : game({}, {10});
    g.h = prices[i];
    f.game(g);
  }
  f.calculate();
  EXPECT_EQ(f.figure("FT Home win", "won"), 3);
  EXPECT_EQ(f.figure("FT Home win", "wonpr"), 60);
  EXPECT_NEAR(f.figure("FT Home win", "yield"), 30, 1e-9);
  EXPECT_EQ(f.figure("1ST Home win", "yield"), 0);  // full-time rows only

  // The losing games unpriced: three stakes.
  RunFixture u;
  for (int i = 0; i < 5; ++i) {
    G g = i < 3 ? game({10}, {}) : game({}, {10});
    g.h = i < 3 ? prices[i] : 0;
    u.game(g);
  }
  u.calculate();
  EXPECT_NEAR(u.figure("FT Home win", "yield"), 100 * (6.5 - 3) / 3, 1e-6);

  // A stored 1.00 is no stake.
  RunFixture one;
  G a = game({10}, {});
  a.h = 1.0;
  G b = game({}, {10});
  b.h = 2.0;
  one.game(a);
  one.game(b);
  one.calculate();
  EXPECT_EQ(one.figure("FT Home win", "yield"), -100);
}

TEST(AgsTallies, NoGames) {
  RunFixture f;
  const AgsRunResult r = f.calculate();
  ASSERT_TRUE(r.ran);
  EXPECT_EQ(f.games().count(), 0);
  EXPECT_EQ(f.figure("FT NG", "wonpr"), 0);
  EXPECT_EQ(f.figure("FT NG", "odds"), 100);
  EXPECT_EQ(f.figure("FT Home win", "yield"), 0);
  EXPECT_EQ(r.lbltotalgames,
            "Games searched: 0 ; In initial state: 0 (  0.00%) ; After applied goals filter: 0 (  0.00% ) ;  After "
            "applied results filter: 0 (  0.00% out of games searched and   0.00% out of goals filtered)");
}

// The shares of the summary round half away from zero: 1 and 5 of 32
// are 3.125 and 15.625.
TEST(AgsTallies, SummarySharesRoundHalfAwayFromZero) {
  AgsCounts c;
  c.searched = 32;
  c.inInitialState = 1;
  c.afterGoals = 5;
  c.afterResults = 1;
  EXPECT_EQ(summaryLine(c),
            "Games searched: 32 ; In initial state: 1 (  3.13%) ; After applied goals filter: 5 ( 15.63% ) ;  After "
            "applied results filter: 1 (  3.13% out of games searched and  20.00% out of goals filtered)");
}

TEST(AgsTallies, OneTeamView) {
  RunFixture f;
  G won = game({}, {20, 70});  // the team wins 0-2 away
  won.away = "01009";
  won.h = 3.0;
  won.a = 2.4;
  G lost = game({}, {10});  // the team loses 0-1 at home
  lost.home = "01009";
  lost.h = 1.5;
  lost.a = 6.0;
  f.game(won);
  f.game(lost);
  f.options.elo = EloFilter::Teams;
  f.options.homeTeam = f.options.awayTeam = "01009";
  f.calculate();
  EXPECT_EQ(f.figure("FT Home win", "won"), 1);
  EXPECT_EQ(f.figure("FT Away win", "won"), 1);
  EXPECT_EQ(f.figure("2ND Home win", "won"), 1);  // the 0-1 second half of the away win
  EXPECT_NEAR(f.figure("FT Home win", "yield"), 100 * (2.4 - 2) / 2, 1e-9);  // its own cotad; 1.5 staked, lost
  EXPECT_NEAR(f.figure("FT Away win", "yield"), 100 * (6.0 - 2) / 2, 1e-9);  // the opponent's price of the loss
}

TEST(AgsTallies, CorrectScoresAndOther) {
  RunFixture f;
  f.game(game({1, 2, 3, 4, 5}, {}));  // 5-0: Other
  f.game(game({50}, {}));
  f.run.windowFrom = 1;
  f.run.windowTo = 45;
  f.calculate();
  EXPECT_EQ(f.figure("FT CS Other", "won"), 1);
  EXPECT_EQ(f.figure("FT CS 0-0", "won"), 1);
  // No goal in the counted minutes: every game is 0-0.
  f.run.windowFrom = 85;
  f.run.windowTo = 90;
  f.calculate();
  EXPECT_EQ(f.figure("FT CS 0-0", "won"), 2);
}

TEST(AgsTallies, EveryRunClearsTheMarketTable) {
  RunFixture f;
  f.game(game({10}, {}));
  f.calculate();
  Table& m = f.ctx().tables().at(slot::goalspage7);
  const int gg = f.market("FT GG");
  m.setNum(m.field("wonpr2"), gg, 42);
  m.setNum(m.field("wonpr_h"), gg, 1);
  m.setStr(m.field("market"), gg, "75-90 GG");
  m.setNum(m.field("won"), f.market("FT 3 goals"), 7);  // a goal-count row, not tallied here
  m.setStr(m.field("filtru"), f.market("FT Draw"), "scor1 >> scor2");
  const AgsRunResult r = f.calculate();
  EXPECT_EQ(m.num(m.field("wonpr2"), gg), m.num(m.field("wonpr"), gg));  // a plain run takes the baseline anew
  EXPECT_EQ(m.num(m.field("wonpr_h"), gg), 0);
  EXPECT_EQ(m.str(m.field("market"), gg), "FT GG");
  EXPECT_EQ(f.figure("FT 3 goals", "won"), 0);
  ASSERT_EQ(r.invalidRules.size(), 1u);
  EXPECT_EQ(r.invalidRules[0].rfind("Market rule of 'FT Draw' is not valid: ", 0), 0u) << r.invalidRules[0];
  EXPECT_NE(r.invalidRules[0].find("at position"), std::string::npos);
  EXPECT_EQ(f.figure("FT Draw", "odds"), 0);      // no figures for it
  EXPECT_EQ(f.figure("FT Home win", "won"), 1);   // every other row written
  EXPECT_EQ(f.prompter.prompts.size(), 1u);
}

// At every minute of a range, over random games: each part's results, each
// line's over and under, and the scores with "Other" add up to n.
TEST(AgsTallies, SumsAtEveryMinute) {
  std::mt19937 rng(7);
  std::vector<std::string> homes, aways;
  std::vector<TallyGame> games;
  for (int i = 0; i < 300; ++i) {
    std::string h(90, '0'), a(90, '0');
    for (int k = 0; k < int(rng() % 9); ++k) h[rng() % 90] = rng() % 5 ? '1' : 'D';
    for (int k = 0; k < int(rng() % 7); ++k) a[rng() % 90] = rng() % 5 ? '1' : 'D';
    homes.push_back(h);
    aways.push_back(a);
  }
  for (int i = 0; i < 300; ++i) games.push_back({homes[size_t(i)], aways[size_t(i)], int(rng() % 3), 0, i % 3 == 0});
  int minutes = 0;
  Tallies::walk(games, 1, 90, [&](int, const TallyCounts& c) {
    ++minutes;
    for (int p = 0; p < 3; ++p) {
      const int* w = c.won.data() + p * kOutcomesPerPart;
      EXPECT_EQ(w[0] + w[1] + w[2], c.n);
      for (int line = 0; line <= 6; ++line) EXPECT_EQ(w[outcome::kOver + line] + w[outcome::kUnder + line], c.n);
      int cs = w[outcome::kOther];
      for (int k = 0; k < 25; ++k) cs += w[outcome::kScore + k];
      EXPECT_EQ(cs, c.n);
      EXPECT_EQ(w[outcome::kGG] + w[outcome::kNG], c.n);
    }
  }, nullptr);
  EXPECT_EQ(minutes, 90);
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing
