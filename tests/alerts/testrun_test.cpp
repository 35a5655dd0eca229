// The test of one alert over a period: the period's checks, the candidates
// (period, leagues, every state), each row's display, the conditions and
// their counts, a stop, the sorts and what the export writes first.

#include <gtest/gtest.h>

#include "alerts/scope.h"
#include "alerts/testrun.h"
#include "data/catalogue.h"
#include "data/coretables.h"
#include "fixture.h"

namespace zelkor::alerts::testing {
namespace {

const std::string kWonLast = code(true, 1, 1, 1, 90, 1, 1, 2, 1);
const std::string kLostLast = code(true, 3, 1, 1, 90, 1, 1, 2, 1);
// The leading 0 switches the condition off.
const std::string kOff = "0110190000100110";

// Every code starts as kOff and the listed pairs then overwrite theirs, so a test names just the
// conditions it wants on. The index is the condition's k: home conditions come first, and away
// "lost" is 11.
AlertRecord alertOf(std::vector<std::pair<int, std::string>> codes, std::string leagues = "All leagues", int days = 3) {
  AlertRecord a;
  a.name = "Test";
  a.days = days;
  a.leagues = std::move(leagues);
  for (std::string& c : a.codes) c = kOff;
  for (auto& [k, c] : codes) a.codes[size_t(k)] = c;
  return a;
}

// Holds a store with two played games from before the tested periods, which give the conditions a
// last game to look at. Each test adds its own games, runs an alert and reads the rows back from
// the slot earlyalertsgrd.
class AlertTestRun : public ::testing::Test {
 protected:
  void SetUp() override {
    TableStore& store = fx.ctx().tables();
    store.close(slot::earlyalertsgrdcheck);
    store.open(slot::earlyalertsgrd, tbl::earlyalertsgrd);
    // A won its last game, B lost its last; C and D have none.
    fx.game("25 2025-02-20 A-C 2-0");
    fx.game("25 2025-02-21 D-B 1-0");
  }
  Table& test() { return fx.ctx().tables().at(slot::earlyalertsgrd); }
  // The display options are copied from the context at each run, so a test changes the state first
  // and runs afterwards.
  TestRunResult run(const AlertRecord& a, TestPeriod p) {
    TestRunOptions o;
    o.period = p;
    o.display.vptimezone = fx.ctx().state().display.vptimezone;
    o.display.vpleaguestype = fx.ctx().state().options.vpleaguestype;
    return tester.run(a, o, fx.progress);
  }
  // The period starts at the fixture's today, which the tests take as 2025-03-01, and ends a.days
  // later: 3 days reach 4 March inclusive.
  TestRunResult runDefault(const AlertRecord& a) { return run(a, defaultPeriod(fx.ctx().clock().today(), a.days)); }
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    const Table& t = test();
    t.forEach([&](int r) {
      out.push_back(t.str(t.field("txtechipa1"), r) + "-" + t.str(t.field("txtechipa2"), r) + " " +
                    t.str(t.field("datamecic"), r));
    });
    return out;
  }
  // r is a record number counted from 1. After a sort the same number can stand for another game.
  int num(const char* field, int r) { return int(test().num(test().field(field), r)); }
  std::string str(const char* field, int r) { return test().str(test().field(field), r); }

