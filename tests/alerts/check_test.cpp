#include <gtest/gtest.h>

#include <fstream>

#include "alerts/scope.h"
#include "data/catalogue.h"
#include "data/upcominglist.h"
#include "fixture.h"
#include "support/tempdir.h"
#include "upcoming/grid/views.h"

namespace zelkor::alerts::testing {
namespace {

// "Won" over the team's last game (home side code k = 0, away k = 9).
const std::string kWonLast = code(true, 1, 1, 1, 90, 1, 1, 2, 1);
const std::string kLostLast = code(true, 3, 1, 1, 90, 1, 1, 2, 1);
const std::string kOff = "0110190000100110";

std::vector<std::string> homeCodes(const std::string& won, const std::string& lost = kOff) {
  std::vector<std::string> c(kAlertCodes, kOff);
  c[0] = won;
  c[2] = lost;
  return c;
}

class AlertCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // A won its last game, B lost its last; C and D have none.
    fx.game("25 2025-02-20 A-C 2-0");
    fx.game("25 2025-02-21 D-B 1-0");
  }
  Fixture fx;
};

TEST_F(AlertCheck, OnlyTheTemplateFindsNothing) {
  fx.game("25 2025-03-02 A-B -");
  const CheckResult r = fx.check(CheckSource::ComingDays);
  EXPECT_EQ(r.candidates, 0);
  EXPECT_TRUE(fx.found().empty());
  EXPECT_EQ(fx.alerts().recordCount(), 1);  // the template, made with the table
}

TEST_F(AlertCheck, DaysAheadAndScopes) {
  fx.game("25 2025-03-01 A-B - time=0900");  // today, kick-off passed at noon: still in
  fx.game("25 2025-03-04 B-A -");            // three days ahead: in
  fx.game("25 2025-03-05 A-D -");            // four: out
  fx.game("25 2025-02-28 A-D -");            // yesterday: out
  fx.game("25 2025-03-02 C-D 1-1");          // played: out
  fx.game("25 2025-03-02 C-B - state=P");    // postponed: out
  fx.game("25 2025-03-03 A-B - league=0102");
  fx.alert("Everything");                           // no enabled condition: every candidate
  fx.alert("Second league", {}, "L1L01T2:");
  fx.alert("Bare", {}, "L2L");                      // a list without leagues: nothing
  const CheckResult r = fx.check(CheckSource::ComingDays);
  EXPECT_EQ(r.candidates, 4);
  EXPECT_EQ(fx.found(), (std::vector<std::string>{"Everything: Team A-Team B 01/03/25 09:00",
                                                  "Everything: Team A-Team B 03/03/25 15:00",
                                                  "Second league: Team A-Team B 03/03/25 15:00",
                                                  "Everything: Team B-Team A 04/03/25 15:00"}));
  const Table& t = fx.check();
  const int first = t.rows().front();
  EXPECT_EQ(t.str(t.field("codsteag"), first), "01");
  EXPECT_EQ(t.str(t.field("league"), first), leagueNameTables().vpleagues[0][0]);
  EXPECT_EQ(t.str(t.field("sezonul"), first), "25");
}

TEST_F(AlertCheck, ConditionsDeleteTheRowsThatFail) {
  fx.game("25 2025-03-02 A-B -");
  fx.game("25 2025-03-02 B-A -");
  fx.game("25 2025-03-02 C-A -");  // C lost its last game
  fx.alert("Home won", homeCodes(kWonLast));
  // Two alerts on one match; and one whose name begins the other's.
  fx.alert("Home", homeCodes(kWonLast));
  std::vector<int> removed;
  CheckOptions o;
  o.removed = [&](int rec) { removed.push_back(rec); };
  int shown = 0;
  o.show = [&](const Table&) { ++shown; };
  const CheckResult r = fx.check(CheckSource::ComingDays, o);
  EXPECT_EQ(r.candidates, 6);
  EXPECT_EQ(r.found, 2);
  EXPECT_EQ(removed.size(), 4u);
  EXPECT_EQ(shown, 2);  // the candidates, then the check table
  EXPECT_EQ(fx.found(), (std::vector<std::string>{"Home won: Team A-Team B 02/03/25 15:00",
                                                  "Home: Team A-Team B 02/03/25 15:00"}));
}

// Two alerts of one name keep their rows apart: each row is judged by its
// own alert's conditions only.
TEST_F(AlertCheck, TwoAlertsOfOneNameStayApart) {
  fx.game("25 2025-03-02 A-B -");
  fx.alert("Same", homeCodes(kWonLast));
  fx.alert("Same", homeCodes(kOff, kLostLast));
  fx.check(CheckSource::ComingDays);
  EXPECT_EQ(fx.found(), (std::vector<std::string>{"Same: Team A-Team B 02/03/25 15:00"}));
}

