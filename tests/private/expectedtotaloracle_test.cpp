// The expected-total engine over the small generated folder of 1 March
// 2024: a fortnight around the folder's day (played games and coming
// ones) for all leagues, one league and My leagues, both options, equal
// row for row and field for field (as stored, flags included) to the
// literal steps (tests/private/expectedtotal_oracle.py over
// python3-dbfread).
#include <gtest/gtest.h>

#include "private/demoworld.h"
#include "private/expectedtotal.h"

namespace zelkor::privatescreens::testing {
namespace {

struct Case {
  std::string league;
  ComparisonFigures figures;
  double total, power;
};

class ExpectedTotalOracle : public OracleWorld {
 protected:
  const Date from = Date::fromYmd(2024, 2, 23), to = Date::fromYmd(2024, 3, 7);
  football::LeagueGoals leagueGoals;

  Table rowsOf(const Case& c) {
    Table t("ostrug", ostrugSchema());
    ExpectedTotalOptions o;
    o.from = from;
    o.to = to;
    o.scope = LeagueScope::of(c.league, ctx->state());
    o.figures = c.figures;
    o.totalThreshold = c.total;
    o.powerThreshold = c.power;
    CustomerRows rows(t);
    expectedTotals(index, leagueGoals, m(), l(), o, rows);
    rows.putInto(t);
    return t;
  }
  std::string lineOf(const Case& c) const {
    return c.league + " " + from.toIso() + " " + to.toIso() + " " + (myLeagues.empty() ? "-" : myLeagues) + " " +
           (c.figures == ComparisonFigures::AllGames ? "1" : "2") + " " + std::to_string(c.total) + " " +
           std::to_string(c.power);
  }
};

TEST_F(ExpectedTotalOracle, EveryStoredFieldAgreesWithTheLiteralSteps) {
  const std::vector<Case> cases = {
      {"9999", ComparisonFigures::AllGames, 3.5, 3.7},
      {"9999", ComparisonFigures::HomeAway, 2.5, 2.0},
      {"0101", ComparisonFigures::HomeAway, 2.0, 1.5},
      {"1111", ComparisonFigures::AllGames, 2.8, 2.2},
  };
  std::vector<std::string> lines;
  std::vector<Table> ours;
  for (const Case& c : cases) {
    lines.push_back(lineOf(c));
    ours.push_back(rowsOf(c));
  }
  expectCountedRows("expectedtotal_oracle.py", lines, ours);
  EXPECT_GT(ours[0].count(), 100);
  EXPECT_GT(ours[2].count(), 0);
  int flagged = 0;
  ours[1].forEach([&](int r) { flagged += ours[1].num(ours[1].field("c"), r) == 1; });
  EXPECT_GT(flagged, 0);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
