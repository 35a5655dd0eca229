// Expected goals from a league's games: the golden figures of a league of
// 100 games, the recompute from the averages as shown, and the zeros of an
// empty league, a team without games at its venue and a league average of
// 0.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "football/expectedgoals.h"

namespace zelkor::football {
namespace {

struct League {
  Table t{"meciuri", meciuriSchema()};
  MatchFields f{t};
  std::vector<int> rows;
  void game(const char* home, const char* away, int h, int a) {
    const int r = t.append();
    t.setStr(f.codechipa1, r, home);
    t.setStr(f.codechipa2, r, away);
    t.setNum(f.scor1, r, h);
    t.setNum(f.scor2, r, a);
    t.setStr(f.stare, r, "J");
    rows.push_back(r);
  }
  // `n` games of others, h:a each.
  void others(int n, int h, int a) {
    for (int i = 0; i < n; ++i) game("01009", "01008", h, a);
  }
};

// 100 games 150:110; the home team 20:8 in 10 home games, the away team
// 12:18 in 10 away games; both also play in the other role.
League golden() {
  League l;
  for (int i = 0; i < 10; ++i) l.game("01001", "01009", 2, i < 8 ? 1 : 0);  // 20:8
  for (int i = 0; i < 10; ++i) l.game("01009", "01002", i < 8 ? 2 : 1, i < 2 ? 2 : 1);  // 18:12 at home of others
  l.game("01002", "01001", 3, 3);  // the other roles count in the league only
  l.others(8, 2, 2);
  l.others(22, 2, 1);
  l.others(49, 1, 1);  // 109:87 in 79, so 150:110 in 100
  return l;
}

TEST(ExpectedGoals, TheGoldenLeague) {
  League l = golden();
  ASSERT_EQ(l.rows.size(), 100u);
  const ExpectedGoals x = expectedGoals(l.t, l.rows, "01001", "01002 ");
  EXPECT_EQ(x.games, 100);
  EXPECT_DOUBLE_EQ(x.homeAverage, 1.5);
  EXPECT_DOUBLE_EQ(x.awayAverage, 1.1);
  EXPECT_EQ(x.home.games, 10);
  EXPECT_DOUBLE_EQ(x.home.scored, 2.0);
  EXPECT_DOUBLE_EQ(x.home.conceded, 0.8);
  EXPECT_NEAR(x.home.attack, 1.333333, 1e-6);
  EXPECT_NEAR(x.home.defence, 0.727273, 1e-6);
  EXPECT_EQ(x.away.games, 10);
  EXPECT_DOUBLE_EQ(x.away.scored, 1.2);
  EXPECT_DOUBLE_EQ(x.away.conceded, 1.8);
  EXPECT_NEAR(x.away.attack, 1.090909, 1e-6);
  EXPECT_NEAR(x.away.defence, 1.2, 1e-12);
  // Full precision: 1.5 x 4/3 x 1.2 and 1.1 x 12/11 x 8/11.
  EXPECT_NEAR(x.goals.home, 2.4, 1e-12);
  EXPECT_NEAR(x.goals.away, 0.872727, 1e-6);
}

TEST(ExpectedGoals, RecomputedFromTheAveragesAsShown) {
  // spnatkhome 1.20 with Hl shown 1.532 and the away defence 0.90.
  const Strengths s{1.20, 0.80, 1.10, 0.90};
  const GoalPair g = recomputeExpectedGoals("1.532", "1.101", s);
  EXPECT_NEAR(g.home, 1.65456, 1e-12);
  EXPECT_NEAR(g.away, 1.101 * 1.10 * 0.80, 1e-12);
  // Shown text that is no number reads 0.
  EXPECT_EQ(recomputeExpectedGoals("N/A", " 1.101", s).home, 0);
  EXPECT_DOUBLE_EQ(shownFigure(" 1.457"), 1.457);
  EXPECT_EQ(shownFigure("N/A"), 0);
  EXPECT_EQ(shownFigure(""), 0);
}

TEST(ExpectedGoals, ZerosInsteadOfFailures) {
  {
    SCOPED_TRACE("an empty league");
    League l;
    const ExpectedGoals x = expectedGoals(l.t, l.rows, "01001", "01002");
    EXPECT_EQ(x.games, 0);
    EXPECT_EQ(x.homeAverage, 0);
    EXPECT_EQ(x.goals.home, 0);
    EXPECT_EQ(x.goals.away, 0);
  }
  {
    SCOPED_TRACE("a home team without home games: both expected goals 0");
    League l;
    l.game("01002", "01001", 1, 2);  // its only game, away
    l.game("01003", "01002", 0, 2);
    l.others(4, 2, 1);
    const ExpectedGoals x = expectedGoals(l.t, l.rows, "01001", "01002");
    EXPECT_EQ(x.home.games, 0);
    EXPECT_EQ(x.home.attack, 0);
    EXPECT_EQ(x.home.defence, 0);
    EXPECT_GT(x.away.attack, 0);
    EXPECT_EQ(x.goals.home, 0);
    EXPECT_EQ(x.goals.away, 0);  // times the home defence
  }
  {
    SCOPED_TRACE("no home goal in the set");
    League l;
    l.game("01001", "01009", 0, 1);
    l.game("01009", "01002", 0, 2);
    const ExpectedGoals x = expectedGoals(l.t, l.rows, "01001", "01002");
    EXPECT_EQ(x.homeAverage, 0);
    EXPECT_DOUBLE_EQ(x.awayAverage, 1.5);
    EXPECT_EQ(x.home.attack, 0);                 // 0 / Hl
    EXPECT_DOUBLE_EQ(x.home.defence, 1 / 1.5);   // conceded / Al
    EXPECT_EQ(x.away.defence, 0);                // conceded / Hl
    EXPECT_DOUBLE_EQ(x.away.attack, 2 / 1.5);
    EXPECT_EQ(x.goals.home, 0);
    EXPECT_DOUBLE_EQ(x.goals.away, 1.5 * (2 / 1.5) * (1 / 1.5));
  }
}

}  // namespace
}  // namespace zelkor::football