  Fixture fx;
  // Declared after fx because its initialiser uses the tables and release that fx owns.
  AlertTester tester{fx.ctx().tables(), fx.release};
};

TEST(AlertTestPeriod, NinetyDaysAtMostAndNeverReversed) {
  const Date d = Date::fromYmd(2025, 3, 1);
  EXPECT_EQ(checkPeriod(d, d), PeriodCheck::Fine);
  // The limit applies to the difference of the dates: 90 days apart is fine, 91 is too long. Equal
  // dates make a valid period of one day.
  EXPECT_EQ(checkPeriod(d, d.addDays(90)), PeriodCheck::Fine);
  EXPECT_EQ(checkPeriod(d, d.addDays(91)), PeriodCheck::TooLong);
  EXPECT_EQ(checkPeriod(d.addDays(1), d), PeriodCheck::Reversed);
  EXPECT_EQ(defaultPeriod(d, 0).last, d);
  EXPECT_EQ(defaultPeriod(d, 7).last, d.addDays(7));
}

// Of the games added here, five lie between 1 and 4 March. The rows come out by date and then by
// time, so the 12:00 game precedes the 15:00 one although it was added later.
TEST_F(AlertTestRun, ThePeriodTheLeaguesAndEveryState) {
  fx.game("25 2025-03-01 A-B - time=0900");
  fx.game("25 2025-03-02 C-D 1-1");
  fx.game("25 2025-03-02 C-B - state=P time=1200");
  fx.game("25 2025-03-04 B-A -");
  fx.game("25 2025-03-05 A-D -");             // beyond three days
  fx.game("25 2025-02-28 A-D -");             // yesterday
  fx.game("25 2025-03-03 A-B - league=0102");
  const AlertRecord all = alertOf({});
  EXPECT_EQ(runDefault(all).rows, 5);
  EXPECT_EQ(rows(), (std::vector<std::string>{"Team A-Team B 01/03/25 09:00", "Team C-Team B 02/03/25 12:00",
                                              "Team C-Team D 02/03/25 15:00", "Team A-Team B 03/03/25 15:00",
                                              "Team B-Team A 04/03/25 15:00"}));
  // Days 0: today alone.
  EXPECT_EQ(runDefault(alertOf({}, "All leagues", 0)).rows, 1);
  // One league of a My leagues list; a bare marker takes nothing.
  EXPECT_EQ(runDefault(alertOf({}, "L1L01T2:")).rows, 1);
  // In "L1L01T2:" the entry 01T2 stands for country 01, league 2, so the one row left has a game
  // code starting with 0102.
  EXPECT_EQ(str("codmeci", 1).substr(0, 4), "0102");
  EXPECT_EQ(runDefault(alertOf({}, "L2L")).rows, 0);
  // A custom period.
  EXPECT_EQ(run(all, {Date::fromYmd(2025, 2, 20), Date::fromYmd(2025, 2, 21)}).rows, 2);
}

// The first run leaves one row. The second must throw before it touches the table, so that this
// row is still there at the end.
TEST_F(AlertTestRun, AnOverlongScopeIsRefusedAndTheLastRowsStay) {
  fx.game("25 2025-03-02 A-B 1-0");
  ASSERT_EQ(runDefault(alertOf({})).rows, 1);
  // With its "L1L" prefix the text is three characters longer than kLongestScope.
  AlertRecord damaged = alertOf({}, "L1L" + std::string(kLongestScope, '1'));
  damaged.name = "Damaged";
  try {
    runDefault(damaged);
    FAIL() << "the overlong scope was read";
  } catch (const Failure& e) {
    // The message must carry the alert's name, so the user can tell which record is damaged.
    EXPECT_NE(e.message().find("\"Damaged\""), std::string::npos) << e.message();
  }
  EXPECT_EQ(rows(), (std::vector<std::string>{"Team A-Team B 02/03/25 15:00"}));
}

TEST_F(AlertTestRun, TheDisplayOfEachRow) {
  fx.game("25 2025-03-01 A-B 2-1 time=2330");
  fx.game("25 2025-03-02 C-D - time=0045");
  fx.game("25 2025-03-02 A-C - league=4601 teams=01");
  Table& m = fx.matches();
  // SetUp already added records 1 and 2, so the first game of this test is record 3.
  m.setNum(m.field("scorp1"), 3, 1);  // the first game, 1-0 at half time
  // Setting 15 moves times two hours on (23:30 becomes 01:30) and setting 10 moves them three
  // hours back (00:45 becomes 21:45). Both examples cross midnight, so the date has to move too.
  fx.ctx().state().display.vptimezone = 15;
  runDefault(alertOf({}));
  EXPECT_EQ(str("datamecic", 1), "02/03/25 01:30");  // the next day
  EXPECT_EQ(str("result", 1), "2-1 (1-0)");
  EXPECT_EQ(str("result", 2), "");  // not played
  EXPECT_EQ(str("codsteag", 1), "01");
  EXPECT_EQ(str("league", 1), leagueNameTables().vpleagues1[0][0]);  // "Country N" names: vpleaguestype "1"
  EXPECT_EQ(str("league", 3), "");                                   // a country above 45
  fx.ctx().state().display.vptimezone = 10;
  fx.ctx().state().options.vpleaguestype = "2";
  runDefault(alertOf({}));
  EXPECT_EQ(str("datamecic", 2), "01/03/25 21:45");  // the day before
  EXPECT_EQ(str("league", 1), leagueNameTables().vpleagues[0][0]);
}

TEST_F(AlertTestRun, EnabledConditionsOfBothSidesAndTheirCounts) {
  fx.game("25 2025-03-02 A-B -");
  fx.game("25 2025-03-02 B-A -");
  fx.game("25 2025-03-02 E-D -");  // no games before: not enough data
  // Home: won (k 0) and lost (k 2); away: lost (k 11).
  const AlertRecord a = alertOf({{0, kWonLast}, {2, kLostLast}, {11, kLostLast}});
  // Rows with too little data count as evaluated as well. A condition's result is 1 for met, 2 for
  // not met and 3 for not enough data; 0 means that it was off or not reached.
  EXPECT_EQ(runDefault(a).evaluated, 3);
  const int ab = 1, ba = 2, cd = 3;
  EXPECT_EQ(str("txtechipa1", ab), "Team A");
  EXPECT_EQ(num("whh", ab), 1);
  EXPECT_EQ(num("lhh", ab), 2);
  EXPECT_EQ(num("lah", ab), 1);  // B lost its last
  EXPECT_EQ(num("dhh", ab), 0);  // off
  EXPECT_EQ(num("notruehome", ab), 1);
  EXPECT_EQ(num("notrueaway", ab), 1);
  // The total is the sum of both sides: won at home plus lost away makes 2. Results 2 and 3 add
  // nothing.
  EXPECT_EQ(num("notrue", ab), 2);
  EXPECT_EQ(num("whh", ba), 2);
  EXPECT_EQ(num("lhh", ba), 1);  // B lost: counts for lost, not for won
  EXPECT_EQ(num("lah", ba), 2);
  EXPECT_EQ(num("notrue", ba), 1);
  EXPECT_EQ(num("whh", cd), 3);
  EXPECT_EQ(num("notrue", cd), 0);
  // The bar from 1 to rows + 1; with no rows, 1 to 2.
  EXPECT_EQ(fx.progress.begins.back(), 4);
  EXPECT_EQ(fx.progress.steps.back(), 4);
  // No game falls in this period, yet the bar still needs a range that isn't empty.
  run(a, {Date::fromYmd(2026, 1, 1), Date::fromYmd(2026, 1, 2)});
  EXPECT_EQ(fx.progress.begins.back(), 2);
}

TEST_F(AlertTestRun, AStopLeavesTheRowsNotReachedAtZero) {
  for (const char* g : {"25 2025-03-02 A-B -", "25 2025-03-03 A-B -", "25 2025-03-04 A-B -"}) fx.game(g);
  // The candidates are all written before the first one is evaluated, so a stop at step 2 still
  // reports three rows but one evaluated. A row not reached keeps 0, which differs from "not met"
  // (2).
  fx.progress.stopAt = 2;
  const TestRunResult r = runDefault(alertOf({{0, kWonLast}}));
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.rows, 3);
  EXPECT_EQ(r.evaluated, 1);
  EXPECT_EQ(num("whh", 1), 1);
  EXPECT_EQ(num("whh", 2), 0);
  EXPECT_EQ(num("notrue", 3), 0);
}

