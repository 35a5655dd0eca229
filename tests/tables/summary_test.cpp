// The summary rows of the games list: population standard deviation and
// variance, the combination of the home and away sets, the games filter
// and the four-character texts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "fixture.h"
#include "football/resultmarks.h"
#include "tables/gameslist.h"
#include "tables/standings.h"
#include "tables/summarystats.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

TEST(SummaryStats, PopulationFigures) {
  const SummaryValues s = summarise({1.5, 2.0});
  EXPECT_DOUBLE_EQ(s[Minimum], 1.5);
  EXPECT_DOUBLE_EQ(s[Maximum], 2.0);
  EXPECT_DOUBLE_EQ(s[Average], 1.75);
  EXPECT_DOUBLE_EQ(s[StandardDev], 0.25);
  EXPECT_DOUBLE_EQ(s[Variance], 0.0625);
  const SummaryValues one = summarise({7});
  EXPECT_EQ(one, (SummaryValues{7, 7, 7, 0, 0}));
  EXPECT_EQ(summarise({}), (SummaryValues{}));
  // Two games of possession 55-45 and 60-40.
  const SummaryValues c = combine({55, 60}, {45, 40});
  EXPECT_DOUBLE_EQ(c[Minimum], 40);
  EXPECT_DOUBLE_EQ(c[Maximum], 60);
  EXPECT_DOUBLE_EQ(c[Average], 50);
  EXPECT_DOUBLE_EQ(c[Variance], 12.5);
  EXPECT_NEAR(c[StandardDev], 3.5355, 1e-4);
  // One side without values: the other described alone.
  EXPECT_EQ(combine({}, {4, 6}), summarise({4, 6}));
}

