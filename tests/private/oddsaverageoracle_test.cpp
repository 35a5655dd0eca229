// The odds-average filter over the small generated folder of 1 March 2024
// (seasons 22 to 24) for the thirty days before it: both variants, all
// leagues, one league and My leagues, with and without the two boxes,
// equal row for row and field for field (as stored) to an independent
// count by the written steps (tests/private/oddsaverage_oracle.py over
// python3-dbfread).
#include <fstream>

#include <gtest/gtest.h>

#include "private/demoworld.h"
#include "private/oddsaverage.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::testing {
namespace {

struct Case {
  bool example;
  std::string league;
  int n;
  bool twoSeasons, atLeast;
};

class OddsAverageOracle : public OracleWorld {
 protected:
  const Date from = Date::fromYmd(2024, 1, 31), to = Date::fromYmd(2024, 2, 29);
  static constexpr int kSeason = 24, kCalendarSeason = 24;

  Table rowsOf(const Case& c) {
    Table t("vinsal", vinsalSchema());
    OddsAverageOptions o;
    o.from = from;
    o.to = to;
    o.scope = LeagueScope::of(c.league, ctx->state());
    o.seasons = {kSeason, kCalendarSeason};
    o.lastGames = c.n;
    o.lastTwoSeasons = c.twoSeasons;
    o.atLeast = c.atLeast;
    o.strictlyBefore = c.example;
    oddsAverage(index, m(), l(), o, t);
    return t;
  }
  std::string lineOf(const Case& c) const {
    return std::string(c.example ? "example" : "screen") + " " + c.league + " " + from.toIso() + " " + to.toIso() +
           " " + (myLeagues.empty() ? "-" : myLeagues) + " " + std::to_string(c.n) + " " +
           (c.twoSeasons ? "1" : "0") + " " + (c.atLeast ? "1" : "0") + " " + std::to_string(kSeason) + " " +
           std::to_string(kCalendarSeason);
  }
};

TEST_F(OddsAverageOracle, EveryStoredFieldAgreesWithAnIndependentCount) {
  const std::vector<Case> cases = {
      {false, "9999", 25, false, false}, {true, "9999", 25, false, false}, {false, "9999", 10, true, true},
      {true, "9999", 5, false, true},    {false, "1111", 25, true, false}, {true, "0101", 8, true, false},
  };
  zelkor::testing::TempDir dir("zk-oddsaverage-oracle");
  std::ofstream list(dir.path() / "cases.txt");
  std::vector<Table> ours;
  for (const Case& c : cases) {
    list << lineOf(c) << '\n';
    ours.push_back(rowsOf(c));
  }
  list.close();
  const auto counted = countedCases("oddsaverage_oracle.py", dir.path() / "cases.txt");
  ASSERT_EQ(counted.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(lineOf(cases[i]));
    const Table& t = ours[i];
    EXPECT_EQ(size_t(t.count()), counted[i].size());
    if (size_t(t.count()) != counted[i].size()) continue;
    for (int r = 1; r <= t.count(); ++r) EXPECT_EQ(line(t, r), stored(t.schema(), counted[i][size_t(r - 1)]));
  }
  EXPECT_GT(ours[0].count(), 200);
  // Three seasons hold fewer than six meetings at one venue: the box
  // leaves nothing here (its cut is held on small worlds).
  EXPECT_EQ(ours[2].count(), 0);
  EXPECT_GT(ours[4].count(), 50);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
