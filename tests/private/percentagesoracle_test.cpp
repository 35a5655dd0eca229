// The percentages filter over the small generated folder of 1 March 2024
// (seasons 22 to 24): "All current season" on the screen (23, 22 for the
// calendar-year countries) and on the example (the folder's 24), a week's
// games under each filter, for all leagues, one league and My leagues,
// equal row for row and field for field (as stored) to the literal pool
// and per-side passes (tests/private/percentages_oracle.py over
// python3-dbfread).
#include <gtest/gtest.h>

#include "private/demoworld.h"
#include "private/percentages.h"

namespace zelkor::privatescreens::testing {
namespace {

struct Case {
  std::string league;
  bool allSeason;
  int season, calendarSeason;
  HalfGoalFilter filter;
};

class PercentagesOracle : public OracleWorld {
 protected:
  const Date from = Date::fromYmd(2024, 2, 23), to = Date::fromYmd(2024, 3, 1);

  Table rowsOf(const Case& c) {
    Table t("kemro", kemroSchema());
    PercentagesOptions o;
    o.from = from;
    o.to = to;
    o.allCurrentSeason = c.allSeason;
    o.scope = LeagueScope::of(c.league, ctx->state());
    o.seasons = ScreenSeasons::fixed(std::to_string(c.season), std::to_string(c.calendarSeason));
    o.filter = c.filter;
    percentages(index, m(), l(), o, t);
    return t;
  }
  std::string lineOf(const Case& c) const {
    return c.league + " " + (c.allSeason ? "- -" : from.toIso() + " " + to.toIso()) + " " +
           (myLeagues.empty() ? "-" : myLeagues) + " " + std::to_string(c.season) + " " +
           std::to_string(c.calendarSeason) + " " + std::to_string(int(c.filter));
  }
};

TEST_F(PercentagesOracle, EveryStoredFieldAgreesWithTheLiteralPasses) {
  const std::vector<Case> cases = {
      {"9999", true, 23, 22, HalfGoalFilter::None},      {"9999", true, 24, 24, HalfGoalFilter::None},
      {"1111", true, 23, 22, HalfGoalFilter::FirstHalf}, {"9999", false, 23, 22, HalfGoalFilter::SecondHalf},
      {"0101", false, 24, 24, HalfGoalFilter::None},     {"9999", false, 24, 24, HalfGoalFilter::FirstHalf},
  };
  std::vector<std::string> lines;
  std::vector<Table> ours;
  for (const Case& c : cases) {
    lines.push_back(lineOf(c));
    ours.push_back(rowsOf(c));
  }
  expectCountedRows("percentages_oracle.py", lines, ours);
  EXPECT_GT(ours[0].count(), 500);
  EXPECT_GT(ours[1].count(), 100);
  EXPECT_GT(ours[3].count(), 0);
  EXPECT_LT(ours[5].count(), ours[1].count());
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
