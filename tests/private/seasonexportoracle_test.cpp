// The date-range statistics export over the small generated folder of 1
// March 2024: a month of games (played and coming) for all leagues, one
// league and My leagues, equal row for row and field for field (as
// stored) to the literal steps (tests/private/seasonexport_oracle.py over
// python3-dbfread).
#include <gtest/gtest.h>

#include "private/demoworld.h"
#include "private/seasonexport.h"

namespace zelkor::privatescreens::testing {
namespace {

class SeasonExportOracle : public OracleWorld {
 protected:
  const Date from = Date::fromYmd(2024, 2, 10), to = Date::fromYmd(2024, 3, 10);

  Table rowsOf(const std::string& league) {
    Table t("kuvret1", kuvret1Schema());
    CustomerRows rows(t);
    seasonExport(index, m(), e(), l(), {from, to, LeagueScope::of(league, ctx->state())}, rows, progress);
    rows.putInto(t);
    return t;
  }
};

TEST_F(SeasonExportOracle, EveryStoredFieldAgreesWithTheLiteralSteps) {
  std::vector<std::string> lines;
  std::vector<Table> ours;
  for (const char* league : {"9999", "0101", "1111"}) {
    lines.push_back(std::string(league) + " " + from.toIso() + " " + to.toIso() + " " +
                    (myLeagues.empty() ? "-" : myLeagues));
    ours.push_back(rowsOf(league));
  }
  expectCountedRows("seasonexport_oracle.py", lines, ours);
  EXPECT_GT(ours[0].count(), 100);
  EXPECT_GT(ours[1].count(), 0);
  EXPECT_GT(ours[0].count(), ours[2].count());
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
