// The run's frame: progress and status line, Esc, the sides computed, the
// highlight's visits, the shown dates and kick-off flags, the steps after
// the walk, the final order, and what the run leaves alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "fixture.h"

namespace zelkor::upcoming::testing {
namespace {

using Codes = std::vector<std::string>;

// Ten games of today in two leagues, kick-offs 15:00 to 19:30 GMT.
void tenGames(Fixture& fx) {
  for (int i = 0; i < 10; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%s 25 2025-02-19 %02d%s A-B S", i % 2 ? "0102" : "0101", 15 + i / 2,
                  i % 2 ? "30" : "00");
    fx.game(line);
  }
  fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
}

TEST(UpcomingRun, StatusLineAndBarOverTenRows) {
  Fixture fx;
  tenGames(fx);
  fx.recording.status("Ready", false);
  const RunOutcome out = fx.run();
  EXPECT_EQ(out.end, RunOutcome::End::Done);
  EXPECT_EQ(out.n, 10);
  EXPECT_EQ(fx.recording.begins, std::vector<int>{11});
  ASSERT_EQ(fx.recording.texts.size(), 12u);  // "Ready", ten games, the kept text back
  EXPECT_EQ(fx.recording.texts[1], "Processing game no 2 out of 11. Press ESC to cancel!");
  EXPECT_EQ(fx.recording.texts[10], "Processing game no 11 out of 11. Press ESC to cancel!");
  EXPECT_EQ(fx.recording.texts[11], "Ready");
  EXPECT_EQ(fx.recording.steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(fx.recording.ends, 1);
  EXPECT_EQ(out.totalGames, "Total games:    10/   10");
  EXPECT_EQ(fx.view.calls, (Codes{"detachGrid@0", "openWait@0", "closeWait@0", "attachGrid@0"}));
}

// Esc before the 3rd game answered No: that game is processed; Esc before
// the 6th answered Yes: the walk ends there and the steps after it run.
TEST(UpcomingRun, EscNoThenYes) {
  Fixture fx;
  tenGames(fx);
  fx.recording.escAt = {3, 6};
  fx.prompter.answers = {false, true};
  const RunOutcome out = fx.run();
  EXPECT_EQ(out.end, RunOutcome::End::Stopped);
  EXPECT_EQ(fx.prompter.questions(), 2);
  EXPECT_EQ(fx.recording.steps, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(out.rows, 10);
  EXPECT_EQ(out.totalGames, "Total games:    10/   10");
  EXPECT_EQ(fx.recording.ends, 1);
}

TEST(UpcomingRun, SidesComputed) {
  struct Case {
    int refresh;
    bool homeSwitch, awaySwitch, home, away;
  };
  for (const Case& c : {Case{0, true, true, true, true}, Case{1, false, true, false, false}, Case{1, true, true, true, false},
                        Case{2, true, true, false, true}, Case{0, false, false, false, false}}) {
    SCOPED_TRACE(c.refresh * 100 + c.homeSwitch * 10 + c.awaySwitch);
    Fixture fx;
    tenGames(fx);
    fx.controls.home.value = c.homeSwitch;
    fx.controls.away.value = c.awaySwitch;
    const RunOutcome out = fx.run(c.refresh);
    EXPECT_EQ(out.homeComputed, c.home);
    EXPECT_EQ(out.awayComputed, c.away);
    // The list is built, dated and sorted whatever is computed.
    EXPECT_EQ(out.n, 10);
    EXPECT_EQ(fx.cell("0101000001", "datamecic"), "24/25 19/02/25 15:00");
  }
}

// Only the rows the highlight condition keeps are visited.
TEST(UpcomingRun, HighlightOnlyVisits) {
  Fixture fx;
  tenGames(fx);
  ProgramState& st = fx.ctx().state();
  st.upcomingColumns.vpcolumnsh = "10000";
  fx.run();
  Table& list = fx.list();
  const UpcomingFields& f = fx.fields();
  for (int r : list.rows())
    if (list.str(f.codmeci, r) == "0101000003" || list.str(f.codmeci, r) == "0102000008") list.setFlag(f.selectat[0], r, true);
  st.upcomingColumns.vpfiltruhighlight = "selectat1";
  fx.recording.steps.clear();
  const RunOutcome out = fx.run();
  EXPECT_EQ(fx.recording.steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(out.rows, 10);

  st.upcomingColumns.vpfiltruhighlight = "selectat1 and";
  const RunOutcome bad = fx.run();
  EXPECT_EQ(bad.end, RunOutcome::End::Refused);
  EXPECT_NE(bad.message.find("highlight"), std::string::npos);
  EXPECT_EQ(list.count(), 10);
}

TEST(UpcomingRun, NoGames) {
  Fixture fx;
  fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
  const RunOutcome out = fx.run();
  EXPECT_EQ(out.end, RunOutcome::End::NoGames);
  ASSERT_EQ(fx.prompter.prompts.size(), 1u);
  EXPECT_EQ(fx.prompter.prompts[0].line(), "Info: No games for selected period");
  EXPECT_EQ(fx.prompter.prompts[0].icon, Icon::None);
  EXPECT_EQ(out.totalGames, "Total games:     0/    0");
  EXPECT_EQ(fx.recording.begins, std::vector<int>{1});
  EXPECT_EQ(fx.recording.ends, 1);
}

// The Part's example and the kick-off flag at 14:05: a game of 22 December
// at 23:30 GMT is shown in zone 15 on 23 December at 01:30; today's games
// at 14:05 and 15:05 are within the hour, 14:04 has started, 15:06 is
// later, and a game of yesterday or tomorrow gets no flag.
TEST(UpcomingRun, ShownDatesAndKickOffFlags) {
  Fixture fx;
  fx.game("0101 25 2025-12-22 2330 A-B S", "0101XMAS");
  fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::Dates);
  fx.controls.date1 = Date::fromYmd(2025, 2, 18);
  fx.controls.date2 = Date::fromYmd(2025, 12, 31);
  fx.ctx().state().display.vptimezone = 15;
  fx.run();
  EXPECT_EQ(fx.cell("0101XMAS", "datamecic"), "24/25 23/12/25 01:30");

  Fixture k;
  std::map<std::string, std::string> want = {{"1405", "2"}, {"1404", "1"}, {"1505", "2"}, {"1506", "0"}, {"0000", "1"}};
  for (const auto& [time, flag] : want) k.game("0101 25 2025-02-19 " + time + " A-B S", "0101T" + time);
  k.game("0101 25 2025-02-18 2300 A-B S", "0101Y");
  k.game("0101 25 2025-02-20 1405 A-B S", "0101N");
  k.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::Dates);
  k.controls.date1 = Date::fromYmd(2025, 2, 18);
  k.controls.date2 = Date::fromYmd(2025, 2, 20);
  // A highlight that visits no row: the dates and flags are written all
  // the same.
  k.ctx().state().upcomingColumns.vpfiltruhighlight = ".f.";
  k.run();
  for (const auto& [time, flag] : want) EXPECT_EQ(k.cell("0101T" + time, "kickoff"), flag) << time;
  EXPECT_EQ(k.cell("0101Y", "kickoff"), "0");
  EXPECT_EQ(k.cell("0101N", "kickoff"), "0");
  EXPECT_EQ(k.cell("0101Y", "datamecic"), "24/25 18/02/25 23:00");
  EXPECT_TRUE(k.recording.steps.empty());

  EXPECT_EQ(kickOffFlag(Date::fromYmd(2025, 2, 19), 1550, {Date::fromYmd(2025, 2, 19), (14 * 60 + 50) * 60000}), 2);
  EXPECT_EQ(kickOffFlag(Date::fromYmd(2025, 2, 19), 1551, {Date::fromYmd(2025, 2, 19), (14 * 60 + 50) * 60000}), std::nullopt);
}

// Places are joined once, on a rebuilt list; form or ELO on every run.
TEST(UpcomingRun, PlacesAndFormOrElo) {
  Fixture fx;
  const int r = fx.game("0101 25 2025-02-19 1500 A-B S", "0101P");
  Table& m = fx.matches();
  const MatchFields f(m);
  m.setStr(f.place1, r, "3");
  m.setStr(f.place1a, r, "2");
  m.setStr(f.place2, r, "12");
  m.setStr(f.place2d, r, "9");
  m.setNum(f.formah, r, 7);
  m.setNum(f.formaa, r, 10);
  m.setNum(f.elohomeo, r, 1650);
  m.setNum(f.eloawayo, r, 1500);
  ProgramState& st = fx.ctx().state();
  st.upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
  st.upcomingColumns.vpcolumnsh = "10000";
  EXPECT_TRUE(fx.run().rebuilt);
  EXPECT_EQ(fx.cell("0101P", "place1"), "3 (2)");
  EXPECT_EQ(fx.cell("0101P", "place2"), "12 (9)");
  EXPECT_EQ(fx.cell("0101P", "place1t"), "3");
  EXPECT_EQ(fx.cell("0101P", "formadif"), "-3");

  fx.controls.formElo = 2;
  const RunOutcome kept = fx.run();
  EXPECT_FALSE(kept.rebuilt);
  EXPECT_EQ(fx.cell("0101P", "place1"), "3 (2)");
  EXPECT_EQ(fx.cell("0101P", "formaeloh"), "1650");
  EXPECT_EQ(fx.cell("0101P", "formadif"), "150");
  EXPECT_EQ(kept.formElo, 2);
}

// Games of one stored date and kick-off come in game-code order, the later
// season first, in every run.
TEST(UpcomingRun, OneOrderInEveryRun) {
  Fixture fx;
  fx.game("0201 25 2025-02-19 1500 A-B S", "0201000001");
  fx.game("0101 25 2025-02-19 1500 A-B S", "0101000009");
  fx.game("0101 25 2025-02-19 1400 A-B S", "0101000005");
  fx.game("0101 24 2025-02-19 1500 A-B S", "0101000001");
  fx.game("0101 25 2025-02-19 1500 A-B S", "0101000001");
  fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
  fx.run();
  const Codes first = fx.codes();
  EXPECT_EQ(first, (Codes{"0101000005", "0101000001", "0101000001", "0101000009", "0201000001"}));
  EXPECT_EQ(fx.cell("0101000001", "sezonul"), "25");
  fx.run();
  EXPECT_EQ(fx.codes(), first);
}

TEST(UpcomingRun, ShowOnlyMyAlertsKeepsAlertedGames) {
  Fixture fx;
  tenGames(fx);
  fx.controls.myAlerts = 1;
  const RunOutcome out = fx.run();
  EXPECT_EQ(out.rows, 0);  // no alert matches before the alert step exists
  EXPECT_EQ(fx.ctx().state().upcoming.vpmyalerts, 1);
  EXPECT_TRUE(out.myAlerts);
}


// A run reads the match table and the user's tables and writes no file.
TEST(UpcomingRun, NoFileChanges) {
  namespace fs = std::filesystem;
  Fixture fx;
  tenGames(fx);
  fx.writeTable("mynotes", {C("codleague", 4), C("codechipa", 5)}, {{"0101", ""}});
  fx.writeTable("agsexcluded", {N("noexcluded", 2), C("codemeci", 10), C("codeleague", 4), C("codeteamh", 5),
                                C("codeteama", 5)}, {{"14", "", "0102", "", ""}});
  fx.controls.exclusion = 3;
  auto snapshot = [&] {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& e : fs::recursive_directory_iterator(fx.dir()))
      if (e.is_regular_file()) files[e.path().string()] = {e.file_size(), e.last_write_time()};
    return files;
  };
  const auto before = snapshot();
  const RunOutcome out = fx.run();
  EXPECT_EQ(out.rows, 5);
  EXPECT_EQ(snapshot(), before);
}

// Every stage of the walk on one small league: the opponents' points, the
// home streak flag, the head-to-head text; a second run gives the same
// list, and after an Esc before the first game every row still gets its
// head-to-head text.
TEST(UpcomingRun, EveryStageAndTheSameListTwice) {
  Fixture fx;
  // A's home games 2-0, 1-1, 3-1 against C, D and E; D had lost and E had
  // won its one game before meeting A; C had played none.
  for (const char* line : {"0101 25 2025-01-05 1500 A-C J 2-0 1-0", "0101 25 2025-01-06 1500 C-D J 2-0 1-0",
                           "0101 25 2025-01-10 1500 E-F J 1-0 0-0", "0101 25 2025-01-12 1500 A-D J 1-1 0-0",
                           "0101 25 2025-01-19 1500 A-E J 3-1 1-1", "0101 25 2025-01-26 1500 B-A J 0-2 0-1"})
    fx.game(line);
  fx.game("0101 25 2025-02-19 1500 A-B S");
  fx.game("0101 25 2025-02-19 1700 C-D S");
  ProgramState& st = fx.ctx().state();
  st.upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
  st.upcomingColumns.vpvaluesh[0][0] = 29;  // PpgOpp
  fx.controls.home.value = true;
  // Home streak: "O 1.5" for the game in the last three home games.
  st.upcoming.vpfiltruupcoming[25] = 2;
  fx.controls.home.venue = 1, fx.controls.home.won = 12, fx.controls.home.team = 1, fx.controls.home.games = 3;
  fx.controls.advancedStats = int(HeadToHead::DirectResults);

  ASSERT_EQ(fx.run().end, RunOutcome::End::Done);
  const std::string ab = "0101000007", cd = "0101000008";
  EXPECT_EQ(std::stod(fx.cell(ab, "home_val")), 50);  // 100 × (0 + 3) / 2 / 3: C left out
  EXPECT_EQ(std::stod(fx.cell(ab, "home_val3")), 3);
  EXPECT_EQ(fx.cell(ab, "jucatori1"), "4");
  EXPECT_EQ(fx.cell(ab, "jucatori2"), "0");  // the away filter is off
  EXPECT_EQ(fx.cell(cd, "jucatori1"), "0");  // C has one home game only
  const std::string h2hAB = fx.cell(ab, "h2h"), h2hCD = fx.cell(cd, "h2h");
  EXPECT_FALSE(h2hAB.empty());
  EXPECT_FALSE(h2hCD.empty());

  auto snapshot = [&] {
    std::vector<std::string> cells;
    for (const std::string& code : fx.codes())
      for (const char* field : {"codmeci", "home_val", "home_val3", "jucatori1", "jucatori2", "h2h", "h2hflag", "alert"})
        cells.push_back(fx.cell(code, field));
    return cells;
  };
  const std::vector<std::string> first = snapshot();
  ASSERT_EQ(fx.run().end, RunOutcome::End::Done);
  EXPECT_EQ(snapshot(), first);

  // "Won" for the team: 2-0 and 3-1 but not 1-1; the flag goes back to 0.
  fx.controls.home.won = 1, fx.controls.home.team = 2;
  ASSERT_EQ(fx.run().end, RunOutcome::End::Done);
  EXPECT_EQ(fx.cell(ab, "jucatori1"), "0");

  for (int r : fx.list().rows()) fx.list().setStr(fx.list().field("h2h"), r, "");
  fx.recording.escAt = {fx.recording.passes + 1};  // before this run's first game
  fx.prompter.answers = {true};
  ASSERT_EQ(fx.run().end, RunOutcome::End::Stopped);
  EXPECT_EQ(fx.cell(ab, "h2h"), h2hAB);
  EXPECT_EQ(fx.cell(cd, "h2h"), h2hCD);
}

}  // namespace
}  // namespace zelkor::upcoming::testing
