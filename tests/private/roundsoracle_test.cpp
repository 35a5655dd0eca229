// The round-by-round team export over the small generated folder of 1
// March 2024 (seasons 22 to 24): for `frmsorb`'s "Season 2022/2023" and
// the example's first entry, under each kind of league choice, venue and
// last-games cut, the rows equal those of the written steps' copy into a
// team table and ten counts (tests/private/rounds_oracle.py over
// python3-dbfread), every field as stored, the empty rows too.

#include <fstream>

#include <gtest/gtest.h>

#include "private/customertable.h"
#include "private/demoworld.h"
#include "private/rounds.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::testing {
namespace {

struct Case {
  RoundSeasons seasons;
  std::string league;
  int r1 = 1, r2 = 50;
  football::Venue venue = football::Venue::All;
  int last = 0;
};

std::string joined(const std::vector<int>& v) {
  std::string out;
  for (int s : v) out += (out.empty() ? "" : ",") + std::to_string(s);
  return out;
}

class RoundByRoundOracle : public OracleWorld {};

TEST_F(RoundByRoundOracle, TheRowsOfTheCopyAndCount) {
  const RoundSeasons sorb = RoundSeasons::sorb(1), example = RoundSeasons::example(1, 24, 24);
  const std::vector<Case> cases = {
      {sorb, "9999"},
      {sorb, "9999", 1, 50, football::Venue::Home, 6},
      {sorb, "1111", 3, 20, football::Venue::Away},
      {sorb, "4444", 1, 50, football::Venue::All, 3},
      {sorb, "0101", 10, 12, football::Venue::All, 1},
      {example, "9999", 1, 50, football::Venue::All, 6},
      {example, "1601", 1, 50, football::Venue::Home},
      {RoundSeasons::example(2, 24, 24), "9999", 5, 9},
  };
  zelkor::testing::TempDir dir("zk-rounds-oracle");
  std::ofstream list(dir.path() / "cases.txt");
  std::vector<Table> ours;
  const Table layout("sorb", sorbSchema());
  for (const Case& c : cases) {
    list << joined(c.seasons.ordinaryLoaded) << ' ' << joined(c.seasons.calendarLoaded) << ' ' << c.seasons.ordinary
         << ' ' << c.seasons.calendar << ' ' << c.r1 << ' ' << c.r2 << ' ' << int(c.venue) << ' ' << c.last << ' '
         << c.league << ' ' << myLeagues << ' ' << (myTeams.empty() ? "-" : myTeams) << '\n';
    RoundOptions o{c.seasons, LeagueScope::of(c.league, ctx->state()), c.r1, c.r2, c.venue, c.last};
    CustomerRows rows(layout);
    roundByRound(m(), e(), l(), o, rows, progress);
    ours.push_back(std::move(rows.table()));
  }
  list.close();
  const auto counted = countedCases("rounds_oracle.py", dir.path() / "cases.txt");
  ASSERT_EQ(counted.size(), cases.size());
  size_t total = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    const Table& t = ours[i];
    ASSERT_EQ(size_t(t.count()), counted[i].size());
    for (int r = 1; r <= t.count(); ++r) EXPECT_EQ(line(t, r), stored(t.schema(), counted[i][size_t(r - 1)]));
    EXPECT_GT(t.count(), 3);
    total += size_t(t.count());
  }
  EXPECT_GT(total, 10000u);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
