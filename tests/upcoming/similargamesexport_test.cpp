// The similar-games export: every game's fifteen bets over its similar
// earlier games against a literal pass over the match table, the edge
// cases of the windows and prices, and the sheet's 70 columns as a Python
// reader sees them.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>

#include "data/coretables.h"
#include "data/shippedtables.h"
#include "data/upcominglist.h"
#include "support/demotemplate.h"
#include "support/tempdir.h"
#include "upcoming/exports/similargamesexport.h"

namespace zelkor::upcoming {
namespace {

// The literal pass: every played game of the table dated before the game,
// of its league when asked, inside every ticked window; a group counts the
// game when all its prices are above 1, and its winning bet among those.
SimilarMarketCounts literalPass(const Table& m, const ChosenMatch& g, const SimilarWindows& w,
                                std::array<double, kKuvretBets>& returns) {
  struct Market {
    std::vector<const char*> prices;  // the group's bets, in order
    int line;                          // over/under line; -1 1X2, -2 both score
  };
  const Market markets[] = {{{"cotaa", "cotae", "cotad"}, -1}, {{"cotao", "cotau"}, 2},   {{"cotao0", "cotau0"}, 0},
                            {{"cotao1", "cotau1"}, 1},         {{"cotao3", "cotau3"}, 3}, {{"cotao4", "cotau4"}, 4},
                            {{"gg", "ng"}, -2}};
  SimilarMarketCounts c;
  returns.fill(0);
  auto near = [](double v, double centre, double band) { return v >= centre - band && v <= centre + band; };
  m.forEach([&](int r) {
    if (m.str(m.field("stare"), r) != "J") return;
    if (!(m.date(m.field("datameci"), r) < g.date)) return;
    if (w.onlyLeague && m.str(m.field("codmeci"), r).substr(0, 4) != g.codmeci.substr(0, 4)) return;
    if (w.homeElo && !near(m.num(m.field("elohomeo"), r), g.eloHome, w.eloBand)) return;
    if (w.awayElo && !near(m.num(m.field("eloawayo"), r), g.eloAway, w.eloBand)) return;
    if (w.homeForm && !near(m.num(m.field("formah"), r), g.formHome, w.formBand)) return;
    if (w.awayForm && !near(m.num(m.field("formaa"), r), g.formAway, w.formBand)) return;
    const double h = m.num(m.field("scor1"), r), a = m.num(m.field("scor2"), r);
    int bet = 0;
    for (int k = 0; k < kKuvretGroups; ++k) {
      const Market& mk = markets[k];
      bool priced = true;
      for (const char* p : mk.prices) priced = priced && m.num(m.field(p), r) > 1;
      const int won = mk.line == -1   ? (h > a ? 0 : h == a ? 1 : 2)
                      : mk.line == -2 ? (h > 0 && a > 0 ? 0 : 1)
                                      : (h + a > mk.line ? 0 : 1);
      if (priced) {
        ++c.games[size_t(k)];
        ++c.wins[size_t(bet + won)];
        returns[size_t(bet + won)] += m.num(m.field(mk.prices[size_t(won)]), r);
      }
      bet += int(mk.prices.size());
    }
  });
  return c;
}

ChosenMatch gameOf(const Table& list, int r) {
  const UpcomingFields f(list);
  return {list.str(f.codmeci, r), list.date(f.datameci, r), list.num(f.elohomeo, r), list.num(f.eloawayo, r),
          list.num(f.formah, r), list.num(f.formaa, r)};
}

// Every row of `list` exported over `matches` in `rounds` rounds of random
// windows, each row's figures against the literal pass; the number of rows
// whose sample was not empty.
int compareWithLiteralPass(const Table& matches, const Table& list, int rounds, unsigned seed) {
  std::mt19937 rng(seed);
  SimilarSample sample;
  SimilarMarkets markets;
  Table kuvret("kuvret", kuvretSchema());
  int compared = 0;
  for (int round = 0; round < rounds; ++round) {
    SimilarWindows w;
    std::bernoulli_distribution on(0.6);
    do {
      w.homeElo = on(rng), w.awayElo = on(rng), w.homeForm = on(rng), w.awayForm = on(rng);
    } while (!w.anyTicked());
    // The first two rounds read both rating windows: from the league's cells, then every league's.
    if (round < 2) w.homeElo = w.awayElo = true;
    w.eloBand = 5 * std::uniform_int_distribution<int>(0, 20)(rng);
    w.formBand = std::uniform_int_distribution<int>(1, 15)(rng);
    w.onlyLeague = round % 2 == 0;
    fillKuvret(list, matches, sample, markets, w, kuvret);
    EXPECT_EQ(kuvret.count(), list.count());
    for (int r = 1; r <= list.count(); ++r) {
      SCOPED_TRACE("round " + std::to_string(round) + " row " + std::to_string(r));
      const ChosenMatch g = gameOf(list, r);
      EXPECT_EQ(kuvret.str(kuvret.field("codmeci"), r), g.codmeci);
      if (g.eloHome == 0 || g.eloAway == 0) continue;
      std::array<double, kKuvretBets> returns{};
      const SimilarMarketCounts want = literalPass(matches, g, w, returns);
      const SimilarMarketCounts got = markets.count(matches, sample, g, w);
      EXPECT_EQ(got.games, want.games);
      EXPECT_EQ(got.wins, want.wins);
      for (int b = 0; b < kKuvretBets; ++b) {
        EXPECT_NEAR(double(got.returns[size_t(b)]) / 1000, returns[size_t(b)], 1e-6);
        const int G = want.games[size_t(groupOfBet(b))];
        const double rate = G ? 100.0 * want.wins[size_t(b)] / G : 0;
        const double profit = G ? 100.0 * (returns[size_t(b)] - G) / G : 0;
        const KuvretBetFields& n = kKuvretBetFields[size_t(b)];
        EXPECT_NEAR(kuvret.num(kuvret.field(n.rate), r), rate, 0.00501);
        EXPECT_NEAR(kuvret.num(kuvret.field(n.profit), r), profit, 0.00501);
        EXPECT_LE(kuvret.num(kuvret.field(n.rate), r), 100);
      }
      compared += want.games[0] > 0;
    }
  }
  return compared;
}

// Listed games taken from the table itself, played or not, so that their
// dates fall anywhere in its history.
Table listFrom(const Table& matches, unsigned seed) {
  std::mt19937 rng(seed);
  Table list("meciuriupcoming", meciuriupcomingSchema());
  std::uniform_int_distribution<int> anyRecord(1, matches.recordCount());
  for (int k = 0; k < 24; ++k) list.appendRecord(matches, anyRecord(rng));
  return list;
}

TEST(SimilarGamesExport, EveryGameAgainstALiteralPassWithRandomWindows) {
  const Table matches = zelkor::testing::smallDemoMatches();
  EXPECT_GT(compareWithLiteralPass(matches, listFrom(matches, 29141), 6, 29141), 20);
}

// Ratings or form values with decimals cannot key the running sums: the
// export walks the similar games instead, with the same figures.
TEST(SimilarGamesExport, RatingsWithDecimalsAgainstTheLiteralPass) {
  const Table demo = zelkor::testing::smallDemoMatches();
  Schema schema = meciuriSchema();
  for (FieldDef& d : schema)
    if (d.name == "elohomeo" || d.name == "eloawayo" || d.name == "formah" || d.name == "formaa")
      d.width += 2, d.decimals = 1;
  Table matches("meciuri", schema);
  matches.appendFrom(demo);
  const Field elohomeo = matches.field("elohomeo"), formaa = matches.field("formaa");
  for (int r = 1; r <= matches.recordCount(); r += 7) {
    matches.setNum(elohomeo, r, matches.num(elohomeo, r) + 0.5);
    matches.setNum(formaa, r, matches.num(formaa, r) - 0.5);
  }
  EXPECT_GT(compareWithLiteralPass(matches, listFrom(matches, 29142), 4, 29142), 10);
}

class SimilarGamesCases : public ::testing::Test {
 protected:
  struct Past {
    int daysBefore;
    double eloHome, eloAway, formHome, formAway;
    int home, away;
    double cotaa, cotae, cotad, cotao = 0, cotau = 0;
    const char* league = "0101";
  };
  void add(const Past& p) {
    matches_.appendFilled([&](Table& t, int r) {
      t.setStr(t.field("codmeci"), r, std::string(p.league) + "00000" + std::to_string(r % 10));
      t.setStr(t.field("stare"), r, "J");
      t.setDate(t.field("datameci"), r, day_.addDays(-p.daysBefore));
      for (auto [f, v] : {std::pair{"elohomeo", p.eloHome}, {"eloawayo", p.eloAway}, {"formah", p.formHome},
                          {"formaa", p.formAway}, {"scor1", double(p.home)}, {"scor2", double(p.away)},
                          {"cotaa", p.cotaa}, {"cotae", p.cotae}, {"cotad", p.cotad}, {"cotao", p.cotao},
                          {"cotau", p.cotau}})
        t.setNum(t.field(f), r, v);
    });
  }
  SimilarMarketCounts count(const SimilarWindows& w = {}) { return markets_.count(matches_, sample_, game_, w); }

