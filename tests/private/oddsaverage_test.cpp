// The odds-average filter on tiny worlds: the cut to N and to the last two
// seasons, the meetings (never cut, never with the venues swapped, ten
// seasons), the prices' edges, both cuts of the history (the screen's
// look-ahead and the example's strictly earlier games), the box that drops
// thin rows, a stop, and the league texts and season per country.
#include <array>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "data/programstate.h"
#include "private/fixture.h"
#include "private/oddsaverage.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

// Checks the odds-average filter on a few games placed around one fixed day, with expected figures
// small enough to work out by hand. A World holds the games, the options and the result table. A
// test adds past games with history and the games to list with coming, changes options, calls run,
// and then reads fields by name through num and str. These read what the latest run left in the
// table, so games and options must be set before it. Rows count from 1.
const Date kToday = Date::fromYmd(2024, 3, 1);

// The day as ISO text, the form a game record is given here: dayBefore(1) is 2024-02-29,
// dayBefore(0) is kToday.
std::string dayBefore(int days) { return kToday.addDays(-days).toIso(); }

// The window is kToday alone by default. Games from history start one day back, so they feed the
// figures without being listed themselves.
struct World {
  Fixture fx;
  Table vinsal{"vinsal", vinsalSchema()};
  OddsAverageOptions options;
  OddsAverageRun last;

  World() {
    fx.league("0101", "England", "Premier League");
    fx.league("1601", "Sweden", "Allsvenskan");
    options.from = kToday;
    options.to = kToday;
    options.seasons = ScreenSeasons::fixed("24", "23");
    // Off by default, as most worlds here have too few meetings and their rows would be dropped.
    options.atLeast = false;
  }
  // `count` played games of `home` against `away` in the league, one a day
  // going back from `first` days before today.
  void history(const std::string& home, const std::string& away, int count, int h, int a, int first = 1,
               const std::string& season = "24", const std::string& league = "0101") {
    // The first game is the newest: 6 games from day 10 fill days 10 to 15 back. Tests that add
    // several blocks choose their starts so that the newer block is clear.
    for (int i = 0; i < count; ++i)
      fx.game({"past", league, season, dayBefore(first + i), home, away, h, a});
  }
  // Returns the game's record number, so that a test can write a price or an hour into it before
  // run. With 'S' the game has no result to show; 'J' with 2 and 1 gives "2-1 (0-0)".
  int coming(const std::string& home = "01001", const std::string& away = "01002", const std::string& league = "0101",
             int daysBack = 0, char stare = 'S', int h = 0, int a = 0) {
    return fx.game({"game", league, "24", dayBefore(daysBack), home, away, h, a, stare});
  }
  // Can be called again after an option changes: the table then holds the new run's rows only. The
  // outcome is kept in last for the tests that stop a run.
  const Table& run(const RowPoll& poll = {}) {
    last = oddsAverage(fx.index, fx.matches(), fx.leagues(), options, vinsal, poll);
    return vinsal;
  }
  double num(const char* field, int r = 1) const { return vinsal.num(vinsal.field(field), r); }
  std::string str(const char* field, int r = 1) const { return vinsal.str(vinsal.field(field), r); }
};