TEST(SummaryStats, Texts) {
  const std::pair<double, const char*> cases[] = {
      {3.5355, " 3.5"}, {50, "50.0"}, {0, " 0.0"}, {99.94, "99.9"}, {99.95, " 100"}, {2450.3, "2450"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(summaryText(v), text) << v;
}

// The texts are written without the C library where they fit; they must
// be what "%4.1f" or "%4.0f" writes of the value rounded: every hundredth
// from -2,000 to 20,000, the edges, a negative zero, what is no number.
TEST(SummaryStats, TextsAgreeWithThePlainWay) {
  auto plain = [](double v) {
    char buf[32];
    const double oneDecimal = numfmt::roundTo(v, 1);
    if (oneDecimal < 99.95 && oneDecimal > -9.95)
      std::snprintf(buf, sizeof buf, "%4.1f", oneDecimal);
    else
      std::snprintf(buf, sizeof buf, "%4.0f", numfmt::roundTo(v, 0));
    return std::string(buf);
  };
  EXPECT_EQ(summaryText(-0.04), "-0.0");
  EXPECT_EQ(summaryText(12345.6), "12346");
  EXPECT_EQ(summaryText(-1234), "-1234");
  for (double v : {-0.0, -0.04, -0.05, -9.949, -9.95, -999.4, -999.5, 99.949, 99.95, 9999.4, 9999.5, 1e300,
                   -1e300, std::nan(""), 1.0 / 0.0, -1.0 / 0.0})
    EXPECT_EQ(summaryText(v), plain(v)) << v;
  for (int k = -200000; k <= 2000000; ++k) {
    const double v = k / 100.0;
    ASSERT_EQ(summaryText(v), plain(v)) << v;
  }
}

// Three played games and a fixture; the rows of the list after the refresh.
class Summary : public ::testing::Test {
 protected:
  void SetUp() override {
    f.team('A', "Alder");
    f.team('B', "Birch");
    f.team('C', "Cedar");
    Table& m = f.matches();
    const MatchFields mf(m);
    auto game = [&](const char* line, double home, double possession, double corners) {
      const int r = f.game(line);
      m.setNum(mf.cotaa, r, home);
      m.setNum(mf.ballph, r, possession);
      m.setNum(mf.ballpa, r, possession == 0 ? 0 : 100 - possession);
      m.setNum(mf.corh, r, corners);
      return r;
    };
    game("25 2024-08-10 A-B 2-1 1-0", 1.50, 55, 5);
    game("25 2024-08-17 C-A 0-0 0-0", 2.00, 60, 0);
    game("25 2024-08-24 B-C 1-1 0-0", 0, 0, 3);
    game("25 2025-06-01 A-C -", 9.0, 0, 0);
  }

  // label -> the summary row's values as "cotaa ballp cor"
  std::vector<std::string> rows(const TablesOptions& o) {
    refreshStandings(f.ctx(), o);
    const Table& list = f.ctx().tables().at(slot::meciurigridtables);
    const GamesListFields g(list);
    std::vector<std::string> out;
    for (int r : list.rows())
      if (football::resultMark(list.num(g.rezultat, r)) == football::ResultMark::Summary)
        out.push_back(list.str(g.txtechipa1, r) + "|" + list.str(g.txtechipa2, r) + "|" + list.text(g.cotaa, r) +
                      "|" + list.str(g.ballp, r) + "|" + list.str(g.cor, r));
    return out;
  }

  Fixture f;
};

TEST_F(Summary, NoTeamSelected) {
  EXPECT_EQ(rows(f.options()), (std::vector<std::string>{
                                   "Minimum||1.500|40.0| 3.0",
                                   "Maximum||2.000|60.0| 5.0",
                                   "Average||1.750|50.0| 4.0",
                                   "Standard dev.||0.250| 3.5| 1.0",
                                   "Variance||0.063|12.5| 1.0",
                               }));
}

TEST_F(Summary, ResultsGiveTheSameFiguresAndFixturesNone) {
  TablesOptions o = f.options();
  const auto all = rows(o);
  o.gamesFilter = GamesFilter::Results;
  EXPECT_EQ(rows(o), all);
  o.gamesFilter = GamesFilter::Fixtures;
  const auto none = rows(o);
  ASSERT_EQ(none.size(), 5u);
  EXPECT_EQ(none[1], "Maximum||0.000| 0.0| 0.0");
  const RefreshResult r = refreshStandings(f.ctx(), o);
  EXPECT_EQ(r.games.rows.size(), 1u + 5u);  // the fixture and the summary rows, last
  const Table& list = f.ctx().tables().at(slot::meciurigridtables);
  EXPECT_EQ(list.str(list.field("txtechipa1"), r.games.rows.back()), "Variance");
}

TEST_F(Summary, ASelectedTeamCountsItsOwnSide) {
  TablesOptions o = f.options();
  o.teamCode = f.code('A');
  o.teamName = "Alder";
  // Venue 0: Alder's home possession 55 (game 1) and away 40 (game 2).
  const auto own = rows(o);
  EXPECT_EQ(own[0], "Minimum|Alder|1.500|40.0| 5.0");
  EXPECT_EQ(own[2], "Average|Alder|1.750|47.5| 5.0");
  // Venue 1: the home values of every counted game.
  o.venue = football::Venue::Home;
  const auto home = rows(o);
  EXPECT_EQ(home[0], "Minimum|Alder|1.500|55.0| 3.0");
  EXPECT_EQ(home[4], "Variance|Alder|0.063| 6.3| 1.0");
}

TEST_F(Summary, PricesTooSpreadForTheFieldShowItsLargestValue) {
  Table& m = f.matches();
  const MatchFields mf(m);
  m.setNum(mf.cotaa, 1, 101);
  m.setNum(mf.cotaa, 2, 1.01);
  m.setNum(mf.cotaa, 3, 150);
  const auto r = rows(f.options());
  EXPECT_EQ(r[4], "Variance||999.999|12.5| 1.0");
}

TEST_F(Summary, UntickedStatisticsLeaveNoSummaryRows) {
  TablesOptions o = f.options();
  o.showStatistics = false;
  EXPECT_TRUE(rows(o).empty());
  // Ticking it again on the same list appends them at the end.
  o.showStatistics = true;
  const GamesView v = applyGamesFilter(f.ctx(), o);
  EXPECT_EQ(v.rows.size(), 4u + 5u);
  o.gamesFilter = GamesFilter::Results;
  EXPECT_EQ(applyGamesFilter(f.ctx(), o).rows.size(), 3u + 5u);
}

}  // namespace
}  // namespace zelkor::tables::testing
