// The minute-window share filter on tiny worlds, both variants: the worked
// examples of the counting rule, sides unticked, the cups kept, the
// look-ahead of the screen against the example's cut, the goal-string
// mend, the odds filter, a stop under "Keep only", the example's rows
// ("07,45,45", "12(7)") and its date sort.
#include <gtest/gtest.h>

#include "data/coretables.h"
#include "private/fixture.h"
#include "private/minuteshare.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

// Every date in these tests is counted from this fixed day, so none depends on the clock. The day
// before it is 29 February 2024, which the tests of yesterday's games meet as "29/02/24".
const Date kToday = Date::fromYmd(2024, 3, 1);

using testing::goalString;
// Gives a history game the score its goal string adds up to, so that the game passes the
// goal-string check by construction: a 'D' and a '1' make 3.
int goalsOf(const std::string& s) { return testing::goalCount(s); }

// The two differ in where a club's history comes from. Screen reads the games of its own season
// from the matches table, at any date; Example reads the current-season copy and stops before the
// listed day.
enum class Variant { Screen, Example };

// One small database with the filter's options and its result table. A test adds games, adjusts
// `options`, calls run() and reads `juvet`; it may change the options and run again, as each run
// replaces the rows of the one before.
struct World {
  Fixture fx;
  Table juvet{"juvet", juvetSchema()};
  Table current{"meciuricrt", meciuriSchema()};
  MinuteShareOptions options;
  // What the last run reported, for the checks on a stop: whether it was stopped and how many rows
  // it had rated.
  MinuteShareRun last;
  Variant variant;

  explicit World(Variant v) : variant(v) {
    fx.league("0101", "England", "Premier League");
    options = v == Variant::Screen ? MinuteShareOptions::screen() : MinuteShareOptions::example();
    options.from = options.to = kToday;
    // At a minimum of 1 a side with a share of 0 fails under "Keep only", while a share of 100
    // passes. Tests about the minimum itself set their own.
    options.home.minimumShare = options.away.minimumShare = 1;
  }
  // A played history game `days` before today with its goal strings (the
  // score follows them), in the season of the screen ("23"); the example
  // reads it from the current-season copy.
  int history(const std::string& home, const std::string& away, const std::string& gh, const std::string& ga,
              int days = 10, const std::string& league = "0101") {
    const int r = fx.game({"past", league, "23", kToday.addDays(-days).toIso(), home, away, goalsOf(gh), goalsOf(ga)});
    setGoals(r, gh, ga);
    // Only the example gets its history through the copy. For the screen `current` stays empty, so
    // a screen share above 0 can only have come from the matches table.
    if (variant == Variant::Example) current.appendRecord(fx.matches(), r);
    return r;
  }
  void setGoals(int r, const std::string& gh, const std::string& ga) {
    Table& m = fx.matches();
    m.setStr(m.field("mgolh"), r, gh);
    m.setStr(m.field("mgola"), r, ga);
  }
  // A game of today with status 'S' and no goals: the row to be listed, whose clubs' earlier games
  // are then measured.
  int coming(const std::string& home = "01001", const std::string& away = "01002", const std::string& league = "0101") {
    return fx.game({"game", league, "23", kToday.toIso(), home, away, 0, 0, 'S'});
  }
  // Without an argument the poll is empty and the run goes through to the end. The reference
  // returned is the same `juvet` that num() and str() read.
  const Table& run(const RowPoll& poll = {}) {
    last = minuteShare(fx.index, fx.matches(), current, fx.leagues(), options, juvet, poll);
    return juvet;
  }
  // Rows count from 1, so the default reads the first listed game.
  double num(const char* field, int r = 1) const { return juvet.num(juvet.field(field), r); }
  std::string str(const char* field, int r = 1) const { return juvet.str(juvet.field(field), r); }
};

// One history game of the home team and the home side's share of it.
struct WorkedCase {
  const char* name;
  std::initializer_list<std::pair<int, char>> home, away;  // the history game's goals
  GoalComparison comparison;
  double line;
  int first, last;  // the screen counts 1..last whatever `first`
  // False where the result hangs on a first minute other than 1. The 45-45 cases stay true, since
  // their games have no goal before minute 45 and counting from 1 gives the same sum.
  bool screenToo;   // the case holds for the screen's minutes 1..last as well
  double share;
};

