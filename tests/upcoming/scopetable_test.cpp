// The season tables: their selections against the match-history sampler
// for random league-bound queries over the small generated folder, their
// rows against sampleRow, and the cache's reuse, bound and rebuild.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "data/coretables.h"
#include "football/history.h"
#include "football/matchindex.h"
#include "support/demotemplate.h"
#include "support/historyqueries.h"
#include "upcoming/scopetable.h"

namespace zelkor::upcoming {
namespace {

using football::HistoryQuery;

class ScopeTables : public ::testing::Test {
 protected:
  void SetUp() override {
    t_.forEach([&](int r) {
      if (t_.raw(f_.stare, r).starts_with("J")) played_.push_back(r);
    });
    index_.updateDated(t_);
  }
  Table t_ = zelkor::testing::smallDemoMatches();
  MatchFields f_{t_};
  football::MatchIndex index_;
  std::vector<int> played_;
};

TEST_F(ScopeTables, SelectionsEqualTheSampler) {
  football::HistorySampler sampler(index_, t_);
  ScopeCache cache;
  const std::vector<std::string> allSeasons = index_.dated().seasons();
  std::mt19937 rng(21);
  int rounds = 0, nonEmpty = 0, copied = 0;
  while (rounds < 400) {
    HistoryQuery q = zelkor::testing::randomHistoryQuery(t_, f_, played_, allSeasons, rng);
    if (q.league < 0) continue;
    ++rounds;
    SideSettings side;
    side.halfMode = 1 + int(rng() % 4);
    side.minute1 = side.halfMode == 4 ? 10 : 1;
    side.minute2 = side.halfMode == 4 ? 45 : 90;
    q.minuteDataOnly = side.halfMode == 4 || q.minuteDataOnly;
    const ScopeTable& table = cache.get(t_, f_, index_.dated(), scopeKey(q, side));
    const std::vector<int> expected = sampler.sample(q);
    SCOPED_TRACE("round " + std::to_string(rounds) + " team " + q.team);
    ASSERT_EQ(table.records(q), expected);
    // Each row as sampleRow reads it for the listed team.
    const std::string team = q.team.empty() ? t_.str(f_.codechipa2, played_[0]) : q.team;
    const std::vector<SampleRow> rows = table.select(q, team);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const SampleRow want = sampleRow(t_, f_, expected[i], team, side);
      EXPECT_EQ(rows[i].team, want.team);
      EXPECT_EQ(rows[i].period.home, want.period.home);
      EXPECT_EQ(rows[i].period.away, want.period.away);
      EXPECT_EQ(rows[i].half.home, want.half.home);
      EXPECT_EQ(rows[i].half.away, want.half.away);
      EXPECT_EQ(rows[i].fullTime.home, want.fullTime.home);
      EXPECT_EQ(rows[i].fullTime.away, want.fullTime.away);
      EXPECT_EQ(rows[i].statHome, want.statHome);
      EXPECT_EQ(rows[i].eloAwayAfter, want.eloAwayAfter);
    }
    nonEmpty += !expected.empty();

    // A league baseline's query: every team's games, no cut, no prices.
    // Read in place or copied (its own game left out inside the stretch),
    // the rows are the sampler's.
    HistoryQuery league = q;
    league.team.clear();
    league.last = football::LastCut::None;
    league.prices = {};
    std::vector<SampleRow> copy;
    std::vector<int> read;
    for (const SampleRow& row : table.leagueRows(league, copy)) read.push_back(row.record);
    ASSERT_EQ(read, sampler.sample(league));
    copied += !copy.empty();
  }
  EXPECT_GT(nonEmpty, rounds / 4);
  EXPECT_GT(copied, 0);
}

TEST_F(ScopeTables, TheCacheKeepsReusesAndDropsItsTables) {
  HistoryQuery q;
  q.league = football::leagueKey(t_.raw(f_.codmeci, played_[0]));
  q.seasons = std::vector<std::string>{t_.str(f_.sezonul, played_[0])};
  SideSettings first, second;
  second.halfMode = 1;
  ScopeCache cache;
  const ScopeTable* a = &cache.get(t_, f_, index_.dated(), scopeKey(q, first));
  EXPECT_EQ(&cache.get(t_, f_, index_.dated(), scopeKey(q, first)), a);
  // Padded or repeated season codes are the same key.
  HistoryQuery padded = q;
  padded.seasons = std::vector<std::string>{q.seasons->front() + "  ", q.seasons->front()};
  EXPECT_EQ(&cache.get(t_, f_, index_.dated(), scopeKey(padded, first)), a);
  const size_t one = cache.bytes();
  ASSERT_GT(one, 0u);
  cache.get(t_, f_, index_.dated(), scopeKey(q, second));
  EXPECT_EQ(cache.peakBytes(), cache.bytes());

  // A bound of one table: the least lately used goes.
  ScopeCache small(one + one / 2);
  small.get(t_, f_, index_.dated(), scopeKey(q, first));
  small.get(t_, f_, index_.dated(), scopeKey(q, second));
  EXPECT_LE(small.bytes(), one + one / 2);
  EXPECT_LE(small.peakBytes(), one + one / 2);

  // A write moves the version on: the tables are built again and see it.
  const size_t before = cache.get(t_, f_, index_.dated(), scopeKey(q, first)).records(q).size();
  t_.remove(cache.get(t_, f_, index_.dated(), scopeKey(q, first)).records(q).front());
  index_.updateDated(t_);
  EXPECT_EQ(cache.get(t_, f_, index_.dated(), scopeKey(q, first)).records(q).size(), before - 1);
}

}  // namespace
}  // namespace zelkor::upcoming
