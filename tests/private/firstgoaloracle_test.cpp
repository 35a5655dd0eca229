// The first-goal window filter over the small generated folder of 1 March
// 2024, its seasons renamed (22 to "07", 23 to "12", 24 to "20") since
// the screen lists only seasons 5 to 19: for all leagues, one league, My
// leagues, each side of the first goal, the score at a minute, the rank
// windows and a chosen team, every row of `quilp` (as stored) and every
// label's count equal to the literal copy, thinning and loop
// (tests/private/firstgoal_oracle.py over python3-dbfread).
#include <gtest/gtest.h>

#include <fstream>

#include "private/demoworld.h"
#include "private/firstgoal.h"

namespace zelkor::privatescreens::testing {
namespace {

struct Case {
  std::string league;
  std::string team;  // empty: all teams
  FirstScorer scorer;
  int first, last;
  bool score = false;
  int s1 = 0, s2 = 0, minute = 90;
  bool ranks = false;
  int h1 = 1, h2 = 24, a1 = 1, a2 = 24;
};

class FirstGoalWindowOracle : public OracleWorld {
 protected:
  FirstGoalWindowOracle() : renamed("meciuri", m().schema()) {
    std::vector<int> rows;
    m().forEach([&](int r) { rows.push_back(r); });
    renamed.appendRecords(m(), rows);
    const Field s = renamed.field("sezonul");
    renamed.forEach([&](int r) {
      const std::string season = renamed.str(s, r);
      if (season == "22") renamed.setStr(s, r, "07");
      else if (season == "23") renamed.setStr(s, r, "12");
      else if (season == "24") renamed.setStr(s, r, "20");
    });
  }

  FirstGoalRun run(const Case& c, Table& t) {
    FirstGoalOptions o;
    o.scope = LeagueScope::of(c.league, ctx->state());
    o.team = c.team;
    o.scorer = c.scorer;
    o.first = c.first;
    o.last = c.last;
    o.scoreAt = c.score;
    o.score1 = c.s1;
    o.score2 = c.s2;
    o.scoreMinute = c.minute;
    o.ranks = c.ranks;
    o.homeRankFrom = c.h1;
    o.homeRankTo = c.h2;
    o.awayRankFrom = c.a1;
    o.awayRankTo = c.a2;
    return firstGoalWindow(index, renamed, l(), o, t);
  }
  std::string lineOf(const Case& c) const {
    auto n = [](int v) { return std::to_string(v) + " "; };
    return c.league + " " + (myLeagues.empty() ? "-" : myLeagues) + " " + (c.team.empty() ? "-" : c.team) + " " +
           n(int(c.scorer)) + n(c.first) + n(c.last) + n(c.score) + n(c.s1) + n(c.s2) + n(c.minute) + n(c.ranks) +
           n(c.h1) + n(c.h2) + n(c.a1) + std::to_string(c.a2);
  }

  Table renamed;
};

TEST_F(FirstGoalWindowOracle, EveryRowAndLabelAgreesWithTheLiteralPass) {
  const std::string team = e().str(e().field("codechipa"), 1);
  const std::vector<Case> cases = {
      {"9999", "", FirstScorer::Either, 1, 15},
      {"9999", "", FirstScorer::Home, 10, 30, true, 1, 0, 45},
      {"9999", "", FirstScorer::Away, 1, 90, false, 0, 0, 90, true, 1, 6, 1, 24},
      {"0101", "", FirstScorer::Either, 20, 60, true, 1, 1, 70},
      {"1111", "", FirstScorer::Either, 1, 90, true, 2, 1, 90},
      {"9999", team, FirstScorer::Either, 1, 90},
      {"9999", "", FirstScorer::Either, 30, 10},
  };
  zelkor::testing::TempDir dir("zk-quilp-oracle");
  {
    std::ofstream list(dir.path() / "cases.txt");
    list << "22:07,23:12,24:20\n";
    for (const Case& c : cases) list << lineOf(c) << '\n';
  }
  const auto counted = countedCases("firstgoal_oracle.py", dir.path() / "cases.txt");
  ASSERT_EQ(counted.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(lineOf(cases[i]));
    Table t("quilp", quilpSchema());
    const FirstGoalRun r = run(cases[i], t);
    const std::vector<std::string>& lines = counted[i];
    ASSERT_FALSE(lines.empty());
    std::string figures = "figures|" + std::to_string(r.figures.total);
    for (int c : r.figures.counts) figures += "|" + std::to_string(c);
    EXPECT_EQ(lines.back(), figures);
    ASSERT_EQ(size_t(t.count()), lines.size() - 1);
    for (int row = 1; row <= t.count(); ++row) EXPECT_EQ(line(t, row), stored(t.schema(), lines[size_t(row - 1)]));
    if (i < 6) {
      EXPECT_GT(r.figures.total, 0);
    }
  }
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
