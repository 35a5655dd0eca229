// The next-games list and the back-test run over tiny tables.
#include <gtest/gtest.h>

#include "data/coretables.h"
#include "fixture.h"
#include "ratingmaker/backtest.h"
#include "ratingmaker/nextgames.h"
#include "ratingmaker/siderating.h"
#include "platform/text.h"
#include "support/demotemplate.h"

namespace zelkor::ratingmaker {
namespace {

using testing::Fixture;
using testing::Game;

ValueRow wonRow(int weight = 1000) {
  ValueRow r;
  r.ticked = true;
  r.value = 2;        // Games won
  r.range = 2;        // This season
  r.venue = 4;        // Home & away
  r.calculation = calc::Percent;
  r.weight = weight;
  return r;
}

SystemRows oneRowEach() {
  SystemRows s;
  s.home[0] = wonRow();
  s.away[0] = wonRow();
  return s;
}

// The fixture's clock stands on 1 March 2025.
Game at(std::string date, std::string stare = "J", std::string league = "0101", std::string season = "25") {
  Game g;
  g.date = std::move(date);
  g.stare = std::move(stare);
  g.league = std::move(league);
  g.season = std::move(season);
  return g;
}

class RatingSystemNextGames : public ::testing::Test {
 protected:
  RatingSystemNextGames() {
    ctx().tables().put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
    Table& l = ctx().tables().at(zelkor::slot::campionate);
    for (const char* c : {"0101", "0102"}) {
      const int r = l.append();
      l.setStr(l.field("cod"), r, c);
    }
    state = openRatingMaker(ctx(), f.argsFor(f.add(at("2024-12-01"))));
  }
  Context& ctx() { return f.ctx(); }
  std::vector<int> list(int period, int league = leaguechoice::All, Date a = {}, Date b = {}) {
    NextGamesOptions o;
    o.period = period;
    o.league = league;
    o.first = a;
    o.last = b;
    return nextGameRecords(ctx(), f.cache.matches, o);
  }
  Fixture f;
  RatingMakerState state;
};

TEST_F(RatingSystemNextGames, PeriodsAndLeagueChoices) {
  const int today = f.add(at("2025-03-01"));
  const int todayS = f.add(at("2025-03-01", "S", "0102"));
  const int yesterdayS = f.add(at("2025-02-28", "S"));
  const int threeAgo = f.add(at("2025-02-26"));
  const int fourAgo = f.add(at("2025-02-25"));
  const int inSeven = f.add(at("2025-03-08", "S"));
  const int inEight = f.add(at("2025-03-09", "S"));
  const int postponed = f.add(at("2025-03-01", "P"));
  const int cup = f.add(at("2025-03-01", "J", "9001"));
  const int cups = f.add(at("2025-03-01", "J", "9501"));
  const int calendar = f.add(at("2025-02-20", "J", "2501", "24"));
  const int earlierToday = f.add(at("2025-03-01"));  // one day in record order
  (void)postponed, (void)cup, (void)cups, (void)fourAgo;
  using V = std::vector<int>;
  EXPECT_EQ(list(period::Today), (V{today, todayS, earlierToday}));
  EXPECT_EQ(list(period::Yesterday), (V{yesterdayS}));
  EXPECT_EQ(list(period::Last3), (V{threeAgo, yesterdayS}));
  EXPECT_EQ(list(period::Next7), (V{today, todayS, earlierToday, inSeven}));
  EXPECT_EQ(list(period::Tomorrow), V{});
  (void)inEight;
  EXPECT_EQ(list(period::Custom, leaguechoice::All, *Date::parseIso("2025-03-08"), *Date::parseIso("2025-03-01")), V{});
  EXPECT_EQ(list(period::Custom, leaguechoice::All, *Date::parseIso("2025-02-28"), *Date::parseIso("2025-02-28")),
            V{yesterdayS});
  // Current season: the played games of 25, of 24 for the calendar years.
  ctx().state().selection.vpsezoncurentv = "24";
  const V season = list(period::CurrentSeason);
  EXPECT_EQ(std::count(season.begin(), season.end(), calendar), 1);
  EXPECT_EQ(std::count(season.begin(), season.end(), todayS), 0);
  EXPECT_EQ(std::count(season.begin(), season.end(), cup), 0);
  EXPECT_EQ(season.size(), 6u);  // the opening's game, three ago, four ago, today twice, the calendar year's
  ctx().state().selection.vpsezoncurentv = "25";
  EXPECT_EQ(list(period::CurrentSeason).size(), 5u);
  // One league: the campionate record at position - 4.
  EXPECT_EQ(list(period::Today, 6), (V{todayS}));
  // My leagues: the leagues not flagged "T" removed, the others kept.
  ctx().state().lists.vpmyleagues[0] = "01F102T1";  // 0101 out, 0102 kept
  EXPECT_EQ(list(period::Today, leaguechoice::MyLeagues), (V{todayS}));
  ctx().state().lists.vpmyleagues[0] = "01F1";
  EXPECT_EQ(list(period::Today, leaguechoice::MyLeagues), (V{todayS}));
  // My games: none while the table is not open; then its codes.
  EXPECT_EQ(list(period::Today, leaguechoice::MyGames), V{});
  ctx().tables().put(128, Table("mygames", Schema{C("codmeci", 10), C("verif", 10)}));
  EXPECT_EQ(list(period::Today, leaguechoice::MyGames), V{});
  Table& mg = ctx().tables().at(128);
  const int r = mg.append();
  mg.setStr(mg.field("codmeci"), r, std::string(f.matches().raw(MatchFields(f.matches()).codmeci, earlierToday)));
  EXPECT_EQ(list(period::Today, leaguechoice::MyGames), (V{earlierToday}));
}

TEST_F(RatingSystemNextGames, TheChecksOfCalculate) {
  SystemRows s = oneRowEach();
  EXPECT_EQ(calculateRefusal(s, leaguechoice::All), "");
  EXPECT_EQ(calculateRefusal(s, leaguechoice::Select), "Please select at least one league");
  SystemRows t = s;
  t.home[2] = wonRow();
  t.home[2].venue = kSelect;
  EXPECT_EQ(calculateRefusal(t, 2), "Please select all parameters for value3");
  t.home[2] = wonRow();
  t.home[2].min = t.home[2].max = 300;
  EXPECT_EQ(calculateRefusal(t, 2), "The values min and max can not be equal for value 3");
  t = s;
  t.home[0].ticked = false;
  EXPECT_EQ(calculateRefusal(t, 2), "Please add at least one value for the home team!");
  t = s;
  t.away[0].ticked = false;
  EXPECT_EQ(calculateRefusal(t, 2), "Please add at least one value for the away team!");
  t.away[4] = wonRow();
  t.away[4].calculation = kSelect;
  EXPECT_EQ(calculateRefusal(t, 2), "Please select all parameters for value5");
  EXPECT_EQ(processingText(7, 1234), "Processing game number   7 out of 1234");
}

TEST_F(RatingSystemNextGames, TheListHoldsBothRatings) {
  f.add(at("2025-02-01"));  // Alder 0-0 Birch
  Game won = at("2025-02-02");
  won.scor1 = 2;
  f.add(won);
  f.add(at("2025-03-01", "S"));
  NextGamesOptions o;
  o.period = period::Today;
  o.league = leaguechoice::All;
  o.rows = oneRowEach();
  const ListRun run = buildNextGames(ctx(), f.cache, state, o, f.progress);
  EXPECT_EQ(run.games, 1);
  const Table& l = ctx().tables().at(slot::meciurigridrs21);
  ASSERT_EQ(l.count(), 1);
  // 1 of 3 earlier games won by the home team, none by the away team.
  EXPECT_EQ(l.num(l.field("home"), 1), 33);
  EXPECT_EQ(l.num(l.field("away"), 1), 0);
  EXPECT_EQ(f.progress.statusText(), "");
  // An empty period leaves the list empty.
  o.period = period::Tomorrow;
  EXPECT_EQ(buildNextGames(ctx(), f.cache, state, o, f.progress).games, 0);
  EXPECT_EQ(l.count(), 0);
}

class RatingSystemBackTest : public RatingSystemNextGames {};

TEST_F(RatingSystemBackTest, BandsFlagsAndFigures) {
  // Six games of the league this season; the home team won the first two.
  for (int k = 0; k < 6; ++k) {
    Game g = at("2025-01-1" + std::to_string(k));
    g.scor1 = k < 2 ? 1 : 0;
    f.add(g);
  }
  f.add(at("2025-01-20", "J", "0101", "24"));  // another season
  f.add(at("2025-01-20", "J", "0102"));        // another league
  BackTestOptions o;
  o.picked = "0101000099";
  o.rows = oneRowEach();
  // Home ratings, with the opening's game of December first: 0, 0, 50,
  // 66, 50, 40, 33; the away team won nothing: 0 throughout.
  o.home = 50;
  o.homeMargin = 50;  // 45.0 to 55.0
  BackTestRun run = runBackTest(ctx(), f.cache, state, o, f.progress);
  EXPECT_EQ(run.tested, 7);
  EXPECT_EQ(run.passed, 2);
  o.homeMargin = 10;
  o.home = 40;
  run = runBackTest(ctx(), f.cache, state, o, f.progress);
  EXPECT_EQ(run.passed, 1);
  const Table& l = ctx().tables().at(slot::meciurigridrs22);
  EXPECT_EQ(l.recordCount(), 7);
  EXPECT_EQ(l.count(), 1);
  EXPECT_EQ(l.num(l.field("home"), 6), 40);
  // A home failure has no away rating.
  EXPECT_TRUE(l.isDeleted(1));
  EXPECT_EQ(l.num(l.field("away"), 1), 0);
  // The margin's ends are inside: 42 - 2.5 keeps 40 (and 39.5 would).
  o.homeMargin = 25;
  o.home = 42;
  EXPECT_EQ(runBackTest(ctx(), f.cache, state, o, f.progress).passed, 1);
  o.home = 43;
  EXPECT_EQ(runBackTest(ctx(), f.cache, state, o, f.progress).passed, 0);
  // An away band that fails flags the game after its away rating.
  o.home = 40;
  o.away = 5;
  o.awayMargin = 40;
  EXPECT_EQ(runBackTest(ctx(), f.cache, state, o, f.progress).passed, 0);
  EXPECT_EQ(l.num(l.field("away"), 6), 0);

  o.home = 43;
  o.homeMargin = 30;  // 40.0 to 46.0, both ends in
  o.awayMargin = 50;  // 0 to 10
  EXPECT_EQ(runBackTest(ctx(), f.cache, state, o, f.progress).passed, 1);
}

TEST_F(RatingSystemBackTest, FiguresAndCaptions) {
  Table l("list", ctx().tables().at(slot::meciurigridrs22).schema());
  auto add = [&](int s1, int s2, double cotaa) {
    const int r = l.append();
    l.setNum(l.field("scor1"), r, s1);
    l.setNum(l.field("scor2"), r, s2);
    l.setNum(l.field("cotaa"), r, cotaa);
  };
  BackTestFigures none = backTestFigures(l);
  EXPECT_EQ(totalGamesText(none.games), "Total no. games:    0");
  EXPECT_EQ(outcomeText(HomeWin, none.outcomes[HomeWin]), "  0 ( 0.00%)/  0.00%");
  EXPECT_EQ(outcomeText(BothScore, none.outcomes[BothScore]), "  0 ( 0.00%)/ NA");
  // Golden: 12 games, five home wins priced 13.50 in all.
  for (double p : {2.0, 3.0, 2.5, 4.0, 2.0}) add(2, 0, p);
  for (int k = 0; k < 7; ++k) add(0, 1, 1.5);
  const BackTestFigures g = backTestFigures(l);
  EXPECT_EQ(totalGamesText(g.games), "Total no. games:   12");
  EXPECT_EQ(outcomeText(HomeWin, g.outcomes[HomeWin]), "  5 (41.67%)/ 12.50%");
  // No draw: the yield is -100; every game under 2.5 priced 0: -100 too.
  EXPECT_EQ(outcomeText(Draw, g.outcomes[Draw]), "  0 ( 0.00%)/  -100%");
  EXPECT_EQ(outcomeText(Under, g.outcomes[Under]), " 12 (100.0%)/  -100%");
  EXPECT_EQ(outcomeText(NotBoth, g.outcomes[NotBoth]), " 12 (100.0%)/ NA");
  OutcomeFigure wide;
  wide.count = 12345;
  EXPECT_EQ(outcomeText(Draw, wide).substr(0, 5), "12345");
}

// A back-test of a generated league season against the literal scan: one
// league of a season-by-year country (the window's season), one of a
// calendar-year country (its other season), with bands that keep some games
// and drop others on either side.
TEST(RatingSystemBackTestOracle, AGeneratedSeasonAgreesWithTheScan) {
  Fixture f;
  f.matches().replaceContent(zelkor::testing::smallDemoMatches());
  const Table& m = f.matches();
  const MatchFields mf(m);
  SystemRows rows;
  rows.home[0] = wonRow(600);
  rows.home[1] = wonRow(400);
  rows.home[1].value = value::GoalsScored;
  rows.home[1].range = 3;  // Last 5 games
  rows.home[1].calculation = calc::Average;
  rows.home[1].max = 30;
  rows.away[0] = wonRow();
  rows.away[0].venue = 3;  // Away
  rows.away[0].range = 6;  // Last 3 seasons
  for (const char* league : {"0101", "1601"}) {
    SCOPED_TRACE(league);
    int opening = 0;
    m.forEach([&](int r) {
      if (!opening && m.raw(mf.codmeci, r).substr(0, 4) == league && text::trim(m.raw(mf.sezonul, r)) == "25")
        opening = r;
    });
    ASSERT_GT(opening, 0);
    RatingMakerState state = openRatingMaker(f.ctx(), f.argsFor(opening));
    state.vpsezonul = "25";
    state.vpsezonulv = "24";
    const std::string season = std::string(league) == "1601" ? "24" : "25";
    // The literal run: the played games of the season in table order.
    struct Want {
      std::string code;
      int home = 0, away = 0;
    };
    std::vector<Want> want;
    m.forEach([&](int r) {
      if (m.raw(mf.codmeci, r).substr(0, 4) != league || m.raw(mf.stare, r).substr(0, 1) != "J" ||
          text::trim(m.raw(mf.sezonul, r)) != season)
        return;
      SideRequest q;
      q.league = league;
      q.date = m.date(mf.datameci, r);
      q.team = std::string(text::trim(m.raw(mf.codechipa1, r)));
      q.opponent = std::string(text::trim(m.raw(mf.codechipa2, r)));
      Want w{std::string(m.raw(mf.codmeci, r)), rateSideByScan(m, q, rows.home, state.vpsezonul).rating, 0};
      std::swap(q.team, q.opponent);
      w.away = rateSideByScan(m, q, rows.away, state.vpsezonul).rating;
      want.push_back(w);
    });
    ASSERT_GT(want.size(), 100u);
    BackTestOptions o;
    o.picked = want[want.size() / 2].code;
    o.rows = rows;
    o.home = want[want.size() / 2].home;
    o.away = want[want.size() / 2].away;
    o.homeMargin = 150;
    o.awayMargin = 150;
    const BackTestRun run = runBackTest(f.ctx(), f.cache, state, o, f.progress);
    const Table& l = f.ctx().tables().at(slot::meciurigridrs22);
    ASSERT_EQ(run.tested, int(want.size()));
    ASSERT_EQ(l.recordCount(), int(want.size()));
    int passed = 0, homeFailed = 0;
    for (size_t i = 0; i < want.size(); ++i) {
      const int r = int(i) + 1;
      const Want& w = want[i];
      const bool homeIn = std::abs(w.home - o.home) * 10 <= o.homeMargin;
      const bool in = homeIn && std::abs(w.away - o.away) * 10 <= o.awayMargin;
      ASSERT_EQ(l.raw(l.field("codmeci"), r), w.code) << i;
      EXPECT_EQ(l.num(l.field("home"), r), w.home) << i;
      EXPECT_EQ(l.num(l.field("away"), r), homeIn ? w.away : 0) << i;
      EXPECT_EQ(l.isDeleted(r), !in) << i;
      passed += in;
      homeFailed += !homeIn;
    }
    EXPECT_EQ(run.passed, passed);
    EXPECT_FALSE(l.isDeleted(int(want.size() / 2) + 1));  // the picked game passes
    EXPECT_GT(passed, 0);
    EXPECT_GT(homeFailed, 0);
    EXPECT_GT(int(want.size()) - passed - homeFailed, 0);  // some fail on the away side
  }
}

}  // namespace
}  // namespace zelkor::ratingmaker
