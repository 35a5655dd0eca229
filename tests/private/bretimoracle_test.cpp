// `frmbretim`'s two kinds over the small generated folder of 1 March 2024
// (seasons 22 to 24): for "Next 7 days", season 23 and season 22 under
// every league, My leagues and one league, the rows equal an independent
// count by the written steps (tests/private/bretim_oracle.py over
// python3-dbfread, results of played games only), every field as stored.

#include <fstream>

#include <gtest/gtest.h>

#include "private/bretim.h"
#include "private/demoworld.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::testing {
namespace {

struct Case {
  BretimKind kind;
  int range;
  std::string league;
};

class BretimOracle : public OracleWorld {
 protected:
  Table rowsOf(const Case& c) {
    const BretimChoices choices{c.league, c.range};
    const std::vector<int> games = bretimGames(*ctx, index, choices);
    const Table layout("rows", c.kind == BretimKind::Table ? bretimSchema() : bretim1Schema());
    CustomerRows rows(layout);
    if (c.kind == BretimKind::Table) bretimTableExport(*ctx, games, choices, rows);
    else bretimMatchExport(*ctx, index, games, rows);
    return std::move(rows.table());
  }
};

TEST_F(BretimOracle, BothKindsAgreeWithAnIndependentCount) {
  std::vector<Case> cases;
  for (BretimKind kind : {BretimKind::Table, BretimKind::Match})
    for (int range : {2, 4, 5})
      for (const char* league : {"9999", "1111", "0101"}) cases.push_back({kind, range, league});
  zelkor::testing::TempDir dir("zk-bretim-oracle");
  std::ofstream list(dir.path() / "cases.txt");
  std::vector<Table> ours;
  for (const Case& c : cases) {
    list << (c.kind == BretimKind::Table ? "table" : "match") << ' ' << c.range << ' ' << c.league << ' '
         << clock.now().date.toIso() << ' ' << myLeagues << '\n';
    ours.push_back(rowsOf(c));
  }
  list.close();
  const auto counted = countedCases("bretim_oracle.py", dir.path() / "cases.txt");
  ASSERT_EQ(counted.size(), cases.size());
  size_t rows = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(std::string(cases[i].kind == BretimKind::Table ? "table" : "match") + " R " +
                 std::to_string(cases[i].range) + " " + cases[i].league);
    const Table& t = ours[i];
    ASSERT_EQ(size_t(t.count()), counted[i].size());
    for (int r = 1; r <= t.count(); ++r) EXPECT_EQ(line(t, r), stored(t.schema(), counted[i][size_t(r - 1)]));
    rows += counted[i].size();
    if (cases[i].range == 4) {
      EXPECT_GT(t.count(), 0);
    }
  }
  EXPECT_GT(rows, 1000u);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