  const Date day_ = Date::fromYmd(2025, 2, 19);
  ChosenMatch game_{"0101999999", day_, 1500, 1400, 8, 6};
  Table matches_{"meciuri", meciuriSchema()};
  SimilarSample sample_;
  SimilarMarkets markets_;
};

TEST_F(SimilarGamesCases, WindowsDatesAndPrices) {
  add({1, 1500, 1400, 8, 6, 2, 1, 2.0, 3.0, 4.0, 1.9, 1.9});   // exact ratings: a home win, over
  add({0, 1500, 1400, 8, 6, 2, 1, 2.0, 3.0, 4.0});             // the same day: never
  add({2, 1540, 1360, 8, 6, 0, 0, 1.0, 3.0, 4.0, 0, 1.5});     // a price of 1 and of 0: in no market
  add({3, 1550, 1450, 8, 6, 3, 0, 2.5, 0, 3.0});               // a home win without a draw price
  add({4, 1700, 1100, 9, 6, 0, 2, 2.0, 3.0, 4.0});             // far ratings, close home form

  const SimilarMarketCounts all = count();
  EXPECT_EQ(all.games[0], 1);  // 1X2: only the first game has all three prices
  EXPECT_EQ(all.wins[0], 1);
  EXPECT_EQ(all.returns[0], 2000);
  EXPECT_DOUBLE_EQ(all.rate(0), 100);  // the unpriced home win does not lift it past 100
  EXPECT_DOUBLE_EQ(all.profit(0), 100);
  EXPECT_EQ(all.games[1], 1);
  EXPECT_EQ(all.wins[3], 1);
  EXPECT_DOUBLE_EQ(all.profit(4), -100);  // under lost its one game

  SimilarWindows exact;
  exact.eloBand = 0;
  exact.homeForm = exact.awayForm = false;
  EXPECT_EQ(count(exact).games[0], 1);
  exact.eloBand = 40;  // now the 1540/1360 game is inside, but priced in no group
  EXPECT_EQ(count(exact).games, count(SimilarWindows{}).games);

  SimilarWindows homeForm;
  homeForm.homeElo = homeForm.awayElo = homeForm.awayForm = false;
  homeForm.formBand = 1;
  const SimilarMarketCounts byForm = count(homeForm);
  EXPECT_EQ(byForm.games[0], 2);  // the far-rated game joins: an away win
  EXPECT_EQ(byForm.wins[2], 1);
  EXPECT_DOUBLE_EQ(byForm.rate(0), 50);
}

// Winning prices that add up past 32 bits of thousandths are counted in
// full, by league and over every league.
TEST_F(SimilarGamesCases, ReturnsPast32Bits) {
  constexpr int kGames = 4400;  // 4,400 x 999,999 thousandths > 2^32
  for (int k = 0; k < kGames; ++k) add({1 + k % 30, 1500, 1400, 8, 6, 1, 0, 999.999, 3.0, 4.0});
  add({2, 1510, 1390, 8, 6, 0, 1, 2.0, 3.0, 4.0, 0, 0, "0202"});
  for (bool onlyLeague : {true, false}) {
    SimilarWindows w;
    w.onlyLeague = onlyLeague;
    const SimilarMarketCounts c = count(w);
    EXPECT_EQ(c.games[0], kGames + (onlyLeague ? 0 : 1));
    EXPECT_EQ(c.wins[0], kGames);
    EXPECT_EQ(c.returns[0], int64_t(kGames) * 999999);
    EXPECT_EQ(c.wins[2], onlyLeague ? 0 : 1);
  }
}

TEST_F(SimilarGamesCases, AGameWithoutRatingsStaysWithBlankStatisticsAndTheSheetThroughXlrd) {
  add({1, 1500, 1400, 8, 6, 2, 1, 2.0, 3.0, 4.0, 1.9, 1.9});
  Table list("meciuriupcoming", meciuriupcomingSchema());
  for (double eloHome : {1500.0, 0.0}) {
    list.appendFilled([&](Table& t, int r) {
      t.setStr(t.field("codmeci"), r, "010199999" + std::to_string(r));
      t.setStr(t.field("league"), r, "England 1");
      t.setDate(t.field("datameci"), r, day_);
      t.setNum(t.field("elohomeo"), r, eloHome);
      t.setNum(t.field("eloawayo"), r, 1400);
      t.setNum(t.field("formah"), r, 8);
      t.setNum(t.field("formaa"), r, 6);
    });
  }
  Table kuvret("kuvret", kuvretSchema());
  fillKuvret(list, matches_, sample_, markets_, {}, kuvret);
  ASSERT_EQ(kuvret.count(), 2);
  EXPECT_EQ(kuvret.num(kuvret.field("games_1x2"), 1), 1);

  testing::TempDir dir("kuvretxls");
  auto files = makeRealFiles();
  {
    XlsWriter w(*files, dir / "ZelkorExport.xls");
    std::vector<std::string> names(kuvretSheetColumns().begin(), kuvretSheetColumns().end());
    w.header(names);
    kuvretSheetRows(kuvret, [&](const std::vector<Cell>& cells) { w.row(cells); });
    w.commit();
  }
  std::ofstream(dir / "read.py") << "import xlrd,sys\n"
                                    "s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                    "h=s.row_values(0)\n"
                                    "print(s.nrows,s.ncols,h[0],h[18],h[-1],s.cell_value(1,h.index('home_p')),"
                                    "s.cell_type(2,18),s.cell_value(2,0))\n";
  int status = 0;
  const std::string got = testing::runOutput(
      "/usr/bin/python3 " + (dir / "read.py").string() + " " + (dir / "ZelkorExport.xls").string() + " 2>&1", &status);
  ASSERT_EQ(status, 0) << got;
  EXPECT_EQ(got, "3 70 league games_1x2 ng_prof 100.0 0 England 1\n");
}

}  // namespace
}  // namespace zelkor::upcoming
