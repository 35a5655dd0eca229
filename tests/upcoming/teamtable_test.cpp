// The team tables: their selections against the match-history sampler
// for random team queries over the small generated folder (the rows as
// sampleRow reads them, in place or copied), and the cache's reuse, bound
// and rebuild.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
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
  // The table's records and selected rows for `q` against the sampler's
  // answer; the rows are left in `rows`.
  void expectSampled(const TeamTable& table, const HistoryQuery& q, const std::vector<int>& expected,
                     std::vector<SampleRow>& copy, std::span<const SampleRow>& rows) {
    ASSERT_EQ(table.records(q), expected);
    rows = table.select(q, copy);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(rows[i].record, expected[i]);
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
    std::vector<SampleRow> copy;
    std::span<const SampleRow> rows;
    ASSERT_NO_FATAL_FAILURE(expectSampled(table, q, expected, copy, rows));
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

// The queries a season's walk asks most: a listed game's side over every
// season (or its league), the similar opponents around the listed
// opponent's rating, one to three price windows around the listed game's
// own prices (some exactly one price wide, so a game on a window's edge
// decides), the game itself left out and the day before it. The table
// narrows by each window's prices first and asks the rest of the games
// they keep; the sampler asks every condition of every game.
TEST_F(TeamTables, ListedGamesQueriesEqualTheSampler) {
  football::HistorySampler sampler(index_, t_);
  TeamCache cache;
  std::mt19937 rng(84);
  const std::array<Field, football::kPriceKinds> priceFields = {f_.cotaa, f_.cotae, f_.cotad, f_.cotao, f_.cotau};
  int nonEmpty = 0, narrowed = 0, edges = 0;
  for (int round = 0; round < 700; ++round) {
    const int g = played_[rng() % played_.size()];
    const bool home = rng() % 2 == 0;
    HistoryQuery q;
    q.team = t_.str(home ? f_.codechipa1 : f_.codechipa2, g);
    q.venue = rng() % 3 == 0 ? football::Venue::All : home ? football::Venue::Home : football::Venue::Away;
    if (rng() % 3 == 0) q.league = football::leagueKey(t_.raw(f_.codmeci, g));
    q.minuteDataOnly = rng() % 4 == 0;
    q.before = t_.date(f_.datameci, g).addDays(rng() % 5 == 0 ? 1 : 0);
    q.leaveOutCode = t_.str(f_.codmeci, g);
    q.leaveOutSeason = t_.str(f_.sezonul, g);
    if (rng() % 4 > 0) {
      q.opponents = football::Opponents::SimilarRating;
      q.ratingReference = t_.num(home ? f_.eloawayo : f_.elohomeo, g);
      q.ratingWindow = rng() % 3 == 0 ? 25 : 75;
    }
    if (rng() % 6 == 0) {
      q.last = football::LastCut::Games;
      q.lastCount = 1 + int(rng() % 10);
    }
    const int windows = 1 + int(rng() % 3);
    for (int w = 0; w < windows; ++w) {
      const size_t k = rng() % football::kPriceKinds;
      const double listed = t_.num(priceFields[k], g);
      const double width = std::array{0.0, 0.1, 0.15, 0.3}[rng() % 4];
      q.prices[k] = football::PriceWindow{listed - width, listed + width};
      edges += width == 0.0;
    }
    SideSettings side;
    const TeamTable& table = cache.get(t_, f_, index_, teamKey(q, side));
    const std::vector<int> expected = sampler.sample(q);
    SCOPED_TRACE("round " + std::to_string(round) + " team " + q.team);
    std::vector<SampleRow> copy;
    std::span<const SampleRow> rows;
    ASSERT_NO_FATAL_FAILURE(expectSampled(table, q, expected, copy, rows));
    nonEmpty += !expected.empty();
    narrowed += q.last == football::LastCut::None && expected.size() * 4 < table.size();
  }
  EXPECT_GT(nonEmpty, 200);
  EXPECT_GT(narrowed, 100);
  EXPECT_GT(edges, 100);
}

// Every field of a row, for comparing two of them bit for bit.
std::string rowText(const SampleRow& r) {
  std::string out = std::to_string(int(r.team)) + "|" + std::to_string(r.record) + "|" + r.day.toDbf() + "|" +
                    std::string(r.homeCode) + "|" + std::string(r.awayCode) + "|" + std::string(r.mgolh) + "|" +
                    std::string(r.mgola);
  auto bits = [&](double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    out += "|" + std::to_string(u);
  };
  for (const football::Score& sc : {r.period, r.half, r.fullTime, r.halfTime}) bits(sc.home), bits(sc.away);
  for (double d : {r.eloHome, r.eloAway, r.eloHomeAfter, r.eloAwayAfter}) bits(d);
  for (double d : r.statHome) bits(d);
  for (double d : r.statAway) bits(d);
  for (double d : r.prices) bits(d);
  return out;
}

// The reader that tables use, its columns resolved once, against
// sampleRow's field-by-name reads: every record, from both teams' sides
// (and a third team's), in every half mode and minute window.
TEST_F(TeamTables, TheSampleReaderGivesSampleRowsRows) {
  struct Mode {
    int halfMode, minute1, minute2;
  };
  for (const Mode m : {Mode{1, 1, 90}, Mode{2, 1, 90}, Mode{3, 1, 90}, Mode{4, 10, 45}, Mode{4, 50, 20}, Mode{0, 1, 90},
                       Mode{5, 1, 90}}) {
    SideSettings side;
    side.halfMode = m.halfMode;
    side.minute1 = m.minute1;
    side.minute2 = m.minute2;
    const SampleReader reader(t_, f_, side);
    SCOPED_TRACE("half mode " + std::to_string(m.halfMode) + " " + std::to_string(m.minute1));
    for (int r = 1; r <= t_.recordCount(); ++r)
      for (const std::string& team : {t_.str(f_.codechipa1, r), t_.str(f_.codechipa2, r), std::string("99999")})
        ASSERT_EQ(rowText(reader.row(r, team)), rowText(sampleRow(t_, f_, r, team, side))) << "record " << r;
    // The rows of many records read a field at a time: a team's games
    // (scattered, newest first), records in a random order with repeats,
    // appended after the rows already there.
    std::mt19937 rng(7);
    const std::string team = t_.str(f_.codechipa1, played_[played_.size() / 2]);
    const std::span<const int> games = index_.teamGames(t_, team);
    std::vector<int> records(games.begin(), games.end());
    for (int k = 0; k < 500; ++k) records.push_back(1 + int(rng() % unsigned(t_.recordCount())));
    std::vector<SampleRow> rows = {reader.row(records.back(), team)};
    reader.rows(records, team, rows);
    ASSERT_EQ(rows.size(), records.size() + 1);
    for (size_t k = 0; k < records.size(); ++k)
      ASSERT_EQ(rowText(rows[k + 1]), rowText(reader.row(records[k], team))) << "record " << records[k];
    reader.rows({}, team, rows);
    EXPECT_EQ(rows.size(), records.size() + 1);
  }
}

// Tables built ahead on several threads are what get() builds alone, and
// get() then hands them out without building again; keys asked twice
// or already kept are built once.
TEST_F(TeamTables, TablesPreparedOnThreadsEqualTablesBuiltAlone) {
  std::mt19937 rng(21);
  std::vector<TeamKey> keys;
  std::vector<HistoryQuery> queries;
  for (int k = 0; k < 60; ++k) {
    HistoryQuery q;
    const int g = played_[rng() % played_.size()];
    q.team = t_.str(k % 2 ? f_.codechipa1 : f_.codechipa2, g);
    q.venue = football::Venue(rng() % 3);
    q.before = t_.date(f_.datameci, g);
    if (k % 3 == 0) q.league = football::leagueKey(t_.raw(f_.codmeci, g));
    if (k % 4 == 0) q.seasons = std::vector<std::string>{t_.str(f_.sezonul, g)};
    SideSettings side;
    side.halfMode = 1 + k % 4;
    side.minute1 = 10;
    side.minute2 = 45;
    queries.push_back(q);
    keys.push_back(teamKey(q, side));
  }
  keys.push_back(keys.front());
  TeamCache ahead, alone;
  const TeamTable& kept = ahead.get(t_, f_, index_, keys[1]);
  ahead.prepare(t_, f_, index_, keys, 4);
  const size_t bytes = ahead.bytes();
  EXPECT_EQ(&ahead.get(t_, f_, index_, keys[1]), &kept);
  for (size_t k = 0; k < queries.size(); ++k) {
    SCOPED_TRACE("key " + std::to_string(k));
    const TeamTable& a = ahead.get(t_, f_, index_, keys[k]);
    const TeamTable& b = alone.get(t_, f_, index_, keys[k]);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.records(queries[k]), b.records(queries[k]));
    std::vector<SampleRow> copyA, copyB;
    const std::span<const SampleRow> ra = a.select(queries[k], copyA), rb = b.select(queries[k], copyB);
    ASSERT_EQ(ra.size(), rb.size());
    for (size_t i = 0; i < ra.size(); ++i) ASSERT_EQ(rowText(ra[i]), rowText(rb[i]));
  }
  EXPECT_EQ(ahead.bytes(), bytes);  // nothing built again
  EXPECT_EQ(ahead.bytes(), alone.bytes());
}

