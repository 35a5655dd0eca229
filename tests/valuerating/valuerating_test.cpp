// The value rating list: which games a refresh takes, the samples behind
// each game's figures, the alerts, the removals and the stop.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "football/alerts.h"
#include "support/gamesfixture.h"
#include "valuerating/valuerating.h"
#include "valuerating/valueratinglist.h"

namespace zelkor::valuerating {
namespace {

using testing::Game;

// Common ground for the list tests: a test stores games with played() and coming(), runs the
// engine, then reads either the outcome's counters or the rows written to the ratingv table.
// Several tests run the engine more than once, which works only because a refresh replaces the
// rows of the run before instead of adding to them.
class ValueRatingList : public ::testing::Test, public testing::Fixture {
 protected:
  // The engine member is constructed before this body runs, so the two list tables come into being
  // after the engine and have to be in place by the first refresh.
  ValueRatingList() {
    TableStore& s = ctx().tables();
    s.put(slot::ratingv, Table("ratingv", valueRatingSchema()));
    s.put(slot::ratingv1, Table("ratingv1", valueRatingSchema()));
    league("0101", "England", "Premier");
  }

  // A complete played game: its goal strings add up to its score.
  int played(const std::string& date, int ft1, int ft2, double eloH = 1500, double eloA = 1500,
             const std::string& home = "01001", const std::string& away = "01002", const std::string& season = "25",
             int ht1 = 0, int ht2 = 0) {
    Game g;
    g.date = date, g.ft1 = ft1, g.ft2 = ft2, g.ht1 = ht1, g.ht2 = ht2;
    g.eloHome = eloH, g.eloAway = eloA, g.home = home, g.away = away, g.season = season;
    // Each string has 90 characters with the ones in front, so two goals give "11" and 88 zeros.
    // The goal counts must lie between 0 and 90, or the unsigned lengths wrap. The ones ignore ht1
    // and ht2, so the strings say nothing about the half-time score.
    g.mgolh = std::string(size_t(ft1), '1') + std::string(size_t(90 - ft1), '0');
    g.mgola = std::string(size_t(ft2), '1') + std::string(size_t(90 - ft2), '0');
    return game(g);
  }
  // Sets no score and leaves the season to the Game defaults. State "S" is what the tests use to
  // tell a game still to be played from a played one on the same day.
  int coming(const std::string& date, double eloH = 1500, double eloA = 1500, const std::string& league = "0101",
             const std::string& state = "S", const std::string& time = "1500") {
    Game g;
    g.date = date, g.state = state, g.eloHome = eloH, g.eloAway = eloA, g.league = league, g.time = time;
    return game(g);
  }

  // Option 3 takes the games of the single day in date0. The parsed date is dereferenced
  // unchecked, so the text must be a valid ISO day. Options not set here keep their RatingvOptions
  // defaults.
  RatingvOptions onDay(const std::string& day) {
    RatingvOptions o;
    o.optzile = 3;
    o.date0 = *Date::parseIso(day);
    return o;
  }
  RatingvOutcome run(const RatingvOptions& o) { return engine.refresh(o); }
  Table& rv() { return list(slot::ratingv); }
  // Rows count from 1, as records do in these tables, so the default reads the first row of the
  // list.
  double num(const char* field, int row = 1) { return rv().num(rv().field(field), row); }
  std::string str(const char* field, int row = 1) { return std::string(rv().str(rv().field(field), row)); }
  // Collects the dates in row order, so comparing the result with a list checks the sorting as
  // well as the choice of games.
  std::vector<std::string> dates() {
    std::vector<std::string> out;
    const Field d = rv().field("datameci");
    rv().forEach([&](int r) { out.push_back(rv().date(d, r).toIso()); });
    return out;
  }