// With a single history game the share is either 0 or 100, so each case shows directly whether
// that game was good. Both teams' goals count together: 'D' at 45 for one and '1' at 45 for the
// other make 3, which is more than 2.5 but not more than 3.5.
TEST(MinuteShareFilter, WorkedExamplesOfOneHistoryGame) {
  using C = GoalComparison;
  // The last two cases have a window that ends before it starts. It holds no minute, so the count
  // is 0 whatever the strings say: less than 0.5 is then true and more than 0.5 false.
  const WorkedCase cases[] = {
      {"D within 80 is two: less than 2.5", {{30, 'D'}}, {}, C::LessThan, 2.5, 1, 80, true, 100},
      {"D within 80 is two: more than 1.5", {{30, 'D'}}, {}, C::MoreThan, 1.5, 1, 80, true, 100},
      {"D within 80 is two: not less than 1.5", {{30, 'D'}}, {}, C::LessThan, 1.5, 1, 80, true, 0},
      {"45-45 with D and 1 is three", {{45, 'D'}}, {{45, '1'}}, C::MoreThan, 2.5, 45, 45, true, 100},
      {"45-45 with D and 1 is not four", {{45, 'D'}}, {{45, '1'}}, C::MoreThan, 3.5, 45, 45, true, 0},
      {"minute 1 counts only the first characters", {{1, '1'}}, {{2, '1'}}, C::LessThan, 1.5, 1, 1, true, 100},
      {"minute 1 counts a goal in minute 1", {{1, '1'}}, {}, C::MoreThan, 0.5, 1, 1, true, 100},
      {"minute 90 counts the whole strings", {{90, '1'}}, {{89, '1'}}, C::MoreThan, 1.5, 1, 90, true, 100},
      {"0.5 less than means no goal", {{10, '1'}}, {}, C::LessThan, 0.5, 1, 80, true, 0},
      {"0.5 more than means a goal", {}, {{80, '1'}}, C::MoreThan, 0.5, 1, 80, true, 100},
      {"0.5 less than a goalless window", {{81, '1'}}, {}, C::LessThan, 0.5, 1, 80, true, 100},
      {"a window from A leaves earlier goals out", {{10, 'D'}}, {}, C::LessThan, 0.5, 11, 90, false, 100},
      {"B below A: every less than game is good", {{50, 'D'}}, {{45, '1'}}, C::LessThan, 0.5, 60, 40, false, 100},
      {"B below A: no more than game is", {{50, 'D'}}, {}, C::MoreThan, 0.5, 60, 40, false, 0},
  };
  for (const Variant v : {Variant::Screen, Variant::Example})
    for (const WorkedCase& c : cases) {
      if (v == Variant::Screen && !c.screenToo) continue;
      SCOPED_TRACE(std::string(v == Variant::Screen ? "screen: " : "example: ") + c.name);
      World w(v);
      w.history("01001", "01009", goalString(c.home), goalString(c.away));
      w.coming();
      // Only the home side is ticked, as the coming game's away club has no history here and would
      // fail on its own.
      w.options.away.on = false;
      // The screen always counts from minute 1.
      w.options.home = {true, c.comparison, c.line, v == Variant::Screen ? 1 : c.first, c.last, 1};
      // The share is read first with every row kept, because under "Keep only" a game with a share
      // of 0 would leave no row to read it from.
      w.options.keepOnly = false;
      w.run();
      ASSERT_EQ(w.juvet.count(), 1);
      EXPECT_NEAR(w.num("percenth"), c.share, 1e-9);
      w.options.keepOnly = true;
      w.run();
      // The minimum is 1, so a share of 100 keeps the row and a share of 0 drops it.
      EXPECT_EQ(w.juvet.count(), c.share >= 1 ? 1 : 0);
    }
}

