// The similar-match value statistics on tiny worlds: the worked examples
// (the remainder to the first share present, D = 0, same-day games, a
// country of 90 or above, the season options), an empty sample, a game
// of ten goals, the unticked boxes and the goal-string rule of the
// goal-market figures.
#include <gtest/gtest.h>

#include <numeric>

#include "private/fixture.h"
#include "private/similarstats.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

const Date kDay = Date::fromYmd(2024, 3, 1);

// The pool lives as long as the world, but of() builds new statistics on each call, so a test adds
// its games and sets its options first and asks for figures last. Tests and table cases take a
// fresh world, so no option or game carries over.
struct World {
  Fixture fx;
  SimilarPool pool;
  SimilarOptions options;

  World() {
    fx.league("0101", "England", "Premier League");
    // Equal to the default season of game(), so a game belongs to season S unless a test names
    // another.
    options.currentSeason = "25";
  }
  // A played game of the league, `days` before kDay, with its ratings.
  int game(int h, int a, double eloH = 1500, double eloA = 1500, int days = 5, const std::string& season = "25",
           const std::string& league = "0101", std::string home = "01001", std::string away = "01002") {
    const int r = fx.game({"g", league, season, kDay.addDays(-days).toIso(), home, away, h, a});
    Table& m = fx.matches();
    m.setNum(m.field("elohomeo"), r, eloH);
    m.setNum(m.field("eloawayo"), r, eloA);
    // Minute strings that add up to the score.
    std::string mh(90, '0'), ma(90, '0');
    // Home goals fill the string from minute 1 and away goals start at minute 51. A 1-0 game is
    // therefore already a home win at half time, while a 0-1 game still stands 0-0 there; the
    // half-time expectations rest on this.
    for (int g = 0; g < h && g < 45; ++g) mh[size_t(g)] = '1';
    for (int g = 0; g < a && g < 45; ++g) ma[size_t(50 + g)] = '1';
    m.setStr(m.field("mgolh"), r, mh);
    m.setStr(m.field("mgola"), r, ma);
    return r;
  }
  SimilarRow row(double eloH = 1500, double eloA = 1500, const std::string& league = "0101") const {
    return SimilarRow{league, kDay, "01001", "01002", eloH, eloA};
  }
  SimilarFigures of(const SimilarRow& r) {
    SimilarStats stats(pool, fx.index.teams(), fx.matches(), options);
    return stats.of(r);
  }
};