// A league's table made from the same key's table over every competition
// (built in the same prepare() or kept from an earlier one) is the table
// read alone: its games, every row bit for bit, its size in bytes and the
// records of random queries.
TEST_F(TeamTables, LeagueTablesTakenFromTheWiderTableEqualTablesReadAlone) {
  std::mt19937 rng(12);
  const std::vector<std::string> allSeasons = index_.dated().seasons();
  std::vector<TeamKey> first, second, leagues;
  for (int k = 0; k < 48; ++k) {
    const int g = played_[rng() % played_.size()];
    HistoryQuery q;
    q.team = t_.str(k % 2 ? f_.codechipa1 : f_.codechipa2, g);
    q.venue = football::Venue(rng() % 3);
    q.league = football::leagueKey(t_.raw(f_.codmeci, g));
    if (k % 4 == 0) q.seasons = std::vector<std::string>{t_.str(f_.sezonul, g)};
    q.minuteDataOnly = k % 5 == 0;
    SideSettings side;
    side.halfMode = 1 + k % 4;
    side.minute1 = 10;
    side.minute2 = 45;
    const TeamKey league = teamKey(q, side);
    TeamKey every = league;
    every.league = -1;
    leagues.push_back(league);
    // The wider table asked before or after the league's in the same
    // prepare(), or kept from the one before.
    switch (k % 3) {
      case 0: first.insert(first.end(), {every, league}); break;
      case 1: first.insert(first.end(), {league, every}); break;
      case 2: first.push_back(every), second.push_back(league); break;
    }
  }
  TeamCache ahead(size_t(1) << 30), alone(size_t(1) << 30);
  ahead.prepare(t_, f_, index_, first, 4);
  ahead.prepare(t_, f_, index_, second, 4);
  int rows = 0;
  for (size_t k = 0; k < leagues.size(); ++k) {
    SCOPED_TRACE("key " + std::to_string(k) + " team " + leagues[k].team);
    const TeamTable& a = ahead.get(t_, f_, index_, leagues[k]);
    const TeamTable& b = alone.get(t_, f_, index_, leagues[k]);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a.bytes(), b.bytes());
    HistoryQuery all;
    all.team = leagues[k].team;
    std::vector<SampleRow> copyA, copyB;
    const std::span<const SampleRow> ra = a.select(all, copyA), rb = b.select(all, copyB);
    ASSERT_EQ(ra.size(), rb.size());
    for (size_t i = 0; i < ra.size(); ++i) ASSERT_EQ(rowText(ra[i]), rowText(rb[i]));
    rows += int(ra.size());
    for (int n = 0; n < 20; ++n) {
      HistoryQuery q = zelkor::testing::randomHistoryQuery(t_, f_, played_, allSeasons, rng);
      q.team = leagues[k].team;
      ASSERT_EQ(a.records(q), b.records(q)) << "query " << n;
    }
  }
  EXPECT_GT(rows, 500);
}