// The minimum is inclusive and is compared with the unrounded share: 2 of 3 is 66.67, which passes
// 66 but fails 67, though it would round up to 67.
TEST(MinuteShareFilter, ShareAtTheMinimumPassesAndBelowItFails) {
  struct Case {
    const char* name;
    int good, games, minimum;
    bool passes;
  };
  const Case cases[] = {{"3 of 4 give 75 and pass 75", 3, 4, 75, true},
                        {"2 of 3 give 66.67 and fail 67", 2, 3, 67, false},
                        {"2 of 3 pass 66", 2, 3, 66, true},
                        {"no games fail even at 1", 0, 0, 1, false}};
  for (const Variant v : {Variant::Screen, Variant::Example})
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      World w(v);
      // Odd games are played away, so the share has to gather the club's games at both venues. The
      // first `good` games are goalless; the others have 'D' and '1', 3 goals, which break the
      // default "less than" line. For 3 of 4, games 0 to 2 are good and game 3 is not.
      for (int i = 0; i < c.games; ++i)
        w.history(i % 2 ? "01009" : "01001", i % 2 ? "01001" : "01009",
                  i < c.good ? goalString({}) : goalString({{10, 'D'}, {20, '1'}}), goalString({}), 10 + i);
      w.coming();
      w.options.away.on = false;
      w.options.home.minimumShare = c.minimum;
      w.options.keepOnly = true;
      w.run();
      EXPECT_EQ(w.juvet.count(), c.passes ? 1 : 0);
      w.options.keepOnly = false;
      w.run();
      // A club without games gets a share of 0, not a division by zero.
      EXPECT_NEAR(w.num("percenth"), c.games ? 100.0 * c.good / c.games : 0, 1e-3);
    }
}

TEST(MinuteShareFilter, NoSideTickedListsEveryGameWithSharesZero) {
  for (const Variant v : {Variant::Screen, Variant::Example}) {
    World w(v);
    // This goalless game would give both clubs of the first listed game a share of 100 if their
    // sides were measured. With the sides unticked the shares must stay 0, and "Keep only" must
    // not drop the rows for it.
    w.history("01001", "01002", goalString({}), goalString({}));
    w.coming("01001", "01002");
    w.coming("01003", "01004");
    w.options.home.on = w.options.away.on = false;
    w.options.keepOnly = true;
    w.run();
    ASSERT_EQ(w.juvet.count(), 2);
    for (int r : {1, 2}) {
      EXPECT_EQ(w.num("percenth", r), 0);
      EXPECT_EQ(w.num("percenta", r), 0);
    }
  }
}

// The club has one goalless home game and one away game with 3 goals. Counting either venue gives
// 1 of 2, a share of 50; counting its own venue leaves the home game alone, a share of 100.
TEST(MinuteShareFilter, VenueTakesTheClubsGamesAtItsOwnVenueOrEither) {
  World w(Variant::Screen);
  w.history("01001", "01009", goalString({}), goalString({}));           // at home: good
  w.history("01009", "01001", goalString({{5, 'D'}, {9, '1'}}), goalString({}));  // away: not
  w.coming("01001", "01002");
  w.options.away.on = false;
  w.run();
  EXPECT_NEAR(w.num("percenth"), 50, 1e-9);
  w.options.venue = ShareVenue::OwnVenue;
  w.run();
  EXPECT_NEAR(w.num("percenth"), 100, 1e-9);
  // The away side under its own venue takes its club's away games only.
  w.options.home.on = false;
  w.options.away.on = true;
  // Here the same club is the visitor, in the second listed row. Its only away game is the one
  // with 3 goals, so the share is 0 where counting both venues would give 50.
  w.coming("01003", "01001");
  w.run();
  EXPECT_NEAR(w.num("percenta", 2), 0, 1e-9);
}

