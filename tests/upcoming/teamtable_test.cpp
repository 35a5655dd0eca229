// The team tables: their selections against the match-history sampler
// for random team queries over the small generated folder (the rows as
// sampleRow reads them, in place or copied), and the cache's reuse, bound
// and rebuild.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "data/coretables.h"
#include "football/history.h"
#include "football/matchindex.h"
#include "support/demotemplate.h"
#include "support/historyqueries.h"
#include "upcoming/teamtable.h"

namespace zelkor::upcoming {
namespace {

using football::HistoryQuery;

class TeamTables : public ::testing::Test {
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

TEST_F(TeamTables, SelectionsEqualTheSampler) {
  football::HistorySampler sampler(index_, t_);
  TeamCache cache;
  const std::vector<std::string> allSeasons = index_.dated().seasons();
  std::mt19937 rng(33);
  int rounds = 0, nonEmpty = 0, inPlace = 0, copied = 0, leftOutInside = 0;
  while (rounds < 600) {
    HistoryQuery q = zelkor::testing::randomHistoryQuery(t_, f_, played_, allSeasons, rng);
    if (q.team.empty()) continue;
    ++rounds;
    // Often the listed game's own: a game of the team, left out inside
    // the stretch the date keeps.
    if (rng() % 2 == 0) {
      HistoryQuery ofTeam;
      ofTeam.team = q.team;
      ofTeam.venue = q.venue;
      const std::vector<int> own = sampler.sample(ofTeam);
      if (!own.empty()) {
        const int g = own[rng() % own.size()];
        q.leaveOutCode = t_.str(f_.codmeci, g);
        q.leaveOutSeason = t_.str(f_.sezonul, g);
        if (!q.before.empty()) q.before = t_.date(f_.datameci, g).addDays(1 + int(rng() % 30));
        ++leftOutInside;
      }
    }
    SideSettings side;
    side.halfMode = 1 + int(rng() % 4);
    side.minute1 = side.halfMode == 4 ? 10 : 1;
    side.minute2 = side.halfMode == 4 ? 45 : 90;
    const TeamTable& table = cache.get(t_, f_, index_, teamKey(q, side));
    const std::vector<int> expected = sampler.sample(q);
    SCOPED_TRACE("round " + std::to_string(rounds) + " team " + q.team);
    ASSERT_EQ(table.records(q), expected);
    std::vector<SampleRow> copy;
    const std::span<const SampleRow> rows = table.select(q, copy);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const SampleRow want = sampleRow(t_, f_, expected[i], q.team, side);
      EXPECT_EQ(rows[i].record, want.record);
      EXPECT_EQ(rows[i].team, want.team);
      EXPECT_EQ(rows[i].period.home, want.period.home);
      EXPECT_EQ(rows[i].period.away, want.period.away);
      EXPECT_EQ(rows[i].half.home, want.half.home);
      EXPECT_EQ(rows[i].half.away, want.half.away);
      EXPECT_EQ(rows[i].fullTime.home, want.fullTime.home);
      EXPECT_EQ(rows[i].halfTime.away, want.halfTime.away);
      EXPECT_EQ(rows[i].homeCode, want.homeCode);
      EXPECT_EQ(rows[i].mgola, want.mgola);
      EXPECT_EQ(rows[i].statAway, want.statAway);
      EXPECT_EQ(rows[i].prices, want.prices);
      EXPECT_EQ(rows[i].eloHomeAfter, want.eloHomeAfter);
    }
    nonEmpty += !expected.empty();
    if (!rows.empty()) (rows.data() == copy.data() ? copied : inPlace) += 1;
  }
  EXPECT_GT(nonEmpty, rounds / 4);
  EXPECT_GT(inPlace, rounds / 10);
  EXPECT_GT(copied, rounds / 20);
  EXPECT_GT(leftOutInside, rounds / 4);
}

TEST_F(TeamTables, TheCacheKeepsReusesAndDropsItsTables) {
  HistoryQuery q;
  q.team = t_.str(f_.codechipa1, played_[0]);
  q.venue = football::Venue::Home;
  SideSettings first, second;
  second.halfMode = 1;
  TeamCache cache;
  const TeamTable* a = &cache.get(t_, f_, index_, teamKey(q, first));
  EXPECT_EQ(&cache.get(t_, f_, index_, teamKey(q, first)), a);
  // Padded or repeated season codes are the same key.
  HistoryQuery seasons = q, padded = q;
  seasons.seasons = std::vector<std::string>{t_.str(f_.sezonul, played_[0])};
  padded.seasons = std::vector<std::string>{seasons.seasons->front() + "  ", seasons.seasons->front()};
  EXPECT_EQ(&cache.get(t_, f_, index_, teamKey(seasons, first)), &cache.get(t_, f_, index_, teamKey(padded, first)));
  const size_t one = a->bytes();
  ASSERT_GT(one, 0u);

  // A bound below three tables: the least lately used goes, the two asked
  // last stay.
  TeamCache small(one * 2 + one / 2);
  small.get(t_, f_, index_, teamKey(q, first));
  const TeamTable& b = small.get(t_, f_, index_, teamKey(q, second));
  HistoryQuery away = q;
  away.venue = football::Venue::Away;
  const TeamTable& c = small.get(t_, f_, index_, teamKey(away, first));
  EXPECT_EQ(small.bytes(), b.bytes() + c.bytes());
  EXPECT_GT(small.peakBytes(), small.bytes());

  // A write moves the version on: the tables are built again and see it.
  const std::vector<int> before = cache.get(t_, f_, index_, teamKey(q, first)).records(q);
  ASSERT_FALSE(before.empty());
  t_.remove(before.front());
  index_.updateDated(t_);
  EXPECT_EQ(cache.get(t_, f_, index_, teamKey(q, first)).records(q).size(), before.size() - 1);
}

}  // namespace
}  // namespace zelkor::upcoming