// Option 29 read from a table's running sums: for every stretch of its
// first n rows, asked in a random order, the very bits of the loop over
// the rows; other rows (a copy, a stretch further on) are not served.
TEST_F(TeamTables, RunningOpponentSumsGiveTheLoopsBits) {
  TeamCache cache;
  std::mt19937 rng(5);
  // Answers with a fraction that rounds, and none for some opponents.
  int asked = 0;
  const PointsPerGame lookup = [&](int record, std::string_view team, Date, football::TeamVenue venue) -> std::optional<double> {
    ++asked;
    const uint64_t h = codeHash(team, std::to_string(record)) + uint64_t(venue);
    if (h % 7 == 0) return std::nullopt;
    return double(h % 97) / 37.0;
  };
  int tables = 0;
  for (size_t k = 0; k < played_.size() && tables < 40; k += 37) {
    HistoryQuery q;
    q.team = t_.str(k % 2 ? f_.codechipa1 : f_.codechipa2, played_[k]);
    q.venue = k % 3 == 0 ? football::Venue::All : football::Venue::Home;
    SideSettings side;
    const TeamTable& table = cache.get(t_, f_, index_, teamKey(q, side));
    std::vector<SampleRow> copy;
    const std::span<const SampleRow> all = table.select(q, copy);
    if (all.size() < 3 || all.data() == copy.data()) continue;
    ++tables;
    std::vector<size_t> lengths(all.size());
    for (size_t n = 0; n < lengths.size(); ++n) lengths[n] = n + 1;
    std::ranges::shuffle(lengths, rng);
    const uint64_t tag = 100 + uint64_t(tables);
    const OpponentSums sums = [&](std::span<const SampleRow> rows) { return table.opponentPoints(rows, tag, lookup); };
    for (size_t n : lengths) {
      const std::span<const SampleRow> rows = all.first(n);
      const double loop = sideValue(29, rows, side, false, &lookup).value;
      const double fast = sideValue(29, rows, side, false, &lookup, &sums).value;
      uint64_t a, b;
      std::memcpy(&a, &loop, sizeof a);
      std::memcpy(&b, &fast, sizeof b);
      ASSERT_EQ(a, b) << q.team << " first " << n << " rows";
    }
    // The sums reach only the table's own first rows.
    EXPECT_FALSE(table.opponentPoints(all.subspan(1), tag, lookup));
    const std::vector<SampleRow> copied(all.begin(), all.end());
    EXPECT_FALSE(table.opponentPoints(copied, tag, lookup));
    // A new tag's answers start the sums again.
    const PointsPerGame none = [](int, std::string_view, Date, football::TeamVenue) -> std::optional<double> { return {}; };
    const auto fresh = table.opponentPoints(all, tag + 1000, none);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->second, 0);
  }
  EXPECT_GE(tables, 10);
  EXPECT_GT(asked, 0);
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