TEST(MinuteShareFilter, TheCupsStayUnderAllLeaguesAndMyLeagues) {
  for (const Variant v : {Variant::Screen, Variant::Example}) {
    World w(v);
    w.coming("01001", "01002");
    w.fx.game({"cup", "9001", "23", kToday.toIso(), "01001", "02001", 0, 0, 'S'});
    w.fx.game({"world cup", "9501", "23", kToday.toIso(), "95001", "95002", 0, 0, 'S'});
    w.options.home.on = w.options.away.on = false;
    w.run();
    EXPECT_EQ(w.juvet.count(), 3);
    EXPECT_EQ(w.str("league", 2), "-");  // no league record for the cup's code
    std::string list;
    // Fills 89 entries of four characters, "0101" to "0108" over and over, none with the "T1"
    // mark. League "0101" therefore has an unflagged entry and its game goes, while "9001" and
    // "9501" have no entry at all and are kept.
    for (int i = 0; i < 89; ++i) list += "010" + std::string(1, char('1' + i % 8));  // no entry flagged
    w.options.scope = LeagueScope::myLeagues(list, 89);
    w.run();
    EXPECT_EQ(w.juvet.count(), 2);  // the league goes, the cups stay
    // With the league game gone, the first cup has moved up to row 1. The field holds the first
    // two characters of its league code "9001".
    EXPECT_EQ(w.str("codsteag", 1), "90");
  }
}

TEST(MinuteShareFilter, YesterdayCountsTheGameInItsOwnClubsHistoriesOnTheScreenOnly) {
  for (const Variant v : {Variant::Screen, Variant::Example}) {
    SCOPED_TRACE(v == Variant::Screen ? "screen" : "example");
    World w(v);
    w.history("01001", "01002", goalString({{10, 'D'}, {20, '1'}}), goalString({}), 1);  // yesterday, 3 goals
    // The range is moved to the day of the history game, so that game is both the one listed and a
    // possible part of its own clubs' histories.
    w.options.from = w.options.to = kToday.addDays(-1);
    w.options.keepOnly = false;
    w.run();
    ASSERT_EQ(w.juvet.count(), 1);
    EXPECT_EQ(w.str("result"), "3-0 (0-0)");
    // The screen measures its season at any date: the game itself (over
    // the line) is its clubs' only game. The example's cut leaves none.
    EXPECT_EQ(w.num("percenth"), 0);
    EXPECT_EQ(w.num("percenta"), 0);
    // Under "less than" both variants give 0, the screen because 3 goals miss the line and the
    // example because no game is left. Turning the comparison round tells them apart: the screen
    // now gives 1 of 1, the example still has nothing to count.
    w.options.home.comparison = w.options.away.comparison = GoalComparison::MoreThan;
    w.run();
    EXPECT_EQ(w.num("percenth"), v == Variant::Screen ? 100 : 0);
    EXPECT_EQ(w.num("percenta"), v == Variant::Screen ? 100 : 0);
  }
}

TEST(MinuteShareFilter, TheScreenReadsItsOwnSeasonAndTheExampleTheCopyBeforeTheDay) {
  World s(Variant::Screen);
  s.history("01001", "01009", goalString({}), goalString({}));
  const int other = s.fx.game({"old", "0101", "22", kToday.addDays(-20).toIso(), "01001", "01009", 1, 0});
  // A goal in minute 5 would make this game of season "22" good and lift the share from 0 to 50 if
  // the screen read it.
  s.setGoals(other, goalString({{5, '1'}}), goalString({}));
  s.coming();
  s.options.away.on = false;
  s.options.home.comparison = GoalComparison::MoreThan;
  s.options.home.line = 0.5;
  s.run();
  EXPECT_EQ(s.num("percenth"), 0);  // the goalless game of "23" alone; "22" is not read

  World e(Variant::Example);
  e.history("01001", "01009", goalString({{3, '1'}}), goalString({}));
  // A game of the listed day in the copy is not before it.
  const int sameDay = e.fx.game({"same day", "0101", "23", kToday.toIso(), "01001", "01008", 0, 0});
  e.setGoals(sameDay, goalString({}), goalString({}));
  // The game is in the copy but falls on the listed day. Being goalless, it would pull the share
  // down to 50 if it were counted; the expected 100 shows that only the earlier game was.
  e.current.appendRecord(e.fx.matches(), sameDay);
  e.coming();
  e.options.away.on = false;
  e.options.home.comparison = GoalComparison::MoreThan;
  e.options.home.line = 0.5;
  e.options.keepOnly = false;
  e.run();
  const int listed = e.juvet.count();
  ASSERT_EQ(listed, 2);  // the same-day game is listed too
  // Row 1 is the same-day game, which lies in the range itself; the coming game is row 2.
  EXPECT_EQ(e.num("percenth", 2), 100);
}