TEST_F(AlertTestRun, TheSortsAreStableAndLeagueGoesByCode) {
  fx.game("25 2025-03-02 B-D - league=0102");
  fx.game("25 2025-03-02 A-B -");
  fx.game("25 2025-03-03 C-A -");
  fx.game("25 2025-03-01 D-C -");
  // The sorts below run on one table in turn, each starting from the order the one before it left.
  runDefault(alertOf({{0, kWonLast}, {11, kLostLast}}));
  auto order = [&] {
    std::vector<std::string> out;
    test().forEach([&](int r) { out.push_back(str("txtechipa1", r) + str("txtechipa2", r)); });
    return out;
  };
  using V = std::vector<std::string>;
  sortAlertTest(test(), TestSort::League);
  // The league 0102 has the highest code here, so its game comes last.
  EXPECT_EQ(order()[3], "Team BTeam D");
  sortAlertTest(test(), TestSort::AllConditions);
  EXPECT_EQ(order()[0], "Team ATeam B");  // 2 met
  sortAlertTest(test(), TestSort::HomeName);
  EXPECT_EQ(order(), (V{"Team ATeam B", "Team BTeam D", "Team CTeam A", "Team DTeam C"}));
  sortAlertTest(test(), TestSort::AwayName);
  EXPECT_EQ(order(), (V{"Team CTeam A", "Team ATeam B", "Team DTeam C", "Team BTeam D"}));
  sortAlertTest(test(), TestSort::Date);
  EXPECT_EQ(order(), (V{"Team DTeam C", "Team ATeam B", "Team BTeam D", "Team CTeam A"}));  // ties: as they stood
  // The results move with their rows.
  EXPECT_EQ(num("whh", 2), 1);
  EXPECT_EQ(num("lah", 2), 1);
}

TEST_F(AlertTestRun, TheExportWritesCountryAndTotalsFirst) {
  fx.game("25 2025-03-01 A-B 3-1");
  fx.game("25 2025-03-02 A-C - league=4601 teams=01");
  Table& m = fx.matches();
  // Record 3 is the 3-1 game. Its half-time score becomes 2-0, which gives the expected totalht of
  // 2 beside a totalft of 3 + 1 = 4.
  m.setNum(m.field("scorp1"), 3, 2);
  runDefault(alertOf({}));
  Table leagues("campionate", campionateSchema());
  for (auto [cod, tara] : {std::pair{"0101", " England "}, std::pair{"0102", "England"}}) {
    const int r = leagues.appendBlank(1);
    leagues.setStr(leagues.field("cod"), r, cod);
    leagues.setStr(leagues.field("tara"), r, tara);
  }
  // Writes the extra columns into the test table itself. The country is found by league code and
  // trimmed (" England " gives "England"); a league missing from the table, such as 4601, leaves
  // it blank.
  prepareAlertExport(test(), leagues);
  EXPECT_EQ(str("country", 1), "England");
  EXPECT_EQ(num("totalft", 1), 4);
  EXPECT_EQ(num("totalht", 1), 2);
  EXPECT_EQ(str("country", 2), "");
  EXPECT_EQ(alertExportFields().size(), 46u);
  // An export field that the table doesn't have would show up here by name.
  for (std::string_view f : alertExportFields()) EXPECT_TRUE(test().findField(f).has_value()) << f;
}

}  // namespace
}  // namespace zelkor::alerts::testing