TEST_F(AlertCheck, TheUpcomingList) {
  // Every row of the list, whatever its date or state; an older season's
  // row is judged on the current-season copy, finds nothing and goes.
  fx.game("24 2024-02-20 C-D 3-0");
  const int kept = fx.upcomingGame("25 2025-04-20 A-B -");
  fx.upcomingGame("24 2024-03-01 C-D -");
  fx.upcomingGame("25 2025-02-25 A-D 1-1");  // played, judged on the games before its day
  const int gone = fx.upcomingGame("25 2025-03-10 A-C -");
  fx.upcoming().remove(gone);
  fx.upcoming().setStr(fx.upcoming().field("result"), kept, "2-1");
  fx.alert("Home won", homeCodes(kWonLast));
  const CheckResult r = fx.check(CheckSource::UpcomingList);
  EXPECT_EQ(r.candidates, 3);
  EXPECT_EQ(fx.found(), (std::vector<std::string>{"Home won: Team A-Team D 25/02/25 15:00",
                                                  "Home won: Team A-Team B 20/04/25 15:00"}));
}

TEST_F(AlertCheck, KickOffInTheUsersZone) {
  fx.upcomingGame("25 2025-05-10 A-B - time=2300");
  const int friendly = fx.upcomingGame("25 2025-05-10 A-C - time=2200 league=9901");
  fx.upcoming().setStr(fx.upcoming().field("league"), friendly, "Friendlies");
  fx.alert("Everything");
  fx.ctx().state().display.vptimezone = 15;
  fx.check(CheckSource::UpcomingList);
  // Sorted by the stored day and time; a country outside 01-45 keeps the
  // league text its row carried.
  EXPECT_EQ(fx.found(), (std::vector<std::string>{"Everything: Team A-Team C 11/05/25 00:00",
                                                  "Everything: Team A-Team B 11/05/25 01:00"}));
  const Table& t = fx.check();
  EXPECT_EQ(t.str(t.field("league"), 1), "Friendlies");
  EXPECT_EQ(t.str(t.field("codsteag"), 1), "99");
  EXPECT_EQ(t.str(t.field("league"), 2), leagueNameTables().vpleagues[0][0]);
  EXPECT_EQ(shownKickOff(Date::fromYmd(2025, 5, 10), "0045", 10), "09/05/25 21:45");
  EXPECT_EQ(shownKickOff(Date::fromYmd(2025, 5, 10), "", 13), "10/05/25");
}

TEST_F(AlertCheck, AStopKeepsTheRowsNotReached) {
  for (const char* g : {"25 2025-03-02 C-B -", "25 2025-03-03 C-B -", "25 2025-03-04 C-B -"}) fx.game(g);
  fx.alert("Home won", homeCodes(kWonLast));
  fx.progress.stopAt = 2;  // the second row is not reached
  const CheckResult r = fx.check(CheckSource::ComingDays);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.found, 2);
  EXPECT_EQ(fx.found(), (std::vector<std::string>{"Home won: Team C-Team B 03/03/25 15:00",
                                                  "Home won: Team C-Team B 04/03/25 15:00"}));
}

TEST_F(AlertCheck, AnOddVenueIsToldOnce) {
  fx.game("25 2025-03-02 A-B -");
  fx.game("25 2025-03-03 A-B -");
  fx.alert("Odd", homeCodes(code(true, 1, 4, 1, 90, 0, 100, 1, 1)));
  fx.alert("Odd too", homeCodes(code(true, 1, 5, 1, 90, 0, 100, 1, 1)));
  fx.check(CheckSource::ComingDays);
  EXPECT_TRUE(fx.found().empty());
  EXPECT_EQ(fx.prompter.toldLines(), (std::vector<std::string>{"Info: Something went wrong here."}));
  EXPECT_EQ(fx.prompter.told()[0].icon, Icon::Warning);
}