// A history game counts only if its goal strings add up to its score. The two bad games are added
// through the fixture directly, as history() takes the score from the strings and could not make
// them disagree.
TEST(MinuteShareFilter, HistoryGamesFailingTheGoalStringCheckAreLeftOut) {
  for (const Variant v : {Variant::Screen, Variant::Example}) {
    SCOPED_TRACE(v == Variant::Screen ? "screen" : "example");
    World w(v);
    // A 3-1 without minute data: counted as goalless it would be "less
    // than 2.5" at any minute.
    const int noMinutes = w.fx.game({"3-1", "0101", "23", kToday.addDays(-5).toIso(), "01001", "01009", 3, 1});
    w.fx.matches().setStr(w.fx.matches().field("mgol"), noMinutes, "1");
    w.setGoals(noMinutes, goalString({}), goalString({}));
    // A 2-0 whose strings add up to 1-0.
    const int short1 = w.fx.game({"2-0", "0101", "23", kToday.addDays(-6).toIso(), "01001", "01009", 2, 0});
    w.setGoals(short1, goalString({{10, '1'}}), goalString({}));
    if (v == Variant::Example)
      for (int r : {noMinutes, short1}) w.current.appendRecord(w.fx.matches(), r);
    // The one game with matching strings, 3 goals for a 3-0. If the bad games were counted with
    // the 0 and 1 goals of their strings, both would be good and the share 66.67.
    w.history("01001", "01009", goalString({{7, '1'}, {70, '1'}, {80, '1'}}), goalString({}));  // 3 goals: not good
    w.coming();
    w.options.away.on = false;
    w.options.keepOnly = false;
    w.run();
    EXPECT_EQ(w.num("percenth"), 0);  // 0 of 1, not 2 of 3
  }
}