TEST(SimilarMatchStats, RemainderGoesToTheFirstSharePresent) {
  struct Case {
    const char* name;
    std::vector<int> homeGoals;
    // The index is the goal count, 0 to 9, and 1000 stands for the whole sample. Ten goals have no
    // element here.
    std::array<int, 10> tenths;
  };
  // For {10, 1} the sample is N = 2, so one goal has 500 tenths; the missing 500 goes to the first
  // share present, again one goal, which ends at 1000. For {10} no share is present, so all stay 0
  // although one game was validated.
  const Case cases[] = {
      {"0, 1, 2: the 0-goal share takes the tenth", {0, 1, 2}, {334, 333, 333}},
      {"no 0-goal game: the lowest count present", {1, 1, 2}, {0, 667, 333}},
      {"a game of ten goals counts in N only", {10, 1}, {0, 1000}},
      {"only ten goals: nothing to add to", {10}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    for (int g : c.homeGoals) w.game(g, 0);
    const SimilarFigures f = w.of(w.row());
    EXPECT_EQ(f.validated, int(c.homeGoals.size()));
    EXPECT_EQ(f.homeTenths, c.tenths);
  }
}

TEST(SimilarMatchStats, TenthsSumToOneThousandOnEachSide) {
  World w;
  // Seven games give shares in sevenths, which do not divide 1000 evenly, so both sides need the
  // remainder step to reach the full sum.
  const int scores[][2] = {{0, 0}, {1, 2}, {3, 1}, {2, 2}, {1, 0}, {4, 3}, {0, 1}};
  for (const auto& s : scores) w.game(s[0], s[1]);
  const SimilarFigures f = w.of(w.row());
  EXPECT_EQ(std::accumulate(f.homeTenths.begin(), f.homeTenths.end(), 0), 1000);
  EXPECT_EQ(std::accumulate(f.awayTenths.begin(), f.awayTenths.end(), 0), 1000);
}

TEST(SimilarMatchStats, PricesFromTheGrid) {
  World w;
  w.game(1, 0);
  w.game(0, 1);
  const SimilarFigures f = w.of(w.row());
  // Two games, 1-0 and 0-1, give each side a share of 0.5 for no goal and 0.5 for one goal. The
  // grid multiplies the two sides as if independent, and a price is 1 divided by the summed
  // chance.
  EXPECT_DOUBLE_EQ(f.homeOdds, 4);   // ph(1) pa(0) = 0.25
  EXPECT_DOUBLE_EQ(f.drawOdds, 2);   // 0.5
  EXPECT_DOUBLE_EQ(f.awayOdds, 4);
  EXPECT_DOUBLE_EQ(f.ggOdds, 4);     // (0.5) x (0.5)
  EXPECT_DOUBLE_EQ(f.ngOdds, 1 / 0.75);
  EXPECT_DOUBLE_EQ(f.underOdds, 1);  // every score under 2.5
  // A chance of 0 gives the price 0, meaning no price, instead of a division by zero.
  EXPECT_DOUBLE_EQ(f.overOdds, 0);
  // The goal markets: one home win, one away win of two games.
  EXPECT_DOUBLE_EQ(f.fullTimePercent[0], 50);
  EXPECT_DOUBLE_EQ(f.fullTimeOdds[0], 2);
  // The grid above prices the draw at 2 although neither game was drawn. The goal markets count
  // the games as they ended, so here the draw has 0 percent and no price.
  EXPECT_DOUBLE_EQ(f.fullTimePercent[1], 0);
  EXPECT_DOUBLE_EQ(f.fullTimeOdds[1], 0);
  EXPECT_DOUBLE_EQ(f.halfTimePercent[0], 50);  // the home goal in minute 1
}

TEST(SimilarMatchStats, EmptySampleGivesEveryPriceZero) {
  World w;
  // Both ratings lie 400 from the row's 1500, while the default band reaches 75.
  w.game(2, 1, 1900, 1900);  // far from the row's ratings
  const SimilarFigures f = w.of(w.row());
  EXPECT_EQ(f.validated, 0);
  for (double v : {f.homeOdds, f.drawOdds, f.awayOdds, f.overOdds, f.underOdds, f.ggOdds, f.ngOdds}) EXPECT_EQ(v, 0);
  for (double v : f.fullTimePercent) EXPECT_EQ(v, 0);
  for (double v : f.fullTimeOdds) EXPECT_EQ(v, 0);
  for (double v : f.halfTimePercent) EXPECT_EQ(v, 0);
}

TEST(SimilarMatchStats, WhichGamesEnterTheSample) {
  struct Case {
    const char* name;
    std::function<void(World&)> setUp;
    SimilarRow row;
    int validated;
  };
  // The ratings equal the defaults of game(), so a case's game drops out only for the value that
  // the case changes.
  const SimilarRow plain{"0101", kDay, "01001", "01002", 1500, 1500};
  const Case cases[] = {
      {"D = 0 keeps only the row's exact ratings",
       [](World& w) {
         // The second game misses by 5 on the home rating and the third by 5 on the away rating,
         // so both windows must match exactly.
         w.options.eloBand = 0;
         w.game(1, 0, 1500, 1500), w.game(1, 0, 1505, 1500), w.game(1, 0, 1500, 1495);
       },
       plain, 1},
      {"bounds included",
       [](World& w) { w.game(1, 0, 1575, 1425), w.game(1, 0, 1576, 1500), w.game(1, 0, 1500, 1424); }, plain, 1},
      {"a game of the row's day is not earlier", [](World& w) { w.game(1, 0, 1500, 1500, 0), w.game(1, 0); }, plain,
       1},
      {"another league is no sample", [](World& w) { w.game(1, 0, 1500, 1500, 5, "25", "0102"); }, plain, 0},
      {"a listed game of country 96 has none",
       [](World& w) { w.game(1, 0, 1500, 1500, 5, "25", "9601"); },
       SimilarRow{"9601", kDay, "01001", "01002", 1500, 1500}, 0},
      {"option 1 takes seasons after S and above S - X",
       [](World& w) {
         // With S = 23 and the default X of 5 the limit is 18, itself excluded: 19 enters and 18
         // does not. Season 25 enters too, since this option sets no upper limit.
         w.options.currentSeason = "23";
         w.game(1, 0, 1500, 1500, 5, "25"), w.game(1, 0, 1500, 1500, 5, "19"), w.game(1, 0, 1500, 1500, 5, "18");
       },
       plain, 2},
      {"option 2 every season",
       [](World& w) {
         w.options.seasons = SampleSeasons::All;
         w.game(1, 0, 1500, 1500, 5, "25"), w.game(1, 0, 1500, 1500, 5, "05");
       },
       plain, 2},
      {"option 3 season S alone",
       [](World& w) {
         w.options.seasons = SampleSeasons::Current;
         w.game(1, 0, 1500, 1500, 5, "25"), w.game(1, 0, 1500, 1500, 5, "24");
       },
       plain, 1},
      {"an unticked home box leaves the home window out",
       [](World& w) {
         // The first game enters despite its home rating of 900. The second is still refused by
         // the away window, as 1600 is 100 away.
         w.options.homeElo = false;
         w.game(1, 0, 900, 1500), w.game(1, 0, 1500, 1600);
       },
       plain, 1},
      {"an unticked away box leaves the away window out",
       [](World& w) {
         // The mirror case: the home window refuses 900, and the away rating of 2600 no longer
         // matters.
         w.options.awayElo = false;
         w.game(1, 0, 900, 1500), w.game(1, 0, 1500, 2600);
       },
       plain, 1},
      {"both unticked: every earlier game of the league",
       [](World& w) {
         w.options.homeElo = w.options.awayElo = false;
         w.game(1, 0, 900, 1500), w.game(1, 0, 1500, 2600);
       },
       plain, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    // The set-up must run before of(), which hands the options and the match table to the
    // statistics.
    c.setUp(w);
    EXPECT_EQ(w.of(c.row).validated, c.validated);
  }
}

TEST(SimilarMatchStats, GoalMarketsCountOnlyGamesThatPassTheGoalStringCheck) {
  World w;
  w.game(2, 0);
  const int blank = w.game(1, 1);  // no minute data
  w.fx.matches().setStr(w.fx.matches().field("mgolh"), blank, "");
  w.fx.matches().setStr(w.fx.matches().field("mgola"), blank, "");
  const int wrong = w.game(3, 0);  // strings say 1-0
  // One goal in the string against three in the score fails the check, so this game stays out of
  // the goal markets just as the blank one does.
  w.fx.matches().setStr(w.fx.matches().field("mgolh"), wrong, "1" + std::string(89, '0'));
  const SimilarFigures f = w.of(w.row());
  EXPECT_EQ(f.validated, 3);
  // The home goals 2, 1 and 3 are a third each, and the lowest count present, 1, takes the spare
  // tenth.
  EXPECT_EQ(f.homeTenths[1], 334);  // the unchecked games still count in the shares
  // The percentage is taken over the checked games alone; over all three validated games it would
  // be about 33.
  EXPECT_DOUBLE_EQ(f.fullTimePercent[0], 100);  // one checked game, a home win
  EXPECT_DOUBLE_EQ(f.fullTimeOdds[0], 1);
  EXPECT_DOUBLE_EQ(f.fullTimePercent[1], 0);  // the game without minutes is no 0-0 draw here
}

// The rates follow the row's teams, not its league or its ELO windows: the row's ratings of 1700
// and 1200 are far from the games' 1500, yet two games count for 01001. One had goals on both
// sides and one did not, hence 50 and 50.
TEST(SimilarMatchStats, TeamRatesOverSeasonSBeforeTheDay) {
  World w;
  w.game(1, 1, 1500, 1500, 5, "25", "0102", "01001", "01009");  // any league, both scored
  w.game(2, 0, 1500, 1500, 6, "25", "0101", "01009", "01001");  // away side, not both
  w.game(1, 1, 1500, 1500, 0, "25", "0101", "01001", "01009");  // the day itself: out
  w.game(1, 1, 1500, 1500, 7, "24", "0101", "01001", "01009");  // another season: out
  w.game(1, 1, 1500, 1500, 7, "25", "9001", "01001", "01009");  // a cup: out
  const SimilarFigures f = w.of(w.row(1700, 1200));
  EXPECT_DOUBLE_EQ(f.ggh, 50);
  EXPECT_DOUBLE_EQ(f.ngh, 50);
  // 01002 plays in none of these games. Without games both rates are 0, so the pair does not add
  // up to 100 as it does for a team with games.
  EXPECT_EQ(f.gga, 0);
  EXPECT_EQ(f.nga, 0);
  EXPECT_DOUBLE_EQ(f.elodiff, 500);
}

}  // namespace
}  // namespace zelkor::privatescreens