// The written file, as the upcoming page reads it and as a reader no one
// here wrote sees it.
// A damaged leagues memo, longer than any the program writes, leaves its
// alert out: the check goes on with the alerts before and after it, and
// lists the alert left out with the refusal in its own words; the engine
// tells nothing (the window does), and nothing is thrown.
TEST_F(AlertCheck, AnOverlongScopeLeavesItsAlertOutAndTheOthersGoOn) {
  fx.game("25 2025-03-02 A-B -");
  fx.game("25 2025-03-03 A-B - league=0102");
  fx.alert("Everything");
  fx.alert("Damaged", {}, "L1L" + std::string(kLongestScope, '1'));
  fx.alert("Second league", {}, "L1L01T2:");
  fx.alert("Damaged too", {}, std::string(kLongestScope + 1, 'x'));
  CheckResult r;
  ASSERT_NO_THROW(r = fx.check(CheckSource::ComingDays));
  EXPECT_EQ(fx.found(), (std::vector<std::string>{"Everything: Team A-Team B 02/03/25 15:00",
                                                  "Everything: Team A-Team B 03/03/25 15:00",
                                                  "Second league: Team A-Team B 03/03/25 15:00"}));
  EXPECT_EQ(r.candidates, 3);
  EXPECT_EQ(r.found, 3);
  ASSERT_EQ(r.refused.size(), 2u);
  EXPECT_EQ(r.refused[0].name, "Damaged");
  EXPECT_EQ(r.refused[0].refusal, "The leagues of the alert \"Damaged\" are " + std::to_string(kLongestScope + 3) +
                                      " characters long, more than the " + std::to_string(kLongestScope) +
                                      " of every league chosen.");
  EXPECT_EQ(r.refused[1].name, "Damaged too");
  EXPECT_NE(r.refused[1].refusal.find("\"Damaged too\""), std::string::npos) << r.refused[1].refusal;
  EXPECT_TRUE(fx.prompter.prompts.empty());
  // The window's one box: a line that says so, then each refusal.
  EXPECT_EQ(refusedAlertsText(r.refused), "2 alerts were left out of the check:\n\n" + r.refused[0].refusal + "\n" +
                                              r.refused[1].refusal);
  EXPECT_EQ(refusedAlertsText({{"Named", "No reason here."}}),
            "One alert was left out of the check:\n\n\"Named\": No reason here.");
  EXPECT_EQ(refusedAlertsText({}), "");

  // Mended, the alert takes part again.
  Table& alerts = fx.alerts();
  alerts.setStr(alerts.field("leagues"), 3, "All leagues");
  alerts.setStr(alerts.field("leagues"), 5, "L1L01T1:");
  r = fx.check(CheckSource::ComingDays);
  EXPECT_TRUE(r.refused.empty());
  EXPECT_EQ(r.found, 6);
}

TEST_F(AlertCheck, TheFileReadsBack) {
  fx.game("25 2025-03-02 A-B -");
  fx.game("25 2025-03-02 B-C -");
  fx.alert(std::string(kNameWidth, 'n'));
  fx.alert("Home won", homeCodes(kWonLast));
  fx.check(CheckSource::ComingDays);
  ASSERT_EQ(fx.check().count(), 3);
  fx.ctx().tables().close(slot::earlyalertsgrdcheck);
  const auto path = fx.ctx().tables().locate("earlyalertsgrdcheck");
  ASSERT_TRUE(path);
  OpenOptions readOnly;
  readOnly.readOnly = true;
  const Table results = Table::open(fx.ctx().files(), *path, readOnly);
  EXPECT_EQ(results.count(), 3);

  // The upcoming page marks its rows by game code; the last row wins.
  Table& list = fx.upcoming();
  const Table& crt = fx.current();
  list.appendFrom(crt, [&](int r) { return crt.str(crt.field("stare"), r) == "S"; });
  upcoming::markEarlyAlerts(list, list.rows(), results);
  EXPECT_EQ(list.str(list.field("alert"), 1), "Home won");
  EXPECT_EQ(list.str(list.field("alert"), 2), std::string(upcoming::kAlertWidth, 'n'));

  zelkor::testing::TempDir dir("zk-alerts-peer");
  const Path script = dir.path() / "read.py";
  std::ofstream(script) << "import sys, dbfread\n"
                           "for row in dbfread.DBF(sys.argv[1]):\n"
                           "    r = {k.lower(): v for k, v in row.items()}\n"
                           "    print(r['codmeci'].strip(), r['result'].strip(), r['datamecic'], r['whh'], r['datameci'])\n";
  int status = 0;
  const std::string out = zelkor::testing::runOutput("/usr/bin/python3 " + script.string() + " " + path->string(), &status);
  ASSERT_EQ(status, 0) << out;
  const std::string code1 = crt.str(crt.field("codmeci"), 3), code2 = crt.str(crt.field("codmeci"), 4);
  const std::string n(kNameWidth, 'n');
  EXPECT_EQ(out, code1 + " " + n + " 02/03/25 15:00 0 2025-03-02\n" + code2 + " " + n + " 02/03/25 15:00 0 2025-03-02\n" +
                     code1 + " Home won 02/03/25 15:00 0 2025-03-02\n");
}

}  // namespace
}  // namespace zelkor::alerts::testing
