// The season backtest of the saved filters: the figures of the worked
// examples, the market rules, value and price edges, leagues, seasons and
// game types, the archive file left alone, and an oracle of one pass per
// condition over the small generated folder's archive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/context.h"
#include "rating/ratingbacktest.h"
#include "rating/ratingfilter.h"
#include "rating/ratingfilterset.h"
#include "rating/ratinghighlight.h"
#include "rating/ratinglist.h"
#include "support/backtestreference.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/tempdir.h"

namespace zelkor::rating {
namespace {

// Builds a rating archive in memory, backtests filters on one season of it and checks the share of
// games won and lost, the average price and the profit. `game` appends one record and `homeGames`
// a batch of home wins and losses; `homeFilter` gives a wide filter that the cases narrow. Most
// tests ask `BacktestSeason::run` for the figures directly, one goes through `runBacktest`, which
// writes them into the saved filters' table, and the last compares random filters with a plain
// reference count. `f` is built from `t`, so `t` must stay declared before it.
struct Archive {
  Table t{"ratingarchive", ratingArchiveSchema()};
  RatingListFields f{t};
  int next = 1;

  // The defaults make a 1-0 home win between equal sides, with a chance of 50 at a price of 2.0,
  // so a test names only what it changes. Designated initializers must follow the order of
  // declaration here.
  struct Game {
    std::string league = "0101", season = "22";
    double p1 = 50, cotaa = 2.0, po = 50, cotao = 2.0, pu = 50, cotau = 2.0;
    int goals1 = 1, goals2 = 0;
    double eloHome = 1500, eloAway = 1500, trust = 100;
  };
  void game(const Game& g) {
    const int r = t.append();
    char code[16];
    // The running number keeps the codes distinct within an archive: the first game of league 0101
    // becomes 0101000001. The league is read from the front of the code, as no other field is
    // given it.
    std::snprintf(code, sizeof code, "%s%06d", g.league.c_str(), next++);
    t.setStr(f.codmeci, r, code);
    t.setStr(f.sezonul, r, g.season);
    t.setNum(f.p1, r, g.p1);
    t.setNum(f.cotaa, r, g.cotaa);
    // The draw's chance and price are the same for every game, and both lie within the bounds the
    // tests use, so a draw filter picks by neither.
    t.setNum(f.px, r, 30);
    t.setNum(f.cotae, r, 3.0);
    t.setNum(f.po, r, g.po);
    t.setNum(f.cotao, r, g.cotao);
    t.setNum(f.pu, r, g.pu);
    t.setNum(f.cotau, r, g.cotau);
    t.setNum(f.scor1, r, g.goals1);
    t.setNum(f.scor2, r, g.goals2);
    t.setNum(f.elohomeo, r, g.eloHome);
    t.setNum(f.eloawayo, r, g.eloAway);
    t.setNum(f.nrmeciuri, r, g.trust);
  }
  // Games won at `wins` and lost at `lossPrice` for the home market.
  void homeGames(const std::vector<double>& wins, int losses, double lossPrice = 2.0) {
    // Wins end 2-1 and losses 0-1, so no game of a batch is a draw; the saved "Draw" filter
    // further down relies on that.
    for (double w : wins) game({.cotaa = w, .goals1 = 2, .goals2 = 1});
    for (int i = 0; i < losses; ++i) game({.cotaa = lossPrice, .goals1 = 0, .goals2 = 1});
  }
};

RatingFilter homeFilter() {
  RatingFilter f;
  f.active = true;
  f.market = kHome;
  // The bounds are wide, but a lower limit of 1 still shuts out a game with a chance of 0.
  f.probabilityLow = 1, f.probabilityHigh = 100;
  f.oddsLow = 1, f.oddsHigh = 15;
  f.gameType = 1;
  return f;
}

void expectFigures(const BacktestFigures& b, int games, double won, double lost, double avg, double profit) {
  EXPECT_EQ(b.games, games);
  EXPECT_NEAR(b.won, won, 1e-9);
  EXPECT_NEAR(b.lost, lost, 1e-9);
  EXPECT_NEAR(b.avgodd, avg, 1e-9);
  EXPECT_NEAR(b.profit, profit, 1e-9);
}

TEST(RatingBacktest, TheWorkedExamplesAllLostAndNoGame) {
  // One unit is staked per game. In the first case the four winning prices add up to 10 for 10
  // staked, so the profit is 0. In the second, five wins at 2.20 return 11 for 10, a profit of 10
  // percent. The average price covers the winners only: with the six losses at 2.0 the first case
  // would average 2.2, not 2.5.
  struct Case {
    const char* name;
    std::vector<double> wins;
    int losses;
    int games;
    double won, lost, avg, profit;
  } cases[] = {
      {"four of ten", {2.00, 2.50, 3.00, 2.50}, 6, 10, 40, 60, 2.5, 0},
      {"five of ten at 2.20", {2.2, 2.2, 2.2, 2.2, 2.2}, 5, 10, 50, 50, 2.2, 10},
      {"all lost", {}, 7, 7, 0, 100, 0, -100},
      {"no game", {}, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Archive a;
    a.homeGames(c.wins, c.losses);
    expectFigures(BacktestSeason(a.t, "22").run(homeFilter()), c.games, c.won, c.lost, c.avg, c.profit);
  }
}

TEST(RatingBacktest, MarketsValuePricesBoundsLeaguesSeasonsAndGameTypes) {
  Archive a;
  a.game({.goals1 = 2, .goals2 = 1});                                    // 3 goals: over wins
  a.game({.goals1 = 1, .goals2 = 1});                                    // 2 goals: under wins
  // The value is the chance times the price, less 100: 50 * 2.2 - 100 = 10.
  a.game({.league = "0201", .p1 = 50, .cotaa = 2.2, .goals1 = 1, .goals2 = 0});  // value exactly 10
  a.game({.league = "0301", .p1 = 0, .cotaa = 3.0});                     // no chance
  a.game({.league = "0401", .cotaa = 1.0, .goals1 = 1, .goals2 = 0});   // no price, won
  a.game({.league = "0101", .season = "21"});                            // another season
  // The away side leads by 200, 300, 400 and 100 points in these four games. Game types 5, 6 and 4
  // pick two, one and one of them below, and each is a 1-0 home win, hence the 100 percent.
  a.game({.league = "0501", .eloHome = 1500, .eloAway = 1700});          // d = -1
  a.game({.league = "0501", .eloHome = 1500, .eloAway = 1800});          // d = -2
  a.game({.league = "0501", .eloHome = 1500, .eloAway = 1900});          // d = -3
  a.game({.league = "0501", .eloHome = 1550, .eloAway = 1650});          // d = 0
  const BacktestSeason season(a.t, "22");
  // Nine of the ten games: the one of season 21 is out, while the one with a chance of 0 still
  // counts here. The filter over all leagues drops that one too and wins 7 of 8, or 87.5 percent,
  // the 1-1 being its only loss.
  EXPECT_EQ(season.games(), 9);

  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas of the cases cannot capture anything.
    void (*set)(RatingFilter&);
    int games;
    double won;
  } cases[] = {
      {"over with three goals",
       [](RatingFilter& f) { f.market = kOver, f.league = "0101"; }, 2, 50},
      {"under with two goals",
       [](RatingFilter& f) { f.market = kUnder, f.league = "0101"; }, 2, 50},
      {"value 10 passes a least value of 10",
       [](RatingFilter& f) { f.league = "0201", f.value = true, f.minValue = 10; }, 1, 100},
      {"and fails 15", [](RatingFilter& f) { f.league = "0201", f.value = true, f.minValue = 15; }, 0, 0},
      {"a chance of 0 is never chosen", [](RatingFilter& f) { f.league = "0301"; }, 0, 0},
      {"a price of 1.00 with a lower bound of 1.00", [](RatingFilter& f) { f.league = "0401"; }, 1, 100},
      {"an inactive filter", [](RatingFilter& f) { f.active = false, f.league = "0401"; }, 1, 100},
      {"inverted bounds", [](RatingFilter& f) { f.probabilityLow = 60, f.probabilityHigh = 40; }, 0, 0},
      {"all leagues of the season", [](RatingFilter&) {}, 8, 87.5},
      {"AT favourite", [](RatingFilter& f) { f.league = "0501", f.gameType = 5; }, 2, 100},
      {"AT big favourite", [](RatingFilter& f) { f.league = "0501", f.gameType = 6; }, 1, 100},
      {"balanced", [](RatingFilter& f) { f.league = "0501", f.gameType = 4; }, 1, 100},
      {"a league without games", [](RatingFilter& f) { f.league = "0601"; }, 0, 0},
      {"a market of no list", [](RatingFilter& f) { f.market = -1; }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh filter, so a change made by one does not reach the next.
    RatingFilter f = homeFilter();
    c.set(f);
    const BacktestFigures b = season.run(f);
    EXPECT_EQ(b.games, c.games);
    // `won` is a share of the picked games, so with none picked the count alone is checked; the
    // "no game" case above covers the zeros.
    if (c.games) {
      EXPECT_NEAR(b.won, c.won, 1e-9);
    }
  }
  // The no-price win returns its stake.
  RatingFilter noPrice = homeFilter();
  noPrice.league = "0401";
  expectFigures(season.run(noPrice), 1, 100, 0, 1.0, 0);
}

TEST(RatingBacktest, TheRunWritesFiveFiguresPerFilterAndLeavesTheArchiveFileAlone) {
  zelkor::testing::TempDir dir("ratingbacktest");
  std::unique_ptr<Files> files = makeRealFiles();
  Archive a;
  a.homeGames({2.0, 2.5, 3.0, 2.5}, 6);
  a.t.saveAs(*files, dir / "ratingarchive.dbf");
  // Read before the table is opened from the file, so the comparison at the end covers both the
  // opening and the run.
  const std::string bytes = files->readAll(dir / "ratingarchive.dbf");
  const Table archive = Table::open(*files, dir / "ratingarchive.dbf");

  Table filters("filterrating", filterratingSchema());
  SavedFilter s;
  // With these league and country codes the filter still finds all ten games of league 0101, so
  // they set no limit.
  s.codleague = "9999", s.codsteag = "99", s.bet = "Home team win", s.probabilityLow = 1, s.probabilityHigh = 100;
  s.oddsLow = 1, s.oddsHigh = 15, s.value = " ", s.gameType = "All games", s.trust = 0;
  addFilter(filters, s);
  // The second filter differs only in its bet. No game of the archive is a draw, so all ten are
  // lost and the profit is -100.
  s.bet = "Draw";
  const int draw = addFilter(filters, s);
  flipActive(filters, draw);
  // A mark in a field outside the five figures, to show that the run leaves the rest of the record
  // as it was.
  filters.setStr(filters.field("league"), draw, "kept");

  zelkor::testing::EscProgress progress;
  EXPECT_EQ(runBacktest(filters, archive, "22", progress), 2);
  EXPECT_EQ(filters.num(filters.field("games"), 1), 10);
  EXPECT_EQ(filters.num(filters.field("won"), 1), 40);
  EXPECT_EQ(filters.num(filters.field("lost"), 1), 60);
  EXPECT_EQ(filters.num(filters.field("avgodd"), 1), 2.5);
  EXPECT_EQ(filters.num(filters.field("profit"), 1), 0);
  EXPECT_EQ(filters.num(filters.field("games"), draw), 10);  // inactive, tested alike
  EXPECT_EQ(filters.num(filters.field("profit"), draw), -100);
  EXPECT_EQ(filters.str(filters.field("league"), draw), "kept");
  EXPECT_EQ(files->readAll(dir / "ratingarchive.dbf"), bytes);
}

TEST(RatingBacktest, SeasonsOfTheArchiveAndTheirCaptions) {
  Archive a;
  for (const char* s : {"21", "25", "19", "21", "24"}) a.game({.season = s});
  // The season passed in is left out, a season found twice is listed once, and the newest comes
  // first.
  EXPECT_EQ(archiveSeasons(a.t, "25"), (std::vector<std::string>{"24", "21", "19"}));
  // The code is the year in which the season ends, so 22 covers 2021 to 2022. The way back gives
  // an empty code for a text that is no caption.
  EXPECT_EQ(seasonCaption("22"), "2021/2022");
  EXPECT_EQ(seasonCaption("14"), "2013/2014");
  EXPECT_EQ(seasonOfCaption("2021/2022"), "22");
  EXPECT_EQ(seasonOfCaption("Please select"), "");
}

// 200 random filters over the small folder's archive: the grouped run
// against one whole pass per condition.
TEST(RatingBacktest, TwoHundredRandomFiltersAgreeWithOnePassPerCondition) {
  demodata::Options d;
  d.today = Date::fromYmd(2025, 3, 1);
  d.pictures = false;
  const Path& folder = zelkor::testing::smallDemoTemplate(d);
  std::unique_ptr<Files> files = makeRealFiles();
  OpenOptions readOnly;
  // Read-only, so that the test cannot change the generated folder's archive.
  readOnly.readOnly = true;
  const Table archive = Table::open(*files, Folders::under(folder).baze / "ratingarchive.dbf", readOnly);
  const std::vector<std::string> seasons = archiveSeasons(archive, "99");
  ASSERT_FALSE(seasons.empty());
  Table filters = randomSavedFilters(archive, 200, 11, false);
  // Each filter over one of the seasons.
  std::vector<BacktestSeason> games;
  // Built in the order of `seasons`, so one index serves both lists, and each season is prepared
  // once for all its filters.
  for (const std::string& season : seasons) games.emplace_back(archive, season);
  int selected = 0;
  filters.forEach([&](int rec) {
    // The record number spreads the filters over the seasons in turn.
    const size_t k = size_t(rec) % seasons.size();
    const std::string& season = seasons[k];
    SCOPED_TRACE("season " + season + " filter " + std::to_string(rec));
    const BacktestFigures a = games[k].run(ratingFilterOf(filters, rec));
    // The reference reads the saved record itself, while `run` gets it through `ratingFilterOf`,
    // so a mistake in that conversion would show here as well.
    const BacktestReferenceFigures b = literalBacktest(archive, filters, rec, season);
    // Inside the lambda a failed ASSERT leaves only this call, so the remaining filters are still
    // compared.
    ASSERT_EQ(a.games, b.games);
    EXPECT_NEAR(a.won, b.won, 1e-9);
    EXPECT_NEAR(a.lost, b.lost, 1e-9);
    EXPECT_NEAR(a.avgodd, b.avgodd, 1e-9);
    EXPECT_NEAR(a.profit, b.profit, 1e-9);
    // Two empty results agree trivially, so the filters that picked at least one game are counted
    // for the check after the loop.
    selected += a.games > 0;
  });
  EXPECT_GT(selected, 20);  // the filters are not all empty
}

}  // namespace
}  // namespace zelkor::rating