// Seasons 24, 23 and 22 give 6 + 6 + 18 = 30 home games, all won 1-0, so winh must equal gamesh.
// With both cuts on, 12 remain whichever is made first, since the 25 newest contain all 12 games
// of the two seasons. The opponent 01009 is not the listed away team, so gamesa stays 0.
TEST(OddsAverageFilter, HistoriesAreCutToNAndToTheLastTwoSeasons) {
  struct Case {
    const char* name;
    int n;
    bool twoSeasons;
    int gamesh;
  };
  const Case cases[] = {
      {"N 25 of 30 home games", 25, false, 25},
      {"N above the history", 99, false, 30},
      {"two seasons keep 12 of them", 25, true, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.history("01001", "01009", 6, 1, 0, 1, "24");
    w.history("01001", "01009", 6, 1, 0, 10, "23");
    w.history("01001", "01009", 18, 1, 0, 20, "22");
    w.coming();
    w.options.lastGames = c.n;
    w.options.lastTwoSeasons = c.twoSeasons;
    w.run();
    ASSERT_EQ(w.vinsal.count(), 1);
    EXPECT_EQ(w.num("gamesh"), c.gamesh);
    EXPECT_EQ(w.num("winh"), c.gamesh);
    EXPECT_EQ(w.num("gamesa"), 0);
  }
}

TEST(OddsAverageFilter, TheNewestGamesAreTheOnesKept) {
  World w;
  w.history("01001", "01009", 3, 2, 0, 1);   // three wins, newest
  w.history("01001", "01009", 5, 0, 3, 10);  // five older losses
  w.coming();
  // Four games take the three wins and the newest loss; a cut from the old end would give four
  // losses.
  w.options.lastGames = 4;
  w.run();
  EXPECT_EQ(w.num("gamesh"), 4);
  EXPECT_EQ(w.num("winh"), 3);
  EXPECT_EQ(w.num("losth"), 1);
}

// With S 24 the tenth season is 24 - 9 = 15, so 30 + 2 = 32 meetings count although N is 5. A 2-1
// has three goals and goes over 2.5 (30 times), a 0-0 stays under 1.5 (twice).
TEST(OddsAverageFilter, MeetingsKeepTheirVenueAndTenSeasons) {
  World w;
  w.history("01001", "01002", 30, 2, 1, 1, "24");  // 30 meetings, more than N
  w.history("01001", "01002", 2, 0, 0, 40, "15");  // the tenth season back
  w.history("01001", "01002", 3, 0, 0, 50, "14");  // eleven back: out
  w.history("01002", "01001", 4, 3, 0, 60, "24");  // venues swapped: no meeting
  w.coming();
  w.options.lastGames = 5;
  w.run();
  EXPECT_EQ(w.num("gamesh"), 5);
  EXPECT_EQ(w.num("gamesh2h"), 32);
  EXPECT_EQ(w.num("h2hh"), 30);
  EXPECT_EQ(w.num("h2hd"), 2);
  EXPECT_EQ(w.num("h2ha"), 0);
  EXPECT_EQ(w.num("h2ho25"), 30);
  EXPECT_EQ(w.num("h2hu15"), 2);
  EXPECT_NEAR(w.num("h2hprobh"), 100.0 * 30 / 32, 1e-3);
  // Every meeting is an away game of the away team too; the swapped ones not.
  EXPECT_EQ(w.num("gamesa"), 5);
  EXPECT_EQ(w.num("wina"), 0);
}

TEST(OddsAverageFilter, PricesAtTheirEdges) {
  {
    SCOPED_TRACE("no meeting: true figures are half the form ones");
    World w;
    w.history("01001", "01009", 2, 1, 0, 1);  // 2 wins, 3 draws: form 40
    w.history("01001", "01009", 3, 1, 1, 10);
    w.coming();
    w.run();
    // Two wins in five games give 40, and 100 / 40 is the price 2.5. The true figure is the mean
    // of form and meetings, (40 + 0) / 2 = 20, hence the price 5.
    EXPECT_NEAR(w.num("probh"), 40, 1e-9);
    EXPECT_NEAR(w.num("oddsh"), 2.5, 1e-9);
    EXPECT_NEAR(w.num("avgtrueh"), 20, 1e-9);
    EXPECT_NEAR(w.num("oddstrueh"), 5, 1e-9);
    EXPECT_EQ(w.num("gamesh2h"), 0);
    EXPECT_EQ(w.num("h2hprobh"), 0);
    EXPECT_EQ(w.num("h2hoddsh"), 0);
    EXPECT_NEAR(w.num("probh") + w.num("probd") + w.num("proba"), 100, 1e-9);
    EXPECT_EQ(w.num("proba"), 0);
    // A probability of 0 gives the price 0, not a division by zero.
    EXPECT_EQ(w.num("oddsa"), 0);
    EXPECT_EQ(w.num("oddstruea"), 0);
    // Half sums, not goal averages: home wins plus the away team's losses, (2 + 0) / 2 = 1, and
    // draws, (3 + 0) / 2 = 1.5. Together they are 2.5, of which 1 is the 40 above.
    EXPECT_NEAR(w.num("avgh"), 1, 1e-9);
    EXPECT_NEAR(w.num("avgd"), 1.5, 1e-9);
  }
  {
    SCOPED_TRACE("a form probability of exactly 1 has no price, a true one of 0.5 has 200");
    World w;
    w.history("01001", "01009", 1, 1, 0, 1);
    w.history("01001", "01009", 49, 0, 0, 2);
    w.history("01008", "01002", 50, 0, 0, 1);
    w.coming();
    // All 50 games of each side must survive the cut: (1 + 0) / 2 = 0.5 win of a total of 50 is
    // exactly 1, and its half with no meetings is 0.5.
    w.options.lastGames = 50;
    w.run();
    EXPECT_EQ(w.num("gamesh") + w.num("gamesa"), 100);
    EXPECT_NEAR(w.num("probh"), 1, 1e-9);
    EXPECT_EQ(w.num("oddsh"), 0);
    EXPECT_NEAR(w.num("avgtrueh"), 0.5, 1e-9);
    EXPECT_NEAR(w.num("oddstrueh"), 200, 1e-9);
  }
  {
    SCOPED_TRACE("teams without history: every figure 0");
    World w;
    w.coming();
    w.run();
    // Without games the total is 0 too; a NaN from dividing by it would fail these comparisons.
    for (const char* f : {"probh", "probd", "proba", "probo25", "oddsh", "oddsu35", "avgtrued", "oddstrueo2"})
      EXPECT_EQ(w.num(f), 0) << f;
  }
}

TEST(OddsAverageFilter, TheFormBlendsBothSidesAndTheLines) {
  World w;
  w.history("01001", "01009", 2, 3, 1, 1);  // home: 2 wins with 4 goals
  w.history("01001", "01009", 2, 0, 0, 5);  // home: 2 goalless draws
  w.history("01008", "01002", 4, 1, 0, 1);  // away team: 4 away losses, 1 goal each
  w.coming();
  w.run();
  EXPECT_EQ(w.num("losta"), 4);
  EXPECT_EQ(w.num("o35h"), 2);
  EXPECT_EQ(w.num("u15a"), 4);
  EXPECT_NEAR(w.num("avgh"), 3, 1e-9);  // (2 + 4) / 2
  // Draws add (2 + 0) / 2 = 1 to the 3, so the total T is 4 and 3 / 4 is 75.
  EXPECT_NEAR(w.num("probh"), 75, 1e-9);
  EXPECT_NEAR(w.num("probo15"), 25, 1e-9);  // (2 + 0) / 2 of T 4
  EXPECT_NEAR(w.num("probu15"), 75, 1e-9);
  EXPECT_NEAR(w.num("oddsu15"), 100.0 / 75, 1e-3);
}

// The listed day is yesterday. The screen counts three old games, both games of that day, the
// listed one included, and today's: 6 at home, 5 of them meetings. The example keeps only the
// three from before that day.
TEST(OddsAverageFilter, TheScreenLooksAheadAndTheExampleCutsAtTheDay) {
  for (bool strict : {false, true}) {
    SCOPED_TRACE(strict ? "example" : "screen");
    World w;
    w.history("01001", "01002", 3, 1, 0, 5);
    const int played = w.coming("01001", "01002", "0101", 1, 'J', 2, 1);  // "Yesterday"
    w.fx.game({"same day", "0101", "24", dayBefore(1), "01001", "01007", 1, 1});
    w.fx.game({"later", "0101", "24", kToday.toIso(), "01001", "01002", 0, 2});
    w.options.from = w.options.to = kToday.addDays(-1);
    w.options.strictlyBefore = strict;
    w.run();
    ASSERT_EQ(w.vinsal.count(), 2);
    EXPECT_EQ(w.str("codmeci"), w.fx.matches().str(w.fx.matches().field("codmeci"), played));
    EXPECT_EQ(w.str("result"), "2-1 (0-0)");
    EXPECT_EQ(w.num("gamesh"), strict ? 3 : 6);
    EXPECT_EQ(w.num("gamesh2h"), strict ? 3 : 5);
    EXPECT_EQ(w.num("gamesa"), strict ? 3 : 5);
    EXPECT_EQ(w.str("result", 2), "1-1 (0-0)");
  }
}

TEST(OddsAverageFilter, TheBoxDropsThinRowsAndAStopLeavesZeros) {
  World w;
  w.history("01001", "01002", 6, 1, 0, 1);   // six meetings
  w.history("01003", "01004", 5, 1, 0, 1);   // five
  w.coming("01001", "01002");
  w.coming("01003", "01004");
  // Both pairs now have five home and five away games after the cut, so only the meetings, six
  // against five, decide which row stays.
  w.options.lastGames = 5;
  w.options.atLeast = true;
  w.run();
  ASSERT_EQ(w.vinsal.count(), 1);
  EXPECT_EQ(w.str("codechipa1"), "01001");

  w.options.atLeast = false;
  // The poll is asked before a row is rated: false at row 2 leaves one row rated. Row 2 keeps the
  // fields copied with its game, such as codsteag, while its league text and figures are still
  // blank.
  w.run([](int row, int rows) {
    EXPECT_EQ(rows, 2);
    return row < 2;
  });
  EXPECT_TRUE(w.last.stopped);
  EXPECT_EQ(w.last.rated, 1);
  ASSERT_EQ(w.vinsal.count(), 2);
  EXPECT_EQ(w.num("gamesh2h", 1), 6);
  EXPECT_EQ(w.num("gamesh2h", 2), 0);
  EXPECT_EQ(w.str("league", 2), "");
  EXPECT_EQ(w.str("codsteag", 2), "01");

  w.options.atLeast = true;
  // The box is applied after a stop as well, so the unrated row with its 0 meetings goes.
  w.run([](int row, int) { return row < 2; });
  EXPECT_EQ(w.vinsal.count(), 1);
}

TEST(OddsAverageFilter, ListDisplayAndScope) {
  World w;
  const Table& m = w.fx.matches();
  w.coming("01001", "01002", "0101");
  const int swedish = w.coming("16001", "16002", "1601");
  w.coming("02001", "02002", "0201");           // no league record
  w.coming("90001", "90002", "9001");           // a cup: never listed
  w.fx.game({"outside", "0101", "24", kToday.addDays(4).toIso(), "01001", "01002", 0, 0, 'S'});
  // Only this game gets an hour, so its datamecic shows a time and the others the date alone.
  w.fx.matches().setStr(m.field("orameci"), swedish, "1945");
  w.options.to = kToday.addDays(3);
  w.run();
  ASSERT_EQ(w.vinsal.count(), 3);
  EXPECT_EQ(w.str("league", 1), "England-Premier League");
  EXPECT_EQ(w.str("league", 2), "Sweden-Allsvenskan");
  EXPECT_EQ(w.str("league", 3), "-");
  EXPECT_EQ(w.str("datamecic", 2), "01/03/24 19:45");
  EXPECT_EQ(w.str("datamecic", 1), "01/03/24");
  EXPECT_EQ(w.str("codsteag", 2), "16");
  EXPECT_EQ(w.str("result", 1), "");

  ProgramState state;
  state.lists.vpmyleagues[1] = "01T101T2160116T2";  // England 1 flagged, Sweden 1 not
  w.options.scope = LeagueScope::of("2222", state);
  w.run();
  // Of the three rows before, only the Swedish one goes.
  ASSERT_EQ(w.vinsal.count(), 2);
  EXPECT_EQ(w.str("codsteag", 1), "01");
  EXPECT_EQ(w.str("codsteag", 2), "02");  // a league the list does not name stays
}

TEST(OddsAverageFilter, TheSeasonOfEachCountry) {
  // S 24, 23 for the CalendarYearLeagues: with the two-seasons box a
  // Swedish team keeps seasons 22 and 23, an English one 23 and 24.
  World w;
  for (const char* season : {"21", "22", "23", "24"}) {
    // Newer seasons lie nearer to today: season 24 is 76 days back, season 21 is 79.
    w.history("01001", "01009", 1, 1, 0, 100 - std::atoi(season), season);
    w.history("16001", "16009", 1, 1, 0, 100 - std::atoi(season), season, "1601");
  }
  w.fx.game({"old h2h", "1601", "14", dayBefore(200), "16001", "16002", 1, 0});
  // Later by date than the season 14 game yet left out: the season decides, not the day. Both are
  // outside the two-seasons box, which does not touch the meetings.
  w.fx.game({"older h2h", "1601", "13", dayBefore(150), "16001", "16002", 1, 0});
  w.coming("01001", "01002");
  w.coming("16001", "16002", "1601");
  w.options.lastTwoSeasons = true;
  w.run();
  ASSERT_EQ(w.vinsal.count(), 2);
  EXPECT_EQ(w.num("gamesh", 1), 2);
  EXPECT_EQ(w.num("gamesh", 2), 3);  // 22, 23 and 24 (above S - 1 stays)
  EXPECT_EQ(w.num("gamesh2h", 2), 1);  // 14 is S - 9 of S 23, 13 goes
  // The screens take S from the globals: the same rows.
  ProgramState state;
  state.selection.vpsezoncurent = "24";
  state.selection.vpsezoncurentv = "23";
  w.options.seasons = ScreenSeasons::globals(state);
  w.run();
  EXPECT_EQ(w.num("gamesh", 1), 2);
  EXPECT_EQ(w.num("gamesh", 2), 3);
}

// The true prices are fixed numbers handed straight to trueOddsMark; the run only has to carry the
// offered ones into the table. The eighth pair, 3.0 against 3.0, shows that an equal price is not
// above. An offered 0 or 1 counts as no price and blanks that mark alone.
TEST(OddsAverageFilter, TrueOddsMarksAgainstTheirOwnMarketsPrice) {
  using M = TrueOddsMark;
  constexpr M A = M::Above, O = M::NotAbove, X = M::None;
  // True prices, in kTrueOddsPrices' order: the 1.5 and 3.5 lines are
  // above their own line's price and below the 2.5 line's.
  const std::array<double, 9> trueOdds = {2.5, 3.0, 5.0, 1.5, 4.0, 2.0, 1.8, 3.0, 1.5};
  struct Case {
    const char* name;
    std::array<double, 9> offered;
    std::array<M, 9> marks;
  };
  const Case cases[] = {
      {"all prices", {2.0, 3.4, 4.0, 1.3, 3.5, 1.9, 1.9, 3.0, 1.35}, {A, O, A, A, A, A, O, O, A}},
      {"cotao1 missing", {2.0, 3.4, 4.0, 0, 3.5, 1.9, 1.9, 3.0, 1.35}, {A, O, A, X, A, A, O, O, A}},
      {"no prices (0, or 1)", {0, 0, 0, 0, 0, 1, 1, 0, 0}, {X, X, X, X, X, X, X, X, X}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    const int g = w.coming();
    Table& m = w.fx.matches();
    // Written before the run, which copies the prices along with the game.
    for (size_t i = 0; i < 9; ++i) m.setNum(m.field(kTrueOddsPrices[i].offered), g, c.offered[i]);
    w.run();
    ASSERT_EQ(w.vinsal.count(), 1);
    for (size_t i = 0; i < 9; ++i) {
      const TrueOddsPrice& p = kTrueOddsPrices[i];
      // num takes a C string and p.offered is a view without a promised terminator, hence the
      // temporary std::string, which lives until the call is done.
      EXPECT_EQ(w.num(std::string(p.offered).c_str()), c.offered[i]) << p.offered;  // copied with the game
      EXPECT_EQ(trueOddsMark(trueOdds[i], w.num(std::string(p.offered).c_str())), c.marks[i]) << p.trueOdds;
    }
  }
}

// Needs no game or run: each export name is looked up in the schema, so a column renamed there
// alone fails here with its name.
TEST(OddsAverageFilter, TheExportListsItsFiftyOneFieldsOfTheTable) {
  const Table t("vinsal", vinsalSchema());
  for (std::string_view f : kVinsalExportFields) EXPECT_TRUE(t.findField(f).has_value()) << f;
  EXPECT_EQ(kVinsalExportFields.front(), "league");
  EXPECT_EQ(kVinsalExportFields.back(), "oddstrueu3");
}

}  // namespace
}  // namespace zelkor::privatescreens
