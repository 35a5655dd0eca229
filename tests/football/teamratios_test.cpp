// A team's ratio set: the worked case under both curves, the guards of an
// empty set and of a set without shots, the curve of "0102", and the sums
// taken from the away side of a game.
#include <gtest/gtest.h>

#include "data/coretables.h"
#include "football/teamratios.h"

namespace zelkor::football {
namespace {

struct Case {
  const char* name;
  // SF, SA, TF, TA, GF, GA, PS over n games.
  double sf, sa, tf, ta, gf, ga, ps;
  int n;
  const char* league;
  TeamRatios want;
};

TEST(TeamRatios, MeasuresOfASet) {
  const Case cases[] = {
      {"worked case, top division", 150, 100, 60, 40, 20, 10, 540, 10, "0101",
       {60, 60, 66.6667, 54, 1033.3333, 62.5745, 6.5397}},
      {"worked case, lower division", 150, 100, 60, 40, 20, 10, 540, 10, "0103",
       {60, 60, 66.6667, 54, 1033.3333, 59.1039, 12.7957}},
      {"empty set, quadratic curve", 0, 0, 0, 0, 0, 0, 0, 0, "0201", {0, 0, 0, 0, 0, -1.2595, -100}},
      {"empty set, linear curve", 0, 0, 0, 0, 0, 0, 0, 0, "0202", {0, 0, 0, 0, 0, 4.0659, -100}},
      // Games without statistics: the goals alone.
      {"no shots, TGR 50", 0, 0, 0, 0, 3, 3, 0, 4, "0101", {0, 0, 50, 0, 0, -1.2595, -4069.8293}},
      {"0102 takes the quadratic curve", 150, 100, 60, 40, 20, 10, 540, 10, "0102",
       {60, 60, 66.6667, 54, 1033.3333, 62.5745, 6.5397}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TeamRatioSet set;
    set.sf = c.sf, set.sa = c.sa, set.tf = c.tf, set.ta = c.ta, set.gf = c.gf, set.ga = c.ga, set.ps = c.ps;
    set.n = c.n;
    const TeamRatios r = set.measures(xtgrCurveOf(c.league));
    EXPECT_NEAR(r.tsr, c.want.tsr, 1e-4);
    EXPECT_NEAR(r.tsotr, c.want.tsotr, 1e-4);
    EXPECT_NEAR(r.tgr, c.want.tgr, 1e-4);
    EXPECT_NEAR(r.possession, c.want.possession, 1e-4);
    EXPECT_NEAR(r.pdo, c.want.pdo, 1e-4);
    EXPECT_NEAR(r.xtgr, c.want.xtgr, 1e-4);
    EXPECT_NEAR(r.lb, c.want.lb, 1e-4);
  }
}

TEST(TeamRatios, CurveOfALeague) {
  EXPECT_EQ(xtgrCurveOf("0101"), XtgrCurve::Quadratic);
  EXPECT_EQ(xtgrCurveOf("9001"), XtgrCurve::Quadratic);
  EXPECT_EQ(xtgrCurveOf("0102"), XtgrCurve::Quadratic);
  EXPECT_EQ(xtgrCurveOf("0202"), XtgrCurve::Linear);
  EXPECT_EQ(xtgrCurveOf("0110"), XtgrCurve::Linear);
  // Outside the range of the first curve a team's xTGR leaves 0 to 100.
  EXPECT_LT(expectedGoalShare(XtgrCurve::Quadratic, 1.6), 0);
  EXPECT_GT(expectedGoalShare(XtgrCurve::Quadratic, 85.2), 100);
  EXPECT_NEAR(expectedGoalShare(XtgrCurve::Linear, 100), 95.7959, 1e-9);
}

// The sums come from the side the team played on: an away game gives the
// away figures as its own, and a game without statistics counts in n.
TEST(TeamRatios, SumsFromTheTeamsSide) {
  Table m("meciuri", meciuriSchema());
  const MatchFields f(m);
  auto game = [&](std::array<double, 8> v) {
    const int r = m.append();
    const Field fields[] = {f.suth, f.suta, f.sutht, f.sutat, f.scor1, f.scor2, f.ballph, f.ballpa};
    for (size_t i = 0; i < 8; ++i) m.setNum(fields[i], r, v[i]);
    return r;
  };
  const int home = game({12, 8, 5, 3, 2, 1, 55, 45});
  const int away = game({9, 15, 4, 7, 0, 3, 38, 62});
  const int bare = game({0, 0, 0, 0, 1, 1, 0, 0});
  const TeamRatioColumns columns(m);
  TeamRatioSet set;
  columns.add(set, home, Side::Home);
  columns.add(set, away, Side::Away);
  columns.add(set, bare, Side::Away);
  EXPECT_EQ(set.n, 3);
  EXPECT_EQ(set.sf, 12 + 15);
  EXPECT_EQ(set.sa, 8 + 9);
  EXPECT_EQ(set.tf, 5 + 7);
  EXPECT_EQ(set.ta, 3 + 4);
  EXPECT_EQ(set.gf, 2 + 3 + 1);
  EXPECT_EQ(set.ga, 1 + 0 + 1);
  EXPECT_EQ(set.ps, 55 + 62);
  EXPECT_NEAR(set.measures(XtgrCurve::Linear).possession, 39, 1e-12);
}

}  // namespace
}  // namespace zelkor::football
