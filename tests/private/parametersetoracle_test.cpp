// The parameter-set export over the small generated folder of 1 March
// 2024: ten days of all leagues under several sets, every field of `falzo`
// equal (as stored) to the literal five histories of
// tests/private/falzo_oracle.py over python3-dbfread.
#include <gtest/gtest.h>

#include "private/demoworld.h"
#include "private/parametersets.h"

namespace zelkor::privatescreens::testing {
namespace {

class ParameterSetOracle : public OracleWorld {};

TEST_F(ParameterSetOracle, EveryFieldAgreesWithTheLiteralHistories) {
  const Date from = Date::fromYmd(2024, 2, 21), to = Date::fromYmd(2024, 3, 1);
  const ParameterSet sets[] = {{50, 15}, {5, 2}, {0, 3}};
  std::vector<std::string> lines;
  std::vector<Table> ours;
  for (const ParameterSet& s : sets) {
    lines.push_back(from.toIso() + " " + to.toIso() + " " + std::to_string(s.last) + " " + std::to_string(s.direct));
    Table t("falzo", falzoSchema());
    CustomerRows rows(t);
    parameterSet(index, m(), l(), {from, to, LeagueScope::allLeagues()}, s, rows);
    rows.putInto(t);
    ours.push_back(std::move(t));
  }
  EXPECT_GT(expectCountedRows("falzo_oracle.py", lines, ours), 100u);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