  // Initialised after the Fixture base, which is what makes ctx() usable here. It keeps that
  // context, so tables and settings changed between runs are seen by the next refresh.
  ValueRatingEngine engine{ctx()};
};

// The cases place today on 2025-01-15. The next 7 days are then the 16th to the 22nd and the next
// 3 days the 16th to the 18th, today itself being left out unless something adds it.
TEST_F(ValueRatingList, RangesAndTodaysGames) {
  for (const char* d : {"2025-01-14", "2025-01-15", "2025-01-18", "2025-01-22", "2025-01-23"}) coming(d);
  // The 16th lies inside the ranges that look forward, so only its state can keep this game out of
  // them.
  coming("2025-01-16", 1500, 1500, "0101", "P");
  const Date today = clock.today();
  struct Case {
    const char* name;
    int option;
    bool plusToday;
    // d0 is the day of option 3, while d1 and d2 bound the period of option 4. The period is also
    // read under option 1: when it holds today, today's games join the next 7 days although the
    // box is clear.
    Date d0, d1, d2;
    std::vector<std::string> expected;
  };
  // The 14th and the 23rd sit just outside the 7 days and guard both ends. The period from today +
  // 1 to today + 8 runs from the 16th to the 23rd, both ends included, so there the 23rd appears.
  const Case cases[] = {
      {"next 7 days", 1, false, {}, {}, {}, {"2025-01-18", "2025-01-22"}},
      {"next 7 days with today", 1, true, {}, {}, {}, {"2025-01-15", "2025-01-18", "2025-01-22"}},
      {"next 3 days", 2, false, {}, {}, {}, {"2025-01-18"}},
      {"the period holds today", 1, false, {}, today, today, {"2025-01-15", "2025-01-18", "2025-01-22"}},
      {"the day is today", 3, false, today, {}, {}, {"2025-01-15"}},
      {"a period, postponed left out", 4, false, {}, today.addDays(1), today.addDays(8), {"2025-01-18", "2025-01-22", "2025-01-23"}},
      {"reversed period", 4, false, {}, today.addDays(8), today.addDays(1), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh options for each case, so that no date or box carries over from the one before.
    RatingvOptions o;
    o.optzile = c.option, o.chktoday = c.plusToday, o.date0 = c.d0, o.date1 = c.d1, o.date2 = c.d2;
    run(o);
    EXPECT_EQ(dates(), c.expected);
  }
}

// Option 5 goes by the season stored with the game and not by its date: "19" counts as 2019. The
// second game is dated March 2024 but belongs to season 25, so it enters only when the range
// reaches 2025, and then its "P" state does not bar it.
TEST_F(ValueRatingList, SeasonsTakeEveryStateAndReversedTakeNothing) {
  played("2019-09-01", 1, 0, 1500, 1500, "01001", "01002", "19");
  coming("2024-03-01", 1500, 1500, "0101", "P");
  Game g;
  g.season = "18";
  g.date = "2018-09-01";
  game(g);
  RatingvOptions o;
  o.optzile = 5;
  o.spnseason1 = 2019, o.spnseason2 = 2024;
  EXPECT_EQ(run(o).kept, 1);  // the "P" game has season 25 in the fixture
  o.spnseason2 = 2025;
  EXPECT_EQ(run(o).kept, 2);
  o.spnseason1 = 2025, o.spnseason2 = 2019;
  EXPECT_EQ(run(o).kept, 0);
}

// The figures of 01001 come from its games at home and away alike: 2-1 at home, then 0-0 away.
TEST_F(ValueRatingList, TeamFiguresOverTheEarlierGames) {
  played("2024-09-01", 2, 1, 1500, 1500, "01001", "01002");
  played("2024-09-08", 0, 0, 1500, 1500, "01003", "01001");
  // Counting this game would lift the average total of 01001 from 1.5 to 13 / 3.
  played("2025-01-20", 5, 5, 1500, 1500, "01001", "01003");  // the same day: not earlier
  coming("2025-01-20");
  run(onDay("2025-01-20"));
  ASSERT_EQ(rv().count(), 2);
  // Both games of the day are in the list and their order is not assumed. The row in state "S" is
  // the one under test, and 3 - row is the other of rows 1 and 2.
  const int row = str("stare", 1) == "S" ? 1 : 2;
  // Totals of 3 and 0 average 1.5, goals scored 2 and 0 average 1.0, goals received 1 and 0
  // average 0.5. Both sides scored in one game of two, hence 50 for each of the shares.
  EXPECT_DOUBLE_EQ(num("totalgh", row), 1.5);
  EXPECT_DOUBLE_EQ(num("scoredh", row), 1.0);
  EXPECT_DOUBLE_EQ(num("receivedh", row), 0.5);
  EXPECT_DOUBLE_EQ(num("ggh", row), 50);
  EXPECT_DOUBLE_EQ(num("ngh", row), 50);
  EXPECT_DOUBLE_EQ(num("totalga", row), 3.0);  // 01002: only the 2-1
  EXPECT_DOUBLE_EQ(num("gga", row), 100);
  EXPECT_EQ(num("validated", row), 2);
  EXPECT_EQ(str("result", row), "N/A");
  // Full time comes first and half time in brackets; played() left the latter at 0-0.
  EXPECT_EQ(str("result", 3 - row), "5-5 (0-0)");
}

// The home side's full-time goals in the four earlier games are 1, 3, 0 and 2, and its half-time
// goals 0, 2, 0 and 1. Each case changes which games count or which goals are read, and both the
// sample size and the 0-goal share have to follow.
TEST_F(ValueRatingList, TheSimilarSampleFollowsSeasonsWindowsAndHalves) {
  played("2023-09-01", 1, 0, 1500, 1500, "01001", "01002", "23");
  played("2024-09-01", 3, 0, 1450, 1500, "01001", "01002", "24", 2, 0);
  played("2024-10-01", 0, 2, 1550, 1560, "01001", "01002", "24", 0, 1);
  played("2024-11-01", 2, 2, 1500, 1500, "01001", "01002", "25", 1, 1);
  coming("2025-01-20", 1500, 1500);
  struct Case {
    const char* name;
    // lastX matters under cmbseason 1 and is ignored under 3, where 5 still leaves only the
    // current season. h and a switch on the rating windows of the two sides, w is their half width
    // with the edge included, and ftht is 1 for half-time and 2 for full-time goals.
    int cmbseason, lastX;
    bool h, a;
    int w;
    int ftht;
    int validated;
    double gh0;  // the home side's 0-goal bucket
  };
  // In the first case one of three games has no home goal: 333 tenths, plus the 1 missing from
  // 1000, which goes to the first filled bucket, so 33.4 and not 33.3. With both windows on, the
  // 0-2 game drops out because 1560 is 60 away from 1500, and no 0-goal game is left.
  const Case cases[] = {
      {"X = 1: this season and the one before", 1, 1, false, false, 50, 2, 3, 33.4},
      {"all seasons", 2, 5, false, false, 50, 2, 4, 25},
      {"the current season", 3, 5, false, false, 50, 2, 1, 0},
      {"H only: 1450 and 1550 are within 50", 2, 5, true, false, 50, 2, 4, 25},
      {"H and A: the away 1560 lies outside", 2, 5, true, true, 50, 2, 3, 0},
      {"W = 0: exactly equal ratings", 2, 5, true, true, 0, 2, 2, 0},
      {"half time goals", 2, 5, false, false, 50, 1, 4, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatingvOptions o = onDay("2025-01-20");
    o.cmbseason = c.cmbseason, o.spnLast = c.lastX, o.opthomeelo = c.h, o.optawayelo = c.a;
    o.spndifferenceelo = c.w, o.optftht = c.ftht;
    run(o);
    ASSERT_EQ(rv().count(), 1);
    EXPECT_EQ(num("validated"), c.validated);
    EXPECT_DOUBLE_EQ(num("gh0"), c.gh0);
  }
}

// The offers are full-time prices, so a half-time run must not compare them with half-time fair
// prices.
TEST_F(ValueRatingList, HalfTimeZeroesTheOffersOfPricedGamesAndFlagsNothing) {
  played("2024-09-01", 1, 0);
  Game g;
  g.date = "2025-01-20", g.state = "S", g.h = 2.5, g.d = 3.1, g.a = 2.9, g.over = 1.9, g.under = 1.9;
  game(g);
  RatingvOptions o = onDay("2025-01-20");
  o.optftht = 1;
  // Bands this wide would flag nearly any offer. A 0-0 at half time makes under 2.5 certain at a
  // fair price of 1, so an offer of 1.90 left in place would be a back of 90 %.
  for (auto& b : o.highlight.groups) b = {true, 0, 200};
  run(o);
  EXPECT_EQ(num("cotaa"), 0);
  EXPECT_EQ(num("highhome"), 0);
  EXPECT_EQ(num("highunder"), 0);
  // Going back to full time brings the price back, which shows that only the list's copy was
  // zeroed and not the match record.
  o.optftht = 2;
  run(o);
  EXPECT_EQ(num("cotaa"), 2.5);
}

// The hundred games run from 2024-08-01 to 2024-11-08, all before the rated day, and all seasons
// are taken, so the sample is exactly 100. A least size of 100 keeps the game and 101 removes it.
TEST_F(ValueRatingList, MinimumSampleKeepsExactlyTheLeastSize) {
  for (int i = 0; i < 100; ++i) played(Date::fromYmd(2024, 8, 1).addDays(i).toIso(), i % 3, 1);
  coming("2025-01-20");
  RatingvOptions o = onDay("2025-01-20");
  o.cmbseason = 2;
  o.chkvalidated = true;
  o.spnvalidated = 100;
  EXPECT_EQ(run(o).kept, 1);
  o.spnvalidated = 101;
  EXPECT_EQ(run(o).kept, 0);
}

// Adds the two alert tables, in which record n of the one goes with record n of the other.
class ValueRatingAlerts : public ValueRatingList {
 protected:
  ValueRatingAlerts() {
    TableStore& s = ctx().tables();
    Table& a = s.put(slot::alerts, Table("alerts", football::alertsSchema()));
    Table& p = s.put(slot::alertPrices, Table("alerts1", football::alertPricesSchema()));
    // Appending to both tables in step gives the ten alerts their numbers, 1 to 10.
    for (int i = 0; i < 10; ++i) a.append(), p.append();
  }
  // With homeAtLeast at 0 the alert is active but tests no price. Otherwise condition 1 asks for a
  // home price of at least home_val1, so an offer of 2.0 fails against 2.5.
  void activate(int n, double homeAtLeast = 0) {
    Table& a = list(slot::alerts);
    a.setFlag(a.field("activ"), n, true);
    if (homeAtLeast > 0) {
      Table& p = list(slot::alertPrices);
      p.setNum(p.field("home_acti"), n, 1);
      p.setNum(p.field("home_cond"), n, 1);
      p.setNum(p.field("home_val1"), n, homeAtLeast);
    }
  }
  // Only the home price varies; the other markets always carry an offer, so passing 0 makes a game
  // that lacks exactly one price.
  void priced(double home) {
    Game g;
    g.date = "2025-01-20", g.state = "S", g.h = home, g.d = 3, g.a = 3, g.over = 2, g.under = 2;
    game(g);
  }
};

// One game is run under the three settings of cmbmyalerts: 1 writes the numbers of the alerts met,
// 3 leaves the column empty, and 2 keeps only games that meet an alert.
TEST_F(ValueRatingAlerts, NumbersOfTheAlertsMet) {
  priced(2.0);
  activate(1);
  activate(2, 2.5);  // the price fails
  activate(3);
  activate(10);
  RatingvOptions o = onDay("2025-01-20");
  o.cmbmyalerts = 1;
  run(o);
  EXPECT_EQ(str("alert"), "1;3;10");
  o.cmbmyalerts = 3;
  run(o);
  EXPECT_EQ(str("alert"), "");
  o.cmbmyalerts = 2;
  EXPECT_EQ(run(o).kept, 1);
}

TEST_F(ValueRatingAlerts, AMissingPriceFailsUnlessTheBoxIsTicked) {
  priced(0);  // no home price; the alert tests no market at all
  activate(4);
  RatingvOptions o = onDay("2025-01-20");
  o.cmbmyalerts = 2;
  EXPECT_EQ(run(o).kept, 1);
  // The setting sits in the program state and not in the run's options, so the engine has to read
  // it afresh at each refresh.
  ctx().state().options.chkconditie = false;
  EXPECT_EQ(run(o).kept, 0);
}

// The removals are switched on one after another in the same options, so each run applies the
// earlier ones too and the count falls from 2 to 1 to 0.
TEST_F(ValueRatingList, RemovalsAtTheEnd) {
  played("2024-09-01", 1, 0);
  struct Row {
    double eloH, eloA, under05;
  };
  // Away less home, the differences are 80, 120, -30 and 70. The last row passes the rating test
  // and has no under 0.5 price, so it is there for the odds removal alone.
  const Row rows[] = {{1500, 1580, 1.9}, {1500, 1620, 1.9}, {1530, 1500, 1.9}, {1500, 1570, 0}};
  for (const Row& r : rows) {
    Game g;
    g.date = "2025-01-20", g.state = "S", g.eloHome = r.eloH, g.eloAway = r.eloA;
    const int rec = game(g);
    matches().setNum(matches().field("cotau0"), rec, r.under05);
  }
  RatingvOptions o = onDay("2025-01-20");
  // With both rating windows off, the 1-0 game is in the sample whatever the ratings of the rated
  // games are.
  o.opthomeelo = o.optawayelo = false;
  o.chkelodiff = true, o.spnelodiff0 = 50, o.spnelodiff = 100;
  EXPECT_EQ(run(o).kept, 2);  // -80 and -70 stay, -120 and 30 go
  // Choice 9 reads cotau0: the 1.9 lies between 1.8 and 3 and stays.
  o.chkoddsoffered = true, o.cmboddsoffered = 9, o.spn1oddsoffered = 1.8, o.spn2oddsoffered = 3;
  EXPECT_EQ(run(o).kept, 1);  // cotau0 0 goes
  EXPECT_EQ(num("eloawayo"), 1580);
  // A one-game sample prices 1-0 at 100 %: fair odds of 1 somewhere.
  o.chkoddscalculated = true;
  EXPECT_EQ(run(o).kept, 0);
}

TEST_F(ValueRatingList, ValueGamesReadTheTwoAndAHalfLineBackAndLay) {
  // Earlier 1-1 and 2-1: under 2.5 at 50 % (fair 2.00), over 1.5 certain (fair 1.00).
  played("2024-09-01", 1, 1);
  played("2024-09-02", 2, 1);
  Game g;
  g.date = "2025-01-20", g.state = "S", g.under = 1.0;
  const int rec = game(g);
  RatingvOptions o = onDay("2025-01-20");
  // Market 1 looks at the 2.5 goal line, and a flag in either direction, back or lay, is enough to
  // keep the game.
  o.chkshowonlyvalue = true;
  o.cmbmarket = 1;
  // With bands from 0 to 200 the outcome hangs on the offer and the market, not on the bounds.
  for (auto& b : o.highlight.groups) b = {true, 0, 200};
  EXPECT_EQ(run(o).kept, 0);  // an offer of 1.00 is no price: no flag
  matches().setNum(matches().field("cotau"), rec, 1.6);
  EXPECT_EQ(run(o).kept, 1);
  EXPECT_EQ(num("highunder"), 2);  // 1.60 against 2.00: lay 20 %
  // A back flag on over 1.5 alone keeps no game on market 1.
  matches().setNum(matches().field("cotau"), rec, 0);
  // 1.20 against a fair 1.00 is a back of 20 %, well inside the band, so only the choice of market
  // can remove the game.
  matches().setNum(matches().field("cotao1"), rec, 1.2);
  EXPECT_EQ(run(o).kept, 0);
}

TEST_F(ValueRatingList, EscAtTheThirdGameLeavesTheRestUnpriced) {
  played("2024-09-01", 1, 0);
  for (int i = 0; i < 10; ++i) coming("2025-01-20");
  // The stop comes at the third pass, before that game is priced, so two games are done and eight
  // stay in the list with a sample of 0.
  progress.stopAt = 3;
  RatingvOptions o = onDay("2025-01-20");
  const RatingvOutcome out = run(o);
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(out.priced, 2);
  EXPECT_EQ(out.kept, 10);
  int unpriced = 0;
  for (int r = 1; r <= 10; ++r) unpriced += num("validated", r) == 0;
  EXPECT_EQ(unpriced, 8);
  // The pass counter is set back so that the second run stops at the same place. The least sample
  // of 1 then removes the eight unpriced games.
  progress.passes = 0;
  o.chkvalidated = true, o.spnvalidated = 1;
  EXPECT_EQ(run(o).kept, 2);
}

// On several threads Esc is read between finished runs: the runs handed
// back are priced whole, and no run starts after it.
TEST_F(ValueRatingList, EscOnSeveralThreadsKeepsWholeRunsOnly) {
  played("2024-09-01", 1, 0);
  for (int i = 0; i < 10; ++i) coming("2025-01-20");
  // A second league of ten games makes a second run of ten.
  for (int i = 0; i < 10; ++i) coming("2025-01-20", 1500, 1500, "0102");
  ValueRatingEngine threaded{ctx(), {64, 32, 4, 1024, 1, 2}};
  progress.stopAt = 1;
  const RatingvOutcome out = threaded.refresh(onDay("2025-01-20"));
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(out.kept, 20);
  // How many runs finish before the stop depends on the threads, so only 0, 10 or 20 are possible
  // and no exact number can be asked for.
  EXPECT_EQ(out.priced % 10, 0);
  progress.stopAt = 0;
  EXPECT_EQ(threaded.refresh(onDay("2025-01-20")).priced, 20);
}

TEST_F(ValueRatingList, KickOffInTheUsersZoneSortsOnGmt) {
  coming("2025-03-01", 1500, 1500, "0101", "S", "2330");
  coming("2025-03-01", 1500, 1500, "0101", "S", "0100");
  RatingvOptions o = onDay("2025-03-01");
  // 15 moves the times two hours forward and 11 two hours back. Only datamecic moves: orameci
  // stays as stored, and the day filter and the order use the stored time, so both games remain on
  // 2025-03-01 with 0100 first.
  ctx().state().display.vptimezone = 15;
  run(o);
  EXPECT_EQ(str("orameci", 1), "0100");
  EXPECT_EQ(str("datamecic", 2), "02/03/25 01:30");
  ctx().state().display.vptimezone = 11;
  run(o);
  EXPECT_EQ(str("datamecic", 1), "28/02/25 23:00");
}

// Settings 3 to 11 of cmbleagues choose the personal lists 0 to 8, and from 13 on a setting stands
// for one league record.
TEST_F(ValueRatingList, MyLeaguesAndMarkers) {
  league("0102", "England", "Championship");
  coming("2025-01-20", 1500, 1500, "0101");
  coming("2025-01-20", 1500, 1500, "0102");
  coming("2025-01-20", 1500, 1500, "0301");  // no entry in the list
  coming("2025-01-20", 1500, 1500, "4601");  // outside the countries: no league name
  ProgramState& s = ctx().state();
  // Each entry takes four characters: "01T1" keeps league 0101 and "01F2" drops 0102. A league
  // without an entry stays. The ninth list says the opposite, so reading the wrong list would
  // show.
  s.lists.vpmyleagues[0] = "01T101F2";
  s.lists.vpmyleagues[8] = "01F101T2";
  Table& mg = ctx().tables().put(slot::mygames, Table("mygames", {C("codmeci", 10), C("verif", 12)}));
  // Two records for the same game: the later marker has to win. The code must be the one the
  // fixture gave to the first 0101 game.
  for (auto [code, marker] : {std::pair{"0101000001", "old"}, {"0101000001", "*new"}}) {
    const int r = mg.append();
    mg.setStr(mg.field("codmeci"), r, code);
    mg.setStr(mg.field("verif"), r, marker);
  }
  RatingvOptions o = onDay("2025-01-20");
  o.cmbleagues = 3;
  run(o);
  std::vector<std::string> left;
  for (int r = 1; r <= rv().count(); ++r) left.push_back(str("codmeci", r).substr(0, 4));
  EXPECT_EQ(left, (std::vector<std::string>{"0101", "0301", "4601"}));
  EXPECT_EQ(str("verif", 1), "*new");
  EXPECT_EQ(str("league", 3), "");
  EXPECT_FALSE(str("league", 1).empty());
  o.cmbleagues = 11;  // the ninth list
  run(o);
  left.clear();
  for (int r = 1; r <= rv().count(); ++r) left.push_back(str("codmeci", r).substr(0, 4));
  EXPECT_EQ(left, (std::vector<std::string>{"0102", "0301", "4601"}));
  o.cmbleagues = 13;  // the first league record alone
  EXPECT_EQ(run(o).kept, 1);
}

TEST_F(ValueRatingList, AMalformedMyGamesTableIsNamedAndTheListKept) {
  coming("2025-01-20");
  // A good run first, so that there is a row for the refused run to leave alone.
  run(onDay("2025-01-20"));
  // Takes the place of any earlier mygames table and lacks the verif field that the refresh needs.
  ctx().tables().put(slot::mygames, Table("mygames", {C("codmeci", 10)}));
  try {
    run(onDay("2025-01-20"));
    ADD_FAILURE() << "the malformed table was read";
  } catch (const Failure& f) {
    EXPECT_TRUE(f.isRefusal()) << "a refusal of the user's table, told by the page, never the error handler";
    EXPECT_NE(f.message().find("mygames"), std::string::npos) << f.message();
  }
  EXPECT_EQ(rv().count(), 1);
}

TEST(ValueRatingText, ResultTextKeepsOneCharacterACount) {
  EXPECT_EQ(valueResultText(2, 1, 1, 0), "2-1 (1-0)");
  // Ten would need two digits, so an asterisk takes its place and the text stays at nine
  // characters.
  EXPECT_EQ(valueResultText(10, 0, 6, 0), "*-0 (6-0)");
}

// The pick's order by code, from two 64-bit keys a record, against the
// plain stable sort through raw(): codes of several widths (up to the
// keys' 16 bytes and past them) with ties, blanks, bytes above 0x7F and
// one code a prefix of another, over records in no order.
TEST(ValueRatingCodeOrder, TheKeyedSortIsTheStableSortOfTheStoredBytes) {
  const std::vector<std::string> codes = {"0101250012", "0101250012", "01012500", "0101250012", "é101250012",
                                          "0101 50012", "",           "z",        "0101250011", "01é",
                                          "0101250012", "Z",          "01012500",  "0",          "é"};
  // 10 is the length of a full code, 16 fills the two keys, and 17 is the first width they cannot
  // hold. Width 2 cuts most codes down to ties.
  for (int width : {2, 10, 16, 17, 24}) {
    SCOPED_TRACE(width);
    Table t("codes", {C("codmeci", width)});
    const Field code = t.field("codmeci");
    for (int k = 0; k < 40; ++k) {
      const int r = t.append();
      // 7 and 15, the number of codes, share no factor, so the first fifteen records use each
      // entry once and the rest repeat them as ties.
      t.setStr(code, r, codes[size_t(k * 7 % int(codes.size()))].substr(0, size_t(width)));
    }
    std::vector<int> records;
    // 17 and 40 share no factor, so this visits each record once: 4, 21, 38, 15 and so on. Equal
    // codes must keep this order and not the order of their record numbers.
    for (int k = 0; k < 40; ++k) records.push_back(1 + (k * 17 + 3) % 40);
    std::vector<int> plain = records;
    std::stable_sort(plain.begin(), plain.end(), [&](int a, int b) { return t.raw(code, a) < t.raw(code, b); });
    EXPECT_EQ(inCodeOrder(t, code, records), plain);
    // Input that is already sorted has to come back unchanged, ties included.
    EXPECT_EQ(inCodeOrder(t, code, plain), plain);
  }
}

}  // namespace
}  // namespace zelkor::valuerating
