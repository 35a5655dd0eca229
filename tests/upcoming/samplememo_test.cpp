// The samples kept from one run for the next: a key for everything the
// rows depend on, what a run did not read again going, the bound, and a
// table that moved.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "upcoming/samplememo.h"

namespace zelkor::upcoming {
namespace {

using football::HistoryQuery;

// Each change is made on its own copy of the base, and all the keys go into one set. A key that
// matches the base's, or that of any earlier change, therefore fails under the name of the later
// change.
TEST(SampleMemo, EveryQueryFieldScoringAndTeamMakesItsOwnKey) {
  HistoryQuery base;
  base.team = "01001";
  base.league = 101;
  base.seasons = std::vector<std::string>{"24", "25"};
  base.before = Date::fromYmd(2025, 3, 1);
  base.leaveOutCode = "0101000007";
  base.leaveOutSeason = "25";
  base.opponent = "01002";
  SideSettings side;
  side.halfMode = 4;
  side.minute1 = 10;
  side.minute2 = 45;
  using Change = std::function<void(HistoryQuery&, SideSettings&, std::string&)>;
  // Some changes aim at what a key can easily lose. The seasons {"24", "25"} and {"242", "5"} both
  // join to "2425", so the key must show where a code ends. No season filter (reset) and an empty
  // list of seasons must differ as well.
  const std::vector<std::pair<const char*, Change>> changes = {
      {"team", [](auto& q, auto&, auto&) { q.team = "01003"; }},
      {"venue", [](auto& q, auto&, auto&) { q.venue = football::Venue::Home; }},
      {"league", [](auto& q, auto&, auto&) { q.league = 102; }},
      {"every season", [](auto& q, auto&, auto&) { q.seasons.reset(); }},
      {"no season", [](auto& q, auto&, auto&) { q.seasons = std::vector<std::string>{}; }},
      {"seasons split otherwise", [](auto& q, auto&, auto&) { q.seasons = std::vector<std::string>{"242", "5"}; }},
      {"minute data", [](auto& q, auto&, auto&) { q.minuteDataOnly = true; }},
      {"day", [](auto& q, auto&, auto&) { q.before = q.before.addDays(1); }},
      {"left out", [](auto& q, auto&, auto&) { q.leaveOutCode = "0101000008"; }},
      {"left out's season", [](auto& q, auto&, auto&) { q.leaveOutSeason = "24"; }},
      {"opponents", [](auto& q, auto&, auto&) { q.opponents = football::Opponents::SimilarRating; }},
      {"rating", [](auto& q, auto&, auto&) { q.ratingReference = 1500; }},
      {"window", [](auto& q, auto&, auto&) { q.ratingWindow = 75; }},
      {"opponent", [](auto& q, auto&, auto&) { q.opponent = "01004"; }},
      {"cut", [](auto& q, auto&, auto&) { q.last = football::LastCut::Games; }},
      {"cut's length", [](auto& q, auto&, auto&) { q.lastCount = 5; }},
      {"low price", [](auto& q, auto&, auto&) { q.prices[2].low = 1.5; }},
      {"high price", [](auto& q, auto&, auto&) { q.prices[4].high = 3; }},
      {"half mode", [](auto&, auto& s, auto&) { s.halfMode = 3; }},
      {"window start", [](auto&, auto& s, auto&) { s.minute1 = 11; }},
      {"window end", [](auto&, auto& s, auto&) { s.minute2 = 46; }},
      {"listed team", [](auto&, auto&, auto& team) { team = "01002"; }},
  };
  // The base's key goes in first, so a field that the key leaves out shows up as a duplicate.
  std::set<std::string> keys{SampleMemo::key(base, side, "01001")};
  for (const auto& [what, change] : changes) {
    HistoryQuery q = base;
    SideSettings s = side;
    std::string team = "01001";
    change(q, s, team);
    EXPECT_TRUE(keys.insert(SampleMemo::key(q, s, team)).second) << what;
  }
  // What the rows do not read makes no other key.
  SideSettings other = side;
  // Samples are shared between settings that differ only in these two fields. If the rows ever
  // come to depend on one of them, it has to enter the key and move to the changes above.
  other.option = 7;
  other.scoredMode = 2;
  EXPECT_EQ(SampleMemo::key(base, other, "01001"), SampleMemo::key(base, side, "01001"));
}

class SampleMemoRuns : public ::testing::Test {
 protected:
  // Records are numbered from 1 to n. The braces give n default rows only as long as a size_t does
  // not convert to a SampleRow.
  std::vector<SampleRow> rows(int n) {
    std::vector<SampleRow> out{size_t(n)};
    for (int i = 0; i < n; ++i) out[size_t(i)].record = i + 1;
    return out;
  }
  Table t_{"meciuri", meciuriSchema()};
};

// Both samples are kept in run 1. Run 2 reads "a" alone, so "b" is gone in run 3, while "a" lives
// on.
TEST_F(SampleMemoRuns, WhatARunDidNotReadAgainGoes) {
  SampleMemo memo;
  memo.nextRun();
  memo.keep(t_, "a", rows(3));
  memo.keep(t_, "b", rows(2));
  ASSERT_NE(memo.find(t_, "a"), nullptr);
  EXPECT_EQ(memo.find(t_, "a")->size(), 3u);
  memo.nextRun();
  EXPECT_NE(memo.find(t_, "a"), nullptr);  // read again: kept for the next run
  memo.nextRun();
  EXPECT_NE(memo.find(t_, "a"), nullptr);
  EXPECT_EQ(memo.find(t_, "b"), nullptr);
  memo.nextRun();
  // The read in run 3 carries "a" through one step only; this second step without a read drops it,
  // and its bytes with it.
  memo.nextRun();
  EXPECT_EQ(memo.find(t_, "a"), nullptr);
  EXPECT_EQ(memo.bytes(), 0u);
}

TEST_F(SampleMemoRuns, TheBoundAndAMovedTableKeepNothingStale) {
  // The bound is in bytes, here 20 rows. The 10 rows of "a" fit; 15 more would make 25, so "b" is
  // refused and "a" stays.
  SampleMemo small(20 * sizeof(SampleRow));
  small.nextRun();
  small.keep(t_, "a", rows(10));
  small.keep(t_, "b", rows(15));  // beyond the bound: not kept
  EXPECT_NE(small.find(t_, "a"), nullptr);
  EXPECT_EQ(small.find(t_, "b"), nullptr);
  EXPECT_LE(small.bytes(), 20 * sizeof(SampleRow));

  // A record written: the rows point into the table as it was.
  t_.append();
  // The lookup comes before the byte count: once it has met the changed table, nothing is held any
  // more.
  EXPECT_EQ(small.find(t_, "a"), nullptr);
  EXPECT_EQ(small.bytes(), 0u);
  // The same 15 rows fit now, because the 10 rows of "a" no longer count.
  small.keep(t_, "b", rows(15));
  EXPECT_NE(small.find(t_, "b"), nullptr);
  // Another table of the same layout is not this one.
  Table other{"meciuri", meciuriSchema()};
  // Name and schema are equal here, so neither is enough to tell whose rows are kept.
  EXPECT_EQ(small.find(other, "b"), nullptr);
}

}  // namespace
}  // namespace zelkor::upcoming
