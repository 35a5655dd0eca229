// The ELO-band index of played games against a sequential scan of a
// generated table, before and after the caller changes games itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <random>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/release.h"
#include "football/matchstate.h"
#include "football/similar.h"
#include "platform/text.h"
#include "support/demotemplate.h"

namespace zelkor::football {
namespace {

struct Generated {
  Table t{"meciuri", meciuriSchema()};
  MatchFields f{t};
  std::mt19937 rng{11};

  int game(int season, double home, double away, const char* stare) {
    const int r = t.append();
    t.setStr(f.codmeci, r, "0101" + std::to_string(100000 + r));
    t.setStr(f.sezonul, r, season < 10 ? "0" + std::to_string(season) : std::to_string(season));
    t.setStr(f.stare, r, stare);
    t.setNum(f.elohomeo, r, home);
    t.setNum(f.eloawayo, r, away);
    return r;
  }
  void fill(int games) {
    const char* states[] = {"J", "J", "J", "S", "P"};
    for (int i = 0; i < games; ++i)
      game(12 + int(rng() % 14), 1300 + double(rng() % 400), 1300 + double(rng() % 400), states[rng() % 5]);
  }
  std::vector<int> scan(double h, double a, double band) {
    return t.select([&](int r) {
      const double eh = t.num(f.elohomeo, r), ea = t.num(f.eloawayo, r);
      return isPlayed(t.raw(f.stare, r)) && std::stoi(std::string(text::trim(t.raw(f.sezonul, r)))) >= 16 &&
             eh >= h - band && eh <= h + band && ea >= a - band && ea <= a + band;
    });
  }
};

TEST(SimilarGames, QueryEqualsASequentialScan) {
  Generated g;
  g.fill(5000);
  g.t.remove(10);
  SimilarGames index;
  for (int q = 0; q < 60; ++q) {
    const double h = 1280 + double(g.rng() % 440), a = 1280 + double(g.rng() % 440);
    SCOPED_TRACE(std::to_string(h) + " " + std::to_string(a));
    EXPECT_EQ(index.query(g.t, h, a, 50), g.scan(h, a, 50));
  }
  // A cell's edge and the bounds, both included: 1475 is the first rating
  // of its cell.
  const int low = g.game(16, 1450, 1500, "J"), high = g.game(16, 1550, 1550, "J"), out = g.game(16, 1549, 1551, "J");
  const int early = g.game(15, 1500, 1500, "J");
  const std::vector<int> found = index.query(g.t, 1500, 1500, 50);
  EXPECT_TRUE(std::count(found.begin(), found.end(), low));
  EXPECT_TRUE(std::count(found.begin(), found.end(), high));
  EXPECT_FALSE(std::count(found.begin(), found.end(), out));
  EXPECT_FALSE(std::count(found.begin(), found.end(), early));  // season 15 is not looked at
  EXPECT_EQ(found, g.scan(1500, 1500, 50));
}

TEST(SimilarGames, FollowsTheGamesTheCallerChanges) {
  Generated g;
  g.fill(2000);
  SimilarGames index;
  index.sync(g.t);
  const int pooled = index.size();
  // A scheduled game played, a played game's rating moved far away, a new
  // game appended: each told at once.
  const int scheduled = g.t.locate([&](int r) { return isScheduled(g.t.raw(g.f.stare, r)) && g.t.str(g.f.sezonul, r) >= "16"; });
  ASSERT_GT(scheduled, 0);
  g.t.setStr(g.f.stare, scheduled, "J");
  index.recordChanged(g.t, scheduled);
  const int played = g.t.locate([&](int r) { return isPlayed(g.t.raw(g.f.stare, r)) && g.t.str(g.f.sezonul, r) >= "16"; });
  g.t.setNum(g.f.elohomeo, played, 2500);
  index.recordChanged(g.t, played);
  const int appended = g.game(20, 1500, 1500, "J");
  index.recordChanged(g.t, appended);
  EXPECT_EQ(index.size(), pooled + 2);
  for (auto [h, a] : {std::pair{1500.0, 1500.0}, {2480.0, g.t.num(g.f.eloawayo, played)},
                      {g.t.num(g.f.elohomeo, scheduled), g.t.num(g.f.eloawayo, scheduled)}})
    EXPECT_EQ(index.query(g.t, h, a, 50), g.scan(h, a, 50));
  // Each game comes with its score as the table holds it now.
  g.t.setNum(g.f.scor1, appended, 4);
  g.t.setNum(g.f.scorp1, appended, 1);
  g.t.setNum(g.f.scor2, appended, 2);
  index.recordChanged(g.t, appended);
  int seen = 0;
  index.forEachGame(g.t, 1500, 1500, 0, [&](const SimilarGames::Game& game) {
    if (game.rec != appended) return;
    ++seen;
    EXPECT_EQ(game.home, 4);
    EXPECT_EQ(game.homeHalf, 1);
    EXPECT_EQ(game.away, 2);
    EXPECT_EQ(game.awayHalf, 0);
  });
  EXPECT_EQ(seen, 1);
  // What a fresh build finds.
  SimilarGames fresh;
  EXPECT_EQ(index.query(g.t, 1400, 1600, 50), fresh.query(g.t, 1400, 1600, 50));
}

// A league's earlier similar games, counted against a scan of the table:
// the league, a strictly earlier day, a season above 8, both bands.
TEST(SimilarGames, LeagueCountsBeforeADayEqualAScan) {
  Table t{"meciuri", meciuriSchema()};
  MatchFields f{t};
  std::mt19937 rng{5};
  const char* leagues[] = {"0101", "0102", "0203"};
  const char* states[] = {"J", "J", "J", "S"};
  const Date first = Date::fromYmd(2020, 1, 1);
  for (int i = 0; i < 4000; ++i) {
    const int r = t.append();
    t.setStr(f.codmeci, r, std::string(leagues[rng() % 3]) + std::to_string(100000 + r));
    t.setStr(f.sezonul, r, "0" + std::to_string(6 + int(rng() % 4)));  // seasons 6 to 9
    t.setStr(f.stare, r, states[rng() % 4]);
    t.setDate(f.datameci, r, first.addDays(int(rng() % 300)));
    t.setNum(f.elohomeo, r, 1400 + double(rng() % 200));
    t.setNum(f.eloawayo, r, 1400 + double(rng() % 200));
    t.setNum(f.scor1, r, double(rng() % 5));
    t.setNum(f.scor2, r, double(rng() % 4));
  }
  auto scan = [&](std::string_view league, Date before, double h, double a, double w) {
    SimilarGames::Counts c;
    t.forEach([&](int r) {
      const double eh = t.num(f.elohomeo, r), ea = t.num(f.eloawayo, r);
      if (t.raw(f.codmeci, r).substr(0, 4) != league || !isPlayed(t.raw(f.stare, r)) ||
          std::stoi(std::string(text::trim(t.raw(f.sezonul, r)))) <= 8 || !(t.date(f.datameci, r) < before) ||
          eh < h - w || eh > h + w || ea < a - w || ea > a + w)
        return;
      const int x = int(t.num(f.scor1, r)), y = int(t.num(f.scor2, r));
      ++c.n;
      c.homeGoals += x;
      c.awayGoals += y;
      c.homeWins += x > y;
      c.awayWins += x < y;
      c.overs += x + y > 2;
    });
    return c;
  };
  SimilarGames index(9);
  auto check = [&] {
    for (const char* league : leagues)
      for (int day : {0, 1, 150, 299, 400})
        for (double w : {10.0, 50.0, 150.0}) {
          SCOPED_TRACE(std::string(league) + " day " + std::to_string(day) + " band " + std::to_string(w));
          const Date before = first.addDays(day);
          EXPECT_EQ(index.count(t, league, before, 1500, 1480, w), scan(league, before, 1500, 1480, w));
        }
  };
  check();
  EXPECT_GT(index.count(t, "0101", first.addDays(400), 1500, 1500, 150).n, 0);
  EXPECT_EQ(index.count(t, "0999", first.addDays(400), 1500, 1500, 150), SimilarGames::Counts{});
  // A game the caller plays itself is counted at once.
  const int r = t.locate([&](int x) { return !isPlayed(t.raw(f.stare, x)) && t.raw(f.sezonul, x) == "09"; });
  ASSERT_GT(r, 0);
  t.setStr(f.stare, r, "J");
  index.recordChanged(t, r);
  check();
}

// The pool and its leagues as a plain, one-thread build makes them: the
// played games of the table from `fromSeason` on, in record order, in cells
// of 25 points of the home rating, each cell ordered by the away rating
// and then the record; a league's cells are the pool's cells walked in
// order, each game appended to its league's (the first four characters of
// `codmeci`).
struct PlainGame {
  float away, home;
  int32_t day;
  SimilarGames::Game game;
};
using PlainCells = std::map<int64_t, std::vector<PlainGame>>;
struct PlainPool {
  PlainCells cells;
  std::map<std::string, PlainCells> leagues;
};
PlainPool plainPool(const Table& t, int fromSeason) {
  const MatchFields f{t};
  PlainPool p;
  auto goals = [&](Field x, int r) { return uint8_t(std::clamp(t.num(x, r), 0.0, 255.0)); };
  t.forEach([&](int r) {
    if (!isPlayed(t.raw(f.stare, r)) || codes::value(text::trim(t.raw(f.sezonul, r))) < fromSeason) return;
    const PlainGame g{float(t.num(f.eloawayo, r)), float(t.num(f.elohomeo, r)), t.date(f.datameci, r).julian(),
                      {r, goals(f.scor1, r), goals(f.scor2, r), goals(f.scorp1, r), goals(f.scorp2, r)}};
    p.cells[int64_t(std::floor(g.home / 25.0))].push_back(g);
  });
  for (auto& [c, cell] : p.cells)
    std::sort(cell.begin(), cell.end(), [](const PlainGame& a, const PlainGame& b) {
      return a.away != b.away ? a.away < b.away : a.game.rec < b.game.rec;
    });
  for (const auto& [c, cell] : p.cells)
    for (const PlainGame& g : cell) {
      const std::string_view code = t.raw(f.codmeci, g.game.rec);
      p.leagues[std::string(code.substr(0, std::min<size_t>(4, code.size())))][c].push_back(g);
    }
  return p;
}

using Visit = std::vector<std::array<int, 5>>;  // record and score, in the order given
void add(Visit& v, const SimilarGames::Game& g) { v.push_back({g.rec, g.home, g.away, g.homeHalf, g.awayHalf}); }

// What the pool answers, against the plain build: every game in its order
// (one query over every rating), a league's games before a day with open
// sides and with bands, and the counts, one at a time and many on threads.
void expectThePlainPool(const Table& t, SimilarGames& index, const PlainPool& p) {
  Visit all, plainAll;
  index.forEachGame(t, 0, 0, 1e9, [&](const SimilarGames::Game& g) { add(all, g); });
  for (const auto& [c, cell] : p.cells)
    for (const PlainGame& g : cell) add(plainAll, g.game);
  EXPECT_EQ(all, plainAll);
  EXPECT_EQ(index.size(), int(plainAll.size()));
  std::mt19937 rng{3};
  std::vector<SimilarGames::Query> queries;
  std::vector<SimilarGames::Counts> counts;
  std::vector<std::string> names;
  for (const auto& [league, cells] : p.leagues) names.push_back(league);
  names.push_back("zzzz");  // no such league
  for (const std::string& league : names) {
    const auto lit = p.leagues.find(league);
    std::vector<int32_t> days;
    if (lit != p.leagues.end())
      for (const auto& [c, cell] : lit->second)
        for (const PlainGame& g : cell) days.push_back(g.day);
    days.push_back(0);
    // A game's day or the next, so that the games of that day are on the
    // edge; the first queries open the home side, or both, and the rest
    // take bands.
    for (int k = 0; k < 20; ++k) {
      const Date before = Date::fromJulian(days[rng() % days.size()] + int(rng() % 2));
      const double home = 1300 + double(rng() % 500), away = 1300 + double(rng() % 500);
      const double band = k < 8 ? -1 : double(rng() % 120);
      const double awayBand = k < 4 ? -1 : k < 8 ? double(rng() % 120) : band;
      SCOPED_TRACE(league + " " + std::to_string(before.julian()) + " " + std::to_string(home) + " " +
                   std::to_string(away) + " " + std::to_string(band));
      Visit ours, plain;
      SimilarGames::Counts plainCounts;
      index.forEachLeagueGame(t, league, before, home, band, away, awayBand,
                              [&](const SimilarGames::Game& g) { add(ours, g); });
      if (lit != p.leagues.end())
        for (const auto& [c, cell] : lit->second)
          for (const PlainGame& g : cell)
            if (g.day < before.julian() && (band < 0 || std::abs(g.home - home) <= band) &&
                (awayBand < 0 || std::abs(g.away - away) <= awayBand)) {
              add(plain, g.game);
              if (band >= 0 && awayBand >= 0) {
                ++plainCounts.n;
                plainCounts.homeGoals += g.game.home;
                plainCounts.awayGoals += g.game.away;
                plainCounts.homeWins += g.game.home > g.game.away;
                plainCounts.awayWins += g.game.home < g.game.away;
                plainCounts.overs += g.game.home + g.game.away > 2;
              }
            }
      // Within a cell the plain walk visits the games by the away rating, as
      // the pool does; the cells come in the same order.
      EXPECT_EQ(ours, plain);
      if (band < 0 || awayBand < 0) continue;
      EXPECT_EQ(index.count(t, league, before, home, away, band), plainCounts);
      queries.push_back({std::string_view(league), before, home, away, band});
      counts.push_back(plainCounts);
    }
  }
  EXPECT_EQ(index.countMany(t, queries, 4), counts);
}

TEST(SimilarGames, PoolBuiltInBlocksOnThreadsEqualsThePlainBuild) {
  // The small generated folder, over every season and from season 16 on.
  {
    const Table m = zelkor::testing::smallDemoMatches();
    for (int from : {INT_MIN, kFirstSimilarGamesSeason}) {
      SCOPED_TRACE(from);
      SimilarGames index(from);
      expectThePlainPool(m, index, plainPool(m, from));
    }
  }
  // Many blocks of records, deleted records, blank league codes, then
  // games the caller changes itself (the leagues made again from the
  // moved pool).
  Generated g;
  const std::string leagues[] = {"0101", "0102", "0203", ""};  // a blank code too
  for (int i = 0; i < 30000; ++i) {
    const int r = g.game(12 + int(g.rng() % 14), 1200 + double(g.rng() % 600), 1200 + double(g.rng() % 600),
                         g.rng() % 4 ? "J" : "S");
    const std::string& league = leagues[(r / 700 + g.rng() % 2) % 4];
    g.t.setStr(g.f.codmeci, r, league.empty() ? league : league + std::to_string(100000 + r));
    g.t.setDate(g.f.datameci, r, Date::fromYmd(2018, 1, 1).addDays(int(g.rng() % 2000)));
    g.t.setNum(g.f.scor1, r, double(g.rng() % 6));
    g.t.setNum(g.f.scor2, r, double(g.rng() % 5));
    g.t.setNum(g.f.scorp1, r, double(g.rng() % 3));
  }
  for (int r : {1, 8192, 8193, 20000, 30000}) g.t.remove(r);
  SimilarGames index;
  expectThePlainPool(g.t, index, plainPool(g.t, 16));
  const int scheduled = g.t.locate([&](int r) { return isScheduled(g.t.raw(g.f.stare, r)) && g.t.str(g.f.sezonul, r) >= "16"; });
  ASSERT_GT(scheduled, 0);
  g.t.setStr(g.f.stare, scheduled, "J");
  index.recordChanged(g.t, scheduled);
  g.t.setNum(g.f.elohomeo, 5000, 1730);
  index.recordChanged(g.t, 5000);
  expectThePlainPool(g.t, index, plainPool(g.t, 16));
}

}  // namespace
}  // namespace zelkor::football
