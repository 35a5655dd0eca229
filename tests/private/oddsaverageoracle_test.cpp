// The odds-average filter over the small generated folder of 1 March 2024
// (seasons 22 to 24) for the thirty days before it: both variants, all
// leagues, one league and My leagues, with and without the two boxes,
// equal row for row and field for field (as stored) to an independent
// count by the written steps (tests/private/oddsaverage_oracle.py over
// python3-dbfread).
#include <gtest/gtest.h>

#include "private/demoworld.h"
#include "private/oddsaverage.h"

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
    o.seasons = ScreenSeasons::fixed(std::to_string(kSeason), std::to_string(kCalendarSeason));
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
  std::vector<std::string> lines;
  std::vector<Table> ours;
  for (const Case& c : cases) {
    lines.push_back(lineOf(c));
    ours.push_back(rowsOf(c));
  }
  expectCountedRows("oddsaverage_oracle.py", lines, ours);
  EXPECT_GT(ours[0].count(), 200);
  // Three seasons hold fewer than six meetings at one venue: the box
  // leaves nothing here (its cut is held on small worlds).
  EXPECT_EQ(ours[2].count(), 0);
  EXPECT_GT(ours[4].count(), 50);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