// Both bounds are inclusive, and a price of 0 or 1.00 means that there is none: 1.00 is dropped
// even with a lower bound of 1.0. A lower bound above the upper one keeps nothing.
TEST(MinuteShareFilter, TheOddsFilterDropsNoPriceAndKeepsTheBounds) {
  struct Case {
    const char* name;
    double price, low, high;
    bool kept;
  };
  const Case cases[] = {{"no price 0", 0, 1.0, 3.0, false},   {"no price 1.00", 1.0, 1.0, 3.0, false},
                        {"on the lower bound", 1.5, 1.5, 3.0, true}, {"on the upper bound", 3.0, 1.0, 3.0, true},
                        {"above", 3.01, 1.0, 3.0, false},      {"a lower bound above the upper", 2.0, 2.5, 2.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w(Variant::Example);
    const int r = w.coming();
    w.fx.matches().setNum(w.fx.matches().field("cotao3"), r, c.price);
    w.options.home.on = w.options.away.on = false;
    // Positions count from 1 and the item array from 0, so position 13 is kExampleOddsItems[12],
    // checked below. The price it filters on is the field `cotao3`.
    w.options.oddsPosition = 13;  // "Over 3.5 odds"
    w.options.oddsLow = c.low;
    w.options.oddsHigh = c.high;
    w.run();
    EXPECT_EQ(w.juvet.count(), c.kept ? 1 : 0);
  }
  EXPECT_EQ(kExampleOddsItems[12], "Over 3.5 odds");
}

TEST(MinuteShareFilter, AStopUnderKeepOnlyDropsTheRowsNotReached) {
  for (const bool keep : {true, false}) {
    World w(Variant::Example);
    for (int i = 0; i < 4; ++i) w.coming("0100" + std::to_string(i + 1), "0101" + std::to_string(i + 1));
    w.options.home.on = w.options.away.on = false;
    w.options.keepOnly = keep;
    // The poll refuses at row 3, before that row is rated, so 2 rows count as rated.
    w.run([](int row, int) { return row < 3; });
    EXPECT_TRUE(w.last.stopped);
    EXPECT_EQ(w.last.rated, 2);
    // "Keep only" drops rows 3 and 4 along with any that fail, as nothing has shown that they
    // pass. Without it all 4 stay, but those not reached are left unfilled, as the empty league of
    // row 4 shows.
    EXPECT_EQ(w.juvet.count(), keep ? 2 : 4);
    if (!keep) {
      EXPECT_EQ(w.str("league", 4), "");
    }
  }
}

// A 'D' puts its minute in the list twice, and minutes have two digits: goals at 7 and a double at
// 45 give "07,45,45". The place at the club's own venue, `place1a` for the home club and `place2d`
// for the visitor, follows the overall place in brackets.
TEST(MinuteShareFilter, TheExamplesRowsGoalListsPlacesAndKickOff) {
  World w(Variant::Example);
  w.options.from = w.options.to = kToday.addDays(-1);
  const int r = w.history("01001", "01002", goalString({{7, '1'}, {45, 'D'}}), goalString({}), 1);
  Table& m = w.fx.matches();
  m.setStr(m.field("place1"), r, "12");
  m.setStr(m.field("place1a"), r, "7");
  m.setStr(m.field("place2"), r, "3");
  m.setStr(m.field("place2d"), r, "10");
  m.setStr(m.field("orameci"), r, "1930");
  w.options.home.on = w.options.away.on = false;
  w.run();
  ASSERT_EQ(w.juvet.count(), 1);
  EXPECT_EQ(w.str("goalsh"), "07,45,45");
  EXPECT_EQ(w.str("goalsa"), "");
  EXPECT_EQ(w.str("place1"), "12(7)");
  EXPECT_EQ(w.str("place2"), "3(10)");
  EXPECT_EQ(w.str("datamecic"), "29/02/24 1930");
  EXPECT_EQ(w.str("league"), "England-Premier League");

  // The screen fills the same fields more sparingly: the date without the kick-off, the place
  // without brackets and no goal list, although the game has all but the venue place.
  World s(Variant::Screen);
  s.options.from = s.options.to = kToday.addDays(-1);
  const int q = s.history("01001", "01002", goalString({{7, '1'}}), goalString({}), 1);
  s.fx.matches().setStr(s.fx.matches().field("place1"), q, "12");
  s.fx.matches().setStr(s.fx.matches().field("orameci"), q, "1930");
  s.run();
  EXPECT_EQ(s.str("datamecic"), "29/02/24");
  EXPECT_EQ(s.str("place1"), "12");
  EXPECT_EQ(s.str("goalsh"), "");
}

// The direction applies to the days only; within a day the kick-offs rise either way. Newest first
// is therefore not the oldest-first list reversed: 1 March shows 1400 before 2000 in both.
TEST(MinuteShareFilter, TheDateSortNewestOldestNewestWithKickOffsInOrder) {
  World w(Variant::Example);
  w.options.from = kToday;
  w.options.to = kToday.addDays(2);
  w.options.home.on = w.options.away.on = false;
  Table& m = w.fx.matches();
  auto at = [&](int day, const char* kickOff) {
    const int r = w.fx.game({"g", "0101", "23", kToday.addDays(day).toIso(), "01001", "01002", 0, 0, 'S'});
    m.setStr(m.field("orameci"), r, kickOff);
  };
  // The games go in with days and kick-offs mixed, so no expected order can come from the order of
  // entry.
  at(0, "2000");
  at(2, "1800");
  at(0, "1400");
  at(2, "1200");
  at(1, "1600");
  w.run();
  auto order = [&] { return testing::lines(w.juvet, {"datamecic"}); };
  sortJuvetByDate(w.juvet, true);
  const std::vector<std::string> newest = {"03/03/24 1200", "03/03/24 1800", "02/03/24 1600", "01/03/24 1400",
                                           "01/03/24 2000"};
  EXPECT_EQ(order(), newest);
  sortJuvetByDate(w.juvet, false);
  EXPECT_EQ(order(), (std::vector<std::string>{"01/03/24 1400", "01/03/24 2000", "02/03/24 1600", "03/03/24 1200",
                                               "03/03/24 1800"}));
  // Sorting back to newest first must give the first list again, so the result does not depend on
  // the order the rows were in.
  sortJuvetByDate(w.juvet, true);
  EXPECT_EQ(order(), newest);
}

}  // namespace
}  // namespace zelkor::privatescreens
